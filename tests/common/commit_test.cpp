// Files saved together: the commit record, a power cut and a failure at every step of a
// two-file save, and the start that finishes or undoes a save cut short.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/commit_record.h"
#include "common/common.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::FaultFileSystem;
using test::TempDir;

using Files = std::vector<std::pair<std::string, std::string>>;

const Files kOld = {{"B:FDE01.ZEM", "OLD LIST RECORD"}, {"B:NDE01.ZEM", "OLD NAMES"}};
const Files kNew = {{"B:FDE01.ZEM", "NEW LIST RECORD, LONGER"}, {"B:NDE01.ZEM", "NEW NAMES"}};

std::string bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<no file>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const std::filesystem::path& root, const std::string& file, const std::string& text) {
  std::filesystem::create_directories(root / "B");
  std::ofstream(root / "B" / file, std::ios::binary) << text;
}

// The files of the save as they stand, and what else the drive's folder holds.
Files on_disc(const std::filesystem::path& root) {
  Files f;
  for (const auto& [name, b] : kOld) f.emplace_back(name, bytes(root / "B" / name.substr(2)));
  return f;
}
std::vector<std::string> other_files(const std::filesystem::path& root) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(root / "B")) {
    const std::string n = e.path().filename().string();
    if (n != "FDE01.ZEM" && n != "NDE01.ZEM") names.push_back(n);
  }
  return names;
}

void put_old(const std::filesystem::path& root) {
  for (const auto& [name, b] : kOld) put(root, name.substr(2), b);
}

// The steps of an uninterrupted save, by what they are.
std::vector<std::string> steps_of_a_save() {
  TempDir dir;
  const auto root = dir.path() / "data";
  put_old(root);
  FaultFileSystem fs;
  fs.record_steps();
  Disc disc(root, fs);
  const Status saved = disc.replace_all(kNew);
  EXPECT_TRUE(saved.ok()) << saved.error();
  return fs.step_log();
}

TEST(CommitRecord, ReadsBackAndIsNotWholeWhenCutOrChanged) {
  const std::vector<CommitEntry> entries = {commit_entry("B:FDE01.ZEM", "LIST"),
                                            commit_entry("B:NDE01.ZEM", "")};
  const std::string text = commit_record_text(entries);
  EXPECT_EQ(read_commit_record(text), entries);
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    EXPECT_FALSE(read_commit_record(text.substr(0, cut))) << "cut at " << cut;
  }
  std::string changed = text;
  changed[text.find("FDE") + 1] = 'X';
  EXPECT_FALSE(read_commit_record(changed));
}

TEST(CommitSave, TheSaveTakesTheseSteps) {
  // The record is synced with the folder before the first rename and goes after the last;
  // its going needs no sync of its own (the record brought back finishes nothing new).
  EXPECT_EQ(steps_of_a_save(),
            (std::vector<std::string>{
                "write B/FDE01.ZEM.new", "fsync B/FDE01.ZEM.new", "write B/NDE01.ZEM.new",
                "fsync B/NDE01.ZEM.new", "write B/COMMIT", "fsync B/COMMIT", "fsync data/B",
                "rename B/FDE01.ZEM.new", "rename B/NDE01.ZEM.new", "unlink B/COMMIT"}));
}

// The power goes at every step of the save, and once just after it; after it a start finds
// both files of before the save or both of after it, and nothing of the save left over. A
// save that said it was made is there.
TEST(CommitSave, APowerCutAtEveryStepLeavesOneSide) {
  const int steps = static_cast<int>(steps_of_a_save().size());
  bool some_old = false;
  bool some_new = false;
  for (int n = 1; n <= steps + 1; ++n) {
    TempDir dir;
    const auto root = dir.path() / "data";
    put_old(root);
    bool saved = false;
    {
      FaultFileSystem fs;
      Disc disc(root, fs);
      fs.power_cut_at(root, n);
      saved = disc.replace_all(kNew).ok();
      // Only a cut at the record's removal or after it leaves a save that was made.
      EXPECT_EQ(saved, n >= steps) << "step " << n;
      if (!fs.power_lost()) {
        EXPECT_FALSE(disc.replace("B:OTHER.ZEM", "X").ok());  // the power goes here
      }
      ASSERT_TRUE(fs.power_lost());
    }
    Disc after(root);
    after.remove_leftovers("B:");
    const Files now = on_disc(root);
    EXPECT_TRUE(now == kOld || now == kNew)
        << "step " << n << ": " << now[0].second << " / " << now[1].second;
    EXPECT_TRUE(other_files(root).empty()) << "step " << n << ": " << other_files(root)[0];
    if (saved) {
      EXPECT_EQ(now, kNew) << "step " << n;
    }
    some_old = some_old || now == kOld;
    some_new = some_new || now == kNew;
  }
  EXPECT_TRUE(some_old);
  EXPECT_TRUE(some_new);
}

