// The walks of the network access point over its call table acs pass the
// entries that they only step over at once while nothing watches their
// symbols, and one symbol at a time while a trace does: the same results,
// the same table after them, every symbol counted as often.
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "q2931/packages/netapprocedures.h"
#include "tests/q2931/packages/accesspoints/ap_system.h"
#include "tests/support/symbols_passed.h"

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_001705_firstmsgofcrtrunk,
    yPrdR_z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk,
    yPrdR_z_Q2931ssTypes_001707_firstoutpidofcrtrunk,
    yPrdR_z_Q2931ssTypes_001708_firstinpidofcrtrunk,
    yPrdR_z_Q2931ssTypes_001709_firstincrerofoutcrertrunk,
    yPrdR_z_Q2931ssTypes_00170A_firstinpidofcrertrunk,
    yPrdR_z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk,
    yPrdR_z_Q2931ssTypes_00170C_firstinpidofincrertrunk,
    yPrdR_z_Q2931ssTypes_00170D_firstoutpidofcrertrunk,
    yPrdR_z_Q2931ssTypes_00170E_firstoutpidofincrtrunk,
    yPrdR_z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk,
    yPrdR_z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk,
    yPrdR_z_Q2931ssTypes_00170H_deleteinpidofcrtrunk,
    yPrdR_z_Q2931ssTypes_00170I_deleteinpidofcrertrunk,
    yPrdR_z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk,
    yPrdR_z_Q2931ssTypes_00170K_deletepidoftrunk, yPrdR_z_Q2931ssTypes_00170M_allinpidofcrtrunk,
    yPrdR_z_Q2931ssTypes_00170N_allerofoutcrtrunk, yPrdR_z_Q2931ssTypes_00170O_allerofcrtrunk,
    yPrdR_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk, yPrdR_z_Q2931ssTypes_00170Q_allpidofnottrunk,
    yPrdR_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk;

