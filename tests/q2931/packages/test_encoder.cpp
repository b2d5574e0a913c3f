// The message encoder: the octet examples through the plain coding and the
// SDL procedure (run straight and stopped before every symbol), whole
// messages, the procedure against the plain coding over a family of
// records, and its failure paths.
#include "tests/q2931/packages/encoder_fixture.h"
#include "monitor/monsysd.h"

namespace {

using enum xQ2931CodePoint;

std::string Hex(const std::vector<int> &V) {
  std::string S;
  char B[4];
  for (int O : V) {
    std::snprintf(B, sizeof B, "%02X ", O);
    S += B;
  }
  return S;
}

TEST_F(EncoderTest, OctetExamples) {
  for (const OctetExample &X : OctetExamples()) {
    SCOPED_TRACE(X.Name);
    Message M;
    X.Fill(M.M);
    const std::vector<int> Expected = WithHeader(0x01, X.Elements);
    const PlainCoding P = CodePlain(M.M);
    EXPECT_TRUE(P.Complete);
    EXPECT_EQ(Hex(P.Octets), Hex(Expected));
    EXPECT_EQ(P.Problems, X.Problems);
    const SdlCoding Straight = CodeSDL(M.M, false);
    EXPECT_TRUE(Straight.Finished);
    EXPECT_EQ(Hex(Straight.Octets), Hex(Expected));
    EXPECT_EQ(Straight.ErrorCalls, static_cast<int>(X.Problems.size()));
    const SdlCoding Stepped = CodeSDL(M.M, true);
    EXPECT_TRUE(Stepped.Finished);
    EXPECT_EQ(Hex(Stepped.Octets), Hex(Expected));
    EXPECT_EQ(Stepped.Problems, X.Problems);
  }
}

TEST_F(EncoderTest, EmptyRecordGivesTheNineHeaderOctets) {
  Message M(z_AppQ2931ss_000C_statusmsgid);
  const std::vector<int> Header = {0x09, 0x03, 0x00, 0x00, 0x00, 0x7D, 0x82, 0x00, 0x00};
  EXPECT_EQ(CodePlain(M.M).Octets, Header);
  // The result variable's old octets are released when it takes the result.
  EXPECT_EQ(CodeSDL(M.M, false, {1, 2, 3, 4}).Octets, Header);
}

TEST_F(EncoderTest, HeaderOctets) {
  struct Case {
    SDL_Integer Type;
    bool Flag;
    int Value;
    std::vector<int> Octets25; // call reference and message type
  };
  const Case Cases[] = {
      {z_AppQ2931ss_0002_setupmsgid, true, 0, {0x80, 0x00, 0x00, 0x05}},
      {z_AppQ2931ss_0002_setupmsgid, false, 8388607, {0x7F, 0xFF, 0xFF, 0x05}},
      {z_AppQ2931ss_0002_setupmsgid, true, 8388607, {0xFF, 0xFF, 0xFF, 0x05}},
      {z_AppQ2931ss_000D_addpartymsgid, false, 0x123456, {0x12, 0x34, 0x56, 0x80}},
      // A value of 2^23 or more loses its upper bits.
      {z_AppQ2931ss_0009_facilitymsgid, false, 8388608 + 5, {0x00, 0x00, 0x05, 0x62}},
      {z_AppQ2931ss_000J_unknownmsgid, false, 1, {0x00, 0x00, 0x01, 0x00}},
      {z_AppQ2931ss_000I_partyalertingmsgid, false, 1, {0x00, 0x00, 0x01, 0x85}},
      {z_AppQ2931ss_000B_statusenquirymsgid, false, 1, {0x00, 0x00, 0x01, 0x75}},
      {z_AppQ2931ss_000A_notifymsgid, false, 1, {0x00, 0x00, 0x01, 0x6E}},
  };
  for (const Case &C : Cases) {
    Message M(C.Type);
    M.M.callReference = yMake_z_AppQ2931ss_01_callreference(C.Flag, C.Value);
    const std::vector<int> Expected = Join(Join({0x09, 0x03}, C.Octets25), {0x82, 0x00, 0x00});
    EXPECT_EQ(Hex(CodePlain(M.M).Octets), Hex(Expected)) << C.Value;
    EXPECT_EQ(Hex(CodeSDL(M.M, false).Octets), Hex(Expected)) << C.Value;
  }
}

// The endpoint reference's second octet: 0x91 in a SETUP, 0x86 elsewhere.
TEST_F(EncoderTest, EndpointReferenceInstructionOctetDependsOnTheMessageType) {
  for (SDL_Integer Type = 0; Type < 20; ++Type) {
    Message M(Type);
    SetER(M.M, true, 5);
    const int Octet2 = Type == z_AppQ2931ss_0002_setupmsgid ? 0x91 : 0x86;
    const int Code =
        xQ2931CodeOfLiteral(yCodes_z_Q2931ssTypes_0042N, xQ2931Field::MessageType, Type);
    const std::vector<int> Expected =
        WithHeader(Code < 0 ? 0 : Code, {0x54, Octet2, 0x00, 0x03, 0x00, 0x80, 0x05});
    EXPECT_EQ(Hex(CodePlain(M.M).Octets), Hex(Expected)) << Type;
    EXPECT_EQ(Hex(CodeSDL(M.M, false).Octets), Hex(Expected)) << Type;
  }
}

TEST_F(EncoderTest, MessageLengthCountsEverythingAfterTheHeader) {
  Message M(z_AppQ2931ss_0006_releasemsgid);
  for (int K = 0; K < 100; ++K) AddCause(M.M, 0, K);
  const std::vector<int> O = CodeSDL(M.M, false).Octets;
  ASSERT_EQ(O.size(), 9u + 600u);
  EXPECT_EQ(O[7], 0x02);
  EXPECT_EQ(O[8], 0x58);
  EXPECT_EQ(O, CodePlain(M.M).Octets);
}

// The procedure against the plain coding, over records that take every
// path; a run stopped before every symbol gives what a straight run gives.
TEST_F(EncoderTest, ProcedureAgreesWithThePlainCoding) {
  for (unsigned K = 0; K < VariantCount; ++K) {
    SCOPED_TRACE(K);
    Message M;
    FillVariant(M.M, K, false);
    const PlainCoding P = CodePlain(M.M);
    ASSERT_TRUE(P.Complete);
    const SdlCoding S = CodeSDL(M.M, false);
    ASSERT_TRUE(S.Finished);
    EXPECT_EQ(S.Octets, P.Octets);
    EXPECT_EQ(S.ErrorCalls, static_cast<int>(P.Problems.size()));
    if (K % 16 == 0) {
      const SdlCoding Stepped = CodeSDL(M.M, true);
      EXPECT_EQ(Stepped.Octets, P.Octets);
      EXPECT_EQ(Stepped.Problems, P.Problems);
    }
  }
}

// A value outside its sort stops the procedure in the decision error; the
// result variable keeps what it held.
TEST_F(EncoderTest, ValueOutsideItsSortIsTheDecisionError) {
  Message M;
  SetCallState(M.M, 15);
  Output Out;
  const SdlCoding S = CodeSDL(M.M, false, {0x77});
  const std::string Printed = Out.Take();
  EXPECT_FALSE(S.Finished);
  EXPECT_EQ(S.Octets, std::vector<int>({0x77}));
  EXPECT_NE(Printed.find("Error in SDL Decision: Value is"), std::string::npos) << Printed;
  EXPECT_FALSE(CodePlain(M.M).Complete);
  xSysD.ErrorPending = 0;
  // The frame stays as the error left it, with what it holds.
  auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N14_q2931ssencode *>(Instance.ActivePrd);
  ASSERT_EQ(F->Head.NameNode, &yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode);
  xFreeValue_SDL_Bit_String(&F->data);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&F->msg);
}

