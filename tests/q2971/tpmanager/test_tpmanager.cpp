// The test-purpose manager: LocEqual over the wildcards, the database
// through tpm_add_tp and tpm_clear, every query's answers asked by remote
// procedure call from the caller process, the variable entry, the sort
// TPDBString, and the symbol tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/notation/valnot.h"
#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "monitor/setting.h"
#include "monitor/trace.h"
#include "tests/q2971/q2971_fixture.h"
#include "tests/q2971/tpmanager/tpm_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace tpmtest;
using yString = z_Q2971Types_0001313_tpdbstring;

// Literals of Q2971Interface by their values.
constexpr SDL_Integer Incoming = 5, Outgoing = 6, NoLocation = 8;
// UnknownId is the value LocEqual takes as "any kind" in the sigid field. It matches SetupId and
// AlertId alike.
constexpr SDL_Integer SetupId = 0, AlertId = 2, UnknownId = 17;
constexpr SDL_Integer TrunkA = 0, TrunkB = 1, NoTrunk = 4;
// DiscardIEAndProceed is what the action query answers when nothing is found. The entries built
// here carry the other two values, so a found action can be told from the default.
constexpr SDL_Integer DiscardMsg = 1, DiscardIEAndProceed = 3, IEClearCall = 4;
constexpr SDL_Integer MsgDiscardAndReport = 0, MsgDiscard = 1, MsgClearCall = 2;
// These are literals of the entry's test purpose, not rows of Queries. The two agree for
// Message_Too_Short, which is 5 in both, but Mandatory_IE_Missing has literal 15 and stands in row
// 17.
constexpr SDL_Integer MessageTooShortTP = 5, MandatoryIEMissingTP = 15;
constexpr int MessageTooShortRow = 5; // its index in Queries

// The trunk has a default because matching ignores it. Only the cases that prove this pass another
// one.
Loc L(SDL_Integer Cr, SDL_Integer Er, SDL_Integer Side, SDL_Integer Sig,
      SDL_Integer Trunk = TrunkA) {
  return Loc{Cr, Er, Side, Sig, Trunk};
}
// With the default actions an entry carries 1 for the IE and 0 for the message. Both differ from
// the not-found answers, 3 and 1.
Entry E(SDL_Integer Ltp, const Loc &Where, bool Bool, SDL_Integer IEAI = DiscardMsg,
        SDL_Integer MsgAI = MsgDiscardAndReport) {
  return Entry{Ltp, Where, Bool ? SDL_True : SDL_False, IEAI, MsgAI};
}
// The text follows the notation set at the moment of the call: it opens with "(. " normally and
// with "{ " while Asn1Notation is 1. A text kept from before a switch therefore doesn't equal a
// fresh one.
std::string EntryText(Entry X) { return xWriteSort(&X, &ySrtR_z_Q2971Interface_4C_tpdbentry); }
bool Same(const Entry &A, const Entry &B) { return yEq_z_Q2971Interface_4C_tpdbentry(A, B) != 0; }

// One manager process serves all the tests, so each of them starts and ends with an empty
// database. Its variable entry is not reset by tpm_clear and can still hold an element from an
// earlier test.
class TPManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear();
    xSysD.ErrorPending = 0;
    xSysD.Asn1Notation = 0;
  }
  // Resetting the notation here as well keeps a test that ends early from handing the ASN.1
  // setting to the next one.
  void TearDown() override {
    Clear();
    xSysD.Asn1Notation = 0;
  }
  static SDL_Integer Length() { return ManagerRecord()->tpdb.Length; }
  // Positions count from 1. An index outside the string doesn't fail but yields element 1 or the
  // default value with a printed error, so tests assert Length before they call this.
  static Entry At(SDL_Integer I) {
    return yExtr_z_Q2971Types_0001313_tpdbstring(ManagerRecord()->tpdb, I);
  }
};

// LocEqual run as a procedure: whether loc1 matches loc2.
bool LocEqual(const Loc &A, const Loc &B) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Types_0001302_locequal>(&yPrdR_z_Q2971Types_0001302_locequal);
  // 99 is neither SDL boolean, so a procedure that never writes its result counts as no match.
  SDL_Boolean R = 99;
  F->loc1 = A;
  F->loc2 = B;
  F->Result = &R;
  // Result points at a local variable, so the procedure has to finish before this function
  // returns.
  xRunToEnd(&F->Head);
  return R == SDL_True;
}

