/*
 * Checks the negative labels both through whole runs and through direct calls to the functions
 * that build their text. The runs share a disc with three proofs and type the dialogue in order:
 * Ctrl-G, the test pattern question, whether labels are in the printer, labels per row and the
 * starting entry. The captured printer job or the screen is then compared. Every label is six
 * lines high, so line counts and indexes go in steps of six.
 */
#include "photoreq/labels.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
namespace {

using test::job_lines;
using test::list_bytes;
using test::TestMachine;

// Three proofs on rolls 5, 123 and 12; proof 3 has no format letter.
void put_three_proofs(TestMachine& m) {
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, {test::proof("5", "12", "V", "BRIDE AND GROOM", "A1"),
                                              test::proof("123", "4", "h", "CAKE", "B2"),
                                              test::proof("12", "1", " ", "RINGS", "")}));
  // The second argument is the size number, the fourth the quantity and the last the proof: the
  // first purchase prints as "2-3X5" on the label of proof 1.
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 1, "F", "2", "1"),
                                              test::purchase(1, 3, "F", "1", "2"),
                                              test::purchase(1, 4, "F", "1", "3")}));
}

// The customer name is cut to eight letters and the description padded to 20 characters. The two
// empty lines complete the height of six.
const std::vector<std::string> kLabel1 = {"STUDIO NAME FOR NEG PR#: 1   VERT",
                                          "A1234/SMITHSON R-F: 5-12  MASK: A1",
                                          "BRIDE AND GROOM     ",
                                          "   2-3X5 / ",
                                          "",
                                          ""};

// Labels from a key script that answers the dialogue with `per_row` and `start`.
std::vector<std::string> labels_for(char per_row, const std::string& start) {
  TestMachine m;
  test::open_account(m, 26);
  put_three_proofs(m);
  // N declines the test pattern and Y confirms the labels. The escape at the end leaves the
  // program, so the run returns ZEMB02.
  m.ctrl('G').type("NY").key(std::string(1, per_row)).type(start).enter().esc();
  EXPECT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.printer.jobs.size(), 1U);
  // The EXPECT above does not stop the function, and ASSERT cannot be used in one that returns a
  // value, so an empty job list needs its own way out.
  if (m.printer.jobs.empty()) return {};
  auto lines = job_lines(m.printer.jobs[0]);
  EXPECT_EQ(lines.back(), "");  // the last line ends; no form feed
  // Dropping the empty last piece lets callers count printed lines only.
  lines.pop_back();
  return lines;
}

TEST(NegativeLabels, OneLabelARow) {
  const auto lines = labels_for('1', "1");
  ASSERT_EQ(lines.size(), 18U);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i], kLabel1[i]) << i;
  EXPECT_EQ(lines[6], "STUDIO NAME FOR NEG PR#: 2   HORIZ");
  // Roll 123 fills all three places, so no blank follows the colon as it does for roll 5.
  EXPECT_EQ(lines[7], "A1234/SMITHSON R-F:123-4  MASK: B2");
  EXPECT_EQ(lines[12], "STUDIO NAME FOR NEG PR#: 3");  // a blank letter has no format word
  EXPECT_EQ(lines[13], "A1234/SMITHSON R-F: 12-1  MASK:   ");
  // The third label starts at index 12 and its sizes are on its fourth line, hence 15.
  EXPECT_EQ(lines[15], "   1-8X10 / ");
}

TEST(NegativeLabels, TwoARowWithIndentFiveOrNone) {
  for (const char answer : {'2', '3'}) {
    // Right-hand labels start in column 37; answer 2 moves them five columns further, to 42.
    const int right = answer == '2' ? 42 : 37;
    const auto lines = labels_for(answer, "1");
    // Proofs 1 and 2 in a row, then proof 3 alone.
    ASSERT_EQ(lines.size(), 12U) << answer;
    // Padding the left label to right - 1 characters makes the right one begin exactly in column
    // right.
    EXPECT_EQ(lines[0], fit(kLabel1[0], static_cast<std::size_t>(right - 1)) +
                            "STUDIO NAME FOR NEG PR#: 2   HORIZ");
    EXPECT_EQ(lines[1].substr(static_cast<std::size_t>(right - 1)),
              "A1234/SMITHSON R-F:123-4  MASK: B2");
    // Size lines are set in by two columns, so the right one starts in column right + 2.
    EXPECT_EQ(lines[3], fit(kLabel1[3], static_cast<std::size_t>(right + 1)) + " 1-5X7 / ");
    EXPECT_EQ(lines[5], "");
    // With no neighbour, proof 3 prints without padding for a right half.
    EXPECT_EQ(lines[6], "STUDIO NAME FOR NEG PR#: 3");
    EXPECT_EQ(lines[9], "   1-8X10 / ");
  }
}