// Stopped before a symbol, the procedure resumes there with its frame as
// the monitor left it: a presence flag cleared before a read of the element
// is reported as an absent component, and the coding goes on.
TEST_F(EncoderTest, ReadsOfAnElementCheckItsPresence) {
  Message M;
  SetCallState(M.M, z_AppQ2931ss_0Y9_activestate);
  SDL_Octet_String Result{0, 1, nullptr};
  Push(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(M.M, &Result));
  xMonD.StepSymbolCount = 1;
  while (!(Instance.ActivePrd->NameNode == &yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode &&
           Instance.ActivePrd->RestartAddress == 394))
    ASSERT_EQ(Run(), 1);
  xMonD.StepSymbolCount = 0;
  auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N14_q2931ssencode *>(Instance.ActivePrd);
  EXPECT_EQ(F->pos, 11);
  F->msg.ies.callStatePresent = SDL_False;
  Output Out;
  EXPECT_EQ(Run(), 1); // the monitor stops at the next symbol after the error
  EXPECT_EQ(Run(), 0);
  const std::string Printed = Out.Take();
  EXPECT_NE(Printed.find("Error when accessing component callstate. Component is not Present."),
            std::string::npos)
      << Printed;
  EXPECT_EQ(OctetsOf(Result), WithHeader(0x01, {0x14, 0x86, 0x00, 0x01, 0x0A}));
  xFreeValue_SDL_Bit_String(&Result);
  xSysD.ErrorPending = 0;
}

