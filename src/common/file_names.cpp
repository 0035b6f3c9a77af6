/*
 * Builds names from the hand-over block as plain strings, without touching the file system.
 * studio_file and account_file join the parts, and the functions for single files supply the
 * stems. The header and work files leave out the function suffix, so all functions on a drive
 * share them.
 */
#include "common/file_names.h"

#include "common/text.h"

namespace zembra {

std::string drive_prefix(const HandOverBlock& block) {
  switch (block.data_drive) {
    case 1:
      return "A:";
    case 3:
      return "C:";
    // Any other number, 0 included, means B:.
    default:
      return "B:";
  }
}

std::string function_suffix(const HandOverBlock& block) {
  if (block.function_number == 0) return "";
  const std::string digits = decimal_text(block.function_number);
  // Function 12 gives "2", as function 2 does.
  return digits.substr(digits.size() - 1);
}

std::string account_part(int account_number) {
  std::string text = decimal_text(account_number);
  std::string part = text.size() >= 2 ? text.substr(text.size() - 2) : text;
  // Account 5 arrives as " 5" and becomes "05"; 105 is cut to "05" as well.
  if (part[0] == ' ') part[0] = '0';
  return part;
}

std::string studio_file(const HandOverBlock& block, std::string_view stem) {
  return drive_prefix(block) + std::string(stem) + function_suffix(block) + ".ZEM";
}

std::string account_file(const HandOverBlock& block, std::string_view stem) {
  return drive_prefix(block) + std::string(stem) + account_part(block.account_number) +
         function_suffix(block) + ".ZEM";
}

std::string master_file(const HandOverBlock& block) {
  return studio_file(block, "MASINT");
}
std::string customer_file(const HandOverBlock& block) {
  return account_file(block, "CUST");
}
std::string directory_file(const HandOverBlock& block) {
  return studio_file(block, "CUSDIR");
}
std::string header_file(const HandOverBlock& block) {
  return drive_prefix(block) + "HEAD.ZEM";
}
std::string work_file(const HandOverBlock& block) {
  return drive_prefix(block) + "TOTEMP.ZEM";
}

}  // namespace zembra
