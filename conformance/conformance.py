"""The conformance run shared by run-exchange and run-endpt.

A run builds what it needs and runs the test cases through the suite's controller protocol, each
on a suite and a simulator fresh from their start-up, on a qrvbroker of the run's own in a
private directory. Several test cases run at the same time, each lane with its own broker,
suite and simulator; the verdicts and the logs are written in the order of the test cases, as
if they had run one after the other. Every test case ends with a verdict line in
DIR/verdicts.tsv (name, verdict, wall seconds): a test case that gives no verdict within the
watchdog's limit, or during which the simulator or the suite ends, is ended and recorded INCONC
with a note that says why, and the run goes on. Everything the run started is stopped at its
end, also when it is interrupted.
"""

import argparse
import os
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VERDICTS = ("PASS", "FAIL", "INCONC", "NONE")
EXPECTED_HEADER = ["name", "verdict", "reason"]

# How long a program has to come up (broker ready line, suite "<ETS>", simulator on the broker).
START_LIMIT = 30.0
# How long a program has to end when asked (the suite's quit, a cancelled test case, SIGTERM)
# before it is killed.
STOP_GRACE = 2.0
# The wall-clock limit of one test case unless -w says otherwise.
DEFAULT_WATCHDOG = 60.0
# Test cases run at the same time unless -j says otherwise: each lane takes about one core.
DEFAULT_LANES = max(1, min(4, (os.cpu_count() or 1) // 3))
# Where the suites and simulators of the test cases write before their logs are joined in order.
SEGMENTS = ".segments"
# Every variable through which a broker client finds a broker: the children find only ours.
BROKER_VARIABLES = ("POSTPID", "qrvpostpid", "POSTPORT", "POSTHOST", "POSTDEBUG", "qrvchildpid", "qrvtmp")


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


class RunError(Exception):
    """The run cannot go on; the text says why."""


class Interrupted(Exception):
    def __init__(self, signo):
        super().__init__(signo)
        self.signo = signo


class Signals:
    """SIGINT, SIGTERM and SIGHUP are noted, never acted on inside the handler: the waits raise
    Interrupted, so a signal cannot strike between starting a program and recording it.

    The handler runs in the main thread, whose waits watch the wake-up pipe that Python writes
    to when a signal comes. The handler (or a run that must end for another reason) writes once
    to the stop pipe, which is never drained: every wait of every lane watches it while its
    thread is armed, and so ends at once. A thread is disarmed while it stops what it started."""

    CAUGHT = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
    caught = None
    wakeup = None
    stop_r = stop_w = None
    stopping = False
    local = threading.local()

    @classmethod
    def install(cls):
        r, w = os.pipe()
        os.set_blocking(r, False)
        os.set_blocking(w, False)
        cls.wakeup = r
        signal.set_wakeup_fd(w)
        cls.stop_r, cls.stop_w = os.pipe()
        cls.caught = None
        cls.stopping = False
        for s in cls.CAUGHT:
            signal.signal(s, cls.note)
        cls.local.armed = True

    @classmethod
    def note(cls, signo, _frame):
        if cls.caught is None:
            cls.caught = signo
        cls.stop()

    @classmethod
    def stop(cls):
        """Every armed wait of every thread raises Interrupted from now on."""
        if not cls.stopping and cls.stop_w is not None:
            cls.stopping = True
            os.write(cls.stop_w, b"x")

    @classmethod
    def arm_thread(cls):
        cls.local.armed = True

    @classmethod
    def disarm_thread(cls):
        cls.local.armed = False

    @classmethod
    def disarm(cls):
        """While the run stops what it started, signals are ignored."""
        cls.local.armed = False
        for s in cls.CAUGHT:
            signal.signal(s, signal.SIG_IGN)

    @classmethod
    def fds(cls):
        """What a wait of this thread watches besides its programs."""
        fds = []
        if cls.wakeup is not None and threading.current_thread() is threading.main_thread():
            fds.append(cls.wakeup)
        if getattr(cls.local, "armed", False) and cls.stop_r is not None:
            fds.append(cls.stop_r)
        return fds

    @classmethod
    def check(cls):
        if cls.wakeup is not None and threading.current_thread() is threading.main_thread():
            try:
                while os.read(cls.wakeup, 64):
                    pass
            except BlockingIOError:
                pass
        if getattr(cls.local, "armed", False) and cls.stopping:
            raise Interrupted(cls.caught)


# ---------------------------------------------------------------------------------------------
# The group tree, read from the suite's declarations.


@dataclass
class GroupTree:
    top: list = field(default_factory=list)       # the members of the suite block
    members: dict = field(default_factory=dict)   # group -> its members in order
    guards: dict = field(default_factory=dict)    # group -> its guard's selection name
    parent: dict = field(default_factory=dict)    # test case -> its leaf group
    cases: set = field(default_factory=set)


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
    """name -> verdict of a run's verdicts.tsv, in run order."""
    verdicts = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().splitlines(), start=1):
            fields = line.split("\t")
            if len(fields) != 3 or fields[1] not in VERDICTS:
                raise ValueError(f"{path}:{number}: not a verdict line: {line!r}")
            verdicts[fields[0]] = fields[1]
    return verdicts


def compare(expected, actual):
    """The mismatches between expected verdicts (name -> (verdict, reason)) and a run's (name ->
    verdict), one text each: the run's test cases in their order, then those it did not run."""
    mismatches = []
    for name, verdict in actual.items():
        if name not in expected:
            mismatches.append(f"{name}: {verdict}, but the test case is not in the expected-verdict file")
            continue
        want, reason = expected[name]
        if verdict != want:
            because = f" ({reason})" if reason else ""
            mismatches.append(f"{name}: {verdict}, expected {want}{because}")
    for name, (want, _) in expected.items():
        if name not in actual:
            mismatches.append(f"{name}: not run, expected {want}")
    return mismatches


# ---------------------------------------------------------------------------------------------
# Child processes.


def describe_status(code):
    if code is None:
        return "still running"
    if code < 0:
        try:
            return f"killed by {signal.Signals(-code).name}"
        except ValueError:
            return f"killed by signal {-code}"
    return f"exit status {code}"


class Child:
    """A program the run started, in a process group of its own so that it and anything it starts
    can be ended together; its standard output (and error) is read into a log file, and into a
    buffer when the run parses it."""

    def __init__(self, role, argv, env, cwd, log_path, stdin_text=None, keep_text=False, stderr_path=None):
        self.role = role
        self.keep_text = keep_text
        self.text = ""
        self.log = open(log_path, "ab")
        stderr = open(stderr_path, "ab") if stderr_path else subprocess.STDOUT
        try:
            self.proc = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=stderr, start_new_session=True)
        except OSError as e:
            self.log.close()
            raise RunError(f"cannot start the {role} {argv[0]}: {e.strerror}") from e
        finally:
            if stderr_path:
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

    def read(self):
        while self.out is not None:
            try:
                chunk = os.read(self.out, 65536)
            except BlockingIOError:
                return
            if not chunk:
                self.proc.stdout.close()
                self.out = None
                if self.pidfd is None:
                    self.ended = True
                return
            self.log.write(chunk)
            self.log.flush()
            if self.keep_text:
                self.text += chunk.decode("utf-8", "replace")

    def take_until(self, line):
        """The kept text up to and including the first line equal to `line`, removed; or None."""
        if self.text.startswith(line + "\n"):
            end = len(line) + 1
        else:
            at = self.text.find("\n" + line + "\n")
            if at < 0:
                return None
            end = at + len(line) + 2
        taken, self.text = self.text[:end], self.text[end:]
        return taken

    def exit_code(self):
        """The exit code (negative: the signal) once the program has ended, else None. The ended
        program is not reaped here: until stop() reaps it, its process group cannot go to another."""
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

    def stop(self, grace, polite=None):
        """Ends the program and its process group: the polite request first (a command on its
        input), then its input closed and SIGTERM, then SIGKILL after the grace time; reaped."""
        if self.proc.returncode is None:
            if polite and not self.ended:
                self.write(polite)
                self.close_input()
                wait_until(lambda: self.ended, grace, [self])
            self.close_input()
            if not self.ended:
                self.signal_group(signal.SIGTERM)
                wait_until(lambda: self.ended, grace, [self])
            # The group lives while its leader is not reaped: whatever the program started goes with
            # it.
            self.signal_group(signal.SIGKILL)
            self.proc.wait()
        self.ended = True
        self.read()
        if self.out is not None:
            self.proc.stdout.close()
            self.out = None
        if self.pidfd is not None:
            os.close(self.pidfd)
            self.pidfd = None
        self.log.close()

    def signal_group(self, signo):
        try:
            os.killpg(self.pid, signo)
        except (ProcessLookupError, PermissionError):
            pass


