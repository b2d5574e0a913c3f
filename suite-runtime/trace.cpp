// The trace file of a run and the records that the trees and the value layer write to it, the
// value text of those records, and the step hook that the trees call before a behaviour line.
//
// The file's default is "/tmp/L3.log", a fixed name in a shared directory: it is opened without
// following a symbolic link and only when it is a regular file of our own user (or new, made
// readable to us alone), so no other user can make a run write into a file of their choosing.
// QRV_L3LOG names another file, so that runs that go on at the same time keep their traces apart.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "suite-runtime/adaptor.h"
#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

// Assignment, restriction and type records are written only while this is 0. VcLogON raises it and
// VcLogOFF lowers it, so the calls have to be paired to return to 0.
int VcLogState = 0;

namespace {

std::string logPath;
bool pathChosen = false;
FILE *ofile = nullptr;
// 0 means that the next open empties the file, 1 that it appends. NFIcLogEnd leaves it as it is,
// so a record written after closing continues the same trace.
int opened = 0;
bool reportedFailure = false;

const char *tagOf(int kind) {
  switch (kind) {
    case 0:
      return "[Match]\tSucceded\t";
    case 1:
      return "NoMatch";
    case 2:
      return "Message";
    case 102:
      return "[StartDEF]\tStart Default:\t";
    case 103:
      return "[StopDEF]\tDefault ended:\t";
    case 106:
      return "[Match]\tLine matched:\t";
    case 107:
      return "[NOMatch]\tLine not matched:\t";
    case 113:
      return "[StartT]\tStartTimer:\t";
    case 115:
      return "[CancelT]\tCancelTimer:\t";
    case 117:
      return "[StartTC]\tStart Test Case:\t";
    default:
      return "Unknown";
  }
}

const std::string &path() {
  // The environment is consulted once, at the first need of a name, and not at all if
  // NFSetLogFileName came earlier. An empty variable counts as unset.
  if (!pathChosen) {
    const char *named = std::getenv("QRV_L3LOG");
    logPath = named && *named ? named : NFLogFileName;
    pathChosen = true;
  }
  return logPath;
}

FILE *openTrace(bool empty) {
  const std::string &name = path();
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no reader. O_TRUNC is left out on
  // purpose: the file may be emptied only after the checks below have passed.
  int fd =
      open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  const char *why = nullptr;
  if (fd < 0) {
    why = std::strerror(errno);
  } else {
    struct stat st {};
    // Tests the open descriptor and not the name, so the answer holds for the very file that will
    // be written, even if the name is changed meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
      why = "not a regular file of this user";
    } else if (empty && ftruncate(fd, 0) != 0) {
      why = std::strerror(errno);
    }
  }
  if (why) {
    if (fd >= 0) close(fd);
    // Each record tries the open again while there is no file, so without this flag a run would
    // repeat the message for every record.
    if (!reportedFailure)
      std::fprintf(stderr, "Cannot write the trace file \"%s\": %s\n", name.c_str(), why);
    reportedFailure = true;
    return nullptr;
  }
  // Takes O_NONBLOCK off again, which was wanted for the open alone, and keeps appending.
  fcntl(fd, F_SETFL, O_APPEND);
  FILE *f = fdopen(fd, "a");
  // On success the FILE owns the descriptor; on failure it is still ours to close.
  if (!f) close(fd);
  return f;
}

void appendValue(std::string &out, VcValue *value) {
  if (!value) {
    out += "<NULL> ";
    return;
  }
  // These attributes stand in place of a value, so their word is the whole text. Any other
  // attribute goes on to the value itself, and VcIfPresent adds its word after it.
  switch (value->attribute) {
    case VcOmitValue:
      out += "OMIT ";
      return;
    case VcAnyValue:
      out += "? ";
      return;
    case VcAnyOrOmit:
      out += "* ";
      return;
    case VcValueList:
      out += "VALUELIST ";
      return;
    case VcComplement:
      out += "COMPLEMENT ";
      return;
    case VcValueRange:
    case VcSymbol128:
    case VcSymbol256:
      return;
    default:
      break;
  }
  char number[64];
  int code = VcGetBaseType(value->type);
  const char *text = value->value.string;
  switch (code) {
    case 1:
      out += value->value.integer ? "TRUE " : "FALSE ";
      break;
    case 2:
    case 30:
      std::snprintf(number, sizeof number, "%ld ", value->value.integer);
      out += number;
      break;
    case 5:
      out += "NULL";
      break;
    case 9:
      if (value->value.real) {
        std::snprintf(number, sizeof number, "(%ld, %ld, %ld) ", value->value.real->mantissa,
                      value->value.real->base, value->value.real->exponent);
        out += number;
      }
      break;
    case 10: {
      std::snprintf(number, sizeof number, "%ld", value->value.integer);
      // The number is turned into text first because VcEnumGet takes it in that form. The same
      // text is then shown in parentheses.
      out += VcEnumGet(number, value->type);
      out += " (";
      out += number;
      out += ") ";
      break;
    }
    case 3:
    case 4:
    case 11:
      out += '\'';
      out += text ? text : "";
      // Completes the string notation by type code: the text 0101 becomes '0101'B for code 3,
      // '0101'O for 4 and '0101'H for 11.
      out += code == 3 ? "'B " : code == 4 ? "'O " : "'H ";
      break;
    case 6:
    case 7:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
      out += '"';
      out += text ? text : "";
      out += "\" ";
      break;
    case 16:
    case 17:
    case 28:
    case 29: {
      out += "{ ";
      VcList *list = value->value.list;
      // Elements are written by recursion, and each scalar brings its own trailing space: the
      // integers 1 and 2 give "{ 1 , 2 } ". A null list gives empty braces.
      for (unsigned i = 0; list && i < list->used; ++i) {
        if (i > 0) out += ", ";
        appendValue(out, list->begin[i]);
      }
      out += "} ";
      break;
    }
    default:
      break;
  }
  if (value->attribute == VcIfPresent) out += "IF_PRESENT ";
}

