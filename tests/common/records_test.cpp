#include <gtest/gtest.h>

#include "common/common.h"
#include "common/record_view.h"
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

// A list read in one block gives every field read_list decodes: the run ended by a record
// that is not live, by the limit, or by the file's end (a record cut short is none).
TEST(ListFiles, RecordListViewsWhatReadListDecodes) {
  TestMachine m;
  std::string bytes;
  for (int i = 1; i <= 4; ++i) {
    bytes += encode(kFde, test::record(kFde, {{"", static_cast<std::int16_t>(i)},
                                              {"", static_cast<std::int16_t>(300 + i)},
                                              {"F", 0},
                                              {"2", 0},
                                              {std::to_string(10 + i), 0}}));
  }
  struct Case {
    std::string file;
    int max_entries;
  };
  const std::string not_live = bytes.substr(0, 22) + '\0' + bytes.substr(23);
  const std::string cut = bytes.substr(0, 11 * 3 + 7);  // the fourth record cut short: no record
  for (const Case& c : {Case{bytes, 50}, Case{bytes, 3}, Case{not_live, 50}, Case{cut, 50}}) {
    m.put_file("B:FDE01.ZEM", c.file);
    const RecordFile file(m.disc, "B:FDE01.ZEM", kFde.record_length);
    const std::vector<Record> decoded = read_list(file, kFde, 1, c.max_entries);
    RecordList list(file, kFde, 1, c.max_entries);
    const RecordList moved = std::move(list);  // views are made from the block when asked
    ASSERT_EQ(moved.size(), decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      for (int f = 0; f < static_cast<int>(kFde.fields.size()); ++f) {
        const Field& field = decoded[i].fields[static_cast<std::size_t>(f)];
        if (kFde.fields[static_cast<std::size_t>(f)].kind == FieldKind::Text) {
          EXPECT_EQ(moved[i].text(f), field.text) << i << " " << f;
        } else {
          EXPECT_EQ(moved[i].index(f), field.index) << i << " " << f;
        }
      }
    }
  }
  m.put_file("B:NDE01.ZEM", encode(kNde, test::record(kNde, {{"AB", 0}})));
  RecordList small(RecordFile(m.disc, "B:NDE01.ZEM", kNde.record_length), kNde, 1, 50);
  const RecordList kept = std::move(small);  // a block short enough to live in the object
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ((*kept.begin()).text(0), "AB        ");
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

// Every list's end record holds "LR" in field 1, a reference field as much as a text one;
// the readers still stop there.
struct EndCase {
  const Layout* layout;
  std::string bytes;
};
class EndRecord : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndRecord, HoldsLrInFieldOne) {
  const Layout& layout = *GetParam().layout;
  TestMachine m;
  const std::string name = "B:" + std::string(layout.stem) + "01.ZEM";
  {
    RecordFile f(m.disc, name, layout.record_length);
    write_list(f, layout, 1, {test::record(layout, {})});
    ASSERT_TRUE(f.close());
  }
  const std::string bytes = m.file(name);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(2 * layout.record_length));
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(layout.record_length)), GetParam().bytes);
  const RecordFile g(m.disc, name, layout.record_length);
  EXPECT_EQ(read_list(g, layout, 1, 50).size(), 1U);
}

const std::string kLr = "\xffLR";
const std::string kNoReference(2, '\0');
INSTANTIATE_TEST_SUITE_P(
    Lists, EndRecord,
    ::testing::Values(EndCase{&kFde, kLr + kNoReference + blanks(6)},
                      EndCase{&kApr, kLr + blanks(14)}, EndCase{&kAde, kLr + blanks(61)},
                      EndCase{&kPde, kLr + kNoReference + blanks(7)},
                      EndCase{&kGde, kLr + kNoReference + blanks(3) + kNoReference + blanks(13)},
                      EndCase{&kMde, kLr + blanks(46)}, EndCase{&kNde, kLr + blanks(8)},
                      EndCase{&kFint, kLr + blanks(44)}));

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
