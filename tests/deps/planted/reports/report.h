#pragma once
// Only here to be included by the planted program file next door.
