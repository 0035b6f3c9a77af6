// Random bytes as every data file of an account and the studio, then a program run on
// them with a few keys: every program must draw its screen and end without a crash, a
// hang or a read outside a buffer, whatever the files hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/common.h"
#include "formedit/formedit.h"
#include "listedit/listedit.h"
#include "menu/menu.h"
#include "photoreq/photoreq.h"
#include "photosummary/photosummary.h"
#include "reports/reports.h"
#include "setup/setup.h"
#include "support/test_machine.h"

namespace {

using namespace zembra;

constexpr ProgramFn kPrograms[] = {zemb01::run, zemb02::run, zemb03::run, zemb04::run, zemb05::run,
                                   zemb06::run, zemb07::run, zemb08::run, zemb09::run};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string bytes(std::size_t n) {
    n = std::min(n, size_ - at_);
    std::string out(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  test::TestMachine m;
  const ProgramFn program = kPrograms[in.byte() % std::size(kPrograms)];
  m.block.screen_number = static_cast<std::int16_t>(in.byte() % 44);
  const std::uint8_t flags = in.byte();
  m.block.machine_type = static_cast<std::int16_t>(1 + (flags & 1));
  m.block.account_number = static_cast<std::int16_t>(1 + ((flags >> 1) & 1));
  m.block.queue_item = (flags & 4) != 0 ? static_cast<std::int16_t>(2 + (flags >> 4) % 14) : 0;
  m.block.album_number = static_cast<std::int16_t>(1 + (flags >> 3) % 3);
  m.block.album_entry = 1;
  const char* files[] = {"B:FINT.ZEM",   "B:PINT.ZEM",   "B:GINT.ZEM",  "B:NDE01.ZEM",
                         "B:IDE01.ZEM",  "B:FDE01.ZEM",  "B:APR01.ZEM", "B:ADE01.ZEM",
                         "B:PDE01.ZEM",  "B:GDE01.ZEM",  "B:MDE01.ZEM", "B:CUSDIR.ZEM",
                         "B:MASINT.ZEM", "B:CUST01.ZEM", "B:HEAD.ZEM",  "B:TOTEMP.ZEM"};
  for (const char* name : files) m.put_file(name, in.bytes(std::size_t{in.byte()} * 8));
  // A few keys an operator might type on any screen, then leave.
  for (const char* k : {"A", "1", "\r", "\x0e", "\x10", "\x0c", "\r", "\x1b", "\x1b", "\x1b"}) {
    m.key(k);
  }
  m.run(program);
  return 0;
}
