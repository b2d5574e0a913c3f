// The checkers of the call controls that take preres, on received
// messages (octets through the real decoder): DROP PARTY, DROP PARTY
// ACKNOWLEDGE, ADD PARTY, PARTY ALERTING and ADD PARTY REJECT, each case
// with the verdict, preres, the kept elements, the answers built and noER,
// with a party control registered under endpoint reference 1 and none
// under 2. Every case also runs with a stop before every symbol.
#include "q2931/packages/incomingcallcontrol.h"
#include "q2931/packages/whatusage.h"
#include "tests/q2931/packages/check_fixture.h"

namespace {

using CR = z_IntQ2931ss_9_checkresulttype;
using Preres = z_IntQ2931ss_A_checkresulttypestatus;

// One received message and what its check must leave behind. Frame only builds the checker's
// frame, bound to the addresses where preres and the verdict are to be written; RunFrame then runs
// it. TypeCode and Body go to Receive as message type and element octets, and the expected texts
// are compared with the verdict, preres and what the check left in the record.
struct Case {
  const char *Name;
  xPrdNode (*Frame)(Preres *, CR *);
  int TypeCode;
  std::vector<int> Body;
  const char *Result;
  // Compared as printed text, in which an absent field does not appear: { res ok, cv2 99 } has a
  // second cause but no cv1.
  const char *Preres;
  const char *Kept;
  const char *Answers;
  // Each run starts with noER false, so 1 means that the check itself set it. In these cases that
  // goes with a body that has no endpoint reference.
  int NoER;
};

xPrdNode DropParty(Preres *P, CR *R) { return yFrame_checkDropPartyER(P, R); }
// The flag is bound here so that both variants fit the Frame signature. With SDL_False, as in
// DropAckLater, a message without cause gives ok and no answer; the cases run with SDL_True carry
// a cause.
xPrdNode DropAckFirst(Preres *P, CR *R) {
  return yFrame_checkDropPartyAcknowledgeER(P, SDL_True, R);
}
xPrdNode DropAckLater(Preres *P, CR *R) {
  return yFrame_checkDropPartyAcknowledgeER(P, SDL_False, R);
}
xPrdNode AddParty(Preres *P, CR *R) { return yFrame_checkAddPartyER(P, R); }
xPrdNode PartyAlerting(Preres *P, CR *R) { return yFrame_checkPartyAlertingER(P, R); }
xPrdNode AddPartyReject(Preres *P, CR *R) { return yFrame_checkAddPartyRejectER(P, R); }

// Decodes to eRFlag TRUE, eRValue 2, so it differs from the registered key { TRUE, 1 } only in the
// value.
std::vector<int> ER2() { return IE(0x54, {0x00, 0x00, 0x02}); }
// 0x31 and 0x32 are the characters 1 and 2, which come back in the kept element as numberDigits
// "12".
std::vector<int> Called() { return IE(0x70, {0x81, 0x31, 0x32}); }
// The same contents with 0x91 as last argument. In DROP PARTY this element is dropped without an
// answer, the verdict stays ok and 99 is left in cv2.
std::vector<int> CalledDiscard() { return IE(0x70, {0x81, 0x31, 0x32}, 0x91); }
constexpr int cDropParty = 0x83, cDropPartyAck = 0x84, cAddParty = 0x80, cPartyAlerting = 0x85,
              cAddPartyReject = 0x82;
// The preres text when the check has no cause to hand on. It also stands beside other verdicts:
// DROP PARTY of no party gives dropAck while preres still says ok.
const char *const cNone = "{ res ok }";

// The same defect has a different outcome per message. For reference 2, which has no party, DROP
// PARTY and PARTY ALERTING give dropAck with cause 89, DROP PARTY ACKNOWLEDGE and ADD PARTY REJECT
// are ignored without an answer, and ADD PARTY is ok because it brings a new party. Without a
// reference, DROP PARTY and ADD PARTY REJECT clear the call, while ADD PARTY and PARTY ALERTING
// are answered with a STATUS, each with cause 96.
std::vector<Case> Cases() {
  return {
      {"DROP PARTY of a party", DropParty, cDropParty, Elements({GoodCause(), EndpointRefIE()}),
       "ok", cNone,
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 1 } }",
       "", 0},
      {"DROP PARTY without endpoint reference", DropParty, cDropParty, GoodCause(), "clearCall",
       cNone, "{ causes { { location 2, causeValue 16 } } }", "outmsgClear releaseMsgId 96", 1},
      {"DROP PARTY of no party", DropParty, cDropParty, Elements({GoodCause(), ER2()}), "dropAck",
       cNone,
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 2 } }",
       "outmsgDropAck dropPartyAcknowledgeMsgId 89", 0},
      {"DROP PARTY with a notification indicator", DropParty, cDropParty,
       Elements({GoodCause(), NotificationIE(), EndpointRefIE()}), "ok", cNone,
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 1 }, "
       "notificationIndicator '00'H }",
       "", 0},
      {"DROP PARTY with a called number to discard", DropParty, cDropParty,
       Elements({CalledDiscard(), GoodCause(), EndpointRefIE()}), "ok", "{ res ok, cv2 99 }",
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 1 } }",
       "", 0},
      {"DROP PARTY ACKNOWLEDGE of a dropping party without cause", DropAckLater, cDropPartyAck,
       EndpointRefIE(), "ok", cNone, "{ endpointReference { eRFlag TRUE, eRValue 1 } }", "", 0},
      {"DROP PARTY ACKNOWLEDGE of no party", DropAckFirst, cDropPartyAck,
       Elements({GoodCause(), ER2()}), "ignore", cNone,
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 2 } }",
       "", 0},
      {"DROP PARTY ACKNOWLEDGE drops a notification indicator", DropAckFirst, cDropPartyAck,
       Elements({GoodCause(), NotificationIE(), EndpointRefIE()}), "ok", cNone,
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 1 } }",
       "", 0},
      {"ADD PARTY for a new endpoint", AddParty, cAddParty, Elements({Called(), ER2()}), "ok",
       cNone,
       "{ calledPartyNumber { typeOfNumber unknownTypeOfNumber, numberingPlanIdentification "
       "iSDNNumberingPlanE164, contents numberDigits : \"12\" }, endpointReference { eRFlag TRUE, "
       "eRValue 2 } }",
       "", 0},
      {"ADD PARTY without endpoint reference", AddParty, cAddParty, Called(), "statusAndIgnore",
       cNone,
       "{ calledPartyNumber { typeOfNumber unknownTypeOfNumber, numberingPlanIdentification "
       "iSDNNumberingPlanE164, contents numberDigits : \"12\" } }",
       "outmsgStatus statusMsgId 96", 1},
      {"PARTY ALERTING of no party", PartyAlerting, cPartyAlerting, ER2(), "dropAck", cNone,
       "{ endpointReference { eRFlag TRUE, eRValue 2 } }",
       "outmsgDropAck dropPartyAcknowledgeMsgId 89", 0},
      {"PARTY ALERTING without endpoint reference",
       PartyAlerting,
       cPartyAlerting,
       {},
       "statusAndIgnore",
       cNone,
       "{  }",
       "outmsgStatus statusMsgId 96",
       1},
      {"ADD PARTY REJECT of no party", AddPartyReject, cAddPartyReject,
       Elements({GoodCause(), ER2()}), "ignore", cNone,
       "{ causes { { location 2, causeValue 16 } }, endpointReference { eRFlag TRUE, eRValue 2 } }",
       "", 0},
      {"ADD PARTY REJECT without endpoint reference", AddPartyReject, cAddPartyReject, GoodCause(),
       "clearCall", cNone, "{ causes { { location 2, causeValue 16 } } }",
       "outmsgClear releaseMsgId 96", 1},
  };
}