TEST_F(TPManagerTest, LocEqualMatchesUpToTheWildcardsAndNeverComparesTheTrunk) {
  struct Case {
    const char *What;
    Loc A, B;
    bool Match;
  };
  // Its er is 0, an ordinary value that only equals 0 or meets -1. Most rows change one field of
  // this location, so a failure points at the field that was compared wrongly.
  const Loc Base = L(3, 0, Incoming, SetupId);
  const Case Cases[] = {
      {"equal", Base, Base, true},
      {"trunks differ", L(3, 0, Incoming, SetupId, TrunkB), Base, true},
      {"noTrunk is no wildcard, the trunk is ignored", L(3, 0, Incoming, SetupId, NoTrunk),
       L(3, 0, Incoming, SetupId, TrunkB), true},
      {"cr differs", L(4, 0, Incoming, SetupId), Base, false},
      {"cr -1 first", L(-1, 0, Incoming, SetupId), Base, true},
      {"cr -1 second", Base, L(-1, 0, Incoming, SetupId), true},
      {"er 0 is no wildcard", L(3, 0, Incoming, SetupId), L(3, 5, Incoming, SetupId), false},
      {"er -1 first", L(3, -1, Incoming, SetupId), L(3, 5, Incoming, SetupId), true},
      {"er -1 second", L(3, 0, Incoming, SetupId), L(3, -1, Incoming, SetupId), true},
      {"locside differs", L(3, 0, Outgoing, SetupId), Base, false},
      {"noLocation first", L(3, 0, NoLocation, SetupId), Base, true},
      {"noLocation second", Base, L(3, 0, NoLocation, SetupId), true},
      {"sigid differs", L(3, 0, Incoming, AlertId), Base, false},
      {"unknownid first", L(3, 0, Incoming, UnknownId), Base, true},
      {"unknownid second", Base, L(3, 0, Incoming, UnknownId), true},
      {"every wildcard", L(-1, -1, NoLocation, UnknownId, TrunkB), L(77, 9, Outgoing, AlertId),
       true},
      {"a wildcard does not excuse another field", L(-1, 0, Incoming, AlertId), Base, false},
      {"two fields differ", L(4, 0, Outgoing, SetupId), Base, false},
  };
  // Each wildcard is tried as first and as second argument, because the look-up may meet it in the
  // stored location or in the asked one.
  for (const Case &C : Cases) EXPECT_EQ(LocEqual(C.A, C.B), C.Match) << C.What;
}

// What a query answers when it finds E, and when it finds nothing.
SDL_Integer FoundAnswer(const Query &Q, const Entry &Found) {
  // Only the Bool kind looks at the entry's bool. The True kind answers true for any entry found,
  // and the two action kinds return the stored action.
  switch (Q.Found) {
    case Answer::Bool:
      return Found.bool_;
    case Answer::True:
      return SDL_True;
    case Answer::IE:
      return Found.ieai_ie;
    case Answer::MSG:
      return Found.msgai_ie;
  }
  return -1;
}
// The True kind falls under SDL_False here: its constant answer holds only while an entry is
// present.
SDL_Integer NotFoundAnswer(const Query &Q) {
  return Q.Found == Answer::IE    ? DiscardIEAndProceed
         : Q.Found == Answer::MSG ? MsgDiscard
                                  : SDL_False;
}

TEST_F(TPManagerTest, EveryQueryAnswersFromItsOwnTestPurposeByRemoteProcedureCall) {
  // The loop depends on this size, and RemoteOf keeps a cache of the same 36 rows.
  ASSERT_EQ(Queries.size(), 36u);
  const Loc Where = L(12, 2, Incoming, SetupId);
  for (size_t Row = 0; Row < Queries.size(); ++Row) {
    const Query &Q = Queries[Row];
    SCOPED_TRACE(Q.Name);
    const int R = static_cast<int>(Row);
    Clear();
    EXPECT_EQ(Ask(R, Where), NotFoundAnswer(Q)) << "empty database";
    // Another test purpose at the same place, and LTP_Default, never answer.
    AddTP(E(Q.Literal == 36 ? 35 : Q.Literal + 1, Where, true, IEClearCall, MsgClearCall));
    // A look-up that ignored the test purpose would show here. IE_Action_Indicator has literal 3,
    // so its neighbour is 4; taking that entry would answer IEClearCall, 4, instead of the default
    // 3. Literal 36 uses 35 as its neighbour, since it is the highest in the table.
    AddTP(E(0, Where, true, IEClearCall, MsgClearCall));
    EXPECT_EQ(Ask(R, Where), NotFoundAnswer(Q)) << "other test purposes";
    // Every answer this entry can give differs from the not-found one: true against false, 4
    // against 3 and 2 against 1.
    const Entry On = E(Q.Literal, Where, true, IEClearCall, MsgClearCall);
    AddTP(On);
    EXPECT_EQ(Ask(R, Where), FoundAnswer(Q, On)) << "bool true";
    EXPECT_TRUE(Same(ManagerRecord()->entry, On));
    // The entry is still stored, but cr 13 doesn't equal 12 and neither is -1, so the query falls
    // back to its default.
    EXPECT_EQ(Ask(R, L(13, 2, Incoming, SetupId)), NotFoundAnswer(Q)) << "another call";
    Clear();
    // For a Bool query false is also the not-found answer. The other kinds still show that the
    // entry was found: IE gives 1 and not 3, MSG gives 0 and not 1, and the T301 query stays true.
    const Entry Off = E(Q.Literal, Where, false, DiscardMsg, MsgDiscardAndReport);
    AddTP(Off);
    EXPECT_EQ(Ask(R, Where), FoundAnswer(Q, Off)) << "bool false";
    Clear();
    EXPECT_EQ(Ask(R, Where), NotFoundAnswer(Q)) << "after tpm_clear";
  }
}

