// Helpers of the tests of the message checks: a stand-in protocol instance
// whose record is a call control's (so it holds every check variable and
// genpreres), messages received through the real decoder, the checkers and
// reactions run in its frames, with or without a stop before every symbol,
// and the outcome of a check as text.
#pragma once

#include <string>
#include <vector>

#include "q2931/packages/callcontrolprocs.h"
#include "q2931/packages/checkengine.h"
#include "q2931/packages/msghandler.h"
#include "monitor/trace.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "tests/q2931/packages/msg_builders.h"

// One element: identifier, octet 2 (the instruction field), the length of
// the contents, the contents.
inline std::vector<int> IE(int Identifier, const std::vector<int> &Contents, int Octet2 = 0x80) {
  std::vector<int> E = {Identifier, Octet2, static_cast<int>(Contents.size() >> 8),
                        static_cast<int>(Contents.size() & 0xFF)};
  E.insert(E.end(), Contents.begin(), Contents.end());
  return E;
}
inline std::vector<int> Elements(std::initializer_list<std::vector<int>> Parts) {
  std::vector<int> R;
  for (const std::vector<int> &P : Parts) R.insert(R.end(), P.begin(), P.end());
  return R;
}

class CheckTest : public PackageTest {
 protected:
  using CR = z_IntQ2931ss_9_checkresulttype;

  void SetUp() override {
    PackageTest::SetUp();
    SavedTraceLevel = xMonD.DefaultTraceLevel;
    xMonD.DefaultTraceLevel = 0;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    std::memset(static_cast<void *>(&Rec), 0, sizeof Rec);
    P = &Rec.Super.Head;
    P->NameNode = &Type;
    P->Self = SDL_PId{1, 0, nullptr};
    yPAD_z_Q2931ssTypes_0042R_msghandler_pt(P);
    yDef_z_IntQ2931ss_A_checkresulttypestatus(&Rec.genpreres);
    yDef_z_IntQ2931ss_A_checkresulttypestatus(&Rec.preres);
  }
  void TearDown() override {
    while (P->ActivePrd != nullptr) xReleasePrd(P);
    yMsgHandler &H = Rec.Super;
    for (Msg *M : {&H.msg, &H.outmsgStatus, &H.outmsgClear, &H.outmsgDropAck, &H.inmsg})
      yFree_z_AppQ2931ss_1V_q2931ssmessage(M);
    yFree_z_IntQ2931ss_6_msgerror(&H.msge);
    xMonD.DefaultTraceLevel = SavedTraceLevel;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    PackageTest::TearDown();
  }

  // msge and msg := the decoding of a message of type TypeCode on call
  // reference 5 with the given element octets.
  void Receive(int TypeCode, const std::vector<int> &Body) {
    const std::vector<int> Octs = WithHeader(TypeCode, Body, {0x00, 0x00, 0x05});
    std::vector<unsigned char> Bytes(Octs.begin(), Octs.end());
    yFree_z_IntQ2931ss_6_msgerror(&Rec.Super.msge);
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&Rec.Super.msg);
    xQ2931DecodeMessage(xOctetView(Bytes.data(), static_cast<int32_t>(Bytes.size())),
                        Rec.Super.msge, Rec.Super.msg);
  }

  // Runs Frame (a procedure of the instance) to its end, with a stop
  // before every symbol when Stepping; the number of stops.
  int RunFrame(xPrdNode Frame, bool Stepping) {
    xAddPrdCall(Frame, P, -1, 0);
    xMonD.StepSymbolCount = Stepping ? 1 : 0;
    int Stops = 0;
    for (;;) {
      xPrdNode F = P->ActivePrd;
      while (F->DynamicFather != nullptr) F = F->DynamicFather;
      if (F->RestartPRD(P, F) == 0) break;
      if (++Stops > 100000 || !Stepping) break;
    }
    xMonD.StepSymbolCount = 0;
    return Stops;
  }

  static std::string TextOf(void *Value, xSortIdNode Sort) {
    xSysD.Asn1Notation = 1;
    std::string T = xWriteSort(Value, Sort);
    xSysD.Asn1Notation = 0;
    return T;
  }
  static std::string ResultText(CR R) { return TextOf(&R, &ySrtR_z_IntQ2931ss_9_checkresulttype); }
  // The elements msg keeps.
  std::string Kept() {
    return TextOf(&Rec.Super.msg.ies, &ySrtR_z_AppQ2931ss_1U_informationelements);
  }
  // The answers built: each message variable that holds a message with a
  // cause, as "name type cause", in declaration order.
  std::string Answers() {
    std::string T;
    yMsgHandler &H = Rec.Super;
    const std::pair<const char *, Msg *> Vars[] = {{"outmsgStatus", &H.outmsgStatus},
                                                   {"outmsgClear", &H.outmsgClear},
                                                   {"outmsgDropAck", &H.outmsgDropAck},
                                                   {"inmsg", &H.inmsg}};
    for (const auto &[Name, M] : Vars) {
      if (!M->ies.causesPresent) continue;
      if (!T.empty()) T += "; ";
      T += std::string(Name) + " " + TextOf(&M->msgType, &ySrtR_z_AppQ2931ss_00_messagetype) + " " +
           std::to_string(yExtr_z_AppQ2931ss_1B_causes(M->ies.causes, 1).causeValue);
    }
    return T;
  }
  // The second cause, or -1 when it is not set.
  int Second() { return Rec.Super.secondCauseSet ? Rec.Super.secondCause : -1; }

  // The instance as a process of a system block that is an instance of
  // block type BlockType (whose virtual procedures are Virtual).
  void InBlockOf(xBlockIdStruct &BlockType, xPrdIdNode *Virtual) {
    Block = xBlockIdStruct{
        .Id = {.EC = xBlockEC, .Name = "Q2931ss"}, .Super = &BlockType.Id, .VirtPrdList = Virtual};
    Type.Id.Parent = &Block.Id;
  }

  xBlockIdStruct Block{};
  yCallControl Rec;
  xPrsNode P = nullptr;
  xPrsIdStruct Type{.Id = {.EC = xProcessEC, .Name = "CheckHost"}};
  int32_t SavedTraceLevel = 0;
};

// Message type codes.
constexpr int cStatus = 0x7D, cStatusEnquiry = 0x75, cFacility = 0x62, cRelease = 0x4D,
              cReleaseComplete = 0x5A, cNotify = 0x6E, cConnect = 0x07;
// Element octets.
inline std::vector<int> GoodCause() { return IE(0x08, {0x82, 0x90}); }
inline std::vector<int> BadCause(int Octet2 = 0x80) { return IE(0x08, {0x02, 0x90}, Octet2); }
inline std::vector<int> CallStateIE() { return IE(0x14, {0x0A}); }
inline std::vector<int> EndpointStateIE() { return IE(0x55, {0x0A}); }
inline std::vector<int> EndpointRefIE() { return IE(0x54, {0x00, 0x00, 0x01}); }
inline std::vector<int> FacilityIE(int K) { return IE(0x1C, {0x91, K}); }
inline std::vector<int> NotificationIE() { return IE(0x27, {0x00}); }
inline std::vector<int> UnknownIE(int Octet2) { return IE(0x7F, {0x01}, Octet2); }
