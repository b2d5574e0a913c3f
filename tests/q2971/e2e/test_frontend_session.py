"""The stand-in front end (platform/frontend/qrv_frontend.py) over the real xchrig_envsim, as a
user runs it: lines typed one at a time with pauses and given in one piece, lines for the
monitor given ahead, a slow, vanished or failing reader of its output, long lines, more input
than it keeps, signals at awkward moments and with readers that never read, Ctrl-\\, and every
way the simulator can stop or end, each said in one line with its status.

Each session runs in a private broker directory; the front end runs in a session of its own,
and the simulator in a process group of its own, which every test finds and checks by PID.
"""
import errno
import os
import re
import select
import signal
import socket
import stat
import subprocess
import sys
import termios
import threading
import time
import tty
import unittest

from simkit import DEADLINE, FRONTEND, PROMPT, Directory, Stream, environment, tracer
from processes import cpu_seconds, peak_resident, stat_of  # noqa: E402 (tests/support)
from waiting import unread, until  # noqa: E402 (tests/support, on the path through simkit)

ENVSIM = os.environ.get('QRV_XCHRIG_ENVSIM', '')
HERE = os.path.dirname(os.path.abspath(__file__))
CONFIG = os.path.join(HERE, '..', '..', '..', 'config')
QUIET = ('-c', 'Set-Trace 0', '-c', 'Start-Env', '-c', 'Go-Forever')
INCOMPLETE = 3
# The pause between two lines typed by hand, after the answer to the first has come.
TYPING = 0.3
PROBE = 'STATUS_ENQUIRY 0 1 0 0 (. 99 0 .)'
PROBED = 'STATUS 0 0 NODE 1 (. 99 0 no30 UN0 P0 .)'
INTERRUPTED = 'Execution interrupted by user\n'
STOPPED_AT_END = ('qrv_frontend: the input has ended with the simulator stopped at its monitor; '
                  'ending it')
AT_MONITOR = 'qrv_frontend: the simulator stands at its monitor after the start commands'
# The monitor's own start commands, with its trace as it is by default.
TRACED = ('-c', 'Include-File ' + os.path.join(CONFIG, 'envsim.com'))
# Start commands after which the monitor reads a command file without end, and never its input.
SPIN = ('-c', 'Set-Trace 0', '-c', 'Include-File /dev/zero')
# What the front end's lines given ahead may cost it, and what keeping a line for the monitor
# costs it besides the line's bytes (KEPT_AHEAD and HELD_COST in qrv_frontend.py).
KEPT_AHEAD = 16 << 20
HELD_COST = 128
REFUSED = 'A line from the front end is longer than 1022 characters; skipped.\n'
HELD = 'qrv_frontend: the input is held: '
HELD_FOR = (r'qrv_frontend: the input is held: \d+ lines read ahead wait for the simulator, which '
            r'{}; the input is read on as they are taken \(Ctrl-C ends the session\)')
DROPPED = re.compile(r"qrv_frontend: \d+ bytes of the output not taken by its reader; dropped")

with open(os.path.join(CONFIG, 'envsim_trunks.txt')) as _f:
    TRUNK_LINES = _f.read().splitlines()
# The trunks typed: each line with the answer it waits for (None: it has none).
TRUNKS = [(line, 'init_trunk_cnf' if line.startswith('init_trunk_req') else None)
          for line in TRUNK_LINES]
TRUNK_ANSWERS = ['init_trunk_cnf 0 0 NODE 0', 'init_trunk_cnf 0 0 NODE 1']
# The trunks typed and a probe behind them, whose answer comes once every line before it has been
# given: the last trunk lines have no answer of their own to wait for.
TRUNKS_GIVEN = TRUNKS + [(PROBE, 'STATUS')]
# After the front end's first signal, the monitor's Return and Exit at once and SIGTERM to the
# simulator's group a grace later (GRACE in qrv_frontend.py), in seconds.
GRACE = 1.0

# Runs the command after it as a job in the background of a terminal: the leader of a session of
# its own, it takes the terminal on its standard error as the session's, starts the command in a
# process group of its own and ends with its status. A write of the job to the terminal stops
# the job (SIGTTOU) while the terminal's TOSTOP is set.
JOB = '''import os, sys
os.setsid()
os.close(os.open(os.ttyname(2), os.O_RDWR))
job = os.fork()
if job == 0:
    os.setpgid(0, 0)
    os.execv(sys.argv[1], sys.argv[1:])
sys.exit(os.waitstatus_to_exitcode(os.waitpid(job, 0)[1]) & 255)
'''


def group_of(pid):
    """The process group of a live process, None once it has ended (a zombie has ended)."""
    fields = stat_of(pid)
    return None if fields is None or fields[0] == 'Z' else int(fields[2])


def catches(pid, number):
    """Whether a process has a handler of its own for the signal (SigCgt in its status)."""
    try:
        with open(f'/proc/{pid}/status') as f:
            for line in f:
                if line.startswith('SigCgt:'):
                    return bool(int(line.split()[1], 16) >> (number - 1) & 1)
    except OSError:
        pass
    return False


def members(group):
    """The live processes of a process group."""
    return [int(name) for name in os.listdir('/proc')
            if name.isdigit() and group_of(int(name)) == group]


def of_the_test(directory):
    """The live processes with the test's broker directory in their environment: those it
    started and their children."""
    marker = f'qrvtmp={directory}'.encode()
    found = []
    for name in os.listdir('/proc'):
        try:
            with open(f'/proc/{name}/environ', 'rb') as f:
                if marker in f.read().split(b'\0'):
                    found.append(int(name))
        except (OSError, ValueError):
            pass
    return [pid for pid in found if group_of(pid) is not None]


class Kept(Stream):
    """A stream that keeps everything taken from it, for a look at the whole at the end."""

    def __init__(self, fd):
        super().__init__(fd)
        self.taken = ''

    def expect(self, wanted, deadline=DEADLINE):
        taken = super().expect(wanted, deadline)
        self.taken += taken
        return taken

    def whole(self):
        """Everything until the end of the stream, with what was taken before."""
        self.taken += self.rest()
        return self.taken


class Terminal(Kept):
    """A terminal for the front end's standard error, read at its master side (raw: the bytes
    pass as they are). Its end reads as EIO, once no one holds it. `slave` is the front end's
    side, for the test to close once the front end has it."""

    def __init__(self):
        master, self.slave = os.openpty()
        tty.setraw(self.slave)
        super().__init__(master)

    def _more(self, end):
        try:
            return super()._more(end)
        except OSError as error:
            if error.errno != errno.EIO:
                raise
            self.ended = True
            return False

    def stop_writes(self, stop):
        """Sets or clears TOSTOP: while it is set, a background job that writes here stops."""
        attributes = termios.tcgetattr(self.fd)
        attributes[3] = (attributes[3] | termios.TOSTOP if stop
                         else attributes[3] & ~termios.TOSTOP)
        termios.tcsetattr(self.fd, termios.TCSANOW, attributes)


def inside_the_include(sim):
    """Waits until the monitor of a session started with SPIN reads the endless file: after the
    answer to Set-Trace it prompts for the include's line, and once more as it turns to the
    file, whose lines it reads from then on."""
    sim.err.expect('Default trace set to 0')
    sim.err.expect(PROMPT)
    sim.err.expect(PROMPT)


def until_interpreter(sim):
    """Waits until the front end, started as a program, runs in its interpreter (past its
    first line's env), or has ended."""
    pid = sim.process.pid

    def interpreter():
        try:
            return 'python' in os.path.basename(os.readlink(f'/proc/{pid}/exe'))
        except OSError:
            return sim.process.poll() is not None
    until(interpreter, 'the interpreter running')


def script(directory, name, text, interpreter='/bin/sh'):
    """An executable script in the directory."""
    path = os.path.join(directory, name)
    with open(path, 'w') as f:
        f.write(f'#!{interpreter}\n' + text)
    os.chmod(path, stat.S_IRWXU)
    return path


def record_relay(directory, start, each):
    """A program in the directory that runs the simulator with its arguments and passes the
    simulator's ready records on to the front end, one at a time: `start` runs once before the
    first, `each` for every record (in `record`) before it is passed on, and may wait there."""
    each = '\n'.join('        ' + line for line in each.strip('\n').split('\n'))
    return script(directory, 'relay', f"""import os, select, sys
ready = int(os.environ['QRV_FRONTEND_READY_FD'])
records, theirs = os.pipe()
os.environ['QRV_FRONTEND_READY_FD'] = str(theirs)
child = os.fork()
if child == 0:
    os.close(records)
    os.close(ready)
    os.set_inheritable(theirs, True)
    os.execv({ENVSIM!r}, [{ENVSIM!r}] + sys.argv[1:])
os.close(theirs)
{start}
rest = b''
while True:
    data = os.read(records, 65536)
    if not data:
        break
    *whole, rest = (rest + data).split(b'\\n')
    for record in whole:
{each}
        os.write(ready, record + b'\\n')
sys.exit(os.waitstatus_to_exitcode(os.waitpid(child, 0)[1]))
""", sys.executable)


