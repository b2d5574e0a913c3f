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
  const char* name;
  IcECB* ecb;
  int line = 1;
  bool snapshot = false;

  bool hook(int n, int indentation, const char* behaviour, const char* constraint = "", const char* verdict = "",
            const char* comment = "") {
    char text[512];
    std::snprintf(text, sizeof text, "%d$ $ %d$ %s$ %s$ %s$ %s $ ", n, indentation, behaviour, constraint, verdict, comment);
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
int run(Tree& t, F&& cycle) {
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

int32_t d(const char* name) { return TsDescriptor(name); }

VcValue* anyBits() { return VcMkAnyOne(VcBIT_STRING); }

// A received message of that type, whatever its call reference and elements.
VcValue* received(const char* msgType) {
  VcValue* mt = VcMkSEQUENCE(6);
  VcSetField(VcSetType(IcSymTabStr2Type("MessageIdentifier"), VcMkBIT_STRING(msgType)), 1, mt);
  VcSetField(anyBits(), 2, mt);
  VcSetField(anyBits(), 3, mt);
  VcSetField(VcMkAnyOne(IcSymTabStr2Type("Flag")), 4, mt);
  VcSetField(anyBits(), 5, mt);
  VcSetField(VcMkAnyOne(IcSymTabStr2Type("MSGAI_value")), 6, mt);
  VcSetType(IcSymTabStr2Type("MessageType"), mt);
  VcValue* header = VcMkSEQUENCE(3);
  VcSetField(VcSetType(IcSymTabStr2Type("ProtocolDiscriminator"), VcMkBIT_STRING("00001001")), 1, header);
  VcSetField(VcMkAnyOne(IcSymTabStr2Type("CallReference")), 2, header);
  VcSetField(mt, 3, header);
  VcSetType(IcSymTabStr2Type("MessageHeader"), header);
  VcValue* pdu = VcMkSEQUENCE(3);
  VcSetField(header, 1, pdu);
  VcSetField(VcMkAnyOne(IcSymTabStr2Type("MessageLength")), 2, pdu);
  VcSetField(VcMkAnyOrNone(IcSymTabStr2Type("InformationElements")), 3, pdu);
  return VcSetType(IcSymTabStr2Type("DSS2_PDU"), pdu);
}

constexpr const char* ReleaseComplete = "01011010";

bool sendRelease(Tree& t, int n, int indentation, const char* cref = "00000000000000000000100") {
  if (!t.hook(n, indentation, "L0!DSS2_PDU", "Ms(RL, F0, CREF, RL_S1(C16))")) return false;
  IcObject = TsMessage("01001101", "0", cref, "0000000000000110", TsReleaseIes(TsCause("0010000")));
  IcSend(d("L0"), IcObject, n, "L0", "DSS2_PDU");
  return true;
}

bool receiveReleaseComplete(Tree& t, int n, int indentation, const char* actions) {
  IcObject = received(ReleaseComplete);
  if (!IcReceive(d("L0"), IcObject)) return false;
  if (!t.hook(n, indentation, (std::string("L0?DSS2_PDU") + actions).c_str(), "Mr(RC)", "P")) return false;
  IcObject = IcGetReceiveObject(d("L0"));
  return true;
}

}  // namespace

int TsStepText(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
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

int TsVerdictCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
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

int TsPduCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  int32_t twait = d("TWAIT");
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!sendRelease(t, 1, 0)) return t.stopped();
        IcStartTimer(twait, VcMkINTEGER(-1), 1, "TWAIT", "");
        t.tail(1, GciPass, false, false);
        [[fallthrough]];
      case 2:
        if (receiveReleaseComplete(t, 2, 1, " CANCEL TWAIT")) {
          IcCancelTimer(twait, 2, "TWAIT");
          IcRemoveObject(d("L0"), 2, "L0", "DSS2_PDU");
          return t.tail(2, GciPass, true, true);
        }
        if (IcGetEcbStatus(ecb) == -5) return t.stopped();
        return t.failNext(2);
      case 3:
        if (IcTimeout(twait)) {
          if (!t.hook(3, 1, "?TIMEOUT TWAIT", "", "F")) return t.stopped();
          return t.tail(3, GciFail, true, true);
        }
        return t.failNext(3);
      case 4:
        if (IcOtherwise(d("L0"))) {
          if (!t.hook(4, 1, "L0?OTHERWISE", "", "F")) return t.stopped();
          IcObject = IcGetReceiveObject(d("L0"));
          IcRemoveObject(d("L0"), 4, "L0", "OTHERWISE");
          return t.tail(4, GciFail, true, true);
        }
        return t.failLast(4, 2);
      default:
        return t.done();
    }
  });
}

int TsWaitCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!sendRelease(t, 1, 0)) return t.stopped();
        t.tail(1, GciPass, false, false);
        [[fallthrough]];
      case 2:
        if (receiveReleaseComplete(t, 2, 1, "")) {
          IcRemoveObject(d("L0"), 2, "L0", "DSS2_PDU");
          return t.tail(2, GciPass, true, true);
        }
        if (IcGetEcbStatus(ecb) == -5) return t.stopped();
        return t.failLast(2, 2);
      default:
        return t.done();
    }
  });
}

int TsTwoSendsCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  int32_t twait = d("TWAIT");
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!sendRelease(t, 1, 0)) return t.stopped();
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!sendRelease(t, 2, 1, "00000000000000000001000")) return t.stopped();
        IcStartTimer(twait, VcMkINTEGER(-1), 2, "TWAIT", "");
        t.tail(2, -1, false, false);
        [[fallthrough]];
      case 3:
        if (receiveReleaseComplete(t, 3, 2, "")) {
          IcRemoveObject(d("L0"), 3, "L0", "DSS2_PDU");
          return t.tail(3, GciPass, true, true);
        }
        if (IcGetEcbStatus(ecb) == -5) return t.stopped();
        return t.failNext(3);
      case 4:
        if (IcTimeout(twait)) {
          if (!t.hook(4, 2, "?TIMEOUT TWAIT", "", "F")) return t.stopped();
          return t.tail(4, GciFail, true, true);
        }
        return t.failLast(4, 3);
      default:
        return t.done();
    }
  });
}

int TsTimerCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  const char* timerName = static_cast<const char*>(e.BehavData);
  int32_t timer = d(timerName);
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, (std::string("START ") + timerName).c_str())) return t.stopped();
        IcStartTimer(timer, VcMkINTEGER(-1), 1, timerName, "");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!IcTimeout(timer)) return t.failLast(2, 2);
        if (!t.hook(2, 1, (std::string("?TIMEOUT ") + timerName).c_str(), "", "(P)")) return t.stopped();
        t.tail(2, GciPass, false, false);
        [[fallthrough]];
      case 3:
        if (!sendRelease(t, 3, 2)) return t.stopped();
        t.tail(3, -1, false, false);
        [[fallthrough]];
      case 4:
        if (receiveReleaseComplete(t, 4, 3, "")) {
          IcRemoveObject(d("L0"), 4, "L0", "DSS2_PDU");
          return t.tail(4, GciPass, true, true);
        }
        if (IcGetEcbStatus(ecb) == -5) return t.stopped();
        return t.failLast(4, 4);
      default:
        return t.done();
    }
  });
}

int TsKeepTimerCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    if (!t.hook(1, 0, "START T_SLOW", "", "P")) return t.stopped();
    IcStartTimer(d("T_SLOW"), VcMkINTEGER(-1), 1, "T_SLOW", "");
    return t.tail(1, GciPass, true, true);
  });
}

int TsOtherwiseCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  int32_t fast = d("T_FAST");
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, "START T_FAST")) return t.stopped();
        IcStartTimer(fast, VcMkINTEGER(-1), 1, "T_FAST", "");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (IcOtherwise(d("L0"))) {
          if (!t.hook(2, 1, "L0?OTHERWISE", "", "F")) return t.stopped();
          IcObject = IcGetReceiveObject(d("L0"));
          IcRemoveObject(d("L0"), 2, "L0", "OTHERWISE");
          return t.tail(2, GciFail, true, true);
        }
        return t.failNext(2);
      case 3:
        if (IcTimeout(fast)) {
          if (!t.hook(3, 1, "?TIMEOUT T_FAST", "", "P")) return t.stopped();
          return t.tail(3, GciPass, true, true);
        }
        return t.failLast(3, 2);
      default:
        return t.done();
    }
  });
}

int TsPtcCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, "CREATE(PTC1:PTC_PING)")) return t.stopped();
        IcCreate(d("PTC1"), "PTC_PING", nullptr, "PTC1");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!t.hook(2, 1, "CREATE(PTC2:PTC_PONG)")) return t.stopped();
        IcCreate(d("PTC2"), "PTC_PONG", nullptr, "PTC2");
        t.tail(2, -1, false, false);
        [[fallthrough]];
      case 3:
        if (!IcDone(d("PTC1"))) return t.failLast(3, 3);
        if (!t.hook(3, 2, "?DONE(PTC1)")) return t.stopped();
        t.record(GciLogMatch, 3);
        t.line = 4;
        return Flow::EndCycle;
      case 4:
        if (!IcDone(d("PTC2"))) return t.failLast(4, 4);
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
int TsStrandedCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, "CREATE(PTC1:PTC_PING)")) return t.stopped();
        IcCreate(d("PTC1"), "PTC_PING", nullptr, "PTC1");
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

int TsDoneCheckCase(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  startTestCase();
  Tree t{e.Name, ecb};
  int32_t fast = d("T_FAST");
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, "START T_FAST")) return t.stopped();
        IcStartTimer(fast, VcMkINTEGER(-1), 1, "T_FAST", "");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (IcDone(d("PTC1"))) {
          if (!t.hook(2, 1, "?DONE(PTC1)", "", "F")) return t.stopped();
          return t.tail(2, GciFail, true, true);
        }
        return t.failNext(2);
      case 3:
        if (IcTimeout(fast)) {
          if (!t.hook(3, 1, "?TIMEOUT T_FAST", "", "P")) return t.stopped();
          return t.tail(3, GciPass, true, true);
        }
        return t.failLast(3, 2);
      default:
        return t.done();
    }
  });
}

// PTC1: sends ping on CPA1 and waits for pong.
int TsPingTree(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  Tree t{e.Name, ecb};
  int32_t cp = d("CPA1");
  return run(t, [&] {
    switch (t.line) {
      case 1:
        if (!t.hook(1, 0, "CPA1!CP_M", "PING")) return t.stopped();
        IcObject = TsCpM("ping");
        IcSend(cp, IcObject, 1, "CPA1", "CP_M");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        IcObject = TsCpM("pong");
        if (!IcReceive(cp, IcObject)) return t.failLast(2, 2);
        if (!t.hook(2, 1, "CPA1?CP_M", "PONG", "P")) return t.stopped();
        IcObject = IcGetReceiveObject(cp);
        IcRemoveObject(cp, 2, "CPA1", "CP_M");
        return t.tail(2, GciPass, true, true);
      default:
        return t.done();
    }
  });
}

// PTC2: answers ping with pong; a first line that finds nothing leaves the tree with -2, and
// the component runs it again after the next snapshot.
int TsPongTree(const IcSymTabEntry& e, VcValue* const*, int, IcECB* ecb) {
  Tree t{e.Name, ecb};
  int32_t cp = d("CPA1");
  return run(t, [&] {
    switch (t.line) {
      case 1:
        IcObject = TsCpM("ping");
        if (!IcReceive(cp, IcObject)) return t.failTop(1);
        if (!t.hook(1, 0, "CPA1?CP_M", "PING")) return t.stopped();
        IcObject = IcGetReceiveObject(cp);
        IcRemoveObject(cp, 1, "CPA1", "CP_M");
        t.tail(1, -1, false, false);
        [[fallthrough]];
      case 2:
        if (!t.hook(2, 1, "CPA1!CP_M", "PONG", "P")) return t.stopped();
        IcObject = TsCpM("pong");
        IcSend(cp, IcObject, 2, "CPA1", "CP_M");
        return t.tail(2, GciPass, true, true);
      default:
        return t.done();
    }
  });
}
