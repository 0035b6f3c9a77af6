/*
 * Describes each list the column editor can work on as one constant row, and finds the row for a
 * screen number. The editor keeps a reference to its row and walks the columns in order, taking
 * position, field code and check from each. Columns are numbered from 1 by their place in the row,
 * and file fields point back to them by that number, so moving a column means renumbering its
 * fields, its prints column and its first proof column.
 */
#include "listedit/kinds.h"

namespace zembra::zemb03 {

namespace {

using C = ColumnRule;
using F = FieldSource;
// Field order need not follow column order: the album index has its third file field in column 5,
// then columns 3 and 4.
constexpr Source T = Source::Text;
constexpr Source P = Source::Purchaser;
constexpr Source S = Source::Size;
constexpr Source G = Source::Folio;
// Goes with source P on the same column: the check sets the entry's index, and the source names
// that index for the file.
constexpr Check kP = Check::Purchaser;
constexpr Check kS = Check::Size;
constexpr Check kG = Check::Folio;
constexpr Check kN = Check::Proof;
// The check wants exactly one character, so these columns need a width of 1: code 341 splits into
// type 3, slot 4, width 1.
constexpr Check kL = Check::Letters;

// Both cases are listed because the letter check compares characters exactly.
constexpr std::string_view kFirstDupl = "FDfdPp";
// The last blank is a valid answer: with code 701, CR on an empty field while adding gives one
// blank, which would otherwise be refused.
constexpr std::string_view kOval = "OPBopb ";

// kind, screen, file, max, first row, blanking width, columns shown,
// columns, file fields, lookups (purchasers, sizes, folios, proof count),
// number-of-prints column, first proof column, end column.
// clang-format off
constexpr std::array<ListKind, 11> kKinds{{
    {ListName::Sizes, 3, &kFint, kMaxSizes, 7, 79, 7,
     {C{8, 3010}, C{21, 206}, C{31, 206}, C{41, 206}, C{54, 206}, C{64, 206}, C{73, 206}},
     {F{T, 1}, F{T, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}, F{T, 7}},
     false, SizeTable::None, false, false, 0, 0, 0},
    {ListName::Proofs, 11, &kIde, kMaxProofs, 6, 79, 5,
     {C{9, 3020}, C{34, 323}, C{44, 532}, C{54, 341, kL, "VHSvhs"}, C{62, 752}},
     {F{T, 1}, F{T, 2}, F{T, 3}, F{T, 4}, F{T, 5}},
     false, SizeTable::None, false, false, 0, 0, 0},
    {ListName::Photographs, 13, &kFde, kMaxPhotographs, 6, 63, 5,
     {C{8, 3110, kP}, C{23, 3210, kS}, C{36, 331, kL, kFirstDupl}, C{45, 142}, C{56, 153, kN}},
     {F{P, 1}, F{S, 2}, F{T, 3}, F{T, 4}, F{T, 5}},
     true, SizeTable::Photo, false, true, 0, 0, 0},
    {ListName::AlbumPages, 14, &kApr, 50, 8, 79, 8,
     {C{7, 411}, C{12, 3210, kS}, C{24, 731, kL, kFirstDupl}, C{30, 701, kL, kOval},
      C{38, 103, kN}, C{46, 103, kN}, C{54, 103, kN}, C{62, 103, kN}},
     {F{S, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}, F{T, 7}, F{T, 8}},
     false, SizeTable::Photo, false, true, 1, 5, 65},
    {ListName::Accounts, 22, &kCusdir, 4, 7, 79, 6,
     {C{6}, C{18}, C{27}, C{33}, C{42}, C{50}, C{}, C{}, C{}},
     {F{T, 1}, F{T, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}, F{T, 7}, F{T, 8}, F{T, 9}},
     false, SizeTable::None, false, false, 0, 0, 0},
    {ListName::Packages, 12, &kPde, kMaxPackagePurchases, 6, 55, 7,
     {C{6, 3110, kP}, C{17, 3210, kS}, C{29, 331, kL, "FDfd"}, C{34, 142}, C{39, 351, kL, "YyNn"},
      C{46, 361, kL, "YyNn"}, C{53, 371}},
     {F{P, 1}, F{S, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}, F{T, 7}},
     true, SizeTable::Package, false, false, 0, 0, 0},
    // Column 5 keeps the album number, which is not shown.
    {ListName::Albums, 23, &kAde, 1, 6, 79, 4,
     {C{7, 3010, kP}, C{19, 3010}, C{29}, C{35}, C{}},
     {F{P, 1}, F{T, 2}, F{T, 5}, F{T, 3}, F{T, 4}},
     true, SizeTable::None, false, false, 0, 0, 0},
    {ListName::Folios, 15, &kGde, kMaxFolioPurchases, 6, 79, 11,
     {C{5, 3110, kP}, C{16, 3210, kG}, C{27, 132}, C{32, 301, kL, "LCRlcr"}, C{37, 451},
      C{40, 3410, kS}, C{51, 701, kL, kOval}, C{54, 163, kN}, C{59, 173, kN}, C{64, 183, kN},
      C{69, 193, kN}},
     {F{P, 1}, F{G, 2}, F{T, 3}, F{T, 4}, F{S, 6}, F{T, 7}, F{T, 8}, F{T, 9}, F{T, 10}, F{T, 11}},
     true, SizeTable::Photo, true, true, 5, 8, 73},
    {ListName::PackageTable, 2, &kPint, kMaxPackageTable, 6, 79, 6,
     {C{6, 3010}, C{18, 207}, C{26, 207}, C{35, 207}, C{43, 207}, C{52, 3025}},
     {F{T, 1}, F{T, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}},
     false, SizeTable::None, false, false, 0, 0, 0},
    {ListName::FolioTable, 5, &kGint, kMaxFolios, 6, 79, 6,
     {C{5, 3010}, C{17, 206}, C{25, 206}, C{35, 101}, C{41, 3010}, C{53, 3025}},
     {F{T, 1}, F{T, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}},
     false, SizeTable::None, false, false, 0, 0, 0},
    {ListName::Payments, 16, &kMde, kMaxPayments, 6, 79, 6,
     {C{6, 3110, kP}, C{18, 328}, C{28, 335}, C{38, 341, kL, "CcpP"}, C{45, 207}, C{55, 3025}},
     {F{P, 1}, F{T, 2}, F{T, 3}, F{T, 4}, F{T, 5}, F{T, 6}},
     true, SizeTable::None, false, false, 0, 0, 0},
}};
// clang-format on

}  // namespace

// The row lives as long as the program, so the pointer can be kept. It is null for a screen
// without a list.
const ListKind* kind_for_screen(int screen) {
  // Rows are not in screen order, hence the search; no two share a screen number.
  for (const ListKind& k : kKinds) {
    if (k.screen == screen) return &k;
  }
  return nullptr;
}

}  // namespace zembra::zemb03
