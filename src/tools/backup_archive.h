#pragma once
// The backup archive: a pax tar archive (times to the nanosecond) compressed with xz, whose every
// byte its checks cover, holding each disc under its name ("NAME/B/MASINT.ZEM") and a manifest
// ("zembra-backup.json") of every folder and file with its size and SHA-256.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/disc_image.h"

namespace zembra::tools {

inline constexpr std::string_view kManifestName = "zembra-backup.json";

// Writes the archive of these discs to a temporary file beside `file` and, once it is
// whole on the disc, gives it the name `file`, never over an existing file. With
// `numbered`, a name already taken gets "-2", "-3"... before its ending. Empty, or why
// not; `written` is the name it got.
std::string write_backup(const std::filesystem::path& file, const std::vector<DiscImage>& discs,
                         bool numbered, std::filesystem::path& written);

// Reads a whole archive and checks it against its manifest: every byte of the stream,
// every file's size and SHA-256, no entry the manifest does not list, no path that is not
// a disc's. Empty, or the line that says why it is refused.
std::string read_backup(const std::filesystem::path& file, std::vector<DiscImage>& discs);

// backups/STEM-YYYY-MM-DD-HHMMSS.tar.xz in the library, by the local time now.
std::filesystem::path default_backup_file(const std::filesystem::path& library,
                                          const std::string& stem);

}  // namespace zembra::tools