TEST_F(CheckTest, CallControlCheckersWithPreres) {
  for (const Case &C : Cases())
    for (bool Stepping : {false, true}) {
      // A fresh fixture for each run, so that answers and noER of one case cannot pass for those
      // of the next.
      SetUp();
      InBlockOf(yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt,
                yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt);
      // The dictionary is made with the null PId as its default, so reference 2 finds no party;
      // the assignment that follows gives only { TRUE, 1 } a PId that is not null.
      yAss_z_Q2931ssTypes_0042A_ertopid(&Rec.partyDict,
                                        yMake_z_Q2931ssTypes_0042A_ertopid(xSysD.NullPId), 0);
      *yAddr_z_Q2931ssTypes_0042A_ertopid(&Rec.partyDict, {SDL_True, 1}) = SDL_PId{1, 0, nullptr};
      Rec.Super.noER = SDL_False;
      Receive(C.TypeCode, C.Body);
      // -1 is none of the verdicts, so a check that writes no result fails the comparison below.
      CR Result = -1;
      RunFrame(C.Frame(&Rec.preres, &Result), Stepping);
      const std::string Where = std::string(C.Name) + (Stepping ? ", stepped" : "");
      EXPECT_EQ(ResultText(Result), C.Result) << Where;
      EXPECT_EQ(TextOf(&Rec.preres, &ySrtR_z_IntQ2931ss_A_checkresulttypestatus), C.Preres)
          << Where;
      EXPECT_EQ(Kept(), C.Kept) << Where;
      EXPECT_EQ(Answers(), C.Answers) << Where;
      EXPECT_EQ(Rec.Super.noER != SDL_False ? 1 : 0, C.NoER) << Where;
      // The party entry was made by this test and is freed here, while Rec is still set up; the
      // next run fills a new dictionary.
      yFree_z_Q2931ssTypes_0042A_ertopid(&Rec.partyDict);
      TearDown();
    }
}

} // namespace

