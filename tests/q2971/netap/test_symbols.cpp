// The symbol tables of the access point and its procedures, and a stop of
// the monitor before every symbol that the transitions pass.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "q2971/types/activecalls.h"
#include "q2971/types/netapchecks.h"
#include "q2971/types/netapprocs.h"
#include "q2971/types/q2971types.h"
#include "tests/q2971/netap/nap_fixture.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

using namespace naptest;

namespace {

// Mistakes gathers what the walk finds wrong between the symbol tables and the sources under
// QRV_SOURCE_DIR; printing it as text makes a failure name the offending places.
TEST_F(NetAPTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
}

// How many symbols each unit has, and the kinds the procedures begin and
// end with.
TEST_F(NetAPTest, EachUnitHasItsSymbols) {
  // Count is the number of symbols, numbered from 0. Adding or removing a symbol in a unit changes
  // its row here, and usually the symbol numbers expected by the stepping tests below as well.
  struct Case {
    xIdNode Unit;
    int Count;
  };
  const Case Cases[] = {
      {&yPrsR_z_Q2971Types_00005_netap_pt.Id, 298},
      {&yPrdR_z_Q2971Types_00005F_pn_9_1_3.Id, 39},
      {&yPrdR_z_Q2971Types_00005G_pn_9_1_1.Id, 11},
      {&yPrdR_z_Q2971Types_00005J_n_5_1.Id, 20},
      {&yPrdR_z_Q2971Types_00005K_n_5_1_2.Id, 19},
      {&yPrdR_z_Q2971Types_00005L_n_5_1_3.Id, 15},
      {&yPrdR_z_Q2971Types_00005M_n_5_1_4.Id, 23},
      {&yPrdR_z_Q2971Types_00005N_n_5_1_5.Id, 23},
      {&yPrdR_z_Q2971Types_00005O_n_5_2_3_2.Id, 11},
      {&yPrdR_z_Q2971Types_00005P_checkmsg.Id, 15},
      {&yPrdR_z_Q2971Types_00005Q_n_5_2_1.Id, 11},
      {&yPrdR_z_Q2971Types_00005H_createicc.Id, 6},
      {&yPrdR_z_Q2971Types_00005I_addacsentry.Id, 10},
      {&yPrdR_z_Q2971Types_00005R_changeptmpallowedoftrunk.Id, 6},
      {&yPrdR_z_Q2971Types_00005S_gen2loc.Id, 6},
      {&yPrdR_z_Q2971Types_00005T_firstoutpidofcr.Id, 6},
      {&yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk.Id, 6},
      {&yPrdR_z_Q2971Types_00005V_firstinpidofcrer.Id, 6},
      {&yPrdR_z_Q2971Types_00005W_allerofcr.Id, 6},
      {&yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer.Id, 6},
      {&yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer.Id, 6},
      {&yPrdR_z_Q2971Types_00005Z_allinpidofcr.Id, 10},
      {&yPrdR_z_Q2971Types_000510_allerofcrtrunk.Id, 6},
      {&yPrdR_z_Q2971Types_000511_deleteinpidofcr.Id, 18},
      {&yPrdR_z_Q2971Types_000512_deleteoutpidofcr.Id, 18},
      {&yPrdR_z_Q2971Types_000513_allpidofnottrunk.Id, 18},
      {&yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk.Id, 18},
      {&yPrdR_z_Q2971Types_000515_deletepidoftrunk.Id, 21},
      {&yPrdR_z_Q2971Types_000516_deleteinpidofcrer.Id, 18},
      {&yPrdR_z_Q2971Types_000517_deleteoutpidofcrer.Id, 18},
  };
  // Three lookups pin the count: symbol 0 must be the start, symbol Count - 1 must exist and
  // symbol Count must not. For createicc with 6 symbols these are numbers 0, 5 and 6. A gap in
  // between would not show here.
  for (const Case &C : Cases) {
    int Kind = -1;
    xSymbolRefOf(C.Unit, 0, &Kind);
    EXPECT_EQ(Kind, xsk_START) << C.Unit->Name;
    xSymbolRefOf(C.Unit, C.Count - 1, &Kind);
    EXPECT_NE(Kind, xsk_NONE) << C.Unit->Name;
    xSymbolRefOf(C.Unit, C.Count, &Kind);
    EXPECT_EQ(Kind, xsk_NONE) << C.Unit->Name;
  }
}

// ---------------------------------------------------------------------------
// A stop before every symbol.

struct Outcome {
  // What a run leaves behind that others can see: the messages sent, the table of active calls and
  // the state. Two runs count as equal when all three agree, including the order of the messages
  // and of the calls.
  Log Got;
  std::vector<yActiveCall> Calls;
  int State;
  bool operator==(const Outcome &) const = default;
};
// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages. Of
// the table it prints just the size, so two outcomes that differ in the content of a call can
// print alike.
void PrintTo(const Outcome &O, std::ostream *Out) {
  *Out << "state " << O.State << ":";
  for (const std::string &L : O.Got) *Out << " [" << L << "]";
  *Out << " acs " << O.Calls.size();
}

// Runs what Run sends with a stop before every symbol when Stepping; the
// stops in the access point's own units, "unit symbol", each resumed where
// it stopped.
Log Go(const std::function<void()> &Run, bool Stepping) {
  // Run comes before the step count is set: it queues the signals, and the loop below then takes
  // them through the scheduler, with or without stops.
  Log Stops;
  Run();
  xMonD.StepSymbolCount = Stepping ? 1 : 0;
  // The loop ends when no process is ready. The bound of 10000 steps keeps a transition that never
  // finishes from hanging the test; the comparison of the outcomes then fails instead.
  for (int Steps = 0; Steps < 10000 && !ReadyEmpty(); ++Steps) {
    xSchedulerStep(xSysD.Now);
    xPrsNode P = AccessPoint();
    // A stop leaves the access point in the middle of a transition. When it is not in one, the
    // step finished a transition or belonged to another process, and there is no position to note.
    // This is also why a run without stepping returns an empty log.
    if (!P->InTransition) continue;
    // The innermost active procedure holds the current position; it is null while the process
    // graph itself is running. Procedures declared outside the process type are skipped, so their
    // symbols do not appear in the expected lists.
    xPrdNode F = xInnermostPrd(P);
    if (F != nullptr && F->NameNode->Id.Parent != &yPrsR_z_Q2971Types_00005_netap_pt.Id) continue;
    // RestartAddress is the symbol at which the unit will resume, so "NetAP 52" means stopped
    // before symbol 52 of the process graph.
    std::string Stop =
        F != nullptr ? std::string(F->NameNode->Id.Name) + " " + std::to_string(F->RestartAddress)
                     : "NetAP " + std::to_string(P->RestartAddress);
    // A step of another process leaves the access point where it was and would note the same stop
    // again. Just neighbouring duplicates are dropped, so a loop that returns to a symbol after
    // passing others still shows every round.
    if (Stops.empty() || Stops.back() != Stop) Stops.push_back(Stop);
  }
  // The step count belongs to the monitor and outlasts this call; left at 1 it would go on
  // stopping whatever runs next.
  xMonD.StepSymbolCount = 0;
  return Stops;
}

// Both legs must be real peers here and the endpoint reference is fixed at 1, which is enough for
// the calls of the stepping test.
yActiveCall Call(int In, int Out, SDL_Integer Cr, SDL_Integer OutTrunk, SDL_Integer InTrunk) {
  return yMake_z_Q2971Types_000051B_activecall(PeerPId(In), PeerPId(Out), Cr, 1, OutTrunk, InTrunk,
                                               SDL_True);
}

// Each case runs twice from the same start, once straight through and once with a stop before
// every symbol. The list of stops pins the path through the graph, and the comparison of the
// outcomes shows that no value is lost when a transition is interrupted and resumed.
TEST_F(NetAPTest, AStopBeforeEverySymbolResumesThereWithTheSameOutcome) {
  // The lambdas below just queue their signal and leave the running to Go. If one of them ran the
  // system itself, the transition would be over before stepping is switched on.
  auto Restart = [] {
    FromPeer<yPDef_z_Q2971Interface_2G_restart_ind>(
        CC3, ySigR_z_Q2971Interface_2G_restart_ind,
        [](auto &S) {
          S.Param1.call_reference = 0;
          yDef_z_Q2971Interface_4H_location(&S.Param2);
          S.Param2.trunknr = TrunkA;
        },
        false);
  };
  auto EnvRestart = [] {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_37_netapp_restart_req>(
        &ySigR_z_Q2971Interface_37_netapp_restart_req, xSysD.NoReceiver, xSysD.EnvPId);
    S->Param1 = TrunkA;
    xOutput(S);
  };
  // The signal has no parameters, hence the empty record. Like the restart request above it comes
  // from the environment and names no receiver, so the kernel has to find the access point.
  auto Reset = [] {
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_38_netapp_reset_calls,
                                          xSysD.NoReceiver, xSysD.EnvPId));
  };
  auto NoPTMP = [] {
    FromPeer<yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp>(
        CoordB, ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp,
        [](auto &S) { S.Param1 = TrunkB; }, false);
  };
  struct Case {
    const char *What;
    std::function<void()> Run;
    Log Stops;
  };
  // The lists are in execution order, not numeric order, and repeated numbers are loop rounds.
  // With two calls, allPIdOfNotTrunk passes symbol 3 three times: twice into the body at 5 and
  // once out through 4. In the process graph, 59 to 64 run once for each released leg before 59
  // leads on to 65. The reset loops once over 76 to 78, since one trunk is announced. In
  // changePTMPAllowedOfTrunk the first call leaves on trunk B and passes 3; the second leaves on
  // trunk A and goes from 2 straight to 4.
  const Case Cases[] = {
      {"restart from the user with two calls",
       Restart,
       {"NetAP 52",
        "NetAP 53",
        "NetAP 54",
        "NetAP 55",
        "allPIdOfNotTrunk 1",
        "allPIdOfNotTrunk 3",
        "allPIdOfNotTrunk 5",
        "allPIdOfNotTrunk 6",
        "allPIdOfNotTrunk 8",
        "allPIdOfNotTrunk 9",
        "allPIdOfNotTrunk 13",
        "allPIdOfNotTrunk 12",
        "allPIdOfNotTrunk 3",
        "allPIdOfNotTrunk 5",
        "allPIdOfNotTrunk 15",
        "allPIdOfNotTrunk 16",
        "allPIdOfNotTrunk 8",
        "allPIdOfNotTrunk 9",
        "allPIdOfNotTrunk 10",
        "allPIdOfNotTrunk 11",
        "allPIdOfNotTrunk 9",
        "allPIdOfNotTrunk 13",
        "allPIdOfNotTrunk 12",
        "allPIdOfNotTrunk 3",
        "allPIdOfNotTrunk 4",
        "NetAP 56",
        "deletePIdOfTrunk 1",
        "deletePIdOfTrunk 3",
        "deletePIdOfTrunk 4",
        "deletePIdOfTrunk 16",
        "deletePIdOfTrunk 17",
        "deletePIdOfTrunk 1",
        "deletePIdOfTrunk 3",
        "deletePIdOfTrunk 18",
        "deletePIdOfTrunk 19",
        "deletePIdOfTrunk 20",
        "deletePIdOfTrunk 17",
        "deletePIdOfTrunk 1",
        "deletePIdOfTrunk 2",
        "NetAP 57",
        "NetAP 58",
        "NetAP 59",
        "NetAP 60",
        "NetAP 61",
        "NetAP 62",
        "NetAP 63",
        "NetAP 64",
        "NetAP 59",
        "NetAP 60",
        "NetAP 61",
        "NetAP 62",
        "NetAP 63",
        "NetAP 64",
        "NetAP 59",
        "NetAP 65",
        "NetAP 66",
        "NetAP 67",
        "NetAP 68"}},
      {"restart asked for by the environment",
       EnvRestart,
       {"NetAP 44", "NetAP 46", "NetAP 47", "NetAP 48", "NetAP 50", "NetAP 51"}},
      {"reset of the calls",
       Reset,
       {"NetAP 75", "NetAP 76", "NetAP 77", "NetAP 78", "NetAP 76", "NetAP 79", "NetAP 80"}},
      {"a trunk without point-to-multipoint",
       NoPTMP,
       {"NetAP 73", "changePTMPAllowedOfTrunk 1", "changePTMPAllowedOfTrunk 2",
        "changePTMPAllowedOfTrunk 3", "changePTMPAllowedOfTrunk 4", "changePTMPAllowedOfTrunk 1",
        "changePTMPAllowedOfTrunk 2", "changePTMPAllowedOfTrunk 4", "changePTMPAllowedOfTrunk 1",
        "changePTMPAllowedOfTrunk 5", "NetAP 74"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    // Used before both runs, so that they start from equal tables. Call 5 has its In leg on trunk
    // A and call 9 its Out leg, which takes the restart through both branches of deletePIdOfTrunk.
    // Take() removes the answer to the announcement from the log.
    auto Prepare = [] {
      Restore();
      Announce(TrunkA, z_Q2971Interface_4K0_tb_ref_point, CoordA);
      Take();
      SetACS({Call(CC1, CC2, 5, TrunkB, TrunkA), Call(CC4, CC1, 9, TrunkA, TrunkB)});
    };
    Prepare();
    // Without stepping the access point is never seen inside a transition, so the log of stops
    // must be empty.
    EXPECT_EQ(Go(C.Run, false), Log{});
    // Braces evaluate their members from left to right. Take() also empties the log, so the
    // outcome has to be saved here, before the second Prepare rebuilds everything.
    const Outcome Plain{Take(), ACS(), AccessPoint()->State};
    Prepare();
    EXPECT_EQ(Go(C.Run, true), C.Stops);
    EXPECT_EQ((Outcome{Take(), ACS(), AccessPoint()->State}), Plain);
  }
}

} // namespace

