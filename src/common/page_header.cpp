#include "common/page_header.h"

#include "common/file_names.h"
#include "common/form_files.h"
#include "common/text.h"

namespace zembra {

namespace {

PageHeaderData header_data(const HandOverBlock& block, const RecordFile& master,
                           const RecordFile* cust) {
  PageHeaderData data;
  data.date = read_form_record(master, master::kDate).chars(21, 10);
  const FormRecord r31 = read_form_record(master, master::kIdentification);
  const FormRecord r32 = read_form_record(master, master::kIdentification + 1);
  data.identification = {r31.chars(1, 40),
                         r31.chars(41, 40),
                         r32.chars(1, 40),
                         r32.chars(41, 40),
                         read_form_record(master, master::kIdentification + 2).chars(1, 40),
                         read_form_record(master, master::kIdentification + 3).chars(1, 40)};
  data.account_open = block.account_number >= 1;
  if (data.account_open && cust != nullptr) {
    const FormRecord r = read_form_record(*cust, customer::kFactSheet);
    if (r.status == 9) {
      data.account_text = r.chars(1, 5);
      data.customer_name = r.chars(51, 15);
    }
  }
  return data;
}

}  // namespace

PageHeaderData read_page_header_data(Disc& disc, const HandOverBlock& block) {
  const RecordFile master(disc, master_file(block), kFormRecordLength);
  if (block.account_number < 1) return header_data(block, master, nullptr);
  const RecordFile cust(disc, customer_file(block), kFormRecordLength);
  return header_data(block, master, &cust);
}

PageHeaderData read_page_header_data(Disc& disc, const HandOverBlock& block,
                                     const RecordFile& already_read) {
  if (already_read.name() == master_file(block)) {
    if (block.account_number < 1) return header_data(block, already_read, nullptr);
    const RecordFile cust(disc, customer_file(block), kFormRecordLength);
    return header_data(block, already_read, &cust);
  }
  const RecordFile master(disc, master_file(block), kFormRecordLength);
  if (block.account_number < 1) return header_data(block, master, nullptr);
  if (already_read.name() == customer_file(block)) return header_data(block, master, &already_read);
  const RecordFile cust(disc, customer_file(block), kFormRecordLength);
  return header_data(block, master, &cust);
}

void print_header_box(PrintJob& job, const PageHeaderData& data, int page_number,
                      std::string_view name_label) {
  const std::string stars(79, '*');
  // Each boxed line made in the same two buffers: a report prints this box on every page.
  std::string line;
  std::string right;
  line.reserve(80);
  right.reserve(42);
  auto boxed = [&](std::string_view label, std::string_view value, std::string_view id) {
    line.assign(label);
    line += value;
    right.assign(id.substr(0, 40));
    right.resize(40, ' ');
    right += " *";
    place(line, 38, right);
    job.line(line);
  };
  job.line(stars);
  boxed(name_label, data.customer_name, data.identification[0]);
  boxed("* ACCT: ", data.account_text, data.identification[1]);
  boxed("* ", "", data.identification[2]);
  boxed("* DATE: ", data.date, data.identification[3]);
  boxed("* PAGE:", printed_number(page_number), data.identification[4]);
  job.line(stars);
}

std::string account_line(const PageHeaderData& data) {
  // An account whose fact sheet was never saved still keeps the line's columns.
  std::string line =
      "  ACCT#: " + fit(data.account_text, 5) + "   NAME: " + fit(data.customer_name, 15);
  place(line, 39, data.identification[0]);
  return line;
}

}  // namespace zembra
