"""The conformance run shared by run-exchange and run-endpt.

A run builds what it needs and runs the test cases through the suite's controller protocol on
lanes: each lane is a process of the run (`conformance.py lane`) in a process group of its own,
with a qrvbroker of its own in a private directory, a suite program that has read and compiled
the suite's data once (`--serve`: every test case runs in a process forked from it, so from the
state a new suite process would have) and, for each test case, a simulator fresh from its
start-up. The lanes take the next test case when they have ended one; the run writes the
verdicts in the order of the test cases, as if they had run one after the other.

Every test case ends with a line in DIR/verdicts.tsv (name, verdict, wall seconds, reason) and
in run.log: a test case that gives no verdict within the watchdog's limit, or during which the
simulator, the suite or the broker ends, is ended and recorded INCONC with the cause, and the run
goes on (a lane whose broker has gone, or does not answer, starts another). Until the run has
ended, the last line of verdicts.tsv says that it has not. What a test case writes (the suite's
transcript and standard error, its trace file, the simulator's log) goes to DIR/cases/NAME/,
removed as soon as the verdict is the expected one; the files of the first test cases whose
verdict differs are kept (all with -k).

Everything the run started ends with it: at its end, at an error, when it is interrupted, and
when the run itself is killed (every program of a lane ends with the process that started it).
"""

import argparse
import codecs
import ctypes
import errno
import fcntl
import json
import math
import os
import re
import select
import shlex
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
from dataclasses import asdict, dataclass, field

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VERDICTS = ("PASS", "FAIL", "INCONC", "NONE")
EXPECTED_HEADER = ["name", "verdict", "reason"]

# Exit statuses: the verdicts differ from the expected ones; bad options; the run could not be
# carried out (it says why on standard error). An interrupted run ends with 128 + the signal.
MISMATCH_STATUS = 1
USAGE_STATUS = 2
ERROR_STATUS = 3
# The status with which a suite stops on a parameter file it cannot use, before any test case.
SUITE_PARAMETER_STATUS = 2

# How long a program has to come up (broker ready line, suite "<ETS>", simulator on the broker,
# the suite's answer to a question of the run, the broker's answer to the lane's probe), unless
# QRV_CONF_START_LIMIT says otherwise.
START_LIMIT = 30.0
START_LIMIT_VARIABLE = "QRV_CONF_START_LIMIT"
# How long a program has to end when asked (the suite's quit, a cancelled test case, SIGTERM)
# before it is killed, and a broker that has begun to end has to finish, unless
# QRV_CONF_STOP_GRACE says otherwise.
STOP_GRACE = 2.0
STOP_GRACE_VARIABLE = "QRV_CONF_STOP_GRACE"
# How long a lane waits, when the suite or the simulator has ended during a test case and its
# broker has not begun to end, to see whether the broker goes too (and so caused it).
BROKER_NOTICE = 0.5
# The broker's frame header (kind, data length, sender, receiver, time stamp; big-endian), and the
# frame that a lane sends to see whether its broker answers: the secret, which a connection over
# the broker's socket needs not show and which the broker answers at once, before any hello.
FRAME_HEADER = struct.Struct(">5i")
SECRET_KIND = 1110
SECRET_REPLY_KIND = 1210
# The flag of /proc/PID/stat that the kernel sets as a process begins to end.
PF_EXITING = 0x4
# The wall-clock limit of one test case unless -w says otherwise.
DEFAULT_WATCHDOG = 60.0
# Test cases run at the same time unless -j says otherwise: a lane takes about one core.
DEFAULT_LANES = max(1, len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1)
# The test cases whose verdict differs from the expected one that keep their files (unless -k).
KEPT_LIMIT = 20
# Every variable through which a broker client finds a broker: the children find only ours. The
# tests' own programs are kept from other brokers by the same list (tests/support/broker_env.py),
# which this program, depending on no test code, does not import.
BROKER_VARIABLES = ("POSTPID", "qrvpostpid", "POSTPORT", "POSTHOST", "POSTDEBUG", "qrvchildpid", "qrvtmp")
# The files of a test case in its directory DIR/cases/NAME.
CASE_FILES = ("suite.out", "suite.err", "simulator.log", "L3.log")
# Where the lanes keep their brokers' logs and the suite servers' standard error during the run.
LANES_DIR = ".lanes"
LOCK_FILE = ".lock"
# The size of the pipes that carry a program's output to the run.
PIPE_SIZE = 1 << 20
# While a test case runs, the lane takes what its programs wrote at most this often, so that one
# read takes what many small writes brought.
BATCH_SECONDS = 0.002
# The lanes' broker directories, and the list of them in LANES_DIR.
BROKER_PREFIX = "qrv-conformance-"
BROKER_LIST = "brokers"
# A child that writes its standard error where this process does.
INHERIT = "inherit"


@dataclass
class Side:
    """What differs between the network side and the user side."""

    name: str               # "exchange", "endpt": names the run's files
    suite: str              # the suite's cmake target
    simulator: str          # the simulator's cmake target
    command_file: str       # monitor commands for the simulator, relative to the source root
    declarations: str       # the suite's declarations (its group tree), relative to the source root
    pixit: str              # the reference parameter file, relative to the source root
    simulator_override: str = "QRV_CONF_SIMULATOR"
    suite_override: str = "QRV_CONF_SUITE"
    pixit_override: str = "QRV_CONF_PIXIT"

    def expected_file(self):
        """The checked-in expected verdicts, relative to the source root."""
        return os.path.join("conformance", f"{self.name}-expected.tsv")


class RunError(Exception):
    """The run cannot go on; the text says why, in a line."""


class DiskFull(RunError):
    """The file system of the run's directory has no room left for what the run writes."""

    def __init__(self, text, strerror=None):
        super().__init__(text)
        self.strerror = strerror


# The errors of a write for which the file system has no room.
NO_ROOM = (errno.ENOSPC, errno.EDQUOT)


def no_room(error):
    return isinstance(error, OSError) and error.errno in NO_ROOM


class LogFile:
    """A file that a program's output is appended to. When the file system has no room for it,
    the first such write in this process raises DiskFull; from then on what does not fit is
    dropped, so that stopping the programs (which reads what they still write) does not fail
    again."""

    full = False

    def __init__(self, path):
        self.path = path
        self.file = open(path, "ab", buffering=0)

    def write(self, data):
        if self.file is None:
            return
        try:
            self.file.write(data)
        except OSError as e:
            if not no_room(e):
                raise
            self.close()
            if not LogFile.full:
                LogFile.full = True
                raise DiskFull(f"{e.strerror}: {self.path}", e.strerror) from None

    def close(self):
        if self.file is not None:
            try:
                self.file.close()
            except OSError:
                pass
            self.file = None


class Interrupted(Exception):
    def __init__(self, signo):
        super().__init__(signo)
        self.signo = signo


# ---------------------------------------------------------------------------------------------
# Signals and process lifetimes. Both the run and its lanes are single-threaded: a signal is
# noted by the handler and raised as Interrupted by the next wait, so that it cannot strike
# between starting a program and recording it.


class Signals:
    CAUGHT = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
    caught = None
    wakeup = None
    armed = False

    @classmethod
    def install(cls):
        r, w = os.pipe()
        for fd in (r, w):
            os.set_blocking(fd, False)
        cls.wakeup = r
        signal.set_wakeup_fd(w)
        cls.caught = None
        cls.armed = True
        for s in cls.CAUGHT:
            signal.signal(s, cls.note)

    @classmethod
    def note(cls, signo, _frame):
        if cls.caught is None:
            cls.caught = signo

    @classmethod
    def disarm(cls):
        """While the run stops what it started, signals are noted but no wait raises them."""
        cls.armed = False

    @classmethod
    def fds(cls):
        return [] if cls.wakeup is None else [cls.wakeup]

    @classmethod
    def drain(cls):
        """Empties the wake-up pipe, which the waits found readable."""
        if cls.wakeup is None:
            return
        try:
            while os.read(cls.wakeup, 64):
                pass
        except BlockingIOError:
            pass

    @classmethod
    def check(cls):
        if cls.armed and cls.caught is not None:
            raise Interrupted(cls.caught)


_libc = None


def _prctl(option, value):
    global _libc
    if _libc is None:
        _libc = ctypes.CDLL(None, use_errno=True)
    return _libc.prctl(option, value, 0, 0, 0)


PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


def bound_to_parent():
    """A function for Popen's preexec_fn: the program ends (SIGKILL) when the process that starts
    it ends, however that ends; one whose starter has already gone does not start. The run and its
    lanes are single-threaded, so nothing but this runs between fork and exec."""
    parent = os.getpid()
    _prctl(PR_SET_PDEATHSIG, 0)  # resolves prctl before any fork

    def preexec():
        _prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
        if os.getppid() != parent:
            os._exit(1)

    return preexec


def end_with_parent():
    """The running process ends when the one that started it does; False when that is gone."""
    parent = os.getppid()
    _prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    return os.getppid() == parent and parent != 1


def set_limits(start_limit, stop_grace):
    """The limits of the programs' start and stop in this process (the run, or one of its lanes)."""
    global START_LIMIT, STOP_GRACE
    START_LIMIT, STOP_GRACE = start_limit, stop_grace


