#pragma once
// SHA-256 of a run of bytes, as 64 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace zembra::tools {
std::string sha256_hex(std::string_view bytes);
}  // namespace zembra::tools
