// zembra restore: the whole archive is checked before anything is touched; each disc is
// written into a hidden folder of the library and only then put in its place, as a new
// disc or, with --replace, over the disc of its name once that is kept as a backup.

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "tools/backup_archive.h"
#include "tools/tool_parts.h"

namespace zembra::tools {
namespace {

// image points into run_restore's list of images, which must stay unchanged while a Target is in
// use. existing is empty for a disc that will be new to the library.
struct Target {
  const DiscImage* image = nullptr;
  std::string name;                            // the disc's name in the library after
  std::optional<library::DiscEntry> existing;  // the disc it replaces
};

// Only a folder entry counts, not a file's path such as "B/MASINT.ZEM". For a letter without one,
// swap_drives moves the disc's own folder out.
bool has_drive(const DiscImage& image, std::string_view letter) {
  for (const ImageEntry& e : image.entries) {
    if (e.folder && e.path == letter) return true;
  }
  return false;
}

// Reads errno, so it has to be called straight after the move that failed.
std::string rename_error(const std::filesystem::path& from, const std::filesystem::path& to) {
  return "cannot move " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
}

// Puts the drive folders of `staged` in place under `root`; the folders they take the
// place of go into `staged` (removed with it afterwards).
std::string swap_drives(const std::filesystem::path& staged, const std::filesystem::path& root,
                        const DiscImage& image) {
  // A drive in both places is exchanged, one only in the image moves in, and one only on the disc
  // moves out. With A and B in the image and A, B and C on the disc, C is gone afterwards, so the
  // disc matches the image and is not a mixture of both.
  for (std::string_view letter : kDriveFolders) {
    const std::filesystem::path fresh = staged / letter;
    const std::filesystem::path old = root / letter;
    const bool comes = has_drive(image, letter);
    std::error_code ec;
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // there.
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(old, ec));
    if (comes && there) {
      // Both names change in one step, so the drive folder is never absent; the old one ends up in
      // staged under the same letter.
      if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, old.c_str(), RENAME_EXCHANGE) == 0) {
        continue;
      }
      // A file system without the exchange: the old folder aside first.
      const std::filesystem::path aside = staged / (std::string(letter) + ".old");
      // A rename cannot take the place of a folder that has files in it, so the old one must give
      // up its name first.
      if (::rename(old.c_str(), aside.c_str()) != 0) return rename_error(old, aside);
      if (::rename(fresh.c_str(), old.c_str()) != 0) return rename_error(fresh, old);
    } else if (comes) {
      if (!rename_no_replace(fresh, old)) {
        return rename_error(fresh, old);
      }
    } else if (there) {
      if (::rename(old.c_str(), fresh.c_str()) != 0) return rename_error(old, fresh);
    }
  }
  // Synced after the last letter, so that one call covers the renames of them all.
  return sync_folder(root) ? std::string() : "cannot write " + root.string();
}

std::string put_in_place(const Target& t, const std::filesystem::path& library) {
  // Staged inside the library because a rename works only within one file system. The process
  // number keeps two restores running at once out of each other's folder.
  const std::filesystem::path staged =
      library / (".restore-" + t.name + "-" + std::to_string(::getpid()));
  std::error_code ec;
  // write_image needs a folder that does not exist yet, so a leftover of the same name goes first.
  std::filesystem::remove_all(staged, ec);
  std::string failure = write_image(*t.image, staged);
  if (failure.empty()) {
    if (t.existing) {
      failure = swap_drives(staged, t.existing->root, *t.image);
    } else if (t.name == "default") {
      // The disc "default" has its drive folders directly in the library folder, so they are
      // swapped in one by one; renaming the staged folder would not put them there.
      failure = swap_drives(staged, library, *t.image);
    } else {
      const std::filesystem::path root = library / t.name;
      // The whole folder is renamed, so a new disc appears complete or not at all, and a name
      // taken in the meantime makes the move fail.
      if (!rename_no_replace(staged, root)) {
        failure = rename_error(staged, root);
      } else if (!sync_folder(library)) {
        failure = "cannot write " + library.string();
      }
    }
  }
  // After a swap this removes the replaced drive folders, after a failed write the unfinished
  // ones. A new disc's folder has already been renamed, which leaves nothing to remove.
  std::filesystem::remove_all(staged, ec);
  return failure;
}

}  // namespace

