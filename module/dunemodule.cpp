// dune: the Python module with which a script joins the broker as the environment tool (27000)
// and exchanges the simulators' environment-signal texts (kind 26001) with them, unchanged.
//
//   attach()       registers with the broker                     None, or DuneError
//   detach()       says 3003 and leaves the broker               None, or DuneError
//   send(text)     broadcasts the text as 26001                  None, or DuneError / TypeError ...
//   receive(wait)  reads one message; wait 0 only polls          the text, None, or DuneError ...
//   dunesock()     the broker socket's descriptor (spPortNO)
//
// Texts are bytes to the broker and str to the script, one character per byte (latin-1), so that
// a text received and sent back is the same bytes. The lines the module prints go to the C
// standard output, which is flushed after each, after the script's own sys.stdout, so that both
// appear in the order they were written.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolbus/sp.h"

namespace {

constexpr int EnvironmentTool = 27000; // the tool a monitor's "Start-UI" asks the broker for
constexpr char ProgramName[] = "dtest";
constexpr int32_t SignalText = 26001;
constexpr int32_t StopRequest = 3101;
constexpr int32_t ToolStopped = 3003;
constexpr int32_t ErrorNotice = 1004;
constexpr int AlreadyConnected = 1002;
constexpr int BufferFull = 1014;
// How long the clean-up at the interpreter's end waits for a broker that does not read.
constexpr auto ExitGrace = std::chrono::seconds(1);

using Clock = std::chrono::steady_clock;

PyObject *duneError = nullptr;
PyObject *flushName = nullptr;
// 1 from a successful attach to a successful leave.
int attached = 0;
// The clean-up hook is registered with the first initialisation only.
bool cleanupRegistered = false;

PyObject *raise(const char *text) {
  PyErr_SetString(duneError, text);
  return nullptr;
}

PyObject *raiseClientError() { return raise(SPErrorString(sperrno)); }

// One line on the C standard output, after whatever the script has written to sys.stdout, in one
// write also when the C standard output is unbuffered (PYTHONUNBUFFERED). Called with the
// interpreter's lock held, which guards the buffer.
void printLine(const char *prefix, const char *text, const char *suffix) {
  PyObject *out = PySys_GetObject("stdout"); // borrowed
  if (out && out != Py_None && flushName) {
    PyObject *result = PyObject_CallMethodObjArgs(out, flushName, nullptr);
    if (result)
      Py_DECREF(result);
    else
      PyErr_Clear();
  }
  static std::string line;
  line.assign(prefix).append(text).append(suffix);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// Says that this tool stops, then leaves the broker; the flag is cleared only when both went.
bool leaveBroker() {
  if (SPBroadcast(ToolStopped, nullptr, 0) != 0 || SPExit() != 0) return false;
  attached = 0;
  return true;
}

// Waits until the broker socket has room for more, or until the deadline.
void awaitRoom(Clock::time_point deadline) {
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{mySock, POLLOUT, 0};
    if (poll(&p, 1, left > 0 ? static_cast<int>(left) : 0) >= 0 || errno != EINTR) return;
  }
}

// Leaves the broker as leaveBroker does, but waits for room to send no longer than the deadline:
// the socket no longer blocks, so a notice that does not fit then ends the connection in the
// client, which sends nothing more. The connection is closed and the module detached in any case.
void leaveBy(Clock::time_point deadline) {
  if (isASession == 1) {
    int flags = fcntl(mySock, F_GETFL);
    if (flags >= 0) fcntl(mySock, F_SETFL, flags | O_NONBLOCK);
    awaitRoom(deadline);
    SPBroadcast(ToolStopped, nullptr, 0);
    if (isASession == 1) awaitRoom(deadline);
  }
  SPExit();
  attached = 0;
}

// At the interpreter's end nothing is left to answer a signal: a broker that does not read gets a
// while, then the connection is closed without what it did not take.
void cleanup() {
  if (attached) leaveBy(Clock::now() + ExitGrace);
}

// The interpreter's state while a receive waits in the client without its lock.
PyThreadState *waitingState = nullptr;

// A signal interrupted the wait: it is handed to the interpreter, as its own blocking calls do, so
// that Ctrl-C ends the wait with KeyboardInterrupt (nonzero, the interpreter's exception set).
int interruptedWait() {
  PyEval_RestoreThread(waitingState);
  int raised = PyErr_CheckSignals();
  waitingState = PyEval_SaveThread();
  return raised != 0 ? 1 : 0;
}

// Reads one message, waiting without limit: the client blocks in the read itself, without the
// interpreter's lock, and takes a message that is there without waiting. -1 with the client's
// code, or with the interpreter's exception set when a signal ended the wait.
int readWaiting(int32_t *sender, int32_t *kind, char **data, int32_t *length) {
  if (PyErr_CheckSignals() != 0) return -1;
  spWaitInterruptHook = interruptedWait;
  waitingState = PyEval_SaveThread();
  int status = SPRead(-1, sender, kind, data, length);
  PyEval_RestoreThread(waitingState);
  waitingState = nullptr;
  spWaitInterruptHook = nullptr;
  return status;
}

// A send or a detach that waits for the broker to make room hands the signals that interrupt it to
// the interpreter, with its lock held, so that Ctrl-C ends the wait with KeyboardInterrupt
// (nonzero, the interpreter's exception set). The handlers run inside the send: meanwhile the
// calls that use the connection are refused (sendBusy), since a send or a leave in the middle of
// another message would put the broker's stream out of step or free the buffer being sent.
bool sending = false;

int interruptedSend() { return PyErr_CheckSignals() != 0 ? 1 : 0; }

bool sendBusy() {
  if (sending) PyErr_SetString(duneError, "Send in progress");
  return sending;
}

PyObject *dune_attach(PyObject *, PyObject *) {
  if (sendBusy()) return nullptr;
  // A second registration would leave the first connection open and unowned.
  if (attached && isASession == 1) return raise(SPErrorString(AlreadyConnected));
  if (SPInit(EnvironmentTool, ProgramName, nullptr) == -1) return raiseClientError();
  attached = 1;
  Py_RETURN_NONE;
}

PyObject *dune_detach(PyObject *, PyObject *) {
  if (sendBusy()) return nullptr;
  sending = true;
  spSendInterruptHook = interruptedSend;
  bool left = leaveBroker();
  spSendInterruptHook = nullptr;
  sending = false;
  if (PyErr_Occurred()) {
    // A signal ended the wait: the script wants to be gone, so the connection is closed at once.
    leaveBy(Clock::now());
    return nullptr;
  }
  if (!left) return raiseClientError();
  Py_RETURN_NONE;
}

PyObject *dune_send(PyObject *, PyObject *args) {
  if (sendBusy()) return nullptr;
  if (!attached) return raise("Not attached");
  PyObject *text = nullptr;
  if (PyTuple_GET_SIZE(args) == 1) text = PyTuple_GET_ITEM(args, 0);
  // One character per byte; a text the broker could not carry whole (a NUL ends it) is refused.
  PyObject *bytes = text && PyUnicode_Check(text) ? PyUnicode_AsLatin1String(text) : nullptr;
  if (!bytes || std::memchr(PyBytes_AS_STRING(bytes), '\0', PyBytes_GET_SIZE(bytes))) {
    Py_XDECREF(bytes);
    PyErr_SetString(PyExc_TypeError, "bad argument list, should be string");
    return nullptr;
  }
  const char *data = PyBytes_AS_STRING(bytes);
  // The text goes with its terminating zero, as the simulators send theirs.
  Py_ssize_t length = PyBytes_GET_SIZE(bytes) + 1;
  int sent = -1;
  if (length <= SPMaxMessageLength) {
    sending = true;
    spSendInterruptHook = interruptedSend;
    sent = SPBroadcast(SignalText, data, static_cast<int32_t>(length));
    spSendInterruptHook = nullptr;
    sending = false;
  } else {
    sperrno = BufferFull;
  }
  if (sent != 0) {
    Py_DECREF(bytes);
    return PyErr_Occurred() ? nullptr : raiseClientError();
  }
  printLine("Sending of \"", data, "\" done\n");
  Py_DECREF(bytes);
  Py_RETURN_NONE;
}

PyObject *dune_receive(PyObject *, PyObject *args) {
  PyObject *wait = PyTuple_GET_SIZE(args) == 1 ? PyTuple_GET_ITEM(args, 0) : nullptr;
  if (!wait || !PyLong_Check(wait)) {
    PyErr_SetString(PyExc_TypeError, "bad argument list, should be integer");
    return nullptr;
  }
  bool waiting = PyObject_IsTrue(wait) == 1;
  if (sendBusy()) return nullptr;
  if (!attached) return raise("Not attached");

  int32_t sender = 0, kind = 0, length = 0;
  char *data = nullptr;
  int status = waiting ? readWaiting(&sender, &kind, &data, &length)
                       : SPRead(0, &sender, &kind, &data, &length);
  if (status != 0) return PyErr_Occurred() ? nullptr : raiseClientError();
  PyObject *result = nullptr;
  switch (kind) {
    case SignalText:
      if (!data) {
        Py_INCREF(Py_None);
        result = Py_None;
        break;
      }
      // The text ends at its terminating zero, or with the data when it has none.
      printLine("Got signal \"", data, "\"\n");
      result = PyUnicode_DecodeLatin1(data, static_cast<Py_ssize_t>(std::strlen(data)), nullptr);
      break;
    case StopRequest:
      if (!leaveBroker()) {
        result = raiseClientError();
        break;
      }
      Py_INCREF(Py_None);
      result = Py_None;
      break;
    case ErrorNotice:
      result = raise("QRV Failed");
      break;
    default:
      result = raise("Nasty Message");
  }
  std::free(data);
  return result;
}

PyObject *dune_dunesock(PyObject *, PyObject *) { return PyLong_FromLong(spPortNO); }

PyMethodDef duneMethods[] = {
    {"attach", dune_attach, METH_VARARGS, nullptr},
    {"detach", dune_detach, METH_VARARGS, nullptr},
    {"send", dune_send, METH_VARARGS, nullptr},
    {"receive", dune_receive, METH_VARARGS, nullptr},
    {"dunesock", dune_dunesock, METH_VARARGS, "Returns spPortNO."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef duneModule = {
    PyModuleDef_HEAD_INIT, "dune", nullptr, -1, duneMethods, nullptr, nullptr, nullptr, nullptr,
};

PyObject *initialise() {
  PyObject *module = PyModule_Create(&duneModule);
  if (!module) return nullptr;
  if (!duneError) duneError = PyErr_NewException("dune.DuneError", nullptr, nullptr);
  if (!flushName) flushName = PyUnicode_InternFromString("flush");
  if (!duneError || !flushName) {
    Py_DECREF(module);
    return nullptr;
  }
  Py_INCREF(duneError);
  if (PyModule_AddObject(module, "DuneError", duneError) != 0) {
    Py_DECREF(duneError);
    Py_DECREF(module);
    return nullptr;
  }
  if (!cleanupRegistered) {
    if (Py_AtExit(cleanup) != 0)
      std::fputs("dune: warning: cleanup procedure not registered\n", stderr);
    cleanupRegistered = true;
  }
  return module;
}

} // namespace

// The interpreter's import of "dune". When the module cannot be made, the import fails with
// ImportError "can't initialize module dune", whose cause is the interpreter's own error.
PyMODINIT_FUNC PyInit_dune() {
  PyObject *module = initialise();
  if (module) return module;
  PyObject *type, *cause, *trace;
  PyErr_Fetch(&type, &cause, &trace);
  PyErr_NormalizeException(&type, &cause, &trace);
  Py_XDECREF(type);
  Py_XDECREF(trace);
  PyErr_SetString(PyExc_ImportError, "can't initialize module dune");
  if (cause) {
    PyObject *error;
    PyErr_Fetch(&type, &error, &trace);
    PyErr_NormalizeException(&type, &error, &trace);
    PyException_SetCause(error, cause);
    PyErr_Restore(type, error, trace);
  }
  return nullptr;
}
