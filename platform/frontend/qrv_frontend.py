#!/usr/bin/env -S --block-signal=HUP,INT,QUIT,TERM python3
"""The graphical front end's stand-in for the Q.2971 simulator with a front end.

Starts the simulator in a process group of its own with two pipes that it
inherits and whose descriptor numbers are its first two arguments (the one it
reads from, then the one it writes to), gives its monitor the commands
"Start-Env" and "Go-Forever" (or, in their place, those given with
--command) on its standard input, copies the lines of this program's
standard input to the simulator and the simulator's lines to this program's
standard output. The monitor's output goes to standard error.

Lines are given as they would be typed one after the other with time
between them: the next line goes to the simulator only once it runs and has
nothing ready. The simulator says so on a third pipe, named to it in the
environment (QRV_FRONTEND_READY_FD), in records of a line each: an empty one
each time it has taken a line and has nothing left to do; "S" when its
monitor stops the run ("E" when a report of the kernel stopped it); "W<n>"
when the monitor waits for a line of its input, having taken n of them; "R"
when it resumes the run, "r" when it resumes it without reading the pipe.
So the front end knows from the simulator alone, not from the monitor's
text, whether the simulator stands at its monitor, runs reading its pipe, or
runs without reading it, and whether the monitor has read every line given
to it.

A line that starts with the marker (":" unless --marker gives another) is a
line for the monitor, the marker taken off (and a carriage return at its end,
as the simulator's link takes one off its lines): ":List-Process -",
":Go-Forever". The front end keeps such lines and gives them to the monitor
one at a time, each when the monitor waits for a line having read the ones
before, so that however many are given ahead none waits in the simulator. ":"
alone is a Return: typed while the simulator runs, it goes to the monitor at
once, ahead of the lines kept, and interrupts the run; kept while the monitor
waits, behind a line that resumes the run (":Go-Forever" given with it, or
the front end's own resume), it goes as soon as the run has resumed, and
interrupts it. A line for the monitor that holds a NUL character is refused
in one line. The lines for the simulator wait while it stands at its monitor.
What the lines given ahead cost the front end is at most 16 MiB (the lines
for the simulator in one buffer, each line for the monitor with what keeping
it costs); beyond that it reads its input only as lines are given. Lines for
the monitor kept there while the simulator runs would wait for a stop that
may never come: the front end stops the run with a Return of its own, gives
them to the monitor and resumes the run with "Go-Forever" (a Return of the
user's among them keeps it stopped). Lines for the simulator kept there while
it does not read them wait for the user: that is said once. A line longer
than the simulator's link takes (1022 characters) or than its monitor takes
(4999) is kept only as far as its refusal needs: the simulator refuses it
with its own message, the link as soon as the front end has read that much of
it, and the session goes on.

The front end stands for the user at the monitor. When a report of the
kernel (a warning or an error) stops the simulator, the front end says so in
one line on standard error and resumes it with "Go-Forever"; with --stop, or
when a Return or Ctrl-\\ came with the report, it keeps it stopped. Ctrl-\\
(SIGQUIT) is passed on to the simulator's process group, whose monitor stops
the run: the stop is said in one line and the session goes on (a SIGQUIT
while the monitor waits for a line, or before the simulator's first record,
when it may not have its handler yet, is said and not passed on). However
many come, one line per stop. Every other
stop that no line for the monitor asked for (start commands that run and
stop, as "Go" does) is said in one line, and so is a simulator left at its
monitor by the start commands, or resumed by them without reading its pipe.

When the input ends, the lines still waiting are given as before and, once
the simulator has answered the last of them, its monitor is given a Return,
the lines for it still kept, and "Exit"; its pipe and, after the Exit, its
standard input are closed. Should that Return find the simulator at its
monitor, or running without reading its pipe, no one was left to resume it:
that is said in one line, with the lines not given counted. The simulator is
killed when it has not ended within the deadline (--deadline; 0 for none)
after the Exit.

The first SIGINT, SIGTERM or SIGHUP gives the monitor a Return and "Exit" at
once, whatever the simulator does (also while it ends), and the simulator's
process group is sent SIGTERM a second later and SIGKILL half a second after
that; the next such signal sends SIGKILL at once (said once). Signals are
noted by their handler and acted on by the front end's loop, each however
many came before it, which every wait of the front end is part
of: none waits for a reader once a signal has come. Every end of the
simulator other than its end after "Exit" (by a signal, by itself, its
records' pipe closed while it runs) is said in one line on standard error,
with the lines not given counted. Output waits for a reader that takes it
slowly, also on a non-blocking standard output or a terminal, and the front
end never waits in a write; a failed write ends the session at once as the
end of the input does, said in one line with its reason ("the output's
reader has gone" for EPIPE). After a signal the front end waits for its
readers no longer than for the simulator: what they have not taken when the
simulator's group has ended is dropped, and counted in one line. The front
end's end ends the simulator's process group; should the front end die
without ending it, the simulator is sent SIGTERM. A standard descriptor that
is closed is opened on the null device first.

The exit status is the simulator's; 3 when its status is 0 but the session
ended with lines not given, with output dropped, with no one left to resume
the simulator (see above), or with its records' pipe closed while it ran;
128 + N after signal N (SIGINT, SIGTERM, SIGHUP) to the front end, or when
the simulator died of signal N; 127 when the program or its script's
interpreter is not found, 126 when it cannot be run, and 2 for a bad command
line. Every such end is said in one line on standard error.

    qrv_frontend.py [--command CMD]... [--stop] [--marker MARK]
                    [--deadline SECONDS] PROGRAM [ARG]...
"""

# The signals that the front end acts on are blocked from its first moment (run as a program,
# its first line has env block them before the interpreter starts) until their handlers are in
# place, here, before anything that can take time: one that comes while the interpreter and the
# modules load is taken as any later one is, and none ends the front end with a traceback.
import os
import signal

# The signals that end a session as Ctrl-C does.
ENDING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
# What the loop learns through the wake-up pipe: those, Ctrl-\ and the end of the simulator.
TAKEN_SIGNALS = ENDING_SIGNALS + (signal.SIGQUIT, signal.SIGCHLD)


# What the handler notes of the signals that come, by number: how many came (COUNT[0] counts
# them all, and so gives each its turn) and the turn of the latest (LAST). The notes are the
# record that the loop acts on; the wake-up pipe only wakes it, and a byte that a full pipe
# drops loses nothing. The handler makes no call: the interpreter runs the handler of the next
# signal only where a call is made or a loop turns, so a flood never nests its handlers.
COUNT = [0] * signal.NSIG
LAST = [0] * signal.NSIG
SEEN = [0] * signal.NSIG  # the count of each that the loop has acted on


def noted(number, frame):
    """A signal's Python handler: noted, for the loop to act on."""
    COUNT[0] += 1
    COUNT[number] += 1
    LAST[number] = COUNT[0]


