// The queries of the call table acs as tables of cases per family, and the
// helper procedures that fill it, run in the access point as its
// transitions call them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "q2971/types/activecalls.h"
#include "q2971/types/netapprocs.h"
#include "tests/q2971/netap/nap_fixture.h"
#include "tests/support/symbols_passed.h"

using namespace naptest;

namespace {

// Checks the procedures that search, collect from, delete from and append to the access point's
// call table, plus the one that turns a generic message into a location. A case loads the table
// with SetACS, builds a filled procedure frame, runs it through RunProcedure inside the access
// point, then compares the result and often the whole table. The last test runs the walks over a
// longer table twice, untraced and traced, and expects equal results, tables and symbol counts.
// Peer indexes stand for call controls, so failures print names and not PIds.
constexpr int None = -1;

// A negative index gives the NULL PId. Mind the order: the in-leg comes before the out-leg, but
// the out-trunk before the in-trunk. Call(CC1, CC2, 5, 1, TrunkB, TrunkA) has in-leg CC1 on trunk
// A and out-leg CC2 on trunk B, with call reference 5 and endpoint 1.
yActiveCall Call(int In, int Out, SDL_Integer Cr, SDL_Integer Er, SDL_Integer OutTrunk,
                 SDL_Integer InTrunk, bool Ptmp = true) {
  return yMake_z_Q2971Types_000051B_activecall(In < 0 ? xSysD.NullPId : PeerPId(In),
                                               Out < 0 ? xSysD.NullPId : PeerPId(Out), Cr, Er,
                                               OutTrunk, InTrunk, Ptmp);
}
using Table = std::vector<yActiveCall>;

TEST_F(NetAPTest, FirstMatchLookupsGiveTheFieldOfTheLowestMatchingEntry) {
  // in CC1/out CC2 (cr 5, er 1, B -> A); in CC3/out null (cr 5, er 2,
  // B -> C); in CC4/out CC3 (cr 5, er 2, B -> C); in CC2/out CC1 (cr 9,
  // er 1, A -> B, no point-to-multipoint).
  const Table T = {Call(CC1, CC2, 5, 1, TrunkB, TrunkA), Call(CC3, None, 5, 2, TrunkB, TrunkC),
                   Call(CC4, CC3, 5, 2, TrunkB, TrunkC),
                   Call(CC2, CC1, 9, 1, TrunkA, TrunkB, false)};
  // The four lookups differ in the leg they return and in what they match besides the call
  // reference, so one table of cases can drive them all through yACSFirstPIdCall.
  auto &OutOfCR = yPrdR_z_Q2971Types_00005T_firstoutpidofcr;
  auto &InOfCRTrunk = yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk;
  auto &InOfCRER = yPrdR_z_Q2971Types_00005V_firstinpidofcrer;
  auto &OutOfCRER = yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer;
  struct Case {
    xPrdIdStruct &Member;
    Table Calls;
    // Key is the trunk for InOfCRTrunk and the endpoint reference for the two CRER lookups.
    // OutOfCR matches by call reference alone, and its cases pass 0.
    SDL_Integer Cr, Key;
    std::string Found;
  };
  // Entries two and three both have cr 5 and er 2, so CC3 and not CC4 shows that the lower one
  // wins. The trunk is compared with the in-trunk: cr 5 with trunk C passes over entry one, which
  // came in on A, and gives CC3, while cr 9 with trunk A finds nothing, since the fourth entry has
  // A as its out-trunk.
  const Case Cases[] = {
      {OutOfCR, {}, 5, 0, "null"},
      {OutOfCR, T, 5, 0, "CC2"},
      {OutOfCR, T, 9, 0, "CC1"},
      {OutOfCR, T, 7, 0, "null"},
      // A matching entry whose PId is NULL answers NULL, whatever follows.
      {OutOfCRER, T, 5, 2, "null"},
      {OutOfCRER, T, 9, 1, "CC1"},
      {OutOfCRER, T, 9, 2, "null"},
      {InOfCRER, T, 5, 2, "CC3"},
      {InOfCRER, {}, 5, 2, "null"},
      {InOfCRTrunk, T, 5, TrunkC, "CC3"},
      {InOfCRTrunk, T, 5, TrunkA, "CC1"},
      {InOfCRTrunk, T, 9, TrunkA, "null"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.Member.Id.Name) + " cr " + std::to_string(C.Cr) + " key " +
                 std::to_string(C.Key));
    SetACS(C.Calls);
    // Starts as CC4, which no case expects, so a procedure that leaves its result unset fails,
    // also where NULL is the answer.
    SDL_PId Got = PeerPId(CC4);
    RunProcedure(&yACSFirstPIdCall(C.Member, C.Cr, C.Key, &Got)->Head);
    EXPECT_EQ(NameOf(Got), C.Found);
    // A lookup has to leave the table exactly as it was.
    EXPECT_EQ(ACS(), C.Calls);
  }
  struct PtmpCase {
    Table Calls;
    SDL_Integer Cr, Er;
    SDL_Boolean Found;
  };
  // False has two sources here: cr 9, er 1 finds the fourth entry, which does not allow
  // point-to-multipoint, while er 3 and the empty table find no entry at all.
  const PtmpCase Ptmp[] = {
      {{}, 5, 1, SDL_False}, {T, 5, 1, SDL_True}, {T, 9, 1, SDL_False}, {T, 5, 3, SDL_False}};
  for (const PtmpCase &C : Ptmp) {
    SetACS(C.Calls);
    // 7 is neither of the expected values, so a result that was not written shows up.
    SDL_Boolean Got = 7;
    RunProcedure(
        &yACSFirstBoolCall(yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer, C.Cr, C.Er, &Got)
             ->Head);
    EXPECT_EQ(Got, C.Found) << C.Cr << " " << C.Er;
  }
}

