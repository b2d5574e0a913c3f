// The test suite's trees. Each runs in cycles: a cycle opens a frame, evaluates lines from the
// tree's current line against one snapshot, and ends; a cycle that ends with its whole set of
// alternatives failed takes a snapshot before the next.
#include "tests/suite-runtime/testsuite/trees.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/suite-runtime/testsuite/testsuite.h"

namespace {

enum class Flow { EndCycle, Return };

struct Tree {
  const char *name;
  IcECB *ecb;
  int line = 1;
  bool snapshot = false;

  bool hook(int n, int indentation, const char *behaviour, const char *constraint = "",
            const char *verdict = "", const char *comment = "") {
    char text[512];
    std::snprintf(text, sizeof text, "%d$ $ %d$ %s$ %s$ %s$ %s $ ", n, indentation, behaviour,
                  constraint, verdict, comment);
    std::string number = std::to_string(n);
    if (NFAdStep(number.c_str(), name, text)) return true;
    IcSetEcbStatus(ecb, -5, n);
    return false;
  }

  void record(int kind, int n) {
    char text[128];
    std::snprintf(text, sizeof text, "%d\t\tTab: %s", n, name);
    NFIcLog(kind, text);
  }

  void verdict(int code, bool final) {
    IcSetVerdict(code);
    char text[128];
    std::snprintf(text, sizeof text, "\t\tTab: %s", name);
    NFIcLog(final ? GciLogVerdict : GciLogPVerdict, text);
  }

  Flow done() {
    VcFreeFrame();
    return Flow::Return;
  }

  Flow stopped() { return done(); }

  // The common tail of a matched line: its verdict, the match record, then the next line or
  // the end of the tree at a leaf.
  Flow tail(int n, int code, bool final, bool leaf) {
    if (code >= 0) verdict(code, final);
    record(GciLogMatch, n);
    if (!leaf) {
      line = n + 1;
      return Flow::EndCycle;
    }
    IcSetEcbStatus(ecb, final ? 2 : 1, n);
    return done();
  }

  Flow failNext(int n) {
    record(GciLogNOMatch, n);
    line = n + 1;
    return Flow::EndCycle;
  }

  // The last alternative of a nested set failed: wait for a snapshot and try the set again.
  Flow failLast(int n, int first) {
    record(GciLogNOMatch, n);
    IcSetEcbStatus(ecb, -1, n);
    snapshot = true;
    line = first;
    return Flow::EndCycle;
  }

  // Action lines: the step hook, then the action. False when the hook stopped the tree.
  bool startTimer(int n, int indentation, const char *timer) {
    if (!hook(n, indentation, (std::string("START ") + timer).c_str())) return false;
    IcStartTimer(TsDescriptor(timer), VcMkINTEGER(-1), n, timer, "");
    return true;
  }
  bool create(int n, int indentation, const char *ptc, const char *tree) {
    if (!hook(n, indentation, (std::string("CREATE(") + ptc + ":" + tree + ")").c_str()))
      return false;
    IcCreate(TsDescriptor(ptc), tree, nullptr, ptc);
    return true;
  }