def pump(children, timeout):
    """Serves what the children have written and their ends, waiting at most `timeout` seconds;
    Interrupted when a signal has come."""
    Signals.check()
    ready = {}
    for child in children:
        for fd in child.fds():
            ready[fd] = child
    watched = list(ready) + Signals.fds()
    if not watched:
        return
    readable, _, _ = select.select(watched, [], [], None if timeout == float("inf") else max(0.0, timeout))
    for fd in readable:
        if fd in ready:
            ready[fd].serve(fd)
    Signals.check()


def wait_until(condition, seconds, children):
    """True as soon as the condition holds, False when `seconds` have passed without it."""
    deadline = time.monotonic() + seconds
    while not condition():
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        pump(children, left)
    return True


# ---------------------------------------------------------------------------------------------
# The rig: broker, suite and simulator.


def clean_environment():
    env = dict(os.environ)
    for name in BROKER_VARIABLES:
        env.pop(name, None)
    return env


def trace_name(segment):
    """The trace file of the suite that runs the test case with this run number."""
    return "L3.log" if segment == 1 else f"L3-{segment}.log"


class Rig:
    """One lane of the run: a qrvbroker of its own in a private directory and, for each test case,
    a suite and a simulator fresh from their start-up on it, stopped when the test case has
    ended. Test cases are numbered in the order of the run (their segments); what the suite and
    the simulator of a test case write goes to files of its segment, which the run joins into
    the run's logs in that order, and the lines to show about a test case are kept with it."""

    def __init__(self, side, programs, out_dir, segments, lane, log):
        self.side = side
        self.programs = programs
        self.out_dir = out_dir
        self.segments = segments
        self.lane = lane
        self.grace = STOP_GRACE
        self.run_log = log
        self.notes = None
        self.segment = None
        self.broker = self.suite = self.simulator = None
        self.broker_pid = None
        self.private = tempfile.mkdtemp(prefix="qrv-conformance-")
        self.log(f"broker directory {self.private} (lane {lane})")

    def log(self, text, show=False):
        """A line of run.log; a line to show goes with the test case that is running, if any."""
        if show and self.notes is not None:
            self.notes.append(text)
        else:
            self.run_log(text, show)

    def segment_file(self, kind):
        return os.path.join(self.segments, f"{self.segment}.{kind}")

    def children(self):
        return [c for c in (self.broker, self.suite, self.simulator) if c is not None]

    def env(self):
        env = clean_environment()
        env["qrvtmp"] = self.private
        if self.broker_pid:
            env["qrvpostpid"] = self.broker_pid
        return env

    def start_broker(self):
        self.broker = Child("broker", [self.programs["qrvbroker"]], self.env(), self.private,
                            os.path.join(self.segments, f"broker-{self.lane}.log"), keep_text=True)
        self.log(f"broker pid {self.broker.pid} (lane {self.lane})")
        if not wait_until(lambda: "\n" in self.broker.text or self.broker.ended, START_LIMIT, [self.broker]):
            raise RunError(f"qrvbroker gave no ready line within {START_LIMIT:g} s")
        words = self.broker.text.split("\n", 1)[0].split()
        if len(words) < 2 or words[0] != "ready":
            raise RunError(f"qrvbroker did not start: {self.broker.text.strip()!r} (see broker.log)")
        self.broker_pid = words[1]
        self.broker.keep_text = False

    def start_suite(self):
        env = self.env()
        trace = trace_name(self.segment)
        env["QRV_L3LOG"] = os.path.join(self.out_dir, trace)
        self.suite = Child("suite", self.programs["suite"], env, os.path.join(self.out_dir, "suite"),
                           self.segment_file("suite.out"), keep_text=True, stderr_path=self.segment_file("suite.err"))
        self.log(f"suite pid {self.suite.pid}, trace file {trace} (lane {self.lane})")
        if not self.wait_suite("<ETS>", START_LIMIT):
            raise RunError(f"the test suite did not start ({self.suite.status()}): see suite.out and suite.err")

    def wait_suite(self, line, seconds):
        """The suite's output up to the line, or None when the suite ends or the time passes."""
        found = []

        def arrived():
            taken = self.suite.take_until(line)
            if taken is not None:
                found.append(taken)
            return bool(found) or (self.suite.ended and self.suite.out is None)

        wait_until(arrived, seconds, [self.suite])
        return found[0] if found else None

    def ask(self, command, closing):
        """The suite's answer to a command, up to its closing tag; RunError when none comes."""
        self.suite.text = ""
        if not self.suite.write(command + "\n"):
            raise RunError(f"the test suite does not read its input ({self.suite.status()})")
        answer = self.wait_suite(closing, START_LIMIT)
        if answer is None:
            raise RunError(f"the test suite did not answer {command!r} ({self.suite.status()})")
        return answer

    def listing(self, command, tag):
        answer = self.ask(command, f"</{tag}>")
        return answer[answer.find(f"<{tag}>\n") + len(tag) + 3:].splitlines()[:-1]

    def selection(self, name):
        """The truth value of a selection expression, asked of the suite."""
        self.suite.text = ""
        self.suite.write(f"gett {name}\n")
        found = []

        def arrived():
            for closing in ("</VALUE>", "</ERROR>"):
                taken = self.suite.take_until(closing)
                if taken is not None:
                    found.append(taken)
            return bool(found) or self.suite.ended

        wait_until(arrived, START_LIMIT, [self.suite])
        words = found[0].split("<VALUE>\n", 1)[-1].split() if found and "<VALUE>" in found[0] else []
        if words[:1] != ["BOOLEAN"] or len(words) < 2 or words[1] not in ("true", "false"):
            raise RunError(f"the test suite gives no truth value for the selection {name}")
        return words[1] == "true"

    def start_simulator(self):
        commands = os.path.join(SOURCE_ROOT, self.side.command_file)
        overridden = self.programs["simulator overridden"]
        if os.path.isfile(commands):
            with open(commands, encoding="utf-8") as f:
                text = f.read()
        elif overridden:
            text = ""
        else:
            raise RunError(f"the simulator's command file {self.side.command_file} is missing")
        self.simulator = Child("simulator", self.programs["simulator"], self.env(), self.out_dir,
                               self.segment_file("simulator.log"), stdin_text=text, keep_text=True)
        # The command file is all the simulator reads: a monitor that stops later (at an error of
        # the model, say) finds the end of its input and ends the simulator, which the run then
        # reports, instead of waiting for a command that never comes.
        self.simulator.close_input()
        self.log(f"simulator pid {self.simulator.pid} (lane {self.lane})")
        connected = lambda: "Connected to QRV." in self.simulator.text  # noqa: E731
        if not wait_until(lambda: connected() or self.simulator.ended, START_LIMIT, [self.simulator]) or not connected():
            raise RunError(f"the simulator did not connect to the broker ({self.simulator.status()}): "
                           "see simulator.log")
        self.simulator.keep_text = False
        self.simulator.text = ""

    def start(self, segment):
        """A suite and a simulator fresh from their start-up for the test case with this number."""
        self.segment = segment
        if self.broker is None or self.broker.ended:
            if self.broker is not None:
                self.log(f"the broker has ended ({self.broker.status()}); starting another", show=True)
                self.broker.stop(self.grace)
            self.start_broker()
        self.start_suite()
        self.start_simulator()

    def stop_suite_and_simulator(self):
        if self.suite is not None:
            self.suite.stop(self.grace, polite="quit\n")
            self.suite = None
        if self.simulator is not None:
            self.simulator.stop(self.grace)
            self.simulator = None

    def stop(self):
        self.stop_suite_and_simulator()
        if self.broker is not None:
            self.broker.stop(self.grace)
            self.broker = None
        shutil.rmtree(self.private, ignore_errors=True)

    def note_simulator_end(self, name, block):
        """Reports a simulator that ended during a test case that the suite itself brought to a
        verdict (it reports the lost contact): the suite learns of the end through the broker, the
        run through the process, so it waits for that a moment when the suite has noticed first."""
        if "<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n" in block:
            wait_until(lambda: self.simulator.ended, self.grace, [self.simulator])
        pump(self.children(), 0)
        if self.simulator.ended:
            self.log(f"{name}: the simulator ended during the test case ({self.simulator.status()})", show=True)

    def run_case(self, name, watchdog, segment):
        """(verdict, wall seconds, the lines to show about it) of one test case, run on a suite and
        a simulator fresh from their start-up, which are stopped when it has ended: what a test
        case leaves behind (calls and running timers in the network, messages on their way, the
        suite's queues and its link to that simulator) cannot reach another, so a test case's
        verdict does not depend on the ones run before it or beside it."""
        self.notes = []
        try:
            if self.suite is None or self.segment != segment:
                self.stop_suite_and_simulator()
                self.start(segment)
            verdict, seconds = self.run_started(name, watchdog)
            # Interrupted or failed, the lane stops them when it ends.
            self.stop_suite_and_simulator()
            return verdict, seconds, self.notes
        finally:
            self.notes = None

    def run_started(self, name, watchdog):
        pump(self.children(), 0)
        for child in (self.suite, self.simulator):
            if child.ended:
                self.log(f"{name}: the {child.role} ended before the test case ({child.status()})", show=True)
                return "INCONC", 0.0
        self.suite.text = ""
        start = time.monotonic()
        deadline = start + watchdog
        self.suite.write(f"run {name}\n")
        note = None
        while True:
            block = self.suite.take_until("</TC>")
            if block is not None:
                seconds = time.monotonic() - start
                self.note_simulator_end(name, block)
                return verdict_of(block), seconds
            if self.suite.ended and self.suite.out is None:
                note = f"the test suite ended during the test case ({self.suite.status()})"
                break
            if self.simulator.ended:
                note = f"the simulator ended during the test case ({self.simulator.status()})"
                break
            left = deadline - time.monotonic()
            if left <= 0:
                note = f"no verdict within {watchdog:g} s: ended by the watchdog"
                break
            pump(self.children(), left)
        seconds = time.monotonic() - start
        if not self.suite.ended:
            # The suite ends the test case with the verdict it has reached, which cannot stand.
            self.suite.write("cancel\n")
            block = self.wait_suite("</TC>", self.grace)
            so_far = verdict_of(block) if block else None
            note += f" (the suite's verdict so far: {so_far})" if so_far else " (the suite did not end it)"
        self.log(f"{name}: {note}", show=True)
        return "INCONC", seconds


