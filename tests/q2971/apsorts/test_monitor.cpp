// The access point's sorts as the monitor sees them: their descriptors under
// their owner, the text of every sort through Examine-Variable, and the
// String readers through Assign-Value with their refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/q2971/apsorts/ap_system.h"

namespace {

using aptest::Record;

// Runs the monitor's Examine-Variable and Assign-Value commands on the one NetAP instance and
// compares the printed text, and often the stored values, with what is expected. The fixture makes
// that instance the monitor's scope so that bare variable names are found, and Run pairs a command
// with its argument line and captured output. The tests share the instance, and just the five
// strings are emptied between them, so a test has to set an array or the ActiveCall before it
// relies on its value.
constexpr SDL_Integer TrunkA = 0, TrunkB = 1, TrunkC = 2, TrunkD = 3, NoTrunk = 4;

class APMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xSysD.ErrorPending = 0;
    xSysD.Asn1Notation = 0;
    SavedScope_ = xMonD.ScopeInstance;
    // With the procedure and service scopes null, a name such as ptt is looked up in the process
    // itself.
    xMonD.ScopeInstance = aptest::NetAP();
    xMonD.ScopeProcedure = nullptr;
    xMonD.ScopeService = nullptr;
  }
  void TearDown() override {
    xSysD.Asn1Notation = 0;
    xMonD.ScopeInstance = SavedScope_;
    yVDef_NetAP *V = Record();
    // Assigning an empty string gives the nodes a test left behind back to the sort's free list
    // and starts the next test with no elements.
    yAss_z_Q2971Types_000051C_activecallstring(
        &V->acs, yEmptystring_z_Q2971Types_000051C_activecallstring(), 0);
    yAss_z_Q2971Types_000051G_trunkstring(&V->alltrunks,
                                          yEmptystring_z_Q2971Types_000051G_trunkstring(), 0);
    yAss_z_Q2971Types_000051E_pidstring(&V->pidstr, yEmptystring_z_Q2971Types_000051E_pidstring(),
                                        0);
    yAss_z_Q2971Types_000051D_erstring(&V->erstr, yEmptystring_z_Q2971Types_000051D_erstring(), 0);
    yAss_z_Q2971Types_000051F_crstring(&V->crstr, yEmptystring_z_Q2971Types_000051F_crstring(), 0);
  }
  // The line is set before the command reads it, and Out exists before the command prints, so Take
  // returns that command's text and nothing earlier.
  static std::string Run(void (*Command)(), const std::string &Line) {
    SetMonitorLine(Line.c_str());
    Output Out;
    Command();
    return Out.Take();
  }
  static std::string Examine(const std::string &Name) { return Run(xExamineVariable, Name + "\n"); }
  // The newline ends the argument line, not the value: an open bracket makes the reader go on to
  // fed input.
  static std::string Assign(const std::string &Line) { return Run(xAssignValue, Line + "\n"); }

  xPrsNode SavedScope_ = nullptr;
};

