/*
 * Turns the command line into an Options value, or into one line of text about the first thing
 * wrong. parse_options() walks the arguments from left to right, handles the plain switches itself
 * and passes each option with a value to apply(), which checks and stores it. When an option is
 * repeated, the last one wins. The environment is consulted after the walk, and just when no
 * --data was given. Nothing is opened or created here: a folder, disc or printer text is merely
 * checked for not being empty.
 */
#include "start/options.h"

#include <optional>
#include <utility>

namespace zembra {

namespace {

// Gives, for example: bad value for --machine: "3" (1 or 2).
std::string bad(const std::string& option, const std::string& value, const std::string& want) {
  return "bad value for " + option + ": \"" + value + "\" (" + want + ")";
}

// The value of one option; empty and error when it is wrong.
std::string apply(const std::string& option, const std::string& value, Options& o) {
  // The text returned is the error, and empty means accepted. Each branch stores its value after
  // the checks have passed, so a refused value changes nothing in o.
  StartSettings& s = o.settings;
  if (option == "--data") {
    if (value.empty()) return bad(option, value, "a folder");
    o.data = value;
  } else if (option == "--drive") {
    std::string v = value;
    if (v.size() == 2 && v[1] == ':') v.pop_back();
    // Clearing bit 0x20 folds small letters to capitals, so "b:" loses its colon, passes as 'B'
    // and is stored as 2 below.
    if (v.size() != 1 || (v[0] & ~0x20) < 'A' || (v[0] & ~0x20) > 'C') {
      return bad(option, value, "A, B or C");
    }
    s.data_drive = (v[0] & ~0x20) - 'A' + 1;
  } else if (option == "--machine") {
    const auto m = whole_number(value, 1, 2);
    if (!m) return bad(option, value, "1 or 2");
    s.machine_type = *m;
  } else if (option == "--function") {
    const auto f = whole_number(value, 0, 32767);
    if (!f) return bad(option, value, "a whole number from 0 to 32767");
    s.function_number = *f;
  } else if (option == "--colours" || option == "--colors") {
    // Collected here first, so that a bad third number does not leave the first two already
    // stored.
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
      const std::size_t comma = value.find(',', start);
      const bool last = i == 2;
      // A comma must follow the first two numbers and not the third: "7,0" fails in the second
      // round, "7,0,0,1" in the third.
      if (last != (comma == std::string::npos))
        return bad(option, value, "FG,BG,BORDER, each 0 to 15");
      // In the last round comma is npos; the huge count is cut by substr to the rest of the text.
      const auto c = whole_number(std::string_view(value).substr(start, comma - start), 0, 15);
      if (!c) return bad(option, value, "FG,BG,BORDER, each 0 to 15");
      parts[i] = *c;
      start = comma + 1;
    }
    s.foreground = parts[0];
    s.background = parts[1];
    s.border = parts[2];
  } else if (option == "--printer") {
    if (value.empty()) return bad(option, value, "dir:PATH, file:PATH, lp, lp:QUEUE or pdf:PATH");
    o.printer = value;
  } else if (option == "--disc") {
    if (value.empty()) return bad(option, value, "the name of a disc of the library");
    o.disc = value;
  } else if (option == "--date") {
    if (!valid_date(value)) return bad(option, value, "a date MM/DD/YYYY");
    s.date = value;
  }
  return {};
}

// Keep this list in step with apply(): a name listed here without a branch there would be accepted
// and silently do nothing, and a branch without its name here would not be reached.
bool takes_value(const std::string& option) {
  static constexpr std::string_view kWithValue[] = {"--data",     "--drive",   "--machine",
                                                    "--function", "--colours", "--colors",
                                                    "--printer",  "--date",    "--disc"};
  for (std::string_view o : kWithValue) {
    if (o == option) return true;
  }
  return false;
}

// The first usable setting wins, and an empty one counts as not set. An empty path means that none
// was usable; parse_options() turns that into an error.
std::filesystem::path default_data(const Environment& env) {
  if (!env.zembra_data.empty()) return env.zembra_data;
  // A relative XDG_DATA_HOME is to be ignored.
  if (!env.xdg_data_home.empty() && env.xdg_data_home[0] == '/') {
    return std::filesystem::path(env.xdg_data_home) / "zembra";
  }
  if (!env.home.empty()) return std::filesystem::path(env.home) / ".local" / "share" / "zembra";
  return {};
}

}  // namespace

