#pragma once
// Record layouts of the list files, the lookup tables and the customer directory. Every
// record starts with its status byte (9 live, 255 the end record), then the fields below:
// text fields left-justified and blank-filled, index fields 2-byte little-endian.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zembra {

inline constexpr std::uint8_t kLive = 9;
inline constexpr std::uint8_t kEndRecord = 255;

enum class FieldKind : std::uint8_t { Text, Index };

struct FieldLayout {
  FieldKind kind;
  int width;
};

struct Layout {
  std::string_view stem;
  bool per_account;
  int record_length;
  std::span<const FieldLayout> fields;
  // Where each field starts in a record's bytes (after the status byte), and one past the
  // last field: made from the widths at compile time.
  std::span<const std::uint16_t> offsets;
};

// One decoded field: text fields hold text, index fields hold index.
struct Field {
  std::string text;
  std::int16_t index = 0;
};

struct Record {
  std::uint8_t status = 0;
  std::vector<Field> fields;
};

// Bytes to fields and back. A short record reads as if filled with blanks.
Record decode(const Layout& layout, std::string_view bytes);
std::string encode(const Layout& layout, const Record& record);

namespace detail {
inline constexpr FieldLayout T(int w) {
  return {FieldKind::Text, w};
}
inline constexpr FieldLayout X = {FieldKind::Index, 2};
inline constexpr FieldLayout kFint[] = {T(10), T(6), T(6), T(6), T(6), T(6), T(6)};
inline constexpr FieldLayout kPint[] = {T(10), T(7), T(7), T(7), T(7), T(25)};
inline constexpr FieldLayout kGint[] = {T(10), T(6), T(6), T(1), T(10), T(25)};
inline constexpr FieldLayout kNde[] = {T(10)};
inline constexpr FieldLayout kIde[] = {T(20), T(3), T(2), T(1), T(2)};
inline constexpr FieldLayout kFde[] = {X, X, T(1), T(2), T(3)};
inline constexpr FieldLayout kApr[] = {X, T(1), T(1), T(3), T(3), T(3), T(3)};
inline constexpr FieldLayout kAde[] = {X, T(10), T(3), T(3), T(45)};
inline constexpr FieldLayout kPde[] = {X, X, T(1), T(3), T(1), T(1), T(1)};
inline constexpr FieldLayout kGde[] = {X, X, T(2), T(1), X, T(1), T(3), T(3), T(3), T(3)};
inline constexpr FieldLayout kMde[] = {X, T(8), T(5), T(1), T(7), T(25)};
inline constexpr FieldLayout kCusdir[] = {T(10), T(4), T(1), T(5), T(5), T(30), T(4), T(2), T(4)};
template <std::size_t N>
constexpr std::array<std::uint16_t, N + 1> offsets_of(const FieldLayout (&fields)[N]) {
  std::array<std::uint16_t, N + 1> at{};
  at[0] = 1;
  for (std::size_t i = 0; i < N; ++i) {
    at[i + 1] = static_cast<std::uint16_t>(at[i] + fields[i].width);
  }
  return at;
}
inline constexpr auto kFintAt = offsets_of(kFint);
inline constexpr auto kPintAt = offsets_of(kPint);
inline constexpr auto kGintAt = offsets_of(kGint);
inline constexpr auto kNdeAt = offsets_of(kNde);
inline constexpr auto kIdeAt = offsets_of(kIde);
inline constexpr auto kFdeAt = offsets_of(kFde);
inline constexpr auto kAprAt = offsets_of(kApr);
inline constexpr auto kAdeAt = offsets_of(kAde);
inline constexpr auto kPdeAt = offsets_of(kPde);
inline constexpr auto kGdeAt = offsets_of(kGde);
inline constexpr auto kMdeAt = offsets_of(kMde);
inline constexpr auto kCusdirAt = offsets_of(kCusdir);
}  // namespace detail

inline constexpr Layout kFint{"FINT", false, 47, detail::kFint, detail::kFintAt};
inline constexpr Layout kPint{"PINT", false, 64, detail::kPint, detail::kPintAt};
inline constexpr Layout kGint{"GINT", false, 59, detail::kGint, detail::kGintAt};
inline constexpr Layout kNde{"NDE", true, 11, detail::kNde, detail::kNdeAt};
inline constexpr Layout kIde{"IDE", true, 29, detail::kIde, detail::kIdeAt};
inline constexpr Layout kFde{"FDE", true, 11, detail::kFde, detail::kFdeAt};
inline constexpr Layout kApr{"APR", true, 17, detail::kApr, detail::kAprAt};
inline constexpr Layout kAde{"ADE", true, 64, detail::kAde, detail::kAdeAt};
inline constexpr Layout kPde{"PDE", true, 12, detail::kPde, detail::kPdeAt};
inline constexpr Layout kGde{"GDE", true, 23, detail::kGde, detail::kGdeAt};
inline constexpr Layout kMde{"MDE", true, 49, detail::kMde, detail::kMdeAt};
inline constexpr Layout kCusdir{"CUSDIR", false, 66, detail::kCusdir, detail::kCusdirAt};

// Field positions (0-based) in Record::fields.
namespace fint {
enum : int { size_name, first_retail, first_lab1, first_lab2, dupl_retail, dupl_lab1, dupl_lab2 };
}
namespace pint {
enum : int { product_code, retail_first, retail_dupl, cost_first, cost_dupl, description };
}
namespace gint {
enum : int { folio_name, retail, cost, sides, folio_size, description };
}
namespace nde {
enum : int { name };
}
namespace ide {
enum : int { description, roll, frame, format, mask };
}
namespace fde {
enum : int { purchaser, size, kind, quantity, proof };
}
namespace apr {
enum : int { size, kind, style, proof1, proof2, proof3, proof4 };
}
namespace ade {
enum : int { purchaser, album_size, album_number, page_count, contents };
}
namespace pde {
enum : int { purchaser, product, kind, quantity, on_invoice, included, taxable };
}
namespace gde {
enum : int { purchaser, folio, folio_id, side, size, style, proof1, proof2, proof3, proof4 };
}
namespace mde {
enum : int { purchaser, date, payment_type, credit_payment, amount, remarks };
}
namespace cusdir {
enum : int { name, account, new_reorder, book_date, last_date, task_map, spare1, spare2, spare3 };
}

// Album blocks in APR: album a starts at record 100 x (a - 1) + 1.
constexpr int album_first_record(int album) {
  return 100 * (album - 1) + 1;
}

// Maximum live records read of each list file (PINT as an edited list: 80).
inline constexpr int kMaxPurchasers = 50;
inline constexpr int kMaxSizes = 15;
inline constexpr int kMaxProducts = 99;
inline constexpr int kMaxFolios = 25;
inline constexpr int kMaxProofs = 265;
// The most entries the list editor takes of the other lists (the account directory's
// limit: account_limit.h); the help page of restrictions shows the same figures.
inline constexpr int kMaxPhotographs = 150;
inline constexpr int kMaxPackagePurchases = 80;
inline constexpr int kMaxFolioPurchases = 75;
inline constexpr int kMaxPackageTable = 80;
inline constexpr int kMaxPayments = 50;

}  // namespace zembra