def process_exiting(pid):
    """True once the process has begun to end (and while it is a zombie); its pidfd tells only when
    it has ended. False when /proc cannot tell."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as f:
            stat = f.read()
        return bool(int(stat[stat.rindex(")") + 2:].split()[6]) & PF_EXITING)
    except (OSError, ValueError, IndexError):
        return False


def describe_status(code):
    if code is None:
        return "still running"
    if code < 0:
        try:
            return f"killed by {signal.Signals(-code).name}"
        except ValueError:
            return f"killed by signal {-code}"
    return f"exit status {code}"


# ---------------------------------------------------------------------------------------------
# The group tree, read from the suite's declarations.


@dataclass
class GroupTree:
    top: list = field(default_factory=list)       # the members of the suite block
    members: dict = field(default_factory=dict)   # group -> its members in order
    guards: dict = field(default_factory=dict)    # group -> its guard's selection name
    parent: dict = field(default_factory=dict)    # test case -> its leaf group
    cases: set = field(default_factory=set)
    selects: dict = field(default_factory=dict)   # test case -> its selection expression's name


def read_group_tree(path):
    tree = GroupTree()
    block = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if not line[0].isspace():
                block = None
                if words[0] == "suite" and len(words) >= 2:
                    block = ("suite", words[1])
                elif words[0] == "group" and len(words) >= 2:
                    block = ("group", words[1])
                    tree.members[words[1]] = []
                    if len(words) >= 4 and words[2] == "guard":
                        tree.guards[words[1]] = words[3]
                continue
            if block is None or len(words) < 2:
                continue
            kind, owner = block
            if words[0] == "member":
                (tree.top if kind == "suite" else tree.members[owner]).append(words[1])
            elif words[0] == "case" and kind == "group":
                tree.members[owner].append(words[1])
                tree.parent[words[1]] = owner
                tree.cases.add(words[1])
                if "select" in words[2:-1]:
                    tree.selects[words[1]] = words[words.index("select", 2) + 1]
    return tree


def expand(names, tree):
    """The test cases to run in order, each with the group guards that reach it: every test case of
    a named group (the guards from that group down), a named test case alone (no guard, as the
    suite runs it by name), all test cases of the suite when no name is given."""
    order, seen = [], set()

    def walk(name, guards):
        if name in tree.guards:
            guards = guards + [(name, tree.guards[name])]
        for member in tree.members.get(name, []):
            if member in tree.members:
                walk(member, guards)
            elif member not in seen:
                seen.add(member)
                order.append((member, guards))

    for name in names or tree.top:
        if name in tree.members:
            walk(name, [])
        elif name not in seen:
            seen.add(name)
            order.append((name, []))
    return order


# ---------------------------------------------------------------------------------------------
# Verdict files and their comparison.


def read_expected(path):
    """name -> (verdict, reason) of an expected-verdict file; ValueError naming every bad line."""
    expected, errors = {}, []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].split("\t") != EXPECTED_HEADER:
        errors.append(f"{path}:1: the first line must be the header {chr(9).join(EXPECTED_HEADER)!r}")
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip():
            continue
        fields = line.split("\t")
        where = f"{path}:{number}"
        if len(fields) != 3:
            errors.append(f"{where}: {len(fields)} fields, three wanted (name, verdict, reason)")
            continue
        name, verdict, reason = fields
        if verdict not in VERDICTS:
            errors.append(f"{where}: {name}: unknown verdict {verdict!r}")
        elif verdict != "PASS" and not reason.strip():
            errors.append(f"{where}: {name}: {verdict} without a reason")
        elif name in expected:
            errors.append(f"{where}: {name} is listed twice")
        else:
            expected[name] = (verdict, reason)
    if errors:
        raise ValueError("\n".join(errors))
    return expected


def read_verdicts(path):
    """name -> (verdict, reason) of a run's verdicts.tsv (name, verdict, seconds, reason), in run
    order; a line of three fields has no reason. ValueError for the file of a run that did not
    end (its last line says so): its verdicts are not those of a whole run."""
    verdicts = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, start=1):
        if line.startswith(VerdictFile.MARK):
            raise ValueError(f"{path}:{number}: {line[len(VerdictFile.MARK):]}: not the verdicts of a whole run")
    for number, line in enumerate(lines, start=1):
        fields = line.split("\t")
        if len(fields) not in (3, 4) or fields[1] not in VERDICTS:
            raise ValueError(f"{path}:{number}: not a verdict line: {line!r}")
        verdicts[fields[0]] = (fields[1], fields[3] if len(fields) == 4 else "")
    return verdicts


class VerdictFile:
    """DIR/verdicts.tsv as the run writes it: a line per test case, each as soon as it is known,
    and while the run has not ended a last line that says so, which a run that is killed leaves
    behind. The clean end of the run removes that line; a run that stops (interrupted, or unable
    to go on) puts what stopped it in its place. The line is replaced in one write, so the file
    never lacks it while the run goes on."""

    MARK = "# "

    def __init__(self, path, program):
        self.fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_CLOEXEC | os.O_NOFOLLOW, 0o644)
        self.end = 0          # the end of the verdict lines, where the mark begins
        started = time.strftime("%Y-%m-%d %H:%M:%S UTC", time.gmtime())
        self.mark = (f"{self.MARK}the run has not ended: {program}, pid {os.getpid()}, started {started} "
                     "(a run that was killed leaves this line)\n").encode()
        self.pwrite(self.mark, 0)

    def pwrite(self, data, offset):
        while data:
            n = os.pwrite(self.fd, data, offset)
            data, offset = data[n:], offset + n

    def add(self, line):
        """A verdict line, written with the mark after it over the mark that was there."""
        data = (line + "\n").encode()
        self.replace(data + self.mark)
        self.end += len(data)

    def replace(self, data):
        """Writes data at the end of the verdict lines, in place of the mark. When the file system
        refuses it, the mark is put back: its bytes were on disk already, and writing them again
        in place needs no room."""
        try:
            self.pwrite(data, self.end)
            os.ftruncate(self.fd, self.end + len(data))
        except OSError:
            try:
                self.pwrite(self.mark, self.end)
                os.ftruncate(self.fd, self.end + len(self.mark))
            except OSError:
                pass
            raise

    def close(self, stopped=None):
        """The clean end (`stopped` None) removes the mark; otherwise the text says why the run
        stopped. A file that cannot be written keeps the mark it has (OSError)."""
        if self.fd is None:
            return
        try:
            if stopped is None:
                os.ftruncate(self.fd, self.end)
            else:
                self.replace(f"{self.MARK}the run did not end: {stopped}\n".encode())
        finally:
            os.close(self.fd)
            self.fd = None


def compare(expected, actual, reasons=None):
    """The mismatches between expected verdicts (name -> (verdict, reason)) and a run's (name ->
    verdict), one text each, with the run's reason for its verdict when `reasons` has one: the
    run's test cases in their order, then those it did not run."""
    reasons = reasons or {}
    mismatches = []
    for name, verdict in actual.items():
        why = f"; the run's reason: {reasons[name]}" if reasons.get(name) else ""
        if name not in expected:
            mismatches.append(f"{name}: {verdict}, but the test case is not in the expected-verdict file{why}")
            continue
        want, reason = expected[name]
        if verdict != want:
            because = f" ({reason})" if reason else ""
            mismatches.append(f"{name}: {verdict}, expected {want}{because}{why}")
    for name, (want, _) in expected.items():
        if name not in actual:
            mismatches.append(f"{name}: not run, expected {want}")
    return mismatches


# ---------------------------------------------------------------------------------------------
# Why a test case did not pass, from the suite's own log: the line of the tree that set the
# verdict and what decided it.

# The names of the message types in a PDU's bit text (bits 40 to 47).
MESSAGE_TYPES = {
    0x01: "ALERTING", 0x02: "CALL PROCEEDING", 0x05: "SETUP", 0x07: "CONNECT", 0x0F: "CONNECT ACKNOWLEDGE",
    0x46: "RESTART", 0x4D: "RELEASE", 0x4E: "RESTART ACKNOWLEDGE", 0x5A: "RELEASE COMPLETE", 0x6E: "NOTIFY",
    0x75: "STATUS ENQUIRY", 0x7D: "STATUS", 0x80: "ADD PARTY", 0x81: "ADD PARTY ACKNOWLEDGE",
    0x82: "ADD PARTY REJECT", 0x83: "DROP PARTY", 0x84: "DROP PARTY ACKNOWLEDGE", 0x85: "PARTY ALERTING",
}
NO_VERDICT = "the test case set no verdict"
VERDICT_MARKS = {"FAIL": ("(F)", "F"), "INCONC": ("(I)", "I")}
RECEIVED = re.compile(r"^Message:2: Received on (\S+): ([01]+)")
MATCHED = re.compile(r"^\[Match\]\tLine matched:\t:106: (\d+)\t\tTab: (\S+)")


def message_name(bits):
    if len(bits) < 48:
        return "a message"
    code = int(bits[40:48], 2)
    return MESSAGE_TYPES.get(code, f"a message of type 0x{code:02X}")


def errors_of(block):
    """The first line of every error block of a suite transcript, each once."""
    found = []
    for part in block.split("<ERROR>\n")[1:]:
        text = part.split("\n</ERROR>", 1)[0].strip().split("\n", 1)[0].strip()
        if text and text not in found:
            found.append(text)
    return found


def decisive_line(trace_path, verdict):
    """(line, tree, behaviour, constraint, mark, what was received) of the first behaviour line in
    the trace file that gave the verdict, or None."""
    marks = VERDICT_MARKS.get(verdict)
    if not marks:
        return None
    try:
        f = open(trace_path, encoding="utf-8", errors="replace")
    except OSError:
        return None
    with f:
        received = {}
        found = None
        # The tree's name is in the record of the matched line, a few lines after the status.
        look = 0
        for text in f:
            if found is not None:
                m = MATCHED.match(text)
                if m and m.group(1) == found[0]:
                    found[1] = m.group(2)
                    break
                look -= 1
                if look == 0:
                    break
                continue
            if not text.startswith("Message:2: "):
                continue
            m = RECEIVED.match(text)
            if m:
                received[m.group(1)] = m.group(2)
                continue
            fields = text[11:].rstrip("\n").split("$")
            if len(fields) < 7 or not fields[0].strip().isdigit() or fields[5].strip() not in marks:
                continue
            behaviour = fields[3].strip()
            pco = behaviour.split("?", 1)[0].strip() if "?" in behaviour else None
            got = received.get(pco) if pco else None
            found = [fields[0].strip(), None, behaviour, fields[4].strip(), fields[5].strip(),
                     (pco, got) if got else None]
            look = 8
    return tuple(found) if found else None


def status_lines(block):
    """(line, behaviour, constraint, verdict mark) of every status block of a transcript."""
    lines = []
    for part in block.split("<STATUS>\nLINE:")[1:]:
        values = {}
        for entry in ("LINE:" + part.split("\n</STATUS>", 1)[0]).split("\n"):
            name, _, rest = entry.partition(":")
            values[name] = rest.partition(":")[2].strip()
        lines.append((values.get("LINE", ""), values.get("BEHAVIOUR", ""), values.get("CONSTRAINT", ""),
                      values.get("VERDICT", "")))
    return lines


def reason_of(verdict, block, trace_path):
    """A short reason for a verdict that is not PASS, from the suite's transcript of the test case
    and its trace file: the behaviour line that gave the verdict and the errors the suite wrote."""
    parts = []
    decided = decisive_line(trace_path, verdict)
    if decided is None:
        marks = VERDICT_MARKS.get(verdict, ())
        for line, behaviour, constraint, mark in status_lines(block):
            if mark in marks:
                decided = (line, None, behaviour, constraint, mark, None)
                break
    if decided is not None:
        line, tree, behaviour, constraint, mark, received = decided
        where = f"line {line} of {tree}" if tree else f"line {line}"
        text = f"{where}: {behaviour}" + (f" {constraint}" if constraint else "") + f" {mark}"
        if received:
            text += f", on {message_name(received[1])} received on {received[0]}"
        parts.append(text)
    parts += errors_of(block)
    if not parts and verdict == "NONE":
        parts.append(NO_VERDICT)
    return "; ".join(parts)


# ---------------------------------------------------------------------------------------------
# Child processes and the waits on them.


