#pragma once
// The hand-over block: the only values that travel from one program to the next.

#include <cstdint>

namespace zembra {

struct HandOverBlock {
  std::int16_t screen_number = 0;
  std::int16_t account_number = 0;
  std::int16_t album_number = 0;
  std::int16_t data_drive = 0;
  std::int16_t machine_type = 0;
  std::int16_t album_entry = 0;
  std::int16_t function_number = 0;
  std::int16_t queue_item = 0;
  std::int16_t queue_pending = 0;
  std::int16_t queue_batch = 0;
  float foreground_colour = 0.0F;
  float background_colour = 0.0F;
  float border_colour = 0.0F;
  // Ours, beside the block's values: set by the list editor's automatic set-up of the proof
  // directory, so that the proof screen it leads to keeps telling why until the first key.
  bool proof_auto_setup = false;
};

// A colour field as applied: the nearest whole number.
int colour_number(float colour);

}  // namespace zembra
