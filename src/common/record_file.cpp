#include "common/record_file.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace zembra {

RecordFile::RecordFile(Disc& disc, std::string name, int record_length)
    : disc_(disc),
      name_(std::move(name)),
      length_(record_length),
      bytes_(disc.read_all(name_, static_cast<std::size_t>(kMostRecordsRead) * record_length)) {}

RecordFile::~RecordFile() {
  // A session ended by a signal unwinds through here: leave the old file whole. A close
  // that failed is not tried again behind the program's back.
  if (dirty_ && !close_tried_ && std::uncaught_exceptions() == 0) {
    static_cast<void>(close());
  }
}

std::optional<std::string> RecordFile::read(int record) const {
  if (record < 1 || record > record_count()) return std::nullopt;
  return bytes_.substr(static_cast<std::size_t>(record - 1) * length_, length_);
}

std::string_view RecordFile::bytes_of(int record) const {
  if (record < 1 || record > record_count()) return {};
  return std::string_view(bytes_).substr(static_cast<std::size_t>(record - 1) * length_, length_);
}

std::string_view RecordFile::bytes_of(int first, int count) const {
  const int last = std::min(first + count - 1, record_count());
  if (first < 1 || last < first) return {};
  return std::string_view(bytes_).substr(static_cast<std::size_t>(first - 1) * length_,
                                         static_cast<std::size_t>(last - first + 1) * length_);
}

std::uint8_t RecordFile::status(int record) const {
  if (record < 1 || record > record_count()) return 0;
  return static_cast<std::uint8_t>(bytes_[static_cast<std::size_t>(record - 1) * length_]);
}

void RecordFile::write(int record, std::string_view bytes) {
  if (record < 1) return;
  const auto start = static_cast<std::size_t>(record - 1) * length_;
  const auto end = start + length_;
  if (bytes_.size() < end) {
    // Keep a partial last record's bytes out of the way: records are whole or absent.
    bytes_.resize(static_cast<std::size_t>(record_count()) * length_);
    bytes_.resize(end, '\0');
  }
  const std::string_view kept = bytes.substr(0, length_);
  bytes_.replace(start, kept.size(), kept);
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start + kept.size()),
              length_ - static_cast<int>(kept.size()), '\0');
  dirty_ = true;
}

Status RecordFile::close() {
  close_tried_ = true;
  if (!dirty_) return {};
  disc_.before_save();
  Status saved = disc_.replace(name_, bytes_);
  if (saved) dirty_ = false;
  return saved;
}

Status close_together(std::initializer_list<RecordFile*> files) {
  std::vector<std::pair<std::string, std::string>> writes;
  Disc* disc = nullptr;
  for (RecordFile* f : files) {
    if (f == nullptr) continue;  // a file the caller had no need to open
    f->close_tried_ = true;
    if (f->dirty_) writes.emplace_back(f->name_, f->bytes_);
    disc = &f->disc_;
  }
  if (writes.empty()) return {};
  disc->before_save();
  Status saved = disc->replace_all(writes);
  if (!saved) return saved;
  for (RecordFile* f : files) {
    if (f != nullptr) f->dirty_ = false;
  }
  return saved;
}

}  // namespace zembra
