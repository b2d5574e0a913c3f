// Help and news from the installation's help file, the version texts,
// command files, the interaction log and the command log, and the closing
// of every monitor file when the program ends.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnio.h"
#include "kernel/settings.h"
#include "monitor/chart.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "monitor/siglog.h"
#include "monitor/trace.h"

// ---------------------------------------------------------------------------
// Help and News.

namespace {

// The help file's section number of the news.
constexpr int xNewsSection = 998;

// A command that a word of the help file names: its exact name or an
// abbreviation of one command only.
bool xNamesCommand(const std::string &Word) {
  int Abbreviations = 0;
  for (xIdNode C = xMonD.CommandRoot->First; C != nullptr; C = C->Suc) {
    if (C->EC != xMonitorCommandEC) continue;
    int Match = xfEqualIdString(Word.c_str(), C->Name);
    if (Match == 2) return true;
    if (Match == 1) ++Abbreviations;
  }
  return Abbreviations == 1;
}

// One line of the file without its newline; false at the end of the file.
bool xReadHelpLine(FILE *F, std::string *Line) {
  Line->clear();
  int C;
  while ((C = getc(F)) != EOF && C != '\n') *Line += static_cast<char>(C);
  return C != EOF || !Line->empty();
}

// The list section: command names, up to three on a line, each shown only
// when this simulator has the command.
void xPrintHelpList(FILE *F) {
  std::string Line;
  bool First = true;
  while (xReadHelpLine(F, &Line) && Line.compare(0, 1, "#") != 0) {
    if (First) {
      xPrintf("\n%s\n", Line.c_str());
      First = false;
      continue;
    }
    if (Line.empty()) {
      xPrintString("\n");
      continue;
    }
    std::vector<std::string> Kept;
    size_t Pos = 0;
    for (int Words = 0; Words < 3; ++Words) {
      size_t Begin = Line.find_first_not_of(" \t\r", Pos);
      if (Begin == std::string::npos) break;
      size_t End = Line.find_first_of(" \t\r", Begin);
      std::string Word = Line.substr(Begin, End == std::string::npos ? End : End - Begin);
      if (xNamesCommand(Word)) Kept.push_back(Word);
      Pos = End == std::string::npos ? Line.size() : End;
    }
    if (Kept.empty()) continue;
    for (size_t I = 0; I < Kept.size(); ++I) xPrintf(I < 2 ? "%-27s" : "%s", Kept[I].c_str());
    xPrintString("\n");
  }
}

// Prints the topic section with the number; a heading whose number cannot
// be read ends the search.
void xPrintHelpSection(FILE *F, int Number) {
  std::string Line;
  bool Printing = false, Found = false;
  while (xReadHelpLine(F, &Line)) {
    if (Line.compare(0, 1, "#") == 0) {
      if (Printing) break;
      int32_t Heading;
      if (Line.size() < 2 || Line[1] < '0' || Line[1] > '9' ||
          !xScanDecimal(Line.c_str() + 1, &Heading)) {
        xPrintString("Sorry, an error is found in the help file\n");
        return;
      }
      if (Heading != Number) continue;
      Printing = Found = true;
      size_t Digits = Line.find_first_not_of("0123456789", 1);
      Line = Digits == std::string::npos ? "" : Line.substr(Digits);
    } else if (!Printing) {
      continue;
    }
    xPrintf("%s\n", Line.c_str());
  }
  if (!Found) xPrintString("Sorry, no help is available about this\n");
}

} // namespace

void xGetHelp(int Help) {
  const char *Directory = getenv("qrvdir");
  if (Directory == nullptr) {
    xPrintString("Sorry, the help file is not available\n");
    xPrintString("Environment variable \"qrvdir\" not set\n");
    return;
  }
  std::string Path = std::string(Directory) + "help_krn.hlp";
  FILE *F = fopen(Path.c_str(), "r");
  if (F == nullptr) {
    Path = std::string(Directory) + "/help_krn.hlp";
    F = fopen(Path.c_str(), "r");
  }
  if (F == nullptr) {
    xPrintf("File %s not found\n", Path.c_str());
    return;
  }
  char Text[xTokenBufferSize];
  int Token = xScanToken(Text);
  if (!Help) {
    xPrintHelpSection(F, xNewsSection);
  } else if (Token == xxEoln || Token == xxEoF || Token == xxSemicolon) {
    if (Token == xxSemicolon) xUngetToken(Token, Text);
    xPrintHelpList(F);
  } else {
    xCommandIdNode Command = xGetCommand(Text, Token, xMonD.CommandRoot);
    if (Command == nullptr)
      xPrintString("Type help to get available commands\n");
    else
      xPrintHelpSection(F, Command->CommandNumber);
  }
  fclose(F);
}

