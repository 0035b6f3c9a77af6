#include "common/key_legend.h"

#include <string_view>

#include "common/text.h"

namespace zembra {

namespace {

constexpr std::string_view kReturn = "<ESC>    RETURN TO MENU";
constexpr std::string_view kNext = "<CTRL-N> VIEW NEXT SCREEN ";
constexpr std::string_view kPrevious = "<CTRL-P> VIEW PREVIOUS SCREEN ";
constexpr std::string_view kListToPrinter = "<CTRL-L>  LIST OUTPUT TO PRINTER";

std::vector<std::string> form_legend(int screen) {
  if (screen == 21) {
    return {"<ESC> RETURN    <CTRL-N> NEXT COVER    <CTRL-P> PREVIOUS COVER    <CTRL-L> LIST"};
  }
  std::string line(kReturn);
  place(line, 48, kListToPrinter);
  return {line};
}

std::vector<std::string> summary_legend(int screen) {
  std::string first(kReturn);
  place(first, 48, kListToPrinter);
  std::string second(kNext);
  if (screen == 26 || screen == 27) place(second, 48, "<CTRL-G>  GENERATE  NEG.  LABELS");
  return {first, second, std::string(kPrevious)};
}

std::vector<std::string> list_legend(int screen) {
  const std::string noun = screen == 22 ? "ACCOUNT" : "ENTRY";
  std::string first(kReturn);
  place(first, 33, "<CTRL-A> ADD " + noun);
  place(first, 59, "<CTRL-L>  LIST OUTPUT");
  std::string second(kNext);
  if (screen != 22) {
    place(second, 33, "<CTRL-D> DELETE " + noun);
    if (screen == 11) place(second, 59, "<CTRL-G>  GENERIC IDS");
  }
  std::string third(kPrevious);
  place(third, 33, "<CTRL-E> EDIT " + noun);
  if (screen != 22 && screen != 23) place(third, 59, "<CTRL-I> INSERT " + noun);
  return {first, second, third};
}

}  // namespace

std::vector<std::string> key_legend(LegendKind kind, int screen) {
  switch (kind) {
    case LegendKind::Form:
      return form_legend(screen);
    case LegendKind::Summary:
      return summary_legend(screen);
    case LegendKind::List:
      return list_legend(screen);
  }
  return {};
}

}  // namespace zembra