  // Event lines: tested first; the step hook only when the event is there.
  enum class Event { Matched, Failed, Stopped };
  Event seen(bool there, int n, int indentation, const std::string &behaviour,
             const char *verdictText) {
    if (!there) return Event::Failed;
    return hook(n, indentation, behaviour.c_str(), "", verdictText) ? Event::Matched
                                                                    : Event::Stopped;
  }
  Event timeout(int n, int indentation, const char *timer, const char *verdictText) {
    return seen(IcTimeout(TsDescriptor(timer)) != 0, n, indentation,
                std::string("?TIMEOUT ") + timer, verdictText);
  }
  Event otherwise(int n, int indentation, const char *pco, const char *verdictText) {
    Event e = seen(IcOtherwise(TsDescriptor(pco)) != 0, n, indentation,
                   std::string(pco) + "?OTHERWISE", verdictText);
    if (e == Event::Matched) {
      IcObject = IcGetReceiveObject(TsDescriptor(pco));
      IcRemoveObject(TsDescriptor(pco), n, pco, "OTHERWISE");
    }
    return e;
  }
  bool sendOnCp(int n, int indentation, const char *text, const char *constraint) {
    if (!hook(n, indentation, "CPA1!CP_M", constraint)) return false;
    IcObject = TsCpM(text);
    IcSend(TsDescriptor("CPA1"), IcObject, n, "CPA1", "CP_M");
    return true;
  }
  Event receiveOnCp(int n, int indentation, const char *text, const char *constraint,
                    const char *verdictText) {
    int32_t cp = TsDescriptor("CPA1");
    IcObject = TsCpM(text);
    if (!IcReceive(cp, IcObject)) return Event::Failed;
    if (!hook(n, indentation, "CPA1?CP_M", constraint, verdictText)) return Event::Stopped;
    IcObject = IcGetReceiveObject(cp);
    IcRemoveObject(cp, n, "CPA1", "CP_M");
    return Event::Matched;
  }
  Event doneEvent(int n, int indentation, const char *ptc, const char *verdictText) {
    return seen(IcDone(TsDescriptor(ptc)) != 0, n, indentation, std::string("?DONE(") + ptc + ")",
                verdictText);
  }

  // The last alternative of the top-level set of a tree without default failed.
  Flow failTop(int n) {
    record(GciLogNOMatch, n);
    IcSetEcbStatus(ecb, -2, n);
    return done();
  }
};

// Cycles until the tree returns. A cycle that moves on to the next line in the same cycle does
// so by returning EndCycle with the line set and no snapshot: the next cycle starts at once.
template <class F>
int run(Tree &t, F &&cycle) {
  for (;;) {
    VcMkFrame();
    if (cycle() == Flow::Return) return IcGetVerdict();
    VcFreeFrame();
    if (t.snapshot) {
      if (!IcSnapshot()) {
        IcSetEcbStatus(t.ecb, -5, 0);
        return IcGetVerdict();
      }
      t.snapshot = false;
    }
  }
}

void startTestCase() {
  TsInitTestCaseVariables();
  IcInitTimers();
}

constexpr const char *ReleaseComplete = "01011010";

bool sendRelease(Tree &t, int n, int indentation, const char *cref = "00000000000000000000100") {
  if (!t.hook(n, indentation, "L0!DSS2_PDU", "Ms(RL, F0, CREF, RL_S1(C16))")) return false;
  IcObject = TsMessage("01001101", "0", cref, "0000000000000110", TsReleaseIes(TsCause("0010000")));
  IcSend(TsDescriptor("L0"), IcObject, n, "L0", "DSS2_PDU");
  return true;
}

bool receiveReleaseComplete(Tree &t, int n, int indentation, const char *actions) {
  IcObject = TsReceived(ReleaseComplete);
  if (!IcReceive(TsDescriptor("L0"), IcObject)) return false;
  if (!t.hook(n, indentation, (std::string("L0?DSS2_PDU") + actions).c_str(), "Mr(RC)", "P"))
    return false;
  IcObject = IcGetReceiveObject(TsDescriptor("L0"));
  return true;
}

// A leaf of an event line that has matched, else the next alternative or, for the last one of
// its set, the wait for a snapshot.
Flow leafOr(Tree &t, Tree::Event e, int n, int code, int firstOfSet, bool last) {
  if (e == Tree::Event::Stopped) return t.stopped();
  if (e == Tree::Event::Matched) return t.tail(n, code, true, true);
  return last ? t.failLast(n, firstOfSet) : t.failNext(n);
}

} // namespace

