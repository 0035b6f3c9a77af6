#pragma once
// What the invoices and reports read of an account and of the studio's tables.

#include <optional>
#include <string>
#include <vector>

#include "common/common.h"
#include "common/record_view.h"

namespace zembra {

struct Album {
  int purchaser = 0;
  std::string page_size;
  int block = 0;  // the album's block in the album pages
  RecordList pages;
};

struct AccountData {
  // Studio tables.
  RecordList sizes;
  RecordList products;
  RecordList folios;
  // The account's lists.
  std::vector<std::string> purchasers;
  RecordList proofs;
  // The format letter of each proof of the directory, as stored (blank for none).
  std::vector<char> proof_formats;
  RecordList photos;
  RecordList folio_purchases;
  RecordList product_purchases;
  RecordList payments;
  std::vector<Album> albums;
};

// The lists a report reads; the others stay empty. A report reads only what it shows.
struct Lists {
  bool sizes = false;
  bool products = false;
  bool folios = false;
  bool purchasers = false;
  bool proofs = false;
  bool proof_formats = false;  // the proofs' format letters only
  bool photos = false;
  bool folio_purchases = false;
  bool product_purchases = false;
  bool payments = false;
  bool albums = false;  // the album index and the album pages
};

AccountData read_account(Disc& disc, const HandOverBlock& block, const Lists& lists);

// The entry `index` (from 1) of a table, or nothing.
std::optional<RecordView> entry_at(const RecordList& table, int index);
// A name of a lookup table, blanks cut off the end; empty when there is none.
std::string name_at(const std::vector<std::string>& names, int index);
std::string size_name(const AccountData& data, int index);

// A stored number as a whole number (nearest, a half away from zero).
long stored_number(std::string_view text);

}  // namespace zembra
