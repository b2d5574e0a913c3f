// Invariants of Suite_Endpt's data as the program embeds it: the loader finds
// no fault, the test-case list and group tree have the shape the suite
// declares, every name a line uses exists, the symbols have the descriptors
// the suite gives them, the constraints taken from the network side are its
// own, and sample lines are those the suite gives.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data_checks.h"
#include "suite_endpt_data.h"
#include "suite_exchange_data.h"

using namespace suitedata;

namespace {

// The static result is filled by the first test that asks and shared by the later ones, so
// references into the suite stay valid for the whole run.
const Suite &endpt() {
  static LoadResult R;
  return datachecks::loadOrStop(R, endpt_data());
}

const Tree &tree(std::string_view Name) { return datachecks::tree(endpt(), Name); }
const Row &row(std::string_view Tree, int Nr) { return datachecks::row(endpt(), Tree, Nr); }

// Takes the two digits after "L3MU_": "L3MU_06_02" gives 6. It fits test-case names only; for a
// step such as L3MU_PR_U0 stoi would get "PR" and throw.
int groupOf(const std::string &Case) { return std::stoi(Case.substr(5, 2)); }

} // namespace

TEST(EndptData, TestCasesFollowTheLeafGroupsInOrder) {
  // The place in this table is the group number in the case names, so a row put in or taken out
  // renumbers all the groups after it. Rows 1 to 27 are the leaves below the first top group, rows
  // 28 to 49 those below Suite_Endpt_Tb. The same part can occur twice, as _Drop_Collision does,
  // because the parent's name goes before it.
  static const datachecks::Leaf Expect[] = {
      {"_First_Party", 12},
      {"_Add_Party", 2},
      {"_Party_Alerting", 2},
      {"_Add_Party_Failure", 4},
      {"_Add_Party_Connected", 8},
      {"_Add_Party_Destination", 10},
      {"_Exception_Conditions", 2},
      {"_Root_Initiated", 12},
      {"_Network_Initiated", 8},
      {"_Drop_Collision", 13},
      {"_Drop_All_Parties", 3},
      {"_Restart_Procedure", 5},
      {"_Call_Reference_Procedural", 6},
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
      {"_Status_Enquiry_Procedures", 8},
      {"_Receiving_STATUS", 12},
      {"_Notification_Procedure", 8},
      {"_QOS_And_Traffic_Parameter", 2},
      {"_Response_To_ADD_PARTY", 8},
      {"_Call_Connection_Accept", 2},
      {"_User_Initiated", 9},
      {"_Network_Initiated", 9},
      {"_Drop_Collision", 8},
      {"_Drop_All_Parties", 3},
      {"_Restart_Procedures", 4},
      {"_Missing_Endpoint_Reference", 31},
      {"_Invalid_Endpoint_Reference", 41},
      {"_Endpoint_Reference_Procedural", 17},
      {"_Message_Type_Or_Sequence", 21},
      {"_Mandatory_IE", 16},
      {"_Mandatory_IE_Missing", 12},
      {"_Mandatory_IE_Content", 12},
      {"_Non_mandatory_IE", 37},
      {"_Unrecognised_IE", 14},
      {"_AAL_Connection_Reset", 2},
      {"_AAL_Connection_Release", 3},
      {"_Status_Enquiry_Procedure", 5},
      {"_Receive_STATUS", 9},
      {"_Notification_Procedure", 8},
  };
  // 712 is the sum of the table's counts; a changed count must change it too, as well as the
  // totals and descriptors in the tests below.
  datachecks::checkLeaves(endpt(), "L3MU", Expect, 712);
}

