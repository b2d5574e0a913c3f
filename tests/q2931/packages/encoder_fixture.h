// Running the encoder procedure in a stand-in instance, with and without a
// stop before every symbol, and the examples of the coding.
#pragma once

#include <functional>

#include "q2931/packages/q2931ssencode.h"
#include "tests/q2931/packages/msg_builders.h"
#include "monitor/monsysd.h"

struct SdlCoding {
  std::vector<int> Octets;
  std::vector<std::string> Problems; // when stepped: the texts errorOccured got
  int ErrorCalls = 0;                // calls of errorOccured
  bool Finished = false;
};

class EncoderTest : public ProcedureTest {
 protected:
  // Encodes Msg with Q2931ssEncode into a result variable that held Old.
  // Stepping stops before every symbol, of the encoder and of the
  // procedures it calls, and resumes there.
  SdlCoding CodeSDL(const Msg &M, bool Stepping, const std::vector<int> &Old = {}) {
    SdlCoding R;
    SDL_Octet_String Result = Octets(Old, true);
    const int32_t Before = yPrdR_z_Q2931ssTypes_0042N147_erroroccured.CoverageArray[1];
    Push(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(M, &Result));
    xMonD.StepSymbolCount = Stepping ? 1 : 0;
    for (int Stops = 0; Stops < 200000; ++Stops) {
      if (Run() == 0) {
        R.Finished = true;
        break;
      }
      if (!Stepping) break; // stopped for another reason: a decision error
      xPrdNode F = Instance.ActivePrd;
      if (F->NameNode == &yPrdR_z_Q2931ssTypes_0042N147_erroroccured && F->RestartAddress == 2)
        R.Problems.push_back(
            CharsOf(reinterpret_cast<yVDef_z_Q2931ssTypes_0042N147_erroroccured *>(F)->str));
    }
    xMonD.StepSymbolCount = 0;
    R.ErrorCalls = yPrdR_z_Q2931ssTypes_0042N147_erroroccured.CoverageArray[1] - Before;
    R.Octets = OctetsOf(Result);
    xFreeValue_SDL_Bit_String(&Result);
    return R;
  }
};

// An octet example: a record (built on a default ALERTING with call
// reference 0) and the octets of the element(s) it must give after the
// header, with the problem texts the coding must report on the way.
struct OctetExample {
  const char *Name;
  std::function<void(Msg &)> Fill;
  std::vector<int> Elements;
  std::vector<std::string> Problems;
};
const std::vector<OctetExample> &OctetExamples();
