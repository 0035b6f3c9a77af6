// zembra export: waits for the shared pricing.

#include "tools/tool_parts.h"

namespace zembra::tools {

int run_export(Call& call) {
  return call.fail("not built yet");
}

}  // namespace zembra::tools
