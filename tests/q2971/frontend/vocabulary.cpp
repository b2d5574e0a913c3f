// The line vocabulary of the front-end link, written from the link's own
// tables (the line forms and the word tables): every kind with its
// parameters in order, every field with its sort and the value a missing or
// wrong one takes, and every word of every table. It is the section of
// q2971/frontend/LINES.md between its two marker lines.
//
//   q2971_vocabulary                 writes the section on standard output
//   q2971_vocabulary --check FILE    exit status 1, and what differs, when
//                                    FILE's section is not what the tables give
//   q2971_vocabulary --update FILE   writes the section into FILE
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "q2971/frontend/lineforms.h"
#include "q2971/frontend/literals.h"

// The program starts no kernel: these stand for the pieces of a system that the
// runtime's objects name.
static xIdNode NoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = NoEnvConnections;
void yInit() {}

namespace {

const char Begin[] =
    "<!-- The section below is written by q2971_vocabulary "
    "(tests/q2971/frontend/vocabulary.cpp) from the link's tables. -->";
const char End[] = "<!-- The end of the section written from the tables. -->";

const char *WayOf(xWay Way) {
  switch (Way) {
    case xWay::Both:
      return "in, out";
    case xWay::In:
      return "in";
    case xWay::Out:
      return "out";
    case xWay::None:
      return "none: broker and monitor only";
  }
  return "";
}

bool IsBracket(const xField &F) { return F.Item == xItem::Open || F.Item == xItem::Close; }

std::string Code(const std::string &Text) { return "`" + Text + "`"; }

std::string Vocabulary() {
  std::ostringstream Out;
  Out << "\n## Line kinds\n\n"
         "Lines: \"in\" the front end writes them, \"out\" the simulator writes them. Receiver:\n"
         "\"numbered\" the process whose number is the line's second number (when it was handed\n"
         "out), \"found\" the receiver the kernel finds for a signal from the environment.\n\n"
         "| Kind | Lines | Receiver | Parameters, in order |\n"
         "|---|---|---|---|\n";
  for (const xLineForm &F : xFrontEndForms()) {
    std::string Params;
    for (uint8_t I = 0; I < F.Count; ++I)
      Params += (I == 0 ? "" : " ") + std::string(F.Fields[I].Name);
    Out << "| " << Code(F.Signal->Id.Name) << " | " << WayOf(F.Way) << " | "
        << (F.Way == xWay::Out      ? ""
            : F.To == xTo::Numbered ? "numbered"
                                    : "found")
        << " | " << (Params.empty() ? "none" : Code(Params)) << " |\n";
  }

  // The fields, each once, in the order they first come; the tables in
  // the order their first field comes, each with the fields that take it.
  struct xTableUse {
    const xWordTable *Words;
    std::string Fields;
  };
  std::vector<std::string> Seen;
  std::vector<xTableUse> Tables;
  Out << "\n## Fields\n\n"
         "| Field | Written as | Missing or wrong: taken |\n"
         "|---|---|---|\n";
  for (const xLineForm &F : xFrontEndForms())
    for (uint8_t I = 0; I < F.Count; ++I) {
      const xField &Field = F.Fields[I];
      if (IsBracket(Field)) continue;
      const xWordTable *Words = xWordsOf(Field.Item);
      const std::string Key = std::string(Field.Name) + "/" + (Words ? Words->Sort : "");
      if (std::find(Seen.begin(), Seen.end(), Key) != Seen.end()) continue;
      Seen.push_back(Key);
      if (Words == nullptr) {
        Out << "| " << Code(Field.Name)
            << " | a decimal integer of 32 bits, with an optional sign | `0` |\n";
        continue;
      }
      Out << "| " << Code(Field.Name) << " | a word of " << Code(Words->Sort) << " | "
          << Code(Words->Texts[Words->Default]) << " |\n";
      auto Use = std::find_if(Tables.begin(), Tables.end(),
                              [Words](const xTableUse &U) { return U.Words == Words; });
      if (Use == Tables.end())
        Tables.push_back({Words, Code(Field.Name)});
      else
        Use->Fields += ", " + Code(Field.Name);
    }

  Out << "\n## Words\n\n"
         "Every word of every table, in the order of the sort's literals; a word is compared\n"
         "exactly and with case.\n";
  for (const xTableUse &U : Tables) {
    const xWordTable &T = *U.Words;
    Out << "\n### " << Code(T.Sort) << "\n\nFields: " << U.Fields
        << ". Missing or wrong: " << Code(T.Texts[T.Default]) << ".\n\n";
    size_t Column = 0;
    for (int32_t I = 0; I < T.Count; ++I) {
      const std::string Word = Code(T.Texts[I]);
      if (Column > 0 && Column + 1 + Word.size() > 100) {
        Out << "\n";
        Column = 0;
      } else if (Column > 0) {
        Out << " ";
        ++Column;
      }
      Out << Word;
      Column += Word.size();
    }
    Out << "\n";
  }
  Out << "\n";
  return Out.str();
}

bool ReadFile(const char *Path, std::string *Text) {
  std::ifstream In(Path, std::ios::binary);
  if (!In) return false;
  std::ostringstream S;
  S << In.rdbuf();
  *Text = S.str();
  return true;
}

// The places of the section in Text: behind the begin marker's line, and at the
// end marker's line.
bool FindPart(const std::string &Text, size_t *From, size_t *To) {
  const size_t B = Text.find(std::string(Begin) + "\n");
  if (B == std::string::npos) return false;
  *From = B + strlen(Begin) + 1;
  *To = Text.find(std::string(End) + "\n", *From);
  return *To != std::string::npos;
}

std::vector<std::string> Lines(const std::string &Text) {
  std::vector<std::string> L;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) L.push_back(Line);
  return L;
}

int Check(const char *Path) {
  std::string Text;
  size_t From, To;
  if (!ReadFile(Path, &Text)) {
    std::cerr << Path << ": cannot be read\n";
    return 2;
  }
  if (!FindPart(Text, &From, &To)) {
    std::cerr << Path << ": the marker lines of the section written from the tables are missing\n";
    return 1;
  }
  const std::vector<std::string> Got = Lines(Text.substr(From, To - From)),
                                 Want = Lines(Vocabulary());
  if (Got == Want) return 0;
  size_t I = 0;
  while (I < Got.size() && I < Want.size() && Got[I] == Want[I]) ++I;
  std::cerr << Path << " does not list the link's tables as they are. At line " << I + 1
            << " of its section written from the tables it has\n  "
            << (I < Got.size() ? Got[I] : "(the end of the section)") << "\nand the tables give\n  "
            << (I < Want.size() ? Want[I] : "(the end of the section)")
            << "\nWrite the section anew with q2971_vocabulary --update " << Path
            << ", and say in the text above it what a new kind or word means.\n";
  return 1;
}

int Update(const char *Path) {
  std::string Text;
  size_t From, To;
  if (!ReadFile(Path, &Text) || !FindPart(Text, &From, &To)) {
    std::cerr << Path << ": cannot be read, or the marker lines are missing\n";
    return 2;
  }
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out << Text.substr(0, From) << Vocabulary() << Text.substr(To);
  return Out ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 1) {
    std::cout << Vocabulary();
    return 0;
  }
  if (argc == 3 && strcmp(argv[1], "--check") == 0) return Check(argv[2]);
  if (argc == 3 && strcmp(argv[1], "--update") == 0) return Update(argv[2]);
  std::cerr << "Usage: q2971_vocabulary [--check FILE | --update FILE]\n";
  return 2;
}