class Wakeup:
    """A pipe that a lane writes to when a test case has ended, watched by the main thread's waits."""

    def __init__(self):
        self.r, self.w = os.pipe()
        os.set_blocking(self.r, False)
        os.set_blocking(self.w, False)

    def fds(self):
        return [self.r]

    def serve(self, _fd):
        try:
            while os.read(self.r, 4096):
                pass
        except BlockingIOError:
            pass

    def wake(self):
        try:
            os.write(self.w, b"x")
        except BlockingIOError:
            pass  # it is readable already

    def close(self):
        os.close(self.r)
        os.close(self.w)


class Lanes:
    """Runs the test cases of a run on several rigs at once, each rig in a thread of its own taking
    the next test case when it has ended one. The results are taken in the run's order."""

    def __init__(self, first_rig, make_rig, work, watchdog, count):
        self.lock = threading.Lock()
        self.work = list(work)           # (segment, name), in the run's order
        self.taken = 0
        self.results = {}                # segment -> (verdict, seconds, notes) or the exception
        self.watchdog = watchdog
        self.wakeup = Wakeup()
        self.rigs = [first_rig]
        self.make_rig = make_rig
        self.threads = []
        self.count = max(1, min(count, len(self.work)))

    def start(self):
        for lane in range(1, self.count + 1):
            thread = threading.Thread(target=self.lane, args=(lane,), name=f"lane {lane}", daemon=True)
            self.threads.append(thread)
            thread.start()

    def next(self, lane):
        with self.lock:
            # The first test case runs on the first rig, whose suite the run has asked already.
            if self.taken < len(self.work) and (self.taken > 0 or lane == 1):
                item = self.work[self.taken]
                self.taken += 1
                return item
            return None

    def post(self, segment, result):
        with self.lock:
            self.results[segment] = result
        self.wakeup.wake()

    def lane(self, lane):
        Signals.arm_thread()
        rig = None
        segment = None
        try:
            if lane == 1:
                rig = self.rigs[0]
            else:
                rig = self.make_rig(lane)
                with self.lock:
                    self.rigs.append(rig)
            while not Signals.stopping:
                item = self.next(lane)
                if item is None:
                    break
                segment, name = item
                self.post(segment, rig.run_case(name, self.watchdog, segment))
                segment = None
        except Interrupted:
            pass
        except (RunError, OSError) as e:
            self.post(segment if segment is not None else -lane, e)
        except BaseException as e:  # a fault of the run itself: the run ends, saying so
            self.post(segment if segment is not None else -lane, RunError(f"lane {lane}: {e!r}"))
        finally:
            Signals.disarm_thread()
            if rig is not None:
                rig.stop()
            self.wakeup.wake()

    def result(self, segment):
        """The result of the test case with this number, waited for; a lane's failure is raised."""
        def there():
            with self.lock:
                return segment in self.results or any(k < 0 for k in self.results)

        wait_until(there, float("inf"), [self.wakeup])
        with self.lock:
            result = self.results.get(segment)
            if result is None:
                result = next(v for k, v in self.results.items() if k < 0)
        if isinstance(result, BaseException):
            raise result
        return result

    def stop(self):
        """Ends every lane (a test case still running is abandoned) and stops what they started."""
        Signals.stop()
        for thread in self.threads:
            thread.join()
        if not self.threads:
            for rig in self.rigs:
                rig.stop()
        self.wakeup.close()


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
    step = Child("build", argv, None, SOURCE_ROOT, log_path)
    try:
        wait_until(lambda: step.ended, float("inf"), [step])
    except Interrupted:
        Signals.disarm()
        step.stop(1.0)
        raise
    step.stop(1.0)
    return step.proc.returncode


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
    targets = ["qrvbroker"] + [t for role, t in (("suite", side.suite), ("simulator", side.simulator))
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


def parse_arguments(side, argv):
    parser = argparse.ArgumentParser(
        prog=f"run-{side.name}",
        description=f"Runs test cases of the {side.suite} suite against {side.simulator} over a private qrvbroker.",
        epilog=f"{side.simulator_override} and {side.suite_override} replace the command of the simulator and of "
               "the suite (words split as a shell splits them; no shell runs them); the simulator's command "
               "file is given on its standard input when it exists.")
    parser.add_argument("names", nargs="*", metavar="GROUP|CASE", help="test groups and cases (default: all)")
    parser.add_argument("-o", dest="out", metavar="DIR", help="where the run's files go")
    parser.add_argument("-w", dest="watchdog", type=float, default=DEFAULT_WATCHDOG, metavar="SECONDS",
                        help=f"wall-clock limit of one test case (default {DEFAULT_WATCHDOG:g})")
    parser.add_argument("-b", dest="build", metavar="BUILD", default=os.path.join(SOURCE_ROOT, "build"),
                        help="the build directory (default: build in the source tree)")
    parser.add_argument("-j", dest="lanes", type=int, default=DEFAULT_LANES, metavar="LANES",
                        help="test cases run at the same time, each lane on a broker of its own "
                             f"(default {DEFAULT_LANES})")
    parser.add_argument("-n", dest="no_build", action="store_true", help="build nothing; use what BUILD holds")
    parser.add_argument("-q", dest="quiet", action="store_true",
                        help="print no line per test case (run.log has them): only what went wrong, the tally "
                             "and the comparison")
    parser.add_argument("-e", dest="expected", metavar="FILE",
                        help="compare the verdicts with this expected-verdict file; status 1 on a mismatch")
    args = parser.parse_args(argv)
    if args.watchdog <= 0:
        parser.error("the watchdog's limit must be positive")
    if args.lanes < 1:
        parser.error("at least one lane is needed")
    return args


class Logs:
    """The run's logs of the suites and the simulators: the files of each test case's segment
    appended in the run's order, so that they read as if the test cases had run one after the
    other."""

    KINDS = ("suite.out", "suite.err", "simulator.log")

    def __init__(self, out_dir, segments):
        self.out_dir = out_dir
        self.segments = segments
        os.makedirs(segments, exist_ok=True)

    def join(self, segment):
        for kind in self.KINDS:
            part = os.path.join(self.segments, f"{segment}.{kind}")
            if os.path.exists(part):
                append_file(part, os.path.join(self.out_dir, kind))
                os.remove(part)

    def join_rest(self, lanes):
        """Every segment not joined yet in their order (test cases that did not end, or ended after
        one that did not), then the brokers' logs, lane by lane; the segments' directory goes."""
        names = os.listdir(self.segments)
        rest = sorted({int(n.split(".", 1)[0]) for n in names if n.split(".", 1)[0].isdigit()})
        for segment in rest:
            self.join(segment)
        for lane in range(1, lanes + 1):
            part = os.path.join(self.segments, f"broker-{lane}.log")
            if os.path.exists(part):
                append_file(part, os.path.join(self.out_dir, "broker.log"))
        shutil.rmtree(self.segments, ignore_errors=True)


def append_file(source, target):
    with open(source, "rb") as src, open(target, "ab") as dst:
        shutil.copyfileobj(src, dst, 1 << 20)


def main(side, argv):
    args = parse_arguments(side, argv)
    out_dir = os.path.abspath(args.out or os.path.join(args.build, "conformance", side.name))
    os.makedirs(out_dir, exist_ok=True)
    # The files of an earlier run in the directory go.
    for name in os.listdir(out_dir):
        if name in ("broker.log", "simulator.log", "suite.out", "suite.err", "build.log") or \
                (name.startswith("L3") and name.endswith(".log")):
            os.remove(os.path.join(out_dir, name))
    segments = os.path.join(out_dir, SEGMENTS)
    shutil.rmtree(segments, ignore_errors=True)
    interrupted = []
    Signals.install()
    run_log = open(os.path.join(out_dir, "run.log"), "w", encoding="utf-8")
    verdicts = open(os.path.join(out_dir, "verdicts.tsv"), "w", encoding="utf-8")
    log_lock = threading.Lock()

    def log(text, show=False):
        with log_lock:
            run_log.write(text + "\n")
            run_log.flush()
            if show:
                print(text, flush=True)

    logs = Logs(out_dir, segments)
    rig = None
    lanes = None
    results = []
    tree = GroupTree()
    began = time.monotonic()
    status = 0
    expected = None
    order = []
    try:
        expected = read_expected(args.expected) if args.expected else None
        tree = read_group_tree(os.path.join(SOURCE_ROOT, side.declarations))
        programs = programs_for(side, args.build, out_dir, args.no_build)
        pixit = os.path.join(SOURCE_ROOT, side.pixit)
        if not os.path.isfile(pixit):
            raise RunError(f"the parameter file {side.pixit} is missing")
        os.makedirs(os.path.join(out_dir, "suite"), exist_ok=True)
        shutil.copyfile(pixit, os.path.join(out_dir, "suite", "pixit.ttp"))
        began = time.monotonic()
        # The first rig's suite is asked for the test cases, the groups and the selections, and
        # runs the first test case.
        rig = Rig(side, programs, out_dir, segments, 1, log)
        rig.start(1)
        listed = rig.listing("list", "LIST")
        groups = rig.listing("glist", "GLIST")
        unknown = [n for n in args.names if n not in listed and n not in groups]
        if unknown:
            raise RunError(f"unknown test case or group: {' '.join(unknown)}")
        if not tree.top:
            tree.top = [n for n in listed]
        order = expand(args.names, tree)
        strangers = [name for name, _ in order if name not in listed]
        if strangers:
            raise RunError(f"{side.declarations} has test cases that the suite does not list: {' '.join(strangers[:5])}"
                           + (" ..." if len(strangers) > 5 else ""))
        guards = {sel: rig.selection(sel) for _, chain in order for _, sel in chain}
        plan = []  # (name, segment or the guard that closes it)
        work = []
        for name, chain in order:
            closed = [(g, sel) for g, sel in chain if not guards[sel]]
            if closed:
                plan.append((name, None, closed[0]))
            else:
                work.append((len(work) + 1, name))
                plan.append((name, len(work), None))
        lanes = Lanes(rig, lambda lane: Rig(side, programs, out_dir, segments, lane, log), work, args.watchdog,
                      args.lanes)
        lanes.start()
        for name, segment, closed in plan:
            if closed:
                verdict, seconds = "NONE", 0.0
                log(f"{name}: not run: the guard {closed[1]} of {closed[0]} is FALSE", show=not args.quiet)
            else:
                verdict, seconds, notes = lanes.result(segment)
                for note in notes:
                    log(note, show=True)
                logs.join(segment)
            results.append((name, verdict, seconds))
            verdicts.write(f"{name}\t{verdict}\t{seconds:.3f}\n")
            verdicts.flush()
            log(f"{name:<12} {verdict:<6} {seconds:8.3f} s", show=not args.quiet)
    except Interrupted as e:
        interrupted.append(e.signo)
    except (RunError, ValueError, OSError) as e:
        print(f"run-{side.name}: {e}", file=sys.stderr)
        log(f"run-{side.name}: {e}")
        status = 2
    finally:
        Signals.disarm()
        if lanes is not None:
            lanes.stop()
        elif rig is not None:
            rig.stop()
        logs.join_rest(lanes.count if lanes is not None else 1)
        verdicts.close()
    if interrupted:
        log(f"interrupted by {signal.Signals(interrupted[0]).name}: stopped the broker, the suite and the simulator",
            show=True)
    if results:
        for line in tally_lines(results, tree):
            log(line, show=True)
    if results or interrupted:
        log(f"{len(results)} test cases, wall time {time.monotonic() - began:.1f} s", show=True)
    if interrupted:
        status = 128 + interrupted[0]
    elif status == 0 and expected is not None:
        if args.names:
            # A run of some test cases is compared for those alone.
            planned = {name for name, _ in order}
            expected = {name: e for name, e in expected.items() if name in planned}
        mismatches = compare(expected, {name: verdict for name, verdict, _ in results})
        for m in mismatches:
            log(m, show=True)
        if mismatches:
            log(f"{len(mismatches)} mismatches with {args.expected}", show=True)
            status = 1
    run_log.close()
    return status


def compare_files(argv):
    """conformance.py compare EXPECTED VERDICTS: the mismatches, status 1 when there are any."""
    if len(argv) != 2:
        print("usage: conformance.py compare EXPECTED VERDICTS", file=sys.stderr)
        return 2
    try:
        mismatches = compare(read_expected(argv[0]), read_verdicts(argv[1]))
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 2
    for m in mismatches:
        print(m)
    if mismatches:
        print(f"{len(mismatches)} mismatches with {argv[0]}")
    return 1 if mismatches else 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["compare"]:
        sys.exit(compare_files(sys.argv[2:]))
    print("usage: conformance.py compare EXPECTED VERDICTS (the runs are run-exchange and run-endpt)",
          file=sys.stderr)
    sys.exit(2)