TEST_F(TPManagerTest, TheSpecialAnswers) {
  const Loc Where = L(1, 0, Incoming, AlertId);
  // Rows are looked up by name so that the test doesn't depend on the order of the table. An
  // unknown name gives -1, which the bounds-checked access in RemoteOf rejects with an exception.
  auto RowOf = [](const char *Name) {
    for (size_t I = 0; I < Queries.size(); ++I)
      if (std::string(Queries[I].Name) == Name) return static_cast<int>(I);
    return -1;
  };
  // T301 is started whatever the entry's bool.
  AddTP(E(20, Where, false));
  EXPECT_EQ(Ask(RowOf("Start_Timer_T301_In_Protocol"), Where), SDL_True);
  // The action indicators count an entry by its presence and answer its
  // action, whatever its bool.
  AddTP(E(3, Where, false, IEClearCall));
  EXPECT_EQ(Ask(RowOf("IE_Action_Indicator"), Where), IEClearCall);
  // By now three entries share one location. Only the test purpose keeps them apart, so each query
  // must pick out its own.
  AddTP(E(19, Where, false, DiscardMsg, MsgClearCall));
  EXPECT_EQ(Ask(RowOf("MSG_Action_Indicator"), Where), MsgClearCall);
  Clear();
  // With the database empty the timer query answers false, which shows that the true above came
  // from the entry's presence and was not a constant.
  EXPECT_EQ(Ask(RowOf("Start_Timer_T301_In_Protocol"), Where), SDL_False);
  EXPECT_EQ(Ask(RowOf("IE_Action_Indicator"), Where), DiscardIEAndProceed);
  EXPECT_EQ(Ask(RowOf("MSG_Action_Indicator"), Where), MsgDiscard);
}

TEST_F(TPManagerTest, StoredLocationsMatchThroughTheWildcards) {
  struct Case {
    const char *What;
    Loc Stored, Asked;
    bool Found;
  };
  // Stored and asked locations are matched by the same rule as in LocEqual, here through the whole
  // path of signal, remote call and look-up. For example, stored er 0 against asked er 1 fails
  // because the values differ and neither is -1.
  const Case Cases[] = {
      {"a stored entry of wildcards matches every location", L(-1, -1, NoLocation, UnknownId),
       L(40, 3, Outgoing, AlertId, TrunkB), true},
      {"stored er 0 matches er 0", L(7, 0, Incoming, SetupId), L(7, 0, Incoming, SetupId), true},
      {"stored er 0 matches er -1", L(7, 0, Incoming, SetupId), L(7, -1, Incoming, SetupId), true},
      {"stored er 0 does not match er 1", L(7, 0, Incoming, SetupId), L(7, 1, Incoming, SetupId),
       false},
      {"an asked unknownid matches every kind", L(7, 0, Incoming, AlertId),
       L(7, 0, Incoming, UnknownId), true},
      {"a stored trunkB matches trunkA", L(7, 0, Incoming, SetupId, TrunkB),
       L(7, 0, Incoming, SetupId, TrunkA), true},
      {"the incoming side is not the outgoing one", L(7, 0, Incoming, SetupId),
       L(7, 0, Outgoing, SetupId), false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Clear();
    // The bool is true in every case, so SDL_False can only mean that the entry was not found.
    AddTP(E(MessageTooShortTP, C.Stored, true));
    EXPECT_EQ(Ask(MessageTooShortRow, C.Asked), C.Found ? SDL_True : SDL_False);
  }
}

TEST_F(TPManagerTest, TheFirstMatchingEntryDecides) {
  const Loc Where = L(5, 0, Incoming, SetupId);
  // A wildcard entry added first wins over an exact one added later, and a
  // later add for the same place changes nothing.
  AddTP(E(MessageTooShortTP, L(-1, -1, NoLocation, UnknownId), false));
  // The database now holds false at position 1 and true at position 2, and both match Where. The
  // search goes by position and not by the closer match, so it stops at the first.
  AddTP(E(MessageTooShortTP, Where, true));
  EXPECT_EQ(Ask(MessageTooShortRow, Where), SDL_False);
  EXPECT_EQ(ManagerRecord()->entry.bool_, SDL_False);
  // Cr -1 identifies the element that was found: the exact entry would show 5.
  EXPECT_EQ(ManagerRecord()->entry.loc.cr, -1);
  Clear();
  AddTP(E(MessageTooShortTP, Where, true));
  // The same two entries in reverse order give the opposite answer, so position decides and not
  // the presence of a wildcard.
  AddTP(E(MessageTooShortTP, L(-1, -1, NoLocation, UnknownId), false));
  EXPECT_EQ(Ask(MessageTooShortRow, Where), SDL_True);
  // An entry that does not match is passed over for a later one.
  Clear();
  // Cr 6 doesn't match the asked 5. If the search stopped here, or used this entry anyway, the
  // answer would be false.
  AddTP(E(MessageTooShortTP, L(6, 0, Incoming, SetupId), false));
  AddTP(E(MessageTooShortTP, Where, true));
  EXPECT_EQ(Ask(MessageTooShortRow, Where), SDL_True);
}

TEST_F(TPManagerTest, AddKeepsDuplicatesInArrivalOrderAndClearDropsAll) {
  const Entry A = E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true);
  const Entry B = E(MandatoryIEMissingTP, L(2, 0, Outgoing, AlertId), false);
  EXPECT_EQ(Length(), 0);
  AddTP(A);
  // tpm_add_tp passes the new element through the variable entry, so entry equals the last one
  // added even before any query runs.
  EXPECT_TRUE(Same(ManagerRecord()->entry, A));
  AddTP(B);
  AddTP(A);
  // A test on the length has to come first, because At with a position past the end would quietly
  // return element 1.
  ASSERT_EQ(Length(), 3);
  EXPECT_TRUE(Same(At(1), A));
  EXPECT_TRUE(Same(At(2), B));
  EXPECT_TRUE(Same(At(3), A));
  EXPECT_EQ(Manager()->State, z_Q2971Types_00013_tpmanager_pt_Idle);
  // tpm_clear empties the database and leaves entry as it was.
  Clear();
  EXPECT_EQ(Length(), 0);
  // The list head is checked besides the length, since the two are separate fields and have to
  // agree on an empty string.
  EXPECT_EQ(ManagerRecord()->tpdb.First, nullptr);
  EXPECT_TRUE(Same(ManagerRecord()->entry, A));
  // Clearing an empty database is allowed and leaves it empty.
  Clear();
  EXPECT_EQ(Length(), 0);
}

