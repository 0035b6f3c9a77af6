// Print jobs as PDF pages: the line printer's 80 columns in Courier, about 66 lines a
// sheet, a new sheet at every form feed, as a continuous-form printer would feed them.

#include <hpdf.h>

#include <cstdio>
#include <string>
#include <vector>

#include "start/printer_parts.h"

namespace zembra::printing {

namespace {

struct Sheet {
  HPDF_PageSizes size;
  float width;
  float height;
};

constexpr Sheet letter{HPDF_PAGE_SIZE_LETTER, 612.0F, 792.0F};
constexpr int columns = 80;
constexpr int lines_per_page = 66;
constexpr float font_size = 10.0F;     // Courier is 0.6 of its size wide: 6 points a column
constexpr float line_spacing = 11.0F;  // 66 lines in 726 of the sheet's 792 points
constexpr float column_width = 6.0F;
constexpr float top_margin = (letter.height - lines_per_page * line_spacing) / 2;
constexpr float left_margin = (letter.width - columns * column_width) / 2;
constexpr int tab_width = 8;

using Page = std::vector<std::string>;

bool blank(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

bool blank(const Page& page) {
  for (const std::string& line : page) {
    if (!blank(line)) return false;
  }
  return true;
}

// The job cut into pages of lines: a form feed ends a page, CR LF (or a lone CR or LF)
// ends a line, a line longer than 80 columns goes on in the next, and a page fuller
// than the sheet goes on to the next sheet.
std::vector<Page> pages_of(std::string_view job) {
  std::vector<Page> pages(1);
  std::string line;
  bool line_open = false;
  const auto end_line = [&] {
    if (pages.back().size() == lines_per_page) pages.emplace_back();
    pages.back().push_back(std::move(line));
    line.clear();
    line_open = false;
  };
  const auto put = [&](char c) {
    if (line.size() == columns) end_line();
    line += c;
    line_open = true;
  };
  for (std::size_t i = 0; i < job.size(); ++i) {
    const auto c = static_cast<unsigned char>(job[i]);
    if (c == '\f') {
      if (line_open) end_line();
      pages.emplace_back();
    } else if (c == '\n') {
      end_line();
    } else if (c == '\r') {
      if (i + 1 < job.size() && job[i + 1] == '\n') ++i;
      end_line();
    } else if (c == '\t') {
      do {
        put(' ');
      } while (line.size() % tab_width != 0);
    } else if (c >= 32 && c < 127) {
      put(static_cast<char>(c));
    } else if (c >= 127) {
      put('?');  // the printer's character set is plain ASCII
    }
  }
  if (line_open) end_line();
  // What follows the last form feed is a page only when something prints on it.
  if (pages.size() > 1 && blank(pages.back())) pages.pop_back();
  return pages;
}

struct Failure {
  HPDF_STATUS error = 0;
  HPDF_STATUS detail = 0;
};

void HPDF_STDCALL note_failure(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
  auto* failure = static_cast<Failure*>(user_data);
  if (failure->error == 0) {
    failure->error = error;
    failure->detail = detail;
  }
}

class Document {
 public:
  explicit Document(Failure& failure) : doc_(HPDF_New(note_failure, &failure)) {}
  ~Document() {
    if (doc_ != nullptr) HPDF_Free(doc_);
  }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  HPDF_Doc get() const { return doc_; }

 private:
  HPDF_Doc doc_;
};

Status reason(const Failure& failure) {
  char text[64];
  std::snprintf(text, sizeof text, "PDF not made: libharu error 0x%04X/%u",
                static_cast<unsigned>(failure.error), static_cast<unsigned>(failure.detail));
  return Status::failure(text);
}

void draw(HPDF_Doc doc, HPDF_Font font, const Page& lines) {
  HPDF_Page page = HPDF_AddPage(doc);
  if (page == nullptr) return;
  HPDF_Page_SetSize(page, letter.size, HPDF_PAGE_PORTRAIT);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, font_size);
  HPDF_Page_SetTextLeading(page, line_spacing);
  // The first baseline sits one line below the top margin, less the descent.
  HPDF_Page_MoveTextPos(page, left_margin, letter.height - top_margin - line_spacing + 2.0F);
  for (const std::string& line : lines) {
    const std::size_t end = line.find_last_not_of(' ');
    if (end != std::string::npos) HPDF_Page_ShowText(page, line.substr(0, end + 1).c_str());
    HPDF_Page_MoveToNextLine(page);
  }
  HPDF_Page_EndText(page);
}

}  // namespace

Result<std::string> render_pdf(std::string_view job) {
  Failure failure;
  Document doc(failure);
  if (doc.get() == nullptr) return Status::failure("PDF not made: out of memory");
  // Uncompressed, so that the text stays findable in the file.
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_NONE);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "ZEMBRA");
  HPDF_Font font = HPDF_GetFont(doc.get(), "Courier", nullptr);
  if (font == nullptr) return reason(failure);
  for (const Page& page : pages_of(job)) {
    draw(doc.get(), font, page);
    if (failure.error != 0) return reason(failure);
  }
  if (HPDF_SaveToStream(doc.get()) != HPDF_OK || failure.error != 0) return reason(failure);
  std::string pdf;
  pdf.reserve(HPDF_GetStreamSize(doc.get()));
  for (;;) {
    HPDF_BYTE buffer[4096];
    HPDF_UINT32 size = sizeof buffer;
    const HPDF_STATUS status = HPDF_ReadFromStream(doc.get(), buffer, &size);
    pdf.append(reinterpret_cast<const char*>(buffer), size);
    if (status == HPDF_STREAM_EOF) break;
    if (status != HPDF_OK) return reason(failure);
  }
  return pdf;
}

}  // namespace zembra::printing