namespace {

// The stops of one unit, by symbol number.
std::vector<int> StopsIn(const Log &Stops, const std::string &Unit) {
  // The blank after the unit name is part of the prefix: without it "n_5_1" would also match the
  // stops of "n_5_1_3". What follows the blank is the symbol number, so "checkMsg 5" gives 5.
  std::vector<int> Out;
  for (const std::string &S : Stops)
    if (S.rfind(Unit + " ", 0) == 0) Out.push_back(std::stoi(S.substr(Unit.size() + 1)));
  return Out;
}

// One SETUP is taken through the nested check procedures, first with every check passing and then
// with the last one clearing the call. Since the check that clears is asked last, the checks
// before it run in full both times.
TEST_F(NetAPTest, AStopBeforeEverySymbolOfTheChecksOfASetup) {
  Entry E{};
  // The defaults must be filled in first, because this call writes the whole entry. The fields set
  // below narrow it to a SETUP of call 5.
  yDef_z_Q2971Interface_4C_tpdbentry(&E);
  E.ltp = 22; // Ressources_Unavailable, asked last
  E.loc.cr = 5;
  E.loc.locside = z_Q2971Interface_4D8_nolocation;
  E.loc.sigid = z_Q2971Interface_4E0_setupid;
  E.bool_ = SDL_True;
  // The route for party 2 is queued ahead of the SETUP and therefore taken first. In the other
  // order the SETUP would find no trunk for its called party and be refused for that reason, not
  // by the check under test.
  auto Run = [] {
    auto *A = xGetSignalOf<yPDef_z_Q2971Interface_36_add_party_to_trunk>(
        &ySigR_z_Q2971Interface_36_add_party_to_trunk, xSysD.NoReceiver, xSysD.EnvPId);
    A->Param1 = 2;
    A->Param2 = TrunkA;
    xOutput(A);
    FromPeer<yPDef_z_Q2971Interface_27_setup_ind>(
        CC1, ySigR_z_Q2971Interface_27_setup_ind,
        [](auto &S) {
          S.Param1.call_reference = 5;
          S.Param1.endpoint_reference = 0;
          S.Param1.cdpn = 2;
          yDef_z_Q2971Interface_4H_location(&S.Param2);
          S.Param2.cr = 5;
          S.Param2.locside = z_Q2971Interface_4D6_network_protocol_outgoing;
          S.Param2.trunknr = TrunkA;
        },
        false);
  };
  for (bool Cleared : {false, true}) {
    SCOPED_TRACE(Cleared ? "cleared by the last check" : "switched");
    auto Prepare = [&] {
      Restore();
      Announce(TrunkA, z_Q2971Interface_4K0_tb_ref_point, CoordA);
      // The entry is what makes the two rounds differ; it is added after Restore and before Take,
      // so that anything logged while preparing is dropped.
      if (Cleared) AddTP(E);
      Take();
    };
    Prepare();
    EXPECT_EQ(Go(Run, false), Log{});
    const Outcome Plain{Take(), ACS(), AccessPoint()->State};
    // A guard that the two rounds really took different paths: a cleared SETUP gives a single
    // message, a switched one gives three.
    EXPECT_EQ(Plain.Got.size(), Cleared ? 1U : 3U);
    Prepare();
    const Log Stops = Go(Run, true);
    EXPECT_EQ((Outcome{Take(), ACS(), AccessPoint()->State}), Plain);
    // A member with one query: gen2Loc (4, 2), the query (5; its answer 1
    // is an input, no stop), the decision (3), then OK (6) or the clearing
    // (7 to 10).
    EXPECT_EQ(StopsIn(Stops, "pn_9_1_1"), (std::vector<int>{4, 2, 5, 3, 6}));
    // The two paths share 4, 2, 5, 3 and part at the decision 3: to 6 when the check passes, to 7
    // through 10 when it clears the call.
    EXPECT_EQ(StopsIn(Stops, "n_5_2_1"), Cleared ? (std::vector<int>{4, 2, 5, 3, 7, 8, 9, 10})
                                                 : (std::vector<int>{4, 2, 5, 3, 6}));
    // These lists hold for both rounds. The numbers jump back and forth because each check is
    // called from one symbol and its result is tested at a lower one, as with 6 then 3, 7 then 4
    // and 8 then 5.
    EXPECT_EQ(StopsIn(Stops, "n_5_1_3"), (std::vector<int>{6, 3, 7, 4, 8, 5, 9}));
    EXPECT_EQ(StopsIn(Stops, "checkMsg"), (std::vector<int>{5, 8, 2, 9, 10, 3, 11}));
    EXPECT_EQ(StopsIn(Stops, "n_5_1"),
              (std::vector<int>{6, 1, 7, 8, 2, 9, 10, 3, 11, 12, 4, 13, 14, 5, 15}));
  }
}

} // namespace

