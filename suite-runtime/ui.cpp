// The controller protocol: command lines on standard input, matched by prefix against one
// table; every answer a tagged block on standard output, flushed at once; the running log of a
// test case in a "<LOG>" block that any other block closes first.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "suite-runtime/adaptor.h"

namespace {

// Nonzero while a "<LOG>" block is open on standard output. ui_log() sets it and ui_log_close()
// clears it, so consecutive log lines share one block.
int UI_LOGGING = 0;
// The start of a command line that the last read ended inside; the next read continues it.
std::string carry;

constexpr size_t ReadChunk = 32767;
// runLines() cuts a longer command word to this length and drops the excess; it does not spill
// into the arguments.
constexpr size_t MaxWord = 80;
constexpr size_t MaxArguments = 32767;
// ui_status() applies this bound before it splits the text, so an overlong text loses its last
// fields first.
constexpr size_t MaxStatusText = 5119;
// Excludes the terminating NUL, which is why GciLogPrint() makes its buffer one larger.
constexpr size_t MaxLogLine = 1023;

// Writes raw text: it neither closes an open log block nor flushes, so callers must see to both.
void put(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The log is closed first so that the new block does not end up inside it. The flush matters
// because stdout is usually fully buffered when it is a pipe, and the controller would otherwise
// wait for the answer.
void block(const std::string &open, const std::string &content, const std::string &close) {
  ui_log_close();
  put(open + "\n" + content + "\n" + close + "\n");
  std::fflush(stdout);
}

// An empty list gives just the two tags, where block() with empty content would put an empty line
// between them.
void listBlock(const char *tag, const std::vector<std::string> &entries) {
  ui_log_close();
  std::string text = std::string("<") + tag + ">\n";
  for (const std::string &e : entries) text += e + "\n";
  text += std::string("</") + tag + ">\n";
  put(text);
  std::fflush(stdout);
}

// Expects an array ended by a null pointer; a null list gives no names.
std::vector<std::string> namesOf(const char *const *list) {
  std::vector<std::string> names;
  for (const char *const *n = list; n && *n; ++n) names.emplace_back(*n);
  return names;
}

// The first word of the arguments and the decimal number after it, as "%s %d" reads them.
int wordAndNumber(const char *arguments, std::string &word, int &number) {
  const char *p = arguments;
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  const char *start = p;
  while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
  word.assign(start, p);
  // The result counts what was read: "Main 12" gives 2, "Main" or "Main x" gives 1, and blank
  // arguments give 0. number is written only when the result is 2, so callers set it beforehand.
  if (word.empty()) return 0;
  char *end = nullptr;
  long n = std::strtol(p, &end, 10);
  if (end == p) return 1;
  number = static_cast<int>(n);
  return 2;
}

// Returns null for a value outside the four verdicts, leaving the fallback to the caller:
// runNames() shows "Unknown verdict", ui_verdict() shows "NONE".
const char *verdictWord(int v) {
  switch (v) {
    case GciFail:
      return "FAIL";
    case GciInConc:
      return "INCONC";
    case GciPass:
      return "PASS";
    case GciNone:
      return "NONE";
    default:
      return nullptr;
  }
}

// Runs the named test cases or groups one after the other, separated by spaces or tabs. An unknown
// name is reported and the loop goes on to the next one.
void runNames(const char *arguments) {
  const char *p = arguments;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    std::string name(start, p);
    if (!ui_is_legal(name.c_str())) {
      ui_error(("Unknown testcase/testgroup - \"" + name + "\"").c_str());
    } else {
      // A simulator lost before this run is looked for again (pm_init); the run starts clean.
      PM_STATUS &= ~PmSimulatorGone;
      // While this bit is set, "run" and "step" resume the current execution instead of starting
      // another, and "stop" and "cancel" take effect. It is cleared again after the closing tag.
      SIM_STATUS |= SimRunning;
      ui_message("UI::RUN", ("Running " + name).c_str());
      // put() does not close the log, so this must come before the tag; a log block left open
      // would otherwise enclose "<TC>".
      ui_log_close();
      put("<TC>\n");
      std::fflush(stdout);
      pm_init();
      ui_time();
      ui_separator(name.c_str());
      int verdict = GciStartTestCase(name.c_str());
      // A test case that could not run its behaviour to the end because the simulator is absent
      // or gone, or because nothing could happen any more, did not pass.
      if (((PM_STATUS & PmSimulatorGone) || (SIM_STATUS & SimDeadlock)) && verdict > GciInConc)
        verdict = GciInConc;
      // Taken after the verdict may have been lowered, so that the separator and the verdict block
      // agree.
      const char *word = verdictWord(verdict);
      ui_separator(word ? word : "Unknown verdict");
      ui_verdict(verdict);
      ui_log_close();
      put("</TC>\n");
      std::fflush(stdout);
      SIM_STATUS &= ~SimRunning;
    }
    // Checked after each name, so a quit, a cancel or a lost simulator also drops the names still
    // to come in the list.
    if ((UI_STATUS & (UiQuit | UiCancel)) || (PM_STATUS & PmSimulatorGone)) return;
  }
}

// Needs both a tree and a line number; with either missing no breakpoint is set, and the message
// is the sole answer.
void ui_breakpoint_cmd(const char *arguments) {
  ui_message("UI::BREAKPOINT", "Setting breakpoint...");
  std::string tree;
  int line = 0;
  if (wordAndNumber(arguments, tree, line) == 2) BPSet(tree.c_str(), line);
}

void ui_breakpoints_cmd(const char *) {
  ui_message("UI::BREAKPOINTS", "Listing breakpoints...");
  std::vector<std::string> entries;
  const char *tree = nullptr;
  int line = 0;
  // Starts the walk that BPGet() continues; the loop ends at its first zero result.
  BPInitGet();
  while (BPGet(&tree, &line)) entries.push_back(std::string(tree) + " " + std::to_string(line));
  listBlock("BREAKPOINTS", entries);
}

// Answers with an empty list whatever the suite declares.
void ui_cps_cmd(const char *) {
  ui_message("UI::CPS", "Listing available coordination points...");
  listBlock("CPS", {});
}

void ui_delete_cmd(const char *arguments) {
  ui_message("UI::DELETE", "Deleting breakpoint/s...");
  std::string tree;
  int line = 0;
  // The number of values given picks the scope: "delete Main 12" removes one breakpoint, "delete
  // Main" those of the tree, and a bare "delete" all of them.
  switch (wordAndNumber(arguments, tree, line)) {
    case 2:
      BPDelete(tree.c_str(), line);
      break;
    case 1:
      BPDeleteTable(tree.c_str());
      break;
    default:
      BPDeleteAll();
      break;
  }
}

// Stands in the table for "geti" and "seti", so that these are accepted silently instead of being
// reported as ignored by ui_dispatch_cmd().
void ui_ignore_cmd(const char *) {}

void ui_gett_cmd(const char *arguments) {
  std::string name;
  int unused = 0;
  // Results 1 and 2 both pass: the name alone is needed, and a number after it is read but not
  // used.
  if (!wordAndNumber(arguments, name, unused)) {
    ui_error("UI: Missing value name");
    return;
  }
  VcValue *value = GciGetValue(name.c_str());
  if (!value) {
    ui_error(("Couldn't find the value \"" + name + "\"").c_str());
    return;
  }
  block("<VALUE>", encode(nullptr, value), "</VALUE>");
}

void ui_glist_cmd(const char *) {
  ui_message("UI::GLIST", "Listing test-groups/s...");
  listBlock("GLIST", namesOf(GciGetTestCaseGroupList()));
}

void ui_list_cmd(const char *) {
  ui_message("UI::LIST", "Listing available test-cases...");
  listBlock("LIST", namesOf(GciGetTestCaseList()));
}

void ui_pcos_cmd(const char *) {
  ui_message("UI::PCOS", "Listing available pcos...");
  std::vector<std::string> names;
  for (int i = 0; i < GciGetNoOfPCOs(); ++i) {
    const char *name = GciGetPCOName(GciGetPCO(i));
    // A PCO without a name still gets an entry, an empty line, so that the position in the list
    // stays equal to the index.
    names.emplace_back(name ? name : "");
  }
  listBlock("PCOS", names);
}

// With a test case running, this resumes it and ignores the arguments: the halt bit is cleared and
// UiContinue is set. Otherwise the arguments are the names to run.
void ui_run_cmd(const char *arguments) {
  if (SIM_STATUS & SimRunning) {
    SIM_STATUS &= ~SimHalted;
    UI_STATUS |= UiContinue;
    ui_message("UI::RUN", "Continuing...");
    return;
  }
  runNames(arguments);
}

void ui_step_cmd(const char *arguments) {
  // Set ahead of both branches, so that a resumed execution and a newly started one alike go on
  // with the halt bit set.
  SIM_STATUS |= SimHalted;
  if (SIM_STATUS & SimRunning) {
    UI_STATUS |= UiContinue;
    ui_message("UI::STEP", "Stepping...");
    return;
  }
  runNames(arguments);
}

// Does nothing, not even a message, when no test case runs. SimRunning stays set, which lets a
// later "run" or "step" resume the execution.
void ui_stop_cmd(const char *) {
  if (!(SIM_STATUS & SimRunning)) return;
  SIM_STATUS |= SimHalted;
  ui_message("UI::STOP", "Pausing execution...");
}

void ui_timers_cmd(const char *) {
  ui_message("UI::TIMERS", "Listing available timers...");
  std::vector<std::string> names;
  for (int i = 0; i < GciGetNoOfTimers(); ++i) {
    const char *name = GciGetTimerName(GciGetTimer(i));
    names.emplace_back(name ? name : "");
  }
  listBlock("TIMERS", names);
}

struct Command {
  int id;
  const char *name;
  void (*handler)(const char *);
};

// The order decides what an abbreviation means, as the first entry that fits wins: "s" is seti,
// "st" is step and "sto" is stop. "breakpoint" must stay before "breakpoints", or the full word
// would reach the wrong handler. Check the short forms when adding or moving an entry.
const Command ui_command_list[] = {
    {13, "breakpoint", ui_breakpoint_cmd},
    {14, "breakpoints", ui_breakpoints_cmd},
    {4, "cancel", ui_cancel_cmd},
    {12, "cps", ui_cps_cmd},
    {15, "delete", ui_delete_cmd},
    {6, "geti", ui_ignore_cmd},
    {9, "gett", ui_gett_cmd},
    {8, "glist", ui_glist_cmd},
    {7, "list", ui_list_cmd},
    {11, "pcos", ui_pcos_cmd},
    {0, "quit", ui_quit_cmd},
    {1, "run", ui_run_cmd},
    {5, "seti", ui_ignore_cmd},
    {2, "step", ui_step_cmd},
    {3, "stop", ui_stop_cmd},
    {10, "timers", ui_timers_cmd},
};

// The cast is needed because isspace() is undefined for negative values, which a plain char above
// 127 can have. A newline counts as blank too.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Cuts the text into command lines and runs each before the next is cut.
void runLines(const std::string &text) {
  // at moves over the text once: leading blanks, word, blanks, arguments. The blanks after the
  // word are skipped only up to the newline, so "stop\nrun A" gives "stop" with empty arguments
  // and then "run" with "A", and the second line is not taken as the first one's arguments.
  size_t at = 0, n = text.size();
  while (at < n) {
    while (at < n && isBlank(text[at])) ++at;
    if (at >= n) return;
    size_t start = at;
    while (at < n && !isBlank(text[at])) ++at;
    std::string word = text.substr(start, std::min(at - start, MaxWord));
    while (at < n && text[at] != '\n' && isBlank(text[at])) ++at;
    start = at;
    while (at < n && text[at] != '\n') ++at;
    // Everything up to the newline is kept as written, trailing blanks included; splitting it up
    // is left to the handler.
    std::string arguments = text.substr(start, std::min(at - start, MaxArguments));
    while (at < n && isBlank(text[at])) ++at;
    ui_dispatch_cmd(word.c_str(), arguments.c_str());
  }
}

} // namespace