class Child:
    """A program started by this process, which ends when this process does; its standard output
    (and error) is read into a log file, and into a text when the run parses it. A lane's
    programs stay in the lane's process group; the lanes and the build get groups of their own."""

    # The program that runs another bound to its starter (conformance_bound), once it is known.
    bound = None

    def __init__(self, role, argv, env, cwd, log_path, stdin_text=None, keep_text=False, stderr_path=None,
                 new_group=False, stdout_sink=None):
        """stderr_path: None joins standard error to the output, INHERIT keeps this process's."""
        self.role = role
        self.keep_text = keep_text
        self.text = ""
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.log = LogFile(log_path) if log_path else None
        self.sink = stdout_sink
        if stderr_path == INHERIT:
            stderr = None
        else:
            stderr = open(stderr_path, "ab") if stderr_path else subprocess.STDOUT
        # The program ends with this process: through the small wrapper that sets that up and
        # then runs it, or (before the build has it) through a step of Python's own between fork
        # and exec, which costs a full fork of this process.
        preexec = None
        if Child.bound:
            argv = [Child.bound, str(os.getpid())] + list(argv)
        else:
            preexec = bound_to_parent()
        try:
            self.proc = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=stderr, preexec_fn=preexec, process_group=0 if new_group else None)
        except OSError as e:
            if self.log:
                self.log.close()
            raise RunError(f"cannot start the {role} {argv[0]}: {e.strerror}") from e
        # The programs write much, in small pieces: a large pipe lets them run on while the lane
        # takes what they wrote in batches.
        try:
            fcntl.fcntl(self.proc.stdout.fileno(), fcntl.F_SETPIPE_SZ, PIPE_SIZE)
        except (OSError, AttributeError):
            pass
        finally:
            if stderr is not None and stderr != subprocess.STDOUT:
                stderr.close()
        self.pid = self.proc.pid
        self.out = self.proc.stdout.fileno()
        os.set_blocking(self.out, False)
        try:
            self.pidfd = os.pidfd_open(self.pid)
        except (AttributeError, OSError):
            self.pidfd = None
        self.ended = False
        if stdin_text:
            self.write(stdin_text)

    @property
    def finished(self):
        """Ended, and all it wrote has been read."""
        return self.ended and self.out is None

    def write(self, text):
        """False when the program no longer reads its input."""
        if self.proc.stdin is None:
            return False
        try:
            self.proc.stdin.write(text.encode())
            self.proc.stdin.flush()
            return True
        except (BrokenPipeError, OSError):
            return False

    def close_input(self):
        if self.proc.stdin is not None:
            try:
                self.proc.stdin.close()
            except OSError:
                pass
            self.proc.stdin = None

    def fds(self):
        fds = [] if self.out is None else [self.out]
        if self.pidfd is not None and not self.ended:
            fds.append(self.pidfd)
        return fds

    def serve(self, fd):
        if fd == self.out:
            self.read()
        elif fd == self.pidfd:
            self.ended = True

    def read(self, everything=False):
        """What the pipe holds: one read unless `everything`, up to the end or an empty pipe."""
        while self.out is not None:
            try:
                chunk = os.read(self.out, 1 << 16)
            except BlockingIOError:
                return
            # A short read took what the pipe held: the next wait tells of more.
            more = len(chunk) == 1 << 16
            if not chunk:
                self.proc.stdout.close()
                self.out = None
                if self.pidfd is None:
                    self.ended = True
                if self.sink:
                    self.sink(None)
                return
            if self.sink:
                self.sink(chunk)
            else:
                self.take(chunk)
            if not more and not everything:
                return

    def take(self, chunk):
        if self.log:
            self.log.write(chunk)
        if self.keep_text:
            self.text += self.decoder.decode(chunk)

    def take_until(self, line):
        """The kept text up to and including the first line equal to `line`, removed; or None."""
        return take_until(self, line)

    def exit_code(self):
        """The exit code (negative: the signal) once the program has ended, else None. The ended
        program is not reaped here: until stop() reaps it, its pid cannot go to another."""
        if self.proc.returncode is not None:
            return self.proc.returncode
        try:
            info = os.waitid(os.P_PID, self.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT)
        except ChildProcessError:
            return None
        if info is None:
            return None
        return info.si_status if info.si_code == os.CLD_EXITED else -info.si_status

    def status(self):
        return describe_status(self.exit_code())

    def signal(self, signo):
        if self.proc.returncode is None:
            try:
                os.kill(self.pid, signo)
            except ProcessLookupError:
                pass

    def stop(self, grace, polite=None):
        """Ends the program: the polite request first (a command on its input), then its input
        closed and SIGTERM, then SIGKILL after the grace time; reaped."""
        if self.proc.returncode is None:
            try:
                if polite and not self.ended:
                    self.write(polite)
                    self.close_input()
                    wait_until(lambda: self.ended, grace, [self])
                self.close_input()
                if not self.ended:
                    # A stopped program (SIGSTOP) takes SIGTERM once it goes on.
                    self.signal(signal.SIGTERM)
                    self.signal(signal.SIGCONT)
                    wait_until(lambda: self.ended, grace, [self])
            finally:
                self.signal(signal.SIGKILL)
                self.proc.wait()
        self.ended = True
        self.read(everything=True)
        if self.out is not None:
            self.proc.stdout.close()
            self.out = None
        if self.pidfd is not None:
            os.close(self.pidfd)
            self.pidfd = None
        if self.log:
            self.log.close()


def take_until(source, line):
    """The text a source kept, up to and including the first line equal to `line`, removed from it;
    or None. The text looked through already for this line is not looked through again."""
    if source.text.startswith(line + "\n"):
        end = len(line) + 1
    else:
        key = (line, len(source.text))
        since = getattr(source, "searched", None)
        start = since[1] - len(line) - 2 if since and since[0] == line and since[1] <= len(source.text) else 0
        at = source.text.find("\n" + line + "\n", max(0, start))
        if at < 0:
            source.searched = key
            return None
        end = at + len(line) + 2
    source.searched = None
    taken, source.text = source.text[:end], source.text[end:]
    return taken


def pump(sources, timeout):
    """Serves what the sources have written and their ends, waiting at most `timeout` seconds;
    Interrupted when a signal has come."""
    Signals.check()
    ready = {}
    for source in sources:
        for fd in source.fds():
            ready[fd] = source
    watched = list(ready) + Signals.fds()
    if not watched:
        return
    readable, _, _ = select.select(watched, [], [], None if timeout == float("inf") else max(0.0, timeout))
    for fd in readable:
        if fd in ready:
            ready[fd].serve(fd)
        elif fd == Signals.wakeup:
            Signals.drain()
    Signals.check()


def wait_until(condition, seconds, sources):
    """True as soon as the condition holds, False when `seconds` have passed without it."""
    deadline = time.monotonic() + seconds
    while not condition():
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        pump(sources, left)
    return True


def clean_environment():
    env = dict(os.environ)
    for name in BROKER_VARIABLES:
        env.pop(name, None)
    return env


def last_line(path):
    """The last line with text of a file, or ""."""
    try:
        with open(path, "rb") as f:
            f.seek(0, os.SEEK_END)
            f.seek(max(0, f.tell() - 8192))
            lines = [line.strip() for line in f.read().decode("utf-8", "replace").splitlines()]
    except OSError:
        return ""
    lines = [line for line in lines if line]
    return lines[-1] if lines else ""


def tree_bytes(path):
    total = 0
    for top, _, files in os.walk(path):
        for name in files:
            try:
                total += os.lstat(os.path.join(top, name)).st_size
            except OSError:
                pass
    return total


# ---------------------------------------------------------------------------------------------
# The suite's processes: a program started for each test case (a stand-in suite), or a run
# forked by the lane's suite server.


class SuiteServer(Child):
    """The lane's suite program with --serve: its standard output carries its own lines and,
    between <FORKED PID> and <ENDED PID CODE>, the transcript of the run it forked, which goes to
    that run."""

    def __init__(self, argv, env, cwd, stderr_path):
        self.buffer = b""
        self.serving = False
        self.run = None
        self.refused = None
        super().__init__("suite server", argv + ["--serve"], env, cwd, None, stderr_path=stderr_path,
                         stdout_sink=self.feed)

    def feed(self, chunk):
        if chunk is None:
            if self.run is not None:
                self.run.lost()
            return
        if self.run is not None and self.run.pid is not None:
            self.run.feed(chunk)
            return
        self.buffer += chunk
        while b"\n" in self.buffer and (self.run is None or self.run.pid is None):
            line, self.buffer = self.buffer.split(b"\n", 1)
            words = line.decode("utf-8", "replace").strip("<>").split(" ", 1)
            if words[0] == "SERVING":
                self.serving = True
            elif words[0] == "REFUSED":
                self.refused = words[1] if len(words) > 1 else ""
            elif words[0] == "FORKED" and self.run is not None and len(words) > 1 and words[1].isdigit():
                self.run.forked(int(words[1]))
                rest, self.buffer = self.buffer, b""
                if rest:
                    self.run.feed(rest)

    def give_back(self, rest):
        self.run = None
        if rest:
            self.feed(rest)


class ServedRun:
    """A run of the suite forked by the lane's server: the same face as a Child to the lane."""

    role = "suite"

    def __init__(self, server, log_path, err_path, variables):
        if any(c in text for text in [err_path] + [f"{k}={v}" for k, v in variables.items()] for c in "\t\n"):
            raise RunError(f"a path with a tab or a line break cannot be passed to the suite: {err_path}")
        self.server = server
        self.log = LogFile(log_path)
        self.keep_text = True
        self.text = ""
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.pid = None
        self.code = None
        self.ended = False
        self.server_lost = False
        self.pending = b""
        self.marker = None
        server.run = self
        server.refused = None
        request = "run\t" + err_path + "".join(f"\t{k}={v}" for k, v in variables.items()) + "\n"
        if not server.write(request):
            self.lost()
            return
        wait_until(lambda: self.pid is not None or server.refused is not None or server.ended, START_LIMIT, [server])
        if self.pid is None:
            why = f"refused the run: {server.refused}" if server.refused is not None else server.status()
            self.lost()
            raise RunError(f"the suite's server did not fork a run ({why}): see {LANES_DIR}/")

    def forked(self, pid):
        self.pid = pid
        self.marker = f"<ENDED {pid} ".encode()

    def feed(self, chunk):
        self.pending += chunk
        at = self.pending.find(self.marker)
        if at >= 0:
            close = self.pending.find(b">\n", at)
            if close < 0:
                self.emit(self.pending[:at])
                self.pending = self.pending[at:]
                return
            code = self.pending[at + len(self.marker):close]
            self.emit(self.pending[:at])
            rest = self.pending[close + 2:]
            self.pending = b""
            self.code = int(code) if code.lstrip(b"-").isdigit() else None
            self.ended = True
            self.acknowledge()
            self.server.give_back(rest)
            return
        # A tail that may be the start of the marker waits for what follows.
        keep = len(self.pending)
        start = self.pending.rfind(b"<", max(0, len(self.pending) - len(self.marker)))
        if start >= 0 and self.marker.startswith(self.pending[start:]):
            keep = start
        self.emit(self.pending[:keep])
        self.pending = self.pending[keep:]

    def emit(self, data):
        if data:
            self.log.write(data)
            if self.keep_text:
                self.text += self.decoder.decode(data)

    def acknowledge(self):
        """Tells the server that nothing more is written for this run: what the run left unread
        of the lines written for it (a suite told to quit by a signal reads no more, while the
        lane may still ask it to quit) is the run's, and the server drops it instead of taking
        it for a request."""
        self.server.write(f"ended\t{self.pid}\n")

    def lost(self):
        """The server has gone (and the run with it: it ends with the server), or the run is
        given up without its end having shown."""
        if self.pid is not None and not self.ended:
            self.acknowledge()
        self.emit(self.pending)
        self.pending = b""
        self.server_lost = True
        self.ended = True
        if self.server.run is self:
            self.server.run = None

    @property
    def finished(self):
        return self.ended

    def write(self, text):
        return not self.ended and self.server.write(text)

    def fds(self):
        return self.server.fds()

    def serve(self, fd):
        self.server.serve(fd)

    def take_until(self, line):
        return take_until(self, line)

    def exit_code(self):
        return self.code

    def status(self):
        if self.server_lost and self.code is None:
            return f"ended with the suite's server, {self.server.status()}"
        return describe_status(self.code) if self.ended else "still running"

    def signal(self, signo):
        # Not reaped before the next request: the pid is still the run's.
        if not self.ended and self.pid is not None:
            try:
                os.kill(self.pid, signo)
            except ProcessLookupError:
                pass

    def stop(self, grace, polite=None):
        try:
            if polite and not self.ended:
                self.write(polite)
                wait_until(lambda: self.ended, grace, [self])
            if not self.ended:
                self.signal(signal.SIGTERM)
                wait_until(lambda: self.ended, grace, [self])
            if not self.ended:
                self.signal(signal.SIGKILL)
                wait_until(lambda: self.ended, START_LIMIT, [self])
        finally:
            if not self.ended:
                self.lost()
            self.log.close()