// No transition calls TPDBEntryAdd; run on the manager's instance it does
// the append of tpm_add_tp without touching entry.
TEST_F(TPManagerTest, TPDBEntryAddAppendsToTheDatabase) {
  const Entry A = E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true);
  const Entry B = E(MandatoryIEMissingTP, L(2, 0, Outgoing, AlertId), false);
  AddTP(A);
  // The procedure works on the manager's own tpdb, so its frame is called on the manager's
  // instance and not run alone as LocEqual is.
  auto *F =
      xGetPrdOf<yVDef_z_Q2971Types_0001301_tpdbentryadd>(&yPrdR_z_Q2971Types_0001301_tpdbentryadd);
  F->entry = B;
  // Zero means that the procedure ran to its end. A non-zero value would mean that it stopped at a
  // symbol and had to be resumed.
  EXPECT_EQ(xCallOn(Manager(), &F->Head), 0);
  ASSERT_EQ(Length(), 2);
  EXPECT_TRUE(Same(At(1), A));
  EXPECT_TRUE(Same(At(2), B));
  EXPECT_TRUE(Same(ManagerRecord()->entry, A));
  // After the return no procedure frame may be left on the manager, or its next signal would find
  // it still inside a call.
  EXPECT_EQ(Manager()->ActivePrd, nullptr);
}

TEST_F(TPManagerTest, EntryHoldsTheLastFoundElementAndAFailedLookUpLeavesIt) {
  const Loc Where = L(9, 0, Incoming, SetupId);
  // The stored cr is -1 while the asked one is 9, so the two locations match without being equal.
  // This lets the test tell a copy of the element from a copy of the question.
  const Entry Stored = E(MessageTooShortTP, L(-1, 0, Incoming, SetupId), true);
  const Entry Other = E(MandatoryIEMissingTP, Where, false);
  AddTP(Stored);
  AddTP(Other); // entry now holds Other
  EXPECT_TRUE(Same(ManagerRecord()->entry, Other));
  EXPECT_EQ(Ask(MessageTooShortRow, Where), SDL_True);
  EXPECT_TRUE(Same(ManagerRecord()->entry, Stored)); // the element, not the asked location
  // The outgoing side matches neither stored entry. The failed search must not write entry, which
  // still holds the element found before.
  EXPECT_EQ(Ask(MessageTooShortRow, L(9, 0, Outgoing, SetupId)), SDL_False);
  EXPECT_TRUE(Same(ManagerRecord()->entry, Stored));
}

TEST_F(TPManagerTest, TheReplyGoesToTheCallerFromTheManagerWhichStaysIdle) {
  AddTP(E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true));
  // Three calls queued at once are served one after another, in order.
  PostAsk(MessageTooShortRow, L(1, 0, Incoming, SetupId));
  PostAsk(MessageTooShortRow, L(2, 0, Incoming, SetupId));
  PostAsk(MessageTooShortRow, L(1, 0, Incoming, SetupId));
  // Nothing runs until here, so all three requests are waiting when the caller starts. It takes
  // the next one only after the reply to the one before, which keeps the answers in the order
  // asked.
  RunReady();
  EXPECT_EQ(TakeAnswers(), (std::vector<SDL_Integer>{SDL_True, SDL_False, SDL_True}));
  // Only the sender of the last reply is kept. The two copies exist because the comparison takes
  // addresses.
  SDL_PId From = LastReplySender(), Self = Manager()->Self;
  EXPECT_NE(xEq_SDL_PId(&From, &Self), 0);
  EXPECT_EQ(Manager()->State, z_Q2971Types_00013_tpmanager_pt_Idle);
  EXPECT_EQ(Manager()->ActivePrd, nullptr);
  // A reply still held here would mean that the manager prepared an answer without sending it.
  EXPECT_EQ(ManagerRecord()->yReply, nullptr);
  EXPECT_TRUE(ReadyEmpty());
}