// Does one read per call and runs the lines it completes. If it brings "list\nru", "list" runs and
// "ru" is carried; a next read of "n A\n" then completes "run A".
void ui_handle_command() {
  static char chunk[ReadChunk];
  ssize_t n;
  do {
    // A read interrupted by a signal is repeated, as it would otherwise be taken below for the end
    // of input.
    n = read(STDIN_FILENO, chunk, sizeof chunk);
  } while (n < 0 && errno == EINTR);
  // End of input and a read error are handled alike: a last line without a newline still runs,
  // then quit is requested. Swapping empties carry first, so that line cannot run a second time.
  if (n <= 0) {
    SimStandardInputEnded();
    std::string last;
    last.swap(carry);
    if (!last.empty()) runLines(last);
    ui_quit_cmd("");
    return;
  }
  // A NUL ends what this read brought.
  size_t length = strnlen(chunk, static_cast<size_t>(n));
  std::string text = carry + std::string(chunk, length);
  carry.clear();
  size_t lastNewline = text.rfind('\n');
  if (lastNewline == std::string::npos) {
    carry = text;
    text.clear();
  } else {
    carry = text.substr(lastNewline + 1);
    text.resize(lastNewline + 1);
  }
  // A line longer than anything a command keeps is run as it stands.
  if (carry.size() > MaxWord + MaxArguments + 2) {
    text += carry;
    carry.clear();
  }
  // By now carry holds the unfinished tail and text is a copy of the static chunk, so a handler
  // that came back into this function would not disturb the lines still to run.
  runLines(text);
}

