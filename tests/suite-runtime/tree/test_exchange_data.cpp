// Invariants of Suite_Exchange's data as the program embeds it: the loader
// finds no fault, the test-case list and group tree have the shape the suite
// declares, every name a line uses exists, and sample lines, descriptors and
// flags are those the suite gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "data_checks.h"
#include "suite_exchange_data.h"

using namespace suitedata;

namespace {

// R must be static because the function hands out a reference: a local R would take whatever it
// holds with it at the return. Every test in the file reaches the suite through here, so they all
// share the same R.
const Suite &exchange() {
  static LoadResult R;
  return datachecks::loadOrStop(R, exchange_data());
}

const Tree &tree(std::string_view Name) { return datachecks::tree(exchange(), Name); }
// Nr is the number a line carries in its tree, as in Row::nr, and not an index into rows. The two
// part ways in a local tree, whose first row may well be number 14.
const Row &row(std::string_view Tree, int Nr) { return datachecks::row(exchange(), Tree, Nr); }
using datachecks::after;

} // namespace

// The position in the table gives gg, not the name. Several names occur twice, as the two top
// groups repeat much of their structure: _Network_Initiated is entry 10 with 14 cases and again
// entry 36 with 13. Inserting or moving an entry therefore renumbers every group after it.
TEST(ExchangeData, TestCasesFollowTheLeafGroupsInOrder) {
  // Each leaf group gg holds L3MN_gg_01 .. L3MN_gg_nn, without a gap.
  static const datachecks::Leaf Expect[] = {
      {"_First_Party", 6},
      {"_Add_Party", 2},
      {"_Add_Party_Received", 2},
      {"_Party_Alerting", 2},
      {"_Add_Party_Connected", 10},
      {"_Add_Party_Rejection", 3},
      {"_Leaf_Supports_Multipoint", 41},
      {"_Leaf_Supports_Not_Multipoint", 9},
      {"_Root_Initiated", 10},
      {"_Network_Initiated", 14},
      {"_Drop_Collision", 7},
      {"_Drop_All_Parties", 5},
      {"_Restart_Procedure", 5},
      {"_Call_Reference_Procedural", 6},
      {"_Missing_Enpoint_Reference", 35},
      {"_Invalid_Endpoint_Reference", 45},
      {"_Endpoint_Reference_Procedural", 23},
      {"_Message_Type_Or_Sequence", 35},
      {"_Mandatory_IE", 20},
      {"_Mandatory_IE_Missing", 12},
      {"_Mandatory_IE_Content", 12},
      {"_Non_mandatory_IE", 45},
      {"_Unrecognised_IE", 14},
      {"_AAL_Connection_Reset", 2},
      {"_AAL_Connection_Release", 4},
      {"_Status_Enquiry_Procedures", 8},
      {"_Receiving_STATUS", 12},
      {"_Notification_Procedure", 9},
      {"_Setup_Initial_Party", 2},
      {"_Incoming_Add_Party_Request", 2},
      {"_Receive_Party_Alerting", 2},
      {"_Call_Failure", 3},
      {"_Active_Indication", 5},
      {"_Exception_Conditions", 2},
      {"_User_Initiated", 7},
      {"_Network_Initiated", 13},
      {"_Drop_Collision", 13},
      {"_Drop_All_Parties", 5},
      {"_Restart_Procedure", 5},
      {"_Missing_Endpoint_Reference", 59},
      {"_Invalid_Endpoint_Reference", 79},
      {"_Endpoint_Reference_Procedural", 28},
      {"_Message_Type_Or_Sequence", 41},
      {"_Mandatory_IE", 16},
      {"_Mandatory_IE_Missing", 12},
      {"_Mandatory_IE_Content", 12},
      {"_Non_mandatory_IE", 53},
      {"_Unrecognised_IE", 18},
      {"_AAL_Connection_Reset", 2},
      {"_AAL_Connection_Release", 4},
      {"_Status_Enquiry_Procedure", 8},
      {"_Receive_STATUS", 12},
      {"_Notification_Procedure", 9},
  };
  // The 53 counts add up to 810: the first 28 entries give 398 and the remaining 25 give 412.
  // These are the same two sums that GroupTree expects below the top groups, so a changed leaf
  // count has to be carried through to both tests.
  datachecks::checkLeaves(exchange(), "L3MN", Expect, 810);
}

