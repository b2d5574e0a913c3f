#!/usr/bin/env python3
"""The graphical front end's stand-in for the Q.2971 simulator with a front end.

Starts the simulator with two pipes that it inherits and whose descriptor
numbers are its first two arguments (the one it reads from, then the one it
writes to), gives its monitor the commands "Start-Env" and "Go-Forever" (or,
in their place, those given with --command) on its standard input, copies
the lines of this program's standard input to the simulator and the
simulator's lines to this program's standard output. The monitor's output
goes to standard error.

Lines are given as they would be typed one after the other with time
between them: the next line goes to the simulator only once it runs and has
nothing ready. The simulator says so on a third pipe, named to it in the
environment (QRV_FRONTEND_READY_FD), in records of a line each: an empty one
each time it has taken a line and has nothing left to do; "S" when its
monitor stops the run ("E" when a report of the kernel stopped it); "W<n>"
when the monitor waits for a line of its input, having taken n of them; "R"
when it resumes the run, "r" when it resumes it without reading the pipe.
So the front end knows from the simulator, not from the monitor's text,
whether the simulator runs or stands at its monitor, and whether the monitor
has read every line given to it.

The front end stands for the user at the monitor. When the simulator stops
at its monitor on a report of the kernel (a warning or an error), the front
end says so in one line on standard error and resumes it with "Go-Forever";
with --stop it keeps it stopped instead. A line that starts with the marker
(":" unless --marker gives another) goes to the monitor's input at once, the
marker taken off: ":List-Process -", ":Go-Forever", and ":" alone is a
Return, which interrupts a run. Lines wait while the simulator stands at its
monitor. Should the start commands leave it there (a command that does not
resume it, a mistyped one, a command file not found), or resume it without
reading the pipe, the front end says so at once in one line.

When the input ends, the lines still waiting are given as before and, once
the simulator has answered the last of them, its monitor is given a Return
and "Exit", its pipe and its standard input are closed; the simulator is
killed only when it has not ended within the deadline after that. Should the
input end while the simulator stands at its monitor with every monitor line
read (kept stopped, or stopped by a Return or a command from a marker line),
or while it runs without reading its pipe, no one is left to resume it: it
is ended at once, and the lines not given are counted on standard error.

SIGINT, SIGTERM and SIGHUP end the simulator in the same way at once. The
simulator does not outlive the front end: should the front end die without
ending it, the simulator is sent SIGTERM.

The exit status is the simulator's; 3 when the session ended with lines not
given although the simulator's status is 0; 128 + N after signal N (SIGINT,
SIGTERM, SIGHUP) to the front end, or when the simulator died of signal N;
127 when the program is not found, 126 when it cannot be run, and 2 for a
bad command line. Every such end is said in one line on standard error.

    qrv_frontend.py [--command CMD]... [--stop] [--marker MARK]
                    [--deadline SECONDS] PROGRAM [ARG]...
"""

import argparse
import collections
import ctypes
import errno
import math
import os
import re
import select
import selectors
import signal
import subprocess
import sys
import time

DEFAULT_COMMANDS = ["Start-Env", "Go-Forever"]
RESUME = "Go-Forever"
READY_VARIABLE = "QRV_FRONTEND_READY_FD"
# The status of a session that ended with lines not given.
LINES_NOT_GIVEN = 3
# The signals that end a session as Ctrl-C does.
ENDING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)

# What the monitor writes: its prompt, and the banner line that opens a
# report of the kernel (the report's first line follows it).
PROMPT = "Command : "
BANNER = re.compile(r"\*+ (WARNING|ERROR|ASSERTION) \*+")
# How much of the monitor's latest output is kept to quote from.
KEPT_OUTPUT = 16384

USAGE = ("qrv_frontend.py [--command CMD]... [--stop] [--marker MARK] [--deadline SECONDS] "
         "PROGRAM [ARG]...")


def say(text, after=""):
    """One line of the front end's own on standard error; after: the
    monitor's output so far on its last line, which the line does not join."""
    try:
        print(("\n" if after else "") + "qrv_frontend: " + text, file=sys.stderr, flush=True)
    except OSError:
        pass