// Copies the kernel's string, which counts from 1, into a vector that the test framework can
// compare and print.
std::vector<SDL_Integer> Ints(const yERString &S) {
  std::vector<SDL_Integer> Out;
  for (SDL_Integer I = 1; I <= yLength_z_Q2971Types_000051D_erstring(S); ++I)
    Out.push_back(yExtr_z_Q2971Types_000051D_erstring(S, I));
  return Out;
}
std::vector<SDL_Integer> CRInts(const yCRString &S) {
  std::vector<SDL_Integer> Out;
  for (SDL_Integer I = 1; I <= yLength_z_Q2971Types_000051F_crstring(S); ++I)
    Out.push_back(yExtr_z_Q2971Types_000051F_crstring(S, I));
  return Out;
}
// The PIds are turned into names, with NULL as "null", so an expected list can be written as text.
std::vector<std::string> Names(const yPIdString &S) {
  std::vector<std::string> Out;
  for (SDL_Integer I = 1; I <= yLength_z_Q2971Types_000051E_pidstring(S); ++I)
    Out.push_back(NameOf(yExtr_z_Q2971Types_000051E_pidstring(S, I)));
  return Out;
}

TEST_F(NetAPTest, CollectAllQueriesListEveryMatchInTableOrder) {
  // Entries one and three are identical, to show that the endpoint lists keep repeats while the
  // in-leg list drops them. Two entries without an in-leg do the same for NULL.
  const Table T = {Call(CC1, CC2, 5, 1, TrunkB, TrunkA),  Call(CC3, CC2, 5, 2, TrunkB, TrunkC),
                   Call(CC1, CC2, 5, 1, TrunkB, TrunkA),  Call(None, CC2, 5, 4, TrunkB, TrunkC),
                   Call(None, CC4, 5, 6, TrunkB, TrunkA), Call(CC4, CC3, 8, 3, TrunkA, TrunkC)};
  struct ERCase {
    xPrdIdStruct &Member;
    Table Calls;
    SDL_Integer Cr, Trunk;
    std::vector<SDL_Integer> Found;
  };
  auto &OfCR = yPrdR_z_Q2971Types_00005W_allerofcr;
  auto &OfCRTrunk = yPrdR_z_Q2971Types_000510_allerofcrtrunk;
  // With cr 5 and trunk A, entries one, three and five match and give 1, 1, 6. Trunk B is the
  // out-trunk of all five entries with cr 5 and still finds nothing, so the filter looks at the
  // in-trunk alone. The 0 passed for OfCR is not a trunk to match.
  const ERCase ERs[] = {
      {OfCR, {}, 5, 0, {}},
      // The same er in two entries is listed twice.
      {OfCR, T, 5, 0, {1, 2, 1, 4, 6}},
      {OfCR, T, 7, 0, {}},
      {OfCRTrunk, T, 5, TrunkA, {1, 1, 6}},
      {OfCRTrunk, T, 5, TrunkB, {}},
      {OfCRTrunk, T, 8, TrunkC, {3}},
  };
  for (const ERCase &C : ERs) {
    SCOPED_TRACE(std::string(C.Member.Id.Name) + " cr " + std::to_string(C.Cr));
    SetACS(C.Calls);
    // The string gets its default value and then one element, 99. That element appears in no
    // expected list, so the query has to replace what its result variable held and not append to
    // it.
    yERString Got{};
    yDef_z_Q2971Types_000051D_erstring(&Got);
    yAss_z_Q2971Types_000051D_erstring(&Got, yMkString_z_Q2971Types_000051D_erstring(99), 0);
    RunProcedure(&yACSAllERCall(C.Member, C.Cr, C.Trunk, &Got)->Head);
    EXPECT_EQ(Ints(Got), C.Found);
    // The test owns the string that the procedure filled, so it is freed at the end of each case.
    yFree_z_Q2971Types_000051D_erstring(&Got);
  }
  struct PIdCase {
    Table Calls;
    SDL_Integer Cr;
    std::vector<std::string> Found;
  };
  // Each distinct in-leg once, in order of first occurrence, NULL too.
  const PIdCase PIds[] = {{{}, 5, {}}, {T, 5, {"CC1", "CC3", "null"}}, {T, 8, {"CC4"}}, {T, 6, {}}};
  for (const PIdCase &C : PIds) {
    SetACS(C.Calls);
    yPIdString Got{};
    yDef_z_Q2971Types_000051E_pidstring(&Got);
    RunProcedure(&yACSAllInPIdCall(C.Cr, &Got)->Head);
    EXPECT_EQ(Names(Got), C.Found) << C.Cr;
    yFree_z_Q2971Types_000051E_pidstring(&Got);
  }
}

