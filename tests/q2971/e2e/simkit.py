"""What the end-to-end tests of the Q.2971 programs use: the programs started as the front end
and the broker start them, and their outputs read with a deadline.

Stream reads one output of a program (its standard output or error, or the pipe it writes its
lines to) as it comes, and waits for a text with the tests' one deadline. FrontEndSim starts
q2971_frontend_sim with two pipes of the test's own: the test writes the front end's lines to
the one and reads the simulator's lines from the other, and gives monitor commands on its
standard input. Every program runs in a private broker directory ($qrvtmp), so that it finds no
broker but the test's own.

The build tells where things are through the environment: QRV_FRONTEND_SIM, QRV_REALTIME_SIM,
QRV_FRONTEND (platform/frontend/qrv_frontend.py), QRV_BROKER, QRV_DUNE_DIR.
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from deadline import DEADLINE  # noqa: E402
from refused import refused  # noqa: E402

FRONTEND_SIM = os.environ.get('QRV_FRONTEND_SIM', '')
REALTIME_SIM = os.environ.get('QRV_REALTIME_SIM', '')
FRONTEND = os.environ.get('QRV_FRONTEND', '')
BROKER = os.environ.get('QRV_BROKER', '')

from broker_env import broker_environment  # noqa: E402
PROMPT = 'Command : '

# Run by hand as a background job, the tests inherit an ignored interrupt, which the programs
# they start would inherit too; with a handler of its own here, each program starts with the
# default action, so that the interrupt Program.close sends ends it.
if signal.getsignal(signal.SIGINT) == signal.SIG_IGN:
    signal.signal(signal.SIGINT, signal.default_int_handler)


def environment(directory):
    """The environment of a program that finds only the broker of `directory`, if any."""
    return broker_environment(directory)


def tracer(test):
    """The path of strace when it is installed and may trace here; else `test` skips: for a
    strace that is missing (a package gives it), or that the machine refuses to let trace."""
    strace = shutil.which('strace')
    if strace is None:
        test.skipTest('strace is missing')
    tried = subprocess.run([strace, '-qq', '-o', os.devnull, 'true'], capture_output=True,
                           text=True, timeout=DEADLINE)
    if tried.returncode != 0:
        why = 'strace may not trace here: ' + (tried.stderr.strip().splitlines() or [''])[0]
        test.skipTest(refused(why) if 'Operation not permitted' in why else why)
    return strace


class Stream:
    """One output of a program, read as it comes (latin-1, so that every byte is kept)."""

    def __init__(self, fd):
        self.fd = fd
        self.text = ''
        self.ended = False

    def _more(self, end):
        left = end - time.monotonic()
        if left <= 0 or not select.select([self.fd], [], [], left)[0]:
            return False
        chunk = os.read(self.fd, 65536)
        if not chunk:
            self.ended = True
            return False
        self.text += chunk.decode('latin-1')
        return True

    def expect(self, wanted, deadline=DEADLINE):
        """Everything up to and including the first `wanted` (a text or a compiled pattern);
        it is taken from the stream."""
        end = time.monotonic() + deadline
        while True:
            if isinstance(wanted, str):
                at = self.text.find(wanted)
                stop = at + len(wanted) if at >= 0 else -1
            else:
                match = wanted.search(self.text)
                stop = match.end() if match else -1
            if stop >= 0:
                taken, self.text = self.text[:stop], self.text[stop:]
                return taken
            if self.ended or not self._more(end):
                raise AssertionError(f'no {wanted!r} within {deadline} s; so far {self.text!r}')

    def line(self, deadline=DEADLINE):
        """The next whole line, its newline included."""
        return self.expect('\n', deadline)

    def rest(self, deadline=DEADLINE):
        """Everything until the end of the stream."""
        end = time.monotonic() + deadline
        while not self.ended:
            if not self._more(end) and not self.ended:
                raise AssertionError(f'the stream did not end within {deadline} s')
        taken, self.text = self.text, ''
        return taken

    def pending(self):
        """What has arrived and not been taken, without waiting."""
        while select.select([self.fd], [], [], 0)[0] and self._more(time.monotonic() + 1):
            pass
        return self.text


class Program:
    """A program with its standard input, output and error on pipes."""

    def __init__(self, args, directory, pass_fds=()):
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, pass_fds=pass_fds,
                                        env=environment(directory))
        self.out = Stream(self.process.stdout.fileno())
        self.err = Stream(self.process.stderr.fileno())

    def write(self, text):
        self.process.stdin.write(text.encode('latin-1'))
        self.process.stdin.flush()

    def command(self, text):
        """Gives one monitor command and returns what the monitor wrote for it, up to its
        next prompt."""
        self.write(text + '\n')
        return self.out.expect(PROMPT)

    def wait(self):
        """The exit status, once the program has ended by itself."""
        return self.process.wait(DEADLINE)

    def close(self):
        """Ends the program: the end of its input, and an interrupt, whose default action ends
        it whatever it is doing; a kill if it does not end then."""
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
            except BrokenPipeError:
                pass
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for f in (self.process.stdin, self.process.stdout, self.process.stderr):
            try:
                f.close()
            except BrokenPipeError:
                pass


class StandInFrontEnd(Program):
    """q2971_frontend_sim (or `program`, another entry with the front-end link) under the
    stand-in front end (platform/frontend/qrv_frontend.py), in a process group of their own:
    `send` writes the front end's input, `lines` is its output (the simulator's lines),
    `monitor` the monitor's output and the front end's own lines. `node` is the simulator's
    process id."""

    def __init__(self, directory, commands, program=None):
        args = [sys.executable, FRONTEND]
        for command in commands:
            args += ['--command', command]
        self.process = subprocess.Popen(args + [program or FRONTEND_SIM], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        env=environment(directory), start_new_session=True)
        self.lines = self.out = Stream(self.process.stdout.fileno())
        self.monitor = self.err = Stream(self.process.stderr.fileno())
        self.monitor.expect(PROMPT)
        with open(f'/proc/{self.process.pid}/task/{self.process.pid}/children') as f:
            self.node = int(f.read().split()[0])

    def send(self, data):
        self.write(data)

    def close(self):
        """The end of the input, and an interrupt to both, as from a terminal: the running
        simulation stops, so that the monitor takes the front end's "Exit"."""
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
            except BrokenPipeError:
                pass
            os.killpg(self.process.pid, signal.SIGINT)
        super().close()


