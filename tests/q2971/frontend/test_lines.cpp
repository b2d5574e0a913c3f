// The lines of the front-end link: the output line of every signal that
// has one (and of one that has none), and every input kind read into its
// signal, its fields and its receiver.
#include "tests/q2971/frontend/frontend_fixture.h"

#include <functional>

namespace {

using LineTest = FrontEndTest;

// The global node number as decimal text. Output lines carry it as the sender's node, so expected
// texts are built with it and the tests hold on whatever node number the kernel is set to.
std::string Node() { return std::to_string(xGlobalNodeNumber()); }

// ---------------------------------------------------------------------------
// Output.

TEST_F(LineTest, EverySignalOfTheTableGivesItsLine) {
  // One row: the parameter words put into the signal in field order, the end of the line they must
  // give, and the exact text expected on standard error. An empty Errors means that nothing may be
  // reported.
  struct Case {
    xSignalIdStruct *Signal;
    Words Params;
    std::string Tail; // the line behind "<name> 0 0 <node> <number> "
    std::string Errors;
  };
  // Words of an enumerated sort are stored as numbers and printed as text: cause 0 gives no1, 8
  // gives no31, 20 gives no73 and 31 gives no111. A signal without parameters still has the blank
  // behind the sender's number, so its line ends in a blank and a newline. In the last three rows
  // a number has no text: error_dummy takes its place, each such field adds one message in field
  // order, and the line is written all the same.
  const Case Cases[] = {
      {&ySigR_z_Q2971Interface_2S_init_trunk_cnf, {}, "\n", ""},
      {&ySigR_z_Q2971Interface_16_setup, {12, 0, 3}, "(. 12 0 party3 .)\n", ""},
      {&ySigR_z_Q2971Interface_1I_add_party, {12, 4, 4}, "(. 12 4 party4 .)\n", ""},
      {&ySigR_z_Q2971Interface_1A_connect_acknowledge, {-3}, "(. -3 .)\n", ""},
      {&ySigR_z_Q2971Interface_1F_restart, {0}, "(. 0 .)\n", ""},
      {&ySigR_z_Q2971Interface_1G_restart_acknowledge, {2147483647}, "(. 2147483647 .)\n", ""},
      {&ySigR_z_Q2971Interface_1H_unknown, {1, 2}, "(. 1 2 .)\n", ""},
      {&ySigR_z_Q2971Interface_1O_notify, {1, -1}, "(. 1 -1 .)\n", ""},
      {&ySigR_z_Q2971Interface_17_call_proceeding, {3, 4}, "(. 3 4 .)\n", ""},
      {&ySigR_z_Q2971Interface_18_alerting, {5, 6}, "(. 5 6 .)\n", ""},
      {&ySigR_z_Q2971Interface_1D_status_enquiry, {7, 8}, "(. 7 8 .)\n", ""},
      {&ySigR_z_Q2971Interface_19_connec, {9, 10}, "(. 9 10 .)\n", ""},
      {&ySigR_z_Q2971Interface_1L_party_alerting, {11, 12}, "(. 11 12 .)\n", ""},
      {&ySigR_z_Q2971Interface_1K_add_party_acknowledge, {13, 14}, "(. 13 14 .)\n", ""},
      {&ySigR_z_Q2971Interface_1B_release, {5, 0, 8}, "(. 5 0 no31 .)\n", ""},
      {&ySigR_z_Q2971Interface_1J_add_party_reject, {5, 1, 31}, "(. 5 1 no111 .)\n", ""},
      {&ySigR_z_Q2971Interface_1M_drop_party, {5, 2, 20}, "(. 5 2 no73 .)\n", ""},
      {&ySigR_z_Q2971Interface_1N_drop_party_acknowledge, {5, 3, 0}, "(. 5 3 no1 .)\n", ""},
      {&ySigR_z_Q2971Interface_1C_release_complete, {6, 20}, "(. 6 no73 .)\n", ""},
      {&ySigR_z_Q2971Interface_1E_status, {1, 2, 9, 15, 8}, "(. 1 2 no35 REST1 NoES .)\n", ""},
      {&ySigR_z_Q2971Interface_12_aal_establish_ind, {}, "\n", ""},
      {&ySigR_z_Q2971Interface_13_aal_establish_req, {}, "\n", ""},
      {&ySigR_z_Q2971Interface_14_aal_establish_cnf, {}, "\n", ""},
      {&ySigR_z_Q2971Interface_15_aal_release_ind, {}, "\n", ""},
      // A value without text.
      {&ySigR_z_Q2971Interface_1B_release,
       {5, 0, 40},
       "(. 5 0 error_dummy .)\n",
       "Invalid Cause_IE.\n"},
      {&ySigR_z_Q2971Interface_1E_status,
       {1, 2, 0, 17, 9},
       "(. 1 2 no1 error_dummy error_dummy .)\n",
       "Invalid CS_IE.\nInvalid ES_IE.\n"},
      {&ySigR_z_Q2971Interface_1I_add_party,
       {1, 2, 5},
       "(. 1 2 error_dummy .)\n",
       "Invalid CDPN_IE.\n"},
  };
  // Every row sends from a PId not used before, so the sender number in the line must equal the
  // row's index: 0 for init_trunk_cnf, 1 for the setup row. This holds only while no number has
  // been handed out before the loop.
  int Sender = 0;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Signal->Id.Name);
    xSignalNode S = xGetSignal(C.Signal, xSysD.EnvPId, FakePId(Sender));
    SetParamWords(S, C.Params);
    // The capture has to begin before xOutEnv runs and is ended by GetCapturedStderr. Google Test
    // allows one stderr capture at a time, so each start needs its matching end within the same
    // pass.
    testing::internal::CaptureStderr();
    // The signal is passed by address because xOutEnv releases it and clears the caller's pointer;
    // the test must not release it again.
    xOutEnv(&S);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), C.Errors);
    EXPECT_EQ(S, nullptr); // released
    // The whole text written since the last look is compared, so an extra line or a missing
    // newline fails too. For the first row it is "init_trunk_cnf 0 0 ", the node, then " 0 " and a
    // newline.
    EXPECT_EQ(Written(), std::string(C.Signal->Id.Name) + " 0 0 " + Node() + " " +
                             std::to_string(Sender) + " " + C.Tail);
    ++Sender;
  }
}