def unseen():
    """Whether a signal has come that the loop has not acted on. Being a
    call, it first runs the handlers of the signals that have come: one that
    came while the loop waited, with an input that came after it, has its
    handler run only at the next call, and the loop learns of it here, before
    it reads the input."""
    return COUNT[0] != SEEN[0]


def reopen_standard_descriptors():
    """A standard descriptor that is closed is opened on the null device, so
    that no pipe of the session takes its number."""
    for fd in (0, 1, 2):
        try:
            os.fstat(fd)
        except OSError:
            null = os.open(os.devnull, os.O_RDONLY if fd == 0 else os.O_WRONLY)
            if null != fd:
                os.dup2(null, fd)
                os.close(null)


def take_signals():
    """The wake-up pipe, through which every signal that the front end acts
    on wakes the loop, also one that came before: the handlers are
    installed, then the signals unblocked. Its reading end."""
    reopen_standard_descriptors()
    wake, wake_writes = os.pipe2(os.O_NONBLOCK | os.O_CLOEXEC)
    signal.set_wakeup_fd(wake_writes, warn_on_full_buffer=False)
    for number in TAKEN_SIGNALS:
        signal.signal(number, noted)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, TAKEN_SIGNALS)
    return wake


def arrived(wake):
    """The signals that have come since the last look, in the order of their
    latest turns, each once, an ending signal that came more than once
    twice. The wake-up pipe is emptied first: a signal whose byte it read
    has its handler run when the loop below turns, before the notes are
    read, and one that comes later leaves a byte that wakes the next wait."""
    try:
        while os.read(wake, 65536):
            pass
    except BlockingIOError:
        pass
    SEEN[0] = COUNT[0]
    came = []
    for number in TAKEN_SIGNALS:
        count = COUNT[number]
        new, SEEN[number] = count - SEEN[number], count
        if new:
            came += [(LAST[number], number)] * (2 if new > 1 and number in ENDING_SIGNALS else 1)
    return [number for _, number in sorted(came)]


WAKE = take_signals() if __name__ == "__main__" else None

import argparse  # noqa: E402 (after the signals' handlers)
import collections  # noqa: E402
import ctypes  # noqa: E402
import errno  # noqa: E402
import math  # noqa: E402
import re  # noqa: E402
import select  # noqa: E402
import shutil  # noqa: E402
import stat  # noqa: E402
import subprocess  # noqa: E402
import sys  # noqa: E402
import time  # noqa: E402

DEFAULT_COMMANDS = ["Start-Env", "Go-Forever"]
RESUME = "Go-Forever"
READY_VARIABLE = "QRV_FRONTEND_READY_FD"
# The status of a session that ended with lines not given, output dropped or
# the simulator left where no one could resume it.
INCOMPLETE = 3
# After such a signal: the monitor's Return and Exit, SIGTERM to the
# simulator's group after GRACE seconds, SIGKILL after GRACE more halved.
GRACE = 1.0

# What the monitor writes: its prompt, and the banner line that opens a
# report of the kernel (the report's first line follows it).
PROMPT = "Command : "
BANNER = re.compile(rb"\*+ (WARNING|ERROR|ASSERTION) \*+")
# What may be a banner, in a stretch of the monitor's output.
BANNER_TEXT = re.compile(rb"\* (?:WARNING|ERROR|ASSERTION) \*")
# How much of the monitor's latest output is kept to quote from, and how much
# of a line of it to tell a banner and quote a report by.
KEPT_OUTPUT = 16384
KEPT_LINE = 1024
# The longest line the simulator's link takes (q2971/frontend/frontend.h),
# and the longest its monitor takes, in characters before the newline.
LINK_LINE = 1022
MONITOR_LINE = 4999
# What the lines given ahead may cost the front end, in bytes; beyond it the
# input is read only as lines are given. The lines for the simulator cost
# their bytes (they are kept in one buffer); a line for the monitor, its
# bytes and what keeping it costs: its entry in the queue and its objects.
KEPT_AHEAD = 16 << 20
HELD_COST = 128
# Output not yet taken by its reader, in bytes; beyond it the simulator's
# pipe that feeds it is not read, and the simulator waits for the reader.
KEPT_UNREAD = 1 << 20
CHUNK = 65536

# The simulator's state, from its records.
AT_MONITOR, READING, RUNNING = "at its monitor", "running, reading its pipe", "running"
# Who gave a line to the monitor.
USER, START, OWN = "user", "start", "own"
# A line of the input longer than its taker takes: its kept part waits with
# the line (a line for the monitor), or is in the lines' buffer or given
# already (a line for the simulator, whose link refuses it as it comes).
KEPT, GIVEN = "kept", "given"
# Where the start of such a line for the simulator is while its end has not come.
IN_BUFFER, WRITING = "in the buffer", "writing"

READABLE = select.POLLIN | select.POLLHUP | select.POLLERR
WRITABLE = select.POLLOUT

USAGE = ("qrv_frontend.py [--command CMD]... [--stop] [--marker MARK] [--deadline SECONDS] "
         "PROGRAM [ARG]...")


class Output:
    """One of this program's outputs, written as its reader takes it: no
    write ever waits. What a write does not take now is kept in `data`. A
    write that fails (EPIPE: the reader has gone; ENOSPC, EIO) ends the
    output: what it keeps then, and all that comes after, is dropped."""

    def __init__(self, fd, name):
        self.name = name
        self.data = bytearray()
        self.error = None        # the errno of the write that failed
        self.dropped = 0         # bytes dropped
        self.line_start = True   # the last byte given is a newline (or none was given)
        self.written_start = True  # the last byte written is a newline (or none was)
        self.fd, self.chunked = self.writer(fd)
        if self.chunked:
            self.writable = select.poll()
            self.writable.register(self.fd, select.POLLOUT)

    @staticmethod
    def writer(fd):
        """The descriptor that the writes go to, and whether they go a chunk
        of PIPE_BUF at a time once poll says there is room. A regular file
        never makes a write wait. Any other output (a pipe, a terminal) is
        opened again, as a description of our own that never blocks: the
        one we share with others may block, and they may switch it either
        way. Where that cannot be done (a socket), a pipe or a socket takes
        a write of PIPE_BUF whenever poll says it is writable."""
        try:
            shared = os.fstat(fd)
        except OSError:
            return fd, False
        if stat.S_ISREG(shared.st_mode):
            return fd, False
        try:
            own = os.open("/proc/self/fd/%d" % fd,
                          os.O_WRONLY | os.O_NONBLOCK | os.O_NOCTTY | os.O_CLOEXEC)
        except OSError:
            return fd, True
        mine = os.fstat(own)
        if (mine.st_dev, mine.st_ino) != (shared.st_dev, shared.st_ino):
            os.close(own)
            return fd, True
        return own, False

    def write(self, data):
        if not data:
            return
        self.line_start = data[-1] == 10
        if self.error is not None:
            self.dropped += len(data)
            return
        if self.data or self.chunked:
            self.data += data
            self.flush()
            return
        # Nothing kept: written from where it is.
        try:
            n = os.write(self.fd, data)
        except BlockingIOError:
            n = 0
        except OSError as error:
            self.failed(error, len(data))
            return
        if n:
            self.written_start = data[n - 1] == 10
        if n < len(data):
            self.data += data[n:]

    def flush(self):
        """Writes what the reader takes now; False once the output has failed."""
        data = self.data
        while data:
            if self.chunked and not self.writable.poll(0):
                break
            try:
                n = os.write(self.fd, data[:select.PIPE_BUF] if self.chunked else data)
            except BlockingIOError:
                break
            except OSError as error:
                self.failed(error, 0)
                break
            if n:
                self.written_start = data[n - 1] == 10
            del data[:n]
        return self.error is None

    def failed(self, error, more):
        self.error = error.errno or errno.EIO
        self.dropped += len(self.data) + more
        self.data.clear()
        self.line_start = self.written_start

    def drop(self):
        """Drops what is kept; how much that was. What follows goes after the
        last byte written, on a line of its own if that ended none."""
        count = len(self.data)
        self.dropped += count
        self.data.clear()
        self.line_start = self.written_start
        return count

    @property
    def waiting(self):
        return bool(self.data)

    @property
    def lost(self):
        """Some output has not reached its reader."""
        return self.dropped > 0 or self.error is not None

    def failure(self):
        """Why the output cannot be written, as said in the front end's line."""
        if self.error == errno.EPIPE:
            return "the %s's reader has gone" % self.name
        return "the %s cannot be written (%s)" % (self.name, os.strerror(self.error))