TEST(EndptData, GroupTree) {
  const Suite &S = endpt();
  const Declarations &D = S.decls;
  // The 57 are 2 top groups, 6 groups between and the 49 leaves of the table above.
  ASSERT_EQ(D.groups.size(), 57u);
  EXPECT_EQ(D.suiteName, "Suite_Endpt");
  EXPECT_EQ(D.topGroups,
            (std::vector<std::string>{"Suite_Endpt_Coincident_Sb_Tb_and_Tb", "Suite_Endpt_Tb"}));
  EXPECT_EQ(
      S.group("Suite_Endpt_Coincident_Sb_Tb_and_Tb")->members,
      (std::vector<std::string>{"Suite_Endpt_Coincident_Sb_Tb_and_Tb_Add_Party_Originating",
                                "Suite_Endpt_Coincident_Sb_Tb_and_Tb_Add_Party_Destination",
                                "Suite_Endpt_Coincident_Sb_Tb_and_Tb_Drop_Party",
                                "Suite_Endpt_Coincident_Sb_Tb_and_Tb_Restart_Procedure",
                                "Suite_Endpt_Coincident_Sb_Tb_and_Tb_Error_Procedures",
                                "Suite_Endpt_Coincident_Sb_Tb_and_Tb_Notification_Procedure"}));
  EXPECT_EQ(S.group("Suite_Endpt_Tb")->members,
            (std::vector<std::string>{
                "Suite_Endpt_Tb_Add_Party_Destination", "Suite_Endpt_Tb_Drop_party",
                "Suite_Endpt_Tb_Restart_Procedures", "Suite_Endpt_Tb_Error_Procedures",
                "Suite_Endpt_Tb_Notification_Procedure"}));
  // These 14 are the leaf groups 13 to 26, and the 13 of the T_B side are the groups 36 to 48.
  EXPECT_EQ(S.group("Suite_Endpt_Coincident_Sb_Tb_and_Tb_Error_Procedures")->members.size(), 14u);
  EXPECT_EQ(S.group("Suite_Endpt_Tb_Error_Procedures")->members.size(), 13u);
  // The first and the last entry pin the order of the list, which the group descriptors follow:
  // 1257 for the first, 1313 for the last, 57 in all.
  EXPECT_EQ(D.groups.front().name, "Suite_Endpt_Coincident_Sb_Tb_and_Tb");
  EXPECT_EQ(D.groups.back().name, "Suite_Endpt_Tb_Notification_Procedure");
  std::map<std::string, size_t> Below;
  for (const CaseEntry &C : D.cases) {
    // Climbs from the case's leaf to the group without a parent. L3MU_28_01 goes from
    // Suite_Endpt_Tb_Add_Party_Destination_QOS_And_Traffic_Parameter over
    // Suite_Endpt_Tb_Add_Party_Destination to Suite_Endpt_Tb. Each parent's name must itself be a
    // group, since the lookup's result is used untested.
    std::string G = C.group;
    while (!S.group(G)->parent.empty()) G = S.group(G)->parent;
    ++Below[G];
  }
  // The two add up to the 712 cases, so no case hangs below a third top group.
  EXPECT_EQ(Below["Suite_Endpt_Coincident_Sb_Tb_and_Tb"], 439u);
  EXPECT_EQ(Below["Suite_Endpt_Tb"], 273u);
  // The four groups that a selection expression guards.
  std::map<std::string, std::string> Guards;
  // The whole map is compared, so a guard on a further group fails the test just as a lost one
  // does.
  for (const Group &G : D.groups)
    if (!G.guard.empty()) Guards[G.name] = G.guard;
  EXPECT_EQ(Guards, (std::map<std::string, std::string>{
                        {"Suite_Endpt_Tb", "Tb_REFERENCE_POINT"},
                        {"Suite_Endpt_Coincident_Sb_Tb_and_Tb_Drop_Party_Drop_All_Parties",
                         "DROP_ALL_PARTIES_ROOT"},
                        {"Suite_Endpt_Tb_Drop_party_Drop_All_Parties", "DROP_ALL_PARTIES_Tb"},
                        {"Suite_Endpt_Tb_Add_Party_Destination_QOS_And_Traffic_Parameter",
                         "CUMTD_UNACC_EXISTS"}}));
}

TEST(EndptData, TheMainTestComponentAlone) {
  // No parallel test components, coordination points or configurations; no
  // line creates a component, waits for one or uses a coordination point.
  const Declarations &D = endpt().decls;
  // With no components and no coordination points, checkLineNames accepts only L0 and O before a
  // '!' or '?' in this suite, and no name at all after ?DONE(.
  EXPECT_TRUE(D.components.empty());
  EXPECT_TRUE(D.configs.empty());
  EXPECT_TRUE(D.cps.empty());
  for (const CaseEntry &C : D.cases) EXPECT_EQ(C.config, "") << C.name;
  // The texts are searched as well as the declarations, anywhere in the behaviour and not just at
  // its start.
  for (const Tree &T : endpt().trees)
    for (const Row &R : T.rows)
      for (const char *No : {"CREATE(", "?DONE(", "CPA"})
        EXPECT_EQ(R.behaviour.find(No), std::string::npos) << T.name << " line " << R.nr;
  // The size is asserted because the lines below index both entries.
  ASSERT_EQ(D.pcos.size(), 2u);
  EXPECT_EQ(D.pcos[0].name, "L0");
  EXPECT_EQ(D.pcos[0].role, 1);
  EXPECT_EQ(D.pcos[1].name, "O");
  EXPECT_EQ(D.pcos[1].role, 2);
  EXPECT_EQ(D.pcoTypes, std::vector<std::string>{"SAP"});
}

