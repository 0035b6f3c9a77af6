#pragma once
// The floors: the least work the file system must do for what a program does.

#include <filesystem>
#include <string>
#include <vector>

namespace zembra::bench {

// Read the bytes of these files (a load's floor).
std::size_t read_files(const std::vector<std::filesystem::path>& files);
// Write these bytes to a temporary file each, fsync (not the work files), rename over the
// file (a save's floor).
void write_files(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// Sync each folder once (what makes a rename last across a power cut).
void sync_folders(const std::vector<std::filesystem::path>& folders);

}  // namespace zembra::bench
