// The symbol tree of package Q2971Interface after registration: the
// converters, then the signals, then the sorts, each in the order of its
// scope id, with their parameters, fields and literals; the converters'
// symbol tables; a second registration adds nothing.
#include "tests/q2971/q2971_fixture.h"

namespace {

using TreeTest = Q2971Test;

// The package's own node in the symbol tree. Its children hang on First and are chained by Suc, so
// the tests below reach every converter, signal and sort from here, by name or by walking the
// chain.
xIdNode Package() { return &yPacR_Q2971Interface.Id; }

// The order is part of what is checked and is not strictly paired: gen2Setup stands before
// setup2Gen, but add2Gen before gen2Add. The length matters as well, because the class test takes
// the first 38 children to be procedures.
const std::vector<std::string> Converters = {
    "add2Gen",     "gen2Add",       "gen2Setup",   "setup2Gen",     "gen2Rel",     "rel2Gen",
    "gen2Relc",    "relc2Gen",      "gen2Status",  "status2Gen",    "addAck2Gen",  "gen2AddAck",
    "gen2Drop",    "drop2Gen",      "gen2Proc",    "gen2StatusEnq", "gen2Alert",   "alert2Gen",
    "proc2Gen",    "statusEnq2Gen", "gen2Con",     "con2Gen",       "addRej2Gen",  "gen2AddRej",
    "dropAck2Gen", "gen2DropAck",   "gen2PAlert",  "gen2ConAck",    "conAck2Gen",  "gen2Rest",
    "rest2Gen",    "gen2RestAck",   "restAck2Gen", "palert2Gen",    "gen2Unknown", "unknown2Gen",
    "gen2Notf",    "notf2Gen"};

// Names are compared exactly as they stand, so CONNEC has no final T although its parameter sort
// is CONNECTmsg. Each of the 19 peer messages except UNKNOWN has a matching _req and _ind signal,
// which gives 18 in each of those groups.
const std::vector<std::string> Signals = {
    "AAL_ESTABLISH_IND", "AAL_ESTABLISH_REQ", "AAL_ESTABLISH_CNF", "AAL_RELEASE_IND",
    // peer messages
    "SETUP", "CALL_PROCEEDING", "ALERTING", "CONNEC", "CONNECT_ACKNOWLEDGE", "RELEASE",
    "RELEASE_COMPLETE", "STATUS_ENQUIRY", "STATUS", "RESTART", "RESTART_ACKNOWLEDGE", "UNKNOWN",
    "ADD_PARTY", "ADD_PARTY_REJECT", "ADD_PARTY_ACKNOWLEDGE", "PARTY_ALERTING", "DROP_PARTY",
    "DROP_PARTY_ACKNOWLEDGE", "NOTIFY",
    // requests
    "setup_req", "call_proceeding_req", "alerting_req", "connect_req", "connect_acknowledge_req",
    "release_req", "release_complete_req", "status_enquiry_req", "status_req", "restart_req",
    "restart_acknowledge_req", "add_party_req", "add_party_reject_req", "add_party_acknowledge_req",
    "party_alerting_req", "drop_party_req", "drop_party_acknowledge_req", "notify_req",
    // indications
    "setup_ind", "call_proceeding_ind", "alerting_ind", "connect_ind", "connect_acknowledge_ind",
    "release_ind", "release_complete_ind", "status_enquiry_ind", "status_ind", "restart_ind",
    "restart_acknowledge_ind", "add_party_ind", "add_party_reject_ind", "add_party_acknowledge_ind",
    "party_alerting_ind", "drop_party_ind", "drop_party_acknowledge_ind", "notify_ind",
    // trunk set-up, call and restart management, test-purpose database
    "init_trunk_req", "init_trunk_ind", "init_trunk_rsp", "init_trunk_cnf",
    "trunk_understands_no_ptmp", "reset_calls", "tpm_add_tp", "tpm_clear", "create_apocc_req",
    "create_apocc_cnf", "create_icc_req", "create_icc_cnf", "delete_icc_req", "delete_occ_req",
    "create_restart_req", "delete_restart_req", "create_restart_cnf", "add_party_to_trunk",
    "netapp_restart_req", "netapp_reset_calls"};

// GENmsg and the 19 message sorts come first, then the sorts of values and records, and the four
// syntypes last. Two of these, CDPN_IE and CAUSE_IE, stand after their base sorts
// AddressDigitsType and CAUSE_Value; the base of the other two, integer, is not in this list.
const std::vector<std::string> Sorts = {"GENmsg",
                                        "CONNECT_ACKNOWLEDGEmsg",
                                        "RELEASEmsg",
                                        "RELEASE_COMPLETEmsg",
                                        "UNKNOWNmsg",
                                        "NOTIFYmsg",
                                        "SETUPmsg",
                                        "STATUSmsg",
                                        "CALL_PROCEEDINGmsg",
                                        "ALERTINGmsg",
                                        "STATUS_ENQUIRYmsg",
                                        "CONNECTmsg",
                                        "RESTARTmsg",
                                        "RESTART_ACKNOWLEDGEmsg",
                                        "ADD_PARTYmsg",
                                        "PARTY_ALERTINGmsg",
                                        "ADD_PARTY_ACKNOWLEDGEmsg",
                                        "ADD_PARTY_REJECTmsg",
                                        "DROP_PARTYmsg",
                                        "DROP_PARTY_ACKNOWLEDGEmsg",
                                        "AddressDigitsType",
                                        "CAUSE_Value",
                                        "CS_IE",
                                        "ES_IE",
                                        "LocalTestPurpose",
                                        "TPDBEntry",
                                        "LocationSide",
                                        "SignalTypeId",
                                        "ieai_ie",
                                        "msgai_ie",
                                        "Location",
                                        "TrunkNumber",
                                        "CheckResultType",
                                        "ReferencePointType",
                                        "CR_IE",
                                        "ER_IE",
                                        "CDPN_IE",
                                        "CAUSE_IE"};

TEST_F(TreeTest, PackageHoldsConvertersThenSignalsThenSorts) {
  ASSERT_EQ(Package()->Parent, &xSymbolTableIdRec.Id);
  std::vector<std::string> Expected = Converters;
  Expected.insert(Expected.end(), Signals.begin(), Signals.end());
  Expected.insert(Expected.end(), Sorts.begin(), Sorts.end());
  // The whole sequence is compared at once, so a missing, additional or swapped child fails here,
  // not only an unknown name.
  EXPECT_EQ(ChildNames(Package()), Expected);
  size_t I = 0;
  for (xIdNode K = Package()->First; K != nullptr; K = K->Suc, ++I) {
    // The class follows from the position alone: with 38 converters and 79 signals, children 0 to
    // 37 must be procedures, 38 to 116 signals and 117 to 154 sorts. Adding a name to one of the
    // lists moves these limits with it.
    const xEntityClassType Want = I < Converters.size()                    ? xProcedureEC
                                  : I < Converters.size() + Signals.size() ? xSignalEC
                                                                           : xSortEC;
    EXPECT_EQ(K->EC, Want) << K->Name;
  }
}

// A converter takes its message by value and builds the result in a local of the result's sort.
// The result parameter is an address that receives the finished local at the return, which is why
// it is the one node with IsAddress 1.
TEST_F(TreeTest, EachConverterHasItsParameterResultAndLocal) {
  struct Case {
    const char *Name;
    const char *Param, *ParamSort, *Local, *ResultSort;
  };
  // The names of parameters and locals follow no common pattern and have to be copied from the
  // tree. The local of gen2Relc is called RELEASE although its sort is RELEASE_COMPLETEmsg, and
  // gen2PAlert calls its local alert.
  const Case Cases[] = {
      {"add2Gen", "add", "ADD_PARTYmsg", "gen", "GENmsg"},
      {"gen2Add", "gen", "GENmsg", "add", "ADD_PARTYmsg"},
      {"relc2Gen", "relcvar", "RELEASE_COMPLETEmsg", "gen", "GENmsg"},
      {"gen2Relc", "gen", "GENmsg", "RELEASE", "RELEASE_COMPLETEmsg"},
      {"dropAck2Gen", "drop", "DROP_PARTY_ACKNOWLEDGEmsg", "gen", "GENmsg"},
      {"gen2PAlert", "gen", "GENmsg", "alert", "PARTY_ALERTINGmsg"},
      {"gen2ConAck", "gen", "GENmsg", "ca", "CONNECT_ACKNOWLEDGEmsg"},
      {"notf2Gen", "notfvar", "NOTIFYmsg", "gen", "GENmsg"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    xIdNode P = ChildNamed(Package(), C.Name);
    // Stops the test before a null node is followed when the converter is not in the package.
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(ChildNames(P), (std::vector<std::string>{C.Param, "ProcedureResult!", C.Local}));
    auto *Par = reinterpret_cast<xVarIdNode>(P->First);
    auto *Res = reinterpret_cast<xVarIdNode>(P->First->Suc);
    auto *Loc = reinterpret_cast<xVarIdNode>(P->First->Suc->Suc);
    EXPECT_EQ(Par->Id.EC, xFormalParameterEC);
    EXPECT_EQ(Res->Id.EC, xFormalParameterEC);
    EXPECT_EQ(Loc->Id.EC, xVariableEC);
    EXPECT_EQ(Par->IsAddress, 0);
    EXPECT_EQ(Res->IsAddress, 1);
    EXPECT_STREQ(Par->TypeNode->Id.Name, C.ParamSort);
    EXPECT_STREQ(Res->TypeNode->Id.Name, C.ResultSort);
    EXPECT_STREQ(Loc->TypeNode->Id.Name, C.ResultSort);
  }
}

// START, a task per assignment (sigid and each field, or each field), the
// RETURN; no symbol beyond.
TEST_F(TreeTest, ConverterSymbolsAreStartTasksReturn) {
  // Return is the number of the RETURN symbol and also the highest symbol number, as START has
  // number 0.
  struct Case {
    const char *Name;
    int Return;
  };
  // With n fields in the message sort, a converter to GENmsg returns at n + 2, since setting sigid
  // takes a task of its own, and one from GENmsg at n + 1. STATUSmsg has five fields: status2Gen
  // has tasks 1 to 6 and returns at 7, gen2Status has tasks 1 to 5 and returns at 6. A new field
  // moves both numbers by one.
  const Case Cases[] = {{"add2Gen", 5},  {"gen2Add", 4},    {"status2Gen", 7}, {"gen2Status", 6},
                        {"relc2Gen", 4}, {"gen2Relc", 3},   {"conAck2Gen", 3}, {"gen2ConAck", 2},
                        {"gen2Drop", 4}, {"unknown2Gen", 4}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    auto *P = reinterpret_cast<xPrdIdNode>(ChildNamed(Package(), C.Name));
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->MaxSymbolNumber, C.Return);
    // Runs one number past the RETURN on purpose, to see what yRef reports for a symbol that does
    // not exist.
    for (int K = 0; K <= C.Return + 1; ++K) {
      // Set anew for each symbol, so that a call of yRef that leaves the kind untouched fails
      // instead of passing with the kind of the symbol before.
      int Kind = -1;
      P->yRef(K, &Kind);
      const int Want = K == 0          ? xsk_START
                       : K < C.Return  ? xsk_TASK
                       : K == C.Return ? xsk_RETURN
                                       : 29;
      EXPECT_EQ(Kind, Want) << K;
    }
  }
}

TEST_F(TreeTest, SignalParametersAreUnnamedAndInOrder) {
  struct Case {
    const char *Name;
    std::vector<std::string> Sorts;
  };
  // The sorts are those the signal was declared with, so a syntype appears under its own name:
  // delete_icc_req shows CR_IE, not integer. The sort pid is used by init_trunk_ind but is not
  // among the package's own sorts.
  const Case Cases[] = {
      {"AAL_ESTABLISH_IND", {}},
      {"CONNEC", {"CONNECTmsg"}},
      {"UNKNOWN", {"UNKNOWNmsg"}},
      {"connect_req", {"CONNECTmsg"}},
      {"setup_ind", {"SETUPmsg", "Location"}},
      {"drop_party_acknowledge_ind", {"DROP_PARTY_ACKNOWLEDGEmsg", "Location"}},
      {"init_trunk_ind", {"TrunkNumber", "ReferencePointType", "pid"}},
      {"tpm_add_tp", {"TPDBEntry"}},
      {"delete_icc_req", {"CR_IE", "TrunkNumber"}},
      {"add_party_to_trunk", {"CDPN_IE", "TrunkNumber"}},
      {"netapp_reset_calls", {}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    xIdNode S = ChildNamed(Package(), C.Name);
    ASSERT_NE(S, nullptr);
    std::vector<std::string> Got;
    for (xIdNode K = S->First; K != nullptr; K = K->Suc) {
      EXPECT_EQ(K->EC, xSignalParameterEC);
      // The name is a single blank, not an empty string, so parameters can be told apart by
      // position only.
      EXPECT_STREQ(K->Name, " ");
      Got.push_back(reinterpret_cast<xVarIdNode>(K)->TypeNode->Id.Name);
    }
    // For a signal without parameters the loop does not run, and the empty list is what is
    // expected.
    EXPECT_EQ(Got, C.Sorts);
  }
}

TEST_F(TreeTest, SortsCarryTheirFieldsAndLiterals) {
  struct Case {
    const char *Name;
    xSortKind Kind;
    std::vector<std::string> Children;
  };
  // What the children are depends on the kind: fields for a struct, literals for an enumeration,
  // none for a syntype. CAUSE_IE is therefore empty although its base CAUSE_Value has 32 literals.
  // Field order differs between sorts: STATUSmsg has cause before cs and es, GENmsg has it after
  // them, so values must be matched by field and not by position.
  const Case Cases[] = {
      {"GENmsg",
       xStruct,
       {"sigid", "call_reference", "endpoint_reference", "cs", "es", "cdpn", "cause", "cause2"}},
      {"STATUSmsg", xStruct, {"call_reference", "endpoint_reference", "cause", "cs", "es"}},
      {"CONNECT_ACKNOWLEDGEmsg", xStruct, {"call_reference"}},
      {"Location", xStruct, {"cr", "er", "locside", "sigid", "trunknr"}},
      {"TPDBEntry", xStruct, {"ltp", "loc", "bool", "ieai_ie", "msgai_ie"}},
      {"TrunkNumber", xEnum, {"trunkA", "trunkB", "trunkC", "trunkD", "noTrunk"}},
      {"ReferencePointType",
       xEnum,
       {"tb_ref_point", "sb_ref_point", "tb_ref_point_no_ptmp", "sb_ref_point_no_ptmp"}},
      {"CR_IE", xSyntype, {}},
      {"CAUSE_IE", xSyntype, {}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    auto *S = reinterpret_cast<xSortIdNode>(ChildNamed(Package(), C.Name));
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->SortType, C.Kind);
    EXPECT_EQ(ChildNames(&S->Id), C.Children);
  }
  // Literal counts and the literal at a position.
  struct Lits {
    const char *Sort;
    size_t Count;
    size_t Position;
    const char *Literal;
  };
  // Positions count from 0 and are the values the literals have in the messages: unknownid at 17
  // is the sigid that unknown2Gen sets. Where the last literal is named, its position is the count
  // less one; no73, UN25 and unknownid check a place further in, where an inserted or lost literal
  // would shift the rest.
  const Lits L[] = {{"SignalTypeId", 19, 17, "unknownid"},
                    {"SignalTypeId", 19, 18, "notfid"},
                    {"CS_IE", 17, 13, "UN25"},
                    {"ES_IE", 9, 8, "NoES"},
                    {"CAUSE_Value", 32, 20, "no73"},
                    {"CAUSE_Value", 32, 31, "no111"},
                    {"LocalTestPurpose", 37, 36, "Backward_Cell_Rate_Not_Zero_TP"},
                    {"LocationSide", 9, 8, "noLocation"},
                    {"CheckResultType", 9, 8, "ClearParty"},
                    {"ieai_ie", 5, 4, "ie_clear_call"},
                    {"msgai_ie", 3, 2, "msg_clear_call"},
                    {"AddressDigitsType", 5, 4, "party4"}};
  for (const Lits &X : L) {
    SCOPED_TRACE(X.Sort);
    std::vector<std::string> Names = ChildNames(ChildNamed(Package(), X.Sort));
    // The count has to hold before the list is indexed; with a shorter list the position could lie
    // beyond its end.
    ASSERT_EQ(Names.size(), X.Count);
    EXPECT_EQ(Names[X.Position], X.Literal);
  }
}

TEST_F(TreeTest, SyntypesHaveTheirBaseAndRange) {
  struct Case {
    const char *Name;
    const char *Base;
    long Low, High;
  };
  // A syntype of an enumeration covers all its base's literals: 0 to 4 for the five of
  // AddressDigitsType, 0 to 31 for the 32 of CAUSE_Value. A literal added to either base has to
  // raise the upper bound here. The two syntypes of integer carry 0 for both bounds.
  const Case Cases[] = {{"CR_IE", "integer", 0, 0},
                        {"ER_IE", "integer", 0, 0},
                        {"CDPN_IE", "AddressDigitsType", 0, 4},
                        {"CAUSE_IE", "CAUSE_Value", 0, 31}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    auto *S = reinterpret_cast<xSortIdNode>(ChildNamed(Package(), C.Name));
    ASSERT_NE(S, nullptr);
    EXPECT_STREQ(S->IndexSort->Id.Name, C.Base);
    EXPECT_EQ(S->LowValueInSubrange, C.Low);
    EXPECT_EQ(S->HighValueInSubrange, C.High);
  }
}

TEST_F(TreeTest, SecondRegistrationAddsNothing) {
  // Counted from the root of the symbol table, not from the package, so that a node the second
  // call hangs anywhere else in the tree is noticed too.
  const int Before = CountNodes(&xSymbolTableIdRec.Id);
  yInit_q2971interface();
  EXPECT_EQ(CountNodes(&xSymbolTableIdRec.Id), Before);
  // The package; 38 converters with 3 nodes each; 79 signals with 91
  // parameters; 38 sorts with 62 fields and 154 literals.
  EXPECT_EQ(CountNodes(Package()), 1 + 38 * 4 + 79 + 91 + 38 + 62 + 154);
}

TEST_F(TreeTest, SynonymsHoldTheFirstIndicators) {
  // Each synonym is compared with the literal's constant and not with a number.
  EXPECT_EQ(z_Q2971Interface_4R_ieai_ie_default, z_Q2971Interface_4F0_discard_msg_and_report);
  EXPECT_EQ(z_Q2971Interface_4S_msgai_ie_default, z_Q2971Interface_4G0_msg_discard_and_report);
}

} // namespace