TEST(EndptData, SelectionExpressions) {
  const Suite &S = endpt();
  std::map<std::string, int> Count;
  // Cases without an expression are left out of the count. The six counts add up to 200, so 512 of
  // the 712 cases run without a condition of their own; a guard on one of their groups is a
  // separate matter.
  for (const CaseEntry &C : S.decls.cases)
    if (!C.selection.empty()) ++Count[C.selection];
  EXPECT_EQ(Count, (std::map<std::string, int>{{"STABLE_U7_P3", 140},
                                               {"NI_INVALID_EXISTS", 39},
                                               {"NOTIFY_ATM_ENDPOINT_STABLE", 8},
                                               {"Sb_Tb_REFERENCE_POINT", 8},
                                               {"NOTIFY_ATM_ENDPOINT", 4},
                                               {"UNSTABLE_U7_P3", 1}}));
  // An empty text stands for no expression. Several samples sit at the edges of a run: L3MU_06_02
  // has none while 06_03 and 06_10 have one, a span of eight that agrees with the count of 8
  // above. A shift by one case would show here even with the counts unchanged.
  static const std::pair<const char *, const char *> Cases[] = {
      {"L3MU_06_02", ""},
      {"L3MU_06_03", "Sb_Tb_REFERENCE_POINT"},
      {"L3MU_06_10", "Sb_Tb_REFERENCE_POINT"},
      {"L3MU_14_03", "NI_INVALID_EXISTS"},
      {"L3MU_14_05", ""},
      {"L3MU_15_36", "NI_INVALID_EXISTS"},
      {"L3MU_21_39", "NI_INVALID_EXISTS"},
      {"L3MU_21_40", ""},
      {"L3MU_28_02", ""},
      {"L3MU_29_06", "UNSTABLE_U7_P3"},
      {"L3MU_36_28", "STABLE_U7_P3"},
      {"L3MU_43_19", "NOTIFY_ATM_ENDPOINT_STABLE"},
      {"L3MU_43_21", "NOTIFY_ATM_ENDPOINT"},
      {"L3MU_43_36", "STABLE_U7_P3"},
      {"L3MU_43_37", ""},
      {"L3MU_49_03", "NOTIFY_ATM_ENDPOINT"},
  };
  for (auto &[Name, Sel] : Cases) EXPECT_EQ(S.testCase(Name)->selection, Sel) << Name;
  // Seven are a parameter's value itself, three are computed from them.
  std::map<std::string, std::string> Values;
  // The "= " marks an expression that is just a parameter, so that both sorts fit into one map and
  // a parameter cannot pass for a computed text.
  for (const Selection &Se : S.decls.selections)
    Values[Se.name] = Se.parameter.empty() ? Se.value.str() : "= " + Se.parameter;
  // Ten expressions: the six counted at the cases above and the four that guard groups in the
  // GroupTree test.
  EXPECT_EQ(Values,
            (std::map<std::string, std::string>{
                {"Tb_REFERENCE_POINT", "= PX_Tb"},
                {"Sb_Tb_REFERENCE_POINT", "NOT PX_Tb"},
                {"STABLE_U7_P3", "= PX_STABLE_U7_P3"},
                {"UNSTABLE_U7_P3", "NOT PX_STABLE_U7_P3"},
                {"DROP_ALL_PARTIES_ROOT", "= PX_DROP_ALL_ROOT"},
                {"DROP_ALL_PARTIES_Tb", "= PX_DROP_ALL_Tb"},
                {"NOTIFY_ATM_ENDPOINT", "= PX_NOTIFY_ATM_ENDPOINT"},
                {"NOTIFY_ATM_ENDPOINT_STABLE", "(PX_NOTIFY_ATM_ENDPOINT AND PX_STABLE_U7_P3)"},
                {"CUMTD_UNACC_EXISTS", "= PX_CUMTD_UNACC_EXISTS"},
                {"NI_INVALID_EXISTS", "= PX_NI_INVALID_EXISTS"}}));
}

