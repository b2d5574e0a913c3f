// The converters between the message sorts and GENmsg: what each copies,
// fills in and drops, on a table of inputs; every message through its pair
// and back; a converter stopped by the monitor halfway and resumed.
#include "tests/q2971/q2971_fixture.h"

namespace {

using ConverterTest = Q2971Test;

xPrdIdStruct *Prd(const char *Name) {
  return reinterpret_cast<xPrdIdStruct *>(ChildNamed(&yPacR_Q2971Interface.Id, Name));
}

// GENmsg words: sigid, call_reference, endpoint_reference, cs, es, cdpn,
// cause, cause2.
enum { relid = 5, setupid = 0, statusid = 7, relcid = 6, dropid = 15, conackid = 4 };
enum { no1 = 0, no31 = 8, no73 = 20, no111 = 31, REST1 = 15, NoES = 8, party3 = 3 };

TEST_F(ConverterTest, TableOfConversions) {
  struct Case {
    const char *Converter;
    Words In, Out;
  };
  const Case Cases[] = {
      // To GENmsg: sigid set, the fields copied, the rest at the default.
      {"rel2Gen", {7, 2, no31}, {relid, 7, 2, 0, 0, 0, no31, no1}},
      {"relc2Gen", {7, no31}, {relcid, 7, 0, 0, 0, 0, no31, no1}},
      {"setup2Gen", {12, 1, party3}, {setupid, 12, 1, 0, 0, party3, no1, no1}},
      {"status2Gen", {3, 4, no111, REST1, NoES}, {statusid, 3, 4, REST1, NoES, 0, no111, no1}},
      {"conAck2Gen", {-5}, {conackid, -5, 0, 0, 0, 0, no1, no1}},
      {"drop2Gen", {1, -1, no73}, {dropid, 1, -1, 0, 0, 0, no73, no1}},
      // From GENmsg: sigid and the fields the sort lacks are ignored.
      {"gen2Rel", {setupid, 12, 1, 0, 0, party3, no1, no111}, {12, 1, no1}},
      {"gen2Rel", {relid, 9, -1, 0, 0, 0, no31, no1}, {9, -1, no31}},
      {"gen2Status", {statusid, 3, 4, REST1, NoES, party3, no73, no111}, {3, 4, no73, REST1, NoES}},
      {"gen2Relc", {relid, 9, 4, 0, 0, 0, no31, no1}, {9, no31}},
      {"gen2ConAck", {statusid, 8, 4, REST1, NoES, party3, no73, no111}, {8}},
      {"gen2Add", {relid, 2, 3, REST1, NoES, party3, no73, no1}, {2, 3, party3}},
      {"gen2Unknown", {relid, 2, 3, REST1, NoES, party3, no73, no1}, {2, 3}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Converter);
    ASSERT_NE(Prd(C.Converter), nullptr);
    EXPECT_EQ(Convert(Prd(C.Converter), C.In), C.Out);
  }
}

// Each message sort through its converter to GENmsg and back is unchanged;
// the generic form holds the sort's literal and defaults elsewhere.
TEST_F(ConverterTest, EveryMessageSurvivesItsPair) {
  struct Pair {
    const char *To, *From;
    int SigId;
  };
  const Pair Pairs[] = {{"add2Gen", "gen2Add", 11},
                        {"setup2Gen", "gen2Setup", 0},
                        {"rel2Gen", "gen2Rel", 5},
                        {"relc2Gen", "gen2Relc", 6},
                        {"status2Gen", "gen2Status", 7},
                        {"addAck2Gen", "gen2AddAck", 13},
                        {"drop2Gen", "gen2Drop", 15},
                        {"proc2Gen", "gen2Proc", 1},
                        {"statusEnq2Gen", "gen2StatusEnq", 8},
                        {"alert2Gen", "gen2Alert", 2},
                        {"con2Gen", "gen2Con", 3},
                        {"addRej2Gen", "gen2AddRej", 14},
                        {"dropAck2Gen", "gen2DropAck", 16},
                        {"palert2Gen", "gen2PAlert", 12},
                        {"conAck2Gen", "gen2ConAck", 4},
                        {"rest2Gen", "gen2Rest", 9},
                        {"restAck2Gen", "gen2RestAck", 10},
                        {"unknown2Gen", "gen2Unknown", 17},
                        {"notf2Gen", "gen2Notf", 18}};
  for (const Pair &P : Pairs) {
    SCOPED_TRACE(P.To);
    xPrdIdStruct *To = Prd(P.To);
    ASSERT_NE(To, nullptr);
    xSortIdNode MsgSort = reinterpret_cast<xVarIdNode>(To->Id.First)->TypeNode;
    // Distinct values within each field's sort.
    Words Msg;
    int K = 0;
    for (xIdNode F = MsgSort->Id.First; F != nullptr; F = F->Suc, ++K)
      Msg.push_back(K == 0 ? 100 + P.SigId : K + 1);
    const Words Gen = Convert(To, Msg);
    EXPECT_EQ(Gen[0], P.SigId);
    EXPECT_EQ(Gen[1], 100 + P.SigId);
    EXPECT_EQ(Gen[7], no1);
    EXPECT_EQ(Convert(Prd(P.From), Gen), Msg);
  }
}

// A stop before the third symbol of gen2Drop: the result is not written
// yet; resumed, the call gives what an uninterrupted one gives.
TEST_F(ConverterTest, StoppedBeforeTheThirdSymbolAndResumed) {
  const Words Gen = {dropid, 6, 2, REST1, NoES, party3, no73, no111};
  const Words Whole = Convert(Prd("gen2Drop"), Gen);
  EXPECT_EQ(Whole, (Words{6, 2, no73}));

  ConverterCall C(Prd("gen2Drop"), Gen);
  xPrsNode Host = xGetStandIn();
  xMonD.StepSymbolCount = 1;
  std::vector<int> Stops;
  int R = xCallOn(Host, C.Frame);
  while (R != 0 && C.Frame->RestartAddress != 3) {
    Stops.push_back(C.Frame->RestartAddress);
    R = xResumeOn(Host);
  }
  ASSERT_NE(R, 0);
  Stops.push_back(C.Frame->RestartAddress);
  EXPECT_EQ(Stops, (std::vector<int>{1, 2, 3}));
  // The frame keeps the partly built local: the references are copied, the
  // cause is still the default.
  auto *F = reinterpret_cast<yVDef_z_Q2971Interface_0C_gen2drop *>(C.Frame);
  EXPECT_EQ(F->drop.call_reference, 6);
  EXPECT_EQ(F->drop.endpoint_reference, 2);
  EXPECT_EQ(F->drop.cause, no1);
  EXPECT_EQ(C.Out, Words(3, -99));
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(xResumeOn(Host), 0);
  EXPECT_EQ(Host->ActivePrd, nullptr);
  xReleaseStandIn(Host);
  EXPECT_EQ(C.Out, Whole);
}

} // namespace

namespace {

// The trace of a converter: each assignment with the field's value written in
// the field's base sort.
TEST_F(ConverterTest, AssignmentsAreTracedWithTheFieldsValue) {
  const int32_t Saved = xMonD.DefaultTraceLevel;
  xMonD.DefaultTraceLevel = 6;
  std::string Printed;
  {
    Output Out;
    EXPECT_EQ(Convert(Prd("rel2Gen"), {7, -2, no31}), (Words{relid, 7, -2, 0, 0, 0, no31, no1}));
    Printed = Out.Take();
  }
  xMonD.DefaultTraceLevel = Saved;
  for (const char *Line : {"*   ASSIGN  gen... := relid\n", "*   ASSIGN  gen... := 7\n",
                           "*   ASSIGN  gen... := -2\n", "*   ASSIGN  gen... := no31\n"})
    EXPECT_NE(Printed.find(Line), std::string::npos) << Line << "in\n" << Printed;
}

} // namespace