namespace {

// The tables and lists of the test are short: a chain longer than this has
// a cycle, which a walk along it reports instead of following for ever.
constexpr size_t kMostEntries = 100;

// An entry's fields that the walks read or change.
struct Entry {
  int In, Out; // the leg's PId's instance number, 0 for null
  int InCR, OutCR, InER, OutER, OutTrunk, InTrunk;
  bool Ptmp;
  bool operator==(const Entry &) const = default;
};
void PrintTo(const Entry &E, std::ostream *Out) {
  *Out << "{in " << E.In << " out " << E.Out << " cr " << E.InCR << "/" << E.OutCR
       << (E.Ptmp ? "" : " no ptmp") << "}";
}

struct Outcome {
  std::string Result;
  std::vector<Entry> After;
  std::vector<int32_t> Counted; // per symbol, by the walk
  bool operator==(const Outcome &) const = default;
};
void PrintTo(const Outcome &O, std::ostream *Out) {
  *Out << O.Result << ";";
  for (const Entry &E : O.After) PrintTo(E, Out);
  *Out << "; counted";
  for (int32_t C : O.Counted) *Out << " " << C;
}

class NetAPWalkTest : public NetAPTest {
 protected:
  // Twelve entries: calls from trunk 1 to trunk 2 with the outgoing call
  // reference 5 (without their incoming leg) at the first, the sixth and
  // the last; calls from trunk 3 to trunk 1 between them, but for the
  // eleventh, from trunk 3 to trunk 3, whose legs have the same call
  // reference (111) and endpoint reference (11, not the flag of the others'
  // outgoing legs): the only entry that any query or deletion with those
  // keys finds.
  void Fill() {
    yACS &A = V()->acs;
    yAss_z_Q2931ssTypes_00170W_activecallstring(
        &A, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
    yNetAPMsg M;
    std::memset(static_cast<void *>(&M), 0, sizeof M);
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
    for (int I = 1; I <= 12; ++I) {
      const bool Match = I == 1 || I == 6 || I == 12, Same = I == 11;
      const SDL_PId In = Match ? xSysD.NullPId : Peers[0], Out = Peers[I % 2];
      yAC E = yMake_z_Q2931ssTypes_00170V_activecall(In, Out, CR(false, 100 + I), ER(false, I),
                                                     CR(false, Match  ? 5
                                                               : Same ? 111
                                                                      : 200 + I),
                                                     ER(!Same, I),
                                                     Match  ? 2
                                                     : Same ? 3
                                                            : 1,
                                                     Match ? 1 : 3, SDL_True, M);
      yConcatInto_z_Q2931ssTypes_00170W_activecallstring(
          &A, yMkString_z_Q2931ssTypes_00170W_activecallstring(E));
    }
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  }
  std::vector<Entry> Table() {
    std::vector<Entry> R;
    for (auto *N = V()->acs.First; N != nullptr; N = N->Suc) {
      if (R.size() == kMostEntries) {
        ADD_FAILURE() << "the table's chain runs in a cycle";
        break;
      }
      const yAC &E = N->Data;
      R.push_back({xIsNull(E.inpid) ? 0 : E.inpid.InstNr, xIsNull(E.outpid) ? 0 : E.outpid.InstNr,
                   E.incr.cRValue, E.outcr.cRValue, E.iner.eRValue, E.outer.eRValue, E.outtrunk,
                   E.intrunk, E.ptmpAllowed != SDL_False});
    }
    return R;
  }
  static bool xIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }
  // Runs the procedure of Frame in the access point, as its transitions
  // call one.
  void RunProcedure(xPrdNode Frame) {
    xPrsNode P = AP.LocalPId->PrsP;
    const int Restart = P->RestartAddress, Call = P->CallAddress;
    xAddPrdCall(Frame, P, -1, Restart);
    Frame->RestartPRD(P, Frame);
    P->RestartAddress = Restart;
    P->CallAddress = Call;
  }
  Outcome Walk(xPrdIdStruct &Member, const std::function<std::string()> &Run, bool Traced) {
    Fill();
    Outcome O;
    O.Counted = SymbolsPassed(Member, Traced, [&] { O.Result = Run(); });
    O.After = Table();
    return O;
  }
  // The numbers that Number gives for the elements of a list, in order.
  template <class List, class Of>
  static std::string Numbers(const List &S, Of Number) {
    std::string R;
    size_t Steps = 0;
    for (auto *N = S.First; N != nullptr && ++Steps <= kMostEntries; N = N->Suc)
      R += std::to_string(Number(N->Data)) + " ";
    return R;
  }
  static std::string PIds(const yPIdS &S) {
    return Numbers(S, [](const SDL_PId &P) { return P.InstNr; });
  }
  static std::string ERs(const yERS &S) {
    return Numbers(S, [](const yER &E) { return E.eRValue; });
  }
  static std::string CRs(const yCRS &S) {
    return Numbers(S, [](const yCR &C) { return C.cRValue; });
  }
  SDL_PId Peers[2];
};

TEST_F(NetAPWalkTest, WalksCountEverySymbolAsTheyDoOneAtATime) {
  Peers[0] = NewPeer();
  Peers[1] = NewPeer();
  const yCR Five = CR(false, 5), NoCall = CR(false, 99), InOfEleventh = CR(false, 111);
  auto Query = [this](yQuery Q, yCR Cr, yTrunk Trunk) {
    return [this, Q, Cr, Trunk] {
      yCR Out1 = CR(true, 0);
      SDL_PId Got = xSysD.NullPId;
      RunProcedure(yCall_query(Q, Cr, nullptr, Trunk, &Out1, nullptr, nullptr, &Got));
      return std::to_string(Got.InstNr) + " " + std::to_string(Out1.cRValue);
    };
  };
  struct Case {
    xPrdIdStruct &Member;
    std::function<std::string()> Run;
  };
  std::vector<Case> Cases = {
      {yPrdR_z_Q2931ssTypes_001707_firstoutpidofcrtrunk,
       Query(yQuery::firstOutPIdOfCRTrunk, Five, 2)},
      {yPrdR_z_Q2931ssTypes_001707_firstoutpidofcrtrunk,
       Query(yQuery::firstOutPIdOfCRTrunk, NoCall, 2)},
      {yPrdR_z_Q2931ssTypes_001708_firstinpidofcrtrunk,
       Query(yQuery::firstInPIdOfCRTrunk, InOfEleventh, 3)},
      // The three calls go: the first, one in the middle and the last.
      {yPrdR_z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk,
       [this, Five] {
         RunProcedure(yCall_delete(yDelete::OutPIdOfCRTrunk, Five, nullptr, 2));
         return std::string();
       }},
      {yPrdR_z_Q2931ssTypes_00170K_deletepidoftrunk,
       [this] {
         RunProcedure(yCall_deletePIdOfTrunk(2));
         return std::string();
       }},
      {yPrdR_z_Q2931ssTypes_00170M_allinpidofcrtrunk,
       [this, Five] {
         yPIdS Got{};
         yCRS Crs{};
         yDef_z_Q2931ssTypes_00170Y_pidstring(&Got);
         yDef_z_Q2931ssTypes_00170Z_crstring(&Crs);
         RunProcedure(yCall_allInPIdOfCRTrunk(Five, 2, &Crs, &Got));
         const std::string R = PIds(Got) + "/ " + CRs(Crs);
         yFree_z_Q2931ssTypes_00170Y_pidstring(&Got);
         yFree_z_Q2931ssTypes_00170Z_crstring(&Crs);
         return R;
       }},
      {yPrdR_z_Q2931ssTypes_00170N_allerofoutcrtrunk,
       [this, Five] {
         yERS Got{};
         yDef_z_Q2931ssTypes_00170X_erstring(&Got);
         RunProcedure(yCall_allEROfOutCRTrunk(Five, 2, &Got));
         const std::string R = ERs(Got);
         yFree_z_Q2931ssTypes_00170X_erstring(&Got);
         return R;
       }},
      {yPrdR_z_Q2931ssTypes_00170O_allerofcrtrunk,
       [this, InOfEleventh] {
         yERS Got{};
         yCR OutCR = CR(true, 0);
         yTrunk OutTrunk = 0;
         yDef_z_Q2931ssTypes_00170X_erstring(&Got);
         RunProcedure(yCall_allEROfCRTrunk(InOfEleventh, 3, &OutCR, &OutTrunk, &Got));
         const std::string R =
             ERs(Got) + "/ " + std::to_string(OutCR.cRValue) + " " + std::to_string(OutTrunk);
         yFree_z_Q2931ssTypes_00170X_erstring(&Got);
         return R;
       }},
      {yPrdR_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk,
       [this, Five] {
         yPIdS Got{};
         yCRS Crs{};
         yERS Ers{};
         yDef_z_Q2931ssTypes_00170Y_pidstring(&Got);
         yDef_z_Q2931ssTypes_00170Z_crstring(&Crs);
         yDef_z_Q2931ssTypes_00170X_erstring(&Ers);
         RunProcedure(yCall_allInCRERPIdOfCRTrunk(Five, 2, &Crs, &Ers, &Got));
         const std::string R = PIds(Got) + "/ " + CRs(Crs) + "/ " + ERs(Ers);
         yFree_z_Q2931ssTypes_00170Y_pidstring(&Got);
         yFree_z_Q2931ssTypes_00170Z_crstring(&Crs);
         yFree_z_Q2931ssTypes_00170X_erstring(&Ers);
         return R;
       }},
      {yPrdR_z_Q2931ssTypes_00170Q_allpidofnottrunk,
       [this] {
         yPIdS Got{}, Kept{};
         yCRS Crs{};
         yDef_z_Q2931ssTypes_00170Y_pidstring(&Got);
         yDef_z_Q2931ssTypes_00170Y_pidstring(&Kept);
         yDef_z_Q2931ssTypes_00170Z_crstring(&Crs);
         RunProcedure(yCall_allPIdOfNotTrunk(2, &Crs, &Kept, &Got));
         const std::string R = PIds(Got) + "/ " + CRs(Crs) + "/ " + PIds(Kept);
         yFree_z_Q2931ssTypes_00170Y_pidstring(&Got);
         yFree_z_Q2931ssTypes_00170Y_pidstring(&Kept);
         yFree_z_Q2931ssTypes_00170Z_crstring(&Crs);
         return R;
       }},
      // The calls from trunk 1 lose point-to-multipoint, the others step
      // over.
      {yPrdR_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk,
       [this] {
         RunProcedure(yCall_changePTMPAllowedOfTrunk(1));
         return std::string();
       }},
  };
  // Every query and every deletion of one leg with the keys of the
  // eleventh entry: ten rounds step over the entries before it.
  const yER ErOfEleventh = ER(false, 11);
  const std::pair<yQuery, xPrdIdStruct *> Queries[] = {
      {yQuery::firstMsgOfCRTrunk, &yPrdR_z_Q2931ssTypes_001705_firstmsgofcrtrunk},
      {yQuery::firstOutPIdOfOutCRERTrunk, &yPrdR_z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk},
      {yQuery::firstOutPIdOfCRTrunk, &yPrdR_z_Q2931ssTypes_001707_firstoutpidofcrtrunk},
      {yQuery::firstInPIdOfCRTrunk, &yPrdR_z_Q2931ssTypes_001708_firstinpidofcrtrunk},
      {yQuery::firstInCREROfOutCRERTrunk, &yPrdR_z_Q2931ssTypes_001709_firstincrerofoutcrertrunk},
      {yQuery::firstInPIdOfCRERTrunk, &yPrdR_z_Q2931ssTypes_00170A_firstinpidofcrertrunk},
      {yQuery::firstOutCREROfInCRERTrunk, &yPrdR_z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk},
      {yQuery::firstInPIdOfInCRERTrunk, &yPrdR_z_Q2931ssTypes_00170C_firstinpidofincrertrunk},
      {yQuery::firstOutPIdOfCRERTrunk, &yPrdR_z_Q2931ssTypes_00170D_firstoutpidofcrertrunk},
      {yQuery::firstOutPIdOfInCRTrunk, &yPrdR_z_Q2931ssTypes_00170E_firstoutpidofincrtrunk},
      {yQuery::firstInPIdOfOutCRInTrunk, &yPrdR_z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk}};
  for (const auto &[Q, Member] : Queries) {
    Cases.push_back({*Member, [this, Q, InOfEleventh, ErOfEleventh] {
                       // Out1 to Out3 take a call reference, an endpoint
                       // reference and a trunk, where a query has them; the
                       // result is a message, a Boolean or a PId.
                       yCR OutCR = CR(true, 0);
                       yER OutER = ER(true, 0);
                       yTrunk OutTrunk = 0;
                       SDL_PId Pid = xSysD.NullPId;
                       SDL_Boolean Found = SDL_False;
                       yNetAPMsg Msg;
                       std::memset(static_cast<void *>(&Msg), 0, sizeof Msg);
                       yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
                       void *Result = &Pid;
                       if (Q == yQuery::firstMsgOfCRTrunk) Result = &Msg;
                       if (Q == yQuery::firstInCREROfOutCRERTrunk ||
                           Q == yQuery::firstOutCREROfInCRERTrunk)
                         Result = &Found;
                       RunProcedure(yCall_query(Q, InOfEleventh, &ErOfEleventh, 3, &OutCR, &OutER,
                                                &OutTrunk, Result));
                       yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
                       return std::to_string(Pid.InstNr) + " " + std::to_string(Found) + " " +
                              std::to_string(OutCR.cRValue) + " " + std::to_string(OutER.eRValue) +
                              " " + std::to_string(OutTrunk);
                     }});
  }
  const std::pair<yDelete, xPrdIdStruct *> Deletions[] = {
      {yDelete::OutPIdOfCRTrunk, &yPrdR_z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk},
      {yDelete::InPIdOfCRTrunk, &yPrdR_z_Q2931ssTypes_00170H_deleteinpidofcrtrunk},
      {yDelete::InPIdOfCRERTrunk, &yPrdR_z_Q2931ssTypes_00170I_deleteinpidofcrertrunk},
      {yDelete::OutPIdOfCRERTrunk, &yPrdR_z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk}};
  for (const auto &[D, Member] : Deletions) {
    Cases.push_back({*Member, [this, D, InOfEleventh, ErOfEleventh] {
                       RunProcedure(yCall_delete(D, InOfEleventh, &ErOfEleventh, 3));
                       return std::string();
                     }});
  }
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Member.Id.Name);
    const Outcome AtOnce = Walk(C.Member, C.Run, false);
    EXPECT_EQ(Walk(C.Member, C.Run, true), AtOnce);
  }
  // What the deletion leaves: the nine calls between the three.
  const Outcome Deleted =
      Walk(yPrdR_z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk, Cases[3].Run, false);
  ASSERT_EQ(Deleted.After.size(), 9u);
  for (const Entry &E : Deleted.After) EXPECT_NE(E.OutCR, 5);
  // A query that finds nothing tests every entry and the end.
  EXPECT_EQ(Walk(yPrdR_z_Q2931ssTypes_001707_firstoutpidofcrtrunk, Cases[1].Run, false).Counted[3],
            13);
  yAss_z_Q2931ssTypes_00170W_activecallstring(
      &V()->acs, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
}