TEST(ExchangeData, GroupTree) {
  const Declarations &D = exchange().decls;
  ASSERT_EQ(D.groups.size(), 62u);
  EXPECT_EQ(D.suiteName, "Suite_Exchange");
  EXPECT_EQ(D.topGroups, (std::vector<std::string>{"Suite_Exchange_Coincident_Sb_Tb_and_Tb",
                                                   "Suite_Exchange_Tb"}));
  EXPECT_EQ(D.groups.front().name, "Suite_Exchange_Coincident_Sb_Tb_and_Tb");
  EXPECT_EQ(D.groups.back().name, "Suite_Exchange_Tb_Notification_Procedure");
  // The test cases below each top group, and the one guard.
  std::map<std::string, size_t> Below;
  // Each case names the group it sits in directly, so the loop climbs the parent links until it
  // meets a group with an empty parent and counts the case there. The climb needs every parent to
  // name a group the suite knows, and the links to be free of cycles.
  for (const CaseEntry &C : D.cases) {
    std::string G = C.group;
    while (!exchange().group(G)->parent.empty()) G = exchange().group(G)->parent;
    ++Below[G];
  }
  EXPECT_EQ(Below["Suite_Exchange_Coincident_Sb_Tb_and_Tb"], 398u);
  EXPECT_EQ(Below["Suite_Exchange_Tb"], 412u);
  // Runs over all groups, so a guard on any group but Suite_Exchange_Tb fails as well. The groups
  // beneath it are expected to have an empty guard of their own, not a copy of the one above.
  for (const Group &G : D.groups)
    EXPECT_EQ(G.guard, G.name == "Suite_Exchange_Tb" ? "Tb_REFERENCE_POINT" : "") << G.name;
}

TEST(ExchangeData, ConfigurationsMatchTheCreateLines) {
  // CONFIG0 creates nothing, CONFIG1 PTC1 on line 1, CONFIG2 PTC1 and PTC2 on
  // lines 1 and 2.
  std::map<std::string, int> Count;
  for (const CaseEntry &C : exchange().decls.cases) {
    SCOPED_TRACE(C.name);
    ++Count[C.config];
    std::vector<std::string> Created;
    for (const Row &R : tree(C.name).rows) {
      // rfind with start position 0 can match only at the very beginning, so this is a prefix
      // test: a line that merely mentions CREATE( further on is skipped.
      if (!R.hasText() || R.behaviour.rfind("CREATE(", 0) != 0) continue;
      EXPECT_EQ(R.nr, static_cast<int>(Created.size()) + 1)
          << "a CREATE line after line " << Created.size();
      // The text has the form CREATE(PTC1:tree. The component is taken first, because its name
      // followed by the colon is then the marker after which the tree name is found.
      std::string Ptc = after(R.behaviour, "CREATE(")[0];
      std::string Tree = after(R.behaviour, Ptc + ":")[0];
      Created.push_back(Ptc);
      EXPECT_NE(exchange().tree(Tree), nullptr) << Tree;
    }
    // Want is built in creation order and vectors compare element by element, so CONFIG2 with PTC2
    // created before PTC1 fails. A configuration name outside the three would be treated like
    // CONFIG1 here, but the counts below catch it: 11 + 600 + 199 already make up all 810 cases.
    std::vector<std::string> Want;
    if (C.config != "CONFIG0") Want.push_back("PTC1");
    if (C.config == "CONFIG2") Want.push_back("PTC2");
    EXPECT_EQ(Created, Want);
  }
  EXPECT_EQ(Count["CONFIG0"], 11);
  EXPECT_EQ(Count["CONFIG1"], 600);
  EXPECT_EQ(Count["CONFIG2"], 199);
}