// The slashes are tested at fixed places, so month and day need their leading zeros: "1/5/2024" is
// refused by its length.
bool valid_date(const std::string& text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
  const auto month = whole_number(std::string_view(text).substr(0, 2), 1, 12);
  const auto day = whole_number(std::string_view(text).substr(3, 2), 1, 31);
  const auto year = whole_number(std::string_view(text).substr(6, 4), 1, 9999);
  // Must come before the table lookup, which uses the month as an index.
  if (!month || !day || !year) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when divisible by 400: 02/29/2000 passes, 02/29/1900 does not.
  const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
  const int days = kDays[*month - 1] + (*month == 2 && leap ? 1 : 0);
  return *day <= days;
}

Result<Options> parse_options(const std::vector<std::string>& args, const Environment& env) {
  Options o;
  bool data_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::optional<std::string> value;
    // Splits at the first '=', so "--data=/a=b" keeps "/a=b" as its value. "--data=" gives a value
    // that is present but empty; apply() refuses it, and the next argument is not taken in its
    // place.
    if (const std::size_t eq = option.find('=');
        option.starts_with("--") && eq != std::string::npos) {
      value = option.substr(eq + 1);
      option.resize(eq);
    }
    if (option == "--help" || option == "-h" || option == "--version" || option == "--studio" ||
        option == "--library") {
      if (value) return Status::failure("option " + option + " takes no value");
      if (option == "--studio") o.settings.studio = true;
      if (option == "--library") o.library = true;
      if (option == "--version") o.version = true;
      if (option == "--help" || option == "-h") o.help = true;
      // The walk goes on even after --help or --version, so a wrong argument later in the line is
      // still reported.
      continue;
    }
    if (!takes_value(option)) {
      return Status::failure(
          (option.starts_with("-") ? "unknown option " : "unexpected argument ") + args[i]);
    }
    if (!value) {
      if (i + 1 >= args.size()) return Status::failure("option " + option + " needs a value");
      // The next argument is taken whatever it looks like, even with leading dashes, and the loop
      // then skips it.
      value = args[++i];
    }
    if (std::string refused = apply(option, *value, o); !refused.empty()) {
      return Status::failure(std::move(refused));
    }
    if (option == "--data") data_given = true;
  }
  if (!data_given) {
    o.data = default_data(env);
    // Help and version need no data folder, so they work with an empty environment.
    if (o.data.empty() && !o.help && !o.version) {
      return Status::failure("no data folder: give --data DIR, or set ZEMBRA_DATA or HOME");
    }
  }
  return o;
}

// The defaults named in this text are written by hand, not taken from the settings, so a changed
// default has to be changed here too.
std::string usage_text() {
  return "usage: zembra [options]\n"
         "  --data DIR              the library of data discs: each disc a folder DIR/NAME\n"
         "                          with its drives A, B, C inside; drive folders straight in\n"
         "                          DIR are the disc \"default\" (default $ZEMBRA_DATA, else\n"
         "                          $XDG_DATA_HOME/zembra, else ~/.local/share/zembra)\n"
         "  --disc NAME             open that disc of the library (without it: the library\n"
         "                          screen when the library holds more than one disc)\n"
         "  --library               show the library screen even with one disc\n"
         "  --drive A|B|C           the drive holding the data disc (default B)\n"
         "  --machine 1|2           1: IBM PC console, 2: KAYPRO II console (default 1)\n"
         "  --function N            the kind of work whose files are used (default 0)\n"
         "  --colours FG,BG,BORDER  colour numbers 0 to 15 (default 7,0,0; NO_COLOR turns\n"
         "                          colours off)\n"
         "  --printer DEST          where print jobs go: dir:PATH, file:PATH, lp, lp:QUEUE or\n"
         "                          pdf:PATH (default dir:DIR/PRINTER); another one is named\n"
         "                          once on the screen after its first job\n"
         "  --date MM/DD/YYYY       the date on printed pages (default today)\n"
         "  --studio                open the studio identification form first\n"
         "  --help                  show this text\n"
         "  --version               show the version\n"
         "ZEMBRA_DEBUG_LOG=FILE logs every byte sent to the terminal and every key read.\n"
         "In the menus: RETURN/BACKSPACE or the arrows move, X chooses, ? shows help; in a\n"
         "screen ESC saves and returns, CTRL-L prints. zembra(1) has the first steps.\n"
         "Without a terminal: zembra find|backup|restore|export|print (each has --help).\n"
         "ESCDELAY=MS is how long a lone ESC waits for the rest of a key (default 10).\n";
}

}  // namespace zembra
