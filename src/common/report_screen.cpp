#include "common/report_screen.h"

#include "common/file_names.h"
#include "common/list_files.h"
#include "common/records.h"
#include "common/text.h"

namespace zembra {

void clear_message_line(Console& console, int width) {
  blank_field(console, kMessageRow, width);
}

void show_message(Console& console, int width, std::string_view text) {
  clear_message_line(console, width);
  console.write(text);
}

void show_account_line(Console& console, const PageHeaderData& data) {
  // Written from column 1 of its own row: from where the set-up leaves the cursor (after
  // the last legend line) the line would run past column 80 and scroll the picture.
  go_to_row(console, kAccountRow);
  console.write(fit(account_line(data), 79));
  if (steered(console)) go_to_row(console, message_row(console));
}

void tell_operator(Console& console, int row, std::string_view text) {
  // What stood on the row comes back afterwards (the total, a menu line).
  const std::string before = console.screen().text(row, 1, 79);
  go_to_row(console, row);
  // The key wanted is asked for: the operator's next key (an ESC meant to leave) is not
  // taken by surprise.
  constexpr std::string_view kAsk = "  -  PRESS ANY KEY";
  const std::string told =
      text.size() + kAsk.size() <= 79 ? std::string(text) + std::string(kAsk) : std::string(text);
  console.write(fit(told, 79));
  console.wait_key();
  to_row_start(console, row);
  console.write(before);
  if (steered(console)) console.write('\r');
}

std::vector<std::string> read_size_words(Disc& disc, const HandOverBlock& block) {
  std::vector<std::string> words;
  for (const std::string& name :
       read_names(disc, studio_file(block, kFint.stem), kFint, kMaxSizes)) {
    words.push_back(first_word(name));
  }
  return words;
}

std::string size_word(const std::vector<std::string>& words, int index) {
  if (index < 1 || index > static_cast<int>(words.size())) return {};
  return words[static_cast<std::size_t>(index - 1)];
}

ProgramName tell_no_data(HandOverBlock& block, Clock& clock, bool queued,
                         const std::function<void(std::string_view)>& show) {
  if (queued) {
    mark_no_data(block);
  } else {
    show("NO DATA INPUT FOR THIS FUNCTION ");
    clock.pause(kReadingTime);
  }
  return ProgramName::ZEMB02;
}

}  // namespace zembra
