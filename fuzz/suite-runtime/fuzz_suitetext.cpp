// A signal text from the simulator, on arbitrary bytes: read as a DSS2_PDU value in the
// simulator's value notation (which must neither end the program nor recurse without end), and
// its bit text, when it has one, decoded to the structured message. Every value is made in one
// frame of temporary memory and released with it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "suite-runtime/adaptor.h"
#include "tests/suite-runtime/testsuite/testsuite.h"

namespace {

bool start() {
  static bool started = [] {
    char dir[] = "/tmp/suitetext_fuzz.XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) return false;
    // The runtime's error blocks and warnings are not what is tested (the options file has
    // libFuzzer close the target's standard output and error; its own reports still show).
    NFSetLogFileName((std::string(dir) + "/L3.log").c_str());
    encode = sdl_encode;
    decode = sdl_decode;
    IcUseSuite(&TestSuite());
    GciInit();
    return true;
  }();
  return started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (!start()) return 0;
  std::string text(reinterpret_cast<const char *>(data), size);
  text.resize(std::strlen(text.c_str()));
  NFIcLogRestart(); // each input's records replace the last one's
  VcMkFrame();
  if (VcValue *signal = sdl_decode("DSS2_PDU", text.c_str())) NFSig2PDU(signal);
  // The same bytes as a bit text on their own.
  VcValue *content = VcMkSEQUENCE(2);
  VcSetField(VcMkCSTRING("L0"), 1, content);
  VcSetField(VcMkCSTRING(text.c_str()), 2, content);
  VcValue *pdu = VcMkSEQUENCE(1);
  VcSetField(content, 1, pdu);
  NFConvertBitStringToMessage(VcSetType(IcSymTabStr2Type("DSS2_PDU"), pdu));
  VcFreeFrame();
  return 0;
}