TEST(EndptData, Defaults) {
  // The flag of the tester's own messages: F0 where the tester offers the call
  // (group 06 and the T_B groups 28 to 49) or where there is no call (group
  // 13), F1 where the user side originates it.
  for (const Tree *T : endpt().testCases()) {
    // L3MU_12_05 gives 12 and so F1, L3MU_13_01 gives 13 and F0, and from L3MU_28_01 on all are
    // F0.
    int G = groupOf(T->name);
    bool Offered = G == 6 || G == 13 || G >= 28;
    // Asserted, not just expected, because the next line reads the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(T->defaultRef.has_value()) << T->name;
    EXPECT_EQ(T->defaultRef->str(), Offered ? "L3MU_DEF(F0)" : "L3MU_DEF(F1)") << T->name;
  }
  // An empty text means that the step has no default. The two CS steps hand on FL, a parameter,
  // where the others give a fixed flag, so their default follows the flag of the tree that
  // attaches them. L3MU_DEF is the default itself and has none.
  static const std::pair<const char *, const char *> Steps[] = {
      {"L3MU_PR_U0", ""},
      {"L3MU_PR_U1", "L3MU_DEF(F1)"},
      {"L3MU_PR_U10O", "L3MU_DEF(F1)"},
      {"L3MU_PR_U7", "L3MU_DEF(F0)"},
      {"L3MU_PR_U10I", "L3MU_DEF(F0)"},
      {"L3MU_PR_P7O_P5", "L3MU_DEF(F1)"},
      {"L3MU_PR_P3", "L3MU_DEF(F0)"},
      {"L3MU_PR_P7I_P5", "L3MU_DEF(F0)"},
      {"L3MU_PO", ""},
      {"L3MU_CS1", "L3MU_DEF(FL)"},
      {"L3MU_CS2", "L3MU_DEF(FL)"},
      {"L3MU_DEF", ""},
  };
  for (auto &[Name, Def] : Steps)
    EXPECT_EQ(tree(Name).defaultRef ? tree(Name).defaultRef->str() : "", Def) << Name;
}

// The bound shows that the loop really met the suite's lines; without it an empty list of trees
// would pass. It is a floor, not the exact count.
TEST(EndptData, NamesTheLinesUse) { EXPECT_GT(datachecks::checkLineNames(endpt()), 2500); }

TEST(EndptData, LineTexts) {
  // The fields between the dollar signs are the line number, a blank one, the indentation, the
  // behaviour, the constraint, the verdict and the comment. Blanks count, the one at the end
  // included. A verdict in parentheses is preliminary, one without is final: (P) against F.
  static const datachecks::LineText Cases[] = {
      {"L3MU_13_01", 2, "2$ $ 1$ L0!DSS2_PDU START TAC$ Ms(AP,F0,CREF,AP_S1(F0,EREF1))$ $ (1) $ "},
      {"L3MU_13_01", 5, "5$ $ 2$ ?TIMEOUT TAC$ $ (F)$ no response $ "},
      {"L3MU_13_04", 2,
       "2$ $ 1$ L0!DSS2_PDU START TAC$ Ms(APR,F0,CREF,APR_S1(F0,EREF1,C16))$ $ (1) $ "},
      {"L3MU_14_27", 3,
       "3$ $ 2$ L0!DSS2_PDU START TAC$ Ms(APA,F1,CREF,ERR_APA1(F1,CLR))$ $ (2) $ "},
      {"L3MU_14_09", 4, "4$ $ 3$ ?TIMEOUT TNOAC$ $ (P)$ no response $ "},
      {"L3MU_01_01", 2, "2$ $ 1$ O!DISPLAY START TWAIT$ SETUP_PARTY1$ $ (1) $ "},
      {"L3MU_01_01", 14, "14$ $ 2$ ?TIMEOUT TWAIT$ $ I$ no response $ "},
      {"L3MU_03_01", 4, "4$ $ 3$ ?TIMEOUT TNOAC$ $ (P)$ No response $ "},
      {"L3MU_04_01", 2, "2$ $ 1$ START T_MIN(PC_T397MIN) , START T_MAX(PC_T397MAX)$ $ $ (1) $ "},
      {"L3MU_08_11", 3, "3$ $ 2$ START T_MIN(PC_T398MIN) , START T_MAX(PC_T398MAX)$ $ $ (1) $ "},
      // a local tree numbers on from its owner; an empty comment is one blank
      {"L3MU_01_02", 12, "12$ $ 0$ [EREF1 = '000000000000000'B]$ $ (P)$  $ "},
      // double blanks kept
      {"L3MU_21_05", 3,
       "3$ $ 2$ L0!DSS2_PDU  (STATUS_EXPECTED := TRUE, CAUV := C99) START TNOAC$ "
       "Ms(PA,F1,CREF,ERR_PA9(F1,EREF2,F0,DIPR))$ "
       "$ (1) $ "},
      {"L3MU_43_05", 2,
       "2$ $ 1$ L0!DSS2_PDU  (STATUS_EXPECTED := TRUE, CAUV := C99) START TAC$ "
       "Ms(AP,F0,CREF,ERR_AP9(F0,EREF2,F0,CLR))$ "
       "$ (1) $ "},
      {"L3MU_46_01", 3, "3$ $ 2$ L0!AAL_REL_RQ START TAC$ $ $ (1) $ "},
      {"L3MU_15_05", 7, "7$ $ 6$ L0!DSS2_PDU$ Ms(RC,F1,CREF,RC_S1)$ $ (6) $ "},
      {"L3MU_PR_U10I", 10,
       "10$ $ 4$ L0?DSS2_PDU CANCEL$ Mr(CN,F1,CREF,CN_R1(F1,EREF1))$ (P)$ (7) $ "},
      {"L3MU_PR_U7", 3,
       "3$ $ 2$ L0?DSS2_PDU CANCEL T303, START T310$ Mr(CPR,F1,CREF,CP_R1(F1,EREF1))$ $ (2) $ "},
      {"L3MU_CS1", 3,
       "3$ $ 0$ L0?AAL_REL_IN [(ES= U0) AND PX_L2_RELEASE_U00] CANCEL T322$ $ (P)$ (3) $ "},
      {"L3MU_DEF", 9, "9$ $ 1$ ?TIMEOUT T308$ $ F$ no response $ "},
  };
  datachecks::checkLineTexts(endpt(), Cases);
}