class Directory:
    """A private broker directory, and the broker started in it on demand."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix='q2971-e2e-')
        self.broker = None

    def start_broker(self):
        """Starts qrvbroker here and waits for its "ready" line."""
        self.broker = subprocess.Popen([BROKER], stdin=subprocess.DEVNULL,
                                       stdout=subprocess.PIPE, env=environment(self.path))
        ready = Stream(self.broker.stdout.fileno()).line()
        if not ready.startswith('ready '):
            raise AssertionError(f'the broker did not start: {ready!r}')

    def close(self):
        if self.broker is not None:
            self.broker.send_signal(signal.SIGTERM)
            self.broker.wait(DEADLINE)
            self.broker.stdout.close()
        shutil.rmtree(self.path, ignore_errors=True)


class FrontEndSim(Program):
    """q2971_frontend_sim (or `program`, another entry with the front-end link) with the two
    pipes of a front end: `send` writes to the pipe it reads, `lines` is the pipe it writes its
    lines to. It stands at its first prompt."""

    def __init__(self, directory, program=None):
        to_sim, self.to_sim = os.pipe()
        self.from_sim, from_sim = os.pipe()
        try:
            super().__init__([program or FRONTEND_SIM, str(to_sim), str(from_sim)], directory,
                             pass_fds=(to_sim, from_sim))
        finally:
            os.close(to_sim)
            os.close(from_sim)
        self.lines = Stream(self.from_sim)
        self.node = self.process.pid
        self.welcome = self.out.expect(PROMPT)

    def send(self, data):
        os.write(self.to_sim, data.encode('latin-1'))

    def close(self):
        super().close()
        for fd in (self.to_sim, self.from_sim):
            try:
                os.close(fd)
            except OSError:
                pass


def top_level(listing):
    """The nodes at the top of a symbol listing (lines without indentation)."""
    return [line for line in listing.splitlines()
            if line and not line.startswith(' ') and line != PROMPT]


def children(listing, parent):
    """The direct children of the top-level node `parent` in a symbol listing."""
    lines = listing.splitlines()
    at = lines.index(parent)
    found = []
    for line in lines[at + 1:]:
        if not line.startswith(' '):
            break
        if not line.startswith('   '):
            found.append(line.strip())
    return found