TEST_F(NetAPTest, ThePartnerLegsOfATrunkComeOnceWithTheCallReferenceOfTheirFirstEntry) {
  struct Case {
    const char *What;
    Table Calls;
    SDL_Integer Trunk;
    std::vector<std::string> PIds;
    // Runs parallel to PIds: the call reference at a position belongs to the partner at the same
    // position.
    std::vector<SDL_Integer> CRs;
  };
  // The partner is the leg on the other side of the call. In the second case, for trunk A, entry
  // one came in on A and gives its out-leg CC2; entry two goes out on A and gives its in-leg CC3;
  // entry three touches only B and C and adds nothing. Their references are 5 and 9. When a
  // partner turns up again, neither list grows, so its later reference is not reported.
  const Case Cases[] = {
      {"empty table", {}, TrunkA, {}, {}},
      {"legs on the trunk either way",
       {Call(CC1, CC2, 5, 1, TrunkB, TrunkA), Call(CC3, CC4, 9, 1, TrunkA, TrunkC),
        Call(CC1, CC2, 6, 1, TrunkB, TrunkC)},
       TrunkA,
       {"CC2", "CC3"},
       {5, 9}},
      {"a partner met again with another call reference is not listed again",
       {Call(CC1, CC2, 5, 1, TrunkB, TrunkA), Call(CC3, CC2, 7, 1, TrunkB, TrunkA)},
       TrunkA,
       {"CC2"},
       {5}},
      {"an entry with both legs on the trunk gives its out-leg",
       {Call(CC1, CC2, 5, 1, TrunkA, TrunkA)},
       TrunkA,
       {"CC2"},
       {5}},
      {"a NULL partner is listed once",
       {Call(CC1, None, 5, 1, TrunkB, TrunkA), Call(CC3, None, 6, 1, TrunkB, TrunkA)},
       TrunkA,
       {"null"},
       {5}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    SetACS(C.Calls);
    yPIdString Got{};
    yDef_z_Q2971Types_000051E_pidstring(&Got);
    yCRString CRs{};
    yDef_z_Q2971Types_000051F_crstring(&CRs);
    // What crstr held before is dropped.
    yAss_z_Q2971Types_000051F_crstring(&CRs, yMkString_z_Q2971Types_000051F_crstring(42), 0);
    // Two results come back from one call: the partners in Got and their call references through
    // CRs.
    RunProcedure(&yACSNotTrunkCall(C.Trunk, &CRs, &Got)->Head);
    EXPECT_EQ(Names(Got), C.PIds);
    EXPECT_EQ(CRInts(CRs), C.CRs);
    yFree_z_Q2971Types_000051E_pidstring(&Got);
    yFree_z_Q2971Types_000051F_crstring(&CRs);
  }
}

TEST_F(NetAPTest, DeletionsClearOneLegAndRemoveEntriesWithoutAnother) {
  // The six deletions share one rule. A matching entry loses the leg in question; if its other leg
  // is NULL already, the entry goes as a whole, so the table keeps no entry that a deletion has
  // left without legs.
  auto &InOfCR = yPrdR_z_Q2971Types_000511_deleteinpidofcr;
  auto &OutOfCR = yPrdR_z_Q2971Types_000512_deleteoutpidofcr;
  auto &InOfCRTrunk = yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk;
  auto &OfTrunk = yPrdR_z_Q2971Types_000515_deletepidoftrunk;
  auto &InOfCRER = yPrdR_z_Q2971Types_000516_deleteinpidofcrer;
  auto &OutOfCRER = yPrdR_z_Q2971Types_000517_deleteoutpidofcrer;
  // E1 has no out-leg, so deleting its in-leg removes it. E2 and E3 have both legs, so one
  // deletion merely clears one. E3 differs in its call reference and serves as the entry that must
  // stay.
  const yActiveCall E1 = Call(CC1, None, 5, 1, TrunkB, TrunkA);
  const yActiveCall E2 = Call(CC2, CC3, 5, 2, TrunkB, TrunkC);
  const yActiveCall E3 = Call(CC4, CC1, 7, 1, TrunkB, TrunkA);
  struct Case {
    const char *What;
    xPrdIdStruct &Member;
    // Key is a trunk or an endpoint reference, depending on the member. The deletion by call
    // reference gets 0 as Key, and the one by trunk alone gets 0 as Cr.
    SDL_Integer Cr, Key;
    Table Before, After;
  };
  // After a removal the next entry moves into the freed position, so the walk has to look at that
  // position again; two removals in a row would otherwise skip one. For OfTrunk with trunk B, the
  // first entry came in on B and loses CC1, the second goes out on B and loses CC4, and the third
  // goes out on B with no in-leg and is removed.
  const Case Cases[] = {
      {"empty table", InOfCR, 5, 0, {}, {}},
      {"nothing matches", OutOfCR, 6, 0, {E1, E2, E3}, {E1, E2, E3}},
      {"first entry removed, the second cleared, the third kept",
       InOfCR,
       5,
       0,
       {E1, E2, E3},
       {Call(None, CC3, 5, 2, TrunkB, TrunkC), E3}},
      {"two removals in a row at the first position",
       InOfCR,
       5,
       0,
       {E1, Call(CC2, None, 5, 3, TrunkB, TrunkC), E3},
       {E3}},
      {"the last of several removed",
       InOfCR,
       7,
       0,
       {E2, Call(CC4, None, 7, 1, TrunkB, TrunkA)},
       {E2}},
      {"a removal between two entries",
       OutOfCR,
       5,
       0,
       {E3, Call(None, CC2, 5, 1, TrunkB, TrunkA), E3},
       {E3, E3}},
      {"a one-entry table emptied", InOfCRER, 5, 1, {E1}, {}},
      {"the out-leg cleared", OutOfCR, 7, 0, {E3}, {Call(CC4, None, 7, 1, TrunkB, TrunkA)}},
      {"by trunk", InOfCRTrunk, 5, TrunkC, {E1, E2}, {E1, Call(None, CC3, 5, 2, TrunkB, TrunkC)}},
      {"by endpoint", OutOfCRER, 5, 2, {E1, E2}, {E1, Call(CC2, None, 5, 2, TrunkB, TrunkC)}},
      {"a trunk's in-legs and out-legs",
       OfTrunk,
       0,
       TrunkB,
       {Call(CC1, CC2, 5, 1, TrunkA, TrunkB), Call(CC3, CC4, 6, 1, TrunkB, TrunkC),
        Call(None, CC4, 7, 1, TrunkB, TrunkC), E1},
       // E1's out-leg on the trunk was gone already; its in-leg stays.
       {Call(None, CC2, 5, 1, TrunkA, TrunkB), Call(CC3, None, 6, 1, TrunkB, TrunkC), E1}},
      {"both legs on the trunk: the in-leg alone",
       OfTrunk,
       0,
       TrunkA,
       {Call(CC1, CC2, 5, 1, TrunkA, TrunkA)},
       {Call(None, CC2, 5, 1, TrunkA, TrunkA)}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.What) + " (" + C.Member.Id.Name + ")");
    SetACS(C.Before);
    RunProcedure(&yACSDeleteCall(C.Member, C.Cr, C.Key)->Head);
    // Comparing the whole table also checks the order of the entries left and the fields that a
    // deletion must not touch.
    EXPECT_EQ(ACS(), C.After);
  }
}