// What the textual trace prints at level Level while Run runs.
template <class F>
std::string Traced(int Level, F Run) {
  *xDefaultTraceLevel(xTextTrace) = Level;
  // This flag sums up the trace levels, so it has to be worked out again after the level changes
  // and before the monitor is told. The same steps follow Run with level 0, so that later tests
  // print no trace.
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xMonitorSettingsChanged();
  Output Out;
  Run();
  // The text is taken before the level goes back to 0, so it holds just what was printed while Run
  // ran.
  std::string Printed = Out.Take();
  *xDefaultTraceLevel(xTextTrace) = 0;
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xMonitorSettingsChanged();
  return Printed;
}

TEST_F(TPManagerTest, TheAssignmentsOfTheDatabaseAndTheLookUpAreTraced) {
  const Entry A = E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true);
  // Level 6 is high enough for the trace to show assignments with their values.
  const std::string Add = Traced(6, [&] { AddTP(A); });
  EXPECT_NE(Add.find("ASSIGN  tpdb := (. " + EntryText(A) + " .)"), std::string::npos) << Add;
  // The single element is found in the first round, so index is set to 1 and entry then receives
  // that element.
  const std::string Ask1 = Traced(6, [&] { Ask(MessageTooShortRow, A.loc); });
  EXPECT_NE(Ask1.find("ASSIGN  index := 1"), std::string::npos) << Ask1;
  EXPECT_NE(Ask1.find("ASSIGN  entry := " + EntryText(A)), std::string::npos) << Ask1;
  // An empty string is written as the two brackets with two spaces between them.
  const std::string Cleared = Traced(6, [&] { Clear(); });
  EXPECT_NE(Cleared.find("ASSIGN  tpdb := (.  .)"), std::string::npos) << Cleared;
}

// A query run on the manager's instance with a monitor stop before every
// symbol: the units and restart addresses where it stopped, innermost frame
// first.
std::vector<std::string> StepQuery(int Row, const Loc &Where, SDL_Integer *Result) {
  const std::string Name = Queries.at(Row).Name;
  // This stays null if no procedure of the manager type has the row's name. The loop looks at
  // procedures only, since the list also holds other kinds of node.
  xPrdIdNode Prd = nullptr;
  for (xIdNode K = yPrsR_z_Q2971Types_00013_tpmanager_pt.Id.First; K != nullptr; K = K->Suc)
    if (K->EC == xProcedureEC && Name == K->Name) Prd = xDesc<xPrdIdStruct>(&*K);
  auto *F = xGetPrdOf<yVDef_z_Q2971Types_00013_tpquery>(Prd);
  F->loc = Where;
  // The caller's variable is written when the query returns, possibly many resumes later, so it
  // must stay alive until this function ends.
  F->Result = Result;
  std::vector<std::string> Stops;
  // A count of 1 halts the run before each next symbol. It must go back to 0 afterwards, or later
  // runs on the same kernel would stop too.
  xMonD.StepSymbolCount = 1;
  if (xCallOn(Manager(), &F->Head) != 0) {
    do {
      // The manager may be several calls deep, for example in LocEqual called from TPDBEntryFind
      // called from the query. The innermost frame is the one that goes on next, so its address
      // tells where the run will resume.
      xPrdNode In = xInnermostPrd(Manager());
      Stops.push_back(std::string(In->NameNode->Id.Name) + " " +
                      std::to_string(In->RestartAddress));
    } while (xResumeOn(Manager()) != 0);
  }
  xMonD.StepSymbolCount = 0;
  return Stops;
}

TEST_F(TPManagerTest, AQueryStoppedInsideItsCallsResumesWhereTheyReturn) {
  const Loc Where = L(4, 0, Incoming, SetupId);
  // The first entry has the right place but another test purpose, so the search needs a second
  // round.
  AddTP(E(MandatoryIEMissingTP, Where, true));
  AddTP(E(MessageTooShortTP, Where, true));
  SDL_Integer Answer = -1;
  // In TPDBEntryFind, 2 sets the index, 3 tests it and 5 calls LocEqual. The first element fails
  // on its test purpose, so 8 moves on and the run comes back to 3. For the second, 6 stores the
  // element in entry and 7 returns. The query then ends at 3, its return for an entry found.
  const std::vector<std::string> Expected = {
      "Message_Too_Short 2", "TPDBEntryFind 2",    "TPDBEntryFind 3", "TPDBEntryFind 5",
      "LocEqual 1",          "LocEqual 2",         "TPDBEntryFind 8", "TPDBEntryFind 3",
      "TPDBEntryFind 5",     "LocEqual 1",         "LocEqual 2",      "TPDBEntryFind 6",
      "TPDBEntryFind 7",     "Message_Too_Short 3"};
  EXPECT_EQ(StepQuery(MessageTooShortRow, Where, &Answer), Expected);
  EXPECT_EQ(Answer, SDL_True);
  // Neither boolean equals -1, so the check below also proves that the second run wrote its
  // result.
  Answer = -1;
  // Both stored entries are incoming, so the search runs off the end and the query leaves through
  // its other return, symbol 4.
  EXPECT_EQ(StepQuery(MessageTooShortRow, L(4, 0, Outgoing, SetupId), &Answer).back(),
            "Message_Too_Short 4");
  EXPECT_EQ(Answer, SDL_False);
}

