// zembra export: a small account worked out by hand, its lists with the names resolved and
// its invoice figures, as CSV rows and as one JSON document; the figures are the printed
// invoices' own.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/test_machine.h"
#include "tools_support.h"

namespace zembra::tools {
namespace {

using test::file_bytes;
using test::tool;
using zembra::test::list_bytes;
using zembra::test::record;

// Puts one small account on a temporary drive B:, runs the export and print subcommands in this
// process, and compares what they write with figures worked out by hand. form_file and list_bytes
// build the file images that SetUp stores before each test, so a test that needs other data
// replaces a file before it calls tool. Numbers inside one list point to places in another, and
// the expected rows show them resolved to names. The CSV rows in kWorked are the reference, and
// the JSON and print tests look for the same figures.
std::string form_file(const std::vector<std::pair<int, std::string>>& records) {
  std::string bytes;
  for (const auto& [n, text] : records) {
    // Records are numbered from 1 and take 81 bytes each, so record 7 starts at 6 x 81 = 486.
    const auto at = static_cast<std::size_t>(n - 1) * 81;
    // The file only ever grows, so records may come in any order. Numbers that are skipped stay
    // all spaces: records 1 and 7 alone give 567 bytes with 2 to 6 blank.
    if (bytes.size() < at + 81) bytes.resize(at + 81, ' ');
    bytes[at] = 9;
    // As many bytes are replaced as are put in, so the length holds and the rest of the record
    // stays padded. A text must fit in the 80 bytes after the leading one.
    bytes.replace(at + 1, text.size(), text);
  }
  return bytes;
}

// Tax 5%, discount 10%. BRIDE buys three 5X7 (one first print, two duplicates) and a
// package, and pays 50.00; O"NEIL, MA buys two 8X10 duplicates and a triple folio.
class Account : public ::testing::Test {
 protected:
  void SetUp() override {
    // The date follows 20 blanks in record 1. In record 7 the tax fills ten columns before the
    // discount, so the spaces between the two numbers are part of the layout.
    m_.put_file("B:MASINT.ZEM",
                form_file({{1, std::string(20, ' ') + "12/22/2026"}, {7, "5.00      10.00"}}));
    // The directory has a single customer, which makes account 1 the only one; the bad input test
    // counts on account 2 being absent.
    m_.put_file("B:CUSDIR.ZEM", list_bytes(kCusdir, {record(kCusdir, {{"SMITH"}, {"1001"}})}));
    m_.put_file("B:CUST01.ZEM", form_file({{4, "1001" + std::string(46, ' ') + "SMITH"}}));
    // The second field is the price of a first print and the last that of a duplicate. BRIDE's
    // three 5X7 of kind F therefore cost 10.00 + 2 x 6.00 = 22.00, and two 8X10 of kind D cost 2 x
    // 12.00 = 24.00.
    m_.put_file(
        "B:FINT.ZEM",
        list_bytes(kFint, {record(kFint, {{"5X7"}, {"10.00"}, {"4.00"}, {"4.50"}, {"6.00"}}),
                           record(kFint, {{"8X10"}, {"20.00"}, {}, {}, {"12.00"}})}));
    m_.put_file(
        "B:PINT.ZEM",
        list_bytes(
            kPint,
            {record(
                kPint,
                {{"PKG-A"}, {"100.00"}, {"80.00"}, {"40.00"}, {"30.00"}, {"WEDDING PACKAGE"}})}));
    m_.put_file(
        "B:GINT.ZEM",
        list_bytes(
            kGint,
            {record(kGint, {{"TRIPLE"}, {"45.00"}, {"20.00"}, {"3"}, {"5X7"}, {"TRIPLE FOLIO"}})}));
    // The order of these records gives the purchaser numbers: BRIDE is 1 and O"NEIL, MA is 2 in
    // the lists below. The quote and the comma in the second name make the CSV writer quote the
    // field and double the quote.
    m_.put_file("B:NDE01.ZEM",
                list_bytes(kNde, {record(kNde, {{"BRIDE"}}), record(kNde, {{"O\"NEIL, MA"}})}));
    m_.put_file("B:IDE01.ZEM",
                list_bytes(kIde, {record(kIde, {{"CAKE"}, {"12"}, {"3"}, {"H"}}),
                                  record(kIde, {{"VOWS"}, {"12"}, {"4"}, {"V"}, {"OV"}})}));
    // The two leading numbers are places in the purchaser and size lists, so 2 and 2 become
    // O"NEIL, MA and 8X10. The quantity is stored as " 3" and must come out as 3, without its
    // blank.
    m_.put_file("B:FDE01.ZEM",
                list_bytes(kFde, {record(kFde, {{"", 1}, {"", 1}, {"F"}, {" 3"}, {"1"}}),
                                  record(kFde, {{"", 2}, {"", 2}, {"D"}, {"2"}, {"2"}})}));
    m_.put_file(
        "B:PDE01.ZEM",
        list_bytes(kPde, {record(kPde, {{"", 1}, {"", 1}, {"F"}, {"1"}, {"Y"}, {"N"}, {"Y"}})}));
    // Purchaser 2, folio 1 and size 1 resolve to O"NEIL, MA, TRIPLE and 5X7. Just two proofs are
    // given, so proof_3 and proof_4 are empty columns in the row.
    m_.put_file(
        "B:GDE01.ZEM",
        list_bytes(kGde,
                   {record(kGde, {{"", 2}, {"", 1}, {"1"}, {"L"}, {"", 1}, {"O"}, {"1"}, {"2"}})}));
    m_.put_file(
        "B:MDE01.ZEM",
        list_bytes(
            kMde,
            {record(kMde, {{"", 1}, {"12/01/26"}, {"CHECK"}, {"P"}, {"50.00"}, {"DEPOSIT"}})}));
  }
  std::filesystem::path data() const { return m_.dir.path(); }
  // The folder lies inside the data folder, so a comparison of the whole tree has to leave it out.
  // No test creates it beforehand: the export must do that itself.
  std::filesystem::path out() const { return m_.dir.path() / "for-the-accountant"; }
  std::string csv(const std::string& list) const {
    return file_bytes(out() / ("default-01-" + list + ".csv"));
  }

