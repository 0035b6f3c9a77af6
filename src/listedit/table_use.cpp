// Which account still orders a print size, product or folio: the accounts' lists hold the
// studio table's entry numbers, so the save must leave every entry in use at its number.
#include <algorithm>
#include <bitset>
#include <span>

#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

constexpr int kMaxAlbumPages = 50;
constexpr int kMaxAccounts = 99;  // the account part of a file name holds two digits

// The lists of an account that refer to the table being edited, and the field that does.
struct Reference {
  const Layout* layout;
  int field;
};

constexpr Reference kSizeUsers[] = {{&kFde, fde::size}, {&kApr, apr::size}, {&kGde, gde::size}};
constexpr Reference kProductUsers[] = {{&kPde, pde::product}};
constexpr Reference kFolioUsers[] = {{&kGde, gde::folio}};

std::span<const Reference> users_of(const ListKind& kind) {
  switch (kind.kind) {
    case ListName::Sizes:
      return kSizeUsers;
    case ListName::PackageTable:
      return kProductUsers;
    case ListName::FolioTable:
      return kFolioUsers;
    default:
      return {};
  }
}

// The records of the table that a question is about.
using Records = std::bitset<kMaxEntries + 1>;

bool refers_to(Disc& disc, const HandOverBlock& account, const Reference& ref,
               const Records& records) {
  const RecordFile file(disc, account_file(account, ref.layout->stem), ref.layout->record_length);
  bool used = false;
  const auto look = [&](const RecordView& r) {
    const int index = r.index(ref.field);
    used = used ||
           (index >= 1 && index <= kMaxEntries && records.test(static_cast<std::size_t>(index)));
  };
  if (ref.layout == &kApr) {
    for (int album = 1; album <= 6 && !used; ++album) {
      for (const RecordView r : RecordList(file, kApr, album_first_record(album), kMaxAlbumPages))
        look(r);
    }
  } else {
    for (const RecordView r : RecordList(file, *ref.layout, 1, kMaxEntries)) look(r);
  }
  return used;
}

}  // namespace

std::string table_user_from(Editor& ed, int from) {
  const std::span<const Reference> users = users_of(ed.kind);
  if (users.empty()) return {};
  // The records read of the entries that a delete or an insert here would move.
  Records records;
  for (int n = std::max(from, 1); n <= ed.count; ++n) {
    const int record = ed.entries[static_cast<std::size_t>(n)].record;
    if (record >= 1 && record <= kMaxEntries) records.set(static_cast<std::size_t>(record));
  }
  if (records.none()) return {};
  Disc& disc = ed.machine.disc;
  // The accounts on the disc are those of the customer directory of this drive and
  // function; the account's number names its files.
  const RecordFile directory(disc, directory_file(ed.block), kCusdir.record_length);
  const int accounts = std::min(directory.record_count(), kMaxAccounts);
  for (int a = 1; a <= accounts; ++a) {
    if (directory.status(a) != kLive) continue;
    HandOverBlock account = ed.block;
    account.account_number = static_cast<std::int16_t>(a);
    for (const Reference& ref : users) {
      if (!refers_to(disc, account, ref, records)) continue;
      const RecordView entry(kCusdir, directory.bytes_of(a));
      const std::string name = trim_right(std::string(entry.text(cusdir::name)));
      return std::to_string(a) + (name.empty() ? "" : " " + name);
    }
  }
  return {};
}

}  // namespace zembra::zemb03