// ---------------------------------------------------------------------------
// TPDBString.

struct Db {
  // Db owns the elements of S: they are set up in the constructor and freed in the destructor, so
  // a test may leave at any point. A plain yString, as used for reading back, has to be freed by
  // hand.
  yString S{};
  Db() { yDef_z_Q2971Types_0001313_tpdbstring(&S); }
  ~Db() { yFree_z_Q2971Types_0001313_tpdbstring(&S); }
  // SDL strings grow by concatenation, so the new element is first made into a string of length 1,
  // and the joined string is then assigned back to S.
  void Add(const Entry &X) {
    yAss_z_Q2971Types_0001313_tpdbstring(
        &S,
        yConcat_z_Q2971Types_0001313_tpdbstring(S, yMkString_z_Q2971Types_0001313_tpdbstring(X)),
        0);
  }
  std::string Text() { return yWri_z_Q2971Types_0001313_tpdbstring(&S); }
};

TEST_F(TPManagerTest, TPDBStringIsWrittenInTheSDLNotation) {
  EXPECT_EQ(std::string(ySrtR_z_Q2971Types_0001313_tpdbstring.Id.Name), "TPDBString");
  // The sort belongs to the process type and not to the package, so its parent is the manager's
  // node.
  EXPECT_EQ(ySrtR_z_Q2971Types_0001313_tpdbstring.Id.Parent,
            &yPrsR_z_Q2971Types_00013_tpmanager_pt.Id);
  Db D;
  EXPECT_EQ(D.Text(), "(.  .)");
  const Entry A = E(MessageTooShortTP, L(-1, 0, Incoming, SetupId), true);
  const Entry B = E(3, L(2, 5, NoLocation, UnknownId, TrunkB), false, IEClearCall, MsgClearCall);
  D.Add(A);
  D.Add(B);
  const std::string Want = "(. " + EntryText(A) + ", " + EntryText(B) + " .)";
  EXPECT_EQ(D.Text(), Want);
  EXPECT_EQ(EntryText(A).substr(0, 3), "(. ");
  // Under the ASN.1 setting the elements are written as the monitor writes
  // them, the string keeps its brackets.
  xSysD.Asn1Notation = 1;
  // EntryText is called again because Want holds the SDL form of the elements and no longer
  // applies under this setting.
  EXPECT_EQ(D.Text(), "(. " + EntryText(A) + ", " + EntryText(B) + " .)");
  EXPECT_EQ(EntryText(A).substr(0, 2), "{ ");
  xSysD.Asn1Notation = 0;
  // It reads back, with or without commas.
  yString Back{};
  // The reader returns 1 when it accepts a value. Back is freed before each further read, since a
  // new value would otherwise replace elements nobody frees.
  EXPECT_EQ(ReadFrom(Want, Back, ySrtR_z_Q2971Types_0001313_tpdbstring), 1);
  EXPECT_TRUE(yEq_z_Q2971Types_0001313_tpdbstring(Back, D.S));
  yFree_z_Q2971Types_0001313_tpdbstring(&Back);
  // This text has no comma between the elements and one too many after the last. Both are accepted
  // and give the same two elements.
  EXPECT_EQ(ReadFrom("(. " + EntryText(A) + " " + EntryText(B) + ", .)", Back,
                     ySrtR_z_Q2971Types_0001313_tpdbstring),
            1);
  EXPECT_TRUE(yEq_z_Q2971Types_0001313_tpdbstring(Back, D.S));
  yFree_z_Q2971Types_0001313_tpdbstring(&Back);
  EXPECT_EQ(ReadFrom("(. .)", Back, ySrtR_z_Q2971Types_0001313_tpdbstring), 1);
  EXPECT_EQ(Back.Length, 0);
}

TEST_F(TPManagerTest, TPDBStringReaderRefusals) {
  struct Case {
    std::string Text;
    std::string Printed;
  };
  // The element itself is well formed, so a refusal can only come from the brackets around it.
  const std::string Entry1 = EntryText(E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true));
  // A wrong opening bracket is reported at once. A wrong closing one is refused without a message,
  // so only the result 0 shows it.
  const Case Cases[] = {
      {"[ " + Entry1 + " ]", "String value should start with (.\n"},
      {"{ " + Entry1 + " }", "String value should start with (.\n"},
      {"(. " + Entry1 + " ]", ""},
      {"(. " + Entry1 + " }", ""},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    yString S{};
    Output Out;
    const int R = ReadFrom(C.Text, S, ySrtR_z_Q2971Types_0001313_tpdbstring);
    const std::string Printed = Out.Take();
    EXPECT_EQ(R, 0);
    EXPECT_EQ(Printed, C.Printed);
    // A refusal can come after an element was already read, so the string is freed in every case.
    yFree_z_Q2971Types_0001313_tpdbstring(&S);
  }
}

