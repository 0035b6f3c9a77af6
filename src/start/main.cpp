#include <cstdio>

int main() {
  std::puts("zembra: the terminal is not built yet");
  return 0;
}
