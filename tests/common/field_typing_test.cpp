#include "common/field_typing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/keys.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

constexpr std::string_view kFormCommands = "\x1b\x12\x0c";
const std::string kArrow("\0H", 2);

// Steps written one letter each: Refused, Taken, rUbbed out, Cleared, Ended, Kommand,
// Backed out.
char letter(TypingEvent e) {
  constexpr std::string_view kLetters = "RTUCEKB";  // in the order of TypingEvent
  return kLetters[static_cast<std::size_t>(e)];
}

struct Case {
  const char* what;
  TypingRules rules;
  std::vector<std::string> keys;
  std::string steps;
  std::string text;
};

std::vector<std::string> keys_of(std::string_view typed) {
  std::vector<std::string> keys;
  for (char c : typed) keys.emplace_back(1, c);
  return keys;
}

std::vector<std::string> with(std::vector<std::string> keys, const std::string& k) {
  keys.push_back(k);
  return keys;
}

TEST(FieldTyping, KeySequencesAndOutcomes) {
  const TypingRules digits{.width = 4, .chars = FieldChars::Digits};
  const TypingRules money{.width = 7, .chars = FieldChars::Digits, .decimal = true};
  const TypingRules count{.width = 3, .chars = FieldChars::Count};
  const TypingRules blank_count{.width = 6, .chars = FieldChars::CountOrBlank, .decimal = true};
  const TypingRules graphic{.width = 5, .chars = FieldChars::Graphic};
  const TypingRules form{
      .width = 5, .commands = kFormCommands, .delete_key = DeleteKey::Clears, .back_out = true};
  const TypingRules list{.width = 3,
                         .chars = FieldChars::Count,
                         .commands = "\x01\x05",
                         .delete_key = DeleteKey::Clears,
                         .empty_return_ends = false};
  const TypingRules line{.width = 2, .delete_key = DeleteKey::RubsOut};
  const TypingRules none{.width = 0, .chars = FieldChars::None, .commands = "\x1b"};
  const std::vector<Case> cases = {
      {"digits anywhere, letters refused", digits, keys_of("0a9x\r"), "TRTRE", "09"},
      {"width kept", digits, keys_of("12345\r"), "TTTTRE", "1234"},
      {"one point, two places", money, keys_of("12.3.45\r"), "TTTTRTRE", "12.34"},
      {"rub out the point and type it again", money, keys_of("1.5\b\b.7\r"), "TTTUUTTE", "1.7"},
      {"rubbed-out place frees its slot", money, keys_of(".12\b9\r"), "TTTUTE", ".19"},
      {"a count starts with no zero", count, keys_of("0102\r"), "RTTTE", "102"},
      {"blank counts with a mask", blank_count, keys_of(" 0.5 9\r"), "TTTTTRE", " 0.5 "},
      {"graphic refuses the blank", graphic, keys_of("A B\r"), "TRTE", "AB"},
      {"controls are never taken", TypingRules{.width = 9}, keys_of("\x01\x1f~\x7f\r"), "RRTRE",
       "~"},
      {"extended keys refused", digits, with(keys_of("1"), kArrow), "TR", "1"},
      {"command ends the field", form, keys_of("ab\x12"), "TTK", "ab"},
      {"command before anything", form, keys_of("\x0c"), "K", ""},
      {"delete clears all typed", form,
       keys_of("abc\x7f"
               "d\r"),
       "TTTCTE", "d"},
      {"backspace on empty backs out", form, keys_of("a\b\b"), "TUB", ""},
      {"empty CR ends a form field", form, keys_of("\r"), "E", ""},
      {"empty CR refused where it keeps nothing", list, keys_of("\r5\r"), "RTE", "5"},
      {"backspace on empty stays", list, keys_of("\b\b1\r"), "RRTE", "1"},
      {"list commands", list, keys_of("2\x05"), "TK", "2"},
      {"a key not in the commands is refused", list, keys_of("\x04\x1b\r"), "RRR", ""},
      {"delete rubs out one on a line", line,
       keys_of("ab\x7f"
               "c\r"),
       "TTUTE", "ac"},
      {"delete on an empty line", line, keys_of("\x7f\b\r"), "RRE", ""},
      {"nothing typed where width is 0", none, keys_of("7\x1b"), "RK", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldTyping typing(c.rules);
    std::string steps;
    for (const std::string& k : c.keys) steps += letter(typing.take(k).event);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(typing.text(), c.text);
  }
}

TEST(FieldTyping, StepNamesItsKeyAndWhatWasRubbedOut) {
  FieldTyping typing({.width = 5, .commands = "\x1b", .delete_key = DeleteKey::Clears});
  EXPECT_EQ(typing.take("x").key, 'x');
  typing.take("y");
  EXPECT_EQ(typing.take("\x7f").rubbed, 2U);
  const TypingStep command = typing.take("\x1b");
  EXPECT_EQ(command.event, TypingEvent::Command);
  EXPECT_EQ(command.key, key::kEscape);
}

// On both machines a rubbed-out character is blanked and the cursor stands back on it.
TEST(FieldTyping, ShowEchoesAndRubsOutOnBothMachines) {
  for (const int machine : {1, 2}) {
    SCOPED_TRACE(machine);
    TestMachine m;
    m.console.set_machine_type(machine);
    m.console.clear_screen();
    m.console.move_to(5, 10);
    m.console.write("%%%%%");
    m.console.move_to(5, 10);
    m.type(
        "ABC\b\x7f"
        "D\r");
    FieldTyping typing({.width = 5, .delete_key = DeleteKey::Clears});
    EXPECT_EQ(type_to_end(m.console, typing).event, TypingEvent::Ended);
    EXPECT_EQ(typing.text(), "D");
    EXPECT_EQ(m.text(5, 10, 6), "D  %% ");
    EXPECT_EQ(m.screen.cursor_row, 5);
    EXPECT_EQ(m.screen.cursor_column, 11);
  }
}

}  // namespace
}  // namespace zembra
