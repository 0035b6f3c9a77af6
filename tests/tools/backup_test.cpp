// zembra backup and restore: a disc comes back byte for byte; a damaged, truncated,
// foreign or hostile archive is refused before anything is touched; an open disc is never
// copied half-saved nor restored over.

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "library/library.h"
#include "start/flow_support.h"
#include "tools/digest.h"
#include "tools_support.h"

namespace zembra::tools {
namespace {

using test::file_bytes;
using test::put_bytes;
using test::tool;

namespace fs = std::filesystem;

// Two of these are equal only if the permission bits and the time match to the nanosecond, so a
// restore that brought back whole seconds alone would fail the comparisons below.
struct Stat {
  unsigned mode = 0;
  long long mtime_ns = 0;
  bool operator==(const Stat&) const = default;
};

// The drive folders of a disc: every file with its bytes, and every file and folder with
// its permissions and time of change.
struct Drives {
  // Keyed by drive letter and name, such as "C/FINTA.ZEM", with no trace of the disc's own folder,
  // so a disc and its copy under another name compare equal.
  std::map<std::string, std::string> files;
  // Holds every key of files and also the drive folders themselves ("A"), which is how an empty
  // drive is told from a missing one.
  std::map<std::string, Stat> stats;
  bool operator==(const Drives&) const = default;
};

// googletest finds this by argument-dependent lookup when a comparison of Drives fails; it must
// stay in the namespace of Drives. It prints sizes, not contents, so a difference in bytes of
// equal length does not show in the listing.
void PrintTo(const Drives& d, std::ostream* os) {
  for (const auto& [path, st] : d.stats) {
    *os << "\n  " << path << " mode " << std::oct << st.mode << std::dec << " time " << st.mtime_ns;
    if (d.files.contains(path)) *os << " bytes " << d.files.at(path).size();
  }
}

// Looks only at A, B and C directly under root. That makes it fit both layouts: given the library
// folder it reads the first-layout disc and passes over "weddings", "backups" and the archive
// lying beside the drives; given a disc's folder it reads that disc.
Drives drives_of(const fs::path& root) {
  Drives d;
  for (const char* letter : {"A", "B", "C"}) {
    if (!fs::exists(root / letter)) continue;
    // The word struct is needed here, because the function of the same name hides the type.
    struct stat st {};
    ::stat((root / letter).c_str(), &st);
    d.stats[letter] = {st.st_mode & 0777U, 0};  // a folder's time changes as files go in
    for (const auto& [name, bytes] : test::tree(root / letter)) {
      const std::string path = std::string(letter) + "/" + name;
      d.files[path] = bytes;
      ::stat((root / path).c_str(), &st);
      // Seconds and nanoseconds are joined in one number: 2 s and 5 ns give 2000000005. The LL
      // constant makes the product a long long.
      d.stats[path] = {st.st_mode & 0777U, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
  }
  return d;
}

// A library of two discs: the full account of a session as the first-layout disc, and a
// disc "weddings" with an empty drive A:, files of other permissions and a drive C:.
class Library : public ::testing::Test {
 protected:
  // The drive folder C comes into being with its first file, and the permissions are set last,
  // once the files are written. NDE01.ZEM is 12 bytes: 0x09, five letters, five spaces and 0xff,
  // so it also checks that bytes outside plain text survive.
  void SetUp() override {
    session_ = flow::run_system(flow::script({flow::full_order(), flow::kAlbum}));
    put_bytes(weddings() / "C" / "FINTA.ZEM", std::string(47, 'x'));
    put_bytes(weddings() / "C" / "NDE01.ZEM", std::string("\x09SMITH     \xff", 12));
    // No file ever goes in here, so the drive can only come back if the archive carries folders as
    // entries of their own.
    fs::create_directories(weddings() / "A");
    // Mode 0600, which the manifest test looks for in decimal: 6 * 64 = 384.
    fs::permissions(weddings() / "C" / "NDE01.ZEM", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(weddings() / "A", fs::perms::owner_all);
  }
  // The session's folder serves as the library root. It is read through session_, so none of these
  // paths can be asked for before SetUp has run.
  fs::path data() const { return session_->dir.path(); }
  fs::path weddings() const { return data() / "weddings"; }
  // Lies inside the library itself. A test that compares the whole library with Untouched must
  // therefore make its backup before taking the snapshot.
  fs::path archive() const { return data() / "saved.tar.xz"; }

  // Always names the same file with --to, and an existing file is refused, so a second call in one
  // test fails unless the first wrote nothing.
  test::Ran backup(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"backup", "--data", data().string(), "--to",
                                     archive().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return tool(args);
  }
  // Without --disc in extra, every disc in the archive is asked for; without --as or --replace, a
  // disc whose name is already in the library is refused.
  test::Ran restore(const fs::path& file, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"restore", file.string(), "--data", data().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return tool(args);
  }

  std::unique_ptr<zembra::test::TestMachine> session_;
};

TEST_F(Library, EveryDiscComesBackByteForByteUnderANewName) {
  const Drives first = drives_of(data());
  const Drives second = drives_of(weddings());
  // Guards against an empty success: two empty Drives would compare equal whatever the tool did.
  ASSERT_GT(first.files.size(), 10U) << "a full disc";
  const auto b = backup();
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(b.out, archive().string() + "\n");
  EXPECT_EQ(b.err, "");

  // The name is given in capitals on purpose to the check: the disc is found all the same, and the
  // output line spells it "default".
  const auto r1 = restore(archive(), {"--disc", "DEFAULT", "--as", "copy"});
  EXPECT_EQ(r1.status, 0) << r1.err;
  EXPECT_EQ(r1.out, "restored disc default as copy\n");
  EXPECT_EQ(drives_of(data() / "copy"), first);
  const auto r2 = restore(archive(), {"--disc", "weddings", "--as", "weddings-2"});
  EXPECT_EQ(r2.status, 0) << r2.err;
  EXPECT_EQ(drives_of(data() / "weddings-2"), second);
  EXPECT_EQ(drives_of(data()), first) << "the discs backed up are as they were";
}

TEST_F(Library, AFirstLayoutDiscComesBackIntoAnEmptyLibraryAsItWas) {
  const Drives first = drives_of(data());
  ASSERT_EQ(backup({"--disc", "default"}).status, 0);
  const zembra::test::TempDir empty;
  // This folder does not exist yet; the restore has to create the library as well as the disc.
  const fs::path library = empty.path() / "new-library";
  const auto r = tool({"restore", archive().string(), "--data", library.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "restored disc default\n");
  EXPECT_EQ(drives_of(library), first);
  const auto listed = zembra::library::discs(library);
  ASSERT_EQ(listed.size(), 1U);
  EXPECT_EQ(listed[0].name, "default");
  // Counts the entries at the top of the new library. A working folder or an extra drive would
  // make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(library), fs::directory_iterator()), 1)
      << "only the drive folder, no leftover of the restore";
}

TEST_F(Library, TheManifestNamesEveryFileWithItsSizeAndDigest) {
  ASSERT_EQ(backup({"--disc", "weddings"}).status, 0);
  // The archive is read with libarchive directly rather than with the restore tool, so an error
  // shared by backup and restore cannot hide here.
  struct archive* a = archive_read_new();
  archive_read_support_filter_xz(a);
  archive_read_support_format_tar(a);
  ASSERT_EQ(archive_read_open_filename(a, archive().c_str(), 10240), ARCHIVE_OK);
  std::vector<std::string> paths;
  std::string manifest;
  archive_entry* e = nullptr;
  while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
    paths.emplace_back(archive_entry_pathname(e));
    if (paths.back() == "zembra-backup.json") {
      // The string is given the entry's declared size first, because the data is read straight
      // into its buffer.
      manifest.resize(static_cast<std::size_t>(archive_entry_size(e)));
      archive_read_data(a, manifest.data(), manifest.size());
    }
  }
  archive_read_free(a);
  // The order counts as well as the names: the manifest comes first, and the folders come before
  // the files that go in them. The empty drive A has its entry too.
  const std::vector<std::string> expected = {"zembra-backup.json", "weddings/A/", "weddings/C/",
                                             "weddings/C/FINTA.ZEM", "weddings/C/NDE01.ZEM"};
  EXPECT_EQ(paths, expected);
  const std::string nde = file_bytes(weddings() / "C" / "NDE01.ZEM");
  // These are searched for as text, so the spacing after each colon is part of what is checked.
  // The size 12 and the mode 384 (0600) are those SetUp gave NDE01.ZEM.
  for (const std::string& part :
       {std::string("\"path\": \"C/NDE01.ZEM\""), std::string("\"size\": 12"),
        "\"sha256\": \"" + sha256_hex(nde) + "\"", std::string("\"mode\": 384")}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part << " in\n" << manifest;
  }
}

// The other tests take their expected digests from sha256_hex itself and would agree with a wrong
// one; these two known results, one for empty input, tie it to the standard.
TEST(Digest, IsSha256) {
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(Library, ReplaceKeepsTheReplacedDiscAndPutsBackTheOneBackedUp) {
  // Two states are followed from here: before, which the archive holds, and changed, which the
  // library holds when the restore runs. The first must come back and the second must still be
  // obtainable.
  const Drives before = drives_of(weddings());
  ASSERT_EQ(backup({"--disc", "weddings"}).status, 0);
  // Afterwards the disc changes: a file rewritten, one removed, one added, a drive added.
  put_bytes(weddings() / "C" / "FINTA.ZEM", std::string(94, 'y'));
  fs::remove(weddings() / "C" / "NDE01.ZEM");
  put_bytes(weddings() / "C" / "PINTA.ZEM", std::string(64, 'z'));
  put_bytes(weddings() / "B" / "MASINT.ZEM", std::string(81, 'm'));
  const Drives changed = drives_of(weddings());

  // Without --replace the name clash alone stops the restore. It also has to leave no kept copy
  // behind, since exactly one is counted further down.
  const auto refused = restore(archive(), {"--disc", "weddings"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "zembra restore: disc weddings is in the library: restore it --as NEWNAME, or give "
            "--replace\n");
  EXPECT_EQ(drives_of(weddings()), changed);

  const auto r = restore(archive(), {"--disc", "weddings", "--replace"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(drives_of(weddings()), before);
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(data() / "backups")) kept.push_back(e.path());
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_TRUE(kept[0].filename().string().starts_with("replaced-weddings-")) << kept[0];
  EXPECT_EQ(r.out, "kept disc weddings in " + kept[0].string() + "\nrestored disc weddings\n");
  // The kept file is an ordinary backup of one disc, so it restores with --as and needs no --disc.
  // Comparing with changed proves it was made before the replacement began.
  ASSERT_EQ(restore(kept[0], {"--as", "as-it-was"}).status, 0);
  EXPECT_EQ(drives_of(data() / "as-it-was"), changed);
}

// The drives of this disc sit beside the other discs in the library folder, so replacing it cannot
// mean swapping the whole folder: B must be exchanged and C removed while "weddings" stays.
TEST_F(Library, AFirstLayoutDiscIsReplacedInPlaceLeavingTheOtherDiscs) {
  const Drives before = drives_of(data());
  const Drives other = drives_of(weddings());
  ASSERT_EQ(backup({"--disc", "default"}).status, 0);
  put_bytes(data() / "B" / "FINT.ZEM", "changed");
  put_bytes(data() / "C" / "FINT.ZEM", "a drive that came later");
  const auto r = restore(archive(), {"--replace"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(drives_of(data()), before);
  EXPECT_FALSE(fs::exists(data() / "C")) << "the disc is exactly the one backed up";
  EXPECT_EQ(drives_of(weddings()), other);
  // Names beginning with a dot at the top of the library would be working folders of the restore
  // that were not cleared away.
  for (const auto& e : fs::directory_iterator(data())) {
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path() << " left over";
  }
}

TEST_F(Library, AnOpenDiscIsNeverRestoredOver) {
  ASSERT_EQ(backup({"--disc", "weddings"}).status, 0);
  put_bytes(weddings() / "C" / "FINTA.ZEM", "changed");
  const Drives changed = drives_of(weddings());
  // Locks one drive, with no waiting, and lives to the end of the test, so the lock is still held
  // when the restore runs. One locked drive is enough for the whole disc to count as open.
  const zembra::library::DriveLock session(weddings() / "C", std::chrono::milliseconds(0));
  ASSERT_TRUE(session.held());
  const auto r = restore(archive(), {"--replace", "--wait", "0"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.starts_with("zembra restore: disc weddings is open (host ")) << r.err;
  EXPECT_TRUE(r.err.ends_with("): nothing restored\n")) << r.err;
  EXPECT_EQ(drives_of(weddings()), changed);
  // The refusal comes before the disc to be replaced is saved; otherwise the backups folder would
  // exist by now.
  EXPECT_FALSE(fs::exists(data() / "backups"));
}

TEST_F(Library, AnOpenDiscIsWaitedForThenSkippedAndSaidSo) {
  const zembra::library::DriveLock session(data() / "B", std::chrono::milliseconds(0));
  ASSERT_TRUE(session.held());
  // Nothing limits this to one disc, so "weddings" is still saved while "default" is skipped. That
  // partial result is status 1; status 2 below is for a run that saved nothing.
  const auto r = backup({"--wait", "0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("zembra backup: disc default is open (host ")) << r.err;
  EXPECT_TRUE(r.err.ends_with("): not backed up\n")) << r.err;
  ASSERT_EQ(restore(archive(), {"--disc", "default"}).status, 2) << "only weddings is in it";
  const auto alone = tool({"backup", "--data", data().string(), "--disc", "default", "--wait", "0",
                           "--to", (data() / "other.tar.xz").string()});
  EXPECT_EQ(alone.status, 2);
  EXPECT_TRUE(alone.err.ends_with("zembra backup: nothing backed up\n")) << alone.err;
  // With its only disc skipped, the run must not leave an empty archive that could be taken for a
  // backup.
  EXPECT_FALSE(fs::exists(data() / "other.tar.xz"));
}

// A lock that cannot be had at all (its file cannot be opened) is told at once: the wait is
// for a session to close the disc, not for a file that will not open.
TEST_F(Library, ALockThatCannotBeHadIsNotWaitedFor) {
  fs::create_directories(data() / "B" / "LOCK");  // a folder where the lock file goes
  const auto start = std::chrono::steady_clock::now();
  // A wait of 5 s is allowed here, so an answer in under 2 s shows that the tool did not use it.
  // Status 1 again means that the other disc was saved.
  const auto r = backup({"--wait", "5"});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot open the lock file"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("waiting for disc"), std::string::npos) << r.err;
  EXPECT_LT(took, std::chrono::seconds(2));
}

TEST_F(Library, TheDefaultFileIsDatedInTheBackupsFolderAndNeverOverwritten) {
  // Two runs straight after each other may well fall in the same second, so the date alone is not
  // enough to keep their names apart.
  const auto first = tool({"backup", "--data", data().string(), "--disc", "weddings"});
  const auto second = tool({"backup", "--data", data().string(), "--disc", "weddings"});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(first.out, second.out);
  // The output is the path and a newline; dropping the last character leaves the path.
  const std::string name = fs::path(first.out.substr(0, first.out.size() - 1)).filename();
  EXPECT_EQ(fs::path(first.out.substr(0, first.out.size() - 1)).parent_path(), data() / "backups");
  EXPECT_TRUE(name.starts_with("zembra-20") && name.ends_with(".tar.xz")) << name;
  struct stat st {};
  ::stat(first.out.substr(0, first.out.size() - 1).c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777U, 0600U) << "customer data is for the studio's eyes";
  // A file named with --to is treated differently from the default one: no other name is chosen,
  // and the second run is refused.
  const auto again = backup();
  ASSERT_EQ(again.status, 0);
  const auto over = backup();
  EXPECT_EQ(over.status, 2);
  EXPECT_EQ(over.err, "zembra backup: cannot write " + archive().string() + ": the file exists\n");
}

// Nothing in the library changes and nothing appears beside it.
class Untouched {
 public:
  // The snapshot is taken here and still() reads the folder again to compare. Create it after the
  // test's own files are in place, and keep scratch files outside root, or the test's own work
  // will count as a change.
  explicit Untouched(const fs::path& root) : root_(root), before_(test::tree(root)) {}
  bool still() const { return test::tree(root_) == before_; }

 private:
  fs::path root_;
  std::map<std::string, std::string> before_;
};

TEST_F(Library, AnArchiveWithAnyByteChangedIsRefusedAndNothingTouched) {
  ASSERT_EQ(backup({"--disc", "weddings"}).status, 0);
  const std::string good = file_bytes(archive());
  // Placed beside the library, not in it, because the file is rewritten on every round and would
  // otherwise upset the snapshot.
  const fs::path bad = data().parent_path() / (data().filename().string() + "-bad.tar.xz");
  const Untouched library(data());
  // Two tool runs are made for each byte of the archive, one here and one in the loop below, so
  // the test's time grows with the size of the disc backed up.
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string bytes = good;
    // Flipping one bit always gives a different byte: 0x61 becomes 0x41, and 0x00 becomes 0x20.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    put_bytes(bad, bytes);
    // The new name matters: "weddings" is in the library, so without --as the taken name would
    // give status 2 by itself and the damage would go unproved.
    const auto r = restore(bad, {"--as", "changed"});
    ASSERT_EQ(r.status, 2) << "byte " << at << " of " << good.size();
    // Which wording comes depends on where the byte sits. A change in the opening signature can
    // stop the file being recognised as xz at all, while a later one spoils the contents.
    ASSERT_TRUE(r.err.find(" is damaged") != std::string::npos ||
                r.err.find(" is not a zembra backup") != std::string::npos)
        << r.err;
    ASSERT_TRUE(r.err.ends_with(": nothing restored\n")) << r.err;
  }
  // Runs from an empty file to one byte short of the whole; the full length is left out because
  // that archive is good.
  for (std::size_t length = 0; length < good.size(); ++length) {
    put_bytes(bad, good.substr(0, length));
    const auto r = restore(bad, {"--as", "cut"});
    ASSERT_EQ(r.status, 2) << "cut to " << length << " of " << good.size() << " bytes";
  }
  fs::remove(bad);
  EXPECT_TRUE(library.still());
}

// A tar.xz archive made here entry by entry, with any paths and kinds.
struct Made {
  // The cases below fill these in by position, so the order of the fields must not change.
  std::string path;
  int type = AE_IFREG;
  std::string bytes;
  // The target of a symbolic link; empty means that none is set.
  std::string link;
};

// Returns nothing because ASSERT_EQ needs a void function. A failed ASSERT_EQ leaves only this
// helper, and the calling test goes on.
void make_archive(const fs::path& file, const std::vector<Made>& entries) {
  struct archive* a = archive_write_new();
  archive_write_add_filter_xz(a);
  archive_write_set_format_pax_restricted(a);
  ASSERT_EQ(archive_write_open_filename(a, file.c_str()), ARCHIVE_OK);
  for (const Made& m : entries) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, m.path.c_str());
    archive_entry_set_filetype(e, static_cast<unsigned>(m.type));
    // The same modes that manifest() writes in decimal: 0755 is 493 and 0644 is 420. A made
    // archive is thus not at odds with its manifest over permissions.
    archive_entry_set_perm(e, m.type == AE_IFDIR ? 0755 : 0644);
    // A tar header holds the size, so this must be set before the header is written, and the data
    // can only follow it.
    archive_entry_set_size(e, static_cast<la_int64_t>(m.bytes.size()));
    if (!m.link.empty()) archive_entry_set_symlink(e, m.link.c_str());
    archive_write_header(a, e);
    if (!m.bytes.empty()) archive_write_data(a, m.bytes.data(), m.bytes.size());
    archive_entry_free(e);
  }
  archive_write_close(a);
  archive_write_free(a);
}

// Describes one disc with one folder and one file, with the size and digest worked out from bytes:
// "data" gives size 4. The strings go into the JSON unescaped, so they must not contain quotes or
// backslashes.
std::string manifest(const std::string& disc, const std::string& folder, const std::string& path,
                     const std::string& bytes) {
  return R"({"format": "zembra backup", "version": 1, "discs": [{"name": ")" + disc +
         R"(", "folders": [{"path": ")" + folder + R"(", "mode": 493}], "files": [{"path": ")" +
         path + R"(", "size": )" + std::to_string(bytes.size()) + R"(, "sha256": ")" +
         sha256_hex(bytes) + R"(", "mode": 420}]}]})";
}

struct Hostile {
  const char* name;
  std::vector<Made> entries;
  // Text between the file's path and ": nothing restored", with its leading space.
  const char* why;  // what the one line says after the file's name
};

TEST_F(Library, AForeignOrHostileArchiveIsRefusedWithOneLine) {
  const std::string x = "data";
  // Where a case has a manifest that lists files, its size and digest match the file made, so the
  // refusal comes from the one thing the case is about. The link is listed with empty bytes for
  // that reason: its entry has size 0 as well.
  const Hostile cases[] = {
      {"no manifest", {{"evil/B/FINT.ZEM", AE_IFREG, x, ""}}, " is not a zembra backup"},
      {"another format",
       {{"zembra-backup.json", AE_IFREG, R"({"format": "other", "version": 1, "discs": []})", ""}},
       " is not a zembra backup"},
      {"path out of its folder",
       {{"zembra-backup.json", AE_IFREG, manifest("evil", "B", "B/../../../escaped", x), ""},
        {"evil/B", AE_IFDIR, "", ""},
        {"evil/B/../../../escaped", AE_IFREG, x, ""}},
       " is damaged: bad path in the manifest: B/../../../escaped"},
      {"entry the manifest does not list",
       {{"zembra-backup.json", AE_IFREG, manifest("evil", "B", "B/FINT.ZEM", x), ""},
        {"evil/B", AE_IFDIR, "", ""},
        {"evil/B/FINT.ZEM", AE_IFREG, x, ""},
        {"/tmp/escaped", AE_IFREG, x, ""}},
       " is damaged: not in the manifest: /tmp/escaped"},
      {"disc name that is a path",
       {{"zembra-backup.json", AE_IFREG, manifest("..", "B", "B/FINT.ZEM", x), ""},
        {"../B", AE_IFDIR, "", ""},
        {"../B/FINT.ZEM", AE_IFREG, x, ""}},
       " is damaged: bad disc name in the manifest: .."},
      {"disc name of the printer folder",
       {{"zembra-backup.json", AE_IFREG, manifest("PRINTER", "B", "B/FINT.ZEM", x), ""},
        {"PRINTER/B", AE_IFDIR, "", ""},
        {"PRINTER/B/FINT.ZEM", AE_IFREG, x, ""}},
       " is damaged: bad disc name in the manifest: PRINTER"},
      {"a link",
       {{"zembra-backup.json", AE_IFREG, manifest("evil", "B", "B/FINT.ZEM", ""), ""},
        {"evil/B", AE_IFDIR, "", ""},
        {"evil/B/FINT.ZEM", AE_IFLNK, "", "/etc/passwd"}},
       " is damaged: an entry that is not a folder or a file: evil/B/FINT.ZEM"},
      {"a file where the manifest has a drive folder",
       {{"zembra-backup.json", AE_IFREG, manifest("evil", "B", "B/FINT.ZEM", x), ""},
        {"evil/B", AE_IFREG, "", ""},
        {"evil/B/FINT.ZEM", AE_IFREG, x, ""}},
       " is damaged: not as the manifest lists it: evil/B"},
  };
  const fs::path file = data().parent_path() / (data().filename().string() + "-made.tar.xz");
  const Untouched library(data());
  for (const Hostile& c : cases) {
    make_archive(file, c.entries);
    // No --as is needed, because no disc called "evil" is in the library and the name cannot be
    // the cause of the refusal.
    const auto r = restore(file);
    EXPECT_EQ(r.status, 2) << c.name;
    // The whole error text is compared, so a second line, such as a message from the archive
    // library, would fail the test.
    EXPECT_EQ(r.err, "zembra restore: " + file.string() + c.why + ": nothing restored\n") << c.name;
    EXPECT_FALSE(fs::exists(data() / "evil")) << c.name;
    // Where the escaping path would land: from evil/B in the library, the three steps up lead to
    // evil, to the library and to its parent.
    EXPECT_FALSE(fs::exists(data().parent_path() / "escaped")) << c.name;
  }
  put_bytes(file, "a letter, not an archive\n");
  EXPECT_EQ(restore(file).err,
            "zembra restore: " + file.string() + " is not a zembra backup: nothing restored\n");
  fs::remove(file);
  EXPECT_TRUE(library.still());
}

struct BadRestore {
  const char* name;
  std::vector<std::string> extra;
  // The word ARCHIVE stands for the archive's path, which is known only when the test runs.
  const char* message;
};

TEST_F(Library, BadInputGetsOneLineAndStatusTwo) {
  // Both discs go in, which the case of two discs under one name depends on.
  ASSERT_EQ(backup().status, 0);
  // The name "backups" keeps to the rule on letters and length but is refused with the same
  // message, since the library uses that folder for its own archives.
  const BadRestore cases[] = {
      {"bad new name",
       {"--disc", "weddings", "--as", "../up"},
       "zembra restore: bad value for --as: \"../up\" (1 to 24 letters, digits, '-' or '_', "
       "first a letter or digit)\n"},
      {"reserved new name",
       {"--disc", "weddings", "--as", "backups"},
       "zembra restore: bad value for --as: \"backups\" (1 to 24 letters, digits, '-' or '_', "
       "first a letter or digit)\n"},
      {"two discs, one name",
       {"--as", "both"},
       "zembra restore: --as takes one disc: choose it with --disc NAME\n"},
      {"disc not in the archive",
       {"--disc", "portraits"},
       "zembra restore: no disc \"portraits\" in ARCHIVE\n"},
      {"bad wait",
       {"--wait", "soon"},
       "zembra restore: bad value for --wait: \"soon\" (seconds from 0 to 3600)\n"},
  };
  const Untouched library(data());
  for (const BadRestore& c : cases) {
    const auto r = restore(archive(), c.extra);
    std::string message = c.message;
    if (const auto at = message.find("ARCHIVE"); at != std::string::npos) {
      // 7 is the length of the word ARCHIVE; messages without it are compared as they stand.
      message.replace(at, 7, archive().string());
    }
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.err, message) << c.name;
  }
  const auto missing = restore(data() / "no-such.tar.xz");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "zembra restore: cannot read " + (data() / "no-such.tar.xz").string() +
                             ": No such file or directory: nothing restored\n");
  EXPECT_EQ(tool({"restore", "--data", data().string()}).err,
            "zembra restore: missing FILE (zembra restore --help lists the options)\n");
  // The folder named in --to is not created on demand; the backup fails instead.
  const auto unwritable = tool({"backup", "--data", data().string(), "--to",
                                (data() / "no-such-folder" / "b.tar.xz").string()});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_TRUE(unwritable.err.starts_with("zembra backup: cannot write ")) << unwritable.err;
  EXPECT_EQ(tool({"backup", "--data", data().string(), "--disc", "weddings", "--all"}).err,
            "zembra backup: give --disc NAME or --all, not both\n");
  EXPECT_EQ(tool({"backup", "--data", data().string(), "--disc", "nowhere"}).err,
            "zembra backup: no disc \"nowhere\" in the library " + data().string() + "\n");
  // Covers the backup commands as well as the restores: none of the failed runs may leave a file
  // or folder contents behind in the library.
  EXPECT_TRUE(library.still());
}

}  // namespace
}  // namespace zembra::tools