// A signal with no line form is reported and released; nothing is written.
TEST_F(LineTest, ASignalWithoutLineIsUnknown) {
  // init_trunk_req and tpm_add_tp do have an input line, as EveryKindGivesItsSignal shows. They
  // stand here because a kind that can be read is not thereby one that can be written.
  for (xSignalIdStruct *Sig :
       {&ySigR_z_Q2971Interface_1P_setup_req, &ySigR_z_Q2971Interface_2P_init_trunk_req,
        &ySigR_z_Q2971Interface_2V_tpm_add_tp}) {
    SCOPED_TRACE(Sig->Id.Name);
    // The parameters are left unset, since the outcome depends on the signal's kind alone.
    xSignalNode S = xGetSignal(Sig, xSysD.EnvPId, FakePId(0));
    testing::internal::CaptureStderr();
    xOutEnv(&S);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unknown signal received.\n");
    EXPECT_EQ(S, nullptr);
    EXPECT_EQ(Written(), "");
  }
}

// The first sender is number 0, the next new one 1, a sender seen before
// keeps its number; PIds differ by node, instance number and record.
TEST_F(LineTest, SendersAreNumberedInOrderOfFirstLine) {
  const SDL_PId A = FakePId(1), B = FakePId(2);
  // Both start as copies of A and then differ from it in one part each. A comparison that left out
  // the node or the instance number would give them A's number 0 instead of 2 and 3.
  SDL_PId OtherNode = A, OtherInstance = A;
  OtherNode.GlobalNodeNr += 1;
  OtherInstance.InstNr += 1;
  // The repeats of A and B stand between new senders, so the row shows both rules at once: the
  // second A gives 0 again and uses up no number, which is why OtherNode gets 2 and not 3.
  const std::vector<std::pair<SDL_PId, int>> Senders = {
      {A, 0}, {B, 1}, {A, 0}, {OtherNode, 2}, {OtherInstance, 3}, {B, 1}};
  for (const auto &[P, Number] : Senders) {
    xSignalNode S = xGetSignal(&ySigR_z_Q2971Interface_2S_init_trunk_cnf, xSysD.EnvPId, P);
    xOutEnv(&S);
    EXPECT_EQ(Written(), "init_trunk_cnf 0 0 " + Node() + " " + std::to_string(Number) + " \n");
  }
  // The way back, from number to PId. It must return the full PId: 3 has to give OtherInstance and
  // not A, from which it differs only in the instance number.
  EXPECT_TRUE(SamePId(getIntPId(0), A));
  EXPECT_TRUE(SamePId(getIntPId(3), OtherInstance));
  // Numbers 0 to 3 are in use, so 4 is the first one not handed out. It, the negative numbers and
  // the far larger 1023 must give NoReceiver rather than a read outside the entries in use.
  for (int N : {4, -1, 1023, INT32_MIN}) EXPECT_TRUE(SamePId(getIntPId(N), xSysD.NoReceiver)) << N;
}

