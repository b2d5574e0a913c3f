// The tree engine: runs every behaviour tree of a test suite held as data (suites/NOTATION.md)
// on the test-suite runtime. It builds the suite's type descriptors and declarations from the
// loaded data, its symbol table with one behaviour function for every tree, one generic builder
// for its constraints, and parses every behaviour line once, at start-up.
//
// A suite program fills a Program with its embedded data, its test-suite operations and what
// its PCOs are, and its main hands it to engine::Main, which installs it and then runs the
// adaptor:
//
//   int main() { return engine::Main(suite::Program(), "suite_name"); }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "suite-runtime/ic.h"
#include "suite-runtime/tree/suitedata.h"

namespace engine {

// A test-suite operation: its actual parameters in order; the result is a fresh value.
using Operation = VcValue *(*)(VcValue *const *args, int count);

struct OperationEntry {
  const char *name;
  Operation function;
};

struct Program {
  std::span<const suitedata::SourceFile> data;
  // A function for every operation the data declares.
  std::span<const OperationEntry> operations;
  // The PCOs, from the first one on, whose PDUs travel as DSS2 bit text.
  int bitTextPCOs = 0;
  // The operator PCO, whose sends go to the simulator unconverted; null for none.
  const char *operatorPCO = nullptr;
  // Characters of the text that a send logs; 0 for all of it.
  int sendLogLimit = 0;
  // After an assignment of a behaviour line: the tree's name in its texts, the line, the
  // variable and its new value (for trace records of the suite's own).
  void (*afterAssign)(const char *tree, int line, const char *variable, VcValue *value) = nullptr;
  // After the variable got its value in IcInitTC_VarDclList.
  void (*afterVariableInit)(const char *variable, VcValue *value) = nullptr;
};

// Loads the data, builds the symbol table and compiles every tree and constraint. On success
// the suite is installed (IcUseSuite) and stays for the life of the program; otherwise every
// fault found is in `errors`, each naming its file and line (and, for a behaviour line, its
// tree and line number).
bool Install(const Program &program, std::vector<std::string> &errors);

// The main of a suite program: installs the program and runs the adaptor (SimMain), whose
// status it returns. When the data has faults, each goes to standard error, then
// "<name>: <n> faults in the suite's data; the suite does not start", and the result is 1.
int Main(const Program &program, const char *name);

// The installed suite's data.
const suitedata::Suite &Data();

// A constraint of the suite built with these actual parameters, in the running component's
// temporary memory; null (with an error block) for a name that is no constraint.
VcValue *Build(const char *constraint, std::initializer_list<VcValue *> args);
// The current value of a parameter, selection, constant or test-case variable; null for none.
VcValue *Value(const char *name);
// The type descriptor of a suite type, or null.
VcType *Type(const char *name);
// The descriptor of a symbol, or -1.
int32_t Descriptor(const char *name);
// A number for a value in trace texts that would otherwise show its address: the first value
// asked for gets 1, the next new one 2, and the same value always the same number.
int Handle(const void *value);

// The runtime calls the trees make, in one table: tests put fakes in place of entries.
struct Runtime {
  int (*step)(const char *line, const char *tree, const char *text);
  int (*adaptorStep)(const char *line, const char *tree, const char *text);
  int (*log)(int kind, const char *text);
  int (*fileLog)(int kind, const char *text);
  int (*send)(int32_t pco, VcValue *value, int line, const char *pcoName, const char *type);
  int (*receive)(int32_t pco, VcValue *constraint);
  VcValue *(*receiveObject)(int32_t pco);
  int (*removeObject)(int32_t pco, int line, const char *pcoName, const char *type);
  int (*otherwise)(int32_t pco);
  int (*timeout)(int32_t timer);
  int (*done)(int32_t component);
  int (*startTimer)(int32_t timer, VcValue *duration, int line, const char *timerName,
                    const char *durationName);
  int (*cancelTimer)(int32_t timer, int line, const char *timerName);
  int (*setVerdict)(int verdict);
  int (*getVerdict)();
  int (*snapshot)();
  int (*create)(int32_t component, const char *tree, VcValue *arguments, const char *name);
  int (*setStatus)(IcECB *ecb, int status, int line);
  int (*initTimers)();
};
Runtime &Calls();
// Puts the real runtime back into every entry.
void RestoreCalls();

} // namespace engine

// The test-case variables to their start values (their first values while still empty): the
// first call of every test case, and part of IcInitDecls.
int IcInitTC_VarDclList();
