#include <gtest/gtest.h>

#include "common/common.h"

namespace zembra {
namespace {

TEST(FileNames, AccountPart) {
  const std::vector<std::pair<int, std::string>> cases = {
      {5, "05"}, {7, "07"}, {10, "10"}, {12, "12"}, {99, "99"}, {0, "00"}, {123, "23"}, {-1, "-1"}};
  for (const auto& [account, part] : cases) EXPECT_EQ(account_part(account), part) << account;
}

TEST(FileNames, MasterAndAccountFiles) {
  HandOverBlock b;
  b.data_drive = 2;
  EXPECT_EQ(master_file(b), "B:MASINT.ZEM");
  b.function_number = 3;
  EXPECT_EQ(master_file(b), "B:MASINT3.ZEM");
  b.function_number = 12;
  EXPECT_EQ(master_file(b), "B:MASINT2.ZEM");
  b.function_number = 0;
  b.account_number = 5;
  EXPECT_EQ(account_file(b, "FDE"), "B:FDE05.ZEM");
  b.data_drive = 1;
  EXPECT_EQ(customer_file(b), "A:CUST05.ZEM");
  b.data_drive = 3;
  b.function_number = 7;
  EXPECT_EQ(header_file(b), "C:HEAD.ZEM");
  EXPECT_EQ(work_file(b), "C:TOTEMP.ZEM");
  EXPECT_EQ(list_file_name(b, kFint), "C:FINT7.ZEM");
  EXPECT_EQ(list_file_name(b, kIde), "C:IDE057.ZEM");
}

TEST(Disc, OnlyNamesOfTheRuleMapToPaths) {
  Disc disc("/data");
  EXPECT_EQ(disc.path_of("B:FDE05.ZEM")->string(), "/data/B/FDE05.ZEM");
  EXPECT_EQ(disc.path_of("A:CUST-1.ZEM")->string(), "/data/A/CUST-1.ZEM");
  for (const char* bad :
       {"D:X.ZEM", "B:../X.ZEM", "B:a.ZEM", "B:.ZEM", "B:X/Y.ZEM", "BX.ZEM", "B:X.TXT"}) {
    EXPECT_FALSE(disc.path_of(bad)) << bad;
  }
}

}  // namespace
}  // namespace zembra
