// ZEMB01: prepares the numbered screen named in the hand-over block, stores its header lines
// or label records in HEAD.ZEM, draws its first picture and hands over to its program.

#include <string>

#include "common/common.h"
#include "common/cursor.h"
#include "setup/catalogue.h"
#include "setup/setup.h"

namespace zembra::zemb01 {

namespace {

using setup::ScreenEntry;
using setup::ScreenKind;
using setup::SideData;

constexpr int kProductCodes = 30;
constexpr int kSizeNames = 15;
constexpr int kPurchasers = 50;
constexpr int kTaskRecords = 8;  // master records 23 to 30, four task names each
constexpr int kDashes = 79;

// A name from the data disc shown on the console: control bytes would move the cursor.
std::string shown(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return out;
}

std::uint8_t status_of(const std::string& bytes) {
  return static_cast<std::uint8_t>(bytes[0]);
}

std::string first_field(const Layout& layout, const std::string& bytes) {
  return shown(decode(layout, bytes).fields[0].text);
}

void read_product_codes(Machine& machine, const HandOverBlock& block, SideData& data) {
  const RecordFile file(machine.disc, list_file_name(block, kPint), kPint.record_length);
  for (int r = 1; r <= kProductCodes; ++r) {
    const auto bytes = file.read(r);
    if (!bytes || status_of(*bytes) == kEndRecord) break;
    // a record that is not live leaves its code empty, and the reading goes on
    if (status_of(*bytes) == kLive) {
      data.product_codes[static_cast<std::size_t>(r - 1)] = first_field(kPint, *bytes);
    }
  }
}

// Screen 13 reads up to the end record; screens 26 and 27 stop at the first record that is
// not live and keep ten blanks for every size not defined.
void read_size_names(Machine& machine, const HandOverBlock& block, bool live_only, SideData& data) {
  if (live_only) data.size_names.fill(std::string(10, ' '));
  const RecordFile file(machine.disc, list_file_name(block, kFint), kFint.record_length);
  for (int r = 1; r <= kSizeNames; ++r) {
    const auto bytes = file.read(r);
    if (!bytes) break;
    const std::uint8_t status = status_of(*bytes);
    if (live_only ? status != kLive : status == kEndRecord) break;
    data.size_names[static_cast<std::size_t>(r - 1)] = first_field(kFint, *bytes);
  }
}

void read_album_heading(Machine& machine, const HandOverBlock& block, SideData& data) {
  std::array<std::string, kPurchasers> names;
  const RecordFile purchasers(machine.disc, list_file_name(block, kNde), kNde.record_length);
  for (int r = 1; r <= kPurchasers; ++r) {
    const auto bytes = purchasers.read(r);
    if (bytes && status_of(*bytes) == kLive) {
      names[static_cast<std::size_t>(r - 1)] = first_field(kNde, *bytes);
    }
  }
  data.album_entry = block.album_entry;
  if (block.album_entry < 1) return;
  const RecordFile albums(machine.disc, list_file_name(block, kAde), kAde.record_length);
  const auto bytes = albums.read(block.album_entry);
  // only a live album entry has a purchaser and a page size to show
  if (!bytes || status_of(*bytes) != kLive) return;
  const Record album = decode(kAde, *bytes);
  const int index = album.fields[ade::purchaser].index;
  if (index >= 1 && index <= kPurchasers)
    data.purchaser = names[static_cast<std::size_t>(index - 1)];
  data.page_size = shown(album.fields[ade::album_size].text);
}

void read_task_names(Machine& machine, const HandOverBlock& block, SideData& data) {
  data.task_names.fill(std::string(20, ' '));
  const RecordFile master(machine.disc, master_file(block), kFormRecordLength);
  for (int m = 1; m <= kTaskRecords; ++m) {
    // the names are shown whatever the record's status; a missing record shows blanks
    const auto bytes = master.read(master::kTaskNames + m - 1);
    if (!bytes) continue;
    const std::string text = shown(fit(std::string_view(*bytes).substr(1), 80));
    for (int j = 0; j < 4; ++j) {
      data.task_names[static_cast<std::size_t>(4 * (m - 1) + j)] =
          text.substr(static_cast<std::size_t>(20 * j), 20);
    }
  }
}

SideData read_side_data(Machine& machine, const HandOverBlock& block) {
  SideData data;
  switch (block.screen_number) {
    case 12:
      read_product_codes(machine, block, data);
      break;
    case 13:
      read_size_names(machine, block, false, data);
      break;
    case 14:
      read_album_heading(machine, block, data);
      break;
    case 19:
      read_task_names(machine, block, data);
      break;
    case 26:
    case 27:
      read_size_names(machine, block, true, data);
      break;
    default:
      break;
  }
  return data;
}

// The console holds 80 columns: a longer line would run on into the next row.
void draw_line(Console& console, std::string_view text) {
  console.write_line(text.substr(0, Screen::kColumns));
}

void draw_legend(Console& console, const std::vector<std::string>& legend) {
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const std::string line = trim_right(legend[i]).substr(0, Screen::kColumns - 1);
    // the last line ends without a line end so that the screen does not move up
    if (i + 1 < legend.size()) {
      console.write_line(line);
    } else {
      console.write(line);
    }
  }
}

// HEAD.ZEM could not be written: the serving program would work from stale headings.
ProgramName header_not_written(Console& console, const std::string& error) {
  console.clear_screen();
  console.write_line("SCREEN HEADER FILE NOT WRITTEN");
  console.write_line(std::string_view(error).substr(0, Screen::kColumns - 1));
  console.write("PRESS ANY KEY TO RETURN TO THE MENU ");
  console.wait_key();
  return ProgramName::ZEMB02;
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  const ScreenEntry& screen = setup::screen_entry(block.screen_number);
  if (screen.kind == ScreenKind::Unused) return ProgramName::ZEMB02;

  Console& console = machine.console;
  console.set_colours(colour_number(block.foreground_colour),
                      colour_number(block.background_colour), colour_number(block.border_colour));
  const SideData data = read_side_data(machine, block);
  const bool form = screen.kind == ScreenKind::Form;

  RecordFile head(machine.disc, header_file(block), kHeaderRecordLength);
  std::array<std::string, 8> lines;
  setup::FormPicture picture;
  if (form) {
    picture = setup::form_picture(screen, block.machine_type, data);
    write_label_records(head, picture.labels);
  } else {
    lines = setup::header_lines(screen, block.machine_type, data);
    write_header_lines(head, lines);
  }
  if (const Status saved = head.close(); !saved) return header_not_written(console, saved.error());

  console.clear_screen();
  if (form) {
    for (const std::string& row : picture.rows) draw_line(console, row);
    draw_line(console, "");
  } else {
    draw_line(console, lines[0]);
    draw_line(console, "");
    for (std::size_t i = 2; i < lines.size(); ++i) draw_line(console, lines[i]);
    for (const std::string& row : setup::lower_rows(screen, data)) draw_line(console, row);
  }
  draw_line(console, repeat('-', kDashes));
  draw_legend(console, setup::key_legend(screen));

  if (steered(console) && screen.served_by == ProgramName::ZEMB04) {
    // The form editor steers from here: the empty row above the dashed line.
    console.write('\r');
    up(console, 2);
  }
  return screen.served_by;
}

}  // namespace zembra::zemb01