namespace {

// The symbol tables of the call controls' checkers and of secondAALRelease:
// their sizes, and that each begins with START and ends with RETURN.
TEST(CallControlSymbols, SymbolCounts) {
  // Remote: the remote calls of whatPartyState, each followed by the
  // input of its reply.
  struct Unit {
    xPrdIdStruct *Prd;
    // Counts START and RETURN too: with 15 symbols, START is symbol 0 and RETURN symbol 14.
    int Count;
    int Remote;
  } Units[] = {
      {&yPrdR_z_Q2931ssTypes_0042V0Y_checkdroppartyer, 178, 0},
      {&yPrdR_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer, 185, 0},
      {&yPrdR_z_Q2931ssTypes_0042O9_checkcallproceeding, 188, 0},
      {&yPrdR_z_Q2931ssTypes_0042OA_checkconnect, 201, 0},
      {&yPrdR_z_Q2931ssTypes_0042OB_checkalerting, 189, 0},
      {&yPrdR_z_Q2931ssTypes_0042OE_checkaddpartyrejecter, 175, 0},
      {&yPrdR_z_Q2931ssTypes_0042V0W_secondaalrelease, 15, 0},
      {&yPrdR_z_Q2931ssTypes_0042V13_checkunknownmsg, 182, 1},
  };
  for (const Unit &U : Units) {
    const xUnitSymbols *T = xSymbolsOf(&U.Prd->Id);
    // An assertion that ends the test, because the lines below read through T.
    ASSERT_NE(T, nullptr) << U.Prd->Id.Name;
    EXPECT_EQ(T->Count, U.Count) << U.Prd->Id.Name;
    EXPECT_EQ(T->Symbols[0].Kind, xsk_START) << U.Prd->Id.Name;
    EXPECT_EQ(T->Symbols[T->Count - 1].Kind, xsk_RETURN) << U.Prd->Id.Name;
    int Rpc = 0, Reply = 0;
    for (int S = 0; S < T->Count; ++S) {
      if (T->Symbols[S].Kind == xsk_RPC) ++Rpc;
      if (T->Symbols[S].Kind == xsk_PREPLY_INPUT) {
        ++Reply;
        // A reply input belongs to the remote call directly before it. Symbol 0 is the START, so a
        // reply has a symbol before it.
        EXPECT_EQ(T->Symbols[S - 1].Kind, xsk_RPC) << U.Prd->Id.Name;
      }
    }
    // Equal counts, together with the neighbour test above, pair calls and replies one to one;
    // only checkUnknownMsg has such a pair.
    EXPECT_EQ(Rpc, U.Remote) << U.Prd->Id.Name;
    EXPECT_EQ(Reply, U.Remote) << U.Prd->Id.Name;
  }
}

} // namespace
