// What the coordination tests share: message octets, and what reached the
// environment with each AAL_DATA_REQ decoded by the real decoder.
#pragma once

#include <string>
#include <vector>

#include "q2931/packages/q2931decodeoctets.h"
#include "tests/q2931/coord/coord_system.h"
#include "tests/q2931/q2931_fixture.h"
#include "tests/support/kernel_run.h"

// The octets of a message of type TypeCode with call reference octets Cr
// and the given element octets.
inline std::vector<int> Octs(int TypeCode, std::vector<int> Cr, const std::vector<int> &Body = {}) {
  std::vector<int> M = {0x09,
                        0x03,
                        Cr[0],
                        Cr[1],
                        Cr[2],
                        TypeCode,
                        0x80,
                        static_cast<int>(Body.size() >> 8),
                        static_cast<int>(Body.size() & 0xFF)};
  M.insert(M.end(), Body.begin(), Body.end());
  return M;
}
// What the environment received: each signal's name; an AAL_DATA_REQ as
// the decoded message ("AAL_DATA_REQ <type> cr=<value>/<flag bit on the
// wire> cause <value> [state <call state>]"), a signal with a PId as its
// name alone.
struct EnvSeen {
  std::vector<std::string> Texts;
  std::vector<std::vector<int>> Octets; // of each AAL_DATA_REQ
  std::vector<SDL_PId> PIds;            // the first parameter of each signal with a PId
};

inline std::string MessageText(const std::vector<unsigned char> &Bytes) {
  z_IntQ2931ss_6_msgerror E{};
  z_AppQ2931ss_1V_q2931ssmessage M{};
  xQ2931DecodeMessage(xOctetView(Bytes.data(), static_cast<int32_t>(Bytes.size())), E, M);
  xSysD.Asn1Notation = 1;
  std::string T = xWriteSort(&M.msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  T += " cr=" + std::to_string(M.callReference.cRValue) + "/" +
       std::to_string(Bytes.size() > 2 ? (Bytes[2] >> 7) & 1 : -1);
  if (M.ies.causesPresent)
    T += " cause " + std::to_string(yExtr_z_AppQ2931ss_1B_causes(M.ies.causes, 1).causeValue);
  if (M.ies.callStatePresent)
    T += std::string(" state ") + xWriteSort(&M.ies.callState, &ySrtR_z_AppQ2931ss_0Y_callstate);
  xSysD.Asn1Notation = 0;
  yFree_z_IntQ2931ss_6_msgerror(&E);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  return T;
}

inline EnvSeen TakeEnv() {
  EnvSeen Seen;
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    std::string Name = S->NameNode->Id.Name;
    if (S->NameNode == &ySigR_z_Q2931ssInterface_07_aal_data_req) {
      const auto &O = reinterpret_cast<yPDef_z_Q2931ssInterface_07_aal_data_req *>(S)->Param1;
      std::vector<unsigned char> Bytes(O.Bits, O.Bits + O.Length);
      Seen.Octets.emplace_back(Bytes.begin(), Bytes.end());
      Name += " " + MessageText(Bytes);
    }
    xIdNode First = S->NameNode->Id.First;
    if (First != nullptr && First->EC == xSignalParameterEC &&
        xDesc<xVarIdStruct>(First)->TypeNode == &xSrtR_SDL_PId)
      Seen.PIds.push_back(reinterpret_cast<xSignalRecord<SDL_PId> *>(S)->Param1);
    Seen.Texts.push_back(Name);
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  return Seen;
}

template <class Record>
Record *From(xSignalIdStruct &Sig, const SDL_PId &To) {
  return reinterpret_cast<Record *>(xGetSignal(&Sig, To, xSysD.EnvPId));
}
inline void Send(xSignalNode S) {
  SDL_Output(S, nullptr);
  RunReady();
}