// Works in passes: check the archive, choose discs, match them with the library, take the locks,
// and only then change discs one by one. A refusal before the last pass leaves every disc as it
// was; a failure within it ends the run, and discs restored by then stay restored.
int run_restore(Call& call) {
  const auto place = call.place();
  if (!place) return kBadInput;
  const auto wait = call.wait();
  if (!wait) return kBadInput;
  const std::filesystem::path file = call.args().operands.front();
  const bool replace = call.args().has("--replace");

  call.step("checking " + file.string());
  std::vector<DiscImage> images;
  if (const std::string refused = read_backup(file, images); !refused.empty()) {
    return call.fail(refused + ": nothing restored");
  }
  std::vector<const DiscImage*> chosen;
  for (const DiscImage& image : images) {
    if (!call.args().has("--disc") ||
        library::same_disc_name(image.name, call.args().value("--disc"))) {
      chosen.push_back(&image);
    }
  }
  if (chosen.empty()) {
    return call.fail(call.args().has("--disc")
                         ? "no disc \"" + call.args().value("--disc") + "\" in " + file.string()
                         : file.string() + " holds no disc");
  }
  if (call.args().has("--as")) {
    const std::string as = call.args().value("--as");
    // One new name cannot serve two discs, so an archive of several needs --disc as well.
    if (chosen.size() != 1) return call.fail("--as takes one disc: choose it with --disc NAME");
    if (!library::valid_disc_name(as)) {
      return call.fail("bad value for --as: \"" + as +
                       "\" (1 to 24 letters, digits, '-' or '_', first a letter or digit)");
    }
  }

  // Every disc checked before the first is touched.
  std::vector<Target> targets;
  for (const DiscImage* image : chosen) {
    Target t;
    t.image = image;
    t.name = call.args().has("--as") ? call.args().value("--as") : image->name;
    // Looked up under the name after --as: a free name needs no --replace, while a name in use
    // means that disc is the one replaced.
    t.existing = library::find_disc(place->library, t.name);
    if (t.existing && !replace) {
      return call.fail("disc " + t.existing->name +
                       " is in the library: restore it --as NEWNAME, or give --replace");
    }
    if (t.existing) t.name = t.existing->name;
    targets.push_back(std::move(t));
  }
  // The locks stay in this list until the function returns, so they cover both the backup and the
  // swap of each disc. All are taken before the first change; a new disc has nothing to lock yet.
  std::vector<library::DiscLock> locks;
  for (const Target& t : targets) {
    if (!t.existing) continue;
    locks.push_back(take_lock<library::DiscLock>(call, t.existing->root, t.name, *wait));
    if (!locks.back().held()) {
      return call.fail(lock_refused(t.name, locks.back().error(), locks.back().holder()) +
                       ": nothing restored");
    }
  }

  std::error_code ec;
  std::filesystem::create_directories(place->library, ec);
  for (const Target& t : targets) {
    if (t.existing) {
      // The disc that is replaced is kept first, as a backup of its own.
      call.step("keeping disc " + t.name);
      DiscImage old;
      old.name = t.name;
      std::string failure = read_image(t.existing->root, old);
      std::filesystem::path kept;
      if (failure.empty()) {
        const std::filesystem::path file_name =
            default_backup_file(place->library, "replaced-" + t.name);
        std::filesystem::create_directories(file_name.parent_path(), ec);
        failure = write_backup(file_name, {old}, true, kept);
      }
      // Without a finished backup the run stops here, before put_in_place touches the disc.
      if (!failure.empty()) return call.fail("disc " + t.name + " not replaced: " + failure);
      call.out() << "kept disc " << t.name << " in " << kept.string() << "\n";
    }
    call.step("restoring disc " + t.name);
    if (const std::string failure = put_in_place(t, place->library); !failure.empty()) {
      return call.fail("disc " + t.name + " not restored: " + failure);
    }
    call.out() << "restored disc " << t.image->name;
    // The names differ after --as, or where the library spells the disc's name in its own way.
    if (t.name != t.image->name) call.out() << " as " << t.name;
    call.out() << "\n";
  }
  return kDone;
}

}  // namespace zembra::tools