TEST_F(NetAPTest, AnEntryTakesPointToMultipointFromTheTypeOfItsIncomingTrunk) {
  struct Case {
    SDL_Integer Rpt;
    SDL_Boolean Ptmp;
  };
  // Of the four trunk types only the first allows point-to-multipoint; the other three have to
  // give False.
  const Case Cases[] = {{z_Q2971Interface_4K0_tb_ref_point, SDL_True},
                        {z_Q2971Interface_4K1_sb_ref_point, SDL_False},
                        {z_Q2971Interface_4K2_tb_ref_point_no_ptmp, SDL_False},
                        {z_Q2971Interface_4K3_sb_ref_point_no_ptmp, SDL_False}};
  Loc L{};
  yDef_z_Q2971Interface_4H_location(&L);
  L.cr = 5;
  L.er = 3;
  for (const Case &C : Cases) {
    // The table is emptied for each type, because the procedure appends and entries of the
    // previous type would remain.
    SetACS({});
    // Set directly in the access point's map from trunk to type, without announcing the trunk.
    // Trunk C is the incoming one in the call below, so its type is the one that counts; trunk B
    // keeps the type from Restore.
    Vars().ttr.A[TrunkC] = C.Rpt;
    // The arguments start with the incoming side's trunk but the outgoing leg's PId: CC1 and CC2
    // become out-leg and in-leg, trunk C and trunk B become in-trunk and out-trunk. The same call
    // made twice has to give two equal entries.
    for (int Twice = 0; Twice < 2; ++Twice)
      RunProcedure(&yAddACSEntryCall(L, PeerPId(CC1), PeerPId(CC2), TrunkC, TrunkB)->Head);
    // cr and er from the Location; appended, never searched.
    EXPECT_EQ(ACS(), (Table{Call(CC2, CC1, 5, 3, TrunkB, TrunkC, C.Ptmp),
                            Call(CC2, CC1, 5, 3, TrunkB, TrunkC, C.Ptmp)}))
        << C.Rpt;
  }
}