# ---------------------------------------------------------------------------------------------
# A lane: a process of the run that runs test cases one after the other on a broker, a suite
# server and a simulator of its own. It reads requests from the run on standard input and
# answers on standard output, one JSON object a line.


class Lane:
    def __init__(self, config):
        self.side = Side(**config["side"])
        self.programs = config["programs"]
        self.out_dir = config["out_dir"]
        self.number = config["lane"]
        self.watchdog = config["watchdog"]
        self.pixit = config["pixit"]
        Child.bound = self.programs["conformance_bound"]
        self.grace = STOP_GRACE
        self.lanes_dir = os.path.join(self.out_dir, LANES_DIR)
        self.suite_dir = os.path.join(self.out_dir, "suite")
        self.broker = self.server = self.suite = self.simulator = None
        self.broker_pid = None
        self.notes = []
        self.input = b""
        self.request_listing = config.get("listing", False)
        self.private = config["private"]
        commands = os.path.join(SOURCE_ROOT, self.side.command_file)
        if os.path.isfile(commands):
            with open(commands, encoding="utf-8") as f:
                self.commands = f.read()
        elif self.programs["simulator overridden"]:
            self.commands = ""
        else:
            raise RunError(f"the simulator's command file {self.side.command_file} is missing")
        if config.get("trace") is not None:
            self.commands = f"Set-Trace {config['trace']}\n" + self.commands

    # The run's side of the conversation.

    @staticmethod
    def say(message):
        """A message to the run; none when the run no longer reads (it is ending, and so is the lane)."""
        data = (json.dumps(message) + "\n").encode()
        try:
            while data:
                n = os.write(1, data)
                data = data[n:]
        except OSError:
            pass

    def log(self, text):
        self.say({"op": "log", "text": text})

    def note(self, text):
        """A line about the test case that is running, shown with it."""
        self.notes.append(text)

    # The programs.

    def env(self):
        env = clean_environment()
        env["qrvtmp"] = self.private
        return env

    def start_broker(self):
        self.broker = Child("broker", [self.programs["qrvbroker"]], self.env(), self.private,
                            os.path.join(self.lanes_dir, f"broker-{self.number}.log"), keep_text=True)
        self.log(f"broker pid {self.broker.pid} (lane {self.number})")
        if not wait_until(lambda: "\n" in self.broker.text or self.broker.ended, START_LIMIT, [self.broker]):
            raise RunError(f"qrvbroker gave no ready line within {START_LIMIT:g} s")
        words = self.broker.text.split("\n", 1)[0].split()
        if len(words) < 2 or words[0] != "ready":
            raise RunError(f"qrvbroker did not start: {self.broker.text.strip()!r} (see broker.log)")
        self.broker_pid = words[1]
        self.broker_socket = words[3] if len(words) >= 4 else None
        self.broker.keep_text = False

    def broker_answers(self):
        """Whether the broker answers a frame of the lane's within the start limit: one that has
        stopped (a signal, a hang) may still take connections, but answers nothing."""
        if self.broker is None or self.broker.ended or not self.broker_socket:
            return False
        deadline = time.monotonic() + START_LIMIT
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM | socket.SOCK_CLOEXEC)
        try:
            probe.settimeout(START_LIMIT)
            probe.connect(self.broker_socket)
            probe.setblocking(False)
            probe.sendall(FRAME_HEADER.pack(SECRET_KIND, 1, 0, 0, 0) + b"\0")
            answer = b""
            while len(answer) < FRAME_HEADER.size:
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                readable, _, _ = select.select([probe.fileno()] + Signals.fds(), [], [], left)
                Signals.drain()
                Signals.check()
                if probe.fileno() in readable:
                    chunk = probe.recv(FRAME_HEADER.size - len(answer))
                    if not chunk:
                        return False
                    answer += chunk
            return FRAME_HEADER.unpack(answer)[0] == SECRET_REPLY_KIND
        except OSError:
            return False
        finally:
            probe.close()

    def replace_unanswering_broker(self, why):
        """A broker that does not answer is killed (a stopped one would not see SIGTERM), and the
        next test case gets another."""
        self.note(f"the broker of lane {self.number} stopped answering{why}; killed it and started another")
        self.broker.signal(signal.SIGKILL)
        self.broker.stop(self.grace)
        self.broker = None

    def check_broker(self):
        """A broker that has gone is replaced before the next test case."""
        if self.broker is not None:
            pump([self.broker], 0)
            if not self.broker.ended:
                return
            self.note(f"the broker of lane {self.number} had ended ({self.broker.status()}); started another")
            self.broker.stop(self.grace)
            self.broker = None
        self.start_broker()

    def start_server(self):
        err = os.path.join(self.lanes_dir, f"suite-server-{self.number}.err")
        self.server = SuiteServer(self.programs["suite"], self.env(), self.suite_dir, err)
        self.log(f"suite server pid {self.server.pid} (lane {self.number})")
        if not wait_until(lambda: self.server.serving or self.server.ended, START_LIMIT, [self.server]) \
                or not self.server.serving:
            pump([self.server], 0)
            self.fail_suite(self.server.exit_code(), err, f"the test suite did not start ({self.server.status()})",
                            f"{LANES_DIR}/suite-server-{self.number}.err")

    def check_server(self):
        if self.server is not None:
            pump([self.server], 0)
            if not self.server.ended:
                return
            self.note(f"the suite's server of lane {self.number} had ended ({self.server.status()}); "
                      "started another")
            self.server.stop(self.grace)
            self.server = None
        self.start_server()

    def fail_suite(self, code, err_path, text, where):
        """A suite that stopped before any test case: one on a parameter file it cannot use says
        why in the last line of its standard error, which the run repeats."""
        if code == SUITE_PARAMETER_STATUS:
            line = last_line(err_path)
            if line:
                raise RunError(f"the test suite stopped on the parameter file {self.pixit} (copied to "
                               f"suite/pixit.ttp): {line}")
            raise RunError(f"the test suite stopped with status {code} before the first test case: see {where}")
        raise RunError(f"{text}: see {where}")

    def start_suite(self, case_dir, where):
        """A suite fresh from its start-up, writing into case_dir, up to its "<ETS>"."""
        variables = {"qrvpostpid": self.broker_pid, "QRV_L3LOG": os.path.join(case_dir, "L3.log")}
        out, err = os.path.join(case_dir, "suite.out"), os.path.join(case_dir, "suite.err")
        if self.programs["serve"]:
            try:
                self.suite = ServedRun(self.server, out, err, variables)
            except RunError:
                pump([self.server], 0)
                if self.server.ended:
                    return False
                raise
        else:
            env = self.env()
            env.update(variables)
            self.suite = Child("suite", self.programs["suite"], env, self.suite_dir, out, keep_text=True,
                               stderr_path=err)
        self.log(f"suite pid {self.suite.pid}, files {where} (lane {self.number})")
        if self.wait_suite("<ETS>", START_LIMIT) is None:
            pump(self.children(), 0)
            lost = self.broker.ended or (self.server is not None and self.server.ended)
            if not lost and not self.broker_answers():
                # The suite that waits for it is let go first.
                self.replace_unanswering_broker(" (the test suite did not start)")
                lost = True
            suite, self.suite = self.suite, None
            suite.stop(self.grace)
            if lost:
                return False
            self.fail_suite(suite.exit_code(), err, f"the test suite did not start ({suite.status()})",
                            f"{where}/suite.out and suite.err")
        return True

    def wait_suite(self, line, seconds):
        """The suite's output up to the line, or None when the suite ends or the time passes."""
        found = []

        def arrived():
            taken = self.suite.take_until(line)
            if taken is not None:
                found.append(taken)
            return bool(found) or self.suite.finished

        wait_until(arrived, seconds, self.children())
        return found[0] if found else None

    def start_simulator(self, case_dir, where):
        env = self.env()
        env["qrvpostpid"] = self.broker_pid
        self.simulator = Child("simulator", self.programs["simulator"], env, case_dir,
                               os.path.join(case_dir, "simulator.log"), stdin_text=self.commands, keep_text=True)
        # The command file is all the simulator reads: a monitor that stops later (at an error of
        # the model, say) finds the end of its input and ends the simulator, which the run then
        # reports, instead of waiting for a command that never comes.
        self.simulator.close_input()
        self.log(f"simulator pid {self.simulator.pid} (lane {self.number})")
        connected = lambda: "Connected to QRV." in self.simulator.text  # noqa: E731
        if not wait_until(lambda: connected() or self.simulator.ended, START_LIMIT, self.children()) \
                or not connected():
            if self.broker_gone():
                return False
            if not self.broker_answers():
                self.replace_unanswering_broker(" (the simulator did not connect)")
                return False
            why = self.simulator.status() if self.simulator.ended else f"within {START_LIMIT:g} s"
            raise RunError(f"the simulator did not connect to the broker ({why}): see {where}/simulator.log")
        self.simulator.keep_text = False
        self.simulator.text = ""
        self.simulator.searched = None
        return True

    def children(self):
        return [c for c in (self.broker, self.server, self.suite, self.simulator) if c is not None]

    def broker_gone(self):
        """Whether the broker has ended, asked when the suite or the simulator has just ended, which
        a broker's end causes: the others lose the broker as it closes its connections, before its
        end shows. A broker that has begun to end has the stop grace to finish, however slowly a
        busy machine lets it; one that has not has BROKER_NOTICE to begin."""
        if not process_exiting(self.broker.pid):
            wait_until(lambda: self.broker.ended, BROKER_NOTICE, [self.broker])
        if not self.broker.ended and process_exiting(self.broker.pid):
            wait_until(lambda: self.broker.ended, self.grace, [self.broker])
        return self.broker.ended

    def stop_case_programs(self):
        if self.suite is not None:
            self.suite.stop(self.grace, polite="quit\n")
            self.suite = None
        if self.simulator is not None:
            self.simulator.stop(self.grace)
            self.simulator = None

    def stop(self):
        """Everything the lane started, ended and reaped; its broker directory goes."""
        Signals.disarm()
        hurry = Signals.caught is not None
        grace = 0.5 if hurry else self.grace
        try:
            if self.suite is not None:
                self.suite.stop(grace, polite=None if hurry else "quit\n")
                self.suite = None
            for child in ("simulator", "server", "broker"):
                program = getattr(self, child)
                if program is not None:
                    program.stop(grace)
                    setattr(self, child, None)
        finally:
            shutil.rmtree(self.private, ignore_errors=True)

    # The requests.

    def listing(self):
        """The test cases, the groups and the selections the run asks for, from a suite of its own
        (its files in DIR/listing)."""
        where = "listing"
        case_dir = os.path.join(self.out_dir, where)
        os.makedirs(case_dir, exist_ok=True)
        self.start_programs("the listing", case_dir, where, simulator=False)
        cases = self.list_block("list", "LIST")
        groups = self.list_block("glist", "GLIST")
        self.say({"op": "listing", "cases": cases, "groups": groups})
        request = self.request()
        if request is None:
            return False
        values = {name: self.selection(name) for name in request.get("names", [])}
        self.stop_case_programs()
        self.say({"op": "selections", "values": values})
        return True

    def ask(self, command, closing):
        """The suite's answer to a command, up to its closing tag; RunError when none comes."""
        self.suite.text = ""
        self.suite.searched = None
        if not self.suite.write(command + "\n"):
            raise RunError(f"the test suite does not read its input ({self.suite.status()})")
        answer = self.wait_suite(closing, START_LIMIT)
        if answer is None:
            self.suite_gone_before_cases(f"the test suite did not answer {command!r}")
        return answer

    def suite_gone_before_cases(self, text):
        pump([self.suite], 0)
        if self.suite.finished:
            self.fail_suite(self.suite.exit_code(), os.path.join(self.out_dir, "listing", "suite.err"),
                            f"{text} ({self.suite.status()})", "listing/suite.out and suite.err")
        raise RunError(f"{text} ({self.suite.status()}): see listing/suite.out")

    def list_block(self, command, tag):
        answer = self.ask(command, f"</{tag}>")
        return answer[answer.find(f"<{tag}>\n") + len(tag) + 3:].splitlines()[:-1]

    def selection(self, name):
        """The truth value of a selection expression, asked of the suite."""
        self.suite.text = ""
        self.suite.searched = None
        self.suite.write(f"gett {name}\n")
        found = []

        def arrived():
            for closing in ("</VALUE>", "</ERROR>"):
                taken = self.suite.take_until(closing)
                if taken is not None:
                    found.append(taken)
            return bool(found) or self.suite.finished

        wait_until(arrived, START_LIMIT, self.children())
        if not found:
            self.suite_gone_before_cases(f"the test suite gave no value for the selection {name}")
        words = found[0].split("<VALUE>\n", 1)[-1].split() if "<VALUE>" in found[0] else []
        if words[:1] != ["BOOLEAN"] or len(words) < 2 or words[1] not in ("true", "false"):
            raise RunError(f"the test suite gives no truth value for the selection {name}")
        return words[1] == "true"

    def run_case(self, name, case_dir, where):
        """(verdict, wall seconds, reason) of one test case on a suite and a simulator fresh from
        their start-up, which are stopped when it has ended: what a test case leaves behind (calls
        and running timers in the network, messages on their way, the suite's queues and its link
        to that simulator) cannot reach another, so a test case's verdict does not depend on the
        ones run before it or beside it. A lane that loses its broker while the programs start
        starts another and tries once more."""
        shutil.rmtree(case_dir, ignore_errors=True)
        os.makedirs(case_dir)
        self.start_programs(name, case_dir, where, simulator=True)
        try:
            return self.run_started(name, case_dir)
        finally:
            self.stop_case_programs()

    def start_programs(self, name, case_dir, where, simulator):
        """The suite (and the simulator) for a test case, on a broker and a suite server that are
        there: one that ends while they start is replaced, and they are started once more."""
        for attempt in (1, 2):
            self.check_broker()
            if self.programs["serve"]:
                self.check_server()
            if self.start_suite(case_dir, where) and (not simulator or self.start_simulator(case_dir, where)):
                return
            self.stop_case_programs()
        raise RunError(f"the broker or the suite's server of lane {self.number} ended twice while {name} started: "
                       "see broker.log")

    def run_started(self, name, case_dir):
        pump(self.children(), 0)
        for child in (self.broker, self.suite, self.simulator):
            if child.ended:
                return "INCONC", 0.0, f"the {child.role} ended before the test case ({child.status()})"
        self.suite.text = ""
        self.suite.searched = None
        start = time.monotonic()
        deadline = start + self.watchdog
        self.suite.write(f"run {name}\n")
        while True:
            block = self.suite.take_until("</TC>")
            if block is not None:
                seconds = time.monotonic() - start
                return self.judge(block, seconds, case_dir)
            if self.suite.finished or self.simulator.ended:
                # A broker that has gone ends both: its end shows after theirs, a moment later.
                self.broker_gone()
            if self.broker.ended:
                cause = f"the broker ended during the test case ({self.broker.status()})"
                break
            if self.suite.finished:
                code = self.suite.exit_code()
                if code == SUITE_PARAMETER_STATUS:
                    self.fail_suite(code, os.path.join(case_dir, "suite.err"), "", "")
                cause = f"the test suite ended during the test case ({self.suite.status()})"
                break
            if self.simulator.ended:
                cause = f"the simulator ended during the test case ({self.simulator.status()})"
                break
            left = deadline - time.monotonic()
            if left <= 0:
                cause = f"no verdict within {self.watchdog:g} s: ended by the watchdog"
                if not self.broker_answers():
                    cause = (f"the broker stopped answering during the test case (no answer within "
                             f"{START_LIMIT:g} s once the watchdog had ended it after {self.watchdog:g} s)")
                    self.replace_unanswering_broker("")
                break
            pump(self.children(), left)
            time.sleep(BATCH_SECONDS)
        seconds = time.monotonic() - start
        if not self.suite.ended:
            # The suite ends the test case as stopped before its end: INCONC, or FAIL if it had failed.
            self.suite.write("cancel\n")
            block = self.wait_suite("</TC>", self.grace)
            so_far = verdict_of(block) if block else None
            cause += f" (the suite's verdict so far: {so_far})" if so_far else " (the suite did not end it)"
        return "INCONC", seconds, cause

    def judge(self, block, seconds, case_dir):
        """The verdict of a test case that the suite brought to its end, and its reason: one that
        was cut short (the suite told to stop by a signal, a cancel, a simulator or a broker that
        went away) is INCONC whatever the suite's verdict was."""
        verdict = verdict_of(block)
        cause = None
        if "<MESSAGE UI::QUIT>\n" in block:
            signals = [e for e in errors_of(block) if e.startswith("SIGNAL: ")]
            cause = "the test suite was told to stop during the test case" + (f" ({signals[0]})" if signals else "")
        elif "<MESSAGE UI::CANCEL>\nEnding execution of test case...\n" in block:
            cause = "the test case was cancelled"
        else:
            if "<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n" in block:
                # The suite learns of the end through the broker, the run through the process.
                wait_until(lambda: self.simulator.ended or self.broker.ended, self.grace, self.children())
                self.broker_gone()
            pump(self.children(), 0)
            if self.broker.ended:
                cause = f"the broker ended during the test case ({self.broker.status()})"
            elif self.simulator.ended:
                cause = f"the simulator ended during the test case ({self.simulator.status()})"
        if cause is not None:
            return "INCONC", seconds, f"{cause} (the suite's verdict: {verdict})"
        if verdict == "PASS":
            return verdict, seconds, ""
        return verdict, seconds, reason_of(verdict, block, os.path.join(case_dir, "L3.log"))

    def request(self):
        """The run's next request, or None at the end of its input."""
        while b"\n" not in self.input:
            pump([], 0)
            readable, _, _ = select.select([0] + Signals.fds(), [], [])
            if 0 in readable:
                chunk = os.read(0, 1 << 16)
                if not chunk:
                    return None
                self.input += chunk
        line, self.input = self.input.split(b"\n", 1)
        return json.loads(line)

    def serve_run(self):
        if self.request_listing:
            if not self.listing():
                return
        while True:
            request = self.request()
            if request is None:
                return
            if request["op"] == "run":
                self.notes = []
                verdict, seconds, reason = self.run_case(request["name"], request["dir"], request["where"])
                size = tree_bytes(request["dir"])
                removed = verdict == request["expected"]
                if removed:
                    shutil.rmtree(request["dir"], ignore_errors=True)
                self.say({"op": "result", "segment": request["segment"], "verdict": verdict, "seconds": seconds,
                          "reason": reason, "notes": self.notes, "bytes": size, "removed": removed})


