#pragma once
// The floors: the least work the file system must do for what a program does.

#include <filesystem>
#include <string>
#include <vector>

namespace zembra::bench {

// Read the bytes of these files (a load's floor).
std::size_t read_files(const std::vector<std::filesystem::path>& files);
// Write these bytes to a temporary file each, fsync, rename over the file (a save's floor).
void write_files(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

}  // namespace zembra::bench
