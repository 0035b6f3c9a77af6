#pragma once
// The file system the session's data disc works through. The program links the kernel's;
// the crash tests' build of the program links one that kills it at a chosen step.

#include "common/file_system.h"

namespace zembra {

FileSystem& session_file_system();

}  // namespace zembra