def plural(count, word):
    return "%d %s%s" % (count, word, "" if count == 1 else "s")


class Parser(argparse.ArgumentParser):
    """A bad command line is one line on standard error and status 2."""

    def error(self, message):
        say("%s (qrv_frontend.py --help tells the options)" % message)
        sys.exit(2)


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
                        "to exit, before it is killed (default 10)")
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
    of the kernel, and the latest output, to quote what a command answered."""

    def __init__(self):
        self.partial = ""        # the line so far
        self.after_banner = False
        self.report = None       # the first line of the latest report
        self.kept = ""           # the latest output

    def feed(self, text):
        self.kept = (self.kept + text)[-KEPT_OUTPUT:]
        lines = (self.partial + text).split("\n")
        self.partial = lines.pop()
        for line in lines:
            if BANNER.fullmatch(line.strip()):
                self.after_banner = True
            elif self.after_banner and line.strip():
                self.after_banner = False
                self.report = line.strip()

    def last_answer(self):
        """What the last command answered: the last line with text that the
        monitor wrote before its last prompt and after the one before, or
        the question it asks after its last prompt ("" for nothing)."""
        end = self.kept.rfind(PROMPT)
        if end < 0:
            return ""
        question = self.kept[end + len(PROMPT):].strip()
        if question:
            return question.split("\n")[-1].strip()
        start = self.kept.rfind(PROMPT, 0, end)
        start = 0 if start < 0 else start + len(PROMPT)
        answer = [line.strip() for line in self.kept[start:end].split("\n") if line.strip()]
        return answer[-1] if answer else ""


def write_all(fd, data):
    view = memoryview(data)
    while view:
        n = os.write(fd, view)
        view = view[n:]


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


class Ended(Exception):
    """A signal that ends the session."""

    def __init__(self, number):
        super().__init__(number)
        self.number = number


def on_ending_signal(number, frame):
    # Once: a second signal of these ends the front end by its default
    # action, and the simulator with it (it is told of its parent's death).
    for each in ENDING_SIGNALS:
        signal.signal(each, signal.SIG_DFL)
    raise Ended(number)


class FrontEnd:
    """The simulator, its pipes and the copying between them and here."""

    def __init__(self, options):
        self.options = options
        self.marker = options.marker_bytes
        sim_reads, self.to_sim = os.pipe()
        self.from_sim, sim_writes = os.pipe()
        self.ready_fd, sim_ready = os.pipe()
        monitor_reads, self.to_monitor = os.pipe()
        for fd in (self.to_sim, self.from_sim, self.ready_fd, self.to_monitor):
            os.set_inheritable(fd, False)
        os.set_blocking(self.to_sim, False)
        os.set_blocking(self.to_monitor, False)
        argv = [options.program, str(sim_reads), str(sim_writes)] + options.arguments
        environment = dict(os.environ)
        environment[READY_VARIABLE] = str(sim_ready)
        parent = os.getpid()
        try:
            self.process = subprocess.Popen(argv, stdin=monitor_reads, stdout=subprocess.PIPE,
                                            pass_fds=(sim_reads, sim_writes, sim_ready),
                                            close_fds=True, env=environment,
                                            preexec_fn=lambda: die_with_parent(parent))
        except OSError:
            for fd in (self.to_sim, self.from_sim, self.ready_fd, self.to_monitor):
                os.close(fd)
            raise
        finally:
            for fd in (sim_reads, sim_writes, sim_ready, monitor_reads):
                os.close(fd)
        self.monitor_out = self.process.stdout.fileno()
        self.watch_monitor = MonitorWatch()
        # poll, not epoll: epoll refuses a regular file, and the input may
        # be one (a file of lines given with "<").
        self.selector = selectors.PollSelector()
        # The monitor's input.
        self.monitor_pending = bytearray()  # given, not yet written
        self.monitor_given = 0              # lines given to it
        self.close_monitor = False          # its input ends once written
        # The lines to the simulator.
        self.typed = b""                    # input not yet a whole line
        self.lines = collections.deque()    # whole lines waiting for their turn
        self.writing = b""                  # the rest of the line being given
        self.input_open = True
        self.output_open = True             # someone reads our output
        # What the simulator has said on the ready pipe.
        self.records = b""                  # a record not yet whole
        self.running = False                # it runs (it starts at its monitor)
        self.reads_pipe = False             # and reads its pipe while it runs
        self.ready = False                  # it has nothing to do
        self.taken = None                   # lines taken by the waiting monitor
        self.started = False                # the start commands are done with
        self.ending = None                  # the time by which it must have ended
        self.told_left = False              # the lines not given have been counted
        self.signal_number = None           # the signal that ended the session

    # -- the monitor's input

    def monitor(self, text):
        """Gives the monitor a line; written as the monitor reads it."""
        if self.to_monitor is None or self.close_monitor:
            return
        self.monitor_pending += text + b"\n"
        self.monitor_given += 1
        self.write_monitor()

    def write_monitor(self):
        while self.to_monitor is not None and self.monitor_pending:
            try:
                n = os.write(self.to_monitor, self.monitor_pending)
            except BlockingIOError:
                break
            except OSError:  # the monitor has gone
                self.monitor_pending.clear()
                break
            del self.monitor_pending[:n]
        if self.to_monitor is None:
            return
        if not self.monitor_pending and self.close_monitor:
            self.watch(self.to_monitor, None)
            os.close(self.to_monitor)
            self.to_monitor = None
        else:
            self.watch(self.to_monitor, selectors.EVENT_WRITE if self.monitor_pending else None)

    def monitor_waits(self):
        """The simulator stands at its monitor, which has read every line
        given to it and waits for the next."""
        return (not self.running and self.taken == self.monitor_given
                and not self.monitor_pending)

    def end_simulator(self, why=None):
        """A Return interrupts a running monitor (one at its prompt takes it
        as an empty command), then Exit, and the end of its input and of
        its pipe. why: the front end's line that says so, with the lines not
        given counted."""
        if self.ending is not None:
            return
        if why is not None:
            left = self.lines_left()
            say(why + (" (%s not given)" % plural(left, "line") if left else ""),
                self.watch_monitor.partial)
            self.told_left = True
        self.ending = time.monotonic() + self.options.deadline
        self.monitor(b"")
        self.monitor(b"Exit")
        self.close_monitor = True
        self.write_monitor()
        self.close_to_sim()

    def lines_left(self):
        return len(self.lines) + (1 if self.writing else 0)

    # -- the lines to the simulator

    def watch(self, fd, events):
        """Watches fd for events (a selectors mask), or no longer (None)."""
        try:
            self.selector.unregister(fd)
        except KeyError:
            pass
        if events:
            self.selector.register(fd, events)

    def close_to_sim(self):
        if self.to_sim is not None:
            self.watch(self.to_sim, None)
            os.close(self.to_sim)
            self.to_sim = None

    def take_input(self, data):
        """Whole lines of the input: a marker's line to the monitor at once,
        the others in line for the simulator."""
        self.typed += data
        *whole, self.typed = self.typed.split(b"\n")
        for line in whole:
            if self.marker and line.startswith(self.marker):
                self.monitor(line[len(self.marker):])
            else:
                self.lines.append(line + b"\n")

    def end_of_input(self):
        self.input_open = False
        self.watch(0, None)
        if self.typed:  # a last line without its newline is a line all the same
            self.take_input(b"\n")

    def give(self):
        """Gives the next line while the simulator runs, reads its pipe and
        has nothing to do; ends it once the input has ended and every line
        is answered, or no one is left to let it take them."""
        while self.to_sim is not None:
            if not self.writing:
                if not (self.running and self.reads_pipe and self.ready and self.lines):
                    break
                self.writing = self.lines.popleft()
                self.ready = False
            try:
                n = os.write(self.to_sim, self.writing)
            except BlockingIOError:
                break
            except BrokenPipeError:
                self.close_to_sim()
                break
            self.writing = self.writing[n:]
        if self.to_sim is not None:
            self.watch(self.to_sim, selectors.EVENT_WRITE if self.writing else None)
        if self.input_open or self.ending is not None:
            return
        if self.to_sim is None:
            self.end_simulator()  # its pipe is gone
        elif self.running and self.reads_pipe:
            if self.ready and not self.lines and not self.writing:
                self.end_simulator()  # every line answered
        elif self.running:
            self.end_simulator(why="the input has ended with the simulator running without "
                               "reading its lines; ending it")
        elif self.monitor_waits():
            # No one is left to resume it: waiting for its answers would be
            # waiting for ever.
            self.end_simulator(why="the input has ended with the simulator stopped at its "
                               "monitor; ending it")

    # -- what the simulator says on the ready pipe

    def take_records(self):
        """Acts on the records of the ready pipe; False once it has ended."""
        data = self.read(self.ready_fd)
        if not data:
            return False
        self.records += data
        *whole, self.records = self.records.split(b"\n")
        if whole:
            self.drain_monitor()
        for record in whole:
            self.record(record)
        return True

    def drain_monitor(self):
        """What the monitor wrote before a record is in its pipe by then (a
        report, a command's answer): it is read before the record."""
        os.set_blocking(self.monitor_out, False)
        try:
            while self.copy_monitor():
                pass
        except BlockingIOError:
            pass
        finally:
            os.set_blocking(self.monitor_out, True)

    def record(self, record):
        kind, rest = record[:1], record[1:]
        if kind == b"":
            self.ready = True
        elif kind in (b"S", b"E"):
            self.running, self.ready, self.taken = False, False, None
            if kind == b"E":
                self.stopped_on_report()
        elif kind == b"W":
            self.taken = int(rest) if rest.isdigit() else None
            if self.monitor_waits() and not self.started:
                self.started = True
                answer = self.watch_monitor.last_answer()
                say("the simulator stands at its monitor after the start commands%s; the lines "
                    'wait until "%s%s" resumes it'
                    % (' ("%s")' % answer if answer else "", self.options.marker, RESUME),
                    self.watch_monitor.partial)
        elif kind in (b"R", b"r"):
            self.running, self.ready, self.taken = True, False, None
            self.reads_pipe = kind == b"R"
            self.started = True
            if not self.reads_pipe and self.ending is None:
                say('the simulator runs without reading its lines (InEnv polling is off): "%s" '
                    'stops it, then "%sStart-Env" and "%s%s" resume it reading them'
                    % (self.options.marker, self.options.marker, self.options.marker, RESUME),
                    self.watch_monitor.partial)

    def stopped_on_report(self):
        if self.ending is not None:
            return
        text = self.watch_monitor.report or "a report of the kernel"
        self.watch_monitor.report = None
        if self.options.stop:
            say('the simulator stopped at its monitor on "%s"; kept stopped (lines starting with '
                '"%s" go to the monitor, "%s%s" resumes it)'
                % (text, self.options.marker, self.options.marker, RESUME),
                self.watch_monitor.partial)
        else:
            say('the simulator stopped at its monitor on "%s"; resumed with %s' % (text, RESUME),
                self.watch_monitor.partial)
            self.monitor(RESUME.encode())

    # -- what the simulator writes

    def copy_lines(self):
        """Copies the simulator's lines; False once its pipe has ended."""
        data = self.read(self.from_sim)
        if not data:
            return False
        if self.output_open:
            try:
                write_all(1, data)
            except OSError:
                # No one reads our output any more: end as when the input ends.
                self.output_open = False
                if self.input_open:
                    self.end_of_input()
        return True

    def copy_monitor(self):
        """Copies the monitor's output to standard error; False once it has
        ended."""
        data = self.read(self.monitor_out)
        if not data:
            return False
        try:
            write_all(2, data)
        except OSError:
            pass
        self.watch_monitor.feed(data.decode("latin-1"))
        return True

    @staticmethod
    def read(fd):
        """What fd has, b"" at its end; BlockingIOError for a non-blocking
        one with nothing."""
        while True:
            try:
                return os.read(fd, 65536)
            except BlockingIOError:
                raise
            except OSError as error:
                if error.errno != errno.EINTR:
                    return b""

    # -- the session

    def run(self):
        for command in self.options.commands:
            self.monitor(os.fsencode(command))
        self.selector.register(0, selectors.EVENT_READ)
        readers = {self.from_sim: self.copy_lines, self.monitor_out: self.copy_monitor,
                   self.ready_fd: self.take_records}
        for fd in readers:
            self.selector.register(fd, selectors.EVENT_READ)
        # Until both outputs of the simulator have ended, or the deadline.
        while self.from_sim in readers or self.monitor_out in readers:
            try:
                if not self.step(readers):
                    break
            except Ended as ended:
                self.interrupted(ended.number)
        return self.finish()

    def step(self, readers):
        """Waits for what comes and acts on it; False after the deadline."""
        timeout = None if self.ending is None else max(0.0, self.ending - time.monotonic())
        events = self.selector.select(timeout)
        if not events and self.ending is not None and time.monotonic() >= self.ending:
            return False
        # The monitor's output before the records, which may quote it.
        for key, _ in sorted(events, key=lambda event: event[0].fd != self.monitor_out):
            if key.fd == 0:
                data = self.read(0)
                if data:
                    self.take_input(data)
                else:
                    self.end_of_input()
            elif key.fd == self.to_monitor:
                self.write_monitor()
            elif key.fd in readers:
                if not readers[key.fd]():
                    self.watch(key.fd, None)
                    del readers[key.fd]
        # Also gives the rest of a line when the pipe takes more.
        self.give()
        return True

    def interrupted(self, number):
        """SIGINT, SIGTERM or SIGHUP: the simulator is ended at once; the
        session goes on until it has ended, or the deadline."""
        self.signal_number = number
        if self.input_open:
            self.input_open = False
            self.watch(0, None)
        self.end_simulator(why="%s received; ending the simulator" % signal.Signals(number).name)

    def wait_for_simulator(self):
        """Until the simulator has ended, or the deadline; what is still for
        the monitor is written while it may be read."""
        while self.process.poll() is None:
            left = self.ending - time.monotonic()
            if left <= 0:
                return
            if self.to_monitor is not None and self.monitor_pending:
                writable = select.poll()
                writable.register(self.to_monitor, select.POLLOUT)
                if writable.poll(left * 1000):
                    self.write_monitor()
                continue
            try:
                self.process.wait(left)
            except subprocess.TimeoutExpired:
                pass

    def finish(self):
        """Waits for the simulator until the deadline, kills it after."""
        # The simulator ended its output first: tell it to exit all the same.
        self.end_simulator()
        try:
            self.wait_for_simulator()
        except Ended as ended:  # told to end while the simulator ends: at once
            self.signal_number = ended.number
        if self.process.poll() is None:
            if self.signal_number is None:
                say("the simulator did not end within %g s; killed" % self.options.deadline,
                    self.watch_monitor.partial)
            self.process.kill()
            self.process.wait()
        if self.to_monitor is not None:
            self.watch(self.to_monitor, None)
            os.close(self.to_monitor)
            self.to_monitor = None
        # What the simulator wrote before it ended and is not copied yet (after
        # the deadline or an interrupt): its lines, then its monitor's output.
        for fd, copy in ((self.from_sim, self.copy_lines), (self.monitor_out, self.copy_monitor)):
            os.set_blocking(fd, False)
            try:
                while copy():
                    pass
            except BlockingIOError:
                pass
        for fd in (self.from_sim, self.ready_fd):
            os.close(fd)
        self.process.stdout.close()
        status = self.process.returncode
        status = 128 - status if status < 0 else status
        # Lines that the simulator ended without, not said yet: it ended of itself.
        left = self.lines_left()
        if left and not self.told_left:
            say("the simulator has ended (%s not given)" % plural(left, "line"),
                self.watch_monitor.partial)
        if self.signal_number is not None:
            return 128 + self.signal_number
        return LINES_NOT_GIVEN if left and status == 0 else status


def main(argv):
    options = parse_arguments(argv)
    for number in ENDING_SIGNALS:
        signal.signal(number, on_ending_signal)
    try:
        front_end = FrontEnd(options)
    except Ended as ended:
        return 128 + ended.number
    except FileNotFoundError:
        say("%s: no such program" % options.program)
        return 127
    except OSError as error:
        say("%s: cannot be run: %s" % (options.program, error.strerror or error))
        return 126
    return front_end.run()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
