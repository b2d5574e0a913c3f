// Package Q2971Types: the package nodes under the root, the block types and
// the signals of Q2971Net_BT in the order of declaration, the
// endpoint-reference sorts, SwitchRPTypeNoPTMP run plain and stopped at each
// symbol, and the symbol tables of every unit of the two packages.
#include "monitor/monitor.h"
#include "tests/q2971/q2971_fixture.h"
#include "tests/support/symbol_walk.h"

namespace {

using TypesTest = Q2971Test;

bool Same(SDL_PId A, SDL_PId B) { return xEq_SDL_PId(&A, &B) != 0; }

xIdNode Net() { return &yBloR_z_Q2971Types_0002_q2971net_bt.Id; }

TEST_F(TypesTest, PackagesAndBlockTypesInOrder) {
  std::vector<std::string> Root = ChildNames(&xSymbolTableIdRec.Id);
  auto Types = std::find(Root.begin(), Root.end(), "Q2971Types");
  // Both asserts stop the test before the iterator is read: with Q2971Types absent or last under
  // the root, Types + 1 would not point at an element.
  ASSERT_NE(Types, Root.end());
  ASSERT_NE(Types + 1, Root.end());
  EXPECT_EQ(*(Types + 1), "Q2971Interface");
  EXPECT_EQ(ChildNames(&yPacR_Q2971Types.Id), (std::vector<std::string>{"Q2971Types_BT"}));
  // The substructure, the package procedure, then the remote procedures of
  // the block type, each followed by its call and its reply signal.
  const char *const Remotes[] = {"Mandatory_IE_Content_Error",
                                 "IE_Action_Indicator",
                                 "IE_Instruction_Field_Significant",
                                 "Protocol_Discriminator_Error",
                                 "Message_Too_Short",
                                 "Invalid_Call_Reference_Format",
                                 "Call_Reference_Flag_1",
                                 "Call_Reference_Flag_0",
                                 "Is_Dummy_Call_Reference",
                                 "Start_Timer_T301_In_Protocol",
                                 "Unrecognized_IE_Present",
                                 "Impl_Return_Status_On_Optional_Error",
                                 "Optional_IE_Content_Error",
                                 "Endpoint_Reference_Missing",
                                 "Endpoint_Reference_Content_Error",
                                 "Mandatory_IE_Missing",
                                 "Optional_Status_Enq_Non_Active_Parties",
                                 "MSG_Instruction_Field_Significant",
                                 "Cause_97_Instead_Of_101",
                                 "MSG_Action_Indicator",
                                 "VP_Associated_Signalling_Field_Not_Supported",
                                 "No_VPCIVCI_Available",
                                 "Indicated_VPCIVCI_Not_Available",
                                 "Quality_Of_Service_Unavailable",
                                 "User_Cell_Rate_Unavailable",
                                 "Unassigned_Number",
                                 "No_Route_To_Destination",
                                 "Number_Changed",
                                 "Invalid_Number_Format",
                                 "Bearer_Capability_Not_Authorized",
                                 "Bearer_Capability_Not_Presently_Available",
                                 "Service_Or_Option_Not_Available_Unspecified",
                                 "Bearer_Service_Not_Implemented",
                                 "Ressources_Unavailable",
                                 "VPCIVCI_Assignment_Failure",
                                 "Backward_Cell_Rate_Not_Zero"};
  // The expected list has 2 fixed names, 36 queries with 3 nodes each (108) and 3 exported
  // procedures with 3 nodes each (9), 119 names together. A new remote procedure has to go in at
  // the place of its declaration.
  std::vector<std::string> Block = {"Q2971Types_BT", "SwitchRPTypeNoPTMP"};
  // The test-purpose queries, then the procedures that the call controls
  // export.
  for (const char *R : Remotes)
    Block.insert(Block.end(), {R, std::string("pCALL_") + R, std::string("pREPLY_") + R});
  for (const char *R : {"whatLinkState", "otherPartyActive", "whatPartyStateOfLink"})
    Block.insert(Block.end(), {R, std::string("pCALL_") + R, std::string("pREPLY_") + R});
  EXPECT_EQ(ChildNames(&yBloR_z_Q2971Types_0_q2971types_bt.Id), Block);
  // The node named "-" follows the process type as a child of its own, so it has to be in the
  // expected list. The net block shows the same pair for its process types.
  EXPECT_EQ(ChildNames(&yBloR_z_Q2971Types_0001_tpmanager_bt.Id),
            (std::vector<std::string>{"TPManager_PT", "-"}));
  // The first child bears the same name as the block type itself, so the name comparison above
  // cannot tell what kind of node it is; its entity class does.
  EXPECT_EQ(yBloR_z_Q2971Types_0_q2971types_bt.Id.First->EC, xSubstructureEC);
  EXPECT_EQ(ChildNames(&yBSuR_z_Q2971Types_000_q2971types_bt.Id),
            (std::vector<std::string>{"NetAP_BT", "TPManager_BT", "Q2971Net_BT"}));
  EXPECT_EQ(ChildNames(&yPrdR_z_Q2971Types_001_switchrptypenoptmp.Id),
            (std::vector<std::string>{"rptype"}));
  // A second registration adds nothing and gives its argument back.
  const int Before = CountNodes(&xSymbolTableIdRec.Id);
  EXPECT_EQ(yInit_q2971types(42), 42);
  EXPECT_EQ(CountNodes(&xSymbolTableIdRec.Id), Before);
}

// Checks the net block in three passes: the names of its 74 children in order, the parameter sorts
// of some signals, and the make-up of the two endpoint-reference sorts.
TEST_F(TypesTest, NetBlockHoldsItsSignalsThenItsSortsThenItsRemoteProcedures) {
  // The signals do not follow a strict req, ind pattern: UNKNOWNind has no req, and
  // PARTY_ALERTINGind comes before its req. Keep the list written out rather than building it from
  // pairs.
  const std::vector<std::string> Expected = {"SETUPreq",
                                             "SETUPind",
                                             "CALL_PROCEEDINGreq",
                                             "CALL_PROCEEDINGind",
                                             "ALERTINGreq",
                                             "ALERTINGind",
                                             "CONNECTreq",
                                             "CONNECTind",
                                             "CONNECT_ACKNOWLEDGEreq",
                                             "CONNECT_ACKNOWLEDGEind",
                                             "RELEASEreq",
                                             "RELEASEind",
                                             "RELEASE_COMPLETEreq",
                                             "RELEASE_COMPLETEind",
                                             "STATUSreq",
                                             "STATUSind",
                                             "STATUS_ENQUIRYreq",
                                             "STATUS_ENQUIRYind",
                                             "RESTARTreq",
                                             "RESTARTind",
                                             "RESTART_ACKNOWLEDGEreq",
                                             "RESTART_ACKNOWLEDGEind",
                                             "NOTIFYreq",
                                             "NOTIFYind",
                                             "UNKNOWNind",
                                             "PARTY_ALERTINGind",
                                             "PARTY_ALERTINGreq",
                                             "ADD_PARTYreq",
                                             "ADD_PARTYind",
                                             "ADD_PARTY_ACKNOWLEDGEreq",
                                             "ADD_PARTY_ACKNOWLEDGEind",
                                             "ADD_PARTY_REJECTreq",
                                             "ADD_PARTY_REJECTind",
                                             "DROP_PARTYreq",
                                             "DROP_PARTYind",
                                             "DROP_PARTY_ACKNOWLEDGEreq",
                                             "DROP_PARTY_ACKNOWLEDGEind",
                                             "AAL_ESTABLISHreq",
                                             "AAL_RELEASEind",
                                             "AAL_ESTABLISHcnf",
                                             "AAL_ESTABLISHind",
                                             "AAL_ESTABLISH_ERROR",
                                             "party_understands_no_ptmp",
                                             "release_cnf",
                                             "party_killed",
                                             "kill_party",
                                             "ERToPId",
                                             "ERString",
                                             "IncomingCallControl_PT",
                                             "-",
                                             "Coord_PT",
                                             "-",
                                             "IncomingPartyControl_PT",
                                             "-",
                                             "CoordControl_PT",
                                             "-",
                                             "OutgoingCallControl_PT",
                                             "-",
                                             "MsgHandler_PT",
                                             "-",
                                             "OutgoingPartyControl_PT",
                                             "-",
                                             "PartyControl_PT",
                                             "-",
                                             "IORestart_PT",
                                             "-",
                                             "CallControl_PT",
                                             "-",
                                             "whatRestartState",
                                             "pCALL_whatRestartState",
                                             "pREPLY_whatRestartState",
                                             "whatPartyState",
                                             "pCALL_whatPartyState",
                                             "pREPLY_whatPartyState"};
  EXPECT_EQ(ChildNames(Net()), Expected);
  struct Case {
    const char *Signal;
    std::vector<std::string> Sorts;
  };
  const Case Cases[] = {{"SETUPreq", {"SETUPmsg"}},
                        {"CONNECTind", {"CONNECTmsg"}},
                        {"UNKNOWNind", {"UNKNOWNmsg"}},
                        {"PARTY_ALERTINGreq", {"PARTY_ALERTINGmsg"}},
                        {"DROP_PARTY_ACKNOWLEDGEind", {"DROP_PARTY_ACKNOWLEDGEmsg"}},
                        {"party_killed", {"ER_IE"}},
                        {"AAL_ESTABLISH_ERROR", {}},
                        {"kill_party", {}}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Signal);
    xIdNode S = ChildNamed(Net(), C.Signal);
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->EC, xSignalEC);
    std::vector<std::string> Got;
    // The parameters are the signal's children, linked by Suc. The cast back to the variable
    // record relies on Id standing at the start of that record, and TypeNode leads to the sort
    // whose name is compared.
    for (xIdNode K = S->First; K != nullptr; K = K->Suc)
      Got.push_back(reinterpret_cast<xVarIdNode>(K)->TypeNode->Id.Name);
    EXPECT_EQ(Got, C.Sorts);
  }
  // Sorts are compared by the address of their nodes, so another sort with the same name would not
  // pass.
  EXPECT_EQ(ySrtR_z_Q2971Types_000220_ertopid.SortType, xGArray);
  EXPECT_EQ(ySrtR_z_Q2971Types_000220_ertopid.IndexSort, &ySrtR_z_Q2971Interface_4M_er_ie);
  EXPECT_EQ(ySrtR_z_Q2971Types_000220_ertopid.CompOrFatherSort, &xSrtR_SDL_PId);
  EXPECT_EQ(ySrtR_z_Q2971Types_000221_erstring.SortType, xString);
  EXPECT_EQ(ySrtR_z_Q2971Types_000221_erstring.CompOrFatherSort, &ySrtR_z_Q2971Interface_4M_er_ie);
}