// A word fits when it is a prefix of a command name, whatever its case: "RU" reaches run, while
// "runs" is longer than the name and fits nothing. An empty word, which would be a prefix of every
// name, is dropped first.
void ui_dispatch_cmd(const char *word, const char *arguments) {
  size_t n = std::strlen(word);
  if (n == 0) return;
  for (const Command &c : ui_command_list) {
    if (std::strlen(c.name) >= n && strncasecmp(c.name, word, n) == 0) {
      c.handler(arguments);
      return;
    }
  }
  ui_debug("UI", (std::string("<<UI: ") + word + " \"" + arguments + "\" (IGNORED)").c_str());
}

// Compares whole names with case, unlike the command words. Both lists must be non-null and end
// with a null pointer.
int ui_is_legal(const char *name) {
  for (const char *const *n = GciGetTestCaseList(); *n; ++n)
    if (std::strcmp(*n, name) == 0) return 1;
  for (const char *const *n = GciGetTestCaseGroupList(); *n; ++n)
    if (std::strcmp(*n, name) == 0) return 1;
  return 0;
}

// Just sets the flag and returns; runNames() sees it once the current test case has come back.
void ui_quit_cmd(const char *) {
  UI_STATUS |= UiQuit;
  ui_message("UI::QUIT", "Quiting...");
}