TEST(EndptData, LineNumbersOfTreesAndTheirLocalTrees) {
  // All six local trees are here, each starting one after its owner's last line: L3MU_PR_U0 ends
  // at 4 and its local tree runs from 5 to 8. Adding a line to an owner therefore moves the
  // numbers of its local tree as well.
  static const datachecks::LineRange Cases[] = {
      {"L3MU_PR_U0", 1, 4},
      {"L3MU_PR_U0_SUBTREE_PR_N0", 5, 8},
      {"L3MU_PR_U10O", 1, 11},
      {"L3MU_PR_U10O_SUBTREE_PR_U10O", 12, 17},
      {"L3MU_PR_U10I", 1, 22},
      {"L3MU_PR_P7I_P5", 1, 12},
      {"L3MU_CS1", 1, 2},
      {"L3MU_CS1_SUBTREE_CS1", 3, 10},
      {"L3MU_CS2_SUBTREE_CS2", 3, 8},
      {"L3MU_DEF", 1, 6},
      {"L3MU_DEF_RELEASE_CALL", 7, 10},
      {"L3MU_01_02", 1, 11},
      {"L3MU_01_02_SUBTREE_01_02", 12, 16},
      {"L3MU_23_01", 1, 26},
      {"L3MU_24_01", 1, 29},
      {"L3MU_43_05", 1, 23},
      {"L3MU_45_01", 1, 26},
      {"L3MU_46_01", 1, 29},
      {"L3MU_29_06", 1, 15},
      {"L3MU_13_06", 1, 6},
  };
  datachecks::checkLineRanges(endpt(), Cases);
  // A local tree logs under its owner's name; with the running numbers, a name and a line number
  // still point to one line.
  EXPECT_EQ(tree("L3MU_01_02_SUBTREE_01_02").logName(), "L3MU_01_02");
  EXPECT_EQ(tree("L3MU_DEF_RELEASE_CALL").params, std::vector<std::string>{"FL"});
  // ES has to be among these, since the local tree's first line, number 3, tests it in "[(ES= U0)
  // AND PX_L2_RELEASE_U00]".
  EXPECT_EQ(endpt().visibleParams(tree("L3MU_CS1_SUBTREE_CS1")),
            (std::vector<std::string>{"ES", "FL", "ER_FL", "ER", "PS"}));
}

