// The one way failures come back: a Status or a Result says whether it worked by its state,
// never by whether a text is empty.

#include "common/result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace zembra {
namespace {

TEST(Status, SuccessCarriesNothing) {
  const Status ok;
  EXPECT_TRUE(ok.ok());
  EXPECT_TRUE(static_cast<bool>(ok));
  EXPECT_EQ(ok.error(), "");
  EXPECT_EQ(ok.code(), 0);
}

// A failure without a text is still a failure: nothing may read an empty text as success.
TEST(Status, AFailureIsOneWhateverItsText) {
  for (const std::string text : {"B:FDE01.ZEM: No space left on device", ""}) {
    const Status failed = Status::failure(text, ENOSPC);
    EXPECT_FALSE(failed.ok()) << text;
    EXPECT_FALSE(static_cast<bool>(failed)) << text;
    EXPECT_EQ(failed.error(), text);
    EXPECT_EQ(failed.code(), ENOSPC);
  }
  EXPECT_EQ(Status::failure("refused").code(), 0);  // the system's own refusal has no number
}

TEST(Result, HoldsTheValueOrTheFailure) {
  const Result<std::string> made = std::string("SPRING");
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made.value(), "SPRING");
  EXPECT_TRUE(made.status().ok());

  const Result<std::string> refused = Status::failure("no disc \"SPRING\"", ENOENT);
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(static_cast<bool>(refused));
  EXPECT_EQ(refused.error(), "no disc \"SPRING\"");
  EXPECT_EQ(refused.status().code(), ENOENT);

  // An empty value is a value.
  const Result<std::string> empty = std::string();
  EXPECT_TRUE(empty.ok());
}

}  // namespace
}  // namespace zembra
