#pragma once
// Writing a whole buffer to a file descriptor, through short writes and interruptions.

#include <string_view>

namespace zembra {

class FileSystem;

bool write_all(int fd, std::string_view bytes);
// The same through the data disc's file system.
bool write_all(FileSystem& fs, int fd, std::string_view bytes);

}  // namespace zembra
