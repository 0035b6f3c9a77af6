// Random bytes as every kind of data file: every reader must take them as the rules of
// the data files say, without a crash or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/common.h"
#include "support/test_machine.h"

namespace {

using namespace zembra;

constexpr const Layout* kLayouts[] = {&kFint, &kPint, &kGint, &kNde, &kIde, &kFde,
                                      &kApr,  &kAde,  &kPde,  &kGde, &kMde, &kCusdir};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  test::TestMachine m;
  m.block.account_number = 1;
  const Layout& layout = *kLayouts[data[0] % std::size(kLayouts)];
  const std::string name = list_file_name(m.block, layout);
  m.put_file(name, bytes);
  for (const Record& r : read_list(m.disc, name, layout, 1, 300)) {
    const std::string again = encode(layout, r);
    if (again.size() != static_cast<std::size_t>(layout.record_length)) __builtin_trap();
  }
  read_names(m.disc, name, layout, 99);
  count_live(m.disc, name, layout, 265);
  // The same bytes as the form files, the header file and the work file.
  m.put_file(master_file(m.block), bytes);
  m.put_file(customer_file(m.block), bytes);
  m.put_file(header_file(m.block), bytes);
  const PageHeaderData header = read_page_header_data(m.disc, m.block);
  if (header.date.size() != 10 || header.customer_name.size() > 15) __builtin_trap();
  const RecordFile head(m.disc, header_file(m.block), kHeaderRecordLength);
  read_header_lines(head);
  read_label_records(head, 40);
  RecordFile apr(m.disc, name, layout.record_length);
  if (layout.stem == "ADE") update_album_index_entry(apr, 1 + data[0] % 3, " 12", "X");
  return 0;
}