// An entry written with others' value stays until the whole variable is
// assigned; equality ignores the order of the entries.
TEST_F(TypesTest, EndpointArrayKeepsWrittenEntriesUntilAssigned) {
  using A = z_Q2971Types_000220_ertopid;
  // Differs from null, the others value below, so reading index 5 shows whether the written entry
  // or the others value came back.
  const SDL_PId P{3, 0, nullptr};
  A a{};
  yDef_z_Q2971Types_000220_ertopid(&a);
  yAss_z_Q2971Types_000220_ertopid(&a, yMake_z_Q2971Types_000220_ertopid(xSysD.NullPId), 0);
  *yAddr_z_Q2971Types_000220_ertopid(&a, 5) = P;
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_000220_ertopid(a, 5), P));
  *yAddr_z_Q2971Types_000220_ertopid(&a, 5) = xSysD.NullPId;
  // Writing null through the address does not unlink the entry, even though it now equals the
  // others value. The assert guards the read of a.First->Index.
  ASSERT_NE(a.First, nullptr);
  EXPECT_EQ(a.First->Index, 5);
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_000220_ertopid(a, 5), xSysD.NullPId));
  // Assigning a to itself counts as an assignment of the whole variable: entry 5 holds null, the
  // same as others, so it is dropped and the list becomes empty.
  yAss_z_Q2971Types_000220_ertopid(&a, a, 0);
  EXPECT_EQ(a.First, nullptr);
  // Reading an index never written adds nothing.
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_000220_ertopid(a, 9), xSysD.NullPId));
  EXPECT_EQ(a.First, nullptr);

  // b gets the indexes 1 and 2 in that order, c gets them as 2 and 1, with the same PIds. Their
  // entry lists differ in order, and the comparison still has to give true.
  A b{}, c{};
  yDef_z_Q2971Types_000220_ertopid(&b);
  yDef_z_Q2971Types_000220_ertopid(&c);
  *yAddr_z_Q2971Types_000220_ertopid(&b, 1) = P;
  *yAddr_z_Q2971Types_000220_ertopid(&b, 2) = SDL_PId{4, 0, nullptr};
  *yAddr_z_Q2971Types_000220_ertopid(&c, 2) = SDL_PId{4, 0, nullptr};
  *yAddr_z_Q2971Types_000220_ertopid(&c, 1) = P;
  EXPECT_TRUE(yEq_z_Q2971Types_000220_ertopid(b, c));
  // The value notation: others first, then the entries in the order written.
  *yAddr_z_Q2971Types_000220_ertopid(&a, -1) = xSysD.NullPId;
  // The -1 entry is printed though it equals the others value, since it was written by address and
  // no whole assignment followed. The std::string makes the check compare text, not pointers.
  EXPECT_EQ(std::string(yWri_z_Q2971Types_000220_ertopid(&a)), "(: (others:null), (-1:null) :)");
  A d{};
  // Index 7 stands before -1 in the text, so writing d out again shows that reading keeps the
  // order of the text and does not sort by index.
  EXPECT_EQ(
      ReadFrom("(: (others:null), (7:null), (-1:null) :)", d, ySrtR_z_Q2971Types_000220_ertopid),
      1);
  EXPECT_EQ(std::string(yWri_z_Q2971Types_000220_ertopid(&d)),
            "(: (others:null), (7:null), (-1:null) :)");
  // Each of the four variables holds entries at this point, a included, as it got index -1 after
  // it had been emptied.
  yFree_z_Q2971Types_000220_ertopid(&d);
  yFree_z_Q2971Types_000220_ertopid(&a);
  yFree_z_Q2971Types_000220_ertopid(&b);
  yFree_z_Q2971Types_000220_ertopid(&c);
}