int TsStepText(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, "(END_FLAG := FALSE)")) return t.stopped();
        VcAssign(*TsCell("END_FLAG"), VcMkBOOLEAN(0), 1, "GcEND_FLAG");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        // The line's text as a generated tree hands it over; the line itself does nothing.
        if (!NFAdStep("2", e.Name, "2$ $ 1$ CPA1!CP_M START TWAIT$ S_SETUP$ $ (1) $ ")) {
          IcSetEcbStatus(ecb, -5, 2);
          return t.stopped();
        }
        return t.tail(2, GciPass, true, true);
      default:
        return t.done();
    }
  });
}

int TsVerdictCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  int code = std::strcmp(e.Name, "TC_FAIL") == 0     ? GciFail
             : std::strcmp(e.Name, "TC_INCONC") == 0 ? GciInConc
             : std::strcmp(e.Name, "TC_NONE") == 0   ? -1
                                                     : GciPass;
  return run(t, [&] {
    if (!t.hook(1, 0, "(END_FLAG := TRUE)", "", code < 0 ? "" : "verdict")) return t.stopped();
    VcAssign(*TsCell("END_FLAG"), VcMkBOOLEAN(1), 1, "GcEND_FLAG");
    return t.tail(1, code, code >= 0, true);
  });
}

// A receive line for RELEASE COMPLETE on L0 with its actions; the leaf with a final PASS.
Flow receiveLeaf(Tree &t, int n, int indentation, const char *actions, int firstOfSet, bool last) {
  if (receiveReleaseComplete(t, n, indentation, actions)) {
    if (std::strstr(actions, "CANCEL TWAIT")) IcCancelTimer(TsDescriptor("TWAIT"), n, "TWAIT");
    IcRemoveObject(TsDescriptor("L0"), n, "L0", "DSS2_PDU");
    return t.tail(n, GciPass, true, true);
  }
  if (IcGetEcbStatus(t.ecb) == -5) return t.stopped();
  return last ? t.failLast(n, firstOfSet) : t.failNext(n);
}

int TsPduCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!sendRelease(t, 1, 0)) return t.stopped();
        IcStartTimer(TsDescriptor("TWAIT"), VcMkINTEGER(-1), 1, "TWAIT", "");
        t.tail(1, GciPass, false, false);
        [[fallthrough]];
      case 2:
        return receiveLeaf(t, 2, 1, " CANCEL TWAIT", 2, false);
      case 3:
        return leafOr(t, t.timeout(3, 1, "TWAIT", "F"), 3, GciFail, 2, false);
      case 4:
        return leafOr(t, t.otherwise(4, 1, "L0", "F"), 4, GciFail, 2, true);
      default:
        return t.done();
    }
  });
}

// Sends RELEASE with a preliminary verdict (PASS; FAIL for TC_FAILED_WAIT) and waits for
// RELEASE COMPLETE, with no timer: a simulator that does not answer leaves it waiting.
int TsWaitCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  const int soFar = std::strcmp(e.Name, "TC_FAILED_WAIT") == 0 ? GciFail : GciPass;
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!sendRelease(t, 1, 0)) return t.stopped();
        t.tail(1, soFar, false, false);
        [[fallthrough]];
      case 2:
        return receiveLeaf(t, 2, 1, "", 2, true);
      default:
        return t.done();
    }
  });
}

int TsTwoSendsCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!sendRelease(t, 1, 0)) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!sendRelease(t, 2, 1, "00000000000000000001000")) return t.stopped();
        IcStartTimer(TsDescriptor("TWAIT"), VcMkINTEGER(-1), 2, "TWAIT", "");
        t.tail(2, -1, false, false);
        [[fallthrough]];
      case 3:
        return receiveLeaf(t, 3, 2, "", 3, false);
      case 4:
        return leafOr(t, t.timeout(4, 2, "TWAIT", "F"), 4, GciFail, 3, true);
      default:
        return t.done();
    }
  });
}

int TsTimerCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  const char *timer = static_cast<const char *>(e.BehavData);
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.startTimer(1, 0, timer)) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        switch (t.timeout(2, 1, timer, "(P)")) {
          case Tree::Event::Failed:
            return t.failLast(2, 2);
          case Tree::Event::Stopped:
            return t.stopped();
          case Tree::Event::Matched:
            break;
        }
        t.tail(2, GciPass, false, false);
        [[fallthrough]];
      case 3:
        if (!sendRelease(t, 3, 2)) return t.stopped();
        t.tail(3, -1, false, false);
        [[fallthrough]];
      case 4:
        return receiveLeaf(t, 4, 3, "", 4, true);
      default:
        return t.done();
    }
  });
}

int TsKeepTimerCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    if (!t.startTimer(1, 0, "T_SLOW")) return t.stopped();
    return t.tail(1, GciPass, true, true);
  });
}

// START T_FAST, then a set: the event of the test (a failure) or the timeout (a pass).
template <class Test>
int againstTheFastTimer(const IcSymTabEntry &e, IcECB *ecb, Test &&test) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.startTimer(1, 0, "T_FAST")) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        return leafOr(t, test(t), 2, GciFail, 2, false);
      case 3:
        return leafOr(t, t.timeout(3, 1, "T_FAST", "P"), 3, GciPass, 2, true);
      default:
        return t.done();
    }
  });
}

int TsOtherwiseCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  return againstTheFastTimer(e, ecb, [](Tree &t) { return t.otherwise(2, 1, "L0", "F"); });
}

int TsDoneCheckCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  return againstTheFastTimer(e, ecb, [](Tree &t) { return t.doneEvent(2, 1, "PTC1", "F"); });
}

int TsPtcCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.create(1, 0, "PTC1", "PTC_PING")) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!t.create(2, 1, "PTC2", "PTC_PONG")) return t.stopped();
        t.tail(2, -1, false, false);
        [[fallthrough]];
      case 3:
        // A DONE line without a verdict: the next line in the next cycle.
        switch (t.doneEvent(3, 2, "PTC1", "")) {
          case Tree::Event::Failed:
            return t.failLast(3, 3);
          case Tree::Event::Stopped:
            return t.stopped();
          case Tree::Event::Matched:
            break;
        }
        t.record(GciLogMatch, 3);
        t.line = 4;
        return Flow::EndCycle;
      case 4:
        // A DONE line with a verdict records it before its step hook.
        if (!IcDone(TsDescriptor("PTC2"))) return t.failLast(4, 4);
        t.verdict(4, true);
        if (!t.hook(4, 3, "?DONE(PTC2)", "", "R")) return t.stopped();
        t.record(GciLogMatch, 4);
        IcSetEcbStatus(ecb, 2, 4);
        return t.done();
      default:
        return t.done();
    }
  });
}

// The main component ends while PTC1 still waits for an answer that never comes.
int TsStrandedCase(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.create(1, 0, "PTC1", "PTC_PING")) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!t.hook(2, 1, "(END_FLAG := TRUE)", "", "P")) return t.stopped();
        return t.tail(2, GciPass, true, true);
      default:
        return t.done();
    }
  });
}

// PTC1: sends ping on CPA1 and waits for pong.
int TsPingTree(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.sendOnCp(1, 0, "ping", "PING")) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        return leafOr(t, t.receiveOnCp(2, 1, "pong", "PONG", "P"), 2, GciPass, 2, true);
      default:
        return t.done();
    }
  });
}

// PTC2: answers ping with pong; a first line that finds nothing leaves the tree with -2, and
// the component runs it again after the next snapshot.
int TsPongTree(const IcSymTabEntry &e, VcValue *const *, int, IcECB *ecb) {
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        switch (t.receiveOnCp(1, 0, "ping", "PING", "")) {
          case Tree::Event::Failed:
            return t.failTop(1);
          case Tree::Event::Stopped:
            return t.stopped();
          case Tree::Event::Matched:
            break;
        }
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!t.sendOnCp(2, 1, "pong", "PONG")) return t.stopped();
        return t.tail(2, GciPass, true, true);
      default:
        return t.done();
    }
  });
}