TEST_F(NetAPTest, Gen2LocGivesTheApplicationSideOfTrunkA) {
  z_Q2971Interface_3N_genmsg G{};
  yDef_z_Q2971Interface_3N_genmsg(&G);
  G.sigid = z_Q2971Interface_4EB_addid;
  G.call_reference = 5;
  G.endpoint_reference = 2;
  G.cause = 17;
  Loc Got{};
  RunProcedure(&yGen2LocCall(G, &Got)->Head);
  // Starts from the default location, so the fields not set below are expected to keep their
  // defaults. The cause in the message has no counterpart among the fields set here.
  Loc Want{};
  yDef_z_Q2971Interface_4H_location(&Want);
  Want.cr = 5;
  Want.er = 2;
  Want.locside = z_Q2971Interface_4D7_network_application;
  Want.sigid = z_Q2971Interface_4EB_addid;
  EXPECT_TRUE(yEq_z_Q2971Interface_4H_location(Got, Want));
  // Checked by itself because Want does not set the trunk and leaves it to the default.
  EXPECT_EQ(Got.trunknr, TrunkA);
}

// The walks over acs pass the entries that they only step over at once
// while nothing watches their symbols, and one symbol at a time while a
// trace does: the same results, the same table after them, and every
// symbol counted as often. A table of twelve entries, the matches at its
// first, a middle and its last entry; every procedure that walks it.
struct WalkOutcome {
  // The result as text, so that walks which return a PId, a boolean, a list or nothing can share
  // one type of outcome.
  std::string Result;
  Table After;
  std::vector<int32_t> Counted; // per symbol, by the walk
  bool operator==(const WalkOutcome &) const = default;
};
void PrintTo(const WalkOutcome &O, std::ostream *Out) {
  *Out << O.Result << "; " << O.After.size() << " entries; counted";
  for (int32_t C : O.Counted) *Out << " " << C;
}

