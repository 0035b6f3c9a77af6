#pragma once
// The data file name rule: drive prefix + stem + account part (account files only) +
// function suffix + ".ZEM". Every data file name of the system is made here.

#include <string>
#include <string_view>

#include "common/handover.h"

namespace zembra {

std::string drive_prefix(const HandOverBlock& block);     // "A:", "B:" or "C:"
std::string function_suffix(const HandOverBlock& block);  // last digit, or "" for 0
std::string account_part(int account_number);             // 5 -> "05", -1 -> "-1"

std::string studio_file(const HandOverBlock& block, std::string_view stem);
std::string account_file(const HandOverBlock& block, std::string_view stem);
std::string master_file(const HandOverBlock& block);     // MASINT
std::string customer_file(const HandOverBlock& block);   // CUST + account
std::string directory_file(const HandOverBlock& block);  // CUSDIR
std::string header_file(const HandOverBlock& block);     // HEAD.ZEM, no account, no digit
std::string work_file(const HandOverBlock& block);       // TOTEMP.ZEM, no account, no digit

}  // namespace zembra
