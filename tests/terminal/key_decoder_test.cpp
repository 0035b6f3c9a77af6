/*
 * Checks that terminal bytes become the key texts the programs expect, and that the wait after an
 * Esc is kept to the millisecond. The tests pass the time into feed, next and wait_left
 * themselves, so nothing sleeps. An empty text from next means that no key is ready yet.
 */
#include "start/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembra {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

using Time = KeyDecoder::Time;
const Time t0{};

// Every key the bytes give once the escape wait is long over.
std::vector<std::string> keys_of(const std::string& bytes) {
  KeyDecoder d;
  d.feed(bytes, t0);
  std::vector<std::string> keys;
  // One second is far beyond the default wait of 10 ms, so an unfinished sequence is given up and
  // its bytes come out as single keys.
  for (std::string k = d.next(t0 + 1s); !k.empty(); k = d.next(t0 + 1s)) keys.push_back(k);
  EXPECT_TRUE(d.empty());
  return keys;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> keys;
};

// Keys beginning with a zero byte need the s suffix, as a plain literal would end at that byte and
// compare as empty. Bytes that form no known key give two zero bytes, one such key for a whole
// sequence or character. The "a" after a hex escape is a literal of its own, because a is a hex
// digit and would join the escape.
TEST(KeyDecoder, TerminalBytesToTheKeysOfThePrograms) {
  const std::vector<Case> cases = {
      {"enter", "\r", {"\r"}},
      {"backspace 127", "\x7f", {"\b"}},
      {"backspace 8", "\b", {"\b"}},
      {"delete key", "\x1b[3~", {"\x7f"}},
      {"tab", "\t", {"\t"}},
      {"ctrl letters",
       "\x01\x04\x05\x07\x0c\x0e\x10\x1a",
       {"\x01", "\x04", "\x05", "\x07", "\x0c", "\x0e", "\x10", "\x1a"}},
      {"letters", "Xx?", {"X", "x", "?"}},
      {"arrows", "\x1b[A\x1b[B\x1bOC\x1bOD", {"\0H"s, "\0P"s, "\0M"s, "\0K"s}},
      {"function keys", "\x1bOP\x1b[15~\x1b[24~", {"\0;"s, "\0?"s, "\0\x86"s}},
      {"page keys", "\x1b[5~\x1b[6~", {"\0I"s, "\0Q"s}},
      {"modified arrow is no key", "\x1b[1;5A", {"\0\0"s}},
      {"unknown sequence", "\x1b[99~", {"\0\0"s}},
      {"lone esc", "\x1b", {"\x1b"}},
      {"esc then a letter", "\x1bx", {"\x1b", "x"}},
      {"esc, O and enter", "\x1bO\r", {"\x1b", "O", "\r"}},
      {"esc, [ and enter", "\x1b[\r", {"\x1b", "[", "\r"}},
      {"two esc", "\x1b\x1b", {"\x1b", "\x1b"}},
      {"esc and an unfinished sequence", "\x1b[", {"\x1b", "["}},
      {"sequence then key", "\x1b[Ab", {"\0H"s, "b"}},
      {"ctrl-@", std::string(1, '\0'), {"\0\x03"s}},
      {"character outside ascii",
       "\xc3\xa9"
       "a",
       {"\0\0"s, "a"}},
      {"broken utf-8",
       "\xc3"
       "a",
       {"\0\0"s, "a"}},
      {"stray byte", "\xff", {"\0\0"s}},
  };
  for (const Case& c : cases) EXPECT_EQ(keys_of(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoder, LoneEscWaitsForAFollowingSequence) {
  KeyDecoder d{50ms};  // ESCDELAY=50
  d.feed("\x1b", t0);
  EXPECT_EQ(d.next(t0), "");
  EXPECT_EQ(d.next(t0 + 49ms), "");
  ASSERT_TRUE(d.wait_left(t0 + 20ms).has_value());
  // 50 ms less the 20 already gone.
  EXPECT_EQ(*d.wait_left(t0 + 20ms), 30ms);
  EXPECT_EQ(d.next(t0 + 50ms), "\x1b");
  EXPECT_TRUE(d.empty());
  EXPECT_FALSE(d.wait_left(t0 + 50ms).has_value());
}

TEST(KeyDecoder, SequenceSplitOverSeveralReads) {
  KeyDecoder d{50ms};  // ESCDELAY=50
  d.feed("\x1b", t0);
  EXPECT_EQ(d.next(t0 + 10ms), "");
  d.feed("[", t0 + 30ms);
  // 60 ms after the Esc but only 30 after the "[", so the sequence is still open.
  EXPECT_EQ(d.next(t0 + 60ms), "");  // the wait counts from the last byte
  d.feed("3", t0 + 70ms);
  EXPECT_EQ(d.next(t0 + 70ms), "");
  d.feed("~", t0 + 100ms);
  EXPECT_EQ(d.next(t0 + 100ms), "\x7f");
  EXPECT_TRUE(d.empty());
}

TEST(KeyDecoder, UnfinishedSequenceGivenUpAfterTheWait) {
  KeyDecoder d{50ms};  // ESCDELAY=50
  d.feed("\x1b[1", t0);
  EXPECT_EQ(d.next(t0 + 10ms), "");
  // Once given up, the bytes come out one at a time in the order they arrived, all without a
  // further wait.
  EXPECT_EQ(d.next(t0 + 50ms), "\x1b");
  EXPECT_EQ(d.next(t0 + 50ms), "[");
  EXPECT_EQ(d.next(t0 + 50ms), "1");
  EXPECT_EQ(d.next(t0 + 50ms), "");
}

TEST(KeyDecoder, KeysAfterALoneEscAreNotHeldBack) {
  KeyDecoder d;
  d.feed("a\x1b", t0);
  EXPECT_EQ(d.next(t0), "a");
  EXPECT_EQ(d.next(t0), "");
  d.feed("b", t0 + 5ms);  // not a sequence: Esc, then b, at once
  // Only 5 of the default 10 ms have passed, so it is the "b" that releases the Esc, not the time.
  EXPECT_EQ(d.next(t0 + 5ms), "\x1b");
  EXPECT_EQ(d.next(t0 + 5ms), "b");
}

TEST(KeyDecoder, LoneEscActsOnceTheDefaultWaitIsOver) {
  KeyDecoder d;
  EXPECT_EQ(d.escape_wait(), 10ms);
  d.feed("\x1b", t0);
  EXPECT_EQ(d.next(t0 + 9ms), "");
  // The rest is reckoned from the time passed in, 10 - 4, whatever time next was last asked with.
  EXPECT_EQ(*d.wait_left(t0 + 4ms), 6ms);
  EXPECT_EQ(d.next(t0 + 10ms), "\x1b");
  // An arrow whose bytes come in one read needs no wait at all.
  d.feed("\x1b[A\x1bOP", t0 + 20ms);
  EXPECT_EQ(d.next(t0 + 20ms), "\0H"s);
  EXPECT_EQ(d.next(t0 + 20ms), "\0;"s);
  EXPECT_TRUE(d.empty());
}

TEST(KeyDecoder, RaisedWaitJoinsASequenceOverASlowLink) {
  KeyDecoder d{300ms};
  d.feed("\x1b", t0);
  EXPECT_EQ(d.next(t0 + 150ms), "");
  d.feed("[", t0 + 150ms);
  // 400 ms after the Esc, but 250 after the "[", within the 300.
  EXPECT_EQ(d.next(t0 + 400ms), "");
  d.feed("B", t0 + 400ms);
  EXPECT_EQ(d.next(t0 + 400ms), "\0P"s);
  d.feed("\x1b", t0 + 1s);
  EXPECT_EQ(d.next(t0 + 1s + 299ms), "");
  EXPECT_EQ(d.next(t0 + 1s + 300ms), "\x1b");
}

TEST(KeyDecoder, EscdelayAsCursesProgramsReadIt) {
  struct Value {
    const char* text;
    std::chrono::milliseconds wait;
  };
  // Only plain digits from 0 to 10000 count. A sign, a blank, a unit, a larger number or one too
  // long to hold falls back to 10 ms, while "0" is a real value and means no wait.
  for (const Value& v : {Value{nullptr, 10ms}, Value{"", 10ms}, Value{"0", 0ms}, Value{"25", 25ms},
                         Value{"1000", 1000ms}, Value{"10000", 10000ms}, Value{"10001", 10ms},
                         Value{"99999999999999999999", 10ms}, Value{"-5", 10ms},
                         Value{"25ms", 10ms}, Value{" 25", 10ms}}) {
    EXPECT_EQ(escape_wait_from(v.text), v.wait) << (v.text != nullptr ? v.text : "(unset)");
  }
}

TEST(KeyDecoder, OverlongControlSequenceEndsAsKeys) {
  const std::string junk = "\x1b[" + std::string(40, '1');
  const auto keys = keys_of(junk);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys[0], "\x1b");
  // Esc, "[" and the forty digits: 42 single keys, none lost.
  EXPECT_EQ(keys.size(), 42U);
}

TEST(KeyDecoder, RandomBytesAlwaysEndInKeys) {
  // Whatever arrives, once the wait is over every byte has become part of some key.
  unsigned seed = 12345;
  for (int round = 0; round < 500; ++round) {
    KeyDecoder d;
    std::string bytes;
    for (int i = 0; i < 20; ++i) {
      // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
      seed = seed * 1103515245U + 12345U;
      bytes += static_cast<char>((seed >> 16) & 0xff);
    }
    d.feed(bytes, t0);
    // Twenty bytes cannot give anywhere near 100 keys; the guard stops a decoder that hands out
    // keys without using up bytes.
    int guard = 0;
    while (!d.next(t0 + 1s).empty()) ASSERT_LT(++guard, 100);
    EXPECT_TRUE(d.empty()) << round;
  }
}

}  // namespace
}  // namespace zembra
