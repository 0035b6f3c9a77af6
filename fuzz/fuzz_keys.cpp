// Random bytes as terminal input, fed in random pieces at random times: the key decoder
// gives only keys of one character or two (NUL first), never hangs on a sequence, and
// gives up every unfinished one once its wait is over.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "start/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  zembra::KeyDecoder decoder;
  auto now = steady_clock::time_point{};
  std::size_t at = 0;
  while (at < size) {
    const std::size_t piece = 1 + data[at] % 8;
    const auto gap = milliseconds(data[at] >> 3);
    ++at;
    const std::size_t n = std::min(piece, size - at);
    decoder.feed(std::string_view(reinterpret_cast<const char*>(data + at), n), now);
    at += n;
    now += gap;
    for (std::string key = decoder.next(now); !key.empty(); key = decoder.next(now)) {
      if (key.size() > 2 || (key.size() == 2 && key[0] != '\0')) __builtin_trap();
    }
  }
  // Once the wait is over nothing stays pending.
  now += decoder.escape_wait() + milliseconds(1);
  for (int i = 0; i < 4096 && !decoder.next(now).empty(); ++i) {
  }
  if (!decoder.empty()) __builtin_trap();
  return 0;
}
