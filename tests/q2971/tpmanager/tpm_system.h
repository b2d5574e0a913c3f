// The test system TPMTest of the test-purpose manager: the manager's
// channel from the environment and one block that holds the instance set
// TPManager of TPManager_PT, the exporter of the 36 queries, and a small
// caller process that asks them by remote procedure call:
//
//   system TPMTest
//     channel TPMCtrl_Channel: env -> block TPMBlock (tpm_add_tp, tpm_clear)
//     block TPMBlock
//       TPManager (1 instance) of TPManager_PT, gate TPMCtrl
//       Caller (1 instance): Idle
//
//   Caller: start 0: nextstate Idle (1)
//     Idle, input Ask(row, loc, count) (2): the three are kept (3); call
//       the query of the row with loc (4); its reply (5) is kept; count :=
//       count - 1, count > 0 (6)? true: join the call (7); false:
//       nextstate - (8)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/tpmanager.h"

namespace tpmtest {

using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;

// How a query answers when it finds an entry: its bool, true whatever its
// bool, its ieai_ie, its msgai_ie.
enum class Answer { Bool, True, IE, MSG };
struct Query {
  const char *Name;
  int32_t Literal; // the LocalTestPurpose asked for
  Answer Found;
};
// The 36 queries in the order of their declaration in TPManager_PT.
extern const std::vector<Query> Queries;

xPrsNode Manager();
yTPManager *ManagerRecord();
xPrsNode Caller();

// The environment's signals to the manager, then run until nothing is
// ready.
void AddTP(const Entry &E);
void Clear();
// The caller asks query Row (an index of Queries) about L; the answer.
SDL_Integer Ask(int Row, const Loc &L);
// Output the Ask for Count calls in a row without running (a benchmark
// runs the scheduler itself), and the answers the caller kept since the
// last take.
void PostAsk(int Row, const Loc &L, int Count = 1);
std::vector<SDL_Integer> TakeAnswers();
// The sender of the last reply the caller took.
SDL_PId LastReplySender();

} // namespace tpmtest