TEST(ExchangeData, SelectionExpressions) {
  std::map<std::string, int> Count;
  for (const CaseEntry &C : exchange().decls.cases)
    if (!C.selection.empty()) ++Count[C.selection];
  // The maps are compared whole, so a sixth expression fails just as a wrong count does. Cases
  // without a selection were left out above and need no entry here.
  std::map<std::string, int> Want{{"CPN_INVALID_EXISTS", 2},
                                  {"DROP_ALL_PARTIES_ROOT", 5},
                                  {"NOTIFY_OF_LEAF", 3},
                                  {"DROP_ALL_PARTIES_Tb", 5},
                                  {"NI_INVALID_EXISTS", 50}};
  EXPECT_EQ(Count, Want);
  // Samples chosen at the edges of the selected runs where possible: L3MN_22_20 has no selection
  // while L3MN_22_21 has one, and L3MN_47_39 has one while L3MN_47_40 has none. An off-by-one
  // shift that keeps the totals intact still shows up here.
  static const std::pair<const char *, const char *> Cases[] = {
      {"L3MN_03_01", "CPN_INVALID_EXISTS"},
      {"L3MN_12_05", "DROP_ALL_PARTIES_ROOT"},
      {"L3MN_22_20", ""},
      {"L3MN_22_21", "NI_INVALID_EXISTS"},
      {"L3MN_22_31", "NI_INVALID_EXISTS"},
      {"L3MN_40_03", "NI_INVALID_EXISTS"},
      {"L3MN_40_05", ""},
      {"L3MN_41_36", "NI_INVALID_EXISTS"},
      {"L3MN_47_39", "NI_INVALID_EXISTS"},
      {"L3MN_47_40", ""}};
  for (auto &[Name, Sel] : Cases) EXPECT_EQ(exchange().testCase(Name)->selection, Sel) << Name;
  for (const Selection &Se : exchange().decls.selections)
    EXPECT_EQ(Se.parameter.substr(0, 3), "PX_") << Se.name;
}

TEST(ExchangeData, Defaults) {
  // The tester's own call-reference flag: F0 where it originates the call at
  // the coincident reference point, F1 where the network offers it.
  for (const Tree *T : exchange().testCases()) {
    // Characters 5 and 6 of the name are the leaf group: L3MN_07_02 gives "07" and so 7. atoi
    // reads decimal, so the leading zero does no harm.
    int G = std::atoi(T->name.substr(5, 2).c_str());
    // Group 29 is the first below Suite_Exchange_Tb, so everything there counts as offered. Below
    // the coincident top group only the two leaf groups 7 and 8 do.
    bool Offered = G == 7 || G == 8 || G >= 29;
    // This has to be an ASSERT: the next line dereferences the optional, so the test must end here
    // when a case has no default.
    ASSERT_TRUE(T->defaultRef.has_value()) << T->name;
    EXPECT_EQ(T->defaultRef->str(), Offered ? "L3MN_DEF(F1)" : "L3MN_DEF(F0)") << T->name;
  }
  // An empty string stands for a tree without a default, as with L3MN_DEF, which is itself a
  // default. L3MN_CS1 passes FL on instead of a fixed F0 or F1, and PTC2_DEF takes no argument at
  // all.
  static const std::pair<const char *, const char *> Steps[] = {{"L3MN_PR_N0", ""},
                                                                {"L3MN_PR_N3", "L3MN_DEF(F0)"},
                                                                {"L3MN_PR_N6", "L3MN_DEF(F1)"},
                                                                {"L3MN_PR_P2", ""},
                                                                {"L3MN_PR_P3", "L3MN_DEF(F0)"},
                                                                {"L3MN_PR_P1", "L3MN_DEF(F1)"},
                                                                {"L3MN_PO", ""},
                                                                {"L3MN_CS1", "L3MN_DEF(FL)"},
                                                                {"L3MN_CS3", ""},
                                                                {"PTC1_IN", "PTC1_DEF(F0)"},
                                                                {"PTC1_OUT", "PTC1_DEF(F1)"},
                                                                {"PTC2_OUT", "PTC2_DEF"},
                                                                {"END_PTC1", ""},
                                                                {"L3MN_DEF", ""}};
  for (auto &[Name, Def] : Steps)
    EXPECT_EQ(tree(Name).defaultRef ? tree(Name).defaultRef->str() : "", Def) << Name;
}

// The result must exceed 4000. This floor keeps the test from passing when the checker has found
// next to nothing to check, for example because the behaviour texts no longer split as it expects.
TEST(ExchangeData, NamesTheLinesUse) {
  // What the behaviour texts name: PCOs and their message types (matching the
  // constraint's type), timers, components and trees.
  EXPECT_GT(datachecks::checkLineNames(exchange()), 4000);
}

