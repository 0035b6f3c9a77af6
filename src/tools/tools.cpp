// The subcommand table, --help, the parsing of the arguments and the library options.

#include "tools/tools.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "tools/tool_parts.h"

namespace zembra::tools {
namespace {

// rule_of searches this table before the command's own, so a name repeated in a command's table
// would never be reached there. An entry here only makes parse accept the option and --help show
// it. Its effect comes from Call: place() passes on --data, --drive and --function, and disc()
// reads --disc.
constexpr OptionRule kLibraryOptions[] = {
    {"--data", "DIR",
     "the library (default $ZEMBRA_DATA, else $XDG_DATA_HOME/zembra, else "
     "~/.local/share/zembra)"},
    {"--disc", "NAME", "the disc of the library (needed when it holds more than one)"},
    {"--drive", "A|B|C", "the drive of the disc holding the data (default B)"},
    {"--function", "N", "the kind of work whose files are used (default 0)"},
};

// The 10 in this text is typed by hand and must agree with the default in Call::wait. The rule is
// copied into four command tables; find has no options of its own, so parse refuses --wait there
// as unknown.
constexpr OptionRule kWait = {"--wait", "SECONDS",
                              "how long a disc open in a session is waited for (default 10)"};

// The empty value text of --all is what marks it as a switch for parse. Rules are checked one at a
// time, so parse lets --all and --disc through together.
constexpr OptionRule kBackupOptions[] = {
    {"--all", "", "every disc of the library (the default)"},
    {"--to", "FILE",
     "the archive to write (default backups/zembra-DATE-TIME.tar.xz in the "
     "library)"},
    kWait,
};
constexpr OptionRule kRestoreOptions[] = {
    {"--as", "NEWNAME", "restore the disc under this new name"},
    {"--replace", "", "restore over the disc of that name, keeping it first as a backup"},
    kWait,
};
// "csv|json" is text for the help, not a check: parse would store "xml" for --format just as
// readily.
constexpr OptionRule kExportOptions[] = {
    {"--account", "N", "the account (its number in the customer directory)"},
    {"--format", "csv|json", "CSV files, one a list (default), or one JSON document"},
    {"--to", "DIR", "the folder written into (default the current folder)"},
    kWait,
};
constexpr OptionRule kPrintOptions[] = {
    {"--account", "N", "the account (its number in the customer directory)"},
    {"--reports", "LIST",
     "the printout queue's items, by number (2 to 15) or name, with "
     "commas between, or \"all\""},
    {"--printer", "DEST",
     "where the jobs go: dir:PATH, file:PATH, lp, lp:QUEUE or pdf:PATH "
     "(default dir:DIR/PRINTER)"},
    {"--date", "MM/DD/YYYY", "the date on the printed pages (default today)"},
    kWait,
};

// The fields follow the order of Command. Several neighbours are plain strings, so two of them
// swapped would still compile. The operand field does more than show in a message: when it is not
// empty, parse demands exactly one operand, and when it is empty, parse refuses any.
constexpr Command kCommands[] = {
    {"find",
     "TEXT",
     "Lists every account of the library (or of the disc --disc names) whose customer name\n"
     "or one of whose purchaser names holds TEXT (case and blanks ignored), one line each:\n"
     "disc<TAB>account<TAB>customer<TAB>matching purchaser.",
     {},
     "TEXT",
     "0 something matched, 1 nothing did, 2 bad input",
     run_find},
    {"backup", "[--disc NAME | --all] [--to FILE]",
     "Writes one archive of the chosen discs with a manifest of every file's name, size and\n"
     "SHA-256. Each disc is read while its lock is held; a disc open in a session is waited\n"
     "for, then skipped and said so.",
     kBackupOptions, "",
     "0 every disc backed up, 1 a disc was skipped, 2 bad input or nothing written", run_backup},
    {"restore", "FILE [--disc NAME] [--as NEWNAME] [--replace]",
     "Checks the whole archive against its manifest, then restores its discs (or the one\n"
     "--disc names) as new discs of the library; over an existing disc only with --replace,\n"
     "which first keeps that disc as a backup of its own. An open disc is never replaced.",
     kRestoreOptions, "FILE", "0 restored, 2 bad input, a damaged archive or nothing restored",
     run_restore},
    {"export", "--account N [--format csv|json] [--to DIR]",
     "Writes an account's purchasers, proofs, purchases and payments, with the names\n"
     "resolved, and each purchaser's invoice figures: CSV files (RFC 4180, UTF-8, a header\n"
     "row) or one JSON document.",
     kExportOptions, "", "0 written, 2 bad input or an unwritable destination", run_export},
    {"print", "--account N --reports LIST [--printer DEST]",
     "Prints reports of the printout queue for an account without a terminal, in the\n"
     "queue's order, each job as the report's screen prints it.",
     kPrintOptions, "",
     "0 every job printed, 1 a report had no data, 2 bad input, 3 a destination failed", run_print},
};

// The match is exact, with no abbreviations. The pointer leads into the constant table, so it
// stays valid for the whole run, and Call can keep a reference to the entry.
const Command* command_named(std::string_view name) {
  for (const Command& c : kCommands) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// This rule is for printing only. parse handles --help before it looks up any rule, so rule_of
// never needs to find it.
constexpr OptionRule kHelp = {"--help", "", "show this text"};

// "  --name VALUE" in 24 columns, then the help wrapped at 79 columns.
void option_lines(std::ostringstream& s, std::span<const OptionRule> options) {
  constexpr std::size_t kIndent = 25;
  constexpr std::size_t kWidth = 79;
  for (const OptionRule& o : options) {
    std::string line = "  " + std::string(o.name);
    if (!o.value.empty()) line += " " + std::string(o.value);
    // At least one blank always separates the option from its help: a part of 14 characters is
    // padded to 25, while one of 30 would grow to 31 and start its help later.
    line.resize(std::max(line.size() + 1, kIndent), ' ');
    std::string_view rest = o.help;
    while (!rest.empty()) {
      std::size_t take = rest.size();
      if (line.size() + take > kWidth) {
        // The search for a blank runs backwards from the last place that fits. With the usual 25
        // characters in front that is index 54, and breaking there fills the line to exactly 79.
        take = rest.rfind(' ', kWidth - line.size());
        // A word too long for the line is printed whole, past the width. Without this, npos would
        // stay in take, take + 1 would wrap to 0, nothing would be removed from rest and the loop
        // would not end.
        if (take == std::string_view::npos || take == 0) take = rest.size();
      }
      line += rest.substr(0, take);
      // The extra 1 drops the blank at the break, so the next line does not start with it. On the
      // last piece take equals the whole size, and the minimum keeps the removal within the text.
      rest.remove_prefix(std::min(rest.size(), take + 1));
      s << line << "\n";
      line = std::string(kIndent, ' ');
    }
  }
}

std::string help_text(const Command& c) {
  std::ostringstream s;
  // The summary is printed as it stands, not wrapped like the option texts, so its line breaks
  // must be placed by hand in the table.
  s << "usage: zembra " << c.name << " " << c.synopsis << " [library options]\n"
    << c.summary << "\n";
  if (!c.options.empty()) {
    s << "options:\n";
    option_lines(s, c.options);
  }
  s << "library options:\n";
  option_lines(s, kLibraryOptions);
  option_lines(s, std::span<const OptionRule>(&kHelp, 1));
  s << "exit status: " << c.statuses << "\n";
  return s.str();
}

const OptionRule* rule_of(const Command& c, std::string_view name) {
  for (const OptionRule& o : kLibraryOptions) {
    if (o.name == name) return &o;
  }
  for (const OptionRule& o : c.options) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

// Empty when the arguments fit the command, else one line naming what is wrong.
std::string parse(const Command& c, const std::vector<std::string>& args, Arguments& out) {
  // Counting starts at 1 because args[0] is the subcommand's name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (name == "--help" || name == "-h") {
      // Reading goes on after --help, but run looks at this flag before the error. So "print
      // --help --bogus" shows the help, while "print --bogus --help" stops at the unknown option
      // before the flag is set.
      out.help = true;
      continue;
    }
    // A lone "-" counts as an operand, and so does an empty argument, which therefore also
    // satisfies the check for a missing operand.
    if (!name.starts_with("-") || name == "-") {
      if (c.operand.empty() || !out.operands.empty()) return "unexpected argument " + name;
      out.operands.push_back(name);
      continue;
    }
    if (name == "--") {
      // Exactly one argument may follow "--", which is how an operand starting with a dash is
      // given. For find -- -x, i is 1 and the size 3, so 1 + 2 fits; the same test keeps the read
      // below in range.
      if (c.operand.empty() || !out.operands.empty() || i + 2 != args.size()) {
        return "unexpected arguments after --";
      }
      out.operands.push_back(args[++i]);
      continue;
    }
    // The split is at the first "=", so --to=a=b gives the value "a=b", and --to= gives an empty
    // value that still counts as given.
    if (const std::size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const OptionRule* rule = rule_of(c, name);
    if (rule == nullptr) return "unknown option " + name;
    if (out.has(name)) return "option " + name + " given twice";
    if (rule->value.empty()) {
      if (value) return "option " + name + " takes no value";
      out.values[name] = "";
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) return "option " + name + " needs a value";
      // The next argument is taken whatever it looks like: --to --help makes "--help" the value
      // and shows no help.
      value = args[++i];
    }
    out.values[name] = *value;
  }
  if (!out.help && !c.operand.empty() && out.operands.empty()) {
    return "missing " + std::string(c.operand);
  }
  return {};
}

}  // namespace

bool is_subcommand(std::string_view word) {
  return command_named(word) != nullptr;
}

// Returning the status lets a subcommand report and leave in one statement. The methods below drop
// it and return nothing instead, so their caller must choose the status without printing a second
// message.
int Call::fail(std::string_view line, int status) {
  tell(line);
  return status;
}

void Call::tell(std::string_view line) {
  progress_.clear();
  io_.err << "zembra " << command_.name << ": " << line << "\n" << std::flush;
}

std::optional<Place> Call::place() {
  // The start program's own rules for these options and the library's default.
  std::vector<std::string> passed;
  // Only options that were given are passed on, so the others keep the defaults of parse_options.
  // They go as separate name and value, even when typed as --data=DIR. An option missing from this
  // list would be accepted by parse and then have no effect here.
  for (std::string_view name : {"--data", "--drive", "--function", "--printer", "--date"}) {
    if (args_.has(name)) {
      passed.emplace_back(name);
      passed.push_back(args_.value(name));
    }
  }
  const Result<Options> parsed = parse_options(passed, env_);
  if (!parsed) {
    fail(parsed.error());
    return std::nullopt;
  }
  Place p;
  p.library = parsed.value().data;
  p.drive = parsed.value().settings.data_drive;
  p.function = parsed.value().settings.function_number;
  p.printer = parsed.value().printer;
  p.date = parsed.value().settings.date;
  return p;
}

std::optional<library::DiscEntry> Call::disc(const Place& place) {
  if (args_.has("--disc")) {
    const std::string name = args_.value("--disc");
    // A name that is not found is an error even when the library holds a single disc; there is no
    // falling back to that one.
    if (auto found = library::find_disc(place.library, name)) return found;
    fail("no disc \"" + name + "\" in the library " + place.library.string());
    return std::nullopt;
  }
  const std::vector<library::DiscEntry> all = library::discs(place.library);
  if (all.size() == 1) return all.front();
  if (all.empty()) {
    fail("the library " + place.library.string() + " holds no disc");
  } else {
    fail("the library holds " + std::to_string(all.size()) + " discs: choose one with --disc NAME");
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Call::drive(const Place& place,
                                                 const library::DiscEntry& disc) {
  // Drive 2 becomes 'B', so the folder is B under the disc's root. A plain file of that name
  // counts as no drive.
  std::filesystem::path folder = disc.root / std::string(1, place.drive_letter());
  if (std::filesystem::is_directory(folder)) return folder;
  fail("disc " + disc.name + " has no drive " + place.drive_letter() + ":");
  return std::nullopt;
}

std::optional<int> Call::account() {
  if (!args_.has("--account")) {
    fail("missing --account N");
    return std::nullopt;
  }
  const std::string text = args_.value("--account");
  // Zero must be refused here, because account_block takes 0 to mean that no account is open.
  const auto n = whole_number(text, 1, 99);
  if (!n) fail("bad value for --account: \"" + text + "\" (an account number from 1 to 99)");
  return n;
}

std::optional<std::chrono::milliseconds> Call::wait() {
  if (!args_.has("--wait")) return std::chrono::seconds(10);
  const std::string text = args_.value("--wait");
  // Zero is allowed and makes take_lock try just once. An empty result means a bad value, not the
  // default, so the caller must stop on it.
  const auto n = whole_number(text, 0, 3600);
  if (!n) {
    fail("bad value for --wait: \"" + text + "\" (seconds from 0 to 3600)");
    return std::nullopt;
  }
  return std::chrono::seconds(*n);
}

HandOverBlock account_block(const Place& place, int account) {
  HandOverBlock block;
  block.machine_type = 1;
  block.data_drive = static_cast<std::int16_t>(place.drive);
  block.function_number = static_cast<std::int16_t>(place.function);
  block.account_number = static_cast<std::int16_t>(account);
  return block;
}

std::string account_missing(Disc& disc, const HandOverBlock& block) {
  const RecordFile directory(disc, directory_file(block), kCusdir.record_length);
  // A live directory entry settles the question at once. Otherwise one file of the account is
  // enough, so an account whose entry is not live but whose data remains still counts as present.
  if (directory.status(block.account_number) == kLive) return {};
  for (const Layout* layout : {&kNde, &kIde, &kFde, &kApr, &kAde, &kPde, &kGde, &kMde}) {
    if (disc.exists(account_file(block, layout->stem))) return {};
  }
  if (disc.exists(customer_file(block))) return {};
  return "no account " + std::to_string(block.account_number) + " on drive " + drive_prefix(block) +
         " of this disc";
}

std::string lock_refused(std::string_view disc, const std::string& error,
                         const std::optional<library::LockHolder>& holder) {
  // A known holder takes precedence, and the error text is then left out.
  if (holder)
    return "disc " + std::string(disc) + " is open (" + library::holder_text(*holder) + ")";
  return "disc " + std::string(disc) + ": " + error;
}

int run(const std::vector<std::string>& args, const Environment& env, Io& io) {
  const Command* c = args.empty() ? nullptr : command_named(args[0]);
  if (c == nullptr) {
    io.err << "zembra: unknown subcommand\n";
    return kBadInput;
  }
  Arguments parsed;
  const std::string error = parse(*c, args, parsed);
  // Help is tested before the error, so it also excuses arguments that do not fit. It goes to
  // standard output with status 0, being what was asked for.
  if (parsed.help) {
    io.out << help_text(*c);
    return kDone;
  }
  if (!error.empty()) {
    io.err << "zembra " << c->name << ": " << error << " (zembra " << c->name
           << " --help lists the options)\n";
    return kBadInput;
  }
  // Call keeps references to the table entry, env and io, and takes over the parsed arguments, so
  // parsed must not be used after this.
  Call call(*c, std::move(parsed), env, io);
  try {
    return c->run(call);
  } catch (const std::exception& e) {
    // A fault of the file system beneath (a folder that cannot be read, say): one line.
    return call.fail(e.what());
  }
}

int run(const std::vector<std::string>& args, const Environment& env) {
  Io io{std::cout, std::cerr, ::isatty(STDERR_FILENO) != 0};
  // Standard error is the stream tested, since the progress line goes there; redirecting the
  // output alone does not turn it off.
  return run(args, env, io);
}

}  // namespace zembra::tools