TEST_F(APMonitorTest, TheSortsHangFromTheirOwner) {
  struct Case {
    xSortIdStruct *Sort;
    const char *Name;
    xSortKind Kind;
    xSortIdNode Element;
    xSortIdNode Index; // arrays only
  };
  const Case Cases[] = {
      {&ySrtR_z_Q2971Types_0000518_partytotrunk, "PartyToTrunk", xArray,
       &ySrtR_z_Q2971Interface_4I_trunknumber, &ySrtR_z_Q2971Interface_4N_cdpn_ie},
      {&ySrtR_z_Q2971Types_0000519_trunktorpt, "TrunkToRPT", xArray,
       &ySrtR_z_Q2971Interface_4K_referencepointtype, &ySrtR_z_Q2971Interface_4I_trunknumber},
      {&ySrtR_z_Q2971Types_000051A_trunktopid, "TrunkToPId", xArray, &xSrtR_SDL_PId,
       &ySrtR_z_Q2971Interface_4I_trunknumber},
      {&ySrtR_z_Q2971Types_000051B_activecall, "ActiveCall", xStruct, nullptr, nullptr},
      {&ySrtR_z_Q2971Types_000051C_activecallstring, "ActiveCallString", xString,
       &ySrtR_z_Q2971Types_000051B_activecall, nullptr},
      {&ySrtR_z_Q2971Types_000051D_erstring, "ERString", xString, &ySrtR_z_Q2971Interface_4M_er_ie,
       nullptr},
      {&ySrtR_z_Q2971Types_000051E_pidstring, "PIdString", xString, &xSrtR_SDL_PId, nullptr},
      {&ySrtR_z_Q2971Types_000051F_crstring, "CRString", xString, &ySrtR_z_Q2971Interface_4L_cr_ie,
       nullptr},
      {&ySrtR_z_Q2971Types_000051G_trunkstring, "TrunkString", xString,
       &ySrtR_z_Q2971Interface_4I_trunknumber, nullptr},
  };
  // The owner's first children are the nine sorts, in declaration order;
  // the struct's seven fields are its own children.
  xIdNode K = yPrsR_NetAP.Id.First;
  // K moves along the owner's children in step with the table, so a sort added, dropped or moved
  // shows up at its position. The children after the ninth are not looked at.
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    // Fatal, because K is advanced from here and a wrong node would make the later rows
    // meaningless.
    ASSERT_EQ(K, &C.Sort->Id);
    EXPECT_EQ(std::string(C.Sort->Id.Name), C.Name);
    EXPECT_EQ(C.Sort->Id.Parent, &yPrsR_NetAP.Id);
    EXPECT_EQ(C.Sort->SortType, C.Kind);
    const bool IsString = C.Kind == xString;
    // String sorts bring their own reader and writer; the arrays and the struct have neither and
    // go through the monitor's generic form.
    EXPECT_EQ(C.Sort->ReadFunc != nullptr, IsString);
    EXPECT_EQ(C.Sort->WriteFunc != nullptr, IsString);
    if (C.Element != nullptr) {
      EXPECT_EQ(C.Sort->CompOrFatherSort, C.Element);
    }
    if (C.Index != nullptr) {
      EXPECT_EQ(C.Sort->IndexSort, C.Index);
    }
    K = K->Suc;
    if (C.Kind == xStruct) {
      std::vector<std::string> Fields;
      for (xIdNode F = C.Sort->Id.First; F != nullptr; F = F->Suc) Fields.push_back(F->Name);
      EXPECT_EQ(Fields, (std::vector<std::string>{"inpid", "outpid", "cr", "er", "outtrunk",
                                                  "intrunk", "ptmpAllowed"}));
    }
  }
}

// The text is taken from the sort's writer, so the expected strings hold whatever instance the PId
// names.
std::string PIdText(SDL_PId P) { return xWriteSort(&P, &xSrtR_SDL_PId); }

TEST_F(APMonitorTest, EveryVariableIsShownInItsNotation) {
  yVDef_NetAP *V = Record();
  V->ptt = yMake_z_Q2971Types_0000518_partytotrunk(NoTrunk);
  V->ttp = yMake_z_Q2971Types_000051A_trunktopid(xSysD.NullPId);
  yDef_z_Q2971Types_0000519_trunktorpt(&V->ttr);
  // One element away from the default shows the index order: trunkC is 2, so sb_ref_point must be
  // the third value printed.
  V->ttr.A[TrunkC] = z_Q2971Interface_4K1_sb_ref_point;
  yDef_z_Q2971Types_000051B_activecall(&V->call);
  z_Q2971Types_000051B_activecall Default{};
  yDef_z_Q2971Types_000051B_activecall(&Default);
  // yMkString returns a temporary, so this assignment takes its node over and there is nothing to
  // free here.
  yAss_z_Q2971Types_000051C_activecallstring(
      &V->acs, yMkString_z_Q2971Types_000051C_activecallstring(Default), 0);
  yAss_z_Q2971Types_000051G_trunkstring(
      &V->alltrunks,
      yConcat_z_Q2971Types_000051G_trunkstring(yMkString_z_Q2971Types_000051G_trunkstring(TrunkA),
                                               yMkString_z_Q2971Types_000051G_trunkstring(TrunkC)),
      0);
  const SDL_PId Self = aptest::NetAP()->Self;
  yAss_z_Q2971Types_000051E_pidstring(&V->pidstr,
                                      yConcat_z_Q2971Types_000051E_pidstring(
                                          yMkString_z_Q2971Types_000051E_pidstring(Self),
                                          yMkString_z_Q2971Types_000051E_pidstring(xSysD.NullPId)),
                                      0);
  yAss_z_Q2971Types_000051D_erstring(&V->erstr, yMkString_z_Q2971Types_000051D_erstring(-2), 0);
  struct Case {
    const char *Name;
    std::string Shown;
  };
  // The seven defaults in field order: two null PIds, cr and er 0, literal 0 of the trunk sort
  // twice, and false.
  const std::string Record7 = "(. null, null, 0, 0, trunkA, trunkA, false .)";
  const Case Cases[] = {
      {"ptt", "ptt (PartyToTrunk) = (: noTrunk, noTrunk, noTrunk, noTrunk, noTrunk :)\n"},
      {"ttp", "ttp (TrunkToPId) = (: null, null, null, null, null :)\n"},
      {"ttr",
       "ttr (TrunkToRPT) = (: tb_ref_point, tb_ref_point, sb_ref_point, tb_ref_point, "
       "tb_ref_point :)\n"},
      {"call", "call (ActiveCall) = " + Record7 + "\n"},
      {"acs", "acs (ActiveCallString) = (. " + Record7 + " .)\n"},
      {"alltrunks", "alltrunks (TrunkString) = (. trunkA, trunkC .)\n"},
      {"pidstr", "pidstr (PIdString) = (. " + PIdText(Self) + ", null .)\n"},
      {"erstr", "erstr (ERString) = (. -2 .)\n"},
      {"crstr", "crstr (CRString) = (.  .)\n"},
  };
  // crstr is not set above: it is empty from the start transition or from the last TearDown, and
  // shows as two brackets with two spaces between them.
  for (const Case &C : Cases) EXPECT_EQ(Examine(C.Name), C.Shown) << C.Name;
  // An element of an array by its index literal.
  EXPECT_EQ(Examine("ttr trunkC"), "ttr(trunkC) (ReferencePointType) = sb_ref_point\n");
  // Under the ASN.1 notation the arrays and the record take braces, the
  // strings keep their own brackets.
  xSysD.Asn1Notation = 1;
  EXPECT_EQ(Examine("alltrunks"), "alltrunks (TrunkString) = (. trunkA, trunkC .)\n");
  EXPECT_EQ(Examine("ptt").substr(0, 22), "ptt (PartyToTrunk) = {");
}