// A front end that has gone away: the write fails with EPIPE instead of
// killing the program, and the line is reported.
TEST_F(LineTest, AFrontEndGoneAwayIsReported) {
  // With the reading end closed, the next write has no reader. The descriptor is then set to -1,
  // because its old number may be given to another file and must not be closed a second time.
  close(Out[0]);
  Out[0] = -1;
  xSignalNode S = xGetSignal(&ySigR_z_Q2971Interface_2S_init_trunk_cnf, xSysD.EnvPId, FakePId(0));
  testing::internal::CaptureStderr();
  xOutEnv(&S);
  // The report quotes the line together with its own newline and then adds one, hence two at the
  // end. The signal is released although the write failed, so a lost front end leaks no signals.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Could not send complete: init_trunk_cnf 0 0 " + Node() + " 0 \n\n");
  EXPECT_EQ(S, nullptr);
}

// ---------------------------------------------------------------------------
// Input.

// Every kind as a line: the signal, its parameter words and its receiver;
// numbered receivers are the instances numbered 0 to 2 here.
TEST_F(LineTest, EveryKindGivesItsSignal) {
  // getExtPId hands out a number on first sight of a PId, so this loop is the set-up and not just
  // a check: it ties numbers 0 to 2 to FakePId(0) to FakePId(2), which the receiver column relies
  // on. A failure here would make every later row meaningless, hence the ASSERT.
  for (int I = 0; I < 3; ++I) ASSERT_EQ(getExtPId(FakePId(I)), I);
  // Found stands for a signal that leaves the parser with NoReceiver, so that the kernel picks the
  // receiver. The value -1 cannot clash with a number handed out, as those start at 0.
  enum To { Found = -1 };
  struct Case {
    const char *Line;
    xSignalIdStruct *Signal;
    Words Params;
    int Receiver; // a number handed out, or Found
  };
  // The positions of the words in their sorts, counted from 0, so that a row can name the same
  // word in its line and in its expected parameters. They agree with the numbers used in the
  // output table above.
  enum { party3 = 3, no31 = 8, no1 = 0, no73 = 20, REST1 = 15, NoES = 8 };
  // The second number of a line is the receiver's, but only peer and AAL messages use it:
  // "add_party_to_trunk 9 2 9 9" and "tpm_clear 0 1 0 0" expect Found although 2 and 1 are handed
  // out. The nested brackets of tpm_add_tp are flattened into nine words: 31 for the purpose, then
  // the location -1, 3, 7, 5, 2, then 1 for true, 4 and 2. A carriage return before the newline
  // counts as blank.
  const Case Cases[] = {
      {"init_trunk_req 0 0 0 0 trunkB sb_ref_point\n",
       &ySigR_z_Q2971Interface_2P_init_trunk_req,
       {1, 1},
       Found},
      {"add_party_to_trunk 9 2 9 9 party4 noTrunk\n",
       &ySigR_z_Q2971Interface_36_add_party_to_trunk,
       {4, 4},
       Found},
      {"SETUP 0 1 0 0 (. 12 0 party3 .)\n", &ySigR_z_Q2971Interface_16_setup, {12, 0, party3}, 1},
      {"CONNECT_ACKNOWLEDGE 0 2 0 0 (. 7 .)\n",
       &ySigR_z_Q2971Interface_1A_connect_acknowledge,
       {7},
       2},
      {"UNKNOWN 0 0 0 0 (. 1 2 .)\n", &ySigR_z_Q2971Interface_1H_unknown, {1, 2}, 0},
      {"NOTIFY 0 0 0 0 (. 1 -1 .)\n", &ySigR_z_Q2971Interface_1O_notify, {1, -1}, 0},
      {"CALL_PROCEEDING 0 0 0 0 (. 3 4 .)\n",
       &ySigR_z_Q2971Interface_17_call_proceeding,
       {3, 4},
       0},
      {"ALERTING 0 0 0 0 (. 5 6 .)\n", &ySigR_z_Q2971Interface_18_alerting, {5, 6}, 0},
      {"STATUS_ENQUIRY 0 0 0 0 (. 7 8 .)\n", &ySigR_z_Q2971Interface_1D_status_enquiry, {7, 8}, 0},
      {"CONNEC 0 0 0 0 (. 9 10 .)\n", &ySigR_z_Q2971Interface_19_connec, {9, 10}, 0},
      {"RESTART 0 0 0 0 (. 11 .)\n", &ySigR_z_Q2971Interface_1F_restart, {11}, 0},
      {"RESTART_ACKNOWLEDGE 0 0 0 0 (. 12 .)\n",
       &ySigR_z_Q2971Interface_1G_restart_acknowledge,
       {12},
       0},
      {"PARTY_ALERTING 0 0 0 0 (. 13 14 .)\n",
       &ySigR_z_Q2971Interface_1L_party_alerting,
       {13, 14},
       0},
      {"ADD_PARTY_ACKNOWLEDGE 0 0 0 0 (. 15 16 .)\n",
       &ySigR_z_Q2971Interface_1K_add_party_acknowledge,
       {15, 16},
       0},
      {"RELEASE 0 0 0 0 (. 5 0 no31 .)\n", &ySigR_z_Q2971Interface_1B_release, {5, 0, no31}, 0},
      {"RELEASE_COMPLETE 0 0 0 0 (. 6 no73 .)\n",
       &ySigR_z_Q2971Interface_1C_release_complete,
       {6, no73},
       0},
      {"STATUS 0 0 0 0 (. 1 2 no31 REST1 NoES .)\n",
       &ySigR_z_Q2971Interface_1E_status,
       {1, 2, no31, REST1, NoES},
       0},
      {"ADD_PARTY 0 0 0 0 (. 1 2 party3 .)\n",
       &ySigR_z_Q2971Interface_1I_add_party,
       {1, 2, party3},
       0},
      {"ADD_PARTY_REJECT 0 0 0 0 (. 1 2 no31 .)\n",
       &ySigR_z_Q2971Interface_1J_add_party_reject,
       {1, 2, no31},
       0},
      {"DROP_PARTY 0 0 0 0 (. 1 2 no31 .)\n",
       &ySigR_z_Q2971Interface_1M_drop_party,
       {1, 2, no31},
       0},
      {"DROP_PARTY_ACKNOWLEDGE 0 0 0 0 (. 1 2 no31 .)\n",
       &ySigR_z_Q2971Interface_1N_drop_party_acknowledge,
       {1, 2, no31},
       0},
      {"AAL_ESTABLISH_IND 0 1 0 0\n", &ySigR_z_Q2971Interface_12_aal_establish_ind, {}, 1},
      {"AAL_ESTABLISH_REQ 0 1 0 0\n", &ySigR_z_Q2971Interface_13_aal_establish_req, {}, 1},
      {"AAL_ESTABLISH_CNF 0 1 0 0\n", &ySigR_z_Q2971Interface_14_aal_establish_cnf, {}, 1},
      {"AAL_RELEASE_IND 0 1 0 0\n", &ySigR_z_Q2971Interface_15_aal_release_ind, {}, 1},
      {"tpm_clear 0 1 0 0\n", &ySigR_z_Q2971Interface_2W_tpm_clear, {}, Found},
      {"netapp_reset_calls 0 1 0 0\n", &ySigR_z_Q2971Interface_38_netapp_reset_calls, {}, Found},
      {"tpm_add_tp 0 0 0 0 (. Unassigned_Number_TP (. -1 3 Network_Application relid trunkC .) "
       "true ie_clear_call msg_clear_call .)\n",
       &ySigR_z_Q2971Interface_2V_tpm_add_tp,
       {31, -1, 3, 7, 5, 2, 1, 4, 2},
       Found},
      // Any run of blanks between the tokens, none before a bracket's word.
      {"SETUP\t0  2 0 0(.  12\t0 party3 .)\r\n",
       &ySigR_z_Q2971Interface_16_setup,
       {12, 0, party3},
       2},
      // Receiver numbers never handed out, or beyond the range: found by the kernel.
      {"SETUP 0 7 0 0 (. 1 2 party3 .)\n", &ySigR_z_Q2971Interface_16_setup, {1, 2, party3}, Found},
      {"SETUP 0 -1 0 0 (. 1 2 party3 .)\n",
       &ySigR_z_Q2971Interface_16_setup,
       {1, 2, party3},
       Found},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Line);
    testing::internal::CaptureStderr();
    xSignalNode S = xFrontEndParse(C.Line);
    // A line that matches its form in full must be silent, also when its receiver number is
    // unknown and the kernel has to find the receiver.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // An ASSERT, because the checks below dereference the signal.
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->NameNode, C.Signal);
    // The sender is the environment whatever the last two numbers say; the add_party_to_trunk row
    // gives 9 9 there and must not differ.
    EXPECT_TRUE(SamePId(S->Sender, xSysD.EnvPId));
    const SDL_PId To = C.Receiver == Found ? xSysD.NoReceiver : FakePId(C.Receiver);
    EXPECT_TRUE(SamePId(S->Receiver, To));
    // Only as many words are read as the row lists, so for a signal without parameters two empty
    // lists are compared.
    EXPECT_EQ(ParamWords(S, C.Params.size()), C.Params);
    // The parser hands the signal over to its caller. It is not sent on here, so the test has to
    // release it.
    xReleaseSignal(&S);
  }
}

