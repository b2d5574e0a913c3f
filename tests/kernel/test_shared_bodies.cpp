// A body that several procedures run: each one's references name it after
// the body's file, once a second procedure runs that body; a procedure
// alone with its body keeps the plain file; a name that two of them share
// is told apart by its scope; a table probed again for the same procedure
// does not count as another procedure's; the notes of where a procedure
// is read its own references.
#include <string>
#include <vector>

#include "tests/kernel/kernel_fixture.h"

namespace {

struct yVDef_Once {
  xPrdStruct Head;
  SDL_Integer N;
};

// The one body: 0 START, 1 TASK, 2 RETURN.
YPRD_FUNCTION(yPRD_Once) {
  YPRD_BEGIN(yVDef_Once)
  XSYMBOL(1, TASK)
  yPrdVarP->N += 1;
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}
// A body of its own, on other lines.
YPRD_FUNCTION(yPRD_Alone) {
  YPRD_BEGIN(yVDef_Once)
  XSYMBOL(1, TASK)
  yPrdVarP->N += 2;
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

xPrsIdStruct yPrsR_HostA{.Id = {.EC = xProcessEC, .Name = "HostA"}};
xPrsIdStruct yPrsR_HostB{.Id = {.EC = xProcessEC, .Name = "HostB"}};
YPROCEDURE(OnceA, "once", yPrsR_HostA, yVDef_Once, yPRD_Once, {})
YPROCEDURE(Again, "again", yPrsR_HostA, yVDef_Once, yPRD_Once, {})
YPROCEDURE(OnceB, "once", yPrsR_HostB, yVDef_Once, yPRD_Once, {})
YPROCEDURE(Alone, "alone", yPrsR_HostA, yVDef_Once, yPRD_Alone, {})

const std::string File = "tests/kernel/test_shared_bodies.cpp";

// The reference of a procedure's symbol 1, and that symbol's line.
std::string Ref(xPrdIdStruct &P) {
  int Kind = -1;
  return xSymbolRefOf(&P.Id, 1, &Kind);
}
std::string Line(xPrdIdStruct &P) { return std::to_string(xSymbolsOf(&P.Id)->Symbols[1].Line); }

// A procedure's table made again from its body, as when it is probed anew;
// the old table and counters are kept for the whole run, as a program keeps
// its units'.
std::vector<const void *> &Kept = *new std::vector<const void *>;
void ProbeAgain(xPrdIdStruct &P) {
  Kept.push_back(P.Symbols);
  Kept.push_back(P.CoverageArray);
  P.Symbols = &xUnprobed;
  P.CoverageArray = nullptr;
  xSymbolsOf(&P.Id);
}

TEST(SharedBodies, EachProcedureOfOneBodyHasReferencesOfItsOwn) {
  // Alone with the body (so far), a procedure refers to the body's lines.
  const std::string First = Ref(yPrdR_OnceA);
  EXPECT_EQ(First, "#QRVREF(TEXT," + File + "," + Line(yPrdR_OnceA) + ")");
  // A second procedure runs the body: from now on both name themselves,
  // the first one's reference made again.
  xSymbolsOf(&yPrdR_Again.Id);
  struct Case {
    xPrdIdStruct &Procedure;
    std::string After; // what follows the body's file
  };
  const Case Cases[] = {{yPrdR_OnceA, ":once"}, {yPrdR_Again, ":again"}};
  for (const Case &C : Cases)
    EXPECT_EQ(Ref(C.Procedure), "#QRVREF(TEXT," + File + C.After + "," + Line(yPrdR_OnceA) + ")")
        << C.Procedure.Id.Name;
  // A note of where a procedure is, as a symbol passed (also in a round
  // passed at once) or counted leaves it, reads the procedure's reference.
  const xSymbolNote Passed{&yPrdR_Again.Id, 1}, Counted{&yPrdR_Again.Id, -2 - 1};
  EXPECT_EQ(xNoteText(Passed), Ref(yPrdR_Again));
  EXPECT_EQ(xNoteText(Counted), Ref(yPrdR_Again));
  // The same name in another scope: told apart by the scope's name.
  EXPECT_EQ(Ref(yPrdR_OnceB), "#QRVREF(TEXT," + File + ":HostB.once," + Line(yPrdR_OnceA) + ")");
  // Probed anew, a procedure keeps its reference, and one alone with its
  // body stays alone.
  ProbeAgain(yPrdR_OnceA);
  EXPECT_EQ(Ref(yPrdR_OnceA), "#QRVREF(TEXT," + File + ":once," + Line(yPrdR_OnceA) + ")");
  const std::string Own = "#QRVREF(TEXT," + File + "," + Line(yPrdR_Alone) + ")";
  EXPECT_EQ(Ref(yPrdR_Alone), Own);
  ProbeAgain(yPrdR_Alone);
  EXPECT_EQ(Ref(yPrdR_Alone), Own);
  EXPECT_STREQ(xRefFileOf(xSymbolsOf(&yPrdR_Alone.Id)), File.c_str());
  // The reference handed out before the body was shared stays as it was.
  EXPECT_EQ(First.find(':'), std::string::npos);
}

} // namespace
