#include "floors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace zembra::bench {

std::size_t read_files(const std::vector<std::filesystem::path>& files) {
  std::size_t total = 0;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    total += bytes.size();
  }
  return total;
}

void write_files(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
  for (const auto& [path, bytes] : files) {
    const std::string temp = path.string() + ".floor";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) continue;
    if (::write(fd, bytes.data(), bytes.size()) < 0) std::perror("write");
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), (path.string() + ".copy").c_str());
  }
}

}  // namespace zembra::bench