TEST(NegativeLabels, StartingAtTheLastEntryPrintsOneLabel) {
  // Entries 1 and 2 are skipped, and the remaining label takes the left place even with two a row.
  const auto lines = labels_for('2', "3");
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[0], "STUDIO NAME FOR NEG PR#: 3");
  EXPECT_EQ(lines[2], fit("RINGS", 20));
}

TEST(NegativeLabels, DialogueLoopsUntilAnswered) {
  TestMachine m;
  test::open_account(m, 26);
  put_three_proofs(m);
  m.ctrl('G');
  // This answer prints the pattern, which is the only job the whole script produces.
  m.key("y");  // test pattern
  m.key("N");  // labels not in the printer: back to the alignment test
  m.key("n").key("Y");
  m.key("4").key("x").key("3");  // only 1, 2 or 3
  m.type("AB").enter();          // not a number: asked again
  m.type("9").enter();           // outside 1 to 3
  m.type("0").enter();
  // Every starting entry was refused, so the keys run out at that question and no program is
  // named.
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.text(20, 20, 21), "ENTRY OUTSIDE BOUNDS ");
  EXPECT_EQ(m.trimmed(19).substr(0, 16), "STARTING ENTRY #");
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  // Five lines of pattern and an empty one match the height of a label, so the pattern takes up
  // exactly one.
  EXPECT_EQ(m.printer.jobs[0],
            ".********************************.\r\n"
            "*                                *\r\n"
            "*        CENTER OF LABEL         *\r\n"
            "*                                *\r\n"
            ".********************************.\r\n"
            "\r\n");

  // The counterpart with valid answers: the labels print as one job and, with no escape typed, the
  // command prompt is back.
  TestMachine done;
  test::open_account(done, 26);
  put_three_proofs(done);
  done.ctrl('G').type("NY3").type("2").enter();
  EXPECT_FALSE(done.run(run));
  EXPECT_EQ(done.printer.jobs.size(), 1U);
  EXPECT_EQ(done.trimmed(19).substr(0, 14), "ENTER COMMAND?");
}

// Rolls are stored left-aligned in three places. One or two characters get a blank in front, three
// are shown as they are, and a stored leading blank gives two blanks. Format letters may be small,
// and an unknown one has no word.
TEST(NegativeLabels, RollText) {
  const struct {
    std::string stored, shown;
  } cases[] = {{"5  ", " 5"}, {"12 ", " 12"}, {"123", "123"}, {"0  ", " 0"},
               {"A  ", " A"}, {"AB ", " AB"}, {"ABC", "ABC"}, {" 5 ", "  "}};
  for (const auto& c : cases) EXPECT_EQ(roll_text(c.stored), c.shown) << c.stored;
  EXPECT_EQ(format_word("s"), "SQUARE");
  EXPECT_EQ(format_word("X"), "");
}

TEST(NegativeLabels, SizeTextWrapsAtThirtyThreeCharacters) {
  const std::vector<std::string> words = {"8X10", "11X14", "WALLET", "16X20", "ABCDEFGHIJ"};
  // Each detail is a size number and a quantity. The first three pieces take 11, 11 and 10
  // characters, or 32 together, so the 12 of " 3-WALLET / " go to a new line.
  const SummaryLine line{"", {{2, 1}, {4, 1}, {1, 2}, {3, 3}}, 1};
  EXPECT_EQ(size_lines(line, words),
            (std::vector<std::string>{" 1-11X14 /  1-16X20 /  2-8X10 / ", " 3-WALLET / "}));
  // Exactly 33 characters still fit.
  const SummaryLine full{"", {{1, 2}, {2, 1}, {3, 3}}, 1};
  EXPECT_EQ(size_lines(full, words),
            (std::vector<std::string>{" 2-8X10 /  1-11X14 /  3-WALLET / "}));
  // At most nine size lines are kept.
  SummaryLine many{"", {}, 1};
  // A piece such as " 10-ABCDEFGHIJ / " is 17 characters long, so two would need 34. Twelve
  // details would thus take twelve lines, and the limit cuts them to nine.
  for (int i = 0; i < 12; ++i) many.details.push_back({5, 10 + i});
  EXPECT_EQ(size_lines(many, words).size(), 9U);
}