// The flag is set only during a run, so a late cancel does not stop the next one.
void ui_cancel_cmd(const char *) {
  if (SIM_STATUS & SimRunning) {
    UI_STATUS |= UiCancel;
    ui_message("UI::CANCEL", "Ending execution of test case...");
  } else {
    ui_message("UI::CANCEL", "Execution already ended...");
  }
}

// ---------------------------------------------------------------------------------------------
// Output blocks.

void ui_error(const char *text) { block("<ERROR>", text ? text : "", "</ERROR>"); }

// The source is repeated in the closing tag. A null text gives an empty content line.
void ui_debug(const char *source, const char *text) {
  block(std::string("<DEBUG ") + source + ">", text ? text : "",
        std::string("</DEBUG ") + source + ">");
}

void ui_message(const char *command, const char *text) {
  block(std::string("<MESSAGE ") + command + ">", text ? text : "",
        std::string("</MESSAGE ") + command + ">");
}

// The block is opened by the first line written and left open for the next. line must bring its
// own newline, since none is added here, and must not be null.
void ui_log(const char *line) {
  if (!UI_LOGGING) {
    put("<LOG>\n");
    UI_LOGGING = 1;
  }
  put(line);
  std::fflush(stdout);
}

// Does not flush; the callers here write more straight afterwards and flush then.
void ui_log_close() {
  if (!UI_LOGGING) return;
  put("</LOG>\n");
  UI_LOGGING = 0;
}

