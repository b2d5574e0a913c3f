// The encoder's symbols: stopped before every symbol over records that pass
// them all, the numbers the body passes to the monitor follow the numbering
// rule (derived here from the order of the symbols in the source and from
// where execution goes on after each call), meet the numbers given for the
// last elements, and agree with the symbol tables.
#include <map>
#include <set>

#include "tests/q2931/packages/encoder_fixture.h"
#include "monitor/monsysd.h"

namespace {

const xPrdIdStruct &Encoder = yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode;

int KindOf(xRefFunc Ref, int Symbol) {
  int Kind = -1;
  Ref(Symbol, &Kind);
  return Kind;
}

// What a stepped run shows of the encoder's own frame: each symbol with the
// source line of its hook, and the symbol at which it went on after each
// call (a stop in a frame it called lies between the two).
struct Observation {
  std::map<int, int> LineOf;
  std::map<int, std::set<int>> ContinuationOf;
  std::vector<int> Sequence;
};

class EncoderSymbolTest : public EncoderTest {
 protected:
  void Observe(const Msg &M, Observation &O) {
    SDL_Octet_String Result{0, 1, nullptr};
    Push(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(M, &Result));
    xMonD.StepSymbolCount = 1;
    int Last = -1;
    bool Called = false;
    while (Run() != 0) {
      xPrdNode F = Instance.ActivePrd;
      if (F->NameNode != &Encoder) {
        Called = true;
        continue;
      }
      const int N = F->RestartAddress;
      const int Line = xMonD.CurrentSourceLine;
      auto [At, New] = O.LineOf.emplace(N, Line);
      EXPECT_EQ(At->second, Line) << "symbol " << N << " at two places";
      if (Called && Last >= 0) O.ContinuationOf[Last].insert(N);
      O.Sequence.push_back(N);
      Last = N;
      Called = false;
    }
    xMonD.StepSymbolCount = 0;
    xFreeValue_SDL_Bit_String(&Result);
  }