# This program's standard output and error, through which every line of its
# own goes, after the monitor's output that came before it.
OUT = ERR = None


def say(text):
    """One line of the front end's own on standard error, on a line of its
    own after the monitor's output so far."""
    line = ("" if ERR.line_start else "\n") + "qrv_frontend: " + text + "\n"
    ERR.write(line.encode(errors="replace"))


def plural(count, word):
    return "%d %s%s" % (count, word, "" if count == 1 else "s")


def not_given(left):
    """The count of the lines not given that ends a line of the front end."""
    return " (%s not given)" % plural(left, "line") if left else ""


def ending_signal(wake):
    """The first SIGINT, SIGTERM or SIGHUP that has come since the last look,
    or None."""
    return next((n for n in arrived(wake) if n in ENDING_SIGNALS), None)


def drain(outputs, wait):
    """The last writes: what the outputs keep is written as their readers
    take it, while `wait`; an ending signal ends the wait. What is then left
    is dropped, and counted in one line, itself written only as far as
    standard error takes it now. The signal that ended the wait, or None."""
    number = None
    while wait:
        waiting = [output for output in outputs if output.waiting and output.flush()
                   and output.waiting]
        if not waiting:
            break
        poller = select.poll()
        poller.register(WAKE, select.POLLIN)
        for output in waiting:
            poller.register(output.fd, select.POLLOUT)
        if any(fd == WAKE for fd, _ in poller.poll()):
            number = ending_signal(WAKE)
            if number is not None:
                break
    for output in outputs:
        output.flush()
    left = ["%s of %s" % (plural(output.drop(), "byte"), "standard error" if output is ERR
                          else "the " + output.name)
            for output in outputs if output.waiting]
    if left:
        say("%s not taken by %s; dropped"
            % (" and ".join(left), "their readers" if len(left) > 1 else "its reader"))
        ERR.flush()
        ERR.drop()
    return number


class Parser(argparse.ArgumentParser):
    """A bad command line is one line on standard error and status 2; the
    help goes to standard output as every output does."""

    def error(self, message):
        say("%s (qrv_frontend.py --help tells the options)" % message)
        sys.exit(2)

    def _print_message(self, message, file=None):
        if message:
            (OUT if file is sys.stdout else ERR).write(message.encode(errors="replace"))


def deadline_value(text):
    try:
        value = float(text)
    except ValueError:
        value = math.nan
    if not math.isfinite(value) or value < 0:
        raise argparse.ArgumentTypeError("the deadline %r is not a number of seconds >= 0" % text)
    return value


def parse_arguments(argv):
    parser = Parser(usage=USAGE, prog="qrv_frontend.py",
                    description="Starts a simulator with two pipes and exchanges lines with it.")
    parser.add_argument("--command", "-c", action="append", dest="commands", metavar="CMD",
                        help="a monitor command given at the start; the commands given so "
                        "replace " + " and ".join(DEFAULT_COMMANDS) + " (repeatable)")
    parser.add_argument("--stop", action="store_true",
                        help="keep the simulator stopped at its monitor after a report of the "
                        "kernel, instead of resuming it with " + RESUME)
    parser.add_argument("--marker", default=":", metavar="MARK",
                        help="lines that start with MARK go to the monitor, MARK taken off "
                        "(default ':'; '' for none)")
    parser.add_argument("--deadline", type=deadline_value, default=10.0, metavar="SECONDS",
                        help="how long the simulator may take to end once it has been told "
                        "to exit, before it is killed (default 10; 0 for no limit)")
    parser.add_argument("program", nargs="?", metavar="PROGRAM", help="the simulator")
    parser.add_argument("arguments", nargs=argparse.REMAINDER, metavar="ARG",
                        help="its arguments after the two descriptor numbers")
    options = parser.parse_args(argv)
    if options.program is None:
        parser.error("no simulator given")
    # The marker is compared with the input's bytes as the terminal writes them.
    options.marker_bytes = os.fsencode(options.marker)
    if b"\n" in options.marker_bytes:
        parser.error("the marker %r is more than one line" % options.marker)
    for command in options.commands or []:
        if "\n" in command:
            parser.error("the command %r is more than one line" % command)
    if options.commands is None:
        options.commands = list(DEFAULT_COMMANDS)
    return options


