// A suite program serving a lane of a conformance run: the suite's data is read and compiled
// once, and every test-case run is a process forked from the installed program, so that each
// one starts from the state a newly started program has once it has installed its data, without
// paying for the install again.
//
// The lane speaks to the program on its standard input and output, one request at a time:
//
//   <SERVING>                      written once the data is installed
//   run<TAB>ERRFILE[<TAB>NAME=VALUE]...
//                                  asks for a run: a process forked from the installed program,
//                                  whose standard error is appended to ERRFILE and whose
//                                  environment has the variables NAME set to VALUE, runs the
//                                  suite (SimMain) on the program's standard input and output
//                                  and ends with SimMain's status
//   <FORKED PID>                   written before the run writes anything
//   <ENDED PID CODE>               written when the run has ended: CODE is its exit status, or
//                                  minus the signal that ended it
//   ended<TAB>PID                  the lane's word that it has seen <ENDED PID CODE> and writes
//                                  nothing more for that run
//   <REFUSED TEXT>                 a request that is not one
//
// A run may end without reading all the lane wrote for it (a suite told to quit by a signal
// reads no more commands, while the lane may already be asking it to quit): what comes between
// the run's end and the lane's "ended" line is the run's, and is dropped, so it is never taken
// for a request. The ended run is reaped once that line (or the end of input) comes, so that its
// pid goes to no other process while the lane may still signal it. A run ends when the serving
// program does (PR_SET_PDEATHSIG). At the end of its input the program ends with status 0.
#pragma once

#include "suite-runtime/engine/engine.h"

namespace engine {

// The main of a suite program started with --serve. When the data has faults they are
// reported as Main reports them and the result is 1.
int Serve(const Program &program, const char *name);

} // namespace engine
