#include <cerrno>

#include "start/system.h"

namespace zembra {

StartResult start_program(HandOverBlock& block, Machine& machine, const StartSettings& settings) {
  block = HandOverBlock{};
  block.machine_type = static_cast<std::int16_t>(settings.machine_type);
  block.data_drive = static_cast<std::int16_t>(settings.data_drive);
  block.function_number = static_cast<std::int16_t>(settings.function_number);
  block.foreground_colour = static_cast<float>(settings.foreground);
  block.background_colour = static_cast<float>(settings.background);
  block.border_colour = static_cast<float>(settings.border);
  block.account_number = 0;

  StartResult result;
  machine.disc.remove_leftovers(drive_prefix(block));
  RecordFile master(machine.disc, master_file(block), kFormRecordLength);
  FormRecord date = read_form_record(master, master::kDate);
  date.set_chars(21, 10, settings.date.empty() ? machine.clock.today() : settings.date);
  write_form_record(master, master::kDate, date);
  // A disc whose studio has not yet named itself starts with the studio identification.
  const bool identified = master.status(master::kIdentification) == kLive;
  // A disc that takes no writes still lets the studio look and print: the date stays as it
  // was, the menu says why, and every save says why it cannot be made.
  if (const Status saved = master.close();
      !saved && machine.disc.read_failure(master.name()).empty()) {
    const int code = saved.code();
    machine.disc.tell(code == EROFS    ? "DATA DISC IS READ-ONLY  -  NOTHING CAN BE SAVED"
                      : code == ENOSPC ? "DATA DISC IS FULL  -  NOTHING CAN BE SAVED"
                                       : "DATA DISC CANNOT BE WRITTEN: " + saved.error());
  }
  if (settings.studio || !identified) {
    block.screen_number = 1;
    result.first = ProgramName::ZEMB01;
  }
  return result;
}

}  // namespace zembra