namespace {

// The identifier tree is compared by name and by order. Adding, renaming or moving a declaration
// in the process type means changing these lists too.
TEST_F(NetAPTest, TheProcessTypeInThePackageTree) {
  // NetAP_BT holds the process type and its start-up signal, and comes
  // before TPManager_BT.
  std::vector<std::string> Blocks;
  // First leads to the first child and Suc to the next sibling, with null at the end. Starting
  // from the parent of NetAP_BT lists the blocks beside it; the loops below start at a node's own
  // First and list what it contains.
  for (xIdNode K = yBloR_z_Q2971Types_0000_netap_bt.Id.Parent->First; K != nullptr; K = K->Suc)
    Blocks.push_back(K->Name);
  EXPECT_EQ(Blocks, (std::vector<std::string>{"NetAP_BT", "TPManager_BT", "Q2971Net_BT"}));
  std::vector<std::string> InBlock;
  for (xIdNode K = yBloR_z_Q2971Types_0000_netap_bt.Id.First; K != nullptr; K = K->Suc)
    InBlock.push_back(K->Name);
  EXPECT_EQ(InBlock, (std::vector<std::string>{"NetAP_PT", "-"}));
  std::vector<std::string> Names;
  for (xIdNode K = yPrsR_z_Q2971Types_00005_netap_pt.Id.First; K != nullptr; K = K->Suc)
    Names.push_back(K->Name);
  EXPECT_EQ(Names, (std::vector<std::string>{"pn_9_1_3",
                                             "pn_9_1_1",
                                             "createICC",
                                             "addACSEntry",
                                             "n_5_1",
                                             "n_5_1_2",
                                             "n_5_1_3",
                                             "n_5_1_4",
                                             "n_5_1_5",
                                             "n_5_2_3_2",
                                             "checkMsg",
                                             "n_5_2_1",
                                             "changePTMPAllowedOfTrunk",
                                             "gen2Loc",
                                             "firstOutPIdOfCR",
                                             "firstInPIdOfCRTrunk",
                                             "firstInPIdOfCRER",
                                             "allEROfCR",
                                             "firstPTMPAllowedOfCRER",
                                             "firstOutPIdOfCRER",
                                             "allInPIdOfCR",
                                             "allEROfCRTrunk",
                                             "deleteInPIdOfCR",
                                             "deleteOutPIdOfCR",
                                             "allPIdOfNotTrunk",
                                             "deleteInPIdOfCRTrunk",
                                             "deletePIdOfTrunk",
                                             "deleteInPIdOfCRER",
                                             "deleteOutPIdOfCRER",
                                             "PartyToTrunk",
                                             "TrunkToRPT",
                                             "TrunkToPId",
                                             "ActiveCall",
                                             "ActiveCallString",
                                             "ERString",
                                             "PIdString",
                                             "CRString",
                                             "TrunkString",
                                             "Idle",
                                             "AwaitCreateRestartCnf",
                                             "ptt",
                                             "ttr",
                                             "ttp",
                                             "acs",
                                             "alltrunks",
                                             "setupvar",
                                             "procvar",
                                             "alertvar",
                                             "relvar",
                                             "relcvar",
                                             "convar",
                                             "conackvar",
                                             "addvar",
                                             "dropvar",
                                             "palertvar",
                                             "addackvar",
                                             "addrejvar",
                                             "dropackvar",
                                             "restvar",
                                             "restackvar",
                                             "notfvar",
                                             "outgen",
                                             "cr",
                                             "PId",
                                             "gloc",
                                             "lastSender",
                                             "intrunk",
                                             "trunknr",
                                             "atrunk",
                                             "refp",
                                             "party",
                                             "pidstr",
                                             "erstr",
                                             "crstr",
                                             "index",
                                             "allnum"}));
  std::vector<std::string> CreateICC;
  for (xIdNode K = yPrdR_z_Q2971Types_00005H_createicc.Id.First; K != nullptr; K = K->Suc)
    CreateICC.push_back(K->Name);
  // The two parameters come first, then the result, the state in which the procedure waits for its
  // confirmation, and its local variable.
  EXPECT_EQ(CreateICC,
            (std::vector<std::string>{"cr", "trunk", "ProcedureResult!", "AwaitICCCnf", "PId"}));
}

} // namespace

