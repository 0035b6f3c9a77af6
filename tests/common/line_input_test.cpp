#include "common/line_input.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

// The line typed at row 3, column 5 of a row of dots, and what the row shows after it.
struct LineCase {
  const char* what;
  enum { Read, Type, TypeOrGiveUp } reader;  // read_line, type_line without or with ESC
  std::size_t max;
  std::string keys;
  std::optional<std::string> line;
  std::string shown;  // columns 5 to 12
};

TEST(LineInput, KeysAndWhatTheLineShows) {
  const std::optional<std::string> none;
  const LineCase cases[] = {
      {"read: DEL rubs out as backspace", LineCase::Read, 8,
       "AB\x7f"
       "C\b\r",
       "A", "A ......"},
      {"read: to its length, controls never kept", LineCase::Read, 3, "\x01X\tYZW\r", "XYZ",
       "XYZ....."},
      {"read: ESC is no key", LineCase::Read, 8, "A\x1b\r", "A", "A......."},
      {"type: DEL is no key", LineCase::TypeOrGiveUp, 8, "AB\x7f\r", "AB", "AB......"},
      {"type: ESC gives the line up", LineCase::TypeOrGiveUp, 8, "AB\x1b", none, "AB......"},
      {"type: ESC is no key where it gives nothing up", LineCase::Type, 8, "A\x1b\r", "A",
       "A......."},
      {"type: backspace over nothing, then rubs out", LineCase::Type, 8, "\b\bQR\b\r", "Q",
       "Q ......"},
  };
  for (const LineCase& c : cases) {
    for (const int machine : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.what << " on machine type " << machine);
      TestMachine m;
      m.console.set_machine_type(machine);
      m.console.move_to(3, 5);
      m.console.write("........");
      m.console.move_to(3, 5);
      m.type(c.keys);
      const std::optional<std::string> line =
          c.reader == LineCase::Read
              ? std::optional<std::string>(read_line(m.console, c.max))
              : type_line(m.console, c.max, c.reader == LineCase::TypeOrGiveUp);
      EXPECT_EQ(line, c.line);
      EXPECT_EQ(m.text(3, 5, 8), c.shown);
    }
  }
}

}  // namespace
}  // namespace zembra
