// Suite_Endpt as the engine runs it: its embedded data, its operations and its PCOs (L0 carries
// DSS2 bit text, O is the operator's). It writes no trace records of its own, and a send logs at
// most 255 characters of its text.
#include "suite_endpt_data.h"
#include "suites/endpt/operations.h"

namespace endpt {

engine::Program Program() {
  engine::Program p;
  p.data = endpt_data();
  p.operations = Operations();
  p.bitTextPCOs = 1;
  p.operatorPCO = "O";
  p.sendLogLimit = 255;
  return p;
}

} // namespace endpt