// Words that are no literal of their sort, numbers that cannot be read,
// and lines that match their form only in part: the signal all the same,
// with the tables' defaults and 0 for what the line lacks or cannot give;
// on standard error the converter's message of each word in no row, then
// one line that quotes the line and says what was wrong and what was taken.
TEST_F(LineTest, DefaultsForWhatALineLacks) {
  // Two numbers are handed out so that the rows can address receiver 1. A parser that lost the
  // receiver's number and fell back to 0 would then reach a different, valid PId and fail the
  // comparison.
  ASSERT_EQ(getExtPId(FakePId(0)), 0);
  ASSERT_EQ(getExtPId(FakePId(1)), 1);
  enum { Found = -1 };
  // Errors holds the complete text: first the converters' messages in field order, then the single
  // report line. Receiver is read as in the test above.
  struct Case {
    const char *Line;
    xSignalIdStruct *Signal;
    Words Params;
    int Receiver;
    const char *Errors;
  };
  // Defaults are not always 0: noLocation is 8, statusid 7, discard_msg and msg_discard 1. What
  // was read before a line breaks off is kept, so "SETUP 0 1" still goes to receiver 1 while
  // "SETUP" goes to Found. Numbers differ by fault: 5x gives 5, x5 gives 0, and 2147483648 gives 0
  // rather than the largest value. The receiver 4294967297 would become 1, a number in use, if cut
  // to 32 bits, so Found proves that it is not. The string with \x01 is split because a hex escape
  // would swallow the 31.
  const Case Cases[] = {
      {"RELEASE 0 1 0 0 (. 5 0 no16 .)\n",
       &ySigR_z_Q2971Interface_1B_release,
       {5, 0, 0},
       1,
       "Invalid Cause_IE: no16\n"
       "Line \"RELEASE 0 1 0 0 (. 5 0 no16 .)\": cause no16 is no word of CAUSE_IE, no1 taken\n"},
      {"STATUS 0 1 0 0 (. 1 2 no31 UN99 P9 .)\r\n",
       &ySigR_z_Q2971Interface_1E_status,
       {1, 2, 8, 0, 0},
       1,
       "Invalid CS_IE: UN99\nInvalid ES_IE: P9\n"
       "Line \"STATUS 0 1 0 0 (. 1 2 no31 UN99 P9 .)\": cs UN99 is no word of CS_IE, UN0 "
       "taken; es P9 is no word of ES_IE, P0 taken\n"},
      {"init_trunk_req 0 0 0 0 Trunkb TB_REF_POINT\n",
       &ySigR_z_Q2971Interface_2P_init_trunk_req,
       {0, 0},
       Found,
       "Invalid trunk: Trunkb\nInvalid RPT: TB_REF_POINT\n"
       "Line \"init_trunk_req 0 0 0 0 Trunkb TB_REF_POINT\": trunk Trunkb is no word of "
       "TrunkNumber, trunkA taken; reference_point TB_REF_POINT is no word of "
       "ReferencePointType, tb_ref_point taken\n"},
      {"init_trunk_req 0 0 0 0 trunkB\n",
       &ySigR_z_Q2971Interface_2P_init_trunk_req,
       {1, 0},
       Found,
       "Line \"init_trunk_req 0 0 0 0 trunkB\": the line ends before reference_point: "
       "reference_point tb_ref_point taken\n"},
      {"SETUP 0 1\n",
       &ySigR_z_Q2971Interface_16_setup,
       {0, 0, 0},
       1,
       "Line \"SETUP 0 1\": the line ends before the sender's node: call_reference 0, "
       "endpoint_reference 0, cdpn party0 taken\n"},
      {"SETUP\n",
       &ySigR_z_Q2971Interface_16_setup,
       {0, 0, 0},
       Found,
       "Line \"SETUP\": the line ends before the receiver's node: call_reference 0, "
       "endpoint_reference 0, cdpn party0 taken\n"},
      {"SETUP 0 1 0 0 12 0 party3\n",
       &ySigR_z_Q2971Interface_16_setup,
       {0, 0, 0},
       1,
       "Line \"SETUP 0 1 0 0 12 0 party3\": \"(.\" expected before \"12 0 party3\": "
       "call_reference 0, endpoint_reference 0, cdpn party0 taken\n"},
      {"SETUP 0 1 0 0 (. 12 0 party3.)\n",
       &ySigR_z_Q2971Interface_16_setup,
       {12, 0, 0},
       1,
       "Invalid CDPN_IE: party3.)\n"
       "Line \"SETUP 0 1 0 0 (. 12 0 party3.)\": cdpn party3.) is no word of CDPN_IE, party0 "
       "taken; the line ends before \".)\"\n"},
      // A word too many, and the text behind the last bracket.
      {"SETUP 0 1 0 0 (. 12 0 party3 party4 .)\n",
       &ySigR_z_Q2971Interface_16_setup,
       {12, 0, 3},
       1,
       "Line \"SETUP 0 1 0 0 (. 12 0 party3 party4 .)\": \".)\" expected before \"party4 .)\"\n"},
      {"RESTART 0 1 0 0 (. 12 .) and a long text behind it, cut in the report\n",
       &ySigR_z_Q2971Interface_1F_restart,
       {12},
       1,
       "Line \"RESTART 0 1 0 0 (. 12 .) and a long text behind it, cut in the report\": text "
       "behind the parameters ignored: \"and a long text behind it, cut i...\"\n"},
      // References that are no numbers, with text behind the number, beyond the range.
      {"UNKNOWN 0 1 0 0 (. x5 5x .)\n",
       &ySigR_z_Q2971Interface_1H_unknown,
       {0, 5},
       1,
       "Line \"UNKNOWN 0 1 0 0 (. x5 5x .)\": call_reference x5 is no number, 0 taken; "
       "endpoint_reference 5x has text behind its number, 5 taken\n"},
      {"RESTART 0 1 0 0 (. 2147483648 .)\n",
       &ySigR_z_Q2971Interface_1F_restart,
       {0},
       1,
       "Line \"RESTART 0 1 0 0 (. 2147483648 .)\": call_reference 2147483648 is beyond the "
       "32-bit range, 0 taken\n"},
      {"SETUP 0 1 0 0 (. 5, 0, party2 .)\n",
       &ySigR_z_Q2971Interface_16_setup,
       {5, 0, 2},
       1,
       "Line \"SETUP 0 1 0 0 (. 5, 0, party2 .)\": call_reference 5, has text behind its "
       "number, 5 taken; endpoint_reference 0, has text behind its number, 0 taken\n"},
      // The numbers of the PIds: one that is none ends the scan; a receiver's number
      // beyond the range is one never handed out.
      {"AAL_RELEASE_IND 0 x 0 0\n",
       &ySigR_z_Q2971Interface_15_aal_release_ind,
       {},
       Found,
       "Line \"AAL_RELEASE_IND 0 x 0 0\": the receiver's number x is no number\n"},
      {"SETUP 0 4294967297 0 0 (. 1 2 party3 .)\n",
       &ySigR_z_Q2971Interface_16_setup,
       {1, 2, 3},
       Found,
       "Line \"SETUP 0 4294967297 0 0 (. 1 2 party3 .)\": the receiver's number 4294967297 is "
       "beyond the 32-bit range, the kernel finds the receiver\n"},
      {"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 nowhere\n",
       &ySigR_z_Q2971Interface_2V_tpm_add_tp,
       {0, 1, 2, 8, 7, 0, 0, 1, 1},
       Found,
       "Invalid Loation: nowhere\n"
       "Line \"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 nowhere\": loc.locside nowhere is no "
       "word of LocationSide, noLocation taken; the line ends before loc.sigid: loc.sigid "
       "statusid, loc.trunknr trunkA, bool false, ieai_ie discard_msg, msgai_ie msg_discard "
       "taken\n"},
      {"tpm_add_tp 0 0 0 0 (. x (. 1 2 x x x .) TRUE x x .)\n",
       &ySigR_z_Q2971Interface_2V_tpm_add_tp,
       {0, 1, 2, 8, 7, 0, 0, 1, 1},
       Found,
       "Invalid LocalTestPurpose: x\nInvalid Loation: x\nInvalid SignalTypeId: x\n"
       "Invalid trunk: x\nInvalid Boolean: TRUE\nInvalid IEAI_IE: x\nInvalid MSGAI_IE: x\n"
       "Line \"tpm_add_tp 0 0 0 0 (. x (. 1 2 x x x .) TRUE x x .)\": ltp x is no word of "
       "LocalTestPurpose, LTP_Default taken; loc.locside x is no word of LocationSide, "
       "noLocation taken; loc.sigid x is no word of SignalTypeId, statusid taken; loc.trunknr x "
       "is no word of TrunkNumber, trunkA taken; bool TRUE is no word of Boolean, false taken; "
       "ieai_ie x is no word of ieai_ie, discard_msg taken; msgai_ie x is no word of msgai_ie, "
       "msg_discard taken\n"},
      // Control characters are shown by their codes.
      {"RELEASE 0 1 0 0 (. 5 0 no\x01"
       "31 .)\n",
       &ySigR_z_Q2971Interface_1B_release,
       {5, 0, 0},
       1,
       "Invalid Cause_IE: no\x01"
       "31\n"
       "Line \"RELEASE 0 1 0 0 (. 5 0 no\\x0131 .)\": cause no\\x0131 is no word of CAUSE_IE, "
       "no1 taken\n"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Line);
    testing::internal::CaptureStderr();
    xSignalNode S = xFrontEndParse(C.Line);
    // An exact comparison, so the order of the messages counts, and so does the quoted line, which
    // appears without its carriage return and newline.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), C.Errors);
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->NameNode, C.Signal);
    const SDL_PId To = C.Receiver == Found ? xSysD.NoReceiver : FakePId(C.Receiver);
    EXPECT_TRUE(SamePId(S->Receiver, To));
    EXPECT_EQ(ParamWords(S, C.Params.size()), C.Params);
    xReleaseSignal(&S);
  }
}