TEST(ExchangeData, LineTexts) {
  static const datachecks::LineText Cases[] = {
      {"L3MN_09_01", 5,
       "5$ $ 4$ L0!DSS2_PDU START T398$ Ms(DP,F0,CREF,DP_S1(F0,EREF2,C16))$ $ (3) $ "},
      {"L3MN_09_01", 10, "10$ $ 5$ ?TIMEOUT T398$ $ (F)$ no response $ "},
      {"L3MN_01_01", 5,
       "5$ $ 4$ L0?DSS2_PDU CANCEL T303$ Mr(CPR,F1,CREF,CP_R1(F1,EREF1))$ (P)$ (4) $ "},
      {"L3MN_PR_N0", 1, "1$ $ 0$ [ESTABLISH_UNDERLYING_LAYERS()]$ $ (P)$  $ "},
      {"L3MN_PR_N3", 2, "2$ $ 1$ CPA1!CP_M$ R_SETUP$ $ (1) $ "},
      {"L3MN_PO", 4, "4$ $ 1$ ?TIMEOUT T308$ $ (I)$ no response $ "},
      // double blanks kept
      {"END_PTC1", 4, "4$ $ 2$ CPA1!CP_M  START TWAIT$ STOP_PTC$ $ (2) $ "},
      {"L3MN_47_05", 4,
       "4$ $ 3$ L0!DSS2_PDU  (STATUS_EXPECTED := TRUE, CAUV := C99) START TNOAC$ "
       "Ms(PA,F1,CREF,ERR_PA9(F1,EREF2,F0,DIPR))$ $ (2) $ "},
      // a local tree numbers on from its owner
      {"L3MN_07_02", 14, "14$ $ 0$ [EREF1 = '000000000000000'B]$ $ (P)$  $ "},
  };
  datachecks::checkLineTexts(exchange(), Cases);
}

TEST(ExchangeData, LineNumbersOfTreesAndTheirLocalTrees) {
  // Each entry gives a tree with its first and last line number. L3MN_PR_N0 covers 1 to 4 and its
  // local tree goes on from 5 to 8. Adding a line to an owner therefore shifts the numbers of its
  // local trees too.
  static const datachecks::LineRange Cases[] = {
      {"L3MN_PR_N0", 1, 4},
      {"L3MN_PR_N0_SUBTREE_PR_N0", 5, 8},
      {"L3MN_PR_N10I", 1, 12},
      {"L3MN_PR_N10I_SUBTREE_PR_N10I", 13, 16},
      {"L3MN_CS1_SUBTREE_CS1", 3, 10},
      {"L3MN_CS3_SUBTREE2_CS3", 17, 20},
      {"L3MN_DEF_END_PTC1_ACTIONS", 28, 33},
      {"PTC2_OUT_MAINTREE", 3, 32},
      {"L3MN_07_02", 1, 13},
      {"L3MN_07_02_SUBTREE_07_02", 14, 18},
      {"L3MN_07_05", 1, 7},
  };
  datachecks::checkLineRanges(exchange(), Cases);
  EXPECT_EQ(tree("L3MN_07_02_SUBTREE_07_02").logName(), "L3MN_07_02");
  // The default's records name the line of the last alternative of the level.
  EXPECT_EQ(tree("L3MN_CS1_SUBTREE_CS1").rows.back().nr - 1, 9);
  // The last row here is number 8, which gives 7. For L3MN_CS1_SUBTREE_CS1 the range above ends at
  // 10, which gives 9.
  EXPECT_EQ(tree("L3MN_CS2_SUBTREE_CS2").rows.back().nr - 1, 7);
}

// A row keeps the constraint as the text shows it and, where the one actually built is another,
// that one in built. The first two cases swap VCI and VPCI; the other two show a remark with the
// earlier constraint, which must not reach the built form.
TEST(ExchangeData, BuiltConstraintsThatDifferFromTheText) {
  struct Case {
    const char *tree;
    int nr;
    const char *shown, *built;
  };
  static const Case Cases[] = {
      {"L3MN_07_04", 3, "Ms(AL,F1,CREF,AL_S1(VCI,VPCI,VPAS,F1,EREF1))",
       "Ms(AL,F1,CREF,AL_S1(VPCI,VCI,VPAS,F1,EREF1))"},
      {"L3MN_07_05", 3, "Ms(CN,F1,CREF,CN_S1(VCI,VPCI,VPAS,F1,EREF1))",
       "Ms(CN,F1,CREF,CN_S1(VPCI,VCI,VPAS,F1,EREF1))"},
      {"L3MN_36_10", 4, "Mr(RL,F0,CREF,RL_R1) was: Mr(DP,F0,CREF,DP_R1(F0,EREF2))",
       "Mr(RL,F0,CREF,RL_R1)"},
      {"L3MN_36_11", 4, "Mr(RL,F0,CREF,RL_R1) was: Mr(DP,F0,CREF,DP_R1(F0,EREF2))",
       "Mr(RL,F0,CREF,RL_R1)"},
  };
  // Counts the rows with a non-empty built over all trees. As the total must equal the size of the
  // table, a further deviating row fails until it is listed above.
  int Differ = 0;
  for (const Tree &T : exchange().trees)
    for (const Row &R : T.rows) Differ += !R.built.empty();
  EXPECT_EQ(Differ, static_cast<int>(std::size(Cases)));
  for (const Case &C : Cases) {
    const Row &R = row(C.tree, C.nr);
    EXPECT_EQ(R.constraint, C.shown) << C.tree;
    EXPECT_EQ(R.builtConstraint(), C.built) << C.tree;
    // The parsed expression holds in text only the name before the parenthesis, here Ms or Mr,
    // which is why the first two characters are enough.
    EXPECT_EQ(R.constraintExpr->text, std::string(C.built).substr(0, 2)) << C.tree;
  }
}

