// Scenario tests of the call controls: a call-control instance in a block
// of the network-side simulator's block type, the environment standing in
// for the coordination (its parent) and the access point (its partner),
// and party-control doubles that log what they receive, answer
// whatPartyState with a set state and confirm release_req the way a party
// control does. Messages go in as octets through the real decoder and come
// out through the real encoder and decoder again, as short texts.
#pragma once

#include <string>
#include <vector>

#include "q2931/packages/callcontrol.h"
#include "q2931/packages/q2931octets.h"
#include "tests/q2931/packages/check_fixture.h"
#include "tests/support/kernel_run.h"

// The party-control double's record and its set of instances.
struct yVDef_TestParty {
  xPrsStruct Head;
  SDL_Integer Index;
  SDL_Integer Answer; // the state whatPartyState answers; -1: no answer
  SDL_PId CC;
  z_AppQ2931ss_1F_endpointreference Er;
};
extern xPrsIdStruct yPrsR_TestParty;
extern xSignalIdStruct ySigR_TestParty;
extern std::vector<std::string> PartyLog;

// The test's block: an instance of the network-side simulator's block type.
extern xBlockIdStruct yBlkR_TestQ2931ss;

// A message octets: type code, call reference value 5, elements.
std::vector<unsigned char> MessageOctets(int TypeCode, const std::vector<int> &Body,
                                         bool FromUser = true);
// The text of a message as the encoder codes it and the decoder reads it
// back: its type, its causes (#n), call state (cs=name), endpoint reference
// (er=n) and endpoint state (es=name).
std::string MessageText(const z_AppQ2931ss_1V_q2931ssmessage &M);

class CallScenario : public PackageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A call control of process set Set (its start-up signal StartUp) on
  // trunk 3, supporting Protocol; the start transition has run.
  xPrsNode Create(xPrsIdStruct &Set, xSignalIdStruct &StartUp, SDL_Integer Protocol = 0);
  // A party double registered in the call under endpoint reference Er.
  xPrsNode AddParty(SDL_Integer Er, SDL_Integer Answer);
  xPrsNode Party(SDL_Integer Er, SDL_Integer Answer); // a double not registered
  void Register(xPrsNode Party, SDL_Integer Er);
  void RegisterPId(const SDL_PId &Party, SDL_Integer Er);
  // Puts the call into State with call state Cs.
  void Into(int State, z_AppQ2931ss_0Y_callstate Cs);

  // The indication Sig carrying the decoding of the octets.
  void Receive(xSignalIdStruct &Sig, const std::vector<unsigned char> &Octets);
  void Receive(xSignalIdStruct &Sig, int TypeCode, const std::vector<int> &Body) {
    Receive(Sig, MessageOctets(TypeCode, Body));
  }
  // A request from the access point carrying M (with call reference 5).
  void Request(xSignalIdStruct &Sig, z_AppQ2931ss_1V_q2931ssmessage &M);
  void Send(xSignalIdStruct &Sig); // a signal without parameters
  // What the environment received since the last look: "RELEASEreq
  // RELEASE #31" and the like, in order.
  std::vector<std::string> Out();
  yCallControl *V() { return xVarsOf<yCallControl>(CC); }
  int State() { return CC->State; }
  // Whether the call control has stopped: it is no longer in its set's
  // list of active instances.
  bool Stopped() {
    for (xPrsNode P = *CC->NameNode->ActivePrsList; P != nullptr; P = P->NextPrs)
      if (P == CC) return false;
    return true;
  }

  xPrsNode CC = nullptr;
  SDL_PId Self{};
  int32_t SavedTraceLevel = 0;
};

// The endpoint reference element with value V.
inline std::vector<int> ER(int V) { return IE(0x54, {0x00, (V >> 8) & 0x7F, V & 0xFF}); }
// A cause element with value V (location user).
inline std::vector<int> Cause(int V) { return IE(0x08, {0x80, 0x80 | V}); }
// A call-state element with value V.
inline std::vector<int> CallStateOf(int V) { return IE(0x14, {V}); }
// An endpoint-state element with value V.
inline std::vector<int> EndpointStateOf(int V) { return IE(0x55, {V}); }
// Message type codes.
constexpr int cAlerting = 0x01, cCallProceeding = 0x02, cAddParty = 0x80, cAddPartyAck = 0x81,
              cPartyAlerting = 0x85, cAddPartyReject = 0x82, cDropParty = 0x83,
              cDropPartyAck = 0x84;