// Splits a text of the form Row::lineText() makes into seven fields. "12$ $ 1$ ..." gives "12", "
// " and " 1": the blank after each dollar stays in the field. What follows the seventh field is
// ignored.
void ui_status(const char *, const char *, const char *, const char *text) {
  std::string line(text ? text : "", text ? strnlen(text, MaxStatusText) : 0);
  std::string fields[7];
  size_t f = 0, at = 0;
  // The bound includes line.size() so that a text ending in a dollar still yields a last, empty
  // field. Fields not reached stay empty and are output with length 0.
  while (f < 7 && at <= line.size()) {
    size_t dollar = line.find('$', at);
    if (dollar == std::string::npos) {
      fields[f++] = line.substr(at);
      break;
    }
    fields[f++] = line.substr(at, dollar - at);
    at = dollar;
    while (at < line.size() && line[at] == '$') ++at;
  }
  static const char *const Names[7] = {"LINE",       "LABEL",   "INDENTATION", "BEHAVIOUR",
                                       "CONSTRAINT", "VERDICT", "COMMENT"};
  std::string content;
  for (int i = 0; i < 7; ++i) {
    if (i > 0) content += "\n";
    // The length in bytes comes before the value, as in "LINE:2:12", so a reader can take the
    // value without searching for its end.
    content += std::string(Names[i]) + ":" + std::to_string(fields[i].size()) + ":" + fields[i];
  }
  block("<STATUS>", content, "</STATUS>");
}

void ui_separator(const char *text) {
  std::string t = text ? text : "";
  std::string line = "----- " + t + " ";
  // Pads to 80 characters: for "A" the start is 8 long and 72 dashes follow. A longer text is left
  // uncut.
  if (line.size() < 80) line.append(80 - line.size(), '-');
  block("<STATUS>", line, "</STATUS>");
}

void ui_time() {
  int32_t seconds = 0, nanoseconds = 0;
  TimeGetNow(&seconds, &nanoseconds);
  block("<TIME>", TimeText({seconds, nanoseconds}), "</TIME>");
}

void ui_verdict(int verdict) {
  const char *word = verdictWord(verdict);
  block("<VERDICT>", word ? word : "NONE", "</VERDICT>");
}

