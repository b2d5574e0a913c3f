// The decoder as SDL procedures: the symbol tables against the counts and
// kinds of each procedure, every symbol with a monitor hook passed by some
// input (and no label, no number without a symbol), symbol stepping that
// stops before each symbol and resumes with the frame intact, and frames
// that own nothing once they are back on their free lists.
#include "tests/q2931/packages/test_decode.h"
#include "tests/q2931/packages/test_decode_cases.h"
#include "monitor/monsysd.h"

#include <cstddef>
#include <map>
#include <set>

namespace {

using DecodeProcedures = DecodeTest;

// Symbol kinds by the words the monitor shows for them.
enum Word { Start, Task, Decision, Call, Return, None };
Word WordOf(int Kind) {
  switch (Kind) {
    case 0:
      return Start;
    case 4:
    case 5:
    case 6:
      return Task;
    case 9:
    case 10:
    case 11:
      return Decision;
    case 16:
    case 17:
      return Call;
    case 23:
      return Return;
    default:
      return None;
  }
}

struct ProcedureCounts {
  xPrdIdStruct *Prd;
  int Symbols, Tasks, Decisions, Calls, Returns;
};

const ProcedureCounts Counts[] = {
    {&yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode, 441, 265, 119, 51, 5},
    {&yPrdR_z_Q2931ssTypes_0042N151K_ieheaderdecode, 26, 12, 7, 0, 6},
    {&yPrdR_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode, 157, 84, 40, 0, 32},
    {&yPrdR_z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode, 43, 17, 14, 0, 11},
    {&yPrdR_z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode, 38, 17, 10, 0, 10},
    {&yPrdR_z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode, 15, 7, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode, 134, 62, 44, 0, 27},
    {&yPrdR_z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode, 11, 3, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N1511_callstateiedecode, 25, 17, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N1512_calledpartynumberiedecode, 33, 16, 9, 0, 7},
    {&yPrdR_z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode, 20, 8, 5, 0, 6},
    {&yPrdR_z_Q2931ssTypes_0042N1514_callingpartynumberiedecode, 48, 24, 13, 0, 10},
    {&yPrdR_z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode, 20, 8, 5, 0, 6},
    {&yPrdR_z_Q2931ssTypes_0042N1516_causeiedecode, 17, 6, 5, 0, 5},
    {&yPrdR_z_Q2931ssTypes_0042N1517_connectionidentifieriedecode, 19, 7, 5, 0, 6},
    {&yPrdR_z_Q2931ssTypes_0042N1518_endpointreferenceiedecode, 10, 4, 2, 0, 3},
    {&yPrdR_z_Q2931ssTypes_0042N1519_endpointstateiedecode, 15, 9, 2, 0, 3},
    {&yPrdR_z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode, 23, 7, 7, 0, 8},
    {&yPrdR_z_Q2931ssTypes_0042N151B_notificationindicatoriedecode, 6, 2, 1, 0, 2},
    {&yPrdR_z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode, 32, 14, 8, 0, 9},
    {&yPrdR_z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode, 8, 2, 2, 0, 3},
    {&yPrdR_z_Q2931ssTypes_0042N151E_restartindicatoriedecode, 12, 4, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode, 26, 10, 8, 0, 7},
    {&yPrdR_z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode, 9, 1, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode, 9, 1, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode, 9, 1, 3, 0, 4},
    {&yPrdR_z_Q2931ssTypes_0042N151J_facilityiedecode, 10, 2, 3, 0, 4},
};

int KindOf(xPrdIdStruct *Prd, int Symbol) {
  int Kind = -1;
  Prd->yRef(Symbol, &Kind);
  return Kind;
}

TEST_F(DecodeProcedures, SymbolTables) {
  for (const ProcedureCounts &C : Counts) {
    SCOPED_TRACE(C.Prd->Id.Name);
    std::map<Word, int> N;
    for (int S = 0; S < C.Symbols; ++S) N[WordOf(KindOf(C.Prd, S))]++;
    EXPECT_EQ(C.Prd->MaxSymbolNumber, C.Symbols - 1);
    EXPECT_EQ(KindOf(C.Prd, 0), 0);
    EXPECT_EQ(N[Start], 1);
    EXPECT_EQ(N[Task], C.Tasks);
    EXPECT_EQ(N[Decision], C.Decisions);
    EXPECT_EQ(N[Call], C.Calls);
    EXPECT_EQ(N[Return], C.Returns);
    EXPECT_EQ(N[None], 0);
    int Kind = 0;
    EXPECT_STREQ(C.Prd->yRef(C.Symbols, &Kind), "");
    EXPECT_EQ(Kind, 29);
    EXPECT_EQ(std::string(C.Prd->yRef(1, &Kind)).rfind("#QRVREF(TEXT,", 0), 0u);
  }
  // The parts of Q2931ssDecode: labels, return points, header stage, loop.
  xPrdIdStruct *D = &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode;
  std::map<Word, int> Header, Loop;
  for (int S = 80; S <= 133; ++S) Header[WordOf(KindOf(D, S))]++;
  for (int S = 134; S <= 440; ++S) Loop[WordOf(KindOf(D, S))]++;
  EXPECT_EQ(Header[Task], 42);
  EXPECT_EQ(Header[Decision], 8);
  EXPECT_EQ(Header[Return], 4);
  EXPECT_EQ(Loop[Task], 196);
  EXPECT_EQ(Loop[Decision], 59);
  EXPECT_EQ(Loop[Call], 51);
  EXPECT_EQ(Loop[Return], 1);
  EXPECT_EQ(KindOf(D, 440), 23);
  for (int S = 29; S <= 79; ++S) EXPECT_EQ(WordOf(KindOf(D, S)), Decision) << S;
  // The two tasks of the AAL parameters that symbol stepping passes over.
  EXPECT_EQ(KindOf(&yPrdR_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode, 11), 6);
  EXPECT_EQ(KindOf(&yPrdR_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode, 93), 6);
  // Parents: the local procedures belong to Q2931ssDecode.
  for (const ProcedureCounts &C : Counts)
    EXPECT_EQ(C.Prd->Id.Parent, C.Prd == D ? &yPrsR_z_Q2931ssTypes_0042N_coord_pt.Id : &D->Id)
        << C.Prd->Id.Name;
}

// The unit as the package initialiser inserts it: the procedure, its three
// parameters, the 26 local procedures each with its parameters and
// variables, the two sorts with their literals, the 31 variables.
TEST_F(DecodeProcedures, TreeOrder) {
  const xNodeList &T = yTree_z_Q2931ssTypes_0042N15_q2931ssdecode;
  ASSERT_GT(T.Count, 0u);
  xPrdIdStruct *D = &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode;
  EXPECT_EQ(T.Nodes[0], &D->Id);
  std::vector<std::string> Children, Procedures;
  std::set<xIdNode> Distinct;
  for (size_t K = 0; K < T.Count; ++K) {
    Distinct.insert(T.Nodes[K]);
    if (T.Nodes[K]->Parent == &D->Id) Children.push_back(T.Nodes[K]->Name);
    if (T.Nodes[K]->EC == xProcedureEC && T.Nodes[K] != &D->Id)
      Procedures.push_back(T.Nodes[K]->Name);
    // Every node comes after its parent.
    if (K > 0) {
      bool ParentBefore = false;
      for (size_t P = 0; P < K; ++P) ParentBefore |= T.Nodes[P] == T.Nodes[K]->Parent;
      EXPECT_TRUE(ParentBefore) << T.Nodes[K]->Name;
    }
  }
  EXPECT_EQ(Distinct.size(), T.Count);
  ASSERT_EQ(Children.size(), 3u + 26u + 2u + 31u);
  EXPECT_EQ(Children[0], "data");
  EXPECT_EQ(Children[2], "msg");
  EXPECT_EQ(Children[3], "aTMAdaptionLayerParametersIEDecode");
  EXPECT_EQ(Children[28], "ieHeaderDecode");
  EXPECT_EQ(Children[29], "IEHeaderDecodeResult");
  EXPECT_EQ(Children[30], "ShiftCode");
  EXPECT_EQ(Children[31], "lastIEId");
  EXPECT_EQ(Children.back(), "facilityVar");
  EXPECT_EQ(Procedures.size(), 26u);
}

// Contents per dispatch row that decode, and contents that do not.
struct RowContents {
  std::vector<int> Good, Bad;
};
const RowContents Contents[] = {
    {{0x05}, {0x04}},
    {{0x84, 0, 0, 1, 0x85, 0, 0, 1}, {0x01}},
    {{0x81, 0x80}, {0x82}},
    {{0x80}, {0x82}},
    {{0xA1}, {0x21}},
    {{0x0A}, {0x05}},
    {{0x81, 0x31}, {0x11}},
    {{0x80}, {0x00}},
    {{0x81}, {0x51}},
    {{0x80}, {0x00}},
    {{0x88, 0, 0x20, 0, 5}, {0x08}},
    {{0, 0, 5}, {1, 0, 5}},
    {{0x0A}, {0x02}},
    {{1, 0, 1}, {3}},
    {{0x00}, {1, 2, 3}},
    {{0x80, 0x80}, {0}},
    {{0, 0}, {1, 1}},
    {{0x80}, {0x83}},
    {{0xC2}, {0xA1}},
    {{0x82, 0x90}, {0x02}},
    {{0xA1}, {0x21}},
    {{0x91}, {0x11}},
    {{0x82}, {0x81}},
    {{0x80}, {0x85}},
    {{0x80}, {0x85}},
};

// Messages that take every branch of every dispatch row, every message
// type and action indicator and every element instruction field.
std::vector<std::vector<int>> BranchMessages() {
  std::vector<std::vector<int>> M;
  for (int Row = 0; Row < xdDispatchRowCount; ++Row) {
    const int Id = Row + 1 < xdDispatchRowCount
                       ? xQ2931Code(yCodes_z_Q2931ssTypes_0042N, xdDispatch[Row].Identifier)
                       : 0x7F;
    const RowContents &C = Row + 1 < xdDispatchRowCount ? Contents[Row] : Contents[0];
    const std::vector<int> Good = Element(Id, C.Good), Bad = Element(Id, C.Bad);
    const std::vector<int> Other = Element(0x55, {0x0A});
    M.push_back(SetupMessage(Join({Good, Good})));
    M.push_back(SetupMessage(Join({Bad, Bad, Bad, Bad, Bad})));
    M.push_back(SetupMessage(Join({Good, Good, Good, Good, Good, Good})));
    M.push_back(SetupMessage(Join({Good, Other, Good, Other, Bad, Bad})));
    M.push_back(SetupMessage(Join({Element(Id, {}), Element(Id, C.Good, 0xA0)})));
    M.push_back(SetupMessage(Element(Id, C.Good, 0x00)));
  }
  for (int Type = 0; Type < 256; ++Type) M.push_back({0x09, 0x03, 0, 0, 1, Type, 0x80, 0, 0});
  for (int Octet7 : {0x00, 0x90, 0x91, 0x92, 0x93})
    M.push_back({0x09, 0x03, 0, 0, 1, 0x05, Octet7, 0, 0});
  M.push_back({0x08, 0x03, 0, 0, 1, 0x05, 0x80, 0, 0});
  M.push_back({0x09, 0x02, 0, 0, 1, 0x05, 0x80, 0, 0});
  M.push_back({0x09, 0x03});
  for (int Octet2 = 0x80; Octet2 <= 0x97; ++Octet2)
    M.push_back(SetupMessage(Element(0x14, {0x0A}, Octet2)));
  M.push_back(SetupMessage({0x14, 0x80}));
  M.push_back({0x09, 0x03, 0x80, 0, 1, 0x05, 0x80, 0, 0});
  M.push_back(SetupMessage(Join({Element(0x7F, {0x01}), Element(0x60, {0x85})})));
  return M;
}

// Contents that sweep each decision of the element decoders: each prefix
// followed by every octet, alone and with an octet after it.
const std::pair<const char *, std::vector<std::vector<int>>> Sweeps[] = {
    {"aTMAdaptionLayerParameters",
     {{},
      {0x01},
      {0x01, 0x85},
      {0x01, 0x86},
      {0x01, 0x88},
      {0x01, 0x89},
      {0x01, 0x8B},
      {0x03},
      {0x03, 0x84},
      {0x03, 0x8C, 0x00},
      {0x03, 0x81, 0x00},
      {0x05},
      {0x05, 0x84},
      {0x01, 0x85, 0x00, 0x86}}},
    {"aTMTrafficDescriptor", {{}, {0x85, 0, 0, 1}, {0x82, 0, 0}, {0x83, 0, 0}}},
    {"broadbandBearerCapability", {{}, {0x10}, {0x81}}},
    {"broadbandHighLayerInformation", {{}}},
    {"broadbandSendingComplete", {{}}},
    {"callState", {{}}},
    {"calledPartyNumber", {{}, {0x81}}},
    {"calledPartySubaddress", {{}}},
    {"callingPartyNumber", {{}, {0x21}, {0x81}}},
    {"callingPartySubaddress", {{}}},
    {"connectionIdentifier", {{}}},
    {"endpointReference", {{}, {0x00}}},
    {"endpointState", {{}}},
    {"endToEndTransitDelay", {{}, {0x01, 0x00, 0x01}}},
    {"notificationIndicator", {{}}},
    {"oAMTrafficDescriptor", {{}, {0x80}}},
    {"qualityOfServiceParameter", {{}, {0x00}}},
    {"restartIndicator", {{}}},
    {"broadbandLowLayerInformation",
     {{}, {0x46}, {0x46, 0x20}, {0x66}, {0x66, 0x20}, {0x66, 0x20, 0x07}, {0x50}, {0x70}, {0xC2}}},
    {"cause", {{}, {0x80}}},
    {"transitNetworkSelection", {{}, {0xA1}}},
    {"facility", {{}}},
    {"broadbandRepeatIndicator", {{}}},
    {"broadbandNonLockingShift", {{}}},
    {"broadbandLockingShift", {{}}},
};

// Runs the element decoder of Row on Contents, without looking at the result.
void RunElement(int Row, const std::vector<int> &Contents, SDL_Integer Length) {
  const xdDispatchRow &R = xdDispatch[Row];
  SDL_Octet_String Data = Octets(Contents, true);
  alignas(std::max_align_t) unsigned char Par[sizeof(z_AppQ2931ss_1U_informationelements)] = {};
  if (R.Sort != nullptr) xDefValue(R.Sort, Par);
  xdDecodeElement(Row, Data, 0, Length, Par);
  // The last symbol a decoder passes is one of its returns.
  EXPECT_EQ(KindOf(R.Decoder, xSysD.CurrentSymbolNumber), 23) << R.Name;
  if (R.Sort != nullptr) xFreeValue(R.Sort, Par);
  xFree_SDL_Bit_String(reinterpret_cast<void **>(&Data));
}

// Symbols that no octets reach: the private numbering plan (no 4-bit code
// equals its code point 0x21), ISO/IEC TR 9577 (its code is the
// user-specified one, tested first), answers else of decisions whose
// answers cover every value, and end tests that the first test makes hold
// (for every length, 0 included, which the loop never passes).
const std::map<xPrdIdStruct *, std::set<int>> Unreachable = {
    {&yPrdR_z_Q2931ssTypes_0042N1512_calledpartynumberiedecode, {18, 28, 29, 32}},
    {&yPrdR_z_Q2931ssTypes_0042N1514_callingpartynumberiedecode, {16, 35, 46, 47}},
    {&yPrdR_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode,
     {71, 72, 73, 74, 75, 76, 77, 78}},
    {&yPrdR_z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode, {13}},
    {&yPrdR_z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode, {10}},
    {&yPrdR_z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode, {22}},
    {&yPrdR_z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode, {14, 19}},
    {&yPrdR_z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode, {14, 19}},
    {&yPrdR_z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode, {25}},
};

// The number of labels of each procedure that has any.
const std::map<xPrdIdStruct *, int> Labels = {
    {&yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode, 28},
    {&yPrdR_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode, 3},
    {&yPrdR_z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode, 1},
    {&yPrdR_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode, 4},
    {&yPrdR_z_Q2931ssTypes_0042N1512_calledpartynumberiedecode, 1},
    {&yPrdR_z_Q2931ssTypes_0042N1514_callingpartynumberiedecode, 1},
    {&yPrdR_z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode, 1},
};

TEST_F(DecodeProcedures, EverySymbolWithAHookIsReached) {
  for (const ProcedureCounts &C : Counts)
    std::fill(C.Prd->CoverageArray, C.Prd->CoverageArray + C.Symbols, 0);
  for (const std::vector<int> &M : BranchMessages()) Decode(M);
  AllElementCases([](const char *Element, std::initializer_list<ContentsCase> Cases) {
    for (const ContentsCase &C : Cases) DecodeContents(RowNamed(Element), C.Contents, C.Announced);
  });
  for (const auto &[Element, Prefixes] : Sweeps) {
    const int Row = RowNamed(Element);
    for (const std::vector<int> &Prefix : Prefixes)
      for (int V = 0; V < 256; ++V) {
        std::vector<int> C = Prefix;
        C.push_back(V);
        RunElement(Row, C, static_cast<SDL_Integer>(C.size()));
        C.push_back(0x80);
        RunElement(Row, C, static_cast<SDL_Integer>(C.size()));
      }
    // No contents at all, and contents longer than the message holds.
    RunElement(Row, {}, 0);
    RunElement(Row, {0x80}, 2);
  }
  for (const ProcedureCounts &C : Counts) {
    SCOPED_TRACE(C.Prd->Id.Name);
    const auto U = Unreachable.find(C.Prd);
    for (int S = 1; S < C.Symbols; ++S) {
      // Labels (the entries of join points and loops, numbered first) never
      // reach the hook.
      const auto L = Labels.find(C.Prd);
      const bool Label = L != Labels.end() && S <= L->second;
      const bool Reached = C.Prd->CoverageArray[S] > 0;
      if (Label || (U != Unreachable.end() && U->second.count(S) != 0)) {
        EXPECT_FALSE(Reached) << "symbol " << S;
      } else {
        EXPECT_TRUE(Reached) << "symbol " << S;
      }
    }
  }
}

// A SETUP with most elements, some of them twice, and owned octets and
// texts among them.
std::vector<int> TypicalSetup() {
  return SetupMessage(Join({
      Element(0x58, {0x05, 0x8C, 0x23, 0xE4, 0x81, 0x23, 0xE4, 0x84, 0x00}),
      Element(0x59, {0x84, 0x00, 0x01, 0x2C, 0x85, 0x00, 0x00, 0x01}),
      Element(0x5E, {0x10, 0x85, 0xA1}),
      Element(0x5D, {0x83, 0x01, 0x02}),
      Element(0x5F, {0xC2, 0xE9}),
      Element(0x5F, {0x66, 0x20, 0x07, 0x85}),
      Element(0x70, {0x91, 0x31, 0x32, 0x33}),
      Element(0x71, {0x88, 0x01, 0x02}),
      Element(0x6C, {0x21, 0xA3, 0x35}),
      Element(0x08, {0x82, 0x9F, 0x01, 0x02}),
      Element(0x08, {0x80, 0x90}),
      Element(0x5A, {0x88, 0x00, 0x20, 0x00, 0x40}),
      Element(0x42, {0x01, 0x01, 0x2C}),
      Element(0x5C, {0x00, 0x00}),
      Element(0x62, {0xA1}),
      Element(0x78, {0xA1, 0x31, 0x32}),
      Element(0x1C, {0x91, 0xA1, 0x03}),
      Element(0x27, {0x01}),
      Element(0x54, {0x00, 0x00, 0x05}, 0x91),
  }));
}

TEST_F(DecodeProcedures, SymbolSteppingStopsBeforeEverySymbol) {
  const std::vector<int> M = TypicalSetup();
  Decode(M);
  const std::string Straight = Asn1(&Msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
  const std::string StraightErrors = Errors();
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  yFree_z_IntQ2931ss_6_msgerror(&Msge);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  yDef_z_IntQ2931ss_6_msgerror(&Msge);

  xPrsIdStruct HostType{.Id = {.EC = xProcessEC, .Name = "Host"}};
  xPrsStruct Host{};
  Host.NameNode = &HostType;
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode>(
      &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode);
  F->data = Octets(M, true);
  F->msge = &Msge;
  F->msg = &Msg;
  xAddPrdCall(&F->Head, &Host, -1, 0);
  xMonD.StepSymbolCount = 1;
  int Stops = 0;
  std::set<std::string> Units;
  for (int R = F->Head.RestartPRD(&Host, &F->Head); R != 0; R = xResumePrd(&Host, nullptr)) {
    ++Stops;
    xPrdNode Innermost = xInnermostPrd(&Host);
    ASSERT_NE(Innermost, nullptr);
    const int Symbol = xSymbolOfRestart(Innermost->RestartAddress);
    const int Kind = KindOf(Innermost->NameNode, Symbol);
    Units.insert(Innermost->NameNode->Id.Name);
    // Stepping stops before tasks, decisions, calls and returns; never at a
    // label, at a task that symbol stepping passes over, or at a number
    // without a symbol.
    EXPECT_TRUE(Kind == 5 || Kind == 9 || Kind == 16 || Kind == 23)
        << Innermost->NameNode->Id.Name << " symbol " << Symbol << " kind " << Kind;
    ASSERT_LT(Stops, 100000);
  }
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(Host.ActivePrd, nullptr);
  EXPECT_GT(Stops, 200);
  EXPECT_EQ(Units.size(), 19u); // Q2931ssDecode, ieHeaderDecode and 17 element decoders
  EXPECT_EQ(Asn1(&Msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage), Straight);
  EXPECT_EQ(Errors(), StraightErrors);
}

// What a frame owns goes with its return: the frames back on the free
// lists hold no message copy, no working record with storage.
TEST_F(DecodeProcedures, FramesOwnNothingOnTheirFreeLists) {
  for (int K = 0; K < 3; ++K) Decode(TypicalSetup());
  for (int Row = 0; Row + 1 < xdDispatchRowCount; ++Row) {
    int Frames = 0;
    for (xPrdNode F = *xdDispatch[Row].Decoder->AvailPrdList; F != nullptr; F = F->DynamicFather) {
      const auto *D = reinterpret_cast<const yVDef_xdDecoder *>(F);
      EXPECT_EQ(D->data.Bits, nullptr) << xdDispatch[Row].Name;
      EXPECT_EQ(D->data.Length, 0) << xdDispatch[Row].Name;
      ++Frames;
    }
    // One frame serves every call: each is back before the next is taken.
    EXPECT_LE(Frames, 1) << xdDispatch[Row].Name;
  }
  int Frames = 0;
  for (xPrdNode N = *yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode.AvailPrdList; N != nullptr;
       N = N->DynamicFather) {
    const auto *F = reinterpret_cast<const yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode *>(N);
    EXPECT_EQ(F->data.Bits, nullptr);
    EXPECT_EQ(F->causeVar.diagnostics.Bits, nullptr);
    EXPECT_EQ(F->calledPartyNumberVar.contents.U.numberDigits, nullptr);
    EXPECT_EQ(F->callingPartyNumberVar.contents.U.numberDigits, nullptr);
    EXPECT_EQ(F->calledPartySubaddressVar.subAddressInformation.Bits, nullptr);
    EXPECT_EQ(F->broadbandHighLayerInformationVar.highLayerInformation.Bits, nullptr);
    EXPECT_EQ(F->transitNetworkSelectionVar.networkIdentification, nullptr);
    EXPECT_EQ(F->facilityVar.Bits, nullptr);
    EXPECT_EQ(F->notificationIndicatorVar.Bits, nullptr);
    EXPECT_EQ(F->defmsge.causesEDs.First, nullptr);
    EXPECT_EQ(F->defmsg.ies.causes.First, nullptr);
    ++Frames;
  }
  EXPECT_EQ(Frames, 1);
}

} // namespace
