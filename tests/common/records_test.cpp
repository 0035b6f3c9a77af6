#include <gtest/gtest.h>

#include "common/common.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

TEST(Records, FdeBytes) {
  const Record r = test::record(kFde, {{"", 3}, {"", 258}, {"F", 0}, {"2", 0}, {"14", 0}});
  const std::string bytes = encode(kFde, r);
  EXPECT_EQ(bytes, std::string("\x09\x03\x00\x02\x01"
                               "F2 14 ",
                               11));
  const Record back = decode(kFde, bytes);
  EXPECT_EQ(back.fields[fde::size].index, 258);
  EXPECT_EQ(back.fields[fde::proof].text, "14 ");
}

TEST(ListFiles, ReadStopsAtFirstRecordThatIsNotLive) {
  TestMachine m;
  std::string bytes = encode(kNde, test::record(kNde, {{"SMITH", 0}})) +
                      encode(kNde, test::record(kNde, {{"X", 0}}, 0)) +
                      encode(kNde, test::record(kNde, {{"JONES", 0}}));
  m.put_file("B:NDE01.ZEM", bytes);
  EXPECT_EQ(read_names(m.disc, "B:NDE01.ZEM", kNde, 50), std::vector<std::string>{"SMITH     "});
  EXPECT_TRUE(read_names(m.disc, "B:NDE02.ZEM", kNde, 50).empty());
}

TEST(ListFiles, WriteKeepsRecordsAfterTheEndRecord) {
  TestMachine m;
  std::vector<Record> three;
  for (const char* n : {"A", "B", "C"}) three.push_back(test::record(kNde, {{n, 0}}));
  {
    RecordFile f(m.disc, "B:NDE01.ZEM", 11);
    write_list(f, kNde, 1, three);
    ASSERT_TRUE(f.close());
  }
  {
    RecordFile f(m.disc, "B:NDE01.ZEM", 11);
    write_list(f, kNde, 1, {three[2]});
    ASSERT_TRUE(f.close());
  }
  const std::string bytes = m.file("B:NDE01.ZEM");
  ASSERT_EQ(bytes.size(), 44U);
  EXPECT_EQ(bytes.substr(0, 11), std::string("\x09"
                                             "C         ",
                                             11));
  EXPECT_EQ(bytes.substr(11, 11), std::string("\xff"
                                              "LR        ",
                                              11));
  EXPECT_EQ(bytes.substr(22, 11), std::string("\x09"
                                              "C         ",
                                              11));
  EXPECT_EQ(bytes[33], '\xff');
}

TEST(ListFiles, AlbumBlocks) {
  TestMachine m;
  RecordFile f(m.disc, "B:APR01.ZEM", 17);
  write_list(f, kApr, album_first_record(2), {test::record(kApr, {{"", 1}, {"F", 0}})});
  ASSERT_TRUE(f.close());
  const RecordFile g(m.disc, "B:APR01.ZEM", 17);
  EXPECT_EQ(g.record_count(), 102);
  EXPECT_EQ(g.status(1), 0);
  EXPECT_EQ(g.status(101), kLive);
  EXPECT_EQ(g.status(102), kEndRecord);
  EXPECT_EQ(read_list(g, kApr, 101, 50).size(), 1U);
}

TEST(FormRecords, PiecesAndHalves) {
  FormRecord r;
  r.set_pieces(3, 2, "BOOKDATE12");
  EXPECT_EQ(r.text.substr(10, 10), "BOOKDATE12");
  EXPECT_EQ(r.chars(11, 4), "BOOK");
}

TEST(PageHeader, BoxLines) {
  TestMachine m;
  PageHeaderData d;
  d.customer_name = "SMITH          ";
  d.account_text = "00012";
  d.date = "12/22/2026";
  d.identification = {"STUDIO", "1 MAIN ST", "", "", "", ""};
  {
    PrintJob job(m.printer);
    print_header_box(job, d, 3);
  }
  const std::string out = m.printer.jobs.at(0);
  const std::string stars(79, '*');
  EXPECT_EQ(out.substr(0, 81), stars + "\r\n");
  const std::string line4 = out.substr(81, 81);
  EXPECT_EQ(line4.substr(0, 23), "* NAME: SMITH          ");
  EXPECT_EQ(line4.substr(37, 6), "STUDIO");
  EXPECT_EQ(line4.substr(77, 4), " *\r\n");
  EXPECT_NE(out.find("* PAGE: 3 "), std::string::npos);
}

}  // namespace
}  // namespace zembra
