// Suite_Exchange as the engine runs it: its embedded data, its operations, its PCOs (L0, L1 and
// L2 carry DSS2 bit text, O is the operator's) and its own trace records.
#include "suite_exchange_data.h"
#include "suites/exchange/operations.h"

namespace exchange {

engine::Program Program() {
  engine::Program p;
  p.data = exchange_data();
  p.operations = Operations();
  p.bitTextPCOs = 3;
  p.operatorPCO = "O";
  p.sendLogLimit = 3999;
  p.afterAssign = AfterAssign;
  p.afterVariableInit = AfterVariableInit;
  return p;
}

} // namespace exchange