TEST_F(APMonitorTest, StringsAreReadBetweenTheirBrackets) {
  struct Case {
    std::string Line;
    std::string Printed;
    std::vector<SDL_Integer> Trunks; // alltrunks afterwards
  };
  const std::string Assigned = "Value assigned\nalltrunks (TrunkString) = (. trunkB, trunkD .)\n";
  const std::string Refused = "Value not assigned\n";
  const std::vector<SDL_Integer> BD = {TrunkB, TrunkD};
  // Commas and blanks around the elements are optional and a trailing comma is accepted. Both
  // wrong opening brackets name the expected one, while a wrong closing bracket gives the bare
  // refusal. Refused rows expect B and D, the old content, so a reader that stored elements as it
  // went would fail on (. trunkB ] by leaving one.
  const Case Cases[] = {
      {"alltrunks (. trunkB trunkD .)", Assigned, BD},
      {"alltrunks (. trunkB, trunkD .)", Assigned, BD},
      {"alltrunks (. trunkB, trunkD, .)", Assigned, BD},
      {"alltrunks (.trunkB,trunkD.)", Assigned, BD},
      {"alltrunks (. .)", "Value assigned\nalltrunks (TrunkString) = (.  .)\n", {}},
      {"alltrunks [ trunkB ]", "String value should start with (.\n" + Refused, BD},
      {"alltrunks { trunkB }", "String value should start with (.\n" + Refused, BD},
      {"alltrunks (. trunkB ]", Refused, BD},
      {"alltrunks (. trunkB trunkX .)", "", BD},
  };
  // alltrunks must hold B and D from the start: the rows carry its content over, and the refused
  // ones check that it is unchanged.
  yVDef_NetAP *V = Record();
  yAss_z_Q2971Types_000051G_trunkstring(
      &V->alltrunks,
      yConcat_z_Q2971Types_000051G_trunkstring(yMkString_z_Q2971Types_000051G_trunkstring(TrunkB),
                                               yMkString_z_Q2971Types_000051G_trunkstring(TrunkD)),
      0);
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Line);
    const std::string Printed = Assign(C.Line);
    if (!C.Printed.empty()) {
      EXPECT_EQ(Printed, C.Printed);
    } else {
      // A refused element: the element reader's own message, then the refusal.
      EXPECT_EQ(Printed.substr(Printed.size() - Refused.size()), Refused) << Printed;
    }
    // The chain and the Length field are stored separately, so both are checked.
    std::vector<SDL_Integer> Got;
    for (auto *N = V->alltrunks.First; N != nullptr; N = N->Suc) Got.push_back(N->Data);
    EXPECT_EQ(Got, C.Trunks);
    EXPECT_EQ(V->alltrunks.Length, static_cast<SDL_Integer>(C.Trunks.size()));
    // Refill for the next row.
    if (C.Trunks.empty())
      yAss_z_Q2971Types_000051G_trunkstring(&V->alltrunks,
                                            yConcat_z_Q2971Types_000051G_trunkstring(
                                                yMkString_z_Q2971Types_000051G_trunkstring(TrunkB),
                                                yMkString_z_Q2971Types_000051G_trunkstring(TrunkD)),
                                            0);
  }
}

