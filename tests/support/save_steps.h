#pragma once
// A save that writes several files, run again and again: once whole, then with the power cut
// at each of its steps and with each step failing in turn. After each, a start on what is
// left must find the files of the save all as before it or all as after it.

#include <functional>
#include <string>
#include <vector>

#include "support/test_machine.h"

namespace zembra::test {

struct SaveSteps {
  std::vector<std::string> files;             // the files of the save ("B:NDE05.ZEM")
  std::function<void(TestMachine&)> prepare;  // the disc and the keys up to and past the save
  ProgramFn program;
};

void expect_one_side_at_every_step(const SaveSteps& save);

}  // namespace zembra::test