namespace {

// The transitions that wait for a call control's answer, run with a stop
// before every symbol, end as they end without stops.
TEST_F(NetAPTest, AStopBeforeEverySymbolAcrossTheRemoteCallsOfTheCallControls) {
  constexpr SDL_Integer In = z_Q2971Interface_4D5_network_protocol_incoming,
                        Out = z_Q2971Interface_4D6_network_protocol_outgoing;
  // Returns a function that sends the indication later. The plain values are captured by copy
  // because the parameters are gone by the time Go calls it; Sig may be held by reference because
  // it names a global signal identifier.
  auto Ind = [](int From, xSignalIdStruct &Sig, SDL_Integer Er, SDL_Integer Side,
                SDL_Integer Trunk) {
    return [&Sig, From, Er, Side, Trunk] {
      FromPeer<xSignalRecord<z_Q2971Interface_3P_releasemsg, Loc>>(
          From, Sig,
          [&](auto &S) {
            S.Param1.call_reference = 5;
            S.Param1.endpoint_reference = Er;
            S.Param1.cause = z_Q2971Interface_48C_no41;
            // Defaults first, then the fields of this indication. The location repeats the call
            // and endpoint references of the message and adds the side and the trunk it came from.
            yDef_z_Q2971Interface_4H_location(&S.Param2);
            S.Param2.cr = 5;
            S.Param2.er = Er;
            S.Param2.locside = Side;
            S.Param2.trunknr = Trunk;
          },
          false);
    };
  };
  // Calling holds the answers of CC1 and Leg those of CC2. Got counts log entries, and a question
  // to a call control is logged like a signal: a CONNECT gives connect_acknowledge_req,
  // pCALL_whatLinkState and connect_req, which makes 3.
  struct Case {
    const char *What;
    std::function<void()> Run;
    Answers Calling, Leg;
    size_t Got;
  };
  const Case Cases[] = {
      {"alerting",
       Ind(CC2, ySigR_z_Q2971Interface_29_alerting_ind, 1, In, TrunkB),
       {.LinkState = z_Q2971Interface_494_un4},
       {},
       2},
      {"connect",
       Ind(CC2, ySigR_z_Q2971Interface_2A_connect_ind, 1, In, TrunkB),
       {.LinkState = z_Q2971Interface_49A_un10},
       {},
       3},
      {"release of a leg, another party active",
       Ind(CC2, ySigR_z_Q2971Interface_2C_release_ind, -1, In, TrunkB),
       {.OtherActive = 1, .PartyState = z_Q2971Interface_4A2_p2},
       {},
       4},
      {"drop of a party",
       Ind(CC1, ySigR_z_Q2971Interface_2M_drop_party_ind, 1, Out, TrunkA),
       {},
       {.OtherActive = 1},
       4},
      {"rejected party",
       Ind(CC2, ySigR_z_Q2971Interface_2J_add_party_reject_ind, 1, In, TrunkB),
       {},
       {},
       2},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    // Call 5 has two parties, endpoint reference 1 at CC2 on trunk B and 2 at CC3 on trunk C, both
    // with CC1 as calling side. The indications concern the first, so a second party is there when
    // the access point asks about others. The answers are set anew for each run because Restore
    // comes first.
    auto Prepare = [&] {
      Restore();
      SetACS({yMake_z_Q2971Types_000051B_activecall(PeerPId(CC2), PeerPId(CC1), 5, 1, TrunkA,
                                                    TrunkB, SDL_True),
              yMake_z_Q2971Types_000051B_activecall(PeerPId(CC3), PeerPId(CC1), 5, 2, TrunkA,
                                                    z_Q2971Interface_4I2_trunkc, SDL_True)});
      AnswerCalls(CC1, C.Calling);
      AnswerCalls(CC2, C.Leg);
    };
    Prepare();
    EXPECT_EQ(Go(C.Run, false), Log{});
    const Outcome Plain{Take(), ACS(), AccessPoint()->State};
    // Checks that the plain run got through its questions and sent what it should. Without it, two
    // runs that both got stuck at the same point would compare as equal.
    EXPECT_EQ(Plain.Got.size(), C.Got);
    Prepare();
    // The exact stops are not pinned here, just that there were some; with none, the comparison
    // below would set two plain runs against each other and prove nothing about resuming.
    EXPECT_FALSE(Go(C.Run, true).empty());
    EXPECT_EQ((Outcome{Take(), ACS(), AccessPoint()->State}), Plain);
  }
}

} // namespace