std::string valueText(VcValue *value) {
  std::string out;
  appendValue(out, value);
  return out;
}

} // namespace

void NFSetLogFileName(const char *p) {
  // The old file is closed before the name changes. Resetting the flags makes the new file start
  // empty and lets a failure to open it be reported afresh.
  NFIcLogEnd();
  logPath = p && *p ? p : NFLogFileName;
  pathChosen = true;
  opened = 0;
  reportedFailure = false;
}

// The pointer is into logPath, so it must not be kept across NFSetLogFileName.
const char *NFGetLogFileName() { return path().c_str(); }

void NFIcLogRestart() {
  NFIcLogEnd();
  opened = 0;
}

// Opens the file at the first record, so a run that records nothing creates none. The kind is
// returned whether or not the record could be written.
int NFIcLog(int i, const char *str) {
  if (!ofile) {
    ofile = openTrace(opened == 0);
    opened = 1;
  }
  if (ofile) std::fprintf(ofile, "%s:%i: %s\n", tagOf(i), i, str ? str : "");
  return i;
}

void NFIcLogEnd() {
  if (ofile) std::fclose(ofile);
  ofile = nullptr;
}

int NFAdStep(const char *s1, const char *s2, const char *s3) {
  int result = AdStep(s1, s2, s3);
  if (result) NFIcLog(IcLogMessage, s3);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Record texts.

VcLogType *VcLogCreate() {
  auto *log = new VcLogType{};
  log->length = 1024;
  log->begin = static_cast<char *>(std::calloc(1, static_cast<size_t>(log->length)));
  // used counts the terminating zero, so an empty text has 1, and end points at that zero.
  log->used = 1;
  log->end = log->begin;
  return log;
}

void VcLogDelete(VcLogType *log) {
  if (!log) return;
  std::free(log->begin);
  delete log;
}

const char *VcLogBegin(VcLogType *log) { return log && log->begin ? log->begin : ""; }

void VcLogAddText(VcLogType *log, const char *text) {
  if (!log || !text) return;
  size_t n = std::strlen(text);
  size_t needed = static_cast<size_t>(log->used) + n;
  // Doubles until the text fits: with 1 byte used of 1024, a text of 1500 characters needs 1501
  // and the buffer grows to 2048.
  if (needed > static_cast<size_t>(log->length)) {
    size_t length = static_cast<size_t>(log->length);
    while (length < needed) length *= 2;
    auto *grown = static_cast<char *>(std::realloc(log->begin, length));
    // A failed realloc leaves the old buffer valid, so the text so far is kept and only the
    // addition is dropped.
    if (!grown) return;
    log->begin = grown;
    log->length = static_cast<int>(length);
  }
  // Writes over the old terminating zero and brings a new one along, hence n + 1 bytes.
  std::memcpy(log->begin + log->used - 1, text, n + 1);
  log->used += static_cast<int>(n);
  // Computed anew from begin, since realloc may have moved the buffer.
  log->end = log->begin + log->used - 1;
}

void VcLogAddValue(VcLogType *log, VcValue *value) { VcLogAddText(log, valueText(value).c_str()); }

void VcLogON() { ++VcLogState; }
void VcLogOFF() { --VcLogState; }

void VcLogMatch(VcValue *reference, VcValue *value, int match) {
  std::string text = "Matching ";
  appendValue(text, value);
  text += "against ";
  appendValue(text, reference);
  NFIcLog(match ? IcLogMatchValue : IcLogNoMatchValue, text.c_str());
}

void VcLogAssign(const char *name, VcValue *value) {
  if (VcLogState != 0) return;
  std::string text = std::string(name ? name : "") + " := ";
  appendValue(text, value);
  NFIcLog(GciLogAssign, text.c_str());
}

void VcLogRestriction(VcType *type, VcValue *value, int match) {
  // Only violations are recorded; a value that fits its type leaves no trace here.
  if (match || VcLogState != 0) return;
  std::string text = "Matching ";
  appendValue(text, value);
  text += "against the restrictions on type \"";
  text += VcTypeToStr(type);
  text += '"';
  NFIcLog(IcLogNoMatchValue, text.c_str());
}

void VcLogTypes(VcValue *reference, VcValue *value) {
  if (VcLogState != 0) return;
  std::string text = "Incorrect message type.  Got a \"";
  text += VcTypeToStr(VcGetType(value));
  text += "\", expected a \"";
  text += VcTypeToStr(VcGetType(reference));
  NFIcLog(IcLogNoMatchValue, text.c_str());
}