  Observation ObserveAll() {
    Observation O;
    for (unsigned K = 0; K < VariantCount; ++K) {
      Message M;
      FillVariant(M.M, K, true);
      Observe(M.M, O);
    }
    for (const OctetExample &X : OctetExamples()) {
      Message M;
      X.Fill(M.M);
      // Without a maximum delay the call before the test of it goes on at
      // that test, which has no symbol of its own.
      const auto &D = M.M.ies.endToEndTransitDelay;
      if (M.M.ies.endToEndTransitDelayPresent && !D.maximumEndToEndTransitDelayPresent) continue;
      Observe(M.M, O);
    }
    return O;
  }
};

TEST_F(EncoderSymbolTest, NumbersFollowTheRule) {
  const Observation O = ObserveAll();
  const xRefFunc Ref = Encoder.yRef;
  // Every symbol is passed; the loops' re-entry points never are.
  for (int N = 5; N <= 553; ++N)
    EXPECT_EQ(O.LineOf.count(N), 1u) << "symbol " << N << " not passed";
  for (int N = 0; N <= 4; ++N) EXPECT_EQ(O.LineOf.count(N), 0u) << N;

  // A symbol is a call exactly when a frame of another procedure runs
  // before the encoder's next symbol, and each call goes on at one symbol.
  for (const auto &[N, Line] : O.LineOf) {
    const bool Call = O.ContinuationOf.count(N) != 0;
    EXPECT_EQ(KindOf(Ref, N) == 16, Call) << "symbol " << N;
    if (Call) {
      EXPECT_EQ(O.ContinuationOf.at(N).size(), 1u) << "call " << N;
    }
  }

  // The rule: 1 to 4 the loops, then the symbols where execution goes on
  // after a call, in the order of the calls, then the others, all in the
  // order in which they appear (the source order of the body).
  std::map<int, int> ByLine; // line -> number
  for (const auto &[N, Line] : O.LineOf) ByLine[Line] = N;
  ASSERT_EQ(ByLine.size(), O.LineOf.size()) << "two symbols on one line";
  std::map<int, int> Derived; // number seen -> number by the rule
  int Next = 5;
  for (const auto &[Line, N] : ByLine) {
    if (!O.ContinuationOf.count(N)) continue;
    const int Continuation = *O.ContinuationOf.at(N).begin();
    if (!Derived.count(Continuation)) Derived[Continuation] = Next++;
  }
  EXPECT_EQ(Next, 185);
  for (const auto &[Line, N] : ByLine)
    if (!Derived.count(N)) Derived[N] = Next++;
  EXPECT_EQ(Next, 554);
  for (const auto &[N, ByRule] : Derived)
    EXPECT_EQ(N, ByRule) << "the symbol at line " << O.LineOf.at(N);
}

// The numbers given for the elements from the causes to the end, element by
// element, as the encoder passes them.
TEST_F(EncoderSymbolTest, NumbersOfTheLastElements) {
  struct Case {
    const char *Name;
    std::function<void(Msg &)> Fill;
    std::vector<int> Symbols; // from the causes' presence test to the return
  };
  const std::vector<int> Tail = {512, 517, 172, 176, 181, 184, 551, 552, 553};
  auto From = [](std::vector<int> Head, const std::vector<int> &Rest) { return Join(Head, Rest); };
  const std::vector<int> AfterCauses = {476, 143, 151, 155, 158, 161};
  const Case Cases[] = {
      {"one cause with diagnostics",
       [](Msg &X) {
         const std::vector<int> D = {1};
         AddCause(X, 2, 16, &D);
       },
       From(From({130, 471, 472, 473, 131, 474, 132, 133, 475, 134, 135, 472}, AfterCauses), Tail)},
      {"connection identifier, VCI 31",
       [](Msg &X) {
         SetConnection(X, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D1_anyvci, 0, 31);
       },
       From({130, 476, 477, 136, 478, 480, 481, 483, 137, 484, 138, 139,
             485, 486, 140, 487, 141, 142, 143, 151, 155, 158, 161},
            Tail)},
      {"transit delay with maximum, QoS, restart, sending complete",
       [](Msg &X) {
         const int Max = 1000;
         SetDelay(X, 300, &Max);
         X.ies.qualityOfServiceParameterPresent = SDL_True;
         SetRestart(X, z_AppQ2931ss_1N1_allvccontrolledbysignallingchannel);
         X.ies.broadbandSendingCompletePresent = SDL_True;
       },
       From({130, 476, 143, 488, 144, 489, 145, 490, 146, 147, 148, 491, 149, 150, 151, 492,
             152, 493, 153, 154, 155, 494, 156, 495, 497, 157, 158, 499, 159, 500, 160, 161},
            Tail)},
      {"transit network selection",
       [](Msg &X) {
         AddTNS(X, z_AppQ2931ss_1O2_internationalnetworkidentification,
                z_AppQ2931ss_1P2_datanetworkidentificationcode, "1");
       },
       From(From({130}, AfterCauses),
            Join({501, 502, 503, 162, 504, 507, 508, 511, 163, 164, 165, 502}, Tail))},
      {"facility, notification, OAM, endpoint reference and state",
       [](Msg &X) {
         AddFacility(X, {0xA1});
         SetNotification(X, {1});
         SetOAM(X, z_AppQ2931ss_1I1_aggregateshaping, z_AppQ2931ss_1J1_oamf5flowmandatory,
                z_AppQ2931ss_1K0_nouseroriginatedfaultmgmtindications, z_AppQ2931ss_1L2_percent1,
                z_AppQ2931ss_1L1_percent01);
         SetER(X, false, 7);
         SetES(X, z_AppQ2931ss_1G6_droppartyinitiated);
       },
       From(From({130}, AfterCauses),
            {512, 513, 514, 515, 166, 516, 167, 168, 169, 514, 517, 518, 170, 519, 171, 172,
             520, 173, 521, 523, 524, 525, 526, 527, 174, 531, 532, 534, 175, 176, 536, 177,
             537, 178, 538, 540, 179, 180, 181, 541, 182, 542, 548, 183, 184, 551, 552, 553})},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    Message M;
    C.Fill(M.M);
    Observation O;
    Observe(M.M, O);
    const auto First = std::find(O.Sequence.begin(), O.Sequence.end(), 130);
    ASSERT_NE(First, O.Sequence.end());
    EXPECT_EQ(std::vector<int>(First, O.Sequence.end()), C.Symbols);
  }
}

TEST_F(EncoderSymbolTest, SymbolTables) {
  const xRefFunc Ref = Encoder.yRef;
  std::map<int, int> Count;
  for (int N = 0; N <= 553; ++N) ++Count[KindOf(Ref, N)];
  EXPECT_EQ(Count[0], 1);
  EXPECT_EQ(Count[5], 167);
  EXPECT_EQ(Count[9], 127);
  EXPECT_EQ(Count[16], 258);
  EXPECT_EQ(Count[23], 1);
  EXPECT_EQ(Count.size(), 5u);
  for (int N = 1; N <= 4; ++N) EXPECT_EQ(KindOf(Ref, N), 9);
  EXPECT_EQ(KindOf(Ref, 553), 23);
  int Kind = 0;
  EXPECT_STREQ(Ref(554, &Kind), "");
  EXPECT_EQ(Kind, 29);
  EXPECT_STREQ(Ref(-1, &Kind), "");
  EXPECT_EQ(Kind, 29);
  EXPECT_EQ(std::string(Ref(130, &Kind)).rfind("#QRVREF(TEXT,", 0), 0u);

  // The local procedures: kinds per number, highest number, counters.
  struct Local {
    const xPrdIdStruct *Prd;
    const char *Name;
    std::vector<int> Kinds;
  };
  const Local Locals[] = {
      {&yPrdR_z_Q2931ssTypes_0042N146_osia5append, "osIA5Append", {0, 9, 5, 9, 16, 23}},
      {&yPrdR_z_Q2931ssTypes_0042N147_erroroccured, "errorOccured", {0, 5, 23}},
      {&yPrdR_z_Q2931ssTypes_0042N148_osconcat, "osConcat", {0, 5, 23}},
      {&yPrdR_z_Q2931ssTypes_0042N149_osappend, "osAppend", {0, 5, 23}},
      {&yPrdR_z_Q2931ssTypes_0042N14A_osieappend, "osIEAppend", {0, 16, 16, 16, 23, 16}},
      {&yPrdR_z_Q2931ssTypes_0042N14B_oserappend, "osERAppend", {0, 16, 16, 16, 23, 9, 16, 16}},
      {&yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength, "osIEWriteLength", {0, 5, 5, 5, 23}},
  };
  for (const Local &L : Locals) {
    SCOPED_TRACE(L.Name);
    EXPECT_STREQ(L.Prd->Id.Name, L.Name);
    EXPECT_EQ(L.Prd->Id.Parent, &Encoder.Id);
    EXPECT_EQ(L.Prd->MaxSymbolNumber, static_cast<int>(L.Kinds.size()) - 1);
    for (int N = 0; N < static_cast<int>(L.Kinds.size()); ++N)
      EXPECT_EQ(KindOf(L.Prd->yRef, N), L.Kinds[N]) << N;
    EXPECT_EQ(KindOf(L.Prd->yRef, static_cast<int>(L.Kinds.size())), 29);
  }
  EXPECT_STREQ(Encoder.Id.Name, "Q2931ssEncode");
  EXPECT_EQ(Encoder.MaxSymbolNumber, 553);
  EXPECT_EQ(Encoder.Id.Parent, &yPrsR_z_Q2931ssTypes_0042N_coord_pt.Id);
}

// Coverage: each symbol passed adds one to its counter in the descriptor.
TEST_F(EncoderSymbolTest, CoverageCountsEverySymbolPassed) {
  std::vector<int32_t> Before(Encoder.CoverageArray, Encoder.CoverageArray + 554);
  Message M(z_AppQ2931ss_000C_statusmsgid);
  SetCallState(M.M, z_AppQ2931ss_0Y9_activestate);
  AddCause(M.M, 0, 96);
  AddCause(M.M, 0, 97);
  ASSERT_TRUE(CodeSDL(M.M, false).Finished);
  auto Added = [&](int N) { return Encoder.CoverageArray[N] - Before[static_cast<size_t>(N)]; };
  EXPECT_EQ(Added(185), 1);
  EXPECT_EQ(Added(392), 1); // call state present
  EXPECT_EQ(Added(404), 1); // active
  EXPECT_EQ(Added(472), 3); // the causes' loop: two items and the end
  EXPECT_EQ(Added(474), 2);
  EXPECT_EQ(Added(475), 0); // no diagnostics
  EXPECT_EQ(Added(553), 1);
  EXPECT_EQ(Added(2), 0);
}

} // namespace