void ui_timerstatus_cmd() {
  ui_message("UI::TIMERSTATUS", "Listing status of timers...");
  put("<TIMERSTATUS>\n");
  for (int i = 0; i < GciGetNoOfTimers(); ++i) {
    int32_t d = GciGetTimer(i);
    long elapsed = TimerRead(d);
    // A timer whose reading is negative gets no line in the block.
    if (elapsed < 0) continue;
    const char *name = GciGetTimerName(d);
    char text[160];
    // snprintf() bounds the line, so a very long timer name is cut instead of overrunning text.
    std::snprintf(text, sizeof text, "NAME:%-30s ELAPSED: %-6ld TIMEOUT:%-6ld ", name ? name : "",
                  elapsed, TimerTimeout(d));
    put(text);
    const char *unit = nullptr;
    // Apart from 60 for minutes, the codes are powers of ten of a second: 0 is s, -3 is ms and -12
    // is ps.
    switch (IcGetTimerUnit(d)) {
      case 0:
        unit = "s";
        break;
      case 60:
        unit = "min";
        break;
      case -3:
        unit = "ms";
        break;
      case -6:
        unit = "us";
        break;
      case -9:
        unit = "ns";
        break;
      case -12:
        unit = "ps";
        break;
      default:
        break;
    }
    if (unit) {
      put(std::string(unit) + "\n");
    } else {
      std::fflush(stdout);
      ui_error("UI: Unknown time unit\n");
      put("\n");
    }
  }
  put("</TIMERSTATUS>\n");
  std::fflush(stdout);
}

void GciLogPrint(const char *tag, const char *text, const char *data, int row) {
  char line[MaxLogLine + 1];
  // row is a flag that picks the format, not a row number. Both forms start the data after 45
  // characters, 15 + 25 + 5 for "Row: " and 15 + 30 without it, provided tag and text fit their
  // widths.
  std::snprintf(line, sizeof line, row ? "%-15s%-25sRow: %s\n" : "%-15s%-30s%s\n", tag, text,
                data ? data : "");
  // A line cut at its bound still ends the line.
  size_t n = std::strlen(line);
  if (n == MaxLogLine && line[n - 1] != '\n') line[n - 1] = '\n';
  ui_log(line);
}

// Turns a numeric kind into its tag and text and hands the line to GciLogPrint(). A kind not in
// the table is still logged, as "[Unknown]", and the result is 1 either way.
int GciLog(int kind, const char *data) {
  struct Kind {
    int kind;
    const char *tag;
    const char *text;
    int row;
  };
  // The last column is the row flag passed on to GciLogPrint(): with 1 the data is printed after
  // "Row: ".
  static const Kind Kinds[] = {
      {0, "[MatchValue]", "Succeded ", 0},
      {1, "[NoMatchValue]", "Failed", 0},
      {2, "[Message]", "", 0},
      {100, "[StartTC]", "Start Test Case:", 0},
      {101, "[StopTC]", "Test Case ended:", 0},
      {102, "[StartDEF]", "Start Default:", 0},
      {103, "[StopDEF]", "Default ended:", 0},
      {104, "[Verdict]", "Final verdict:", 0},
      {105, "[PVerdict]", "Preliminary verdict:", 0},
      {106, "[Match]", "Line matched:", 0},
      {107, "[NOMatch]", "Line not matched:", 0},
      {108, "[SendE]", "Send event:", 1},
      {109, "[RecE]", "Receive event:", 1},
      {110, "[OtherE]", "Otherwise event:", 1},
      {111, "[TimeoutE]", "TimeOut:", 1},
      {112, "[Assign]", "Assignment:", 1},
      {113, "[StartT]", "StartTimer:", 1},
      {114, "[StopT]", "StopTimer:", 0},
      {115, "[CancelT]", "CancelTimer:", 1},
      {116, "[ReadT]", "ReadTimer:", 1},
      {117, "[Attach]", "Attach:", 1},
      {118, "[ImplSend]", "ImplicitSend:", 1},
      {119, "[Goto]", "Goto:", 1},
      {120, "[Rec]", "Received on PCO:", 0},
      {121, "[Timeout]", "Timed out Timer:", 0},
  };
  for (const Kind &k : Kinds)
    if (k.kind == kind) {
      GciLogPrint(k.tag, k.text, data, k.row);
      return 1;
    }
  GciLogPrint("[Unknown]", "unknown message", data, 0);
  return 1;
}
