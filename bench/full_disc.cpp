// The largest data disc the system allows: every studio table and every list of one
// account at its maximum, the master file and the customer form file filled.
#include <string>

#include "rig.h"

namespace zembra::bench {
namespace {

// A field that carries text has its index left at 0.
Field T(std::string text) {
  return Field{std::move(text), 0};
}
// A field that points into another list has empty text. Callers pass positions that count from 1,
// and the cast limits them to 16 bits.
Field X(int index) {
  return Field{{}, static_cast<std::int16_t>(index)};
}
std::string num(int n) {
  return std::to_string(n);
}
// Money text of cents.
std::string money(int cents) {
  // The cents need two digits: 1005 gives "5", then "05", and so "10.05".
  std::string c = num(cents % 100);
  if (c.size() < 2) c = "0" + c;
  return num(cents / 100) + "." + c;
}

// Each record is one live status byte followed by the text fitted to 80. Records count from 1, so
// that r can be compared with master::kDate.
std::string form_bytes(int records, const std::string& stem) {
  std::string out;
  for (int r = 1; r <= records; ++r) {
    std::string text = stem + " RECORD " + num(r);
    // The date stands after twenty blanks. The test looks only at the record number, so a customer
    // form long enough to reach it gets the date as well.
    if (r == master::kDate) text = std::string(20, ' ') + "12/22/2026";
    out += static_cast<char>(kLive);
    out += fit(text, 80);
  }
  return out;
}

}  // namespace

// Builds the files in memory, keyed by system name, and writes nothing to disc; the map has the
// shape that Rig::put_all takes. The block decides the names, so it must be the same block the
// programs will run with.
std::map<std::string, std::string> full_disc(const HandOverBlock& block) {
  std::map<std::string, std::string> files;
  auto list = [&](const Layout& layout, const std::vector<Record>& records) {
    files[list_file_name(block, layout)] = test::list_bytes(layout, records);
  };
  const char* sizes[] = {"3X5",  "4X5",   "5X7", "8X10", "11X14", "WALLET", "16X20", "20X24",
                         "8X12", "10X13", "4X6", "6X9",  "12X16", "24X30",  "30X40"};
  std::vector<Record> fint;
  // The array above holds fifteen names, so kMaxSizes cannot grow past that without more of them.
  // For k = 1 the record is 4X5 with 11.00 and 2.01 as its first two amounts.
  for (int k = 0; k < kMaxSizes; ++k) {
    fint.push_back(test::record(
        kFint, {T(sizes[k]), T(money(1000 + 100 * k)), T(money(200 + k)), T(money(220 + k)),
                T(money(800 + k)), T(money(150 + k)), T(money(160 + k))}));
  }
  list(kFint, fint);
  std::vector<Record> pint;
  // Adding k to each amount makes every record differ: k = 80 gives PKG-80 at 350.80.
  for (int k = 1; k <= 80; ++k) {
    pint.push_back(test::record(
        kPint, {T("PKG-" + num(k)), T(money(35000 + k)), T(money(30000 + k)), T(money(12000 + k)),
                T(money(10000 + k)), T("PACKAGE NUMBER " + num(k))}));
  }
  list(kPint, pint);
  std::vector<Record> gint;
  for (int k = 1; k <= kMaxFolios; ++k) {
    gint.push_back(
        test::record(kGint, {T("FOLIO" + num(k)), T(money(6000 + k)), T(money(2200 + k)),
                             T(num(1 + k % 3)), T("5X7 FOLIO"), T("FOLIO DESCRIPTION " + num(k))}));
  }
  list(kGint, gint);
  std::vector<Record> nde;
  for (int k = 1; k <= kMaxPurchasers; ++k)
    nde.push_back(test::record(kNde, {T("BUYER" + num(k))}));
  list(kNde, nde);
  std::vector<Record> ide;
  const char* formats[] = {"H", "V", "S"};
  for (int k = 1; k <= kMaxProofs; ++k) {
    // The first number steps up after every 36 proofs while the second runs from 1 to 36: k = 36
    // gives 1 and 36, k = 37 gives 2 and 1.
    ide.push_back(test::record(kIde, {T("PROOF DESCRIPTION " + num(k)), T(num(1 + (k - 1) / 36)),
                                      T(num(1 + (k - 1) % 36)), T(formats[k % 3]), T("M1")}));
  }
  list(kIde, ide);
  // Proof numbers spread over the directory so the sort has work to do.
  auto proof = [](int k) { return num(1 + (k * 97) % kMaxProofs); };
  std::vector<Record> fde;
  // Taking 1 + k % n keeps an index between 1 and n, as lists are counted from 1: at k = n it
  // wraps to 1. The lists below use the same form.
  for (int k = 1; k <= 150; ++k) {
    fde.push_back(test::record(kFde, {X(1 + k % kMaxPurchasers), X(1 + k % kMaxSizes),
                                      T(k % 2 ? "F" : "D"), T(num(1 + k % 9)), T(proof(k))}));
  }
  list(kFde, fde);
  std::vector<Record> apr;
  for (int p = 1; p <= 50; ++p) {
    // Each page takes four neighbouring values of k for its proofs: page 1 uses 4 to 7 and page 2
    // uses 8 to 11, so no two pages share one.
    apr.push_back(
        test::record(kApr, {X(1 + p % kMaxSizes), T(p % 2 ? "F" : "D"), T("O"), T(proof(4 * p)),
                            T(proof(4 * p + 1)), T(proof(4 * p + 2)), T(proof(4 * p + 3))}));
  }
  list(kApr, apr);
  list(kAde, {test::record(kAde, {X(1), T("10X10"), T(" 1"), T(" 50"), T("")})});
  std::vector<Record> pde;
  for (int k = 1; k <= 80; ++k) {
    pde.push_back(test::record(
        kPde, {X(1 + k % kMaxPurchasers), X(1 + k % 80), T(k % 2 ? "F" : "D"), T(num(1 + k % 9)),
               T("Y"), T(k % 3 ? "N" : "Y"), T(k % 2 ? "Y" : "N")}));
  }
  list(kPde, pde);
  std::vector<Record> gde;
  for (int k = 1; k <= 75; ++k) {
    // Multiplying by 7 leaves a gap between the records' groups of four: k = 1 uses 7 to 10 and k
    // = 2 uses 14 to 17.
    gde.push_back(test::record(
        kGde, {X(1 + k % kMaxPurchasers), X(1 + k % kMaxFolios), T(num(1 + k % 25)),
               T(std::string(1, "LCR"[k % 3])), X(1 + k % kMaxSizes), T("O"), T(proof(7 * k)),
               T(proof(7 * k + 1)), T(proof(7 * k + 2)), T(proof(7 * k + 3))}));
  }
  list(kGde, gde);
  std::vector<Record> mde;
  for (int k = 1; k <= 50; ++k) {
    // The day runs from 10 to 27, so it has two digits and exists in the month: k = 17 gives 27
    // and k = 18 goes back to 10.
    mde.push_back(test::record(
        kMde, {X(1 + k % kMaxPurchasers), T("11/" + num(10 + k % 18) + "/26"), T("CHECK"),
               T(k % 4 ? "P" : "C"), T(money(10000 + k)), T("REMARK " + num(k))}));
  }
  list(kMde, mde);
  std::vector<Record> dir;
  for (int a = 1; a <= 4; ++a) {
    dir.push_back(
        test::record(kCusdir, {T("CUSTOMER" + num(a)), T(num(a)), T("N"), T("01/05"), T("12/20"),
                               T(std::string(30, 'X')), T(""), T(""), T("")}));
  }
  list(kCusdir, dir);
  // The form files are not built through a Layout, so their bytes are laid out directly.
  files[master_file(block)] = form_bytes(37, "STUDIO");
  files[customer_file(block)] = form_bytes(46, "CUSTOMER");
  return files;
}

}  // namespace zembra::bench
