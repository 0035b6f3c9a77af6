#pragma once
// A disc as a backup holds it: its drive folders (A, B, C) and every file in them but the
// lock files, with their bytes, permission bits and times of change.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zembra::tools {

struct ImageEntry {
  std::string path;  // "B" for a drive folder, "B/MASINT.ZEM" for a file in it
  bool folder = false;
  unsigned mode = 0;  // permission bits
  std::int64_t mtime_seconds = 0;
  long mtime_nanoseconds = 0;
  std::string bytes;  // a file's whole contents
};

struct DiscImage {
  std::string name;                 // the disc's name in the library
  std::vector<ImageEntry> entries;  // each drive folder, then its files by name
};

// The drive folders of a disc.
inline constexpr std::string_view kDriveFolders[] = {"A", "B", "C"};

// Whether a path of an image is one a disc holds: a drive folder, or a file in one whose
// name is letters, digits, '.', '-' or '_' (not first a '.'). Nothing else is ever read
// from a disc or written to one.
bool image_path(std::string_view path);

// Reads a disc whose lock the caller holds; empty, or the line that says why not.
std::string read_image(const std::filesystem::path& root, DiscImage& image);

// Writes an image into a folder that does not exist yet (made here); empty, or why not.
std::string write_image(const DiscImage& image, const std::filesystem::path& root);

// rename(2) that never takes the place of an existing file or folder. Where the file
// system cannot refuse that by itself (a network share, say), the name is looked at first.
// False, and errno set, when it did not move.
bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

// The folder's own changes reach the disc.
bool sync_folder(const std::filesystem::path& folder);

}  // namespace zembra::tools