class MonitorWatch:
    """The monitor's output as it comes: the first line of the latest report
    of the kernel, and the output since the last line given to the monitor,
    to quote what that line answered. Only the new output is searched for
    the ends of lines, and of a line only its start is kept."""

    def __init__(self):
        self.partial = b""          # the start of the line so far (KEPT_LINE + 1 bytes at most)
        self.after_banner = False
        self.report = None          # the first line of the latest report
        self.since = bytearray()    # the output since the last line given (its end counts)

    def mark(self):
        """A line has been given to the monitor: its answer starts here."""
        self.since.clear()

    def feed(self, data):
        since = self.since
        since += data
        if len(since) > 2 * KEPT_OUTPUT:
            del since[:-KEPT_OUTPUT]
        first = data.find(b"\n")
        if first < 0:
            if len(self.partial) <= KEPT_LINE:
                self.partial += data[:KEPT_LINE + 1 - len(self.partial)]
            return
        self.line(self.partial + data[:min(first, KEPT_LINE + 1)])
        last = data.rfind(b"\n")
        # The whole lines between: looked at one by one only where a report
        # may begin or go on.
        if last > first and (self.after_banner or BANNER_TEXT.search(data, first + 1, last)):
            for line in data[first + 1:last].split(b"\n"):
                self.line(line)
        self.partial = data[last + 1:last + 2 + KEPT_LINE]

    def line(self, line):
        line = line.strip()
        if len(line) <= KEPT_LINE and BANNER.fullmatch(line):
            self.after_banner = True
        elif self.after_banner and line:
            self.after_banner = False
            self.report = line[:KEPT_LINE].decode("latin-1")

    def answer(self):
        """What the last line given answered: the question the monitor asks
        after its last prompt, else the last line with text before that
        prompt and after the one before it ("" for nothing)."""
        text = self.since[-KEPT_OUTPUT:].decode("latin-1")
        end = text.rfind(PROMPT)
        if end >= 0:
            question = text[end + len(PROMPT):].strip()
            if question:
                return question.split("\n")[-1].strip()
            start = text.rfind(PROMPT, 0, end)
            text = text[start + len(PROMPT) if start >= 0 else 0:end]
        said = [line.strip() for line in text.split("\n") if line.strip()]
        return said[-1] if said else ""


