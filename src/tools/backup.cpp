// zembra backup: one archive of the chosen discs, each read while its lock is held.

#include <system_error>

#include "tools/backup_archive.h"
#include "tools/tool_parts.h"

namespace zembra::tools {

// Works in two halves: the chosen discs are first read whole into memory, then written as one
// archive. A disc that is locked or unreadable is skipped and turns the status to kPartly, while
// the rest go on.
int run_backup(Call& call) {
  const auto place = call.place();
  if (!place) return kBadInput;
  const auto wait = call.wait();
  if (!wait) return kBadInput;
  if (call.args().has("--all") && call.args().has("--disc")) {
    return call.fail("give --disc NAME or --all, not both");
  }
  std::vector<library::DiscEntry> chosen;
  if (call.args().has("--disc")) {
    const auto entry = call.disc(*place);
    if (!entry) return kBadInput;
    chosen.push_back(*entry);
  } else {
    // Reached with --all and also with neither option, so every disc is the default.
    chosen = library::discs(place->library);
    if (chosen.empty())
      return call.fail("the library " + place->library.string() + " holds no disc");
  }

  std::filesystem::path file;
  const bool named = call.args().has("--to");
  if (named) {
    file = call.args().value("--to");
    // A path that ends in a slash, such as "out/", has an empty filename and is refused here.
    if (file.empty() || file.filename().empty()) return call.fail("--to needs a file name");
  } else {
    file = default_backup_file(place->library, "zembra");
    std::error_code ec;
    // An existing folder is no error. Only the default place is made; the folder of a --to file
    // must already be there.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return call.fail("cannot make " + file.parent_path().string() + ": " + ec.message());
  }

  int status = kDone;
  std::vector<DiscImage> images;
  for (const library::DiscEntry& entry : chosen) {
    // Held while the disc is read: a session's save is then either wholly in or wholly out.
    const auto lock = take_lock<library::DiscLock>(call, entry.root, entry.name, *wait);
    if (!lock.held()) {
      call.tell(lock_refused(entry.name, lock.error(), lock.holder()) + ": not backed up");
      status = kPartly;
      continue;
    }
    call.step("reading disc " + entry.name);
    DiscImage image;
    image.name = entry.name;
    if (const std::string failure = read_image(entry.root, image); !failure.empty()) {
      call.tell("disc " + entry.name + " not backed up: " + failure);
      status = kPartly;
      continue;
    }
    images.push_back(std::move(image));
  }
  // With three discs and one refused, two are still written and kPartly comes back; with all
  // refused there is nothing to write and the call fails.
  if (images.empty()) return call.fail("nothing backed up");
  call.step("writing " + file.string());
  std::filesystem::path written;
  // Only a default name may be numbered. A name given with --to is taken literally, so a file
  // already there makes the backup fail.
  if (const std::string failure = write_backup(file, images, !named, written); !failure.empty()) {
    return call.fail(failure);
  }
  call.out() << written.string() << "\n";
  return status;
}

}  // namespace zembra::tools