TEST(ExchangeData, TreeFlags) {
  std::set<std::string> Adaptor, Final;
  for (const Tree &T : exchange().trees) {
    if (T.adaptorLogging) Adaptor.insert(T.name);
    if (T.finalSnapshot) Final.insert(T.name);
  }
  // Whole sets are compared, so a flag set on one tree too many fails as surely as a missing one.
  EXPECT_EQ(Adaptor, (std::set<std::string>{"L3MN_PR_N7", "PTC1_IN_MAINTREE", "L3MN_29_01"}));
  EXPECT_EQ(Final, (std::set<std::string>{"PTC1_IN"}));
  const Row &Repeat = row("L3MN_PR_N0", 3);
  // Stops the test if the row is of another kind, since target, until and finally, read next,
  // describe a repeat and until is dereferenced.
  ASSERT_EQ(Repeat.kind, Row::Kind::Repeat);
  EXPECT_EQ(Repeat.target, "L3MN_PR_N0_SUBTREE_PR_N0");
  EXPECT_EQ(Repeat.until->str(), "END_FLAG");
  ASSERT_EQ(Repeat.finally.size(), 1u);
  EXPECT_EQ(Repeat.finally[0].str(), "END_FLAG := FALSE");
  EXPECT_TRUE(row("L3MN_CS1", 2).finally.empty());
  EXPECT_EQ(row("PTC1_DEF", 5).kind, Row::Kind::Return);
}

TEST(ExchangeData, SymbolsAndDescriptors) {
  const Suite &S = exchange();
  EXPECT_EQ(S.symbols.size(), 1390u);
  // Descriptors run without a gap from 100 to 1489, which is exactly the 1390 symbols. Each kind
  // takes one block, so many samples are block edges: test cases 566 to 1375 (810), steps 1376 to
  // 1407 (32), local trees 1411 to 1427 (17), groups 1428 to 1489 (62). One new symbol shifts
  // every number behind it. The last entry expects -1, for a name that has no descriptor.
  static const std::pair<const char *, int> Descriptors[] = {
      {"ANPI_value", 100},
      {"DSS2_PDU", 178},
      {"CP_M", 179},
      {"ESTABLISH_UNDERLYING_LAYERS", 180},
      {"INVERSE", 185},
      {"PC_T301MAX", 186},
      {"PX_UNRECOGNISED_ID", 237},
      {"Tb_REFERENCE_POINT", 238},
      {"Q2931", 244},
      {"DIR", 324},
      {"CREF", 325},
      {"TRUE_OR_FALSE", 338},
      {"SAP", 339},
      {"L0", 340},
      {"O", 343},
      {"CPA1", 344},
      {"TWAIT", 346},
      {"T399", 359},
      {"MTCA", 360},
      {"PTC1", 361},
      {"CONFIG2", 365},
      {"MSG_HDR_receive", 366},
      {"ERR_PA10", 543},
      {"DISPLAY1", 544},
      {"ERROR", 545},
      {"Ms", 549},
      {"S_ADD_PARTY", 550},
      {"STOP_PTC", 565},
      {"L3MN_01_01", 566},
      {"L3MN_53_09", 1375},
      {"L3MN_PR_N0", 1376},
      {"END_PTC1_2", 1407},
      {"L3MN_DEF", 1408},
      {"L3MN_07_02_SUBTREE_07_02", 1411},
      {"PTC2_DEF_RELEASE_CALL", 1427},
      {"Suite_Exchange_Coincident_Sb_Tb_and_Tb", 1428},
      {"Suite_Exchange_Tb", 1461},
      {"Suite_Exchange_Tb_Notification_Procedure", 1489},
      {"VAR_CALCULATE_MSG_LENGTH", -1},
  };
  for (auto &[Name, D] : Descriptors) EXPECT_EQ(S.descriptor(Name), D) << Name;
  std::map<SymbolKind, int> Kinds;
  for (const Symbol &Sy : S.symbols) ++Kinds[Sy.kind];
  // The four constraint kinds add up to 178 + 1 + 5 + 16 = 200, the number of constraints the next
  // test expects, and fill descriptors 366 to 565.
  EXPECT_EQ(Kinds[SymbolKind::TypeConstraint], 178);
  EXPECT_EQ(Kinds[SymbolKind::TtcnPduConstraint], 1);
  EXPECT_EQ(Kinds[SymbolKind::Asn1PduConstraint], 5);
  EXPECT_EQ(Kinds[SymbolKind::CmConstraint], 16);
  EXPECT_EQ(Kinds[SymbolKind::Step], 32);
  EXPECT_EQ(Kinds[SymbolKind::LocalTree], 17);
}

