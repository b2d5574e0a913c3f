// Symbol references: parsing typed references, finding the symbol a
// reference names, and the reference of the symbol that runs next.
#include "monitor/monitor.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

TEST(QRVReference, ParsesBothFormsAndReportsEveryFault) {
  struct Case {
    const char *Text;
    int Result;
    const char *File;
    int Number;
    const char *Reason; // the line after "Illegal QRV reference: <text>"
  } Cases[] = {
      {"#qrvref(sdl,x(1),12(3,4),1)", 1, "x", 12, nullptr},
      {"#QRVREF(SDL,x,12)", 1, "x", 12, nullptr},
      {"#QRVREF(TEXT,f.txt,120)", 1, "f.txt", 120, nullptr},
      {"#qrvref(text,f.txt,120)", 1, "f.txt", 120, nullptr},
      {"17", 1, "", 17, nullptr},
      {"17-", 1, "", 17, nullptr},
      {"", 0, "", 0, ""},
      {"17a", 0, "", 17, "Illegal character 'a' in symbol number\n"},
      {"#qrvref(sdl,x(1),12", 0, "x", 12,
       "End of string found before symbol number was complete\n"},
      {"#QRVREF(XYZ,a,1)", 0, "", 0, "Reference type: XYZ  not recognized\n"},
      {"abcdefg", 0, "", 0, "QRV reference should start with #QRVREF(\n"},
      {"#QRVREF", 0, "", 0, "QRV reference should start with #QRVREF(\n"},
      {"#QRVREF(", 0, "", 0, "Reference type:   not recognized\n"},
      {"#QRVREF(SDL,x)", 0, "x", 0,
       "Ending ) or end of string found before symbol number was found\n"},
      {"#QRVREF(SDL,x(1", 0, "x", 0, "End of string found before symbol number was found\n"},
      {"#QRVREF(SDL,x,,1)", 0, "x", 0, "Symbol number not found\n"},
      {"#QRVREF(SDL,x,12z)", 0, "x", 12, "Illegal character 'z' in symbol number\n"},
      {"#QRVREF(TEXT,f)", 0, "f", 0,
       "Ending ) or end of string found before line number was found\n"},
      {"#QRVREF(TEXT,f,)", 0, "f", 0, "Line number not found\n"},
      {"#QRVREF(TEXT,f,12x)", 0, "f", 12, "Illegal character 'x' in line number\n"},
      {"#QRVREF(TEXT,f,12", 0, "f", 12, "End of string found before line number was complete\n"},
  };
  for (const Case &C : Cases) {
    char File[64] = "unset";
    int Number = -1;
    Output Out;
    EXPECT_EQ(xUnparseQRVRef(C.Text, File, sizeof File, &Number), C.Result) << C.Text;
    std::string Printed = Out.Take();
    if (C.Result == 1) {
      EXPECT_STREQ(File, C.File) << C.Text;
      EXPECT_EQ(Number, C.Number) << C.Text;
    }
    std::string Expected = C.Reason == nullptr || *C.Reason == '\0'
                               ? ""
                               : std::string("Illegal QRV reference: ") + C.Text + "\n" + C.Reason;
    EXPECT_EQ(Printed, Expected) << C.Text;
  }
}

TEST(QRVReference, FileNamesAreCutToTheirBuffer) {
  char File[4];
  int Number;
  EXPECT_EQ(xUnparseQRVRef("#QRVREF(TEXT,verylongname,5)", File, sizeof File, &Number), 1);
  EXPECT_STREQ(File, "ver");
  EXPECT_EQ(Number, 5);
}

TEST(QRVReference, FindsTheSymbolAReferenceNames) {
  struct Case {
    const char *File;
    int Number;
    xIdNode Unit;
    int Symbol;
  } Cases[] = {
      {"tests/demo/demo_system.cpp", 190, &yPrsR_Game.Id, 4},
      {"tests/demo/demo_system.cpp", 357, &yPrdR_AwaitAck.Id, 3},
      {"", 463, &yPrsR_Right.Id, 1},
      {"other.cpp", 190, nullptr, 0},
      {"tests/demo/demo_system.cpp", 9999, nullptr, 0},
  };
  for (const Case &C : Cases) {
    xIdNode Unit = nullptr;
    int Symbol = -1;
    int Found = xFindQRVRef(&xSymbolTableIdRec.Id, C.File, C.Number, &Unit, &Symbol);
    EXPECT_EQ(Found, C.Unit != nullptr ? 1 : 0) << C.File << " " << C.Number;
    if (C.Unit == nullptr) continue;
    EXPECT_EQ(Unit, C.Unit) << C.Number;
    EXPECT_EQ(Symbol, C.Symbol) << C.Number;
  }
}

TEST(SymbolTypes, TheKindWordsOfTheSymbolTable) {
  EXPECT_STREQ(xSymbolTypeStr[0], "START");
  EXPECT_STREQ(xSymbolTypeStr[2], "PRIORITYINPUT");
  EXPECT_STREQ(xSymbolTypeStr[12], "TRANSITIONOPTION");
  EXPECT_STREQ(xSymbolTypeStr[20], "NEXTSTATE");
  EXPECT_STREQ(xSymbolTypeStr[28], "pREPLY INPUT");
}

TEST(SystemNode, FoundFromTheRootAndFromBelow) {
  EXPECT_EQ(xGetSystemIdNode(nullptr), &ySysR_Demo.Id);
  EXPECT_EQ(xGetSystemIdNode(&yPrsR_Left.Id), &ySysR_Demo.Id);
  EXPECT_EQ(xGetSystemIdNode(&xSymbolTableIdRec.Id), &ySysR_Demo.Id);
}

} // namespace