// A word in no row of its table, in a line of every sort of word: the
// sort's message as its converter writes it, before the line's report, and
// the table's default in the signal.
TEST_F(LineTest, AWordInNoRowIsToldByItsConverter) {
  // Field counts the flattened parameter words from 0. For tpm_add_tp that makes 0 the purpose, 1
  // to 5 the location, 6 the Boolean, 7 and 8 the two actions.
  struct Case {
    const char *Line;
    const char *Message;
    size_t Field; // the parameter word that takes the default
    int32_t Default;
  };
  // Each line has exactly one wrong word, so the single message can only come from that word's
  // sort. The wrong words are near misses on purpose: sb and rel are beginnings of valid words,
  // un1 differs from UN1 in case only. A converter that accepted prefixes or ignored case would
  // fail here.
  const Case Cases[] = {
      {"init_trunk_req 0 0 0 0 trunkE tb_ref_point", "Invalid trunk: trunkE\n", 0, 0},
      {"init_trunk_req 0 0 0 0 trunkB sb", "Invalid RPT: sb\n", 1, 0},
      {"ADD_PARTY 0 0 0 0 (. 5 1 party9 .)", "Invalid CDPN_IE: party9\n", 2, 0},
      {"RELEASE 0 0 0 0 (. 5 0 no16 .)", "Invalid Cause_IE: no16\n", 2, 0},
      {"STATUS 0 0 0 0 (. 1 2 no31 UN1 P8 .)", "Invalid ES_IE: P8\n", 4, 0},
      {"STATUS 0 0 0 0 (. 1 2 no31 un1 P1 .)", "Invalid CS_IE: un1\n", 3, 0},
      {"tpm_add_tp 0 0 0 0 (. TP (. 1 2 noLocation relid trunkA .) true discard_msg "
       "msg_discard .)",
       "Invalid LocalTestPurpose: TP\n", 0, 0},
      {"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 User relid trunkA .) true discard_msg "
       "msg_discard .)",
       "Invalid Loation: User\n", 3, 8},
      {"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 noLocation rel trunkA .) true discard_msg "
       "msg_discard .)",
       "Invalid SignalTypeId: rel\n", 4, 7},
      {"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 noLocation relid trunkA .) yes discard_msg "
       "msg_discard .)",
       "Invalid Boolean: yes\n", 6, 0},
      {"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 noLocation relid trunkA .) true discard "
       "msg_clear_call .)",
       "Invalid IEAI_IE: discard\n", 7, 1},
      {"tpm_add_tp 0 0 0 0 (. LTP_Default (. 1 2 noLocation relid trunkA .) true ie_clear_call "
       "discard .)",
       "Invalid MSGAI_IE: discard\n", 8, 1},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Line);
    testing::internal::CaptureStderr();
    // The newline is added here and not in the table, since the report quotes the line without it
    // and C.Line can then be used for both.
    xSignalNode S = xFrontEndParse((std::string(C.Line) + "\n").c_str());
    const std::string Errors = testing::internal::GetCapturedStderr();
    ASSERT_NE(S, nullptr);
    // Field + 1 words are enough to reach the one under test. For the User row this reads four
    // words and expects 8, noLocation, in the last.
    EXPECT_EQ(ParamWords(S, C.Field + 1)[C.Field], C.Default);
    xReleaseSignal(&S);
    // The message, then the report: one line quoting the line.
    const std::string Report = "Line \"" + std::string(C.Line) + "\": ";
    // The length of the message is also the place where the report must begin, so the checks below
    // leave no room for text between the two.
    const size_t Message = strlen(C.Message);
    EXPECT_EQ(Errors.substr(0, Message), C.Message);
    EXPECT_EQ(Errors.substr(Message, Report.size()), Report);
    // The first newline behind the message must be the last character of all, which shows that
    // exactly one report line follows and nothing after it.
    EXPECT_EQ(Errors.find('\n', Message), Errors.size() - 1) << Errors;
  }
}