TEST_F(TypesTest, EndpointStringOperators) {
  using S = z_Q2971Types_000221_erstring;
  S s{};
  yDef_z_Q2971Types_000221_erstring(&s);
  // Each pass appends a string of one element to s, which ends as 1, 2, 3. The index cases below
  // rest on this length of 3 and on each element being equal to its index.
  for (SDL_Integer E : {1, 2, 3})
    yAss_z_Q2971Types_000221_erstring(
        &s, yConcat_z_Q2971Types_000221_erstring(s, yMkString_z_Q2971Types_000221_erstring(E)), 0);
  EXPECT_EQ(yLength_z_Q2971Types_000221_erstring(s), 3);
  EXPECT_EQ(std::string(yWri_z_Q2971Types_000221_erstring(&s)), "(. 1, 2, 3 .)");
  S e{};
  yDef_z_Q2971Types_000221_erstring(&e);
  EXPECT_EQ(std::string(yWri_z_Q2971Types_000221_erstring(&e)), "(.  .)");
  // Reason is a part of the message expected on the output, or null when the extraction has to
  // stay silent.
  struct Case {
    SDL_Integer Index, Element;
    const char *Reason;
  };
  // With length 3, index 2 is inside, 0 lies just below the range and 4 just above it. Both bad
  // indexes are set to 1 and so give element 1.
  const Case Cases[] = {{2, 2, nullptr},
                        {0, 1, "Index <= 0. Index set to 1"},
                        {4, 1, "Index > string length. Index set to 1"}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Index);
    Output Out;
    EXPECT_EQ(yExtr_z_Q2971Types_000221_erstring(s, C.Index), C.Element);
    const std::string Printed = Out.Take();
    if (C.Reason == nullptr)
      EXPECT_EQ(Printed, "");
    else
      EXPECT_NE(Printed.find(C.Reason), std::string::npos) << Printed;
    // The pending error is global kernel state; it is cleared so that a range error provoked here
    // does not carry over into the next case.
    xSysD.ErrorPending = 0;
  }
  // The last argument is a length, not an end index: start 2 with length 2 gives the elements 2
  // and 3.
  S Sub = ySubString_z_Q2971Types_000221_erstring(s, 2, 2);
  EXPECT_EQ(std::string(yWri_z_Q2971Types_000221_erstring(&Sub)), "(. 2, 3 .)");
  yFree_z_Q2971Types_000221_erstring(&Sub);
  {
    Output Out;
    // Start 3 with length 2 would end at 3 + 2 - 1 = 4, past the length of 3. The result is an
    // empty string, not the part that would still fit.
    S Bad = ySubString_z_Q2971Types_000221_erstring(s, 3, 2);
    EXPECT_EQ(Bad.Length, 0);
    EXPECT_NE(Out.Take().find("Start+Substring-1 length is greater than string length"),
              std::string::npos);
    xSysD.ErrorPending = 0;
  }
  // Read back from its text.
  S Back{};
  EXPECT_EQ(ReadFrom("(. 1, 2, 3 .)", Back, ySrtR_z_Q2971Types_000221_erstring), 1);
  EXPECT_TRUE(yEq_z_Q2971Types_000221_erstring(Back, s));
  yFree_z_Q2971Types_000221_erstring(&Back);
  yFree_z_Q2971Types_000221_erstring(&s);
}

