// The screen headings and key legends the set-up, the list editor and the reports share.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/key_legend.h"
#include "common/screen_headings.h"

namespace zembra {
namespace {

TEST(ScreenHeadings, OnlyListAndSummaryScreensHaveOne) {
  for (const int form_or_unused : {0, 1, 4, 6, 18, 21, 24, 34, 43}) {
    EXPECT_EQ(screen_heading(form_or_unused), nullptr) << form_or_unused;
  }
  const ScreenHeading* profit = screen_heading(38);
  ASSERT_NE(profit, nullptr);
  EXPECT_EQ(profit->number, 38);
  EXPECT_EQ(title_line(*profit), std::string(20, ' ') + "NET PROFIT SUMMARY");
}

TEST(ScreenHeadings, ALineWithoutTextIsASingleBlank) {
  const ScreenHeading& lab = *screen_heading(39);
  EXPECT_EQ(header_line(lab, 3), " ");
  EXPECT_EQ(header_line(lab, 4).substr(0, 21), "QUANTITY   PRINT SIZE");
  EXPECT_EQ(header_line(lab, 8), " ");
}

// A text of the legend standing at a column (from 1) of one of its lines.
struct LegendText {
  LegendKind kind;
  int screen;
  std::size_t line;
  std::size_t column;
  std::string_view text;
};

bool stands_at(const std::string& line, std::size_t column, std::string_view text) {
  return line.size() >= column - 1 + text.size() &&
         line.compare(column - 1, text.size(), text) == 0;
}

TEST(KeyLegend, TextsStandAtTheirColumns) {
  const LegendText cases[] = {
      {LegendKind::List, 2, 0, 1, "<ESC>    RETURN TO MENU"},
      {LegendKind::List, 2, 0, 33, "<CTRL-A> ADD ENTRY"},
      {LegendKind::List, 2, 0, 59, "<CTRL-L>  LIST OUTPUT"},
      {LegendKind::List, 2, 1, 33, "<CTRL-D> DELETE ENTRY"},
      {LegendKind::List, 2, 2, 33, "<CTRL-E> EDIT ENTRY"},
      {LegendKind::List, 2, 2, 59, "<CTRL-I> INSERT ENTRY"},
      {LegendKind::List, 11, 1, 59, "<CTRL-G>  GENERIC IDS"},
      {LegendKind::List, 22, 0, 33, "<CTRL-A> ADD ACCOUNT"},
      {LegendKind::List, 22, 2, 33, "<CTRL-E> EDIT ACCOUNT"},
      {LegendKind::Summary, 28, 0, 48, "<CTRL-L>  LIST OUTPUT TO PRINTER"},
      {LegendKind::Summary, 26, 1, 48, "<CTRL-G>  GENERATE  NEG.  LABELS"},
      {LegendKind::Summary, 28, 2, 1, "<CTRL-P> VIEW PREVIOUS SCREEN"},
      {LegendKind::Form, 1, 0, 48, "<CTRL-L>  LIST OUTPUT TO PRINTER"},
      {LegendKind::Form, 21, 0, 17, "<CTRL-N> NEXT COVER"},
  };
  for (const LegendText& c : cases) {
    const auto lines = key_legend(c.kind, c.screen);
    ASSERT_LT(c.line, lines.size()) << c.screen;
    EXPECT_TRUE(stands_at(lines[c.line], c.column, c.text))
        << c.screen << " line " << c.line << ": [" << lines[c.line] << "]";
  }
}

TEST(KeyLegend, CommandsAScreenDoesNotHaveAreLeftOut) {
  const auto accounts = key_legend(LegendKind::List, 22);
  EXPECT_EQ(accounts[1], "<CTRL-N> VIEW NEXT SCREEN ");
  EXPECT_EQ(accounts[2].find("INSERT"), std::string::npos);
  EXPECT_EQ(key_legend(LegendKind::List, 23)[2].find("INSERT"), std::string::npos);
  EXPECT_EQ(key_legend(LegendKind::List, 2)[1].find("GENERIC"), std::string::npos);
  EXPECT_EQ(key_legend(LegendKind::Summary, 28)[1], "<CTRL-N> VIEW NEXT SCREEN ");
  EXPECT_EQ(key_legend(LegendKind::Form, 1).size(), 1u);
  EXPECT_EQ(key_legend(LegendKind::Form, 21).size(), 1u);
}

}  // namespace
}  // namespace zembra
