// The one interpreter of the behaviour-tree form. A call of a tree runs in passes: a pass opens a
// frame and executes lines from the current one against one snapshot, on to a line's first child
// when the line matched; it ends at the next alternative (no snapshot), with a wait (the set's
// first alternative after a snapshot) or with a return. A set whose last alternative failed calls
// the tree's default, or waits, or (at the top of a tree without default) returns status -2.
#include <cstdio>
#include <string>

#include "suite-runtime/adaptor.h"
#include "suite-runtime/engine/internal.h"

namespace engine::detail {

namespace {

enum class Flow { Next, EndPass, Return };

class Call {
 public:
  Call(const TreeCode &tree, VcValue *const *params, IcECB *ecb)
      : t(tree), params(params), ecb(ecb) {}

  int run() {
    Runtime &rt = Calls();
    if (t.kind == suitedata::TreeKind::TestCase) {
      IcInitTC_VarDclList();
      rt.initTimers();
    }
    line = t.first;
    for (;;) {
      VcMkFrame();
      if (pass() == Flow::Return) return result;
      VcFreeFrame();
      if (wait) {
        if (!rt.snapshot()) {
          rt.setStatus(ecb, -5, 0);
          return rt.getVerdict();
        }
        wait = false;
      }
    }
  }

 private:
  const TreeCode &t;
  VcValue *const *params;
  IcECB *ecb;
  int line = 0;
  bool wait = false;
  int result = 0;

  Flow pass() {
    for (;;) {
      const Line *l = t.line(line);
      if (!l) return finishWith(-4);
      Flow f = execute(*l);
      if (f != Flow::Next) return f;
      line = l->nr + 1;
    }
  }

  // --- records and the step hook ---------------------------------------------------

  void record(int kind, const char *text) {
    if (t.adaptorLogging)
      Calls().fileLog(kind, text);
    else
      Calls().log(kind, text);
  }
  void lineRecord(int kind, int n) {
    char text[512];
    std::snprintf(text, sizeof text, "%d\t\tTab: %s", n, t.logName.c_str());
    record(kind, text);
  }
  void bracketRecord(int kind, int n, const std::string &name) {
    char text[512];
    std::snprintf(text, sizeof text, "[%d] %s\t\tTab: %s", n, name.c_str(), t.logName.c_str());
    record(kind, text);
  }
  bool hook(const Line &l) {
    Runtime &rt = Calls();
    int go = t.adaptorLogging ? rt.adaptorStep(l.nrText.c_str(), t.logName.c_str(), l.text.c_str())
                              : rt.step(l.nrText.c_str(), t.logName.c_str(), l.text.c_str());
    return go != 0;
  }
  // False when the runtime refused the verdict.
  bool verdict(const Line &l) {
    if (!Calls().setVerdict(l.verdict)) return false;
    char text[512];
    std::snprintf(text, sizeof text, "\t\tTab: %s", t.logName.c_str());
    record(l.final ? GciLogVerdict : GciLogPVerdict, text);
    return true;
  }

  // --- ends of a pass --------------------------------------------------------------

  Flow finishWith(int value) {
    VcFreeFrame();
    result = value;
    return Flow::Return;
  }
  Flow finish() { return finishWith(Calls().getVerdict()); }
  Flow stop(int n) {
    Calls().setStatus(ecb, -5, n);
    return finish();
  }
  Flow waitFor(const Line &l) {
    line = l.firstAlternative;
    wait = true;
    return Flow::EndPass;
  }

  // A matched line's verdict, its record, then its first child or, at a leaf, the end.
  Flow tail(const Line &l, bool verdictDone = false) {
    if (!verdictDone && l.verdict >= 0 && !verdict(l)) return finishWith(-3);
    lineRecord(GciLogMatch, l.nr);
    if (l.hasChildren) return Flow::Next;
    Calls().setStatus(ecb, l.final ? 2 : 1, l.nr);
    return finish();
  }

  // A line that did not hold (an attachment whose tree came back with -2 included).
  Flow fail(const Line &l, bool attachment) {
    lineRecord(GciLogNOMatch, l.nr);
    if (l.nextAlternative) {
      line = l.nextAlternative;
      return Flow::EndPass;
    }
    bool top = l.ind == 0;
    if (t.defaultTree) {
      if (!attachment) Calls().setStatus(ecb, top ? -2 : -1, l.nr);
      return callDefault(l);
    }
    if (top && !attachment) {
      Calls().setStatus(ecb, -2, l.nr);
      return finish();
    }
    if (!attachment) Calls().setStatus(ecb, -1, l.nr);
    return waitFor(l);
  }

  Flow callDefault(const Line &l) {
    const TreeCode &d = *t.defaultTree;
    bracketRecord(GciLogStartDEF, l.nr, d.name);
    VcValue *args[MaxParams] = {};
    for (size_t i = 0; i < t.defaultArgs.size(); ++i) args[i] = Evaluate(t.defaultArgs[i], params);
    Run(d, args, ecb);
    bracketRecord(GciLogStopDEF, l.nr, d.name);
    int status = IcGetEcbStatus(ecb);
    if (status == -5 || status == 2) return finish();
    return waitFor(l);
  }

  // --- the actions of a line -------------------------------------------------------

  bool truth(const Node &n) {
    VcValue *v = Evaluate(n, params);
    return v && VcGetBOOLEAN(v);
  }

  void assign(const std::vector<Line::Assignment> &list, int n) {
    void (*after)(const char *, int, const char *, VcValue *) = State().program.afterAssign;
    for (const Line::Assignment &a : list) {
      VcValue *v = Evaluate(a.value, params);
      VcAssign(*a.cell, v, VcStaticMemory, a.symbol.c_str());
      if (after) after(t.logName.c_str(), n, a.variable.c_str(), *a.cell);
    }
  }