// Runs SwitchRPTypeNoPTMP on Value, with a stop before every symbol when
// Stepping; the symbols it stopped at.
std::vector<int> Switch(z_Q2971Interface_4K_referencepointtype *Value, bool Stepping) {
  auto *F = reinterpret_cast<yVDef_z_Q2971Types_001_switchrptypenoptmp *>(
      xGetPrd(&yPrdR_z_Q2971Types_001_switchrptypenoptmp));
  // The parameter is a pointer, so the procedure changes the caller's variable directly and Switch
  // has just the stops to return.
  F->rptype = Value;
  F->Decision = 0;
  // The procedure needs a process instance to run on; the test borrows one and gives it back
  // below.
  xPrsNode Host = xGetStandIn();
  // xMonD is global, so 0 is written again after the run; otherwise a later run might stop at its
  // symbols without being asked to.
  xMonD.StepSymbolCount = Stepping ? 1 : 0;
  std::vector<int> Stops;
  // Non-zero means that the procedure has stopped and is still active, zero that it ran to its
  // end. The first stop is already there when xCallOn returns, so the loop records it before the
  // first resume and reads ActivePrd while the procedure is still active.
  if (xCallOn(Host, &F->Head) != 0) {
    do {
      Stops.push_back(Host->ActivePrd->RestartAddress);
    } while (xResumeOn(Host) != 0);
  }
  xMonD.StepSymbolCount = 0;
  xReleaseStandIn(Host);
  return Stops;
}