def sleeps_in_poll(pid):
    """The process sleeps in poll (x86-64 and arm64 call numbers: poll, ppoll)."""
    try:
        with open(f'/proc/{pid}/syscall') as f:
            number = f.read().split()[0]
    except (OSError, IndexError):
        return False
    return number in ('7', '271', '73') and (stat_of(pid) or ['?'])[0] == 'S'


def small_sockets():
    """A pair of connected sockets whose buffers hold a few KiB: the test's end, the front
    end's."""
    ours, theirs = socket.socketpair()
    theirs.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 16384)
    ours.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16384)
    return ours, theirs


class Session:
    """The front end over a simulator, its input a pipe that the test types into, its output and
    standard error read as streams (stdin, stdout, stderr: the test's own, when given; command:
    how the front end is run). With `terminal`, its standard error is a Terminal and it runs
    as a background job of it (JOB). `front` is the front end's PID."""

    def __init__(self, test, options=QUIET, program=None, stdout=None, stderr=None, stdin=None,
                 command=(sys.executable, FRONTEND), terminal=False):
        self.test = test
        self.terminal = Terminal() if terminal else None
        if terminal:
            test.addCleanup(os.close, self.terminal.fd)
            command = (sys.executable, '-c', JOB, *command)
            stderr = self.terminal.slave
        self.process = subprocess.Popen(
            [*command, *options, program or ENVSIM],
            stdin=stdin if stdin is not None else subprocess.PIPE,
            stdout=stdout if stdout is not None else subprocess.PIPE,
            stderr=stderr if stderr is not None else subprocess.PIPE,
            env=environment(test.directory.path), start_new_session=not terminal)
        self.out = Kept(self.process.stdout.fileno()) if stdout is None else None
        self.err = Kept(self.process.stderr.fileno()) if stderr is None else self.terminal
        self.group = None
        test.addCleanup(self.close)
        self.front = self.process.pid
        if terminal:
            os.close(self.terminal.slave)
            self.front = self.child_of(self.process.pid, 'the job started')

    @staticmethod
    def child_of(pid, what):
        """The first child of a process, once it has one."""
        path = f'/proc/{pid}/task/{pid}/children'

        def first():
            with open(path) as f:
                return f.read().split()[:1]
        until(first, what)
        return int(first()[0])

    def simulator(self):
        """The simulator's PID (its process group), once it runs: the front end's one child."""
        end = time.monotonic() + DEADLINE
        path = f'/proc/{self.front}/task/{self.front}/children'
        while time.monotonic() < end:
            with open(path) as f:
                children = f.read().split()
            if children and group_of(int(children[0])) == int(children[0]):
                self.group = int(children[0])
                return self.group
            if self.err is not None:
                self.err.expect(PROMPT)  # a start-up step of the simulator
            else:
                select.select([], [], [], 0.005)
        raise AssertionError('no simulator started')

    def taken(self):
        """Waits until the front end has read all that was written to its input."""
        until(lambda: unread(self.process.stdin.fileno()) == 0, 'the input read')

    def write(self, text):
        self.process.stdin.write(text.encode('latin-1'))
        self.process.stdin.flush()

    def type(self, typed, pause=TYPING):
        """Lines typed one at a time: each (line, answer) written, its answer waited for on
        standard output (a protocol line) or standard error (a line for the monitor), then a
        pause, as a user's."""
        for line, answer in typed:
            self.write(line + '\n')
            if answer is not None:
                stream = self.err if line.startswith(':') else self.out
                if not stream.expect(answer).endswith('\n') and stream is self.out:
                    stream.expect('\n')  # the answer's whole line
            time.sleep(pause)

    def end(self):
        """The end of the input; the front end's status once it has ended."""
        self.process.stdin.close()
        return self.wait()

    def wait(self):
        return self.process.wait(DEADLINE)

    def lines(self, text):
        """The simulator's lines, its node replaced by NODE and trailing blanks taken off."""
        lines = text.splitlines()
        node = lines[0].split()[3] if lines else 'NODE'
        return [line.replace(f' {node} ', ' NODE ').rstrip() for line in lines]

    @staticmethod
    def told(text):
        """The front end's own lines."""
        return [line for line in text.splitlines() if line.startswith('qrv_frontend')]

    def close(self):
        # What the test started is killed by its environment: the number of a group that has
        # ended may be another program's by now.
        for pid in of_the_test(self.test.directory.path):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.process.poll() is None:
            self.process.wait()
        for f in (self.process.stdin, self.process.stdout, self.process.stderr):
            try:
                if f is not None:
                    f.close()
            except BrokenPipeError:
                pass


class SessionTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.directory = Directory()
        self.addCleanup(self.directory.close)

    def session(self, *args, **kwargs):
        return Session(self, *args, **kwargs)

    def started(self, options):
        """A session under way: run quiet (QUIET) with the trunks typed and every line given
        (TRUNKS_GIVEN), or else stopped at its monitor after its start commands."""
        sim = self.session(options)
        if options == QUIET:
            sim.type(TRUNKS_GIVEN, pause=0)
        else:
            sim.err.expect(AT_MONITOR)
        return sim

    def run_front_end(self, text, *options, stdin=None):
        """The front end over xchrig_envsim with the text (or the file `stdin`) as its input:
        status, the simulator's lines (NODE for its node), the front end's lines, standard
        error."""
        result = subprocess.run([sys.executable, FRONTEND, *options, ENVSIM],
                                input=None if stdin else text.encode('latin-1'), stdin=stdin,
                                capture_output=True, env=environment(self.directory.path),
                                timeout=DEADLINE * 4)
        err = result.stderr.decode('latin-1')
        return (result.returncode, Session.lines(None, result.stdout.decode('latin-1')),
                Session.told(err), err)

    def assert_gone(self, pids):
        """Every process of the list ends (a zombie has ended)."""
        end = time.monotonic() + DEADLINE
        while any(group_of(pid) is not None for pid in pids):
            self.assertLess(time.monotonic(), end, f'still running: {pids}')
            select.select([], [], [], 0.05)