TEST_F(TPManagerTest, TPDBStringOperatorErrors) {
  Db D;
  const Entry A = E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true);
  const Entry B = E(MandatoryIEMissingTP, L(2, 0, Outgoing, SetupId), false);
  Entry Default{};
  yDef_z_Q2971Interface_4C_tpdbentry(&Default);
  struct Case {
    int Elements;
    SDL_Integer Index;
    Entry Got;
    const char *Reason; // null: no error
  };
  // A bad index is replaced by 1, which is why 0, -3 and 3 on a string of two all yield A and not
  // the nearer end. Only the empty string has nothing to fall back on and gives the default value.
  const Case Cases[] = {
      {0, 1, Default, "String is empty. Returns default value"},
      {2, 2, B, nullptr},
      {2, 0, A, "Index <= 0. Index set to 1"},
      {2, -3, A, "Index <= 0. Index set to 1"},
      {2, 3, A, "Index > string length. Index set to 1"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::to_string(C.Elements) + " elements, index " + std::to_string(C.Index));
    Db S;
    if (C.Elements > 0) S.Add(A);
    if (C.Elements > 1) S.Add(B);
    Output Out;
    const Entry Got = yExtr_z_Q2971Types_0001313_tpdbstring(S.S, C.Index);
    const std::string Printed = Out.Take();
    EXPECT_TRUE(Same(Got, C.Got));
    if (C.Reason == nullptr) {
      EXPECT_EQ(Printed, "");
    } else {
      EXPECT_NE(Printed.find("Extract in string sort"), std::string::npos) << Printed;
      EXPECT_NE(Printed.find(C.Reason), std::string::npos) << Printed;
    }
    // The pending error is cleared so that one case can't influence the next.
    xSysD.ErrorPending = 0;
  }
}

TEST_F(TPManagerTest, TPDBStringOtherOperatorErrors) {
  Db S;
  const Entry A = E(MessageTooShortTP, L(1, 0, Incoming, SetupId), true);
  const Entry B = E(MandatoryIEMissingTP, L(2, 0, Outgoing, SetupId), false);
  Entry Default{};
  yDef_z_Q2971Interface_4C_tpdbentry(&Default);
  // Runs one operator, returns what it printed and clears the error it left pending, so that the
  // calls below can follow one another.
  auto Printed = [](auto Run) {
    Output Out;
    Run();
    std::string P = Out.Take();
    xSysD.ErrorPending = 0;
    return P;
  };
  auto Has = [](const std::string &P, const char *Op, const char *Reason) {
    return P.find(Op) != std::string::npos && P.find(Reason) != std::string::npos;
  };
  Entry Got{};
  EXPECT_TRUE(Has(Printed([&] { Got = yFirst_z_Q2971Types_0001313_tpdbstring(S.S); }),
                  "First in String sort", "Length is zero"));
  EXPECT_TRUE(Same(Got, Default));
  EXPECT_TRUE(Has(Printed([&] { Got = yLast_z_Q2971Types_0001313_tpdbstring(S.S); }),
                  "Last in String sort", "Length is zero"));
  EXPECT_TRUE(Same(Got, Default));
  // A store through modify of the empty string leaves it empty.
  EXPECT_TRUE(Has(Printed([&] { *yAddr_z_Q2971Types_0001313_tpdbstring(&S.S, 1) = A; }),
                  "Modify of component of string sort", "String is empty. Returns default value"));
  EXPECT_EQ(S.S.Length, 0);
  EXPECT_EQ(S.S.First, nullptr);
  S.Add(A);
  S.Add(B);
  // Index 3 is past the length of 2 and becomes 1, so the store overwrites the first element.
  EXPECT_TRUE(Has(Printed([&] { *yAddr_z_Q2971Types_0001313_tpdbstring(&S.S, 3) = B; }),
                  "Modify of component of string sort", "Index > string length. Index set to 1"));
  EXPECT_TRUE(Same(yFirst_z_Q2971Types_0001313_tpdbstring(S.S), B));
  yString Sub{};
  // Start 2 with length 2 would end at 2+2-1 = 3, past the length of 2, so the result is empty.
  // Length 1 in the next call ends at 2 and is allowed.
  EXPECT_TRUE(Has(Printed([&] { Sub = ySubString_z_Q2971Types_0001313_tpdbstring(S.S, 2, 2); }),
                  "SubString in string sort",
                  "Start+Substring-1 length is greater than string length"));
  EXPECT_EQ(Sub.Length, 0);
  EXPECT_EQ(Printed([&] { Sub = ySubString_z_Q2971Types_0001313_tpdbstring(S.S, 2, 1); }), "");
  ASSERT_EQ(Sub.Length, 1);
  EXPECT_TRUE(Same(Sub.First->Data, B));
  yFree_z_Q2971Types_0001313_tpdbstring(&Sub);
}