  void timers(const Line &l) {
    Runtime &rt = Calls();
    for (const Line::TimerOp &op : l.timers) {
      if (op.start) {
        // -1 asks for the timer's declared default duration.
        VcValue *duration = op.withDuration ? Evaluate(op.duration, params) : VcMkINTEGER(-1);
        rt.startTimer(op.timer, duration, l.nr, op.name.c_str(),
                      op.withDuration ? op.durationName.c_str() : "");
      } else {
        rt.cancelTimer(op.timer, l.nr, op.name.c_str());
      }
    }
  }

  // The actual parameters of an attached tree: the owner's formal parameters of this tree for a
  // local tree, then its own.
  void attachArgs(const Line &l, VcValue **args) {
    size_t k = 0;
    for (size_t i = 0; i < l.target->ownerParams; ++i) args[k++] = params[i];
    for (const Node &a : l.args) args[k++] = Evaluate(a, params);
  }

  Flow unexpected(const Line &l, int status) {
    std::string text = "Tree " + t.logName + " line " + l.nrText + ": the attached tree " +
                       l.targetName + " ended with the status " + std::to_string(status) +
                       ", which the tree form does not know; " + "the test case is stopped";
    ui_error(text.c_str());
    Calls().setVerdict(GciInConc);
    return stop(l.nr);
  }

  Flow attach(const Line &l) {
    bracketRecord(GciLogAttach, l.nr, l.targetName);
    VcValue *args[MaxParams] = {};
    attachArgs(l, args);
    Run(*l.target, args, ecb);
    int status = IcGetEcbStatus(ecb);
    switch (status) {
      case -2:
        return fail(l, true);
      case 1:
        lineRecord(GciLogMatch, l.nr);
        return l.hasChildren ? Flow::Next : finish();
      case -5:
      case 2:
        return finish();
      default:
        return unexpected(l, status);
    }
  }

  Flow repeat(const Line &l) {
    for (;;) {
      bracketRecord(GciLogAttach, l.nr, l.targetName);
      VcValue *args[MaxParams] = {};
      attachArgs(l, args);
      Run(*l.target, args, ecb);
      int status = IcGetEcbStatus(ecb);
      if (status == -2) return fail(l, true);
      if (status == -5 || status == 2) return finish();
      if (!truth(l.until)) continue;
      assign(l.finally, l.nr);
      lineRecord(GciLogMatch, l.nr);
      if (l.hasChildren) return Flow::Next;
      Calls().setStatus(ecb, 1, l.nr);
      if (t.finalSnapshot) {
        // One more snapshot lets every other component run before this one is done.
        VcFreeFrame();
        Calls().snapshot();
        result = Calls().getVerdict();
        return Flow::Return;
      }
      return finish();
    }
  }

  Flow execute(const Line &l) {
    Runtime &rt = Calls();
    switch (l.kind) {
      case Line::Kind::Send:
        if (!hook(l)) return stop(l.nr);
        IcObject = Evaluate(l.constraint, params);
        assign(l.assignments, l.nr);
        rt.send(l.pco, IcObject, l.nr, l.pcoName.c_str(), l.typeName.c_str());
        timers(l);
        return tail(l);
      case Line::Kind::Receive: {
        IcObject = Evaluate(l.constraint, params);
        bool match = rt.receive(l.pco, IcObject) != 0;
        if (match && l.hasQualifier) {
          IcObject = rt.receiveObject(l.pco);
          match = IcObject && truth(l.qualifier);
        }
        if (!match) return fail(l, false);
        if (!hook(l)) return stop(l.nr);
        IcObject = rt.receiveObject(l.pco);
        assign(l.assignments, l.nr);
        timers(l);
        rt.removeObject(l.pco, l.nr, l.pcoName.c_str(), l.typeName.c_str());
        return tail(l);
      }
      case Line::Kind::Otherwise:
        if (!rt.otherwise(l.pco)) return fail(l, false);
        if (!hook(l)) return stop(l.nr);
        IcObject = rt.receiveObject(l.pco);
        assign(l.assignments, l.nr);
        timers(l);
        rt.removeObject(l.pco, l.nr, l.pcoName.c_str(), "OTHERWISE");
        return tail(l);
      case Line::Kind::Timeout:
        if (!rt.timeout(l.timer)) return fail(l, false);
        if (!hook(l)) return stop(l.nr);
        timers(l);
        return tail(l);
      case Line::Kind::Done:
        if (!rt.done(l.component)) return fail(l, false);
        // The only line whose verdict comes before its step hook.
        if (l.verdict >= 0 && !verdict(l)) return finishWith(-3);
        if (!hook(l)) return stop(l.nr);
        timers(l);
        return tail(l, true);
      case Line::Kind::Qualifier:
        if (!truth(l.qualifier)) return fail(l, false);
        if (!hook(l)) return stop(l.nr);
        return tail(l);
      case Line::Kind::Action:
        if (!hook(l)) return stop(l.nr);
        assign(l.assignments, l.nr);
        timers(l);
        return tail(l);
      case Line::Kind::Create:
        if (!hook(l)) return stop(l.nr);
        rt.create(l.component, l.createTree.c_str(), nullptr, l.componentName.c_str());
        return tail(l);
      case Line::Kind::Attach:
        return attach(l);
      case Line::Kind::Repeat:
        return repeat(l);
      case Line::Kind::Return:
        return finish();
    }
    return finishWith(-4);
  }
};

} // namespace

int Run(const TreeCode &tree, VcValue *const *params, IcECB *ecb) {
  return Call(tree, params, ecb).run();
}

} // namespace engine::detail
