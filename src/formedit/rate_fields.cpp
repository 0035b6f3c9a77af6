/*
 * Tells which field positions hold the two rates on a screen, and checks a typed rate against the
 * upper limit.
 */
#include "formedit/rate_fields.h"

#include "common/pricing.h"
#include "formedit/studio_form.h"

namespace zembra::zemb04 {

namespace {

struct RateFields {
  int screen;
  std::array<std::size_t, 2> fields;  // sales tax, discount
};

constexpr RateFields kRateFields[] = {{4, {0, 1}}, {kStudioScreen, {4, 5}}};

}  // namespace

std::optional<std::array<std::size_t, 2>> rate_fields(int screen) {
  for (const RateFields& r : kRateFields) {
    if (r.screen == screen) return r.fields;
  }
  return std::nullopt;
}

bool rate_accepted(std::string_view typed) {
  // Compared in hundredths: "7.25" reads as 725, and a third decimal is dropped first.
  return money_cents(typed) <= kMaxRate;
}

}  // namespace zembra::zemb04