TEST(EndptData, ADDPartyCasesWithoutAPartyPreambleLeaveOutLineTwo) {
  // The ADD PARTY cases of the first two trees of the T_B non-mandatory
  // element group have no line 2: their lines 3 to 9 are lines 2 to 8, one
  // level up.
  for (const char *Name : {"L3MU_43_01", "L3MU_43_02", "L3MU_43_03", "L3MU_43_04", "L3MU_43_07",
                           "L3MU_43_08", "L3MU_43_09", "L3MU_43_10"}) {
    SCOPED_TRACE(Name);
    const Tree &T = tree(Name);
    // Asserted because rows 1 and 7 are indexed below.
    ASSERT_EQ(T.rows.size(), 8u);
    std::vector<int> Ind;
    for (const Row &R : T.rows) Ind.push_back(R.ind);
    // The indentations give the tree's shape: the chain goes down from 0 to 5, and the second 2 is
    // an alternative to the first, with one line below it.
    EXPECT_EQ(Ind, (std::vector<int>{0, 1, 2, 3, 4, 5, 2, 3}));
    EXPECT_EQ(T.rows[1].behaviour, "L0!DSS2_PDU START TAC");
    EXPECT_EQ(T.rows[7].behaviour, "+L3MU_PO(F0)");
    // The template's name is checked too, so the missing line has to come from the template made
    // for it and not from an edit of the case.
    EXPECT_NE(T.fromTemplate.find("_NO_PARTY"), std::string::npos);
  }
  EXPECT_EQ(row("L3MU_43_01", 6).lineText(), "6$ $ 5$ L0!DSS2_PDU$ Ms(RC,F0,CREF,RC_S1)$ $ (5) $ ");
  EXPECT_EQ(
      row("L3MU_43_03", 3).lineText(),
      "3$ $ 2$ L0?DSS2_PDU CANCEL TAC$ Mr(ST,F1,CREF,ST_R1(C99,U7,F1,EREF2,P0))$ (P)$ (2) $ ");
  EXPECT_EQ(tree("L3MU_43_13").rows.size(), 9u);
}

TEST(EndptData, RepetitionsAndFlags) {
  for (auto &[Step, Line, Local] : {std::tuple{"L3MU_PR_U0", 3, "L3MU_PR_U0_SUBTREE_PR_N0"},
                                    std::tuple{"L3MU_CS1", 2, "L3MU_CS1_SUBTREE_CS1"},
                                    std::tuple{"L3MU_CS2", 2, "L3MU_CS2_SUBTREE_CS2"}}) {
    const Row &R = row(Step, Line);
    // Asserted because until is read next, and only a repetition is sure to have one.
    ASSERT_EQ(R.kind, Row::Kind::Repeat) << Step;
    EXPECT_EQ(R.target, Local);
    EXPECT_EQ(R.until->str(), "END_FLAG");
    EXPECT_TRUE(R.finally.empty()) << Step;
  }
  int Repeats = 0;
  for (const Tree &T : endpt().trees) {
    EXPECT_FALSE(T.adaptorLogging) << T.name;
    EXPECT_FALSE(T.finalSnapshot) << T.name;
    // A comparison adds 0 or 1, so this counts the repeating rows. The total of 3 below means that
    // the three steps above hold the only ones.
    for (const Row &R : T.rows) Repeats += R.kind == Row::Kind::Repeat;
    for (const Row &R : T.rows) EXPECT_TRUE(R.built.empty()) << T.name << " line " << R.nr;
  }
  EXPECT_EQ(Repeats, 3);
  // The same kind of local tree can also be attached without a repetition, and the row's kind is
  // what tells the two apart.
  EXPECT_EQ(row("L3MU_PR_U10O", 4).kind, Row::Kind::Attach);
  EXPECT_EQ(row("L3MU_PR_U10O", 4).target, "L3MU_PR_U10O_SUBTREE_PR_U10O");
}