// Loads the table anew for each run, since a deletion changes it and the second run has to start
// from the same entries. Run is called inside SymbolsPassed, which returns the counts, and the
// table is read back after it.
WalkOutcome RunWalk(xPrdIdStruct &Member, const Table &Calls,
                    const std::function<std::string()> &Run, bool Traced) {
  SetACS(Calls);
  WalkOutcome O;
  O.Counted = SymbolsPassed(Member, Traced, [&] { O.Result = Run(); });
  O.After = ACS();
  return O;
}

TEST_F(NetAPTest, WalksCountEverySymbolAsTheyDoOneAtATime) {
  Table T;
  for (SDL_Integer I = 1; I <= 12; ++I) {
    // Places matches at both ends and in the middle, so that there are entries to step over
    // between them but none before the first or after the last. Positions 2 to 5 and 7 to 11 are
    // the stretches passed over.
    const bool Match = I == 1 || I == 6 || I == 12;
    // The matches: call reference 5 from trunk A to trunk B (the middle one
    // without its out-leg, so that its deletion removes it); the others
    // call reference 10 + I from trunk C to trunk B, the ninth to trunk A.
    T.push_back(Match ? Call(CC1, I == 6 ? None : CC2, 5, I, TrunkB, TrunkA)
                      : Call(CC3, CC4, 10 + I, I, I == 9 ? TrunkA : TrunkB, TrunkC));
  }
  // Each of these helpers returns a function that can be run several times. The procedure record
  // is captured by reference, as it outlives the test; the keys are captured by value, as they are
  // parameters that end with the helper's return.
  auto Pid = [](xPrdIdStruct &M, SDL_Integer Cr, SDL_Integer Key) {
    return [&M, Cr, Key] {
      SDL_PId Got = xSysD.NullPId;
      RunProcedure(&yACSFirstPIdCall(M, Cr, Key, &Got)->Head);
      return NameOf(Got);
    };
  };
  auto Ptmp = [](xPrdIdStruct &M, SDL_Integer Cr, SDL_Integer Er) {
    return [&M, Cr, Er] {
      SDL_Boolean Got = 7;
      RunProcedure(&yACSFirstBoolCall(M, Cr, Er, &Got)->Head);
      return std::to_string(Got);
    };
  };
  // The endpoints are joined into one text. For call reference 5 the matching entries have er
  // equal to their position, which gives "1 6 12 ".
  auto Ers = [](xPrdIdStruct &M, SDL_Integer Cr, SDL_Integer Trunk) {
    return [&M, Cr, Trunk] {
      yERString Got{};
      yDef_z_Q2971Types_000051D_erstring(&Got);
      RunProcedure(&yACSAllERCall(M, Cr, Trunk, &Got)->Head);
      std::string R;
      for (SDL_Integer E : Ints(Got)) R += std::to_string(E) + " ";
      yFree_z_Q2971Types_000051D_erstring(&Got);
      return R;
    };
  };
  // Has no result of its own, so the text is empty and the comparison rests on the table and the
  // counts.
  auto Delete = [](xPrdIdStruct &M, SDL_Integer Cr, SDL_Integer Key) {
    return [&M, Cr, Key] {
      RunProcedure(&yACSDeleteCall(M, Cr, Key)->Head);
      return std::string();
    };
  };
  struct Case {
    xPrdIdStruct &Member;
    std::function<std::string()> Run;
  };
  // The keys choose where a walk ends. Call reference 5 is met at entry 1, 21 is 10 + 11 and so
  // entry 11, and 99 is nowhere. Endpoint 12 with reference 5 is the last entry. Reference 16 is
  // nowhere either, because the sixth entry is a match and has 5, so that deletion walks the table
  // and changes nothing. Deleting the out-leg by reference 5 clears entries 1 and 12 and, as the
  // sixth has no out-leg, leaves it to the rule for missing legs.
  const Case Cases[] = {
      {yPrdR_z_Q2971Types_00005T_firstoutpidofcr,
       Pid(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, 5, 0)},
      {yPrdR_z_Q2971Types_00005T_firstoutpidofcr,
       Pid(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, 21, 0)},
      {yPrdR_z_Q2971Types_00005T_firstoutpidofcr,
       Pid(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, 99, 0)},
      {yPrdR_z_Q2971Types_00005V_firstinpidofcrer,
       Pid(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, 5, 12)},
      {yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk,
       Pid(yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk, 21, TrunkC)},
      {yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer,
       Ptmp(yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer, 21, 11)},
      {yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer,
       Pid(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, 5, 12)},
      {yPrdR_z_Q2971Types_000510_allerofcrtrunk,
       Ers(yPrdR_z_Q2971Types_000510_allerofcrtrunk, 5, TrunkA)},
      {yPrdR_z_Q2971Types_00005W_allerofcr, Ers(yPrdR_z_Q2971Types_00005W_allerofcr, 5, 0)},
      {yPrdR_z_Q2971Types_00005Z_allinpidofcr,
       [] {
         yPIdString Got{};
         yDef_z_Q2971Types_000051E_pidstring(&Got);
         RunProcedure(&yACSAllInPIdCall(5, &Got)->Head);
         std::string R;
         for (const std::string &N : Names(Got)) R += N + " ";
         yFree_z_Q2971Types_000051E_pidstring(&Got);
         return R;
       }},
      {yPrdR_z_Q2971Types_000513_allpidofnottrunk,
       [] {
         yPIdString Got{};
         yCRString CRs{};
         yDef_z_Q2971Types_000051E_pidstring(&Got);
         yDef_z_Q2971Types_000051F_crstring(&CRs);
         // Entries 1, 6 and 12 came in on trunk A and give CC2, NULL and CC2 again; entry 9 goes
         // out on A and gives CC3. With repeats dropped, the names are CC2, null and CC3. The call
         // references are freed without being part of the text.
         RunProcedure(&yACSNotTrunkCall(TrunkA, &CRs, &Got)->Head);
         std::string R;
         for (const std::string &N : Names(Got)) R += N + " ";
         yFree_z_Q2971Types_000051E_pidstring(&Got);
         yFree_z_Q2971Types_000051F_crstring(&CRs);
         return R;
       }},
      {yPrdR_z_Q2971Types_000512_deleteoutpidofcr,
       Delete(yPrdR_z_Q2971Types_000512_deleteoutpidofcr, 5, 0)},
      {yPrdR_z_Q2971Types_000511_deleteinpidofcr,
       Delete(yPrdR_z_Q2971Types_000511_deleteinpidofcr, 16, 0)},
      {yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk,
       Delete(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, 5, TrunkA)},
      {yPrdR_z_Q2971Types_000516_deleteinpidofcrer,
       Delete(yPrdR_z_Q2971Types_000516_deleteinpidofcrer, 5, 6)},
      {yPrdR_z_Q2971Types_000517_deleteoutpidofcrer,
       Delete(yPrdR_z_Q2971Types_000517_deleteoutpidofcrer, 5, 12)},
      {yPrdR_z_Q2971Types_000515_deletepidoftrunk,
       Delete(yPrdR_z_Q2971Types_000515_deletepidoftrunk, 0, TrunkA)},
      // Only the ninth call goes out on trunk A: the others step over.
      {yPrdR_z_Q2971Types_00005R_changeptmpallowedoftrunk,
       [] {
         RunProcedure(&yChangePTMPAllowedCall(TrunkA)->Head);
         return std::string();
       }},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Member.Id.Name);
    // The untraced run is the reference and the traced one is held against it, so a difference in
    // result, table or any single symbol's count fails the case.
    const WalkOutcome AtOnce = RunWalk(C.Member, T, C.Run, false);
    EXPECT_EQ(RunWalk(C.Member, T, C.Run, true), AtOnce);
  }
  // A walk that finds nothing tests every entry and the end.
  EXPECT_EQ(RunWalk(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, T,
                    Pid(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, 99, 0), false)
                .Counted[1],
            13);
}

} // namespace
