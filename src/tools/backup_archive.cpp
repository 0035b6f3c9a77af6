/*
 * Turns disc images held in memory into one compressed archive and back. Writing streams a
 * manifest and then the entries into a hidden temporary file, which is flushed before it gets its
 * final name. Reading takes three passes: the file is decompressed whole, its tar entries are
 * gathered in a map by path, and the manifest check moves them from that map into the discs, so
 * that what stays behind is known to be unlisted. Failures travel as text, an empty string meaning
 * success.
 */
#include "tools/backup_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "library/library.h"
#include "tools/digest.h"

namespace zembra::tools {
namespace {

using nlohmann::json;

constexpr std::string_view kFormat = "zembra backup";
// Compared for equality in read_backup, so raising it makes archives with the old number refused.
constexpr int kVersion = 1;

struct ReadFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteFree {
  void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReadFree>;
using Writer = std::unique_ptr<archive, WriteFree>;

// Local time without a zone. The text must fit 64 bytes with its final zero; the manifest's format
// gives 19 characters.
std::string now_text(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// Sizes and digests are taken from the same bytes in memory that write_archive stores, so the two
// cannot differ. Paths are relative to the disc, without its name; write_archive and check both
// put the name in front.
json manifest_of(const std::vector<DiscImage>& discs) {
  json m;
  m["format"] = kFormat;
  m["version"] = kVersion;
  m["made"] = now_text("%Y-%m-%dT%H:%M:%S");
  m["discs"] = json::array();
  for (const DiscImage& disc : discs) {
    json d;
    d["name"] = disc.name;
    d["folders"] = json::array();
    d["files"] = json::array();
    for (const ImageEntry& e : disc.entries) {
      if (e.folder) {
        d["folders"].push_back({{"path", e.path}, {"mode", e.mode}});
      } else {
        d["files"].push_back({{"path", e.path},
                              {"size", e.bytes.size()},
                              {"sha256", sha256_hex(e.bytes)},
                              {"mode", e.mode}});
      }
    }
    m["discs"].push_back(std::move(d));
  }
  return m;
}

// Writes one header and, for a file with content, its data. The entry is freed on both outcomes,
// which is why failure is collected rather than returned at once.
std::string add_entry(archive* a, const std::string& path, bool folder, unsigned mode,
                      std::int64_t seconds, long nanoseconds, std::string_view bytes) {
  archive_entry* e = archive_entry_new();
  archive_entry_set_pathname(e, path.c_str());
  archive_entry_set_filetype(e, folder ? AE_IFDIR : AE_IFREG);
  // Only the nine permission bits are kept; read_backup masks in the same way, so the modes
  // compare equal.
  archive_entry_set_perm(e, static_cast<mode_t>(mode & 0777));
  // The header goes out before the data, so the size has to be right here. A folder has none.
  archive_entry_set_size(e, folder ? 0 : static_cast<la_int64_t>(bytes.size()));
  archive_entry_set_mtime(e, static_cast<time_t>(seconds), nanoseconds);
  std::string failure;
  // Anything but ARCHIVE_OK counts as failure, a mere warning too, so that no entry is stored with
  // something lost.
  if (archive_write_header(a, e) != ARCHIVE_OK) {
    failure = archive_error_string(a);
  } else if (!folder && !bytes.empty() &&
             archive_write_data(a, bytes.data(), bytes.size()) !=
                 static_cast<la_ssize_t>(bytes.size())) {
    failure = archive_error_string(a) != nullptr ? archive_error_string(a) : "write failed";
  }
  archive_entry_free(e);
  return failure;
}

// The descriptor stays the caller's: write_backup still has to flush and close it after this
// returns.
std::string write_archive(int fd, const std::vector<DiscImage>& discs) {
  const Writer a(archive_write_new());
  // Filter and format have to be chosen before the archive is opened.
  if (archive_write_add_filter_xz(a.get()) != ARCHIVE_OK ||
      archive_write_set_format_pax(a.get()) != ARCHIVE_OK ||
      archive_write_open_fd(a.get(), fd) != ARCHIVE_OK) {
    return archive_error_string(a.get());
  }
  const std::string manifest = manifest_of(discs).dump(1) + "\n";
  const std::int64_t now = std::time(nullptr);
  // The manifest goes in first, under its bare name. Disc entries have the disc's name and a slash
  // before their path, so none of them can take that name.
  if (std::string f = add_entry(a.get(), std::string(kManifestName), false, 0644, now, 0, manifest);
      !f.empty()) {
    return f;
  }
  for (const DiscImage& disc : discs) {
    for (const ImageEntry& e : disc.entries) {
      const std::string f = add_entry(a.get(), disc.name + "/" + e.path, e.folder, e.mode,
                                      e.mtime_seconds, e.mtime_nanoseconds, e.bytes);
      if (!f.empty()) return f;
    }
  }
  // Closing writes out what is still buffered and ends the xz stream. It is done here because the
  // deleter of Writer ignores the result, and a full disc would go unnoticed.
  if (archive_write_close(a.get()) != ARCHIVE_OK) return archive_error_string(a.get());
  return {};
}

// Puts the number before the first dot, so that a double ending stays whole: for n = 2, "a.tar.xz"
// becomes "a-2.tar.xz" and "a" becomes "a-2". For n = 1 the name is unchanged.
std::filesystem::path numbered_name(const std::filesystem::path& file, int n) {
  if (n == 1) return file;
  std::string name = file.filename().string();
  const std::size_t dot = name.find('.');
  name.insert(dot == std::string::npos ? name.size() : dot, "-" + std::to_string(n));
  return file.parent_path() / name;
}

// The whole decompressed stream: only xz, read to its end, so that its checks have
// covered every byte of the file.
std::string whole_stream(const std::filesystem::path& file, std::string& tar) {
  const Reader a(archive_read_new());
  archive_read_support_filter_xz(a.get());
  // The raw format hands over the decompressed bytes as one single entry, without looking at the
  // tar inside; tar_entries parses that afterwards.
  archive_read_support_format_raw(a.get());
  if (archive_read_open_filename(a.get(), file.c_str(), 65536) != ARCHIVE_OK) {
    const int error = archive_errno(a.get());
    // These three mean that the file could not be opened or read at all; other errors are put down
    // to its content.
    if (error == ENOENT || error == EACCES || error == EISDIR) {
      return "cannot read " + file.string() + ": " + std::strerror(error);
    }
    return file.string() + " is not a zembra backup";
  }
  archive_entry* e = nullptr;
  if (archive_read_next_header(a.get(), &e) != ARCHIVE_OK) {
    return file.string() + " is not a zembra backup";
  }
  bool xz = false;
  // The raw format accepts plain bytes as well, so an uncompressed file would get this far. It is
  // refused unless xz is among the filters found.
  for (int i = 0; i < archive_filter_count(a.get()); ++i) {
    xz = xz || archive_filter_code(a.get(), i) == ARCHIVE_FILTER_XZ;
  }
  if (!xz) return file.string() + " is not a zembra backup";
  char buffer[65536];
  for (;;) {
    const la_ssize_t n = archive_read_data(a.get(), buffer, sizeof buffer);
    // Data that does not decompress or fails an xz check shows up here, possibly after much was
    // already appended; the caller drops tar on failure.
    if (n < 0) return file.string() + " is damaged (" + archive_error_string(a.get()) + ")";
    if (n == 0) break;
    tar.append(buffer, static_cast<std::size_t>(n));
  }
  return {};
}

// One tar entry between the two later passes: filled by tar_entries, compared and emptied by
// check.
struct Stored {
  bool folder = false;
  unsigned mode = 0;
  std::int64_t seconds = 0;
  long nanoseconds = 0;
  std::string bytes;
};

// Every entry of the tar stream by its path; refuses anything but folders and files.
std::string tar_entries(const std::string& tar, std::map<std::string, Stored>& entries) {
  const Reader a(archive_read_new());
  archive_read_support_format_tar(a.get());
  if (archive_read_open_memory(a.get(), tar.data(), tar.size()) != ARCHIVE_OK) {
    return std::string("not a tar archive (") + archive_error_string(a.get()) + ")";
  }
  for (;;) {
    archive_entry* e = nullptr;
    const int r = archive_read_next_header(a.get(), &e);
    if (r == ARCHIVE_EOF) break;
    if (r != ARCHIVE_OK) return std::string("bad entry (") + archive_error_string(a.get()) + ")";
    const char* name = archive_entry_pathname(e);
    if (name == nullptr) return "an entry without a name";
    std::string path = name;
    const auto type = archive_entry_filetype(e);
    // A hard link can carry the type of a regular file, so it is tested for separately.
    if (archive_entry_hardlink(e) != nullptr || (type != AE_IFREG && type != AE_IFDIR)) {
      return "an entry that is not a folder or a file: " + path;
    }
    Stored s;
    s.folder = type == AE_IFDIR;
    // Tar names a folder with a slash at its end. Without this "NAME/B/" would not match the
    // "NAME/B" that check looks up.
    if (s.folder && path.ends_with('/')) path.pop_back();
    s.mode = archive_entry_perm(e) & 0777;
    s.seconds = archive_entry_mtime(e);
    s.nanoseconds = archive_entry_mtime_nsec(e);
    char buffer[65536];
    for (;;) {
      const la_ssize_t n = archive_read_data(a.get(), buffer, sizeof buffer);
      if (n < 0) return std::string("bad entry (") + archive_error_string(a.get()) + ")";
      if (n == 0) break;
      s.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (!s.folder && static_cast<la_int64_t>(s.bytes.size()) != archive_entry_size(e)) {
      return "a short entry: " + path;
    }
    // A repeated path is refused rather than letting one entry replace the other.
    if (!entries.emplace(path, std::move(s)).second) return "an entry given twice: " + path;
  }
  return {};
}

// The name becomes the first part of every path looked up in the archive; "default" is accepted
// without asking valid_disc_name.
bool disc_name_of_backup(const std::string& name) {
  return name == "default" || library::valid_disc_name(name);
}

// The discs of the archive as its manifest lists them, each entry checked.
std::string check(const json& m, std::map<std::string, Stored>& entries,
                  std::vector<DiscImage>& discs) {
  // A missing key or a value of the wrong type throws json::exception, here and below, which
  // read_backup turns into "bad manifest".
  const json& list = m.at("discs");
  if (!list.is_array()) return "bad manifest";
  std::set<std::string> names;
  for (const json& d : list) {
    DiscImage disc;
    disc.name = d.at("name").get<std::string>();
    if (!disc_name_of_backup(disc.name) || !names.insert(disc.name).second) {
      return "bad disc name in the manifest: " + disc.name;
    }
    for (const char* kind : {"folders", "files"}) {
      const bool folder = std::string_view(kind) == "folders";
      for (const json& f : d.at(kind)) {
        const std::string path = f.at("path").get<std::string>();
        // The shape of the path must agree with the list it is in: "B" can only be a folder,
        // "B/MASINT.ZEM" only a file.
        const bool is_folder_path = path.find('/') == std::string::npos;
        if (!image_path(path) || is_folder_path != folder)
          return "bad path in the manifest: " + path;
        const std::string full = disc.name + "/" + path;
        const auto at = entries.find(full);
        // Matched entries are erased below, so a path that the manifest lists twice also ends here
        // the second time.
        if (at == entries.end()) return "missing from the archive: " + full;
        Stored& s = at->second;
        if (s.folder != folder || s.mode != (f.at("mode").get<unsigned>() & 0777)) {
          return "not as the manifest lists it: " + full;
        }
        // The size is compared first, so that a file of the wrong length is refused without
        // computing its digest.
        if (!folder && (s.bytes.size() != f.at("size").get<std::uint64_t>() ||
                        sha256_hex(s.bytes) != f.at("sha256").get<std::string>())) {
          return "not as the manifest lists it: " + full;
        }
        ImageEntry entry;
        entry.path = path;
        entry.folder = folder;
        entry.mode = s.mode;
        entry.mtime_seconds = s.seconds;
        entry.mtime_nanoseconds = s.nanoseconds;
        // Moved, not copied, since a disc's files are already in memory once; the emptied entry is
        // then erased.
        entry.bytes = std::move(s.bytes);
        disc.entries.push_back(std::move(entry));
        entries.erase(at);
      }
    }
    // A file's drive folder comes before it.
    for (const ImageEntry& e : disc.entries) {
      if (e.folder) continue;
      const std::string drive = e.path.substr(0, e.path.find('/'));
      bool listed = false;
      for (const ImageEntry& f : disc.entries) listed = listed || (f.folder && f.path == drive);
      if (!listed) return "a file outside the folders the manifest lists: " + e.path;
    }
    std::stable_partition(disc.entries.begin(), disc.entries.end(),
                          [](const ImageEntry& e) { return e.folder; });
    discs.push_back(std::move(disc));
  }
  // Each listed entry has left the map by now. The first one remaining, in path order, is named.
  if (!entries.empty()) return "not in the manifest: " + entries.begin()->first;
  return {};
}

}  // namespace

std::string write_backup(const std::filesystem::path& file, const std::vector<DiscImage>& discs,
                         bool numbered, std::filesystem::path& written) {
  const std::filesystem::path folder =
      file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  // In the same folder as the target, because a rename cannot cross file systems. The process
  // number keeps two backups running at once apart.
  const std::filesystem::path part =
      folder / ("." + file.filename().string() + ".part-" + std::to_string(::getpid()));
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot write " + file.string() + ": " + std::strerror(errno);
  std::string failure = write_archive(fd, discs);
  // The content must be on the disc before the rename; otherwise a power loss could leave the
  // final name on an incomplete file.
  if (failure.empty() && ::fsync(fd) != 0) failure = std::strerror(errno);
  if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
  if (failure.empty()) {
    for (int n = 1;; ++n) {
      written = numbered_name(file, n);
      if (rename_no_replace(part, written)) {
        break;
      }
      // Only a taken name leads to another try, and only when numbering is allowed. The last name
      // tried ends in "-1000".
      if (errno != EEXIST || !numbered || n > 999) {
        failure = errno == EEXIST ? "the file exists" : std::strerror(errno);
        break;
      }
    }
  }
  if (!failure.empty()) {
    ::unlink(part.c_str());
    return "cannot write " + file.string() + ": " + failure;
  }
  // The rename itself lives in the folder, so the folder is flushed too. If that fails, the
  // archive already has its final name and is not removed.
  if (!sync_folder(folder)) return "cannot write " + folder.string() + ": " + std::strerror(errno);
  return {};
}

std::string read_backup(const std::filesystem::path& file, std::vector<DiscImage>& discs) {
  discs.clear();
  std::string tar;
  if (std::string f = whole_stream(file, tar); !f.empty()) return f;
  std::map<std::string, Stored> entries;
  if (std::string f = tar_entries(tar, entries); !f.empty()) {
    return file.string() + " is damaged: " + f;
  }
  const auto manifest = entries.find(std::string(kManifestName));
  if (manifest == entries.end() || manifest->second.folder) {
    return file.string() + " is not a zembra backup";
  }
  try {
    const json m = json::parse(manifest->second.bytes);
    if (m.at("format") != kFormat) return file.string() + " is not a zembra backup";
    if (m.at("version") != kVersion) {
      return file.string() + " is a zembra backup of another version";
    }
    // The manifest does not list itself, so it has to leave the map before check looks for
    // leftovers. Its text is already parsed into m.
    entries.erase(manifest);
    if (std::string f = check(m, entries, discs); !f.empty()) {
      discs.clear();
      return file.string() + " is damaged: " + f;
    }
  } catch (const json::exception&) {
    // The exception may come after some discs were filled in; the caller gets either all of them
    // or none.
    discs.clear();
    return file.string() + " is damaged: bad manifest";
  }
  return {};
}

std::filesystem::path default_backup_file(const std::filesystem::path& library,
                                          const std::string& stem) {
  return library / "backups" / (stem + now_text("-%Y-%m-%d-%H%M%S") + ".tar.xz");
}

}  // namespace zembra::tools