def lane_main():
    """`conformance.py lane`: one lane of a run, started by the run with its configuration as the
    first line of standard input."""
    if not end_with_parent():
        return 1
    Signals.install()
    lane = None
    status = 0
    try:
        config = json.loads(sys.stdin.buffer.raw.readline())
        set_limits(config["start_limit"], config["stop_grace"])
        lane = Lane(config)
        lane.serve_run()
    except Interrupted as e:
        status = 128 + e.signo
    except RunError as e:
        Lane.say({"op": "fatal", "text": str(e), "no room": e.strerror if isinstance(e, DiskFull) else None})
    except OSError as e:
        if no_room(e):
            Lane.say({"op": "fatal", "text": f"{e.strerror}: {e.filename}", "no room": e.strerror})
        else:
            Lane.say({"op": "fatal", "text": f"lane failure: {e!r}"})
    except BaseException as e:  # a fault of the run itself: the run ends, saying so
        Lane.say({"op": "fatal", "text": f"lane failure: {e!r}"})
    finally:
        if lane is not None:
            try:
                lane.stop()
            except (OSError, RunError):
                # What could not be stopped in order ends with this process (PR_SET_PDEATHSIG).
                pass
    return status


def verdict_of(block):
    at = block.find("<VERDICT>\n")
    if at < 0:
        return "INCONC"
    word = block[at + 10:].split("\n", 1)[0]
    return word if word in VERDICTS else "INCONC"


# ---------------------------------------------------------------------------------------------
# Building and finding the programs.


