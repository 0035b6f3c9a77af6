#pragma once
// The pieces of the library shared between its files: the files of a disc read without a
// session, so that a damaged file is told, not taken for an empty one.

#include <optional>
#include <string>
#include <vector>

#include "common/disc.h"
#include "common/handover.h"
#include "common/result.h"

namespace zembra::library {

// A failure ("NAME: why") when the disc could not read the data file, else success.
Status read_status(const Disc& disc, const std::string& name);
// The bytes of a data file; empty when it does not exist; a failure when it cannot be read.
Result<std::string> read_data_file(const Disc& disc, const std::string& name);

// A hand-over block naming the drive, function and account, for the file name rule.
HandOverBlock block_for(char drive, int function, int account);

// The live entries of the customer directory: account (record number) and name.
struct DirectoryEntry {
  int account = 0;
  std::string customer;
};
Result<std::vector<DirectoryEntry>> read_directory(const Disc& disc, char drive, int function);
// An account's purchaser names, in list order.
Result<std::vector<std::string>> read_purchasers(Disc& disc, char drive, int function, int account);

}  // namespace zembra::library