def die_with_parent(parent):
    """In the simulator before it starts: SIGTERM when the front end dies."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        PR_SET_PDEATHSIG = 1
        libc.prctl(PR_SET_PDEATHSIG, int(signal.SIGTERM), 0, 0, 0)
    except (OSError, AttributeError):
        return  # no prctl: nothing tells the simulator
    if os.getppid() != parent:  # the front end died before the call
        os.kill(os.getpid(), signal.SIGTERM)


def interpreter_missing(program):
    """The interpreter named by the program's first line when the program is
    a script whose interpreter is not there, else None."""
    path = program if os.sep in program else shutil.which(program)
    if path is None:
        return None
    try:
        with open(path, "rb") as f:
            first = f.readline(4096)
    except OSError:
        return None
    if not first.startswith(b"#!"):
        return None
    words = first[2:].split()
    if not words:
        return None
    interpreter = os.fsdecode(words[0])
    return None if os.path.exists(interpreter) else interpreter


def shown(text, most=60):
    """A line as the front end quotes it: its start, a NUL as \\0."""
    text = text.decode(errors="replace").replace("\0", "\\0")
    return text if len(text) <= most else text[:most] + "..."


class FrontEnd:
    """The simulator, its pipes and the copying between them and here, in
    one loop that acts on what comes as it comes."""

    def __init__(self, options, wake):
        self.options = options
        self.marker = options.marker_bytes
        self.wake = wake
        self.out = OUT
        self.err = ERR
        # poll, not epoll: epoll refuses a regular file as input.
        self.poller = select.poll()
        self.masks = {}                     # what the poller watches
        sim_reads, self.to_sim = os.pipe()
        self.from_sim, sim_writes = os.pipe()
        self.ready_fd, sim_ready = os.pipe()
        monitor_reads, self.to_monitor = os.pipe()
        self.monitor_out, monitor_writes = os.pipe()
        ours = (self.to_sim, self.from_sim, self.ready_fd, self.to_monitor, self.monitor_out)
        for fd in ours:
            os.set_blocking(fd, False)
        argv = [options.program, str(sim_reads), str(sim_writes)] + options.arguments
        environment = dict(os.environ)
        environment[READY_VARIABLE] = str(sim_ready)
        parent = os.getpid()
        try:
            self.process = subprocess.Popen(argv, stdin=monitor_reads, stdout=monitor_writes,
                                            pass_fds=(sim_reads, sim_writes, sim_ready),
                                            close_fds=True, env=environment,
                                            start_new_session=True,
                                            preexec_fn=lambda: die_with_parent(parent))
        except OSError:
            for fd in ours:
                os.close(fd)
            raise
        finally:
            for fd in (sim_reads, sim_writes, sim_ready, monitor_reads, monitor_writes):
                os.close(fd)
        self.group = self.process.pid
        self.watch_monitor = MonitorWatch()
        # What the simulator has said on the ready pipe.
        self.records = b""                  # a record not yet whole
        self.state = AT_MONITOR             # it starts at its monitor
        self.waiting = False                # the monitor waits, every line given taken
        self.idle = False                   # it reads its pipe and has nothing to do
        self.records_gone = None            # when its records' pipe ended
        # The lines for the monitor.
        self.held = collections.deque()     # (line, who) not given yet
        self.held_cost = 0                  # what they cost (HELD_COST each and their bytes)
        self.held_user = 0                  # how many of them are the user's
        self.held_returns = 0               # how many of them are Returns
        self.to_monitor_data = bytearray()  # given, not yet in its pipe
        self.monitor_given = 0              # lines given to it
        self.last_given = None              # who gave the last of them
        self.resumed_by = None              # who gave the line that resumed the run
        self.interrupting = False           # a Return given since the run was resumed
        self.draining = False               # that Return is the front end's, at the bound
        self.held_said = False              # the input held at the bound has been said
        self.quitting = False               # a SIGQUIT passed on since the last stop
        self.quit_said = False              # a SIGQUIT said since the run last resumed
        self.asked = False                  # a line given to the monitor since it last stopped
        self.recorded = False               # a record has come: the monitor has its handlers
        self.start_left = len(options.commands)
        self.started = False                # the start commands are done with
        self.exit_given = False
        # The lines for the simulator.
        self.partial = bytearray()          # the input's line so far
        self.cut = None                     # that line is longer than its taker takes
        self.lines = bytearray()            # whole lines waiting for their turn, one after another
        self.lines_count = 0                # how many
        self.open_line = None               # where an overlong line is whose end has not come
        self.writing = bytearray()          # the rest of the line being given
        self.writing_line = False           # it is a line not given yet (not the end of one)
        self.input_open = True
        self.reading_input = True           # the input is read (below the bound of lines kept)
        # The session's end.
        self.ending = False                 # the simulator has been told to end
        self.end_by = None                  # the deadline of that end
        self.kills = []                     # (time, signal) to the group after a signal
        self.signal_number = None           # the signal that ended the session
        self.signal_again = False           # a later ending signal has been acted on
        self.killed = False                 # the front end killed the simulator
        self.told_left = False              # the lines not given have been counted
        self.dropped_lines = 0              # the user's lines dropped at an end at once
        self.incomplete = False             # ended with no one left to resume it
        self.judge_end = False              # the end's Return tells whether it is
        for command in options.commands:
            self.hold(os.fsencode(command), START)
        self.handlers = {self.wake: self.take_signals, self.monitor_out: self.copy_monitor,
                         self.ready_fd: self.take_records, self.from_sim: self.copy_lines,
                         0: self.take_input, self.out.fd: self.write_out,
                         self.err.fd: self.err.flush, self.to_sim: self.give_lines,
                         self.to_monitor: self.write_monitor}
        # The wake-up pipe, then the monitor's output and the records, which
        # may act on what it says, before the rest.
        self.order = collections.defaultdict(lambda: 3,
                                             {self.wake: 0, self.monitor_out: 1, self.ready_fd: 2})

    # -- the monitor's input

    def give_monitor(self, text, who):
        """Writes a line to the monitor's pipe (as much as it takes now)."""
        if self.to_monitor is None:
            return
        self.to_monitor_data += text + b"\n"
        self.monitor_given += 1
        self.waiting = False
        self.asked = True
        self.last_given = who
        if who == START:
            self.start_left -= 1
        self.watch_monitor.mark()
        if self.ending and who == OWN:
            if text == b"Exit":
                self.exit_given = True
                self.restart_deadline()
            elif self.judge_end:
                self.judged()
        self.write_monitor()

    def write_monitor(self):
        while self.to_monitor is not None and self.to_monitor_data:
            try:
                n = os.write(self.to_monitor, self.to_monitor_data)
            except BlockingIOError:
                break
            except OSError:  # the monitor has gone
                self.to_monitor_data.clear()
                break
            del self.to_monitor_data[:n]
        if self.to_monitor is not None and self.exit_given and not self.to_monitor_data:
            # Nothing follows Exit: the monitor's input ends.
            os.close(self.to_monitor)
            self.to_monitor = None

    def for_monitor(self, text, who):
        """A line for the monitor: a Return typed while the simulator runs
        goes at once, every other line when the monitor waits for it."""
        if (text == b"" and self.state != AT_MONITOR and not self.interrupting
                and self.to_monitor is not None):
            self.interrupting = True
            self.give_monitor(text, who)
            return
        self.hold(text, who)

    def hold(self, text, who):
        self.held.append((text, who))
        self.held_cost += len(text) + HELD_COST
        if who == USER:
            self.held_user += 1
        if not text:
            self.held_returns += 1

    def unhold(self, text, who):
        self.held_cost -= len(text) + HELD_COST
        if who == USER:
            self.held_user -= 1
        if not text:
            self.held_returns -= 1

    def return_held(self):
        """Who gave the first Return kept, that Return taken off the kept
        ones; None when none is kept."""
        if self.held_returns:
            for at, (text, who) in enumerate(self.held):
                if not text:
                    del self.held[at]
                    self.unhold(text, who)
                    return who
        return None

    def give_held(self):
        """The next line kept for the monitor, when it waits having taken
        every line given; once the lines that the front end stopped the run
        for are given, the run is resumed. A Return of the user's among them
        asks for the stop that the run is in already: it is not resumed."""
        while (self.held and self.state == AT_MONITOR and self.waiting
               and not self.to_monitor_data and self.to_monitor is not None):
            text, who = self.take_held()
            if self.draining and who == USER and not text:
                self.draining = False
            self.give_monitor(text, who)
        if (self.draining and not self.held and self.state == AT_MONITOR and self.waiting
                and not self.to_monitor_data and not self.ending):
            self.draining = False
            self.give_monitor(RESUME.encode(), OWN)

    def beyond_bound(self):
        """What the input beyond the bound waits for. Lines for the monitor
        kept while the simulator runs wait for a stop that may never come
        (Go-Forever with its pipe read never stops by itself): the front end
        stops the run with a Return of its own, as the end of the input does,
        gives the monitor the lines kept, and resumes the run with
        Go-Forever. Lines for the simulator that it does not read (it stands
        at its monitor, or runs without reading its pipe) wait for the user,
        whose next line may be among those not read: that is said once."""
        if self.held_user:
            if (self.state != AT_MONITOR and not self.interrupting
                    and self.to_monitor is not None):
                self.draining = True
                self.for_monitor(b"", OWN)
            return
        if self.state == READING or self.held_said:
            return
        if self.state == AT_MONITOR and not (self.waiting and not self.to_monitor_data):
            # The monitor has lines still to take (the start commands, a
            # resume): what it does with them decides what the input waits for.
            return
        self.held_said = True
        say("the input is held: %s read ahead wait for the simulator, which %s; the input is "
            "read on as they are taken (Ctrl-C ends the session)"
            % (plural(self.lines_count, "line"),
               "stands at its monitor" if self.state == AT_MONITOR
               else "runs without reading its lines"))

    def take_held(self):
        """The first line kept for the monitor, taken off the kept ones."""
        text, who = self.held.popleft()
        self.unhold(text, who)
        return text, who

    # -- the lines for the simulator

    def take_input(self):
        if self.ending or not self.input_open:
            return
        data = self.read(0)
        if data is None:
            return
        if not data:
            self.input_open = False
            if self.partial or self.cut:  # a last line without its newline is a line all the same
                self.line_ends()
            return
        marker = self.marker
        at, size = 0, len(data)
        while at < size:
            if not self.partial and self.cut is None:
                # A stretch of whole lines for the simulator, none of them too
                # long, goes into the lines' buffer as it is.
                stop = data.rfind(b"\n", at) + 1
                if marker:
                    if data.startswith(marker, at):
                        stop = at
                    elif stop > at:
                        monitor_line = data.find(b"\n" + marker, at, stop)
                        if monitor_line >= 0:
                            stop = monitor_line + 1
                if stop > at:
                    stretch = data[at:stop] if at or stop < size else data
                    lines = stretch.split(b"\n")
                    lines.pop()  # after the last newline
                    if max(map(len, lines)) <= LINK_LINE:
                        self.lines += stretch
                    else:
                        # A line the link refuses is kept as far as its refusal needs.
                        self.lines += b"".join(line[:LINK_LINE + 1] + b"\n" for line in lines)
                    self.lines_count += len(lines)
                    at = stop
                    continue
            newline = data.find(b"\n", at)
            end = size if newline < 0 else newline
            if self.cut is None:
                self.partial += data[at:end]
                self.bound_partial()
            if newline < 0:
                break
            self.line_ends()
            at = newline + 1

    def bound_partial(self):
        """A line longer than the monitor or the link takes keeps only what
        its refusal needs (one character more); the rest is dropped as it
        comes. A line for the simulator goes that far into the lines'
        buffer at once, so that the link refuses it as soon as it is its
        turn, and its end follows it when it comes."""
        partial, marker = self.partial, self.marker
        if marker and partial.startswith(marker):
            # One character more for a carriage return that is taken off.
            keep = len(marker) + MONITOR_LINE + 2
            if len(partial) > keep:
                del partial[keep:]
                self.cut = KEPT
        elif len(partial) > LINK_LINE + 1 and len(partial) >= len(marker):
            del partial[LINK_LINE + 1:]
            self.lines += partial
            self.lines_count += 1
            self.open_line = IN_BUFFER
            partial.clear()
            self.cut = GIVEN

    def line_ends(self):
        cut, self.cut = self.cut, None
        if cut == GIVEN:
            # The end of the line whose start is in the buffer or given.
            if self.open_line == IN_BUFFER:
                self.lines += b"\n"
            elif self.open_line == WRITING:
                self.writing_line = self.writing_line and bool(self.writing)
                self.writing += b"\n"
            self.open_line = None
            return
        line = bytes(self.partial)
        self.partial.clear()
        if self.marker and line.startswith(self.marker):
            text = line[len(self.marker):]
            if text.endswith(b"\r"):
                text = text[:-1]
            if b"\0" in text:
                # The monitor would take the line as far as its NUL.
                say('a line for the monitor holds a NUL character; refused: "%s"' % shown(line))
                return
            self.for_monitor(text, USER)
        else:
            self.lines += line + b"\n"
            self.lines_count += 1

    def give_lines(self):
        """Gives the next line while the simulator runs, reads its pipe and
        has nothing to do."""
        while self.to_sim is not None:
            if not self.writing:
                if not (self.lines and self.idle and self.state == READING):
                    break
                lines = self.lines
                end = lines.find(b"\n") + 1
                if end == 0:
                    # The start of an overlong line whose end has not come.
                    end = len(lines)
                    self.open_line = WRITING
                self.writing = lines[:end]
                del lines[:end]
                self.lines_count -= 1
                self.writing_line = True
                self.idle = False
            try:
                n = os.write(self.to_sim, self.writing)
            except BlockingIOError:
                break
            except OSError:  # the simulator's end of its pipe is closed
                self.close_to_sim()
                if not self.ending and self.lines_left():
                    self.end_session("the simulator has closed its pipe; ending it")
                break
            del self.writing[:n]
            if not self.writing:
                self.writing_line = False

    def close_to_sim(self):
        if self.to_sim is not None:
            os.close(self.to_sim)
            self.to_sim = None

    def lines_left(self):
        """The user's lines not given: for the simulator and for its monitor."""
        return (self.dropped_lines + self.lines_count + (1 if self.writing_line else 0)
                + self.held_user)

    # -- what the simulator says on the ready pipe

    def take_records(self):
        if self.ready_fd is None:
            return
        data = self.read(self.ready_fd)
        if data is None:
            return
        if not data:
            self.close_reader(self.ready_fd)
            self.ready_fd = None
            self.records_gone = time.monotonic()
            return
        if not self.records and data.count(b"\n") == len(data):
            # Only empty records: the simulator has nothing to do.
            if self.state == READING:
                self.idle = True
            return
        # What the monitor wrote before a record is in its pipe by then (a
        # report, a command's answer): it is read before the record. It is
        # no more than the pipe holds.
        for _ in range(KEPT_UNREAD // CHUNK):
            if not self.copy_monitor():
                break
        self.records += data
        *whole, self.records = self.records.split(b"\n")
        for record in whole:
            self.record(record)

    def record(self, record):
        kind, rest = record[:1], record[1:]
        if not self.recorded:
            self.recorded = True
            self.quit_said = False
        if kind == b"":
            if self.state == READING:
                self.idle = True
        elif kind in (b"S", b"E"):
            self.state, self.waiting, self.idle, self.asked = AT_MONITOR, False, False, False
            quit, self.quitting = self.quitting, False
            # A stop on SIGQUIT is said: the next SIGQUIT of the stop says nothing more.
            self.quit_said = quit
            if not self.ending:
                self.stopped(kind == b"E", quit)
            self.resumed_by = None
        elif kind == b"W":
            if self.state == AT_MONITOR and rest.isdigit():
                taken = int(rest)
                if taken == self.monitor_given and not self.waiting:
                    self.waiting = True
                    self.asked = False
                    self.monitor_waits()
        elif kind in (b"R", b"r"):
            self.state = READING if kind == b"R" else RUNNING
            self.idle = self.waiting = self.interrupting = self.quit_said = False
            self.draining = False
            self.resumed_by = self.last_given
            self.started = True
            if self.ending:
                if not self.exit_given:
                    # Interrupted (again), for the Exit to come: the end's Return
                    # still kept goes now.
                    if (b"", OWN) in self.held:
                        self.held.remove((b"", OWN))
                        self.unhold(b"", OWN)
                    self.for_monitor(b"", OWN)
                return
            # A Return kept while the monitor waited, behind the line that
            # resumed the run (the user's, or the front end's after a report
            # or the lines kept), was typed to stop the run: it goes now, as
            # one typed now would, and interrupts it.
            who = self.return_held()
            if who is not None:
                self.for_monitor(b"", who)
            if kind == b"r":
                say('the simulator runs without reading its lines (InEnv polling is off): "%s" '
                    'stops it, then "%sStart-Env" and "%s%s" resume it reading them'
                    % (self.options.marker, self.options.marker, self.options.marker, RESUME))

    def monitor_waits(self):
        """The monitor waits having taken every line given: said once when
        the start commands have left it there."""
        if self.started or self.start_left or self.last_given != START:
            return
        self.started = True
        answer = self.watch_monitor.answer()
        say("the simulator stands at its monitor after the start commands%s; the lines wait "
            'until "%s%s" resumes it'
            % (' ("%s")' % answer if answer else "", self.options.marker, RESUME))

    def stopped(self, on_report, quit):
        """The monitor has stopped the run: on a report the front end resumes
        it (unless told to keep it stopped, or a Return or SIGQUIT came with
        it); a stop by SIGQUIT, and any other stop that no line for the
        monitor asked for, is said."""
        if on_report:
            text = self.watch_monitor.report or "a report of the kernel"
            self.watch_monitor.report = None
            if self.options.stop or (self.interrupting and not self.draining) or quit:
                self.draining = False
                say('the simulator stopped at its monitor on "%s"; kept stopped (lines '
                    'starting with "%s" go to the monitor, "%s%s" resumes it)'
                    % (text, self.options.marker, self.options.marker, RESUME))
            else:
                say('the simulator stopped at its monitor on "%s"; resumed with %s'
                    % (text, RESUME))
                if not self.draining:  # else it resumes once the lines kept are given
                    self.for_monitor(RESUME.encode(), OWN)
        elif quit:
            say('the simulator stopped at its monitor on SIGQUIT; the lines wait until "%s%s" '
                'resumes it' % (self.options.marker, RESUME))
        elif self.resumed_by not in (None, USER) and not self.interrupting:
            say('the simulator stopped at its monitor; the lines wait until "%s%s" resumes it'
                % (self.options.marker, RESUME))

    # -- what the simulator writes

    def copy_lines(self):
        """Copies the simulator's lines; False when nothing more is there."""
        if self.from_sim is None:
            return False
        data = self.read(self.from_sim)
        if not data:
            if data is not None:
                self.close_reader(self.from_sim)
                self.from_sim = None
            return False
        self.out.write(data)
        if self.out.error is not None:
            self.output_failed()
        return True

    def write_out(self):
        self.out.flush()
        if self.out.error is not None:
            self.output_failed()

    def output_failed(self):
        """No one takes our output any more: the session ends as at the end
        of the input, at once."""
        if not self.ending:
            self.end_session(self.out.failure() + "; ending the session")

    def copy_monitor(self):
        """Copies the monitor's output to standard error; False when nothing
        more is there."""
        if self.monitor_out is None:
            return False
        data = self.read(self.monitor_out)
        if not data:
            if data is not None:
                self.close_reader(self.monitor_out)
                self.monitor_out = None
            return False
        self.err.write(data)
        self.watch_monitor.feed(data)
        return True

    @staticmethod
    def read(fd):
        """What fd has, b"" at its end, None when it has nothing now."""
        try:
            return os.read(fd, CHUNK)
        except BlockingIOError:
            return None
        except OSError:
            return b""

    def close_reader(self, fd):
        if fd != 0:
            os.close(fd)

    # -- signals

    def take_signals(self):
        for number in arrived(self.wake):
            if number in ENDING_SIGNALS:
                self.interrupted(number)
            elif number == signal.SIGQUIT:
                self.quit()
        # Among them a SIGCHLD: has the simulator ended?
        self.process.poll()

    def interrupted(self, number):
        """SIGINT, SIGTERM or SIGHUP: the first gives the monitor a Return and
        Exit at once and the group its signals after the grace; the next
        kills the group at once."""
        name = signal.Signals(number).name
        if self.signal_number is not None:
            if not self.signal_again:
                self.signal_again = True
                first = self.signal_number
                say("%s received %s; killing the simulator"
                    % (name, "again" if number == first else
                       "after " + signal.Signals(first).name))
                self.kill_group(signal.SIGKILL)
                self.kills = []
            return
        self.signal_number = number
        self.judge_end = False  # said as the end by a signal, whatever the state
        say("%s received; ending the simulator%s" % (name, not_given(self.lines_left())))
        self.told_left = True
        self.ending = True
        self.drop_waiting()
        if not self.exit_given and self.to_monitor is not None:
            self.give_monitor(b"", OWN)
            self.give_monitor(b"Exit", OWN)
        self.end_by = None
        now = time.monotonic()
        self.kills = [(now + GRACE, signal.SIGTERM), (now + GRACE * 1.5, signal.SIGKILL)]

    def quit(self):
        """Ctrl-\\: passed on to the simulator's group, as a terminal would,
        so that its monitor stops the run; the stop is said. Before the
        simulator's first record it may not have its handler yet, and a
        monitor that has stopped and been given no line since (it waits for
        one, or is about to) has no run to stop: that is said instead, and
        the signal not passed on, which would stop the next run at once.
        However many come, one line per stop: once passed on, the next are
        not until the stop has come, and the line at the monitor is said once
        until the run resumes."""
        if not self.recorded:
            if not self.quit_said:
                self.quit_said = True
                say("SIGQUIT received before the simulator has started its monitor; not "
                    "passed on")
            return
        if self.state == AT_MONITOR and not self.asked and not self.ending:
            if not self.quit_said:
                self.quit_said = True
                say('SIGQUIT received with the simulator at its monitor; the lines wait until '
                    '"%s%s" resumes it' % (self.options.marker, RESUME))
            return
        if self.quitting:
            return
        self.quitting = True
        self.kill_group(signal.SIGQUIT)

    def drop_waiting(self):
        """Nothing more is given: the lines waiting are not given, and the
        input is no longer read."""
        self.dropped_lines = self.lines_left()
        self.input_open = False
        self.close_to_sim()
        self.lines.clear()
        self.lines_count = 0
        self.open_line = None
        self.writing.clear()
        self.writing_line = False
        self.held.clear()
        self.held_cost = self.held_user = self.held_returns = 0

    def kill_group(self, number):
        try:
            os.killpg(self.group, number)
            if number == signal.SIGTERM:
                os.killpg(self.group, signal.SIGCONT)  # a stopped simulator acts on it
        except OSError:
            pass
        if number == signal.SIGKILL:
            self.killed = True

    # -- the session's end

    def end_session(self, why=None, at_once=True):
        """Tells the simulator to end: a Return (at once while it runs) and
        Exit, the lines for the monitor still kept given before it unless at
        once. why: the front end's line that says so, with the lines not given
        counted."""
        if self.ending:
            return
        if why is not None:
            say(why + not_given(self.lines_left()))
            self.told_left = True
        self.ending = True
        if at_once:
            self.drop_waiting()
        else:
            self.input_open = False
            self.close_to_sim()
        self.for_monitor(b"", OWN)
        self.hold(b"Exit", OWN)
        if self.ready_fd is None:
            # No records tell when the monitor waits: everything goes at once.
            while self.held:
                self.give_monitor(*self.take_held())

    def restart_deadline(self):
        if self.options.deadline > 0 and self.signal_number is None:
            self.end_by = time.monotonic() + self.options.deadline

    def check_end(self):
        """Ends the simulator once the input has ended and every line is
        answered, or no one is left to let it take the lines still waiting:
        it stands at its monitor with every line for it read, or runs without
        reading its pipe with no Return on the way to the lines for its
        monitor."""
        if self.ending or self.input_open:
            return
        lines = bool(self.lines or self.writing)
        if self.state == READING:
            begin = not lines and self.idle
        elif self.state == AT_MONITOR:
            # A command still running may resume it and let the lines be taken; a stop of the
            # front end's own, for the lines kept beyond the bound, is resumed first.
            begin = not self.draining and not self.held and (self.waiting or not lines)
        else:
            begin = not (self.held and self.interrupting)
        if begin:
            self.judge_end = True
            self.end_session(at_once=False)

    def judged(self):
        """The end's Return reaches the simulator: when it does not run
        reading its pipe then, no one was left to resume it, which is said."""
        self.judge_end = False
        if self.state == READING:
            return
        self.incomplete = True
        say("the input has ended with the simulator %s; ending it%s"
            % ("stopped at its monitor" if self.state == AT_MONITOR
               else "running without reading its lines",
               not_given(self.lines_left())))
        self.told_left = True

    def timers(self):
        """Acts on what is due; the time of the next, or None."""
        if not self.kills and self.end_by is None and self.records_gone is None:
            return None
        now = time.monotonic()
        due = []
        if self.kills and self.kills[0][0] <= now:
            _, number = self.kills.pop(0)
            self.kill_group(number)
        if self.kills:
            due.append(self.kills[0][0])
        if self.end_by is not None:
            if self.out.waiting or self.err.waiting:
                # The simulator waits for our readers, not for itself.
                self.restart_deadline()
            if self.end_by <= now and not self.killed:
                say("the simulator did not end within %g s; killed" % self.options.deadline)
                self.kill_group(signal.SIGKILL)
                self.end_by = None
            else:
                due.append(self.end_by)
        if self.records_gone is not None and not self.ending:
            if self.records_gone + GRACE <= now:
                # The simulator lives on without telling its state.
                self.incomplete = True
                self.end_session("the simulator has closed its records' pipe; ending it")
            else:
                due.append(self.records_gone + GRACE)
        return min(due) if due else None

    # -- the loop

    def watch_all(self):
        """What the next wait watches: the wake-up pipe; the simulator's
        outputs while our own readers keep up with them; the input while it
        is open and read (see bound); our outputs while they hold data, and
        the pipes into the simulator while they hold a line's rest."""
        masks = {self.wake: READABLE}
        if self.input_open and not self.ending and self.reading_input:
            masks[0] = READABLE
        if self.from_sim is not None and len(self.out.data) <= KEPT_UNREAD:
            masks[self.from_sim] = READABLE
        if len(self.err.data) <= KEPT_UNREAD:
            if self.monitor_out is not None:
                masks[self.monitor_out] = READABLE
            if self.ready_fd is not None:
                masks[self.ready_fd] = READABLE
        if self.out.data:
            masks[self.out.fd] = WRITABLE
        if self.err.data:
            masks[self.err.fd] = WRITABLE
        if self.writing and self.to_sim is not None:
            masks[self.to_sim] = WRITABLE
        if self.to_monitor_data and self.to_monitor is not None:
            masks[self.to_monitor] = WRITABLE
        if masks != self.masks:
            for fd in self.masks.keys() - masks.keys():
                self.poller.unregister(fd)
            for fd, mask in masks.items():
                if self.masks.get(fd) != mask:
                    self.poller.register(fd, mask)
            self.masks = masks

    def run(self):
        self.state_changed()
        poll = self.poller.poll
        while self.process.returncode is None:
            self.watch_all()
            due = self.timers()
            events = poll(None if due is None
                          else max(0, math.ceil((due - time.monotonic()) * 1000)))
            # A signal is acted on before the input that came after it (a
            # Ctrl-\ before a line that resumes the run must not stop it).
            if unseen():
                self.take_signals()
            if len(events) > 1:
                events.sort(key=lambda event: self.order[event[0]])
            for fd, _ in events:
                if fd in self.masks:
                    self.handlers[fd]()
            self.state_changed()
        return self.finish()

    def state_changed(self):
        """What follows from the state: the next lines given, the end, the
        input read or held at the bound."""
        self.give_held()
        self.give_lines()
        self.check_end()
        self.give_held()
        self.bound()

    def bound(self):
        """The input is read while what is kept of it is below the bound, and
        once the bound was passed, from when it is back at half of it; beyond
        it, what the lines kept wait for is seen to."""
        if not self.input_open or self.ending:
            return
        kept = len(self.lines) + self.held_cost + len(self.partial)
        if kept > KEPT_AHEAD:
            self.reading_input = False
        elif kept <= KEPT_AHEAD // 2:
            self.reading_input = True
            self.held_said = False
        if not self.reading_input:
            self.beyond_bound()

    def finish(self):
        """The simulator has ended: what it wrote before is copied, the rest
        of its group ended, its end said, and our outputs written."""
        status = self.process.returncode
        # What it wrote is in its pipes; what the rest of its group may write
        # on is not waited for.
        for copy in (self.copy_lines, self.copy_monitor):
            for _ in range(KEPT_UNREAD // CHUNK):
                if not copy():
                    break
        for fd in (self.from_sim, self.monitor_out, self.ready_fd):
            if fd is not None:
                self.close_reader(fd)
        if self.to_monitor is not None:
            os.close(self.to_monitor)
            self.to_monitor = None
        self.close_to_sim()
        self.end_group()
        left = self.lines_left()
        counted = not_given(left) if not self.told_left else ""
        if self.killed or (self.signal_number is not None and status == -signal.SIGTERM):
            if counted:
                say("the simulator has ended" + counted)
        elif status < 0:
            say("the simulator was killed by %s%s" % (signal_name(-status), counted))
        elif not self.exit_given:
            say("the simulator has ended by itself with status %d%s" % (status, counted))
        elif status != 0 or counted:
            say("the simulator has ended with status %d%s" % (status, counted))
        # After a signal the readers are not waited for.
        number = drain((self.out, self.err), wait=self.signal_number is None)
        if self.signal_number is None:
            self.signal_number = number
        if self.signal_number is not None:
            return 128 + self.signal_number
        status = 128 - status if status < 0 else status
        if status == 0 and (left or self.incomplete or self.out.lost or self.err.lost):
            return INCOMPLETE
        return status

    def end_group(self):
        """What is left of the simulator's process group (its children, when
        it is a script) is sent SIGTERM, and SIGKILL after the grace."""
        try:
            os.killpg(self.group, 0)
        except OSError:
            return
        for number in (signal.SIGTERM, signal.SIGCONT):
            try:
                os.killpg(self.group, number)
            except OSError:
                return
        end = time.monotonic() + GRACE
        while time.monotonic() < end:
            try:
                os.killpg(self.group, 0)
            except OSError:
                return
            # A second signal does not wait for the grace.
            ready = select.select([self.wake], [], [], 0.02)[0]
            number = ending_signal(self.wake) if ready else None
            if number is not None:
                if self.signal_number is None:
                    self.signal_number = number
                break
        try:
            os.killpg(self.group, signal.SIGKILL)
        except OSError:
            pass


def signal_name(number):
    try:
        return signal.Signals(number).name
    except ValueError:
        return "signal %d" % number


def alone(status):
    """The end of a run without a session (the help, a bad command line, a
    simulator that cannot be started): our outputs written, the status."""
    if OUT.error is not None:
        say(OUT.failure())
    number = drain((OUT, ERR), wait=True)
    if number is not None:
        return 128 + number
    return INCOMPLETE if status == 0 and (OUT.lost or ERR.lost) else status


def main(argv):
    global OUT, ERR
    OUT, ERR = Output(1, "output"), Output(2, "standard error")
    try:
        options = parse_arguments(argv)
    except SystemExit as end:  # the help, or a bad command line (said)
        return alone(end.code or 0)
    try:
        front_end = FrontEnd(options, WAKE)
    except FileNotFoundError:
        interpreter = interpreter_missing(options.program)
        if interpreter is not None:
            say("%s: interpreter not found: %s" % (options.program, interpreter))
        else:
            say("%s: no such program" % options.program)
        status = 127
    except OSError as error:
        say("%s: cannot be run: %s" % (options.program, error.strerror or error))
        status = 126
    else:
        return front_end.run()
    return alone(status)


if __name__ == "__main__":
    status = main(sys.argv[1:])
    # The interpreter's end puts the default handlers back: a signal that
    # comes then waits, blocked, and the status stays the session's.
    signal.pthread_sigmask(signal.SIG_BLOCK, TAKEN_SIGNALS)
    sys.exit(status)