def build_step(argv, log_path):
    """The exit status of a build command whose output goes to the log; interrupted, the command
    and everything it started are ended."""
    step = Child("build", argv, None, SOURCE_ROOT, log_path, new_group=True)
    try:
        wait_until(lambda: step.ended, float("inf"), [step])
    except Interrupted:
        Signals.disarm()
        kill_group(step)
        raise
    kill_group(step)
    return step.proc.returncode


def kill_group(child):
    """Ends a child that leads a process group, and what is left of its group, and reaps it: the
    group is signalled while its ended leader is not reaped, so its id is still the group's."""
    if child.proc.returncode is None:
        try:
            os.killpg(child.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
    child.stop(0)


def build(build_dir, out_dir, targets):
    log_path = os.path.join(out_dir, "build.log")
    open(log_path, "w").close()
    configured = os.path.isfile(os.path.join(build_dir, "CMakeCache.txt"))
    if not configured or not os.path.isfile(os.path.join(build_dir, "conformance", "programs.txt")):
        generator = ["-G", "Ninja"] if shutil.which("ninja") and not configured else []
        if build_step(["cmake", "-S", SOURCE_ROOT, "-B", build_dir] + generator, log_path) != 0:
            raise RunError(f"cmake could not configure {build_dir}: see {log_path}")
    programs = read_programs(build_dir)
    missing = [t for t in targets if t not in programs]
    if missing:
        raise RunError(f"{', '.join(missing)}: not part of this build yet")
    jobs = str(min(8, os.cpu_count() or 4))
    if build_step(["cmake", "--build", build_dir, "-j", jobs, "--target"] + targets, log_path) != 0:
        raise RunError(f"the build of {' '.join(targets)} failed: see {log_path}")


def read_programs(build_dir):
    """Target -> program path, from the list the build writes."""
    path = os.path.join(build_dir, "conformance", "programs.txt")
    try:
        with open(path, encoding="utf-8") as f:
            return dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    except OSError:
        raise RunError(f"{path} is missing: configure {build_dir} first (or run without -n)") from None


def programs_for(side, build_dir, out_dir, no_build):
    overrides = {}
    for role, variable in (("simulator", side.simulator_override), ("suite", side.suite_override)):
        text = os.environ.get(variable, "").strip()
        if text:
            overrides[role] = shlex.split(text)
    targets = ["qrvbroker", "conformance_bound"] + [t for role, t in (("suite", side.suite),
                                                                     ("simulator", side.simulator))
                                                    if role not in overrides]
    if not no_build:
        build(build_dir, out_dir, targets)
    known = read_programs(build_dir)
    programs = {}
    for target in targets:
        path = known.get(target)
        if path is None:
            raise RunError(f"{target}: not part of this build yet")
        if not os.access(path, os.X_OK):
            raise RunError(f"{target} is not built: {path}")
        programs[target] = path
    programs["suite"] = overrides.get("suite") or [programs[side.suite]]
    programs["simulator"] = overrides.get("simulator") or [programs[side.simulator]]
    programs["simulator overridden"] = "simulator" in overrides
    # The suite program of the build serves its lane; a suite given by QRV_CONF_SUITE is started
    # for every test case.
    programs["serve"] = "suite" not in overrides
    return programs


# ---------------------------------------------------------------------------------------------
# The run.


def tally_lines(results, tree):
    """The tally per leaf group, in the order the groups ran, and the total."""
    groups = {}
    for name, verdict, _ in results:
        counts = groups.setdefault(tree.parent.get(name, "(no group)"), dict.fromkeys(VERDICTS, 0))
        counts[verdict] += 1
    total = dict.fromkeys(VERDICTS, 0)
    for counts in groups.values():
        for v in VERDICTS:
            total[v] += counts[v]
    width = max([len(g) for g in groups] + [len("group")])
    head = "".join(f" {v:>6}" for v in VERDICTS)
    lines = [f"{'group':<{width}}{head}    all"]
    for group, counts in list(groups.items()) + [("all", total)]:
        cells = "".join(f" {counts[v]:>6}" for v in VERDICTS)
        lines.append(f"{group:<{width}}{cells} {sum(counts.values()):>6}")
    return lines


def positive_seconds(text, what="the watchdog's limit"):
    try:
        value = float(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a number of seconds: {text!r}") from None
    if not math.isfinite(value) or value <= 0:
        raise argparse.ArgumentTypeError(f"{what} must be a positive number of seconds, not {text!r}")
    return value


def positive_count(text):
    try:
        value = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a number of lanes: {text!r}") from None
    if value < 1:
        raise argparse.ArgumentTypeError(f"at least one lane is needed, not {text!r}")
    return value


def trace_level(text):
    try:
        value = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a trace level: {text!r}") from None
    if value < 0:
        raise argparse.ArgumentTypeError(f"a trace level is 0 or more, not {text!r}")
    return value


def parse_arguments(side, argv):
    parser = argparse.ArgumentParser(
        prog=f"run-{side.name}",
        description=f"Runs test cases of the {side.suite} suite against {side.simulator} over a private qrvbroker.",
        epilog=f"Exit status: 0 the run went through (and, with -e, agrees); {MISMATCH_STATUS} verdicts differ "
               f"from -e's; {USAGE_STATUS} bad options; {ERROR_STATUS} the run could not be carried out (the reason "
               "is on standard error); 128+N interrupted by signal N. "
               f"{side.simulator_override} and {side.suite_override} replace the command of the simulator and of "
               "the suite (words split as a shell splits them; no shell runs them); the simulator's command "
               f"file is given on its standard input when it exists. {side.pixit_override} names a parameter file "
               f"to use instead of {side.pixit}. {START_LIMIT_VARIABLE} is how long a program may take to start "
               f"(default {START_LIMIT:g} s), {STOP_GRACE_VARIABLE} how long it may take to end when asked before it "
               f"is killed (default {STOP_GRACE:g} s).")
    parser.add_argument("names", nargs="*", metavar="GROUP|CASE", help="test groups and cases (default: all)")
    parser.add_argument("-o", dest="out", metavar="DIR", help="where the run's files go (one run at a time)")
    parser.add_argument("-w", dest="watchdog", type=positive_seconds, default=DEFAULT_WATCHDOG, metavar="SECONDS",
                        help=f"wall-clock limit of one test case (default {DEFAULT_WATCHDOG:g})")
    parser.add_argument("-b", dest="build", metavar="BUILD", default=os.path.join(SOURCE_ROOT, "build"),
                        help="the build directory (default: build in the source tree)")
    parser.add_argument("-j", dest="lanes", type=positive_count, default=DEFAULT_LANES, metavar="LANES",
                        help="test cases run at the same time, each lane on a broker of its own "
                             f"(default: the cores, here {DEFAULT_LANES})")
    parser.add_argument("-n", dest="no_build", action="store_true", help="build nothing; use what BUILD holds")
    parser.add_argument("-t", dest="trace", type=trace_level, metavar="LEVEL",
                        help="the simulator's trace level (Set-Trace LEVEL before its command file; by default "
                             "the simulator's own): 0 runs it with nothing watching its symbols")
    parser.add_argument("-q", dest="quiet", action="store_true",
                        help="print no line per test case (run.log has them): only what went wrong, the tally "
                             "and the comparison")
    parser.add_argument("-e", dest="expected", metavar="FILE",
                        help=f"compare the verdicts with this expected-verdict file; status {MISMATCH_STATUS} on a "
                             f"mismatch")
    parser.add_argument("-l", dest="list", action="store_true",
                        help="list the test groups and cases (those named, or all) as the suite's declarations "
                             "give them, with their guards and selection expressions, and run nothing")
    parser.add_argument("-k", dest="keep", action="store_true",
                        help="keep the files of every test case in DIR/cases (by default only those of the first "
                             f"{KEPT_LIMIT} whose verdict differs from the expected one)")
    args = parser.parse_args(argv)
    for variable, attribute, default in ((START_LIMIT_VARIABLE, "start_limit", START_LIMIT),
                                         (STOP_GRACE_VARIABLE, "stop_grace", STOP_GRACE)):
        text = os.environ.get(variable, "").strip()
        try:
            setattr(args, attribute, positive_seconds(text, variable) if text else default)
        except argparse.ArgumentTypeError as e:
            parser.error(f"{variable}: {e}" if str(e).startswith("not ") else str(e))
    if args.list:
        return args
    out_dir = os.path.abspath(args.out or os.path.join(args.build, "conformance", side.name))
    try:
        os.makedirs(out_dir, exist_ok=True)
        probe = tempfile.TemporaryFile(dir=out_dir)
        probe.close()
    except OSError as e:
        parser.error(f"-o {out_dir}: cannot write there: {e.strerror or e}")
    args.out = out_dir
    return args


class Lock:
    """One run per output directory: an exclusive lock on DIR/.lock, held while the run lasts and
    let go by the system however the run ends."""

    def __init__(self, out_dir):
        path = os.path.join(out_dir, LOCK_FILE)
        self.fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_CLOEXEC | os.O_NOFOLLOW, 0o644)
        try:
            fcntl.flock(self.fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError as e:
            if e.errno not in (errno.EWOULDBLOCK, errno.EAGAIN):
                raise
            holder = os.pread(self.fd, 64, 0).decode(errors="replace").strip()
            os.close(self.fd)
            raise RunError(f"{out_dir} is in use by another run{f' (pid {holder})' if holder else ''}: wait for "
                           "it to end or give another directory with -o") from None
        os.ftruncate(self.fd, 0)
        os.pwrite(self.fd, f"{os.getpid()}\n".encode(), 0)


def remove_broker_directories(out_dir):
    """The broker directories the lanes of a run in DIR had (of a run that was killed, too)."""
    try:
        with open(os.path.join(out_dir, LANES_DIR, BROKER_LIST), encoding="utf-8") as f:
            listed = f.read().splitlines()
    except OSError:
        return
    for path in listed:
        if os.path.dirname(path) == tempfile.gettempdir() and os.path.basename(path).startswith(BROKER_PREFIX):
            try:
                if os.lstat(path).st_uid == os.getuid():
                    shutil.rmtree(path, ignore_errors=True)
            except OSError:
                pass


def clear_earlier_run(out_dir):
    """The files of an earlier run in the directory go (that run is over: the lock is ours)."""
    remove_broker_directories(out_dir)
    for name in os.listdir(out_dir):
        path = os.path.join(out_dir, name)
        if name in ("broker.log", "simulator.log", "suite.out", "suite.err", "build.log", "run.log",
                    "verdicts.tsv") or (name.startswith("L3") and name.endswith(".log")):
            os.remove(path)
        elif name in ("cases", "listing", LANES_DIR, ".segments"):
            shutil.rmtree(path, ignore_errors=True)


def say(text, stream):
    """A line for the user; one who has stopped reading (a closed pipe) is no longer written to."""
    try:
        print(text, file=stream, flush=True)
    except (BrokenPipeError, OSError):
        devnull = open(os.devnull, "w")
        if stream is sys.stdout:
            sys.stdout = devnull
        else:
            sys.stderr = devnull


class LaneProcess:
    """The run's handle on a lane: the process, its requests and its answers."""

    def __init__(self, number, config, run_log):
        self.number = number
        lanes_dir = os.path.join(config["out_dir"], LANES_DIR)
        # The lane's broker directory, short enough for a socket's path; it is the run's to remove,
        # also after a lane that was killed, and the next run's in DIR after a run that was.
        self.private = tempfile.mkdtemp(prefix=BROKER_PREFIX)
        with open(os.path.join(lanes_dir, BROKER_LIST), "a", encoding="utf-8") as f:
            f.write(self.private + "\n")
        run_log(f"broker directory {self.private} (lane {number})")
        config = dict(config, private=self.private)
        self.child = Child(f"lane {number}", [sys.executable, "-B", os.path.abspath(__file__), "lane"], None,
                           lanes_dir, None, new_group=True, stdout_sink=self.feed, stderr_path=INHERIT)
        self.buffer = b""
        self.messages = []
        self.busy = None       # the segment it runs, and since when
        self.started = None
        self.run_log = run_log
        self.send(dict(config, lane=number))

    def feed(self, chunk):
        if chunk is None:
            return
        self.buffer += chunk
        while b"\n" in self.buffer:
            line, self.buffer = self.buffer.split(b"\n", 1)
            message = json.loads(line)
            if message.get("op") == "log":
                self.run_log(message["text"])
            else:
                self.messages.append(message)

    def send(self, message):
        if not self.child.write(json.dumps(message) + "\n"):
            raise RunError(f"lane {self.number} has ended ({self.child.status()})")

    def fds(self):
        return self.child.fds()

    def serve(self, fd):
        self.child.serve(fd)

    def take(self):
        """The next answer, or None; RunError for a lane that has failed or ended."""
        if self.messages:
            message = self.messages.pop(0)
            if message.get("op") == "fatal":
                if message.get("no room"):
                    raise DiskFull(message["text"], message["no room"])
                raise RunError(message["text"])
            return message
        if self.child.finished:
            raise RunError(f"lane {self.number} ended unexpectedly ({self.child.status()})")
        return None

    def answer(self, op, seconds):
        """The answer `op`, waited for."""
        got = []

        def arrived():
            message = self.take()
            if message is not None:
                got.append(message)
            return bool(got)

        if not wait_until(arrived, seconds, [self]):
            raise RunError(f"lane {self.number} gave no {op} within {seconds:g} s")
        if got[0].get("op") != op:
            raise RunError(f"lane {self.number} answered {got[0].get('op')!r} where {op!r} was due")
        return got[0]


def stop_lanes(lanes, hurry):
    """Ends every lane and what it started, and reaps them: at the end of the run a lane's input
    closes and it stops its programs; interrupted or failed, it is told by SIGTERM. A lane that has
    not ended in time is killed with its whole process group, and so is what a lane left in it."""
    for lane in lanes:
        if hurry:
            lane.child.signal(signal.SIGTERM)
        lane.child.close_input()
    deadline = time.monotonic() + (4 * STOP_GRACE if hurry else 4 * STOP_GRACE + START_LIMIT)
    for lane in lanes:
        wait_until(lambda: lane.child.ended, deadline - time.monotonic(), lanes)
    for lane in lanes:
        lane.child.read(everything=True)
        kill_group(lane.child)
    reap_orphans()


def reap_orphans():
    """The run is its descendants' reaper (PR_SET_CHILD_SUBREAPER): what a killed lane left is
    reaped here as it ends (its SIGCHLD wakes the wait), for at most the stop grace."""
    previous = signal.signal(signal.SIGCHLD, lambda _signo, _frame: None)
    try:
        deadline = time.monotonic() + STOP_GRACE
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                left = deadline - time.monotonic()
                if left <= 0:
                    return
                select.select(Signals.fds(), [], [], left)
                Signals.drain()
    finally:
        signal.signal(signal.SIGCHLD, previous)


class DiskUse:
    """The bytes the run held in DIR at once, at most: each test case's files counted at their
    final size from the moment its lane began it until the run removed them."""

    def __init__(self):
        self.events = []

    def held(self, start, end, size):
        self.events.append((start, size))
        self.events.append((end, -size))

    def peak(self, base):
        top = now = base
        for _, size in sorted(self.events, key=lambda e: (e[0], e[1])):
            now += size
            top = max(top, now)
        return top


def main(side, argv):
    args = parse_arguments(side, argv)
    name = f"run-{side.name}"
    if args.list:
        return list_cases(side, args.names, name)
    set_limits(args.start_limit, args.stop_grace)
    out_dir = args.out
    try:
        lock = Lock(out_dir)
    except RunError as e:
        say(f"{name}: {e}", sys.stderr)
        return ERROR_STATUS
    except OSError as e:
        say(f"{name}: {not_started_text(out_dir, e)}", sys.stderr)
        return ERROR_STATUS
    try:
        _prctl(PR_SET_CHILD_SUBREAPER, 1)
    except (OSError, AttributeError):
        pass
    clear_earlier_run(out_dir)
    Signals.install()
    try:
        run_log = open(os.path.join(out_dir, "run.log"), "w", encoding="utf-8")
        verdicts = VerdictFile(os.path.join(out_dir, "verdicts.tsv"), name)
    except OSError as e:
        # Files that say nothing go: an empty verdicts.tsv would pass for a run of no test case.
        for leftover in ("run.log", "verdicts.tsv"):
            try:
                os.remove(os.path.join(out_dir, leftover))
            except OSError:
                pass
        say(f"{name}: {not_started_text(out_dir, e)}", sys.stderr)
        return ERROR_STATUS
    # Once the run stops, a line that run.log has no room for stays in its buffer, for a later
    # flush when the run has made room.
    stopping = []

    def log(text, show=False, error=False):
        if show:
            say(text, sys.stderr if error else sys.stdout)
        try:
            run_log.write(text + "\n")
            run_log.flush()
        except OSError as e:
            if not (stopping and no_room(e)):
                raise

    lanes = []
    plan = []
    results = []          # (name, verdict, seconds), in the run's order
    reasons = {}
    tree = GroupTree()
    began = time.monotonic()
    status = 0
    failure = None
    full = None           # the error of a write that the file system had no room for
    interrupted = None
    expected = None
    reference = {}
    reference_name = args.expected or side.expected_file()
    compared = False      # the verdicts are told against expected ones (the file exists)
    order = []
    disk = DiskUse()
    kept, differing, dropped = [], 0, 0
    cases_dir = os.path.join(out_dir, "cases")
    try:
        expected = read_expected(args.expected) if args.expected else None
        reference_path = args.expected or os.path.join(SOURCE_ROOT, side.expected_file())
        compared = expected is not None or os.path.isfile(reference_path)
        if compared:
            reference = expected if expected is not None else read_expected(reference_path)
        tree = read_group_tree(os.path.join(SOURCE_ROOT, side.declarations))
        programs = programs_for(side, args.build, out_dir, args.no_build)
        Child.bound = programs["conformance_bound"]
        pixit = os.environ.get(side.pixit_override) or os.path.join(SOURCE_ROOT, side.pixit)
        if not os.path.isfile(pixit):
            raise RunError(f"the parameter file {pixit} is missing")
        for directory in ("suite", LANES_DIR, "cases"):
            os.makedirs(os.path.join(out_dir, directory), exist_ok=True)
        shutil.copyfile(pixit, os.path.join(out_dir, "suite", "pixit.ttp"))
        began = time.monotonic()
        config = {"side": asdict(side), "programs": programs, "out_dir": out_dir, "watchdog": args.watchdog,
                  "start_limit": START_LIMIT, "stop_grace": STOP_GRACE, "trace": args.trace,
                  "pixit": os.path.relpath(pixit, SOURCE_ROOT) if pixit.startswith(SOURCE_ROOT + os.sep) else pixit}
        # The first lane asks a suite of its own for the test cases, the groups and the selections.
        lanes.append(LaneProcess(1, dict(config, listing=True), log))
        # The other lanes start their programs meanwhile: as many as the test cases named can use.
        known = all(n in tree.members or n in tree.cases for n in args.names)
        count = min(args.lanes, max(1, len(expand(args.names, tree)))) if known and tree.top else args.lanes
        for number in range(2, count + 1):
            lanes.append(LaneProcess(number, config, log))
        listing = lanes[0].answer("listing", 2 * START_LIMIT)
        listed, groups = listing["cases"], listing["groups"]
        unknown = [n for n in args.names if n not in listed and n not in groups]
        if unknown:
            raise RunError(f"unknown test case or group: {' '.join(unknown)}")
        if not tree.top:
            tree.top = list(listed)
        order = expand(args.names, tree)
        strangers = [n for n, _ in order if n not in listed]
        if strangers:
            raise RunError(f"{side.declarations} has test cases that the suite does not list: {' '.join(strangers[:5])}"
                           + (" ..." if len(strangers) > 5 else ""))
        # The guards of the groups, and the selection expressions of the test cases, which say why
        # one that the suite does not run has no verdict.
        wanted = sorted({sel for _, chain in order for _, sel in chain} |
                        {tree.selects[case] for case, _ in order if case in tree.selects})
        lanes[0].send({"op": "select", "names": wanted})
        guards = lanes[0].answer("selections", START_LIMIT)["values"]
        plan = []   # (name, segment, the guard that closes it)
        work = []   # (segment, name)
        for case, chain in order:
            closed = [(g, sel) for g, sel in chain if not guards[sel]]
            if closed:
                plan.append((case, None, closed[0]))
            else:
                work.append((len(work) + 1, case))
                plan.append((case, len(work), None))
        pending = list(work)
        done = {}             # segment -> result
        started = {}          # segment -> when its lane began it
        undecided = {}        # segment -> directory whose verdict differs, kept or not when its turn comes
        emitted = 0
        limit = args.watchdog + 6 * START_LIMIT + 4 * STOP_GRACE

        def case_dir(case):
            return os.path.join(cases_dir, case)

        while emitted < len(plan):
            for lane in lanes:
                while True:
                    message = lane.take()
                    if message is None:
                        break
                    if message.get("op") != "result" or message.get("segment") != lane.busy:
                        raise RunError(f"lane {lane.number} answered {message!r} out of turn")
                    segment = lane.busy
                    lane.busy = None
                    done[segment] = message
                    case = work[segment - 1][1]
                    if message["removed"]:
                        disk.held(started[segment], time.monotonic(), message["bytes"])
                    else:
                        undecided[segment] = message["bytes"]
            while emitted < len(plan):
                case, segment, closed = plan[emitted]
                if closed:
                    verdict, seconds, reason = "NONE", 0.0, f"not run: the guard {closed[1]} of {closed[0]} is FALSE"
                elif segment in done:
                    result = done.pop(segment)
                    verdict, seconds, reason = result["verdict"], result["seconds"], result["reason"]
                    selection = tree.selects.get(case)
                    if verdict == "NONE" and reason == NO_VERDICT and guards.get(selection) is False:
                        reason = f"not selected: the selection expression {selection} of the test case is FALSE"
                    for note in result["notes"]:
                        log(f"{case}: {note}", show=True)
                    if segment in undecided:
                        size = undecided.pop(segment)
                        if args.keep:
                            kept.append(case)
                            disk.held(started[segment], math.inf, size)
                        else:
                            differing += 1
                            if len(kept) < KEPT_LIMIT:
                                kept.append(case)
                                disk.held(started[segment], math.inf, size)
                            else:
                                dropped += 1
                                shutil.rmtree(case_dir(case), ignore_errors=True)
                                disk.held(started[segment], time.monotonic(), size)
                else:
                    break
                emitted += 1
                results.append((case, verdict, seconds))
                reasons[case] = reason
                verdicts.add(f"{case}\t{verdict}\t{seconds:.3f}\t{reason}")
                said = [agreement(verdict, reference, case) if compared else ""]
                said += [reason] if reason and verdict != "PASS" else []
                text = ": ".join(part for part in said if part)
                log(f"{case:<12} {verdict:<6} {seconds:8.3f} s" + (f"  {text}" if text else ""), show=not args.quiet)
            for lane in lanes:
                if lane.busy is None and pending:
                    segment, case = pending.pop(0)
                    lane.busy = segment
                    started[segment] = lane.started = time.monotonic()
                    # The lane removes the files of a test case whose verdict is the expected one.
                    lane.send({"op": "run", "segment": segment, "name": case, "dir": case_dir(case),
                               "where": f"cases/{case}",
                               "expected": None if args.keep else reference.get(case, (None,))[0]})
            if emitted < len(plan):
                now = time.monotonic()
                for lane in lanes:
                    if lane.busy is not None and now - lane.started > limit:
                        raise RunError(f"lane {lane.number} has given no result for "
                                       f"{work[lane.busy - 1][1]} in {limit:g} s")
                pump(lanes, limit)
    except Interrupted as e:
        interrupted = e.signo
    except DiskFull as e:
        full = e
    except (RunError, ValueError, OSError) as e:
        if no_room(e):
            full = e
        else:
            failure = str(e)
    except BaseException as e:  # a fault of the run itself: everything it started still ends
        failure = f"failure of the run itself: {e!r}"
    finally:
        stopping.append(True)
        Signals.disarm()
        try:
            stop_lanes(lanes, hurry=interrupted is not None or failure is not None or full is not None)
        finally:
            if full is None:
                try:
                    join_broker_logs(out_dir, len(lanes))
                except OSError as e:
                    if not no_room(e):
                        raise
                    full = e
            if full is not None:
                make_room(out_dir)
    after = (f"after {len(results)} of {counted(len(plan), 'test case', 'test cases')}" if plan
             else "before the first test case")
    if full is not None:
        failure = no_room_text(out_dir, full)
    elif failure is not None:
        # One line a user can act on.
        failure = failure.strip().splitlines()[0] if failure.strip() else "the run failed"
    try:
        if failure is None and interrupted is None:
            verdicts.close()
        elif interrupted is not None:
            verdicts.close(f"interrupted by {signal.Signals(interrupted).name} {after}")
        else:
            verdicts.close(f"{failure} ({after})")
    except OSError as e:
        if not no_room(e):
            raise
    if full is not None:
        log(f"{name}: {failure}: the run stopped {after} and removed the test cases' files (verdicts.tsv has the "
            "verdicts it had)", show=True, error=True)
        status = ERROR_STATUS
    elif failure is not None:
        log(f"{name}: {failure}", show=True, error=True)
        status = ERROR_STATUS
    if interrupted is not None:
        log(f"interrupted by {signal.Signals(interrupted).name}: stopped the broker, the suite and the simulator",
            show=True, error=True)
        status = 128 + interrupted
    if results:
        for line in tally_lines(results, tree):
            log(line, show=True)
    if results or interrupted:
        log(f"{counted(len(results), 'test case', 'test cases')}, wall time {time.monotonic() - began:.1f} s",
            show=True)
    if results and compared:
        agreed = [v for c, v, _ in results if agreement(v, reference, c) in ("", AS_EXPECTED)]
        other = sum(v != "PASS" for v in agreed)
        # The files of an expected verdict are removed as the test case ends: this says so.
        removed = "" if args.keep else "; their files are removed, -k keeps them"
        log(f"against {reference_name}: {counted(len(agreed), 'verdict', 'verdicts')} as expected"
            + (f" ({other} of them not PASS{removed})" if other else "")
            + f", {len(results) - len(agreed)} unexpected", show=True)
    if results and full is None:
        base = sum(os.path.getsize(os.path.join(out_dir, f)) for f in ("run.log", "verdicts.tsv", "broker.log")
                   if os.path.exists(os.path.join(out_dir, f))) + tree_bytes(os.path.join(out_dir, "listing"))
        log(f"disk: at most {disk.peak(base) / 1e6:.1f} MB at once in {out_dir}", show=not args.quiet)
        if args.keep:
            log(f"the files of every test case run are kept in {cases_dir}", show=True)
        elif differing:
            text = (f"{counted(differing, 'test case has', 'test cases have')} a verdict other than "
                    f"{reference_name} gives: ")
            if dropped:
                text += (f"the files of the first {len(kept)} are kept in {cases_dir}, those of the other {dropped} "
                         "are removed (run.log and verdicts.tsv have every verdict and reason; -k keeps all files)")
            else:
                text += f"{'its' if differing == 1 else 'their'} files are kept in {cases_dir}"
            log(text, show=True)
    if status == 0 and expected is not None:
        if args.names:
            # A run of some test cases is compared for those alone.
            planned = {case for case, _ in order}
            expected = {case: e for case, e in expected.items() if case in planned}
        mismatches = compare(expected, {case: verdict for case, verdict, _ in results}, reasons)
        for m in mismatches:
            log(m, show=True)
        if mismatches:
            log(f"{counted(len(mismatches), 'mismatch', 'mismatches')} with {args.expected}", show=True)
            status = MISMATCH_STATUS
        else:
            agree = "the verdict agrees" if len(results) == 1 else f"all {len(results)} verdicts agree"
            log(f"{agree} with {args.expected}", show=True)
    try:
        run_log.close()
    except OSError as e:
        if not no_room(e):
            raise
    del lock
    return status


AS_EXPECTED = "as expected"


def counted(number, one, many):
    """A count with its words, singular for 1: "1 test case", "2 test cases"."""
    return f"{number} {one if number == 1 else many}"


def list_cases(side, names, program):
    """-l: the group tree of the suite's declarations, or of the groups and test cases named, one
    name a line, indented by its depth: a group with its guard and its number of test cases, a test
    case with its selection expression."""
    try:
        tree = read_group_tree(os.path.join(SOURCE_ROOT, side.declarations))
    except OSError as e:
        say(f"{program}: cannot read {side.declarations}: {e.strerror}", sys.stderr)
        return ERROR_STATUS
    unknown = [n for n in names if n not in tree.members and n not in tree.cases]
    if unknown:
        say(f"{program}: unknown test case or group: {' '.join(unknown)}", sys.stderr)
        return ERROR_STATUS
    lines = []

    def count(group):
        return sum(count(m) if m in tree.members else 1 for m in tree.members[group])

    def walk(name, depth):
        indent = "  " * depth
        if name in tree.members:
            guard = f", guard {tree.guards[name]}" if name in tree.guards else ""
            lines.append(f"{indent}{name}  ({counted(count(name), 'test case', 'test cases')}{guard})")
            for member in tree.members[name]:
                walk(member, depth + 1)
        else:
            lines.append(f"{indent}{name}" + (f"  (select {tree.selects[name]})" if name in tree.selects else ""))

    for name in names or tree.top:
        walk(name, 0)
    for line in lines:
        say(line, sys.stdout)
    return 0


def agreement(verdict, reference, case):
    """What a verdict line says of its verdict against the expected ones: nothing for an expected
    PASS, AS_EXPECTED for another expected verdict, and what was expected otherwise."""
    want = reference.get(case, (None,))[0]
    if want is None:
        return "unexpected (not in the expected-verdict file)"
    if verdict != want:
        return f"unexpected (expected {want})"
    return "" if verdict == "PASS" else AS_EXPECTED


def no_room_text(out_dir, error):
    """What stopped a run for which the file system had no room: "no space left on device in DIR"."""
    why = getattr(error, "strerror", None) or os.strerror(errno.ENOSPC)
    return f"{why[:1].lower()}{why[1:]} in {out_dir}"


def not_started_text(out_dir, error):
    if no_room(error):
        return f"{no_room_text(out_dir, error)}: the run could not start"
    return f"{error.filename or out_dir}: {error.strerror or error}"


def make_room(out_dir):
    """After a run stopped for want of room, what it wrote for its lanes and test cases goes;
    run.log and verdicts.tsv stay, and say how far it came."""
    remove_broker_directories(out_dir)
    for name in ("cases", "listing", "suite", LANES_DIR):
        shutil.rmtree(os.path.join(out_dir, name), ignore_errors=True)
    for name in ("broker.log", "build.log"):
        try:
            os.remove(os.path.join(out_dir, name))
        except OSError:
            pass


def join_broker_logs(out_dir, count):
    lanes_dir = os.path.join(out_dir, LANES_DIR)
    remove_broker_directories(out_dir)
    with open(os.path.join(out_dir, "broker.log"), "ab") as target:
        for number in range(1, count + 1):
            for part in (f"broker-{number}.log", f"suite-server-{number}.err"):
                path = os.path.join(lanes_dir, part)
                if os.path.exists(path) and os.path.getsize(path):
                    if part.startswith("suite-server"):
                        target.write(f"--- standard error of the suite server of lane {number}\n".encode())
                    with open(path, "rb") as src:
                        shutil.copyfileobj(src, target, 1 << 20)
    shutil.rmtree(lanes_dir, ignore_errors=True)


def compare_files(argv):
    """conformance.py compare EXPECTED VERDICTS: the mismatches, status 1 when there are any."""
    if len(argv) != 2:
        print("usage: conformance.py compare EXPECTED VERDICTS", file=sys.stderr)
        return USAGE_STATUS
    try:
        run = read_verdicts(argv[1])
        mismatches = compare(read_expected(argv[0]), {n: v for n, (v, _) in run.items()},
                             {n: r for n, (_, r) in run.items()})
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return USAGE_STATUS
    for m in mismatches:
        print(m)
    if mismatches:
        print(f"{counted(len(mismatches), 'mismatch', 'mismatches')} with {argv[0]}")
    return MISMATCH_STATUS if mismatches else 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["compare"]:
        sys.exit(compare_files(sys.argv[2:]))
    if sys.argv[1:2] == ["lane"]:
        sys.exit(lane_main())
    print("usage: conformance.py compare EXPECTED VERDICTS (the runs are run-exchange and run-endpt)",
          file=sys.stderr)
    sys.exit(USAGE_STATUS)
