/*
 * Buffers raw terminal bytes and gives them back one key at a time. feed() appends bytes and
 * stamps their arrival; next() looks at the front of the buffer, removes the bytes of one key and
 * returns its text, or removes nothing while that key may still grow. After an Esc, shape_of()
 * finds where the sequence ends and sequence_key() what it means, so a well-formed sequence that
 * is not in the table is still swallowed whole. Time decides just the unfinished cases.
 */
#include "start/key_decoder.h"

#include <algorithm>
#include <array>

namespace zembra {

namespace {

using namespace std::string_view_literals;

// The table's literals need the sv suffix: a key text that begins with NUL would be cut to nothing
// as a plain C string.
struct Sequence {
  std::string_view bytes;  // after the Esc
  std::string_view key;
};

// Sequences of xterm-like terminals (and of tmux and screen), with the PC scan codes.
constexpr std::array<Sequence, 44> kSequences = {{
    {"[A"sv, "\0H"sv},      {"[B"sv, "\0P"sv},   {"[C"sv, "\0M"sv},   {"[D"sv, "\0K"sv},
    {"OA"sv, "\0H"sv},      {"OB"sv, "\0P"sv},   {"OC"sv, "\0M"sv},   {"OD"sv, "\0K"sv},
    {"[H"sv, "\0G"sv},      {"OH"sv, "\0G"sv},   {"[1~"sv, "\0G"sv},  {"[7~"sv, "\0G"sv},
    {"[F"sv, "\0O"sv},      {"OF"sv, "\0O"sv},   {"[4~"sv, "\0O"sv},  {"[8~"sv, "\0O"sv},
    {"[2~"sv, "\0R"sv},     {"[3~"sv, "\x7f"sv}, {"[5~"sv, "\0I"sv},  {"[6~"sv, "\0Q"sv},
    {"[Z"sv, "\0\x0f"sv},   {"OP"sv, "\0;"sv},   {"OQ"sv, "\0<"sv},   {"OR"sv, "\0="sv},
    {"OS"sv, "\0>"sv},      {"[11~"sv, "\0;"sv}, {"[12~"sv, "\0<"sv}, {"[13~"sv, "\0="sv},
    {"[14~"sv, "\0>"sv},    {"[15~"sv, "\0?"sv}, {"[17~"sv, "\0@"sv}, {"[18~"sv, "\0A"sv},
    {"[19~"sv, "\0B"sv},    {"[20~"sv, "\0C"sv}, {"[21~"sv, "\0D"sv}, {"[23~"sv, "\0\x85"sv},
    {"[24~"sv, "\0\x86"sv}, {"[[A"sv, "\0;"sv},  {"[[B"sv, "\0<"sv},  {"[[C"sv, "\0="sv},
    {"[[D"sv, "\0>"sv},     {"[[E"sv, "\0?"sv},  {"OM"sv, "\r"sv},    {"[E"sv, "\0L"sv},
}};

// Not empty, because an empty text from next() means that no key is complete yet.
constexpr std::string_view kUnknown = "\0\0"sv;
constexpr char kEsc = 27;
constexpr std::size_t kLongest = 16;  // a longer control sequence is not a key

// One byte that is a key by itself.
std::string single(unsigned char byte) {
  // A bare 127 is Backspace here; the Delete key's 127 comes from the table entry "[3~".
  if (byte == 127 || byte == 8) return std::string(1, '\b');
  if (byte == 0) return std::string("\0\x03"sv);  // Ctrl-@: no character of its own
  return std::string(1, static_cast<char>(byte));
}

enum class Shape { Partial, Whole, NotSequence };

// How the bytes after an Esc at the front of text read; length counts the Esc.
Shape shape_of(std::string_view text, std::size_t& length) {
  if (text.size() < 2) return Shape::Partial;
  if (text[1] == 'O') {
    if (text.size() < 3) return Shape::Partial;
    const auto c = static_cast<unsigned char>(text[2]);
    if (c < 0x40 || c > 0x7e) return Shape::NotSequence;
    length = 3;
    return Shape::Whole;
  }
  if (text[1] != '[') return Shape::NotSequence;
  std::size_t i = 2;
  // The old Linux console's function keys: Esc [ [ letter.
  if (text.size() > 2 && text[2] == '[') {
    // Tested ahead of the loop below, where the second '[' would pass for a final byte and leave
    // the letter behind as a typed key.
    if (text.size() < 4) return Shape::Partial;
    length = 4;
    return Shape::Whole;
  }
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A byte from 0x40 to 0x7e ends the sequence: in Esc [ 1 5 ~ the digits are passed over and
    // '~' at index 4 gives length 5.
    if (c >= 0x40 && c <= 0x7e) {
      length = i + 1;
      return Shape::Whole;
    }
    if (c < 0x20 || c > 0x3f) return Shape::NotSequence;
    if (++i >= kLongest) return Shape::NotSequence;
  }
  return Shape::Partial;
}

// Bytes that cannot lead a UTF-8 character count as 1, so next() drops them singly.
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 1;
}

}  // namespace