// Lines that give no signal: without a word, whose first word is no input
// kind (with the kind it may have meant, or what the signal is), with a
// word too long; each reported in one line.
TEST_F(LineTest, LinesWithoutSignal) {
  // The two sides of the limit: 255 characters are still a word, 256 are too many.
  const std::string Long(256, 'x'), Longest(255, 'x');
  struct Case {
    std::string Line;
    std::string Errors;
  };
  // A line of blanks is echoed with its own newline plus one, so "\n" gives two and the empty
  // string one. The length check comes before everything else: a first word of 256 characters is
  // reported as too long and not as an unknown kind, and no16 in front of a long word brings no
  // converter message. A kind is suggested for a difference in case (setup) or one letter too many
  // (CONNECT, SETUPS), but not for SETUP_ACK.
  const Case Cases[] = {
      {"\n", "Dont know what to do with: \n\n"},
      {" \t \n", "Dont know what to do with:  \t \n\n"},
      {"", "Dont know what to do with: \n"},
      {"hello 0 0 0 0\n", "Line \"hello 0 0 0 0\": hello is no line kind; line ignored\n"},
      {"setup 0 0 0 0 (. 1 2 party0 .)\n",
       "Line \"setup 0 0 0 0 (. 1 2 party0 .)\": setup is no line kind (did you mean SETUP?); "
       "line ignored\n"},
      {"CONNECT 0 0 0 0 (. 1 2 .)\n",
       "Line \"CONNECT 0 0 0 0 (. 1 2 .)\": CONNECT is no line kind (did you mean CONNEC?); line "
       "ignored\n"},
      {"SETUPS 0 0 0 0\n",
       "Line \"SETUPS 0 0 0 0\": SETUPS is no line kind (did you mean SETUP?); line ignored\n"},
      {"SETUP_ACK 0 0 0 0\n",
       "Line \"SETUP_ACK 0 0 0 0\": SETUP_ACK is no line kind; line ignored\n"},
      {"init_trunk_cnf 0 0 0 0\n",
       "Line \"init_trunk_cnf 0 0 0 0\": init_trunk_cnf is a line of the simulator only; line "
       "ignored\n"},
      {"netapp_restart_req 0 0 0 0 trunkB\n",
       "Line \"netapp_restart_req 0 0 0 0 trunkB\": netapp_restart_req has no line: give it "
       "through the broker or with the monitor's Output-Via; line ignored\n"},
      {Long + " 0 0 0 0\n",
       "Line \"" + Long + " 0 0 0 0\": a word is longer than 255 characters; line skipped\n"},
      {"SETUP 0 0 0 0 (. 1 2 " + Long + " .)\n",
       "Line \"SETUP 0 0 0 0 (. 1 2 " + Long +
           " .)\": a word is longer than 255 characters; line skipped\n"},
      {"SETUP 0 0 0 0 (. " + Long + " 2 party0 .)\n",
       "Line \"SETUP 0 0 0 0 (. " + Long +
           " 2 party0 .)\": a word is longer than 255 characters; line skipped\n"},
      // A line skipped is not converted: its word in no row before the long one is not told.
      {"STATUS 0 0 0 0 (. 1 2 no16 " + Long + " P0 .)\n",
       "Line \"STATUS 0 0 0 0 (. 1 2 no16 " + Long +
           " P0 .)\": a word is longer than 255 characters; line skipped\n"},
      {Longest + " 0 0 0 0\n",
       "Line \"" + Longest + " 0 0 0 0\": " + Longest + " is no line kind; line ignored\n"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Line);
    testing::internal::CaptureStderr();
    // No signal is created, so there is nothing to release in this loop.
    EXPECT_EQ(xFrontEndParse(C.Line.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), C.Errors);
  }
  // A word of 255 characters is read.
  testing::internal::CaptureStderr();
  // At the limit the word reaches its converter like any other: it is in no row, so party0 is
  // taken and a signal comes back, where one more character would have had the line skipped.
  xSignalNode S = xFrontEndParse(("SETUP 0 0 0 0 (. 1 2 " + Longest + " .)\n").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Invalid CDPN_IE: " + Longest + "\nLine \"SETUP 0 0 0 0 (. 1 2 " + Longest +
                " .)\": cdpn " + Longest + " is no word of CDPN_IE, party0 taken\n");
  ASSERT_NE(S, nullptr);
  xReleaseSignal(&S);
}

