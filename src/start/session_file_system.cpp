/*
 * Passes on the system's own file system by reference, adding nothing.
 */
#include "start/session_file_system.h"

namespace zembra {

FileSystem& session_file_system() {
  return system_file_system();
}

}  // namespace zembra
