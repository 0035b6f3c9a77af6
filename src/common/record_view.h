#pragma once
// The one form a list is read in: a record's fields read in place from the file's bytes,
// nothing copied or decoded until it is asked for. Only an editor that changes entries
// makes a Record of its own (decode).

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "common/record_file.h"
#include "common/records.h"
#include "common/text.h"

namespace zembra {

class RecordView {
 public:
  // bytes: one whole record, as RecordFile::bytes_of gives it; the view is valid as long
  // as those bytes are.
  RecordView(const Layout& layout, std::string_view bytes) : layout_(&layout), bytes_(bytes) {}

  // The record's bytes, status byte first.
  std::string_view bytes() const { return bytes_; }

  std::uint8_t status() const {
    return bytes_.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(bytes_[0]);
  }
  // A text field as stored, blanks included (what decode puts in Field::text).
  std::string_view text(int field) const {
    const std::size_t at = offset(field);
    if (at >= bytes_.size()) return {};
    return bytes_.substr(at, static_cast<std::size_t>(field_layout(field).width));
  }
  // An index field (what decode puts in Field::index).
  std::int16_t index(int field) const {
    const std::size_t at = offset(field);
    return at < bytes_.size() ? int16_from(bytes_.substr(at, 2)) : std::int16_t{0};
  }

 private:
  const FieldLayout& field_layout(int field) const {
    return layout_->fields[static_cast<std::size_t>(field)];
  }
  std::size_t offset(int field) const { return layout_->offsets[static_cast<std::size_t>(field)]; }
  const Layout* layout_;
  std::string_view bytes_;
};

// A list as every reader reads it: the run of live records from first_record, at most
// max_entries, read into one block and viewed in place. A file's records are whole (bytes
// after its last whole record are no record), so the views give what decode would.
class RecordList {
 public:
  RecordList() = default;
  RecordList(const RecordFile& file, const Layout& layout, int first_record, int max_entries);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  RecordView operator[](std::size_t i) const {
    const auto length = static_cast<std::size_t>(layout_->record_length);
    return {*layout_, std::string_view(bytes_).substr(i * length, length)};
  }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = RecordView;
    using difference_type = std::ptrdiff_t;
    iterator(const RecordList& list, std::size_t at) : list_(&list), at_(at) {}
    RecordView operator*() const { return (*list_)[at_]; }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    const RecordList* list_;
    std::size_t at_;
  };
  iterator begin() const { return {*this, 0}; }
  iterator end() const { return {*this, count_}; }

 private:
  const Layout* layout_ = nullptr;
  std::string bytes_;  // the records one after another; views are made from it when asked
  std::size_t count_ = 0;
};

}  // namespace zembra