  // Owns the temporary folder behind data() and out(). The test framework builds a new fixture for
  // each test, so a file replaced in one test is not seen by the next.
  zembra::test::TestMachine m_;
};

struct Csv {
  const char* list;
  const char* rows;  // the whole file, CR LF line ends
};

// The order matters, because the export must list its files in this same order. A list without
// entries still gets its header row. In the invoices the total is subtotal less discount plus tax,
// and the balance is that less payments: 122.00 - 12.20 + 5.49 = 115.29, then 115.29 - 50.00 =
// 65.29.
constexpr Csv kWorked[] = {
    {"account", "disc,account,account_number,customer\r\ndefault,1,1001,SMITH\r\n"},
    {"purchasers", "purchaser_number,purchaser\r\n1,BRIDE\r\n2,\"O\"\"NEIL, MA\"\r\n"},
    {"proofs",
     "proof,description,roll,frame,format,mask\r\n1,CAKE,12,3,H,\r\n2,VOWS,12,4,V,OV\r\n"},
    {"photographs",
     "purchaser,size,kind,quantity,proof\r\nBRIDE,5X7,F,3,1\r\n\"O\"\"NEIL, MA\",8X10,D,2,2\r\n"},
    {"albums", "album,purchaser,album_size,pages\r\n"},
    {"album_pages", "album,page,size,kind,style,proof_1,proof_2,proof_3,proof_4\r\n"},
    {"folios",
     "purchaser,folio,folio_id,side,size,style,proof_1,proof_2,proof_3,proof_4\r\n"
     "\"O\"\"NEIL, MA\",TRIPLE,1,L,5X7,O,1,2,,\r\n"},
    {"packages",
     "purchaser,product,description,kind,quantity,on_invoice,included,taxable\r\n"
     "BRIDE,PKG-A,WEDDING PACKAGE,F,1,Y,N,Y\r\n"},
    {"payments",
     "purchaser,date,payment_type,credit_or_payment,amount,remarks\r\n"
     "BRIDE,12/01/26,CHECK,P,50.00,DEPOSIT\r\n"},
    // BRIDE: 10.00 + 2 x 6.00 + 100.00 = 122.00, less 12.20, tax 5% of 109.80 = 5.49.
    // O"NEIL: 2 x 12.00 + 45.00 = 69.00, less 6.90, tax 5% of 62.10 = 3.105, so 3.11.
    // The account: 191.00, less 19.10, tax 5% of 171.90 = 8.595, so 8.60.
    {"invoices",
     "invoice,purchaser,subtotal,discount,tax,total,payments,balance\r\n"
     "PURCHASER,BRIDE,122.00,12.20,5.49,115.29,50.00,65.29\r\n"
     "PURCHASER,\"O\"\"NEIL, MA\",69.00,6.90,3.11,65.21,0.00,65.21\r\n"
     "ACCOUNT,,191.00,19.10,8.60,180.50,50.00,130.50\r\n"},
};

TEST_F(Account, CsvFilesHoldTheHandWorkedRows) {
  // Taken before the export runs, so that the data files can be compared byte for byte afterwards.
  const auto before = test::tree(data());
  const auto r =
      tool({"export", "--data", data().string(), "--account", "1", "--to", out().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::string listed;
  for (const Csv& c : kWorked) {
    EXPECT_EQ(csv(c.list), c.rows) << c.list;
    listed += (out() / ("default-01-" + std::string(c.list) + ".csv")).string() + "\n";
  }
  EXPECT_EQ(r.out, listed);
  auto after = test::tree(data());
  // Drops the exported files from the second snapshot. The keys are paths relative to the data
  // folder, so the folder's name is a prefix; erase returns the next entry, which keeps the
  // iterator valid.
  for (auto it = after.begin(); it != after.end();) {
    it = it->first.starts_with("for-the-accountant") ? after.erase(it) : std::next(it);
  }
  EXPECT_EQ(after, before) << "nothing is written to the disc";
}

TEST_F(Account, JsonIsOneDocumentOfTheSameFigures) {
  const auto r = tool({"export", "--data", data().string(), "--account", "1", "--format", "json",
                       "--to", out().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, (out() / "default-01.json").string() + "\n");
  const auto doc = nlohmann::json::parse(file_bytes(out() / "default-01.json"));
  EXPECT_EQ(doc["account"]["customer"], "SMITH");
  EXPECT_EQ(doc["account"]["account"], 1);
  EXPECT_EQ(doc["purchasers"][1]["purchaser"], "O\"NEIL, MA");
  EXPECT_EQ(doc["photographs"][0]["size"], "5X7");
  // dump() shows the JSON type as well as the value: a number prints as 50.0, while a text would
  // carry quotes.
  EXPECT_EQ(doc["payments"][0]["amount"].dump(), "50.0");
  // The account's own invoice comes after one for each purchaser, so with two purchasers it is at
  // index 2.
  const auto& account = doc["invoices"][2];
  EXPECT_EQ(account["invoice"], "ACCOUNT");
  EXPECT_EQ(account["total"].dump(), "180.5");
  EXPECT_EQ(account["tax"].dump(), "8.6");
  EXPECT_EQ(doc["invoices"][1]["tax"].dump(), "3.11");
  // An empty list must be present as an empty array, not left out or null.
  EXPECT_EQ(doc["albums"], nlohmann::json::array());
}

// Prints queue items 2 and 3 into one file and looks for the hand-worked figures in it. A figure
// may stand anywhere in the jobs; the exact layout is not compared here.
TEST_F(Account, TheFiguresAreThePrintedInvoicesToTheCent) {
  const auto printed = data() / "printed.txt";
  const auto r = tool({"print", "--data", data().string(), "--account", "1", "--reports", "2,3",
                       "--printer", "file:" + printed.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string jobs = file_bytes(printed);
  for (const char* figure : {"115.29", "65.29", "65.21", "3.11", "180.50", "130.50", "8.60"}) {
    EXPECT_NE(jobs.find(figure), std::string::npos) << figure << " in\n" << jobs;
  }
}

// In CSV a text that starts with = or @ gets an apostrophe in front, so a spreadsheet does not
// take it for a formula. The amount -5.00 also starts with a sign but is a number and stays as it
// is. JSON has no such rule and keeps the text unchanged.
TEST_F(Account, ATextASpreadsheetWouldRunStaysAText) {
  m_.put_file(
      "B:MDE01.ZEM",
      list_bytes(
          kMde,
          {record(kMde,
                  {{"", 1}, {"12/01/26"}, {"@SUM"}, {"C"}, {"-5.00"}, {"=HYPERLINK(\"x\")"}})}));
  const auto r =
      tool({"export", "--data", data().string(), "--account", "1", "--to", out().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(csv("payments"),
            "purchaser,date,payment_type,credit_or_payment,amount,remarks\r\n"
            "BRIDE,12/01/26,'@SUM,C,-5.00,\"'=HYPERLINK(\"\"x\"\")\"\r\n");
  ASSERT_EQ(tool({"export", "--data", data().string(), "--account", "1", "--format", "json", "--to",
                  out().string()})
                .status,
            0);
  const auto doc = nlohmann::json::parse(file_bytes(out() / "default-01.json"));
  EXPECT_EQ(doc["payments"][0]["remarks"], "=HYPERLINK(\"x\")") << "JSON holds the text as typed";
}

TEST_F(Account, StoredBytesBecomeUtf8) {
  // A byte past 127 is read as Latin-1; a control byte never reaches a line of its own.
  m_.put_file("B:NDE01.ZEM", list_bytes(kNde, {record(kNde, {{"REN\xc9"
                                                              "E"}}),
                                               record(kNde, {{"A\rB\nC"}})}));
  ASSERT_EQ(
      tool({"export", "--data", data().string(), "--account", "1", "--to", out().string()}).status,
      0);
  // Byte C9 becomes the two bytes C3 89, and the carriage return and line feed each become one
  // space. The literals are split before the E because E is a hex digit and would be read as part
  // of the escape.
  EXPECT_EQ(csv("purchasers"),
            "purchaser_number,purchaser\r\n1,REN\xc3\x89"
            "E\r\n2,A B C\r\n");
  ASSERT_EQ(tool({"export", "--data", data().string(), "--account", "1", "--format", "json", "--to",
                  out().string()})
                .status,
            0);
  // The parser throws on invalid UTF-8, so reading the document is itself a check of the encoding.
  const auto doc = nlohmann::json::parse(file_bytes(out() / "default-01.json"));
  EXPECT_EQ(doc["purchasers"][0]["purchaser"],
            "REN\xc3\x89"
            "E");
}

TEST_F(Account, BadInputGetsOneLineAndStatusTwo) {
  const std::string data_text = data().string();
  const auto plain_file = data() / "plain";
  // An ordinary file stands where --to expects a folder, which makes the export fail with "Not a
  // directory".
  test::put_bytes(plain_file, "x");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--account", "1", "--format", "xml"},
       "zembra export: bad value for --format: \"xml\" (csv or json)\n"},
      {{"--account", "2", "--to", out().string()},
       "zembra export: no account 2 on drive B: of this disc\n"},
      {{"--to", out().string()}, "zembra export: missing --account N\n"},
      {{"--account", "1", "--to", plain_file.string()},
       "zembra export: cannot write into " + plain_file.string() + ": Not a directory\n"},
      {{"--account", "1", "--function", "x"},
       "zembra export: bad value for --function: \"x\" (a whole number from 0 to 32767)\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"export", "--data", data_text};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = tool(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, c.message);
  }
  // Two of the cases name this folder in --to, so its absence shows that they were refused before
  // anything was created.
  EXPECT_FALSE(std::filesystem::exists(out()));
}

}  // namespace
}  // namespace zembra::tools