TEST_F(TPManagerTest, ALongDatabaseIsWrittenUpToTheTextLimit) {
  Db D;
  // Every cr from 1000 to 1079 has four digits, so all the elements are written equally long.
  // Eighty of them need more room than the text may take.
  for (int I = 0; I < 80; ++I) D.Add(E(MessageTooShortTP, L(1000 + I, 0, Incoming, SetupId), true));
  const std::string Text = D.Text();
  EXPECT_EQ(Text.size(), 4999u);
  EXPECT_EQ(Text.substr(0, 3), "(. ");
  // The text is cut at the limit and not shortened to fit, so the closing bracket is missing and
  // the result can't be read back.
  EXPECT_NE(Text.substr(Text.size() - 3), " .)");
}

// ---------------------------------------------------------------------------
// Symbols.

std::vector<int> KindsOf(xIdNode Unit, int Count) {
  std::vector<int> K;
  // Count itself is included, so the result has Count + 1 kinds. Callers pass the number just
  // after the last symbol and expect xsk_NONE there.
  for (int S = 0; S <= Count; ++S) {
    // A look-up that leaves Kind alone shows up as -1.
    int Kind = -1;
    xSymbolRefOf(Unit, S, &Kind);
    K.push_back(Kind);
  }
  return K;
}

TEST_F(TPManagerTest, SymbolsOfTheManagerAndItsProcedures) {
  std::vector<int> Want(153, xsk_NONE);
  Want[0] = xsk_START;
  Want[1] = Want[2] = xsk_INPUT;
  // Each T stands for one of the 36 queries. Their inputs are 3 to 38 and their replies 39 to 74,
  // followed by pairs of call and next state from 80 to 151. T = 3 gives 3, 39, 80 and 81; T = 38
  // gives 38, 74, 150 and 151.
  for (int T = 3; T <= 38; ++T) {
    Want[T] = xsk_PCALL_INPUT;
    Want[T + 36] = xsk_PREPLY_OUTPUT;
    Want[2 * T + 74] = xsk_PCALL_CALL;
    Want[2 * T + 75] = xsk_PCALL_NEXTSTATE;
  }
  // The five numbers between the replies and the call pairs belong to the start and to the two
  // plain inputs: one next state, then a task and a next state for each input.
  Want[75] = Want[77] = Want[79] = xsk_NEXTSTATE;
  Want[76] = Want[78] = xsk_TASK;
  EXPECT_EQ(KindsOf(&yPrsR_z_Q2971Types_00013_tpmanager_pt.Id, 152), Want);
  EXPECT_EQ(yPrsR_z_Q2971Types_00013_tpmanager_pt.MaxSymbolNumber, 151);
  EXPECT_EQ(KindsOf(&yPrdR_z_Q2971Types_0001300_tpdbentryfind.Id, 9),
            (std::vector<int>{xsk_START, xsk_DECISION, xsk_TASK, xsk_DECISION, xsk_RETURN,
                              xsk_VALUECALL, xsk_TASK, xsk_RETURN, xsk_TASK, xsk_NONE}));
  EXPECT_EQ(KindsOf(&yPrdR_z_Q2971Types_0001301_tpdbentryadd.Id, 3),
            (std::vector<int>{xsk_START, xsk_TASK, xsk_RETURN, xsk_NONE}));
  EXPECT_EQ(KindsOf(&yPrdR_z_Q2971Types_0001302_locequal.Id, 6),
            (std::vector<int>{xsk_START, xsk_DECISION, xsk_RETURN, xsk_DECISION, xsk_RETURN,
                              xsk_RETURN, xsk_NONE}));
  // The procedures in declaration order: the three, then the queries.
  std::vector<std::string> Procedures;
  for (xIdNode K = yPrsR_z_Q2971Types_00013_tpmanager_pt.Id.First; K != nullptr; K = K->Suc)
    if (K->EC == xProcedureEC) Procedures.push_back(K->Name);
  std::vector<std::string> WantProcedures = {"TPDBEntryFind", "TPDBEntryAdd", "LocEqual"};
  for (const Query &Q : Queries) WantProcedures.push_back(Q.Name);
  EXPECT_EQ(Procedures, WantProcedures);
  // All the queries have the same shape, whatever they answer, so one expected list serves them
  // all. The three helper procedures were checked above and are skipped.
  for (xIdNode K = yPrsR_z_Q2971Types_00013_tpmanager_pt.Id.First; K != nullptr; K = K->Suc) {
    if (K->EC != xProcedureEC || K == &yPrdR_z_Q2971Types_0001300_tpdbentryfind.Id ||
        K == &yPrdR_z_Q2971Types_0001301_tpdbentryadd.Id ||
        K == &yPrdR_z_Q2971Types_0001302_locequal.Id)
      continue;
    EXPECT_EQ(KindsOf(K, 5), (std::vector<int>{xsk_START, xsk_DECISION, xsk_VALUECALL, xsk_RETURN,
                                               xsk_RETURN, xsk_NONE}))
        << K->Name;
  }
}

TEST_F(TPManagerTest, SymbolTablesPassTheWalk) {
  // The walk collects its findings in one text, so a failure prints them all together.
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
}

} // namespace