TEST(NegativeLabels, ExtraSizesLabelsCarryLinesThreeToSix) {
  Label left;
  left.proof = " 7";
  left.format = "VERT";
  left.customer = "A1234/SMITHSON";
  left.roll_frame = " 5-12";
  left.mask = "A1";
  left.description = "LEFT";
  // A label shows two size lines and each EXTRA SIZES label two more. L3 to L6 therefore need two
  // extra labels, and L7 is not printed.
  left.size_lines = {"L1", "L2", "L3", "L4", "L5", "L6", "L7"};
  Label right = left;
  right.proof = " 8";
  right.description = "RIGHT";
  right.size_lines = {"R1", "R2", "R3"};
  // The last argument asks for two labels a row and no indent, which puts the right label in
  // column 37.
  const auto lines = label_row_lines({left, right}, "STUDIO", {2, 0});
  // Texts at their columns; the right label's columns are 36 further on.
  const auto at = [](std::vector<std::pair<int, std::string>> parts) {
    std::string line;
    for (const auto& [column, text] : parts) place(line, column, text);
    return line;
  };
  const std::vector<std::string> expected = {
      at({{1, "STUDIO"},
          {21, "PR#: 7"},
          {30, "VERT"},
          {37, "STUDIO"},
          {57, "PR#: 8"},
          {66, "VERT"}}),
      at({{1, "A1234/SMITHSON"},
          {16, "R-F: 5-12"},
          {27, "MASK: A1"},
          {37, "A1234/SMITHSON"},
          {52, "R-F: 5-12"},
          {63, "MASK: A1"}}),
      at({{1, "LEFT"}, {37, "RIGHT"}}), at({{3, "L1"}, {39, "R1"}}), at({{3, "L2"}, {39, "R2"}}),
      "",
      at({{1, "EXTRA SIZES"},
          {16, "PR#: 7"},
          {25, "R-F: 5-12"},
          {37, "EXTRA SIZES"},
          {52, "PR#: 8"},
          {61, "R-F: 5-12"}}),
      at({{1, "LEFT"}, {37, "RIGHT"}}), "", at({{3, "L3"}, {39, "R3"}}), at({{3, "L4"}}), "",
      // The right label has nothing left: its part stays blank.
      at({{1, "EXTRA SIZES"}, {16, "PR#: 7"}, {25, "R-F: 5-12"}}), "LEFT", "", at({{3, "L5"}}),
      at({{3, "L6"}}), ""};
  // The list holds three rows of six lines: the labels themselves, the extra labels for both, and
  // a last one for the left alone.
  EXPECT_EQ(lines, expected);
  // Two size lines need no EXTRA SIZES label.
  left.size_lines = {"L1", "L2"};
  EXPECT_EQ(label_row_lines({left}, "STUDIO", {1, 0}).size(), 6U);
}

}  // namespace
}  // namespace zembra::zemb07

namespace zembra::zemb07 {
namespace {

TEST(NegativeLabels, KayproDialogueStaysOnTheMessageLine) {
  test::TestMachine m;
  test::open_account(m, 26);
  m.block.machine_type = 2;
  // The block and the console each carry a machine type, and both are set to 2 so that they agree.
  m.console.set_machine_type(2);
  m.console.move_to(24, 30);  // where the set-up leaves the cursor
  put_three_proofs(m);
  // 7 is outside the three entries and is refused, so the dialogue has to ask again on its own
  // line.
  m.ctrl('G').type("NY2").type("7").enter().type("2").enter();
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.screen.cursor_row, 20);
  // The other machine shows this prompt on row 19; here it is on row 20 and row 19 stays empty.
  EXPECT_EQ(m.trimmed(20).substr(0, 14), "ENTER COMMAND?");
  EXPECT_EQ(m.trimmed(19), "");
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  // The job begins with proof 2, so the accepted answer was used and not the refused one.
  EXPECT_EQ(test::job_lines(m.printer.jobs[0])[0].substr(0, 26), "STUDIO NAME FOR NEG PR#: 2");
}

}  // namespace
}  // namespace zembra::zemb07
