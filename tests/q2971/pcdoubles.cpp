// The doubles of the call control, the coordination and the access point
// (see pcdoubles.h), on the unit layer.
#include "tests/q2971/pcdoubles.h"

#include "kernel/notation/valnot.h"
#include "q2971/types/partycontrol.h"

namespace pcdoubles {

// The log is handed out by reference, so that Keep can append to it and a test system can swap it
// empty. It is made on first use and does not depend on the order of static initialisation.
std::vector<std::string> &Log() {
  static std::vector<std::string> L;
  return L;
}
// The value -1 stands for no answer so far.
SDL_Integer &LastState() {
  static SDL_Integer S = -1;
  return S;
}
// "name(param, ...)" of a received signal.
void Keep(const char *Who, xSignalNode S) {
  std::string T = S->NameNode->Id.Name;
  std::string Params;
  // The signal's parameters are children of its description node; other kinds of child are
  // skipped. Each value is found at its offset from the start of the signal.
  for (xIdNode K = S->NameNode->Id.First; K != nullptr; K = K->Suc) {
    if (K->EC != xSignalParameterEC) continue;
    auto *P = xDesc<xVarIdStruct>(K);
    if (!Params.empty()) Params += ", ";
    Params += xWriteSort(reinterpret_cast<char *>(S) + P->Offset, P->TypeNode);
  }
  // Parameters 30 and 1 give "name(30, 1)"; a signal without parameters is logged by its bare
  // name.
  Log().push_back(std::string(Who) + ": " + (Params.empty() ? T : T + "(" + Params + ")"));
}

} // namespace pcdoubles

// The start transition enters CC_Idle, and each input ends by staying in the state it was in. The
// symbol numbers share one sequence with the CC_ labels in the header, so a step put in between
// shifts the labels after it.
YPAD_FUNCTION(yPAD_CC) {
  YPAD_BEGIN(yVDef_CC)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(CC_Idle);

  XINPUT(CC_Make) // MakeParty
  XSYMBOL(3, CREATE)
  pcdoubles::CreateParty(VarP);
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(CC_Ask) // AskPartyState
  XSYMBOL(6, RPC)
  {
    // The call goes to the last party created. CC then waits for the reply, and the transition
    // goes on at CC_Reply.
    auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
        VarP, yVarP->Party, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate);
    C->Param1 = -1;
    xOutput(C);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, CC_Reply)
  pcdoubles::LastState() =
      xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1;
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(CC_Kept) // party_killed, release_cnf, release_req
  pcdoubles::Keep("CC", VarP->Signal);
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The question is logged before the reply is sent, so it precedes whatever the party does with
  // the answer.
  XINPUT(CC_LinkState) // the call of whatLinkState
  pcdoubles::Log().push_back("CC: asked whatLinkState");
  XSYMBOL(12, PREPLY_OUTPUT)
  {
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(
        VarP, ySigR_pREPLY_z_Q2971Types_013_whatlinkstate);
    R->Param1 = pcdoubles::LinkState();
    xOutput(R);
  }
  XSYMBOL(13, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(CC_OtherParty) // the call of otherPartyActive(er)
  pcdoubles::Log().push_back(
      "CC: asked otherPartyActive(" +
      std::to_string(xSignalParams<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(VarP)->Param1) +
      ")");
  XSYMBOL(15, PREPLY_OUTPUT)
  {
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(
        VarP, ySigR_pREPLY_z_Q2971Types_014_otherpartyactive);
    R->Param1 = pcdoubles::OtherPartyActive() ? SDL_True : SDL_False;
    xOutput(R);
  }
  XSYMBOL(16, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

YPAD_FUNCTION(yPAD_Coord) {
  YPAD_BEGIN(yVDef_Double)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Coord_Idle);
  XINPUT(Coord_Req) // a request of the party
  pcdoubles::Keep("Coord", VarP->Signal);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

YPAD_FUNCTION(yPAD_AP) {
  YPAD_BEGIN(yVDef_Double)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(AP_Idle);
  XINPUT(AP_Ind) // an indication of the party
  pcdoubles::Keep("AP", VarP->Signal);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}