class Typed(SessionTest):
    """Lines typed one at a time with pauses, and the same lines given in one piece: a Return and
    Go-Forever while the model has nothing to do (with a listing between, and as the front end's
    own advice after a start without Start-Env), a Return behind a line that resumes the run, the
    end of the input there, and a monitor line longer than the monitor takes at its prompt."""

    ADVICE = ('qrv_frontend: the simulator runs without reading its lines (InEnv polling is off): '
              '":" stops it, then ":Start-Env" and ":Go-Forever" resume it reading them')
    # the start commands; whether the trunks are answered as they come; the lines after them,
    # each with the answer it waits for; the front end's line at the start
    CASES = [
        ('a Return and Go-Forever', QUIET, True,
         [(':', INTERRUPTED), (':Go-Forever', None), (PROBE, 'STATUS')], None),
        ('with a listing between', QUIET, True,
         [(':', INTERRUPTED), (':List-Process -', 'PId'), (':Go-Forever', None),
          (PROBE, 'STATUS')], None),
        ('the advice after a start without Start-Env', ('-c', 'Set-Trace 0', '-c', 'Go-Forever'),
         False, [(':', INTERRUPTED), (':Start-Env', 'InEnv polling is now on'),
                 (':Go-Forever', None), (PROBE, 'STATUS')], ADVICE),
    ]

    def test_a_return_and_go_forever_while_idle(self):
        for name, options, answered, typed, told in self.CASES:
            trunks = [(line, answer if answered else None) for line, answer in TRUNKS]
            # typed one by one; the trunks, and a pause after them, then the rest, in one piece
            # each; everything in one piece
            for way in ('typed', 'in two pieces', 'in one piece'):
                with self.subTest(case=name, way=way):
                    sim = self.session(options)
                    if told:
                        sim.err.expect(told)
                    if way == 'typed':
                        sim.type(trunks + typed)
                    elif way == 'in two pieces':
                        sim.write(''.join(line + '\n' for line, _ in trunks))
                        for _, answer in trunks:
                            if answer:
                                sim.out.expect(answer)
                        time.sleep(TYPING)
                        sim.write(''.join(line + '\n' for line, _ in typed))
                    else:
                        sim.write(''.join(line + '\n' for line, _ in trunks + typed))
                    if way != 'typed':
                        sim.out.expect('STATUS')  # answered while the input is open
                    self.assertEqual(sim.end(), 0, sim.err.whole()[-2000:])
                    self.assertEqual(sim.lines(sim.out.whole()), TRUNK_ANSWERS + [PROBED])
                    self.assertEqual(Session.told(sim.err.whole()), [told] if told else [])

    def behind_the_resume_after_a_report(self):
        """A Return typed once the front end has said that it resumes the run after a report:
        the simulator's record of the resume is held back (by a program that passes its records
        on) until the front end has read the Return."""
        go = os.path.join(self.directory.path, 'go')
        os.mkfifo(go)
        relay = record_relay(self.directory.path, 'reported = False', f"""
if reported and record[:1] in (b'R', b'r'):
    reported = False
    with open({go!r}) as f:
        f.read()
reported = reported or record == b'E'""")
        sim = self.session(QUIET, relay)
        sim.type(TRUNKS, pause=0)
        sim.write(Quit.REPORTED + '\n')
        sim.err.expect(Quit.RESUMED)
        sim.write(':\n')
        sim.taken()

        def let_through():
            try:
                os.close(os.open(go, os.O_WRONLY | os.O_NONBLOCK))
            except OSError:  # ENXIO: the record has not come yet
                return False
            return True
        until(let_through, 'the record of the resume')
        return sim

    def behind_go_forever(self, options=('-c', 'Set-Trace 0', '-c', 'Start-Env')):
        """At a monitor that waits after the start commands, :Go-Forever and : in one write."""
        sim = self.session(options)
        sim.err.expect(AT_MONITOR)
        sim.write(':Go-Forever\n:\n')
        return sim

    def test_a_return_behind_a_resume(self):
        """A Return kept while the monitor waits, behind a line that resumes the run (the front
        end's own after a report, the user's :Go-Forever, also into a run that does not read
        its pipe), goes to the monitor once the run has resumed and interrupts it, and is not
        kept as well: the monitor prompts once after the interrupt, and the next line answers
        that prompt. The session goes on from there."""
        answers = TRUNK_ANSWERS + [PROBED]
        go = [(':Go-Forever', None)]
        # the case; how the Return comes; the lines after the interrupt; the simulator's lines;
        # the front end's lines
        table = [
            ("the front end's resume after a report", self.behind_the_resume_after_a_report,
             go, TRUNK_ANSWERS + ['RELEASE_COMPLETE 0 0 NODE 0 (. 7 no3 .)', PROBED],
             [Quit.RESUMED]),
            ("the user's :Go-Forever", self.behind_go_forever, go + TRUNKS, answers,
             [AT_MONITOR + ' ("InEnv polling is now on"); the lines wait until ":Go-Forever" '
              'resumes it']),
            # Resumed without Start-Env, the run does not read its pipe: its record is "r".
            ("the user's :Go-Forever into a run without polling",
             lambda: self.behind_go_forever(('-c', 'Set-Trace 0')),
             [(':Start-Env', 'InEnv polling is now on')] + go + TRUNKS, answers,
             [AT_MONITOR + ' ("Default trace set to 0"); the lines wait until ":Go-Forever" '
              'resumes it', self.ADVICE]),
        ]
        for case, bring, lines, answered, told in table:
            with self.subTest(case=case):
                sim = bring()
                sim.err.expect(INTERRUPTED)
                sim.write(':Now\n')
                self.assertEqual(sim.err.expect('Now = ').count(PROMPT), 1)
                sim.type(lines + [(PROBE, 'STATUS')], pause=0)
                self.assertEqual(sim.end(), 0)
                self.assertEqual(sim.lines(sim.out.whole()), answered)
                self.assertEqual(Session.told(sim.err.whole()), told)

    def test_the_end_behind_a_resume(self):
        """The input ends with the user's :Go-Forever given and the run not yet resumed (a
        program that passes the simulator's records on holds back the first record of a resume
        until the front end has closed the simulator's pipe, as the end does): the end's Return
        is kept, goes once the run has resumed and interrupts it, and is not kept as well, so
        that Exit answers the one prompt after the interrupt."""
        relay = record_relay(self.directory.path, 'held, link = True, int(sys.argv[1])', """
if held and record == b'R':
    held = False
    hangup = select.poll()
    hangup.register(link, 0)
    hangup.poll()""")
        sim = self.session(('-c', 'Set-Trace 0', '-c', 'Start-Env'), relay)
        sim.err.expect(AT_MONITOR)
        sim.write(':Go-Forever\n')
        self.assertEqual(sim.end(), 0)
        err = sim.err.whole()
        # The interrupt may say where the run was (the simulator sees its pipe end meanwhile).
        after = err[err.rindex(INTERRUPTED):]
        self.assertEqual(after.count(PROMPT), 1, after)
        self.assertTrue(after.endswith(PROMPT + 'Simulation terminated\n'), after)
        self.assertEqual(Session.told(err), [
            AT_MONITOR + ' ("InEnv polling is now on"); the lines wait until ":Go-Forever" '
            'resumes it'])

    def test_an_overlong_monitor_line_at_the_prompt(self):
        """Refused with the monitor's message, counted among the lines it took: the next line is
        answered, and the end of the input with the simulator at its monitor ends the session
        with status 3."""
        for way in ('typed', 'in one piece'):
            with self.subTest(way=way):
                sim = self.session(('-c', 'Set-Trace 0'))
                lines = [(':' + 'x' * 6000, 'Line too long, maximum is 4999 characters: skipped'),
                         (':Now', 'Now = ')]
                if way == 'typed':
                    sim.err.expect('after the start commands')
                    sim.type(lines)
                else:
                    sim.write(''.join(line + '\n' for line, _ in lines))
                    sim.err.expect('Now = ')
                self.assertEqual(sim.end(), INCOMPLETE)
                self.assertEqual(Session.told(sim.err.whole())[-1], STOPPED_AT_END)


