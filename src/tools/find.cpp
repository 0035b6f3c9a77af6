// zembra find TEXT: the library's customer search as lines for other programs.

#include "tools/tool_parts.h"

namespace zembra::tools {

int run_find(Call& call) {
  const auto place = call.place();
  if (!place) return kBadInput;
  const std::string& text = call.args().operands.front();
  if (text.find_first_not_of(' ') == std::string::npos) return call.fail("TEXT is empty");
  std::optional<library::DiscEntry> only;
  if (call.args().has("--disc")) {
    only = call.disc(*place);
    if (!only) return kBadInput;
  }
  call.step("searching");
  const library::FindResult found =
      library::find_customers(place->library, text, place->drive_letter(), place->function);
  for (const std::string& skipped : found.skipped) call.tell(skipped);
  bool any = false;
  for (const library::Match& m : found.matches) {
    if (only && m.disc != only->name) continue;
    call.out() << m.disc << '\t' << m.account << '\t' << m.customer << '\t' << m.purchaser << '\n';
    any = true;
  }
  return any ? kDone : kPartly;
}

}  // namespace zembra::tools
