#pragma once
// Placing texts in reading order now lives with the rest of the cursor operations.

#include "common/cursor.h"