// A walk learns which symbols its rounds pass from a round that runs one
// symbol at a time undisturbed. Here the first round the walk steps over
// stops before its second symbol, as a Return typed while only the keyboard
// is polled stops it, and goes on from there, counting that symbol again:
// it teaches nothing, and the walk and the walks after it count every
// symbol as they do one at a time.
TEST_F(NetAPWalkTest, ARoundThatStopsTeachesTheWalkNothing) {
  Peers[0] = NewPeer();
  Peers[1] = NewPeer();
  xForgetRoundShapes();
  xPrdIdStruct &Member = yPrdR_z_Q2931ssTypes_001708_firstinpidofcrtrunk;
  // The eleventh entry is the first that matches.
  const yCR InOfEleventh = CR(false, 111);
  SDL_PId Got = xSysD.NullPId;
  yCR Out1 = CR(true, 0);
  auto Call = [&] {
    return yCall_query(yQuery::firstInPIdOfCRTrunk, InOfEleventh, nullptr, 3, &Out1, nullptr,
                       nullptr, &Got);
  };
  Fill();
  const std::vector<int32_t> Before(Member.CoverageArray,
                                    Member.CoverageArray + Member.MaxSymbolNumber + 1);
  const int SavedNoTrace = xMonD.NoTraceAnywhere, SavedPolling = xMonD.KeyboardPolling;
  xMonD.NoTraceAnywhere = 1;
  xMonD.KeyboardPolling = 1;
  xMonitorSettingsChanged();
  // Two symbols pass before the keyboard is polled (the walk's first and
  // the first round's first), and it finds a line.
  xSysD.KeyboardSkip = 2;
  xSysD.UICommandPending = 1;
  xPrsNode P = AP.LocalPId->PrsP;
  const int Restart = P->RestartAddress, CallAddress = P->CallAddress;
  xPrdNode Frame = Call();
  xAddPrdCall(Frame, P, -1, Restart);
  EXPECT_EQ(Frame->RestartPRD(P, Frame), 1);
  EXPECT_EQ(Frame->RestartAddress, 5);
  xSysD.UICommandPending = 0;
  xMonD.MonitorInterrupt = 0;
  // Resumed where it stopped, with the keyboard polled only much later.
  xSysD.KeyboardSkip = 4096;
  Frame->RestartPRD(P, Frame);
  P->RestartAddress = Restart;
  P->CallAddress = CallAddress;
  xMonD.NoTraceAnywhere = SavedNoTrace;
  xMonD.KeyboardPolling = SavedPolling;
  xMonitorSettingsChanged();
  std::vector<int32_t> Stopped;
  for (int32_t S = 0; S <= Member.MaxSymbolNumber; ++S)
    Stopped.push_back(Member.CoverageArray[S] - Before[S]);
  EXPECT_EQ(Got.InstNr, Peers[0].InstNr);

  auto Run = [&] {
    RunProcedure(Call());
    return std::to_string(Got.InstNr);
  };
  const Outcome OneByOne = Walk(Member, Run, true);
  // Each symbol as often as one at a time, and the one it stopped before
  // once more.
  std::vector<int32_t> Expected = OneByOne.Counted;
  ++Expected[5];
  EXPECT_EQ(Stopped, Expected);
  EXPECT_EQ(Walk(Member, Run, false), OneByOne);
  yAss_z_Q2931ssTypes_00170W_activecallstring(
      &V()->acs, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
}

} // namespace