TEST_F(EncoderTest, LocalProceduresOnTheirOwn) {
  // osIA5Append of AB and of the empty text, osIEAppend then
  // osIEWriteLength, errorOccured leaving the octets as they were.
  SDL_Octet_String Data{0, 1, nullptr};
  // Runs a call to its end; the number of stops on the way.
  auto Call = [&](xPrdIdStruct &Prd, auto Fill) {
    xPrdNode F = NewFrame(Prd);
    Fill(F);
    Push(F);
    return RunToEnd(false);
  };
  EXPECT_EQ(Call(yPrdR_z_Q2931ssTypes_0042N146_osia5append,
                 [&](xPrdNode F) {
                   auto *A = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N146_osia5append *>(F);
                   A->dat = &Data;
                   A->str = Text("AB", 'V');
                 }),
            0);
  EXPECT_EQ(Call(yPrdR_z_Q2931ssTypes_0042N146_osia5append,
                 [&](xPrdNode F) {
                   auto *A = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N146_osia5append *>(F);
                   A->dat = &Data;
                   A->str = nullptr;
                 }),
            0);
  EXPECT_EQ(OctetsOf(Data), Bytes({0x41, 0x42}));
  EXPECT_EQ(Call(yPrdR_z_Q2931ssTypes_0042N14A_osieappend,
                 [&](xPrdNode F) {
                   auto *A = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N14A_osieappend *>(F);
                   A->dat = &Data;
                   A->oct = 0x27;
                 }),
            0);
  EXPECT_EQ(Call(yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength,
                 [&](xPrdNode F) {
                   auto *A = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N14C_osiewritelength *>(F);
                   A->data = &Data;
                   A->pos = 4;
                 }),
            0);
  EXPECT_EQ(Call(yPrdR_z_Q2931ssTypes_0042N147_erroroccured,
                 [&](xPrdNode F) {
                   reinterpret_cast<yVDef_z_Q2931ssTypes_0042N147_erroroccured *>(F)->str =
                       Text("x", 'V');
                 }),
            0);
  EXPECT_EQ(OctetsOf(Data), Bytes({0x41, 0x42, 0x27, 0x86, 0x00, 0x00}));
  // A position outside the octets is the operator's index error: nothing is
  // written, and the monitor stops at the next symbol.
  Output Out;
  const int Stops = Call(yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength, [&](xPrdNode F) {
    auto *A = reinterpret_cast<yVDef_z_Q2931ssTypes_0042N14C_osiewritelength *>(F);
    A->data = &Data;
    A->pos = 5;
  });
  EXPECT_NE(Out.Take().find("Modify! in sort Octet_String"), std::string::npos);
  EXPECT_EQ(Stops, 1);
  EXPECT_EQ(OctetsOf(Data), Bytes({0x41, 0x42, 0x27, 0x86, 0x00, 0x00}));
  xSysD.ErrorPending = 0;
  xFreeValue_SDL_Bit_String(&Data);
}

} // namespace