// A step that fails: the save says so; the old files stand until the first rename, and
// after a start the files are of one side; saving again from memory then works.
TEST(CommitSave, AFailureAtEveryStepIsToldAndTheSaveCanBeMadeAgain) {
  const std::vector<std::string> steps = steps_of_a_save();
  for (int n = 1; n <= static_cast<int>(steps.size()); ++n) {
    TempDir dir;
    put_old(dir.path());
    FaultFileSystem fs;
    Disc disc(dir.path(), fs);
    fs.faults().fail_at_step = n;
    const Status status = disc.replace_all(kNew);
    const bool saved = status.ok();
    const std::string& what = steps[static_cast<std::size_t>(n - 1)];
    // Only the record's removal may fail without harm: the files are in place and synced,
    // and a start clears the record.
    EXPECT_EQ(saved, what == "unlink B/COMMIT") << what;
    if (!saved) {
      // The step's own error, not one left over from a later call.
      EXPECT_NE(status.error().find("Input/output error"), std::string::npos)
          << what << ": " << status.error();
    }
    if (n < 8) {
      EXPECT_EQ(on_disc(dir.path()), kOld) << what;
    }
    Disc restarted(dir.path());
    restarted.remove_leftovers("B:");
    const Files now = on_disc(dir.path());
    EXPECT_TRUE(now == kOld || now == kNew) << what;
    EXPECT_TRUE(other_files(dir.path()).empty()) << what;
    const Status again = disc.replace_all(kNew);
    EXPECT_TRUE(again.ok()) << what << ": " << again.error();
    EXPECT_EQ(on_disc(dir.path()), kNew) << what;
  }
}

// A rename that fails after the first: what is read next is all of one save.
TEST(CommitSave, ASaveWhoseRenamesBrokeOffIsFinishedBeforeTheNextRead) {
  TempDir dir;
  put_old(dir.path());
  FaultFileSystem fs;
  Disc disc(dir.path(), fs);
  fs.faults().fail_rename = 2;
  const Status saved = disc.replace_all(kNew);
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.error().find("B:NDE01.ZEM: "), std::string::npos) << saved.error();
  EXPECT_EQ(disc.read_all("B:NDE01.ZEM"), "NEW NAMES");
  EXPECT_EQ(on_disc(dir.path()), kNew);
  EXPECT_TRUE(other_files(dir.path()).empty());
}

struct Leftover {
  const char* what;
  bool whole_record;
  bool list_renamed;     // FDE01.ZEM already in place
  bool names_cut_short;  // NDE01.ZEM.new shorter than the record says
  bool finished;
};

class StartAfterACrash : public ::testing::TestWithParam<Leftover> {};

// A start finishes a save whose record is whole and whose new files are all there;
// any other record is dropped with its new files.
TEST_P(StartAfterACrash, FinishesOrUndoes) {
  const Leftover c = GetParam();
  TempDir dir;
  put_old(dir.path());
  std::vector<CommitEntry> entries;
  for (const auto& [name, b] : kNew) entries.push_back(commit_entry(name, b));
  std::string record = commit_record_text(entries);
  if (!c.whole_record) record.resize(record.size() - 3);
  put(dir.path(), "COMMIT", record);
  if (c.list_renamed) {
    put(dir.path(), "FDE01.ZEM", kNew[0].second);
  } else {
    put(dir.path(), "FDE01.ZEM.new", kNew[0].second);
  }
  put(dir.path(), "NDE01.ZEM.new",
      c.names_cut_short ? kNew[1].second.substr(0, 3) : kNew[1].second);
  Disc disc(dir.path());
  disc.remove_leftovers("B:");
  Files expected = c.finished ? kNew : kOld;
  if (c.list_renamed && !c.finished) expected[0] = kNew[0];  // no record could cause this
  EXPECT_EQ(on_disc(dir.path()), expected);
  EXPECT_TRUE(other_files(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Records, StartAfterACrash,
    ::testing::Values(Leftover{"RecordCutShort", false, false, false, false},
                      Leftover{"WholeRecordNothingRenamed", true, false, false, true},
                      Leftover{"WholeRecordOneRenamed", true, true, false, true},
                      Leftover{"NewFileCutShort", true, false, true, false}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

struct FolderSync {
  const char* what;
  int error;
  bool saved;
};

class FolderSyncs : public ::testing::TestWithParam<FolderSync> {};

// A folder that cannot be synced is a save not made, single file or several; a file
// system that does not sync folders at all (EINVAL) is no failure.
TEST_P(FolderSyncs, AFailedFolderSyncIsAFailedSave) {
  const FolderSync c = GetParam();
  for (const bool together : {false, true}) {
    TempDir dir;
    put_old(dir.path());
    FaultFileSystem fs;
    Disc disc(dir.path(), fs);
    fs.faults().folder_sync_errno = c.error;
    const Status status =
        together ? disc.replace_all(kNew) : disc.replace(kNew[1].first, kNew[1].second);
    const bool saved = status.ok();
    EXPECT_EQ(saved, c.saved) << c.what << (together ? " together" : " alone");
    if (!c.saved) {
      EXPECT_NE(status.error().find("Input/output error"), std::string::npos) << status.error();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Errors, FolderSyncs,
                         ::testing::Values(FolderSync{"IoError", EIO, false},
                                           FolderSync{"NotSupported", EINVAL, true}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

}  // namespace
}  // namespace zembra