TEST_F(APMonitorTest, EveryStringReadsBackWhatItShows) {
  // cr to ptmpAllowed all differ from their defaults, so a field the reader skipped would show.
  const std::string Record1 = "(. null, null, 3, 4, trunkB, trunkC, true .)";
  const std::string Self = PIdText(aptest::NetAP()->Self);
  struct Case {
    const char *Name;
    std::string Value;
  };
  const Case Cases[] = {
      {"acs", "(. " + Record1 + ", " + Record1 + " .)"},
      {"pidstr", "(. " + Self + ", null .)"},
      {"erstr", "(. 1, -2, 3 .)"},
      {"crstr", "(. 7 .)"},
      {"alltrunks", "(. noTrunk, trunkA .)"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string Shown = std::string(C.Name) + " (" +
                              (std::string(C.Name) == "acs"      ? "ActiveCallString"
                               : std::string(C.Name) == "pidstr" ? "PIdString"
                               : std::string(C.Name) == "erstr"  ? "ERString"
                               : std::string(C.Name) == "crstr"  ? "CRString"
                                                                 : "TrunkString") +
                              ") = " + C.Value + "\n";
    // Assign-Value echoes the variable in the form Examine-Variable prints, so one expected text
    // serves both.
    EXPECT_EQ(Assign(std::string(C.Name) + " " + C.Value), "Value assigned\n" + Shown);
    EXPECT_EQ(Examine(C.Name), Shown);
  }
  EXPECT_EQ(Record()->acs.Length, 2);
  // Text alone would not notice a reader and a writer that swap the same two fields; the sixth
  // value, trunkC, must really be in intrunk.
  EXPECT_EQ(Record()->acs.Last->Data.intrunk, TrunkC);
  EXPECT_EQ(Record()->acs.Last->Data.ptmpAllowed, SDL_True);
}

TEST_F(APMonitorTest, AStringValueMaySpanLinesWithThePromptOfItsElement) {
  // Each end of a line asks for the next element: once for trunkC, once
  // more before the closing bracket.
  FeedMonitorInput("trunkC\n.)\n");
  // The fed lines have to be waiting before Assign runs, as it returns when the value is complete.
  // The value stays open after trunkA, so the output begins with the two prompts.
  const std::string Printed = Assign("alltrunks (. trunkA");
  EXPECT_EQ(Printed,
            " (TrunkNumber) :  (TrunkNumber) : Value assigned\nalltrunks (TrunkString) = (. "
            "trunkA, trunkC .)\n");
}

TEST_F(APMonitorTest, ArraysAreAssignedInTheGenericForm) {
  EXPECT_EQ(Assign("ptt (: trunkA, trunkB, trunkC, trunkD, noTrunk :)"),
            "Value assigned\nptt (PartyToTrunk) = (: trunkA, trunkB, trunkC, trunkD, noTrunk :)\n");
  const z_Q2971Types_0000518_partytotrunk Want = {{TrunkA, TrunkB, TrunkC, TrunkD, NoTrunk}};
  EXPECT_TRUE(yEq_z_Q2971Types_0000518_partytotrunk(Record()->ptt, Want));
  // party3 is index 3, which held trunkD after the whole-array assignment; the echo names just the
  // element assigned.
  EXPECT_EQ(Assign("ptt party3 trunkA"), "Value assigned\nptt(party3) (TrunkNumber) = trunkA\n");
  EXPECT_EQ(Record()->ptt.A[3], TrunkA);
  // A field is typed after a blank but echoed with an exclamation mark, call!ptmpAllowed.
  EXPECT_EQ(Assign("call ptmpAllowed true"), "Value assigned\ncall!ptmpAllowed (boolean) = true\n");
  EXPECT_EQ(Record()->call.ptmpAllowed, SDL_True);
}

} // namespace
