// The crash tests' build of the program: ZEMBRA_KILL_AT_STEP=N kills it with SIGKILL before
// the Nth step (write, fsync, rename or unlink) of its data disc, counted from the start.

#include <cstdlib>

#include "start/session_file_system.h"
#include "support/fault_file_system.h"

namespace zembra {

FileSystem& session_file_system() {
  static test::FaultFileSystem faulty;
  if (const char* step = std::getenv("ZEMBRA_KILL_AT_STEP")) {
    faulty.faults().kill_at_step = std::atoi(step);
  }
  return faulty;
}

}  // namespace zembra