TEST(ExchangeData, TypesAndDeclarations) {
  const Suite &S = exchange();
  EXPECT_EQ(S.types.size(), 80u);
  EXPECT_EQ(S.localTypes.size(), 3u);
  std::set<int> Anons = datachecks::anonNumbers(S);
  EXPECT_EQ(Anons.size(), 142u);
  // The set drops duplicates, so 142 members with 141 as the highest mean that the numbers 0 to
  // 141 are all in use, provided none is negative.
  EXPECT_EQ(*Anons.rbegin(), 141);
  // The field paths of the lines reach these components.
  EXPECT_EQ(S.type("DSS2_PDU")->field("informationElements")->pos, 3);
  // The position of the same component depends on the message: endPointReference is 17 in
  // IEs_SETUP but 10 in IEs_ADD_PARTY. A position must therefore be looked up in the type at hand
  // and not carried over from another.
  EXPECT_EQ(S.type("IEs_SETUP")->field("connectionIdentifier")->pos, 10);
  EXPECT_EQ(S.type("IEs_SETUP")->field("endPointReference")->pos, 17);
  EXPECT_EQ(S.type("IEs_ADD_PARTY")->field("endPointReference")->pos, 10);
  EXPECT_EQ(S.type("ConnectionIdentifier")->field("vci")->pos, 8);
  EXPECT_EQ(S.type("EndPointReference")->field("er_identifier_value")->pos, 5);
  EXPECT_EQ(S.type("InformationElements")->alts.size(), 20u);
  EXPECT_NE(S.type("InformationElements")->alt("iEs_INVALID"), nullptr);

  const Declarations &D = S.decls;
  EXPECT_EQ(D.parameters.size(), 52u);
  EXPECT_EQ(D.constants.size(), 81u);
  EXPECT_EQ(D.variables.size(), 14u);
  EXPECT_EQ(D.timers.size(), 14u);
  EXPECT_EQ(D.timers.back().name, "T399");
  EXPECT_EQ(D.timers.back().duration, "PX_T399MAX");
  EXPECT_EQ(D.timers.front().unit, Timer::Unit::Seconds);
  // Pins one parameter in the middle of the list by index, so a change of order shows even when
  // the count stays 52. The blank at the end of its reference is part of the data.
  EXPECT_EQ(D.parameters[26].name, "PX_LLC_LENGTH");
  EXPECT_EQ(D.parameters[26].reference, "PIXIT 4.3 ");
  // first and start are separate values, binary 2 and 4 here, and checking both shows that the
  // loader does not mix them up.
  EXPECT_EQ(D.variables[0].first.str(), "'00000000000000000000010'B");
  EXPECT_EQ(D.variables[0].start.str(), "'00000000000000000000100'B");
  EXPECT_EQ(S.constraints.size(), 200u);
  // Ms names CALL_REF for the trace, while ERROR has nothing to name and leaves the field empty.
  EXPECT_EQ(S.constraint("Ms")->traceCref, "CALL_REF");
  EXPECT_EQ(S.constraint("ERROR")->traceCref, "");
}