void xShowVersions() {
  xPrintf("%s\n", xSysD.GeneratorVersion != nullptr ? xSysD.GeneratorVersion : "");
  xPrintf("%s\n", xKernelConfig.KernelVersion);
}

// ---------------------------------------------------------------------------
// Command files.

namespace {

// Whether two open files are one file: the same device and inode, whatever
// names they were opened by.
bool xSameFile(FILE *A, FILE *B) {
  struct stat SA, SB;
  return A != nullptr && B != nullptr && fstat(fileno(A), &SA) == 0 && fstat(fileno(B), &SB) == 0 &&
         SA.st_dev == SB.st_dev && SA.st_ino == SB.st_ino;
}

// What the monitor is writing to File as it reads commands: the interaction
// log, the command log or its standard output (a file it is redirected to);
// null when it writes nothing there. Such a file grows by what reading it
// makes the monitor write, so that an include of it would never end.
const char *xWrittenAs(FILE *File) {
  if (xSysD.LogOn && xSameFile(File, xSysD.LogFile)) return "the interaction log";
  if (xSysD.CommandLogOn && xSameFile(File, xSysD.CommandLogFile)) return "the command log";
  struct stat St;
  if (fstat(STDOUT_FILENO, &St) == 0 && S_ISREG(St.st_mode) && xSameFile(File, stdout))
    return "the monitor's standard output";
  return nullptr;
}

} // namespace

void xIncludeFile() {
  // Counted from the line's own file, so that an include on the last line of
  // a file (read after the file has closed) nests as deep as any other.
  if (xIncludeNesting() > 4) {
    xPrintString("Too many nested include files, maximum is 5\n");
    return;
  }
  FILE *File;
  char Name[xTokenBufferSize];
  if (!xGetAndOpenFile(&File, 1, Name, "com")) return;
  if (const char *Written = xWrittenAs(File)) {
    fclose(File);
    xPrintf("File %s is %s being written: not included\n", Name, Written);
    return;
  }
  xPushIncludeFile(File);
  xSkipLine();
}

// ---------------------------------------------------------------------------
// The interaction log and the command log.

namespace {

struct xLogKind {
  int32_t *On;
  FILE **File;
  const char *Extension;
  const char *Active, *Inactive, *CloseError;
};

xLogKind xLogOf(int Command) {
  if (Command == 28 || Command == 29)
    return {&xSysD.LogOn,
            &xSysD.LogFile,
            "log",
            "Log is already active\n",
            "Log is not active\n",
            "Error closing Interaction Logfile\n"};
  return {&xSysD.CommandLogOn,
          &xSysD.CommandLogFile,
          "com",
          "Command Log is already active\n",
          "Command Log is not active\n",
          "Error closing Command Logfile\n"};
}

} // namespace

void xLogOn(int Command) {
  xLogKind Log = xLogOf(Command);
  if (*Log.On) {
    xPrintString(Log.Active);
    return;
  }
  char Name[xTokenBufferSize];
  int Token = xScanToken(Name);
  if ((Token == xxEoln || Token == xxEoF) && *Log.File != nullptr) {
    // Logging goes on into the file of the earlier use.
    *Log.On = 1;
    return;
  }
  xUngetToken(Token, Name);
  FILE *File;
  if (!xGetAndOpenFile(&File, 0, Name, Log.Extension)) return;
  if (!xCloseMonitorFile(Log.File)) xPrintString(Log.CloseError);
  *Log.File = File;
  *Log.On = 1;
}

void xLogOff(int Command) {
  xLogKind Log = xLogOf(Command);
  if (!*Log.On) {
    xPrintString(Log.Inactive);
    return;
  }
  *Log.On = 0;
  // The file stays open for a later Log-On; what was logged is written out
  // now, so that the file holds it whole while logging is off (to be read,
  // or given to Include-File).
  if (*Log.File != nullptr) fflush(*Log.File);
}

void xCloseAllMonitorFiles() {
  xCloseAllSignalLogs();
  xSysD.LogOn = 0;
  if (!xCloseMonitorFile(&xSysD.LogFile)) xPrintString("Error closing Interaction Logfile\n");
  xSysD.CommandLogOn = 0;
  if (!xCloseMonitorFile(&xSysD.CommandLogFile)) xPrintString("Error closing Command Logfile\n");
  xCHVWClose();
  xMonD.ChartLogOn = 0;
}
