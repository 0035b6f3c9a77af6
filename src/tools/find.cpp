// zembra find TEXT: the library's customer search as lines for other programs.

#include "tools/tool_parts.h"

namespace zembra::tools {

int run_find(Call& call) {
  const auto place = call.place();
  if (!place) return kBadInput;
  const std::string& text = call.args().operands.front();
  if (all_blank(text)) return call.fail("TEXT is empty");
  // With --disc, that disc alone is searched.
  std::vector<library::DiscEntry> discs;
  if (call.args().has("--disc")) {
    const auto only = call.disc(*place);
    if (!only) return kBadInput;
    discs.push_back(*only);
  } else {
    discs = library::discs(place->library);
  }
  call.step("searching");
  const library::FindResult found =
      library::find_customers(discs, text, place->drive_letter(), place->function);
  for (const std::string& skipped : found.skipped) call.tell(skipped);
  bool any = false;
  for (const library::Match& m : found.matches) {
    call.out() << m.disc << '\t' << m.account << '\t' << m.customer << '\t' << m.purchaser << '\n';
    any = true;
  }
  return any ? kDone : kPartly;
}

}  // namespace zembra::tools
