/*
 * Checks how command line arguments and the environment become the program's options, and what is
 * said of bad ones. parse_options takes both as plain values, so no test touches the real
 * environment. It gives either the options or an error text, which is empty on success.
 */
#include "start/options.h"

#include <gtest/gtest.h>

namespace zembra {
namespace {

// The three places a data folder can come from, in order of rank: one used as it stands, one that
// gets "/zembra" added, and the home folder, which gets "/.local/share/zembra".
const Environment kHome{"", "", "/home/ann"};

TEST(Options, Defaults) {
  const Result<Options> p = parse_options({}, kHome);
  // Stops the test here on an error, since the value read next would not be there.
  ASSERT_EQ(p.error(), "");
  const Options& o = p.value();
  EXPECT_EQ(o.data, "/home/ann/.local/share/zembra");
  // Drive 2 is the folder B below the data folder.
  EXPECT_EQ(o.drive_folder(), "/home/ann/.local/share/zembra/B");
  EXPECT_EQ(o.settings.machine_type, 1);
  EXPECT_EQ(o.settings.data_drive, 2);
  EXPECT_EQ(o.settings.function_number, 0);
  EXPECT_EQ(o.settings.foreground, 7);
  EXPECT_EQ(o.settings.background, 0);
  EXPECT_EQ(o.settings.border, 0);
  EXPECT_EQ(o.settings.date, "");
  EXPECT_FALSE(o.settings.studio);
  EXPECT_EQ(o.printer, "");
  EXPECT_FALSE(o.help);
  EXPECT_FALSE(o.version);
}

TEST(Options, DataFolderFromTheEnvironment) {
  EXPECT_EQ(parse_options({}, {"/srv/z", "/x/data", "/home/ann"}).value().data, "/srv/z");
  EXPECT_EQ(parse_options({}, {"", "/x/data", "/home/ann"}).value().data, "/x/data/zembra");
  // A relative XDG_DATA_HOME does not count.
  EXPECT_EQ(parse_options({}, {"", "rel", "/home/ann"}).value().data,
            "/home/ann/.local/share/zembra");
  // The option beats the environment.
  EXPECT_EQ(parse_options({"--data", "/d"}, {"/srv/z", "", ""}).value().data, "/d");
  // With no source for a data folder parsing fails, but the option alone is enough, as the next
  // line shows.
  EXPECT_NE(parse_options({}, {"", "", ""}).error(), "");
  EXPECT_EQ(parse_options({"--data", "/d"}, {"", "", ""}).error(), "");
}

// A value may follow its option as the next argument or after "=". The drive letter is taken in
// either case and with or without a colon: "c" gives drive 3 and folder C, "A:" gives drive 1.
TEST(Options, EveryOptionTaken) {
  const Result<Options> p = parse_options(
      {"--data", "/tmp/s", "--drive", "c", "--machine", "2", "--function=13", "--colours", "14,1,2",
       "--printer", "file:/tmp/p.txt", "--date", "02/29/2024", "--studio"},
      kHome);
  ASSERT_EQ(p.error(), "");
  const Options& o = p.value();
  EXPECT_EQ(o.data, "/tmp/s");
  EXPECT_EQ(o.settings.data_drive, 3);
  EXPECT_EQ(o.drive_folder(), "/tmp/s/C");
  EXPECT_EQ(o.settings.machine_type, 2);
  EXPECT_EQ(o.settings.function_number, 13);
  EXPECT_EQ(o.settings.foreground, 14);
  EXPECT_EQ(o.settings.background, 1);
  EXPECT_EQ(o.settings.border, 2);
  EXPECT_EQ(o.printer, "file:/tmp/p.txt");
  EXPECT_EQ(o.settings.date, "02/29/2024");
  EXPECT_TRUE(o.settings.studio);
  EXPECT_TRUE(parse_options({"--help"}, kHome).value().help);
  EXPECT_TRUE(parse_options({"--version"}, kHome).value().version);
  EXPECT_EQ(parse_options({"--drive=A:"}, kHome).value().settings.data_drive, 1);
}

// Each case breaks one rule: an unknown name, a missing or empty value, a number out of range or
// with a tail, a wrong count of colours, a day that does not exist, or a value given to a plain
// switch. 02/29/2023 fails because 2023 is no leap year, 1/1/2020 because month and day need two
// digits.
TEST(Options, BadOptionsNameThemselves) {
  struct Bad {
    std::vector<std::string> args;
    const char* named;
  };
  const std::vector<Bad> cases = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"stray"}, "stray"},
      {{"--drive", "D"}, "--drive"},
      {{"--drive", ""}, "--drive"},
      {{"--machine", "0"}, "--machine"},
      {{"--machine", "3"}, "--machine"},
      {{"--machine", "1x"}, "--machine"},
      {{"--function", "-1"}, "--function"},
      {{"--function", "40000"}, "--function"},
      {{"--function", ""}, "--function"},
      {{"--colours", "7,0"}, "--colours"},
      {{"--colours", "7,0,0,1"}, "--colours"},
      {{"--colours", "16,0,0"}, "--colours"},
      {{"--colours", "7,,0"}, "--colours"},
      {{"--date", "13/01/2020"}, "--date"},
      {{"--date", "02/29/2023"}, "--date"},
      {{"--date", "04/31/2020"}, "--date"},
      {{"--date", "1/1/2020"}, "--date"},
      {{"--data"}, "--data"},
      {{"--data="}, "--data"},
      {{"--printer", ""}, "--printer"},
      {{"--help=yes"}, "--help"},
      {{"--disc"}, "--disc"},
      {{"--disc="}, "--disc"},
      {{"--library=yes"}, "--library"},
  };
  for (const Bad& b : cases) {
    const std::string error = parse_options(b.args, kHome).error();
    // The message must name the option at fault and stay on one line.
    EXPECT_NE(error.find(b.named), std::string::npos) << b.args[0] << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(Options, DiscAndLibrary) {
  const Options o = parse_options({"--disc", "Weddings-2026", "--library"}, kHome).value();
  EXPECT_EQ(o.disc, "Weddings-2026");
  EXPECT_TRUE(o.library);
  const Options none = parse_options({}, kHome).value();
  // An empty name can only mean that no disc was given, since "--disc=" is refused above.
  EXPECT_EQ(none.disc, "");
  EXPECT_FALSE(none.library);
  EXPECT_EQ(parse_options({"--disc=x"}, kHome).value().disc, "x");
}

// An option added to the parser belongs in this list too, or its absence from the usage text goes
// unnoticed.
TEST(Options, UsageListsEveryOption) {
  const std::string usage = usage_text();
  for (const char* o : {"--data", "--drive", "--machine", "--function", "--colours", "--printer",
                        "--date", "--studio", "--disc", "--library", "--help", "--version"}) {
    EXPECT_NE(usage.find(o), std::string::npos) << o;
  }
}

TEST(Options, Dates) {
  EXPECT_TRUE(valid_date("12/31/1999"));
  // 2000 divides by 400 and is a leap year; 1900 divides by 100 only and is not.
  EXPECT_TRUE(valid_date("02/29/2000"));
  EXPECT_FALSE(valid_date("02/29/1900"));
  EXPECT_FALSE(valid_date("00/10/2000"));
  EXPECT_FALSE(valid_date("10/00/2000"));
  EXPECT_FALSE(valid_date("10-10-2000"));
}

}  // namespace
}  // namespace zembra