class MonitorLines(SessionTest):
    """Lines for the monitor: a Return typed while the model runs reaches the monitor before the
    lines given ahead of it, which are read then; a carriage return is taken off; twenty
    thousand given ahead, or from a file, all run, and beyond the bound the front end takes them
    only as far as it and the user's stop holds; an empty start command quotes nothing."""

    def test_a_return_goes_before_the_lines_given_ahead(self):
        sim = self.session()
        sim.type(TRUNKS_GIVEN)
        sim.type([(':List-Process -', None), (':', INTERRUPTED)])
        # The listing comes after the interrupt, at the monitor's prompt.
        sim.err.expect('PId')
        self.assertEqual(sim.end(), INCOMPLETE)
        self.assertEqual(Session.told(sim.err.whole()), [STOPPED_AT_END])

    def test_a_carriage_return_is_taken_off(self):
        # A file of lines with CR LF ends, given to a simulator at its monitor: the commands
        # are read without it, as the link reads its lines.
        text = ':Start-Env\r\n:Go-Forever\r\n' + ''.join(line + '\r\n' for line in TRUNK_LINES)
        status, lines, told, err = self.run_front_end(text, '-c', 'Set-Trace 0')
        self.assertEqual(status, 0, err[-2000:])
        self.assertEqual(lines, TRUNK_ANSWERS)
        self.assertNotIn('Command was not found', err)

    def test_the_marker_is_not_counted_in_the_monitor_line(self):
        """A line for the monitor is as long as what follows its marker, however many bytes the
        marker has: 4999 characters are taken (a carriage return besides is taken off), 5000
        are refused."""
        for marker in ('\u20ac', '>>>'):
            with self.subTest(marker=marker):
                text = ''.join(marker + line + '\n' for line in (
                    'x' * 4999, 'y' * 4999 + '\r', 'z' * 5000, 'Now'))
                result = subprocess.run(
                    [sys.executable, FRONTEND, '--marker', marker, '-c', 'Set-Trace 0', ENVSIM],
                    input=text.encode(), capture_output=True, env=environment(self.directory.path),
                    timeout=DEADLINE)
                err = result.stderr.decode('latin-1')
                self.assertEqual(result.returncode, INCOMPLETE, err[-2000:])
                self.assertEqual(err.count('Line too long, maximum is 4999 characters: skipped'),
                                 1, err[-2000:])
                # The refusal answers the third line, after the first two were taken whole.
                self.assertLess(err.index('y' * 20), err.index('Line too long'))
                self.assertIn('Now = ', err)

    def test_a_nul_in_a_line_for_the_monitor(self):
        # Refused whole in one line, not given cut at its NUL (List-Pro would take the next line
        # as the process it asks for): the next line is a command of its own.
        status, lines, told, err = self.run_front_end(':List-Pro\0cess -\n:Now\n',
                                                      '-c', 'Set-Trace 0')
        self.assertEqual(status, INCOMPLETE)
        self.assertIn('qrv_frontend: a line for the monitor holds a NUL character; refused: '
                      '":List-Pro\\0cess -"', told)
        self.assertIn('Now = ', err)
        self.assertEqual(told[-1], STOPPED_AT_END)

    def test_an_empty_start_command_quotes_nothing(self):
        status, lines, told, err = self.run_front_end('', '-c', '')
        self.assertEqual(status, INCOMPLETE)
        self.assertEqual(told, [
            'qrv_frontend: the simulator stands at its monitor after the start commands; the '
            'lines wait until ":Go-Forever" resumes it', STOPPED_AT_END])

    def test_twenty_thousand_given_ahead(self):
        # While the model runs, after the trunks: every one is run once the end of the input
        # stops the run, and the session ends as any does.
        text = '\n'.join(TRUNK_LINES) + '\n' + ':Set-Trace 0\n' * 20000
        status, lines, told, err = self.run_front_end(text, *QUIET)
        self.assertEqual(status, 0, err[-2000:])
        self.assertEqual(lines, TRUNK_ANSWERS)
        self.assertEqual(err.count('Default trace set to 0\n'), 20001)
        self.assertEqual(told, [])

    def test_beyond_the_bound_while_the_model_runs(self):
        """Two hundred thousand lines for the monitor behind Go-Forever, more than the front end
        keeps: beyond its bound it stops the run itself, gives them to the monitor and resumes
        the run, reads on once they fall back under it, and every line is run, unasked and
        unsaid, also when the input ends while they are given; a line for the simulator after
        them is answered."""
        for after in ([PROBE], []):
            with self.subTest(after=after):
                path = os.path.join(self.directory.path, 'many')
                with open(path, 'w') as f:
                    f.write(''.join(line + '\n' for line in TRUNK_LINES + [':Set-Trace 0'] * 200000
                                    + after))
                with open(path) as lines:
                    status, answers, told, err = self.run_front_end(None, *QUIET, stdin=lines)
                self.assertEqual(status, 0, err[-2000:])
                self.assertEqual(answers, TRUNK_ANSWERS + ([PROBED] if after else []))
                self.assertEqual(err.count('Default trace set to 0\n'), 200001)
                self.assertEqual(told, [])

    def test_a_stop_by_the_user_around_a_drain_at_the_bound(self):
        """Lines for the monitor beyond the bound while the model runs, which the front end stops
        the run for: when they end with the user's own :Go-Forever, a Return typed after them stops
        the run, and so does one typed while they are given; the front end's own resume does not
        undo that stop, a listing is answered at the monitor, and the end of the input finds the
        simulator stopped."""
        # As many lines of "Set-Trace 0" as keep what the lines cost within the bound with one
        # line ":Now" after them: the next line passes it.
        count = (KEPT_AHEAD - (len('Now') + HELD_COST)) // (len('Set-Trace 0') + HELD_COST)
        ahead = ':Set-Trace 0\n' * count
        # the case; the lines within the bound; the line that passes it; what is waited for
        # before the Return (the answer to the last line given, or the front end's stop); what
        # answers the Return
        table = [
            ("after the user's :Go-Forever", ahead + ':Now\n', ':Go-Forever\n', 'Now = ',
             INTERRUPTED),
            ('while the lines are given', ahead + ':Set-Trace 0\n', ':Set-Trace 0\n',
             INTERRUPTED, None),
        ]
        for case, within, passing, before, stopped in table:
            with self.subTest(case=case):
                sim = self.started(QUIET)
                sim.write(within)
                sim.taken()
                sim.write(passing)
                sim.err.expect(before)
                sim.type([(':', stopped), (':List-Process -', 'PId')], pause=0)
                self.assertEqual(sim.end(), INCOMPLETE)
                self.assertEqual(Session.told(sim.err.whole()), [STOPPED_AT_END])

    def test_lines_for_the_monitor_beyond_the_bound_are_not_taken(self):
        """Forty mebibytes of short lines for the monitor, given at a monitor that takes them
        one at a time: the front end takes them only as far as its bound, and its memory stays
        within a few times the bound once it waits with its input not read."""
        path = os.path.join(self.directory.path, 'lines')
        with open(path, 'wb') as f:
            f.write(b':x\n' * ((40 << 20) // 3))
        with open(path, 'rb') as given:
            sim = self.session(('-c', 'Set-Trace 0'), stdin=given)
            pid = sim.process.pid
            # Its input a file, which is always readable: it sleeps only where it does not
            # watch the input.
            until(lambda: os.lseek(given.fileno(), 0, os.SEEK_CUR) > 0
                  and stat_of(pid)[0] == 'S', 'the front end waiting with its input held')
            self.assertLess(peak_resident(pid), 4 * KEPT_AHEAD)
            os.kill(pid, signal.SIGINT)
            self.assertEqual(sim.wait(), 128 + signal.SIGINT)

    def test_twenty_thousand_listings_from_a_file(self):
        path = os.path.join(self.directory.path, 'listings')
        with open(path, 'w') as f:
            f.write('\n'.join(TRUNK_LINES) + '\n' + ':List-Process -\n' * 20000)
        with open(path) as lines:
            status, answers, told, err = self.run_front_end(None, *QUIET, stdin=lines)
        self.assertEqual(status, 0, err[-2000:])
        self.assertEqual(answers, TRUNK_ANSWERS)
        self.assertEqual(err.count('PId                         State'), 20000)
        self.assertEqual(told, [])


class Output(SessionTest):
    """The front end's output: kept for a reader that takes it slowly, also on a non-blocking
    pipe; a reader that has gone ends the session in one line and not with status 0; a line
    longer than the link takes is refused as it comes, and the session goes on; lines for the
    simulator beyond the bound wait, without spinning, said only where the simulator does not
    take them."""

    def test_a_slow_reader(self):
        def non_blocking_pipe():
            reads, writes = os.pipe()
            os.set_blocking(writes, False)  # as another program may have set it
            return os.fdopen(reads, 'rb'), writes

        def a_socket():
            # An output that cannot be opened again: written a pipe's atomic size at a time,
            # each when poll says it is writable.
            ours, theirs = small_sockets()
            return ours.makefile('rb'), theirs.detach()

        for case, output in (('a non-blocking pipe', non_blocking_pipe), ('a socket', a_socket)):
            with self.subTest(case=case):
                out, writes = output()
                with out:
                    sim = self.session(stdout=writes)
                    os.close(writes)
                    sim.write('\n'.join(TRUNK_LINES) + '\n' + ''.join(
                        f'STATUS_ENQUIRY 0 1 0 0 (. {n} 0 .)\n' for n in range(5000)))
                    sim.process.stdin.close()
                    # Nothing is read until the simulator has answered every line and ended.
                    sim.err.expect('Simulation terminated\n')
                    answers = out.read().decode().splitlines()
                self.assertEqual(sim.wait(), 0)
                rest = sim.err.whole()
                self.assertEqual(len(answers), 5002)
                self.assertEqual(sum(line.startswith('STATUS 0 0 ') for line in answers), 5000)
                self.assertEqual(Session.told(rest), [])

    def test_a_socket_read_in_part(self):
        """A socket as output (it blocks, and holds far less than the answers), whose reader
        takes what it holds once the last line's report has come (the answers before it are in
        the front end by then), then stops reading: the front end writes it no more than it
        takes at once, and so goes on with the session (a Return typed right behind its resume
        after the report interrupts the run); read to its end, every answer is there."""
        ours, theirs = small_sockets()
        with ours:
            sim = self.session(stdout=theirs.fileno())
            theirs.close()
            sim.write('\n'.join(TRUNK_LINES) + '\n' + ''.join(
                f'STATUS_ENQUIRY 0 1 0 0 (. {n} 0 .)\n' for n in range(5000))
                + Quit.REPORTED + '\n')
            # The last line is answered after the others, with the report's line.
            sim.err.expect(Quit.RESUMED)
            taken = b''
            try:
                while True:
                    taken += ours.recv(65536, socket.MSG_DONTWAIT)
            except BlockingIOError:
                pass
            sim.type([(':', INTERRUPTED), (':Go-Forever', None)], pause=0)
            sim.process.stdin.close()
            with ours.makefile('rb') as rest:
                answers = (taken + rest.read()).decode().splitlines()
        self.assertEqual(sim.wait(), 0)
        self.assertEqual(sum(line.startswith('STATUS 0 0 ') for line in answers), 5000)
        self.assertEqual(answers[-1].split()[0], 'RELEASE_COMPLETE')

    def test_a_reader_that_has_gone(self):
        reads, writes = os.pipe()
        out = os.fdopen(reads, 'rb')
        sim = self.session(stdout=writes)
        os.close(writes)
        # More answers than the pipe holds.
        sim.write('\n'.join(TRUNK_LINES) + '\n'
                  + ''.join(f'STATUS_ENQUIRY 0 1 0 0 (. {n} 0 .)\n' for n in range(5000)))
        self.assertTrue(out.readline().startswith(b'init_trunk_cnf'))
        out.close()
        self.assertEqual(sim.wait(), INCOMPLETE)
        told = Session.told(sim.err.whole())
        self.assertEqual(len(told), 1, told)
        # The lines not given, if any, counted: the simulator may have answered them all
        # while the output waited for its reader.
        self.assertRegex(told[0], r"^qrv_frontend: the output's reader has gone; ending the "
                         r"session( \(\d+ lines? not given\))?$")

    def test_an_output_that_cannot_be_written(self):
        """A write that fails ends the session as at the end of the input, said with its own
        reason; standard error that cannot be written says nothing, and the status is 3 all the
        same."""
        reads, writes = os.pipe()
        os.close(reads)
        with open('/dev/full', 'wb') as full:
            # the case; the output and standard error; the front end's lines (None: not read)
            table = [
                ('no space on the output', full, None,
                 r"^qrv_frontend: the output cannot be written \(No space left on device\); "
                 r"ending the session( \(\d+ lines? not given\))?$"),
                ("standard error's reader gone", None, writes, None),
            ]
            for case, stdout, stderr, told in table:
                with self.subTest(case=case):
                    sim = self.session(stdout=stdout, stderr=stderr)
                    sim.write('\n'.join(TRUNK_LINES) + '\n' + PROBE + '\n')
                    if sim.out is not None:
                        sim.out.expect('STATUS')
                    sim.process.stdin.close()
                    self.assertEqual(sim.wait(), INCOMPLETE)
                    if told is not None:
                        said = Session.told(sim.err.whole())
                        self.assertEqual(len(said), 1, said)
                        self.assertRegex(said[0], told)
        os.close(writes)

    def test_an_overlong_line_is_refused_as_it_comes(self):
        # The link refuses the line once it has a character too many, before its end comes.
        sim = self.session()
        sim.type(TRUNKS, pause=0)
        sim.write('x' * 3000)
        sim.err.expect(REFUSED)
        sim.write('x' * 3000 + '\n' + PROBE + '\n')
        self.assertEqual(sim.out.line().rstrip().split()[-7:], PROBED.split()[-7:])
        self.assertEqual(sim.end(), 0)
        err = sim.err.whole()
        self.assertEqual(err.count(REFUSED), 1)
        self.assertEqual(Session.told(err), [])

    def test_an_overlong_last_line_without_its_newline(self):
        """The end of the input ends an overlong line as a newline would: refused with its
        taker's message, counted among the lines taken, and the session ends as any does."""
        # the line; the start commands; the refusal; the status; the front end's lines
        table = [
            (':' + 'x' * 6000, ('-c', 'Set-Trace 0'),
             'Line too long, maximum is 4999 characters: skipped', INCOMPLETE,
             [AT_MONITOR + ' ("Default trace set to 0"); the lines wait until ":Go-Forever" '
              'resumes it', STOPPED_AT_END]),
            ('x' * 3000, QUIET, REFUSED, 0, []),
        ]
        for line, options, refusal, status, told in table:
            with self.subTest(line=line[:2], options=options):
                text = ('' if options != QUIET else '\n'.join(TRUNK_LINES) + '\n') + line
                result, lines, said, err = self.run_front_end(text, *options)
                self.assertEqual(result, status, err[-2000:])
                self.assertEqual(err.count(refusal), 1, err[-2000:])
                self.assertEqual(said, told)
                if told:
                    # After the refusal the monitor asked for the next command.
                    self.assertIn(refusal + '\n\nCommand : ', err)

    def test_input_beyond_the_bound_waits_unread(self):
        """Lines given to a simulator that does not read them (it stands at its monitor, or runs
        without reading its pipe) are read as far as what they cost the front end reaches its
        bound, and no further: that is said once, as the simulator is, the front end waits
        without spinning, and the offset of its input file stands still from then on, across a
        Ctrl-\\ and the Ctrl-C that ends the session."""
        path = os.path.join(self.directory.path, 'lines')
        with open(path, 'wb') as f:
            f.write(b'x\n' * (12 << 20))
        size = os.path.getsize(path)
        # the case; the start commands; the front end's line once they are done; its line for
        # the Ctrl-\\; what its line for the input held says of the simulator
        table = [
            ('at its monitor', ('-c', 'Set-Trace 0'), AT_MONITOR, Quit.SAID_AT_MONITOR,
             'stands at its monitor'),
            ('running without reading its pipe', ('-c', 'Set-Trace 0', '-c', 'Go-Forever'),
             Typed.ADVICE, Quit.STOPPED, 'runs without reading its lines'),
        ]
        for case, options, started, quit, which in table:
            with self.subTest(case=case), open(path, 'rb') as given:
                sim = self.session(options, stdin=given)
                sim.err.expect(started)
                offset = lambda: os.lseek(given.fileno(), 0, os.SEEK_CUR)  # noqa: E731 (shared)
                sim.err.expect(HELD)
                held = offset()
                self.assertGreater(held, KEPT_AHEAD)
                self.assertLess(held, size)
                # Over a stretch of the test's own processor time, in which a front end that spun
                # would take as much, it takes a small share of it.
                before = cpu_seconds(sim.process.pid)
                spent = time.thread_time() + 0.5
                while time.thread_time() < spent:
                    pass
                self.assertLess(cpu_seconds(sim.process.pid) - before, 0.1)
                os.kill(sim.process.pid, signal.SIGQUIT)
                sim.err.expect(quit)
                os.kill(sim.process.pid, signal.SIGINT)
                self.assertEqual(sim.wait(), 128 + signal.SIGINT)
                self.assertEqual(offset(), held)
                told = [line for line in Session.told(sim.err.whole()) if HELD in line]
                self.assertEqual(len(told), 1, told)
                self.assertRegex(told[0], HELD_FOR.format(which))

    def test_beyond_the_bound_for_a_simulator_that_reads(self):
        """More lines for the simulator than the front end keeps, from a file, to a simulator
        that runs taking them: the input waits at the bound while the simulator takes the lines
        read ahead, unsaid, and every line is answered."""
        enquiries = [f'STATUS_ENQUIRY 0 1 0 0 (. {n} 0 .)'.ljust(1022) for n in range(17000)]
        path = os.path.join(self.directory.path, 'enquiries')
        with open(path, 'w') as f:
            f.write(''.join(line + '\n' for line in TRUNK_LINES + enquiries))
        self.assertGreater(len(enquiries) * 1023, KEPT_AHEAD)
        with open(path) as lines:
            status, answers, told, err = self.run_front_end(None, *QUIET, stdin=lines)
        self.assertEqual(status, 0, err[-2000:])
        self.assertEqual(len(answers), 2 + len(enquiries))
        self.assertEqual(answers[-1], 'STATUS 0 0 NODE 1 (. 16999 0 no30 UN0 P0 .)')
        self.assertEqual(told, [])
        # The same with the simulator's start held back (as on a loaded machine) until the
        # input has been read to the bound: the monitor still has its start commands to take,
        # it does not stand at its monitor waiting for the user, and nothing is said.
        go = os.path.join(self.directory.path, 'go')
        os.mkfifo(go)
        gate = script(self.directory.path, 'gate', f': < "{go}"\nexec "{ENVSIM}" "$@"\n')
        out_path = os.path.join(self.directory.path, 'answers')
        with open(path) as lines, open(out_path, 'w') as out:
            sim = self.session(QUIET, gate, stdin=lines, stdout=out)
            offset = lambda: os.lseek(lines.fileno(), 0, os.SEEK_CUR)  # noqa: E731 (shared)
            # A front end that watches its input (a file, always readable) does not sleep.
            until(lambda: offset() > KEPT_AHEAD // 2 and sleeps_in_poll(sim.process.pid),
                  'the input read to the bound')
            with open(go, 'w'):
                pass
            self.assertEqual(sim.wait(), 0, sim.err.whole()[-2000:])
        with open(out_path) as f:
            answers = sim.lines(f.read())
        self.assertEqual(len(answers), 2 + len(enquiries))
        self.assertEqual(answers[-1], 'STATUS 0 0 NODE 1 (. 16999 0 no30 UN0 P0 .)')
        self.assertEqual(Session.told(sim.err.whole()), [])

    def test_a_line_of_forty_mebibytes(self):
        sim = self.session()
        sim.type(TRUNKS, pause=0)
        chunk = 'x' * (1 << 20)
        for _ in range(40):
            sim.write(chunk)
        sim.write('\n' + PROBE + '\n')
        self.assertEqual(sim.out.line().rstrip().split()[-7:], PROBED.split()[-7:])
        self.assertEqual(sim.end(), 0)
        err = sim.err.whole()
        self.assertEqual(err.count('A line from the front end is longer than 1022 characters; '
                                   'skipped.\n'), 1)
        self.assertEqual(Session.told(err), [])


class Signals(SessionTest):
    """Ctrl-C, SIGTERM and SIGHUP end the session whatever the simulator does: the monitor gets a
    Return and Exit, the simulator's group SIGTERM and then SIGKILL (also when it ignores
    SIGTERM), and no process of the group is left; the lines for the monitor kept are among the
    lines not given; the next signal kills at once, said once and by its own name, and of two
    that come together the first decides; after the simulator's end, a signal in the grace of
    what is left of its group kills that at once."""

    def stopped(self, sim):
        """A simulator stopped by SIGSTOP while it runs, every line given and answered (the
        probe's answer comes after the rest)."""
        sim.type(TRUNKS + [(PROBE, 'STATUS')], pause=0)
        os.kill(sim.simulator(), signal.SIGSTOP)

    def spinning(self, sim):
        """A monitor that reads a command file without end (SPIN), there already: the Return and
        Exit that a signal gives it are never read."""
        inside_the_include(sim)
        sim.simulator()

    def exit_wait(self, sim):
        """A simulator stopped by SIGSTOP at its monitor, and the end of the input: the front end
        has begun to end it, and waits."""
        sim.err.expect('after the start commands')
        os.kill(sim.simulator(), signal.SIGSTOP)
        sim.process.stdin.close()
        sim.err.expect(STOPPED_AT_END)

    def wrapped(self, sim):
        """A simulator that a script runs as its child."""
        self.spinning(sim)
        end = time.monotonic() + DEADLINE
        while len(members(sim.group)) < 2:
            self.assertLess(time.monotonic(), end)
            select.select([], [], [], 0.01)

    def noting(self, sim):
        """A spinning monitor behind a script that leaves a child in its group, which says on
        standard error when SIGTERM comes."""
        self.spinning(sim)
        until(lambda: len(members(sim.group)) == 3, "the script's child running")

    def monitor_lines_kept(self, sim):
        """Three lines for the monitor read while the model runs, kept until it stops."""
        sim.type(TRUNKS_GIVEN, pause=0)
        sim.simulator()
        sim.write(':List-Process -\n' * 3)
        sim.taken()

    def test_a_signal_ends_the_session(self):
        wrapper = script(self.directory.path, 'wrapper', f'"{ENVSIM}" "$@"\n')
        stubborn = script(self.directory.path, 'stubborn', f'trap "" TERM\nexec "{ENVSIM}" "$@"\n')
        noted = script(self.directory.path, 'noted',
                       '(trap \'echo "noted: SIGTERM" >&2; exit\' TERM; sleep 600 & wait) &\n'
                       f'exec "{ENVSIM}" "$@"\n')
        # the case; the start commands and the program; how it is brought there; the signals
        # (a list: the second sent once the front end has acted on the first, see
        # one_after_another; a tuple: sent in one batch, the front end stopped meanwhile); the
        # lines not given that the first signal's line counts
        table = [
            ('a stopped simulator', QUIET, None, self.stopped, [signal.SIGTERM], 0),
            ('a spinning monitor', SPIN, None, self.spinning, [signal.SIGINT], 0),
            ('the wait for its exit', ('-c', 'Set-Trace 0'), None, self.exit_wait,
             [signal.SIGHUP], 0),
            ("a script's child", SPIN, wrapper, self.wrapped, [signal.SIGTERM], 0),
            ('a simulator that ignores SIGTERM', SPIN, stubborn, self.spinning, [signal.SIGINT], 0),
            ('lines for the monitor kept', QUIET, None, self.monitor_lines_kept, [signal.SIGINT],
             3),
            ('a second signal', SPIN, None, self.spinning, [signal.SIGINT, signal.SIGINT], 0),
            ('a second signal of another kind', SPIN, None, self.spinning,
             [signal.SIGINT, signal.SIGTERM], 0),
            # The first delivered decides; the second kills the group at once, before the
            # SIGTERM that the first would have had sent to it after the grace.
            ('SIGINT and SIGTERM in one batch', SPIN, noted, self.noting,
             (signal.SIGINT, signal.SIGTERM), 0),
        ]
        for case, options, program, bring, numbers, left in table:
            with self.subTest(case=case):
                later = isinstance(numbers, list) and len(numbers) > 1
                sim = self.session(options, program, terminal=later)
                bring(sim)
                pids = members(sim.group)
                before = len(Session.told(sim.err.taken))
                if isinstance(numbers, tuple):
                    self.batch(sim.front, numbers)
                elif later:
                    self.one_after_another(sim, *numbers)
                else:
                    os.kill(sim.front, numbers[0])
                for number in numbers:
                    sim.err.expect(f'qrv_frontend: {number.name} received')
                self.assertEqual(sim.wait(), 128 + numbers[0])
                self.assert_gone(pids)
                first = numbers[0].name
                told = [f'qrv_frontend: {first} received; ending the simulator'
                        + (f' ({left} lines not given)' if left else '')]
                told += [f'qrv_frontend: {number.name} received '
                         f'{"again" if number == numbers[0] else "after " + first}; '
                         'killing the simulator' for number in numbers[1:]]
                err = sim.err.whole()
                self.assertEqual(Session.told(err)[before:], told)
                self.assertNotIn('noted: SIGTERM', err)

    @staticmethod
    def one_after_another(sim, first, second):
        """The second signal sent once the front end has acted on the first, however long the
        test takes: its standard error a terminal that stops its writes, the front end stops at
        the line that says the first, before its grace has begun, and the second comes while
        it stands there."""
        sim.terminal.stop_writes(True)
        os.kill(sim.front, first)
        until(lambda: stat_of(sim.front)[0] == 'T', 'the front end stopped at its line')
        os.kill(sim.front, second)
        sim.terminal.stop_writes(False)
        os.kill(sim.front, signal.SIGCONT)

    @staticmethod
    def batch(pid, numbers):
        """Signals that the front end takes in one batch: sent while it is stopped."""
        os.kill(pid, signal.SIGSTOP)
        until(lambda: stat_of(pid)[0] == 'T', 'the front end stopped')
        for number in numbers:
            os.kill(pid, number)
        os.kill(pid, signal.SIGCONT)

    def test_a_signal_in_the_grace_of_the_group(self):
        """Once the simulator has ended, what is left of its group is sent SIGTERM and has a
        grace before SIGKILL. A signal then, also the session's second, does not wait for the
        grace: the group is killed at once and the front end ends well before the grace would
        have, with 128 + the session's first signal. It comes from a process of the group that
        outlives the simulator, as the SIGTERM after the simulator's end comes to it."""
        note = os.path.join(self.directory.path, 'grace')
        outliving = script(self.directory.path, 'outliving', f"""import os, signal, sys, time
front, simulator = os.getppid(), os.getpid()
if os.fork() == 0:
    null = os.open(os.devnull, os.O_RDWR)
    os.dup2(null, 0)
    os.dup2(null, 1)

    def term(number, frame):
        # Only the SIGTERM after the front end has reaped the simulator: the group's grace.
        if os.path.exists('/proc/%d' % simulator) or os.path.exists({note!r}):
            return
        with open({note!r}, 'w') as f:
            f.write(repr(time.monotonic()))
        os.kill(front, signal.SIGINT)
    signal.signal(signal.SIGTERM, term)
    while True:
        signal.pause()
os.execv({ENVSIM!r}, [{ENVSIM!r}] + sys.argv[1:])
""", sys.executable)
        # the case; the start commands; what ends the simulator; the front end's lines
        table = [
            ('after the end of the input', QUIET, lambda sim: sim.process.stdin.close(), []),
            ('after a first signal', ('-c', 'Set-Trace 0'),
             lambda sim: os.kill(sim.front, signal.SIGINT),
             [AT_MONITOR + ' ("Default trace set to 0"); the lines wait until ":Go-Forever" '
              'resumes it', Quit.ENDED]),
        ]
        for case, options, end, told in table:
            with self.subTest(case=case):
                sim = self.session(options, outliving)
                group = sim.simulator()
                until(lambda: any(catches(pid, signal.SIGTERM) for pid in members(group)
                                  if pid != group), 'the outliving process ready')
                pids = members(group)
                if options != QUIET:
                    sim.err.expect(AT_MONITOR)
                end(sim)
                self.assertEqual(sim.wait(), 128 + signal.SIGINT)
                ended = time.monotonic()
                with open(note) as f:
                    graced = float(f.read())
                os.remove(note)
                self.assertLess(ended - graced, GRACE / 2)
                self.assert_gone(pids)
                self.assertEqual(Session.told(sim.err.whole()), told)

    def test_ctrl_c_after_a_flood_of_ctrl_backslash(self):
        """A hundred thousand Ctrl-\\ without pause, then Ctrl-C, at the monitor and during
        Go-Forever: the Ctrl-C is acted on (128 + SIGINT, nothing of the group left), and the
        flood is said in one line at most."""
        table = [
            ('at the monitor', ('-c', 'Set-Trace 0', '-c', 'Start-Env'),
             Quit.SAID_AT_MONITOR),
            ('during Go-Forever', QUIET, Quit.STOPPED),
        ]
        for case, options, said in table:
            for round in range(3):
                with self.subTest(case=case, round=round):
                    sim = self.started(options)
                    pids = members(sim.simulator())
                    before = len(Session.told(sim.err.taken))
                    for _ in range(100000):
                        os.kill(sim.process.pid, signal.SIGQUIT)
                    os.kill(sim.process.pid, signal.SIGINT)
                    self.assertEqual(sim.wait(), 128 + signal.SIGINT)
                    self.assert_gone(pids)
                    told = Session.told(sim.err.whole())[before:]
                    # Ctrl-C may be acted on before the first Ctrl-\\, which then says nothing.
                    self.assertIn(told, ([said, Quit.ENDED], [Quit.ENDED]))

    def test_signals_from_the_first_moment(self):
        """The front end run as a program, its signals sent without pause from the moment its
        interpreter runs until it has ended: every session ends with 128 + SIGINT, said in one
        line, and the signals after the first in one more; no traceback, and no process of a
        simulator left (any process with the session's broker directory in its environment)."""
        for round in range(5):
            with self.subTest(round=round):
                sim = self.session(('-c', 'Set-Trace 0'), command=(FRONTEND,))
                pid = sim.process.pid
                until_interpreter(sim)
                end = time.monotonic() + DEADLINE
                while sim.process.poll() is None and time.monotonic() < end:
                    os.kill(pid, signal.SIGINT)
                self.assertEqual(sim.wait(), 128 + signal.SIGINT)
                err = sim.err.whole()
                self.assertNotIn('Traceback', err)
                told = Session.told(err)
                # On a loaded machine the first signal may come only once the start commands
                # have left the simulator at its monitor, which is said then.
                if told[:1] and told[0].startswith(AT_MONITOR):
                    told = told[1:]
                self.assertEqual(told[:1], ['qrv_frontend: SIGINT received; ending the simulator'])
                self.assertIn(told[1:], ([], ['qrv_frontend: SIGINT received again; killing the '
                                              'simulator']))
                until(lambda: not of_the_test(self.directory.path), 'no simulator left')


class Quit(SessionTest):
    """Ctrl-\\ (SIGQUIT) under the front end: passed on to the simulator's process group, whose
    monitor stops the run; the stop is said in one line and the session goes on, and a later
    report is judged as any is. With the monitor waiting for a line there is no run to stop, and
    before the simulator's first record it may not have its handler: that is said, and the signal
    not passed on. However many come, one line per stop."""

    SAID_AT_MONITOR = ('qrv_frontend: SIGQUIT received with the simulator at its monitor; the '
                       'lines wait until ":Go-Forever" resumes it')
    SAID_BEFORE = ('qrv_frontend: SIGQUIT received before the simulator has started its '
                   'monitor; not passed on')
    STOPPED = ('qrv_frontend: the simulator stopped at its monitor on SIGQUIT; the lines wait '
               'until ":Go-Forever" resumes it')
    # A call refused after the kernel's warning, which the front end resumes the run from.
    REPORTED = 'SETUP 0 0 0 0 (. 7 0 party3 .)'
    RESUMED = ('qrv_frontend: the simulator stopped at its monitor on "Warning in SDL Output of '
               'signal party_killed"; resumed with Go-Forever')
    ENDED = 'qrv_frontend: SIGINT received; ending the simulator'

    def test_ctrl_backslash(self):
        """One Ctrl-\\, and two hundred (all but the first once its line is said), during
        Go-Forever and at the monitor: one line each time; resumed, the run is not stopped
        again, and the report after the stop is resumed from, not kept stopped as after a
        Ctrl-\\."""
        # the start commands; what the front end says once the signals have come
        table = [
            ('during Go-Forever', QUIET, self.STOPPED),
            ('at the monitor', ('-c', 'Set-Trace 0', '-c', 'Start-Env'), self.SAID_AT_MONITOR),
        ]
        for case, options, said in table:
            for count in (1, 200):
                with self.subTest(case=case, count=count):
                    sim = self.started(options)
                    before = len(Session.told(sim.err.taken))
                    os.kill(sim.process.pid, signal.SIGQUIT)
                    sim.err.expect(said)
                    for _ in range(count - 1):
                        os.kill(sim.process.pid, signal.SIGQUIT)
                    # The signals are acted on before the next line is read.
                    sim.type([(':Go-Forever', None)] + ([] if options == QUIET else TRUNKS_GIVEN)
                             + [(self.REPORTED, 'RELEASE_COMPLETE'), (PROBE, 'STATUS')], pause=0)
                    self.assertEqual(sim.end(), 0)
                    self.assertEqual(Session.told(sim.err.whole())[before:],
                                     [said, self.RESUMED])
                    self.assertEqual(sim.lines(sim.out.whole()),
                                     TRUNK_ANSWERS + [PROBED, 'RELEASE_COMPLETE 0 0 NODE 0 '
                                                      '(. 7 no3 .)', PROBED])

    def test_before_the_first_record(self):
        """The simulator started by a script held before it runs it: Ctrl-\\ is said and not
        passed on (the script would die of it), and the session goes on once it runs."""
        fifo = os.path.join(self.directory.path, 'go')
        os.mkfifo(fifo)
        held = script(self.directory.path, 'held', f'read go < "{fifo}"\nexec "{ENVSIM}" "$@"\n')
        sim = self.session(QUIET, held)
        # Open once the script has opened it to read its line.
        go = open(fifo, 'w')
        group = sim.simulator()
        os.kill(sim.process.pid, signal.SIGQUIT)
        sim.err.expect(self.SAID_BEFORE)
        with go:
            go.write('\n')
        sim.type(TRUNKS + [(PROBE, 'STATUS')], pause=0)
        self.assertEqual(sim.end(), 0)
        self.assertEqual(group_of(group), None)
        self.assertEqual(Session.told(sim.err.whole()), [self.SAID_BEFORE])
        self.assertEqual(sim.lines(sim.out.whole()), TRUNK_ANSWERS + [PROBED])

    def test_from_the_first_moment(self):
        """The front end run as a program, Ctrl-\\ sent without pause from the moment its
        interpreter runs until the simulator's monitor has prompted: neither the front end nor
        the simulator dies of it, at most one line said before the simulator's first record,
        one at its monitor and one for the stop, and the session ends as any does."""
        for round in range(5):
            with self.subTest(round=round):
                sim = self.session(QUIET, command=(FRONTEND,))
                pid = sim.process.pid
                prompted = threading.Event()

                def flood():
                    while not prompted.is_set() and sim.process.poll() is None:
                        try:
                            os.kill(pid, signal.SIGQUIT)
                        except ProcessLookupError:
                            break

                until_interpreter(sim)
                flooding = threading.Thread(target=flood)
                flooding.start()
                try:
                    sim.err.expect(PROMPT)
                finally:
                    prompted.set()
                    flooding.join()
                status = sim.end()
                err = sim.err.whole()
                self.assertNotIn('Traceback', err)
                told = Session.told(err)
                self.assertIn(status, (0, INCOMPLETE), told)
                # Said at most once each: before the first record, and at the monitor before
                # the start commands are given.
                for said in (self.SAID_BEFORE, self.SAID_AT_MONITOR):
                    self.assertLessEqual(told.count(said), 1, told)
                self.assertEqual([line for line in told
                                  if line not in (self.SAID_BEFORE, self.SAID_AT_MONITOR)],
                                 [] if status == 0 else [self.STOPPED, STOPPED_AT_END])

    def test_the_whole_group_behind_a_script(self):
        """A simulator that a script runs as its child, the script surviving SIGQUIT and SIGTERM
        and saying how its child ended: Ctrl-\\ stops the child's run, and after Ctrl-C at a
        monitor that never reads its input the child is ended by the SIGTERM to the group."""
        leader = script(self.directory.path, 'leader',
                        f'trap : QUIT TERM\n"{ENVSIM}" "$@"\n'
                        'echo "leader: the simulator ended with status $?" >&2\n')
        with self.subTest(signal='SIGQUIT'):
            sim = self.session(QUIET, leader)
            sim.type(TRUNKS, pause=0)
            os.kill(sim.process.pid, signal.SIGQUIT)
            sim.err.expect(self.STOPPED)
            sim.type([(':Go-Forever', None), (PROBE, 'STATUS')], pause=0)
            self.assertEqual(sim.end(), 0)
            self.assertIn('leader: the simulator ended with status 0\n', sim.err.whole())
        with self.subTest(signal='SIGINT'):
            sim = self.session(SPIN, leader)
            inside_the_include(sim)
            until(lambda: len(members(sim.simulator())) == 2, "the script's child running")
            os.kill(sim.process.pid, signal.SIGINT)
            self.assertEqual(sim.wait(), 128 + signal.SIGINT)
            err = sim.err.whole()
            self.assertIn('leader: the simulator ended with status 143\n', err)
            self.assertEqual(Session.told(err),
                             ['qrv_frontend: SIGINT received; ending the simulator'])


class Unread(SessionTest):
    """Readers that never read: standard error, the output (a pipe, or a terminal whose output
    is stopped), each full from the start. The first signal ends the session all the same, with
    128 + its number and nothing of the simulator's group left; what the front end kept for the
    reader is dropped, and counted in one line when standard error takes it. So too when the
    session has ended and waits for the output's reader."""

    @staticmethod
    def full_pipe():
        """A pipe whose reading end the test holds and never reads, full already."""
        reads, writes = os.pipe()
        os.set_blocking(writes, False)
        try:
            while True:
                os.write(writes, b'-' * 4096)
        except BlockingIOError:
            pass
        os.set_blocking(writes, True)
        return reads, writes

    def test_a_signal_ends_the_session_whoever_does_not_read(self):
        cases = [(stream, number) for stream in ('standard error', 'the output')
                 for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)]
        cases += [('a stopped terminal', signal.SIGINT)]
        for stream, number in cases:
            with self.subTest(stream=stream, signal=number.name):
                if stream == 'a stopped terminal':
                    reads, writes = os.openpty()
                    os.write(reads, b'\x13')  # Ctrl-S: its output waits for Ctrl-Q
                else:
                    reads, writes = self.full_pipe()
                self.addCleanup(os.close, reads)
                unread_err = stream == 'standard error'
                sim = self.session(TRACED, stdout=None if unread_err else writes,
                                   stderr=writes if unread_err else None)
                os.close(writes)
                sim.write(TRUNK_LINES[0] + '\n')
                if unread_err:
                    sim.out.expect('init_trunk_cnf')
                else:
                    # The answer is written with the trace of its output.
                    sim.err.expect('OUTPUT of init_trunk_cnf')
                pids = members(sim.simulator())
                os.kill(sim.process.pid, number)
                self.assertEqual(sim.wait(), 128 + number)
                self.assert_gone(pids)
                if not unread_err:
                    told = Session.told(sim.err.whole())
                    self.assertEqual(told[0], f'qrv_frontend: {number.name} received; ending the '
                                     'simulator', told)
                    self.assertRegex(told[-1], DROPPED)
                    self.assertEqual(len(told), 2, told)

    def test_the_end_waits_for_the_reader_until_a_signal(self):
        reads, writes = self.full_pipe()
        self.addCleanup(os.close, reads)
        sim = self.session(stdout=writes)
        os.close(writes)
        simulator = sim.simulator()
        sim.write('\n'.join(TRUNK_LINES) + '\n')
        sim.process.stdin.close()
        # The simulator ends after the Exit, and the front end has seen its end once it has
        # reaped it: the session waits for its reader then, and the signal ends that wait.
        sim.err.expect('Simulation terminated\n')
        children = f'/proc/{sim.process.pid}/task/{sim.process.pid}/children'

        def reaped():
            with open(children) as f:
                return str(simulator) not in f.read().split()
        until(reaped, 'the simulator reaped')
        os.kill(sim.process.pid, signal.SIGINT)
        self.assertEqual(sim.wait(), 128 + signal.SIGINT)
        told = Session.told(sim.err.whole())
        self.assertEqual(len(told), 1, told)
        self.assertRegex(told[0], DROPPED)


class Ends(SessionTest):
    """Every stop of the simulator that no line for the monitor asked for, and every end of it
    other than the end after the front end's Exit, in one line, with the status that says
    so; closed standard descriptors are not handed to the simulator."""

    def test_stops_and_ends(self):
        quiet = ('-c', 'Set-Trace 0')
        holder = script(self.directory.path, 'holder', f'sleep 600 &\nexec "{ENVSIM}" "$@"\n')
        no_records = script(self.directory.path, 'no_records',
                            'import os, sys\n'
                            "os.close(int(os.environ.pop('QRV_FRONTEND_READY_FD')))\n"
                            f'os.execv({ENVSIM!r}, [{ENVSIM!r}] + sys.argv[1:])\n',
                            sys.executable)

        def killed(number):
            def kill(sim):
                # Every line given and answered (the probe's answer comes after the rest), so
                # that the end counts none as not given.
                sim.type(TRUNKS + [(PROBE, 'STATUS')], pause=0)
                os.kill(sim.simulator(), number)
            return kill

        def stops(sim):
            # The stop is said at once; a line typed after it waits, and the end of the input
            # counts it.
            sim.err.expect('qrv_frontend: the simulator stopped at its monitor; the lines wait '
                           'until ":Go-Forever" resumes it\n')
            sim.write(TRUNK_LINES[0] + '\n')
            sim.process.stdin.close()

        stop_told = ['qrv_frontend: the simulator stopped at its monitor; the lines wait until '
                     '":Go-Forever" resumes it', STOPPED_AT_END + ' (1 line not given)']
        # the case; the start commands and the program; what the test does; the status; the
        # front end's lines
        table = [
            *((f'killed by {number.name}', QUIET, None, killed(number), 128 + number,
               [f'qrv_frontend: the simulator was killed by {number.name}'])
              for number in (signal.SIGKILL, signal.SIGABRT, signal.SIGTERM)),
            ('Start-Env, Go', quiet + ('-c', 'Start-Env', '-c', 'Go'), None, stops,
             INCOMPLETE, stop_told),
            ('Start-Env, Next-Transition', quiet + ('-c', 'Start-Env', '-c', 'Next-Transition'),
             None, stops, INCOMPLETE, stop_told),
            ('no records', QUIET, no_records, lambda sim: None, INCOMPLETE,
             ["qrv_frontend: the simulator has closed its records' pipe; ending it"]),
            ('ended by itself', quiet + ('-c', 'Exit'), None, lambda sim: None, 0,
             ['qrv_frontend: the simulator has ended by itself with status 0']),
            # Its pipes stay open and the input too: only its end itself tells.
            ('ended by itself, a child holding its pipes', quiet + ('-c', 'Exit'), holder,
             lambda sim: None, 0,
             ['qrv_frontend: the simulator has ended by itself with status 0']),
        ]
        for case, options, program, act, status, told in table:
            with self.subTest(case=case):
                sim = self.session(options, program)
                act(sim)
                self.assertEqual(sim.wait(), status)
                self.assertEqual(Session.told(sim.err.whole()), told)

    def test_the_end_ends_the_group(self):
        # A simulator started by a script that leaves a child of its own running: the
        # session's end, as clean as any, ends the child with the simulator's group.
        wrapper = script(self.directory.path, 'wrapper', f'sleep 600 &\nexec "{ENVSIM}" "$@"\n')
        sim = self.session(QUIET, wrapper)
        sim.type(TRUNKS, pause=0)
        group = sim.simulator()
        end = time.monotonic() + DEADLINE
        while len(members(group)) < 2:
            self.assertLess(time.monotonic(), end, 'no child of the script')
            select.select([], [], [], 0.01)
        pids = members(group)
        self.assertEqual(sim.end(), 0)
        self.assert_gone(pids)
        self.assertEqual(Session.told(sim.err.whole()), [])

    def test_closed_standard_descriptors(self):
        # The trunks from a file while standard input or output is closed: the simulator is
        # handed the pipes, not descriptor 0 or 1, and the session ends as any does.
        path = os.path.join(self.directory.path, 'trunks')
        with open(path, 'w') as f:
            f.write('\n'.join(TRUNK_LINES) + '\n')
        for closed in ('<&-', '>&-'):
            with self.subTest(closed=closed):
                given = '' if closed == '<&-' else f'< "{path}"'
                result = subprocess.run(
                    ['sh', '-c', f'exec "$@" {given} {closed}', 'sh', sys.executable, FRONTEND,
                     *QUIET, ENVSIM], stdin=subprocess.DEVNULL, capture_output=True,
                    env=environment(self.directory.path), timeout=DEADLINE)
                err = result.stderr.decode('latin-1')
                self.assertEqual(result.returncode, 0, err[-2000:])
                self.assertNotIn('Usage', err)
                self.assertTrue(err.endswith('Simulation terminated\n'), err[-500:])


class SlowWrites(SessionTest):
    """A simulator whose every write is slow (behind strace's delay): the monitor's output is in
    its pipe before the record of the stop, and the stop is quoted by its report's text."""

    def test_the_report_is_quoted(self):
        strace = tracer(self)
        # LeakSanitizer cannot run under a tracer: a sanitizer build leaves it off there.
        slow = script(self.directory.path, 'slow',
                      'ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"\n'
                      'export ASAN_OPTIONS\n'
                      f'exec "{strace}" -f -qq -o /dev/null -e trace=write '
                      f'-e inject=write:delay_exit=20000 "{ENVSIM}" "$@"\n')
        sim = self.session(QUIET, slow)
        sim.type(TRUNKS, pause=0)
        sim.write('SETUP 0 0 0 0 (. 7 0 party3 .)\n')
        self.assertEqual(sim.out.line().rstrip().split()[-4:], ['(.', '7', 'no3', '.)'])
        self.assertEqual(sim.end(), 0)
        self.assertEqual(Session.told(sim.err.whole()), [
            'qrv_frontend: the simulator stopped at its monitor on "Warning in SDL Output of '
            'signal party_killed"; resumed with Go-Forever'])


if __name__ == '__main__':
    unittest.main()