TEST_F(TypesTest, SwitchRPTypeNoPTMPDropsPointToMultipoint) {
  struct Case {
    SDL_Integer In, Out;
    std::vector<int> Stops;
  };
  // Stops are symbol numbers: 1 is the decision, 2 and 3 the task and return of the first branch,
  // 4 and 5 those of the second, and 6 the bare return for values that stay as they are. The start
  // symbol 0 does not appear among the stops.
  const Case Cases[] = {
      {z_Q2971Interface_4K0_tb_ref_point, z_Q2971Interface_4K2_tb_ref_point_no_ptmp, {1, 2, 3}},
      {z_Q2971Interface_4K1_sb_ref_point, z_Q2971Interface_4K3_sb_ref_point_no_ptmp, {1, 4, 5}},
      {z_Q2971Interface_4K2_tb_ref_point_no_ptmp,
       z_Q2971Interface_4K2_tb_ref_point_no_ptmp,
       {1, 6}},
      {z_Q2971Interface_4K3_sb_ref_point_no_ptmp,
       z_Q2971Interface_4K3_sb_ref_point_no_ptmp,
       {1, 6}}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.In);
    SDL_Integer V = C.In;
    EXPECT_TRUE(Switch(&V, false).empty());
    EXPECT_EQ(V, C.Out);
    // On the second run V already holds the switched value, so the path through symbol 6 is taken
    // and leaves it alone.
    EXPECT_TRUE(Switch(&V, false).empty());
    EXPECT_EQ(V, C.Out); // twice is once
    // A fresh copy of the input, because V has been switched by now and would give the stops 1, 6
    // in each case.
    SDL_Integer W = C.In;
    EXPECT_EQ(Switch(&W, true), C.Stops);
    EXPECT_EQ(W, C.Out);
  }
  const int Kinds[] = {xsk_START, xsk_DECISION, xsk_TASK,   xsk_RETURN,
                       xsk_TASK,  xsk_RETURN,   xsk_RETURN, 29};
  for (int K = 0; K < 8; ++K) {
    // Starts at -1 on each pass, so a yRef call that sets no kind fails the comparison instead of
    // passing on an old value.
    int Kind = -1;
    yPrdR_z_Q2971Types_001_switchrptypenoptmp.yRef(K, &Kind);
    EXPECT_EQ(Kind, Kinds[K]) << K;
  }
}

// The 38 converters, SwitchRPTypeNoPTMP, TPManager_PT and its 39
// procedures, Coord_PT and its 18 procedures, CoordControl_PT, the 13
// procedures of MsgHandler_PT (the type has no body), IORestart_PT with its
// 3 procedures, CallControl_PT with its 17 procedures, IncomingCallControl_PT
// with its 8, OutgoingCallControl_PT with its 4, PartyControl_PT with its 13
// procedures, IncomingPartyControl_PT with its 2, OutgoingPartyControl_PT
// with its 1, and NetAP_PT with its 29 procedures, as the walk checks every
// unit.
TEST_F(TypesTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  // The 80 is 38 converters, SwitchRPTypeNoPTMP, TPManager_PT, its 39 procedures and
  // CoordControl_PT. The other terms count a process type with its procedures, such as Coord_PT
  // with 1 + 18 = 19, except the 13 of MsgHandler_PT, which has no body. The sum is 197.
  EXPECT_EQ(R.Units, 80 + 19 + 13 + 4 + 18 + 9 + 5 + 14 + 30 + 3 + 2);
}

} // namespace