// An output line of the simulator, its numbers swapped, is an input line.
TEST_F(LineTest, OutputLinesReadBack) {
  // FakePId(5) is the first sender of this test and so gets number 0. The answer must find its way
  // back to instance 5 through that number alone.
  xSignalNode S = xGetSignal(&ySigR_z_Q2971Interface_1E_status, xSysD.EnvPId, FakePId(5));
  // A negative reference, and for the last two fields the highest numbers before 17 and 9, which
  // the output table shows to have no text. All of them must survive the way through text and
  // back.
  const Words Params = {3, -4, 31, 16, 8};
  SetParamWords(S, Params);
  // This releases S; only the signal read back is left to release at the end.
  xOutEnv(&S);
  std::string Line = Written();
  const std::string Head = "STATUS 0 0 " + Node() + " 0 ";
  // An ASSERT, because the next step cuts the line at the length of Head and would build a wrong
  // line from any other beginning.
  ASSERT_EQ(Line.substr(0, Head.size()), Head);
  // An output line names the receiver's node and number first and the sender's after them.
  // Swapping the pairs turns "STATUS 0 0 <node> 0" into "STATUS <node> 0 0 0", so the old sender
  // becomes the receiver. The parameters and the newline are taken over unchanged.
  Line = "STATUS " + Node() + " 0 0 0 " + Line.substr(Head.size());
  xSignalNode Back = xFrontEndParse(Line.c_str());
  ASSERT_NE(Back, nullptr);
  EXPECT_TRUE(SamePId(Back->Receiver, FakePId(5)));
  EXPECT_EQ(ParamWords(Back, Params.size()), Params);
  xReleaseSignal(&Back);
}

} // namespace
