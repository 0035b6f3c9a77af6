#pragma once
// Whole files for the tests: what a file holds, and a file put down with its folders.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zembra::test {

// Empty when the file is not there.
inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void put_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace zembra::test
