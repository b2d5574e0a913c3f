// The system in which the access points are driven: block APs holds the
// instance sets of NetAP_PT, UserAP_PT and GFPAP_PT and a set of test
// doubles, Peer, that stand for the processes around an access point (the
// network element manager, the coordinations, the call and party
// controls). A peer saves whatever it receives; the test reads its input
// port and sends, in its name, what the process it stands for would send.
// Messages travel as records, built and read back through the real
// coding: what a peer hands in has been encoded and decoded, what an
// access point gives out is encoded to octets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "q2931/packages/gfpap.h"
#include "q2931/packages/netap.h"
#include "q2931/packages/remoteprocedures.h"
#include "q2931/packages/userap.h"
#include "tests/q2931/packages/msg_builders.h"
#include "tests/support/kernel_run.h"

extern xPrsIdStruct yPrsR_NetAP, yPrsR_UserAP, yPrsR_GFPAP, yPrsR_Peer, yPrsR_Nem;
extern xSignalIdStruct ySigR_NetAP, ySigR_UserAP, ySigR_GFPAP, ySigR_Peer, ySigR_Nem;

// A message record that owns its storage (a copy of another record).
struct HeldMsg {
  Msg M;
  HeldMsg() {
    std::memset(static_cast<void *>(&M), 0, sizeof M);
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  }
  explicit HeldMsg(const Msg &From) : HeldMsg() {
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&M, From, 0);
  }
  ~HeldMsg() { yFree_z_AppQ2931ss_1V_q2931ssmessage(&M); }
  HeldMsg(const HeldMsg &) = delete;
  HeldMsg &operator=(const HeldMsg &) = delete;
};

// A signal that a peer received: its name and sender, and its parameter
// when it is a message, a PId, a call reference or a Boolean/Integer.
struct Received {
  std::string Name;
  SDL_PId Sender;
  std::shared_ptr<HeldMsg> Message; // the message parameter, if any
  SDL_PId PId{};                    // a PId parameter
  z_AppQ2931ss_01_callreference CR{};
  z_AppQ2931ss_1F_endpointreference ER{}; // a remote call's argument
  const Msg &M() const { return Message->M; }
};

// The octets of a message as the coder writes them.
std::vector<int> WireOctets(const Msg &M);
// The message that the decoder makes of M's octets.
std::shared_ptr<HeldMsg> ThroughWire(const Msg &M);

// Reading a message's octets: the element identifiers in order, the
// contents of the first element Id, the value of the first cause (-1 when
// there is none).
std::vector<int> ElementIds(const std::vector<int> &Octets);
std::vector<int> ElementOf(const std::vector<int> &Octets, int Id);
int CauseOctet(const std::vector<int> &Octets);
inline int CauseValue(const Msg &M) { return CauseOctet(WireOctets(M)); }

inline bool SameCR(const z_AppQ2931ss_01_callreference &A, const z_AppQ2931ss_01_callreference &B) {
  return A.cRFlag == B.cRFlag && A.cRValue == B.cRValue;
}
inline bool SameER(const z_AppQ2931ss_1F_endpointreference &A,
                   const z_AppQ2931ss_1F_endpointreference &B) {
  return A.eRFlag == B.eRFlag && A.eRValue == B.eRValue;
}

inline z_AppQ2931ss_01_callreference CR(bool Flag, int Value) {
  return yMake_z_AppQ2931ss_01_callreference(Flag, Value);
}
inline z_AppQ2931ss_1F_endpointreference ER(bool Flag, int Value) {
  return yMake_z_AppQ2931ss_1F_endpointreference(Flag, Value);
}
inline z_AppQ2931ss_1W_location Loc(z_AppQ2931ss_1X_locationside Side, int Trunk) {
  return yMake_z_AppQ2931ss_1W_location(Side, Trunk);
}
constexpr z_AppQ2931ss_1X_locationside yOutSide = z_AppQ2931ss_1X4_networkprotocoloutgoing;
constexpr z_AppQ2931ss_1X_locationside yInSide = z_AppQ2931ss_1X3_networkprotocolincoming;

// The fixture: each test gets new instances of what it drives, and every
// instance it made is stopped at its end.
class AccessPointTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new instance of the set, started (its start transition has run).
  SDL_PId Start(xPrsIdStruct &Set, xSignalIdStruct &StartUp);
  SDL_PId NewPeer() { return Start(yPrsR_Peer, ySigR_Peer); }
  // The double of the network element manager, which the routes of the
  // system lead the access points' confirmations to.
  SDL_PId StartNem() { return Start(yPrsR_Nem, ySigR_Nem); }
  template <class V>
  static V *Vars(SDL_PId P) {
    return xVarsOf<V>(P.LocalPId->PrsP);
  }
  static int StateOf(SDL_PId P) { return P.LocalPId->PrsP->State; }
  static std::vector<std::string> Port(SDL_PId P) { return PortOf(P.LocalPId->PrsP); }

  // What a peer received, in order; its port is emptied.
  static std::vector<Received> Take(SDL_PId Peer);
  static std::vector<std::string> Names(const std::vector<Received> &R);

  // Outputs in the name of From (a peer or the environment) to To.
  static void Send(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To);
  static void SendMsg(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, const Msg &M);
  static void SendInd(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, z_AppQ2931ss_1W_location L,
                      const Msg &M);
  static void SendPId(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, SDL_PId P);
  static void SendCRTrunk(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To,
                          z_AppQ2931ss_01_callreference C, int Trunk);
  static void SendTrunk(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, int Trunk);
  static void SendInit(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, int Trunk,
                       z_AdmQ2931ss_0_typeofreferencepoint RP, SDL_PId Coord);
  static void SendText(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, const char *Text);
  // The reply of a remote procedure, from the peer that got its call.
  static void ReplyInt(xSignalIdStruct &Reply, SDL_PId From, SDL_PId To, SDL_Integer Value);

  std::vector<SDL_PId> Made;
};

// A network access point with its trunks 1 to 3 initialised, each with a
// coordination peer, in Idle.
class NetAPTest : public AccessPointTest {
 protected:
  void SetUp() override;
  yVDef_z_Q2931ssTypes_0017_netap_pt *V() { return Vars<yVDef_z_Q2931ssTypes_0017_netap_pt>(AP); }
  // Routes the called number Digits to Trunk.
  void Route(const char *Digits, int Trunk);
  // A SETUP of the calling user (call reference and endpoint reference
  // as given, the called number Digits), through the coding.
  static std::shared_ptr<HeldMsg> CallingSetup(int CRValue, int ERValue, const char *Digits);
  // An ADD PARTY of the calling user, through the coding.
  static std::shared_ptr<HeldMsg> CallingAddParty(int CRValue, int ERValue, const char *Digits);
  // The calling side's outgoing call control Occ hands the SETUP in on
  // Trunk; the coordination of the called trunk gets create_icc_req and
  // answers with a new incoming call control, which is returned.
  SDL_PId Call(SDL_PId Occ, int Trunk, const Msg &Setup, int CalledTrunk);
  // A call from trunk 1 to the called number "2", routed to trunk 2 by the
  // test, with call reference CRValue and endpoint reference 0: its two
  // call controls, what they received up to the SETUP taken, and the SETUP.
  struct Relayed {
    SDL_PId Occ, Icc;
    std::shared_ptr<HeldMsg> Setup;
  };
  Relayed Establish(int CRValue);

  SDL_PId AP{}, Nem{};
  SDL_PId Coord[4]{}; // index: trunk
};