TEST(EndptData, SymbolsAndDescriptors) {
  const Suite &S = endpt();
  // Descriptors run without a gap from 100 to 1313, which is 1214 numbers.
  EXPECT_EQ(S.symbols.size(), 1214u);
  // The samples sit mostly at the first and last symbol of each kind, so a symbol added or lost
  // shows as a shift from the next sample on. Types take 100 to 179, operations 180 to 184 and
  // parameters 185 to 226. The cases start at 517: the twelve groups before group 13 hold 81
  // cases, so L3MU_13_01 has 598, and 439 cases before group 28 give 956. The last entry is a name
  // without a descriptor, for which the lookup gives -1.
  static const std::pair<const char *, int> Descriptors[] = {
      {"ANPI_value", 100},
      {"CTD_value", 107},
      {"AAL_EST_RQ", 172},
      {"AAL_REL_RQ", 175},
      {"DISPLAY", 178},
      {"DSS2_PDU", 179},
      {"ESTABLISH_UNDERLYING_LAYERS", 180},
      {"INVERSE", 184},
      {"PC_T303MAX", 185},
      {"PX_UNRECOGNISED_ID", 226},
      {"Tb_REFERENCE_POINT", 227},
      {"NI_INVALID_EXISTS", 236},
      {"Q2931", 237},
      {"DIR", 313},
      {"CREF", 314},
      {"END_FLAG", 324},
      {"SAP", 325},
      {"L0", 326},
      {"O", 327},
      {"TWAIT", 328},
      {"T399", 340},
      {"MSG_HDR_receive", 341},
      {"IE_HDR_send_SETUP", 351},
      {"ERR_DPA7", 500},
      {"SETUP_PARTY1", 501},
      {"CAUSE_NOTIFY", 512},
      {"ERROR", 513},
      {"Ms", 516},
      {"L3MU_01_01", 517},
      {"L3MU_13_01", 598},
      {"L3MU_28_01", 956},
      {"L3MU_49_08", 1228},
      {"L3MU_PR_U0", 1229},
      {"L3MU_CS2", 1249},
      {"L3MU_DEF", 1250},
      {"L3MU_01_02_SUBTREE_01_02", 1251},
      {"L3MU_DEF_RELEASE_CALL", 1256},
      {"Suite_Endpt_Coincident_Sb_Tb_and_Tb", 1257},
      {"Suite_Endpt_Tb", 1288},
      {"Suite_Endpt_Tb_Notification_Procedure", 1313},
      {"VAR_CALCULATE_MSG_LENGTH", -1},
  };
  for (auto &[Name, D] : Descriptors) EXPECT_EQ(S.descriptor(Name), D) << Name;
  std::map<SymbolKind, int> Kinds;
  for (const Symbol &Sy : S.symbols) {
    ++Kinds[Sy.kind];
    // Operations are the one kind with a code other than 0.
    EXPECT_EQ(Sy.code, Sy.kind == SymbolKind::Operation ? 89 : 0) << Sy.name;
  }
  // The counts add up to 1214 and match the ranges above, for example 160 type constraints from
  // 341 to 500 and 11 variables from 314 to 324.
  EXPECT_EQ(Kinds, (std::map<SymbolKind, int>{{SymbolKind::Type, 80},
                                              {SymbolKind::Operation, 5},
                                              {SymbolKind::Parameter, 42},
                                              {SymbolKind::Selection, 10},
                                              {SymbolKind::Constant, 77},
                                              {SymbolKind::Variable, 11},
                                              {SymbolKind::PcoType, 1},
                                              {SymbolKind::Pco, 2},
                                              {SymbolKind::Timer, 13},
                                              {SymbolKind::TypeConstraint, 160},
                                              {SymbolKind::TtcnPduConstraint, 12},
                                              {SymbolKind::Asn1PduConstraint, 4},
                                              {SymbolKind::TestCase, 712},
                                              {SymbolKind::Step, 21},
                                              {SymbolKind::Default, 1},
                                              {SymbolKind::LocalTree, 6},
                                              {SymbolKind::Group, 57}}));
}

TEST(EndptData, TypesAndDeclarations) {
  const Suite &S = endpt();
  EXPECT_EQ(S.types.size(), 80u);
  EXPECT_EQ(S.localTypes.size(), 3u);
  std::set<int> Anons = datachecks::anonNumbers(S);
  // 140 different numbers with 139 the greatest, none of them negative, means that 0 to 139 are
  // all in use.
  EXPECT_EQ(Anons.size(), 140u);
  EXPECT_EQ(*Anons.rbegin(), 139);
  // What the user side's types have that the network side's have not.
  EXPECT_EQ(S.type("Causes")->fields.size(), 1u);
  EXPECT_EQ(S.type("EndToEndTransitDelay")->fields[3].spec.name, "CTD_value");
  EXPECT_EQ(S.type("EndToEndTransitDelay")->fields[4].anon, 112);
  EXPECT_EQ(S.type("TransitNetworkSelection")->fields.size(), 6u);
  EXPECT_EQ(S.type("Cause")->fields[2].anon, 101);
  EXPECT_EQ(S.type("DSS2_PDU")->field("informationElements")->anon, 139);
  // CP_M is the message type of a coordination point, and this suite declares no such points.
  EXPECT_EQ(S.type("CP_M"), nullptr);
  // The field paths of the lines reach these components.
  EXPECT_EQ(S.type("DSS2_PDU")->field("informationElements")->pos, 3);
  EXPECT_EQ(S.type("IEs_SETUP")->field("connectionIdentifier")->pos, 10);
  EXPECT_EQ(S.type("IEs_SETUP")->field("endPointReference")->pos, 17);
  EXPECT_EQ(S.type("IEs_ADD_PARTY")->field("endPointReference")->pos, 10);
  EXPECT_EQ(S.type("ConnectionIdentifier")->field("vp_assoc_signalling")->pos, 5);
  EXPECT_EQ(S.type("EndPointReference")->field("er_identifier_value")->pos, 5);

  const Declarations &D = S.decls;
  EXPECT_EQ(D.parameters.size(), 42u);
  EXPECT_EQ(D.parameters[0].name, "PC_T303MAX");
  EXPECT_EQ(D.parameters[0].reference, "BC_PICS TMn 3");
  EXPECT_EQ(D.parameters[32].name, "PX_CUM_TD_UNACCEPTABLE");
  EXPECT_EQ(D.parameters[32].type, "CTD_value");
  EXPECT_EQ(D.constants.size(), 77u);
  // Asserted because the entries are reached by index below; the same holds for the timers.
  ASSERT_EQ(D.variables.size(), 11u);
  EXPECT_EQ(D.variables[0].name, "CREF");
  EXPECT_TRUE(D.variables[0].fresh);
  EXPECT_EQ(D.variables[0].start.str(), "0");
  // CREF is the only variable marked fresh, so the loop starts at 1.
  for (size_t I = 1; I < D.variables.size(); ++I)
    EXPECT_FALSE(D.variables[I].fresh) << D.variables[I].name;
  EXPECT_EQ(D.variables[7].name, "PARTY_STATE");
  EXPECT_EQ(D.variables[7].first.str(), "'000000'B");
  ASSERT_EQ(D.timers.size(), 13u);
  EXPECT_EQ(D.timers.front().name, "TWAIT");
  EXPECT_EQ(D.timers.front().unit, Timer::Unit::Seconds);
  // An empty duration means that the declaration gives none. Other durations are held as text and
  // may name a parameter, as PX_T310MAX does, so no number is compared here.
  EXPECT_EQ(D.timers[1].duration, "");
  EXPECT_EQ(D.timers[7].name, "T310");
  EXPECT_EQ(D.timers[7].duration, "PX_T310MAX");
  EXPECT_EQ(D.timers.back().duration, "PX_T399MAX");
  EXPECT_EQ(D.timers.back().unit, Timer::Unit::Milliseconds);
}