std::string_view sequence_key(std::string_view sequence) {
  if (sequence.empty() || sequence[0] != kEsc) return kUnknown;
  const std::string_view rest = sequence.substr(1);
  const auto it = std::find_if(kSequences.begin(), kSequences.end(),
                               [&](const Sequence& s) { return s.bytes == rest; });
  return it != kSequences.end() ? it->key : kUnknown;
}

void KeyDecoder::feed(std::string_view bytes, Time now) {
  // An empty read must not restamp last_, or it would prolong the wait of a lone Esc.
  if (bytes.empty()) return;
  pending_ += bytes;
  last_ = now;
}

std::string KeyDecoder::next(Time now) {
  if (pending_.empty()) return {};
  const bool expired = now - last_ >= escape_wait_;
  const auto lead = static_cast<unsigned char>(pending_[0]);
  auto take = [&](std::size_t n, std::string key) {
    pending_.erase(0, n);
    return key;
  };
  if (lead == kEsc) {
    std::size_t length = 0;
    switch (shape_of(pending_, length)) {
      case Shape::Whole:
        return take(length,
                    std::string(sequence_key(std::string_view(pending_).substr(0, length))));
      case Shape::NotSequence:
        // Just the Esc is taken; the bytes after it are read afresh by later calls.
        return take(1, std::string(1, kEsc));
      case Shape::Partial:
        return expired ? take(1, std::string(1, kEsc)) : std::string();
    }
  }
  if (lead < 0x80) return take(1, single(lead));
  // A character outside ASCII is not a key of this system: the whole of it is ignored.
  const std::size_t n = utf8_length(lead);
  for (std::size_t i = 1; i < n && i < pending_.size(); ++i) {
    // A broken character ends before the offending byte: 0xe2 followed by 'a' drops one byte and
    // keeps the 'a' as the next key.
    if ((static_cast<unsigned char>(pending_[i]) & 0xc0) != 0x80)
      return take(i, std::string(kUnknown));
  }
  if (pending_.size() < n && !expired) return {};
  return take(std::min(n, pending_.size()), std::string(kUnknown));
}

std::optional<std::chrono::nanoseconds> KeyDecoder::wait_left(Time now) const {
  if (pending_.empty()) return std::nullopt;
  // Negative once the wait is over, hence the clamp to zero below.
  const std::chrono::nanoseconds left = escape_wait_ - (now - last_);
  return std::max(std::chrono::nanoseconds(0), left);
}

std::chrono::milliseconds escape_wait_from(const char* escdelay) {
  if (escdelay == nullptr || *escdelay == '\0') return KeyDecoder::kDefaultEscapeWait;
  long ms = 0;
  for (const char* p = escdelay; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return KeyDecoder::kDefaultEscapeWait;
    ms = ms * 10 + (*p - '0');
    // Checked at each digit, so a long row of digits cannot overflow ms.
    if (ms > 10000) return KeyDecoder::kDefaultEscapeWait;
  }
  return std::chrono::milliseconds(ms);
}

}  // namespace zembra
