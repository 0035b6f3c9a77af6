#pragma once
// The key legend under the dashed line of a numbered screen. The set-up program draws it; the
// list editor draws it again when a save that failed has cleared the screen.

#include <string>
#include <vector>

namespace zembra {

enum class LegendKind { List, Form, Summary };

// One text per line, not cut at the right: one line for a form screen, three for the others.
std::vector<std::string> key_legend(LegendKind kind, int screen);

}  // namespace zembra