TEST(EndptData, ConstraintsTakenFromTheNetworkSide) {
  // 176 constraints: 54 of the user side's own, 122 as the network side writes
  // them.
  static LoadResult Net;
  // The network side's suite gets a result of its own, so both suites are loaded side by side, and
  // it is read only when this test runs.
  const Suite &N = datachecks::loadOrStop(Net, exchange_data());
  const Suite &S = endpt();
  ASSERT_EQ(S.constraints.size(), 176u);
  int Shared = 0;
  for (const Constraint &C : S.constraints) {
    // An empty sharedFrom marks a constraint of the user side's own, which may differ from its
    // namesake and is not compared.
    if (C.sharedFrom.empty()) continue;
    ++Shared;
    SCOPED_TRACE(C.name);
    EXPECT_EQ(C.sharedFrom, "exchange/constraints.txt");
    const Constraint *Nc = N.constraint(C.name);
    // Asserted because the four comparisons below read through the pointer.
    ASSERT_NE(Nc, nullptr);
    EXPECT_EQ(C.text, Nc->text);
    EXPECT_EQ(C.params, Nc->params);
    EXPECT_EQ(C.type, Nc->type);
    EXPECT_EQ(C.traceCref, Nc->traceCref);
  }
  // Counting makes sure the comparisons took place: a constraint that lost its source would be
  // skipped in the loop without a failure, and the total would fall below 122.
  EXPECT_EQ(Shared, 122);
  // The user side's own Ms writes no trace record; Mr is the network side's.
  EXPECT_EQ(S.constraint("Ms")->sharedFrom, "");
  EXPECT_EQ(S.constraint("Ms")->traceCref, "");
  EXPECT_EQ(N.constraint("Ms")->traceCref, "CALL_REF");
  EXPECT_EQ(S.constraint("Mr")->sharedFrom, "exchange/constraints.txt");
  // Own constraints whose network namesakes differ.
  EXPECT_EQ(S.constraint("RC_S1")->params.size(), 0u);
  // The parameter lists differ, so a line cannot be carried over from one suite to the other as it
  // stands: here RC_S1 is written without arguments, as in "Ms(RC,F1,CREF,RC_S1)".
  EXPECT_EQ(N.constraint("RC_S1")->params.size(), 1u);
  EXPECT_EQ(S.constraint("RC_S1")->text, "iEs_RELEASE_COMPLETE: {}");
  EXPECT_EQ(S.constraint("ERR_DPA3")->text, "iEs_ERROR: {}");
  EXPECT_EQ(S.constraint("CN_S2")->params.size(), 7u);
  EXPECT_EQ(S.constraint("SETUP_PARTY1")->text, "{\"SETUP_PARTY1\"}");
  // Looks at the parsed value and not the text: the fifth item must be held as an explicit omit.
  EXPECT_EQ(S.constraint("ETD_S_UNACCEPTABLE")->value.items[4].kind, Expr::Kind::Omit);
}
