#!/usr/bin/env python3
"""The graphical front end's stand-in for the Q.2971 simulator with a front end.

Starts the simulator with two pipes that it inherits and whose descriptor
numbers are its first two arguments (the one it reads from, then the one it
writes to), gives its monitor the commands "Start-Env" and "Go-Forever" (or
those given with --command) on its standard input, copies the lines of this
program's standard input to the simulator and the simulator's lines to this
program's standard output. The monitor's output goes to standard error.

Lines are given as they would be typed one after the other with time
between them: the next line goes to the simulator only once it has nothing
ready. The simulator says so on a third pipe, named to it in the
environment (QRV_FRONTEND_READY_FD): one byte each time it has taken a line
and has nothing left to do, and once when it first has nothing to do.

The front end stands for the user at the monitor. When the simulator stops
at its monitor on a report of the kernel (a warning or an error), the front
end says so in one line on standard error and resumes it with "Go-Forever";
with --stop it keeps it stopped instead. A line that starts with the marker
(":" unless --marker gives another) goes to the monitor's input at once, the
marker taken off: ":List-Process", ":Go-Forever", and ":" alone is a Return,
which interrupts a run.

When the input ends, the lines still waiting are given as before and, once
the simulator has answered the last of them, its monitor is given a Return
and "Exit", its pipe and its standard input are closed; the simulator is
killed only when it has not ended within the deadline after that. Should the
input end while the simulator stands stopped at its monitor (kept stopped,
or stopped by a Return or a command from a marker line), no one is left to
resume it: it is ended at once, and the lines not given are counted on
standard error. The exit status is the simulator's.

    qrv_frontend.py [--command CMD]... [--stop] [--marker MARK]
                    [--deadline SECONDS] PROGRAM [ARG]...
"""

import argparse
import collections
import errno
import os
import re
import selectors
import subprocess
import sys
import time

DEFAULT_COMMANDS = ["Start-Env", "Go-Forever"]
RESUME = "Go-Forever"
READY_VARIABLE = "QRV_FRONTEND_READY_FD"

# What the monitor writes: its prompt at the start of a line, the banner
# line that opens a report of the kernel (the report's first line follows
# it), and the line of a stop by a Return.
PROMPT = "Command : "
BANNER = re.compile(r"\*+ (WARNING|ERROR|ASSERTION) \*+")
INTERRUPTED = "Execution interrupted by user"


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Starts a simulator with two pipes and exchanges lines with it.")
    parser.add_argument("--command", "-c", action="append", dest="commands", metavar="CMD",
                        help="a monitor command given at the start, instead of "
                        + " and ".join(DEFAULT_COMMANDS) + " (repeatable)")
    parser.add_argument("--stop", action="store_true",
                        help="keep the simulator stopped at its monitor after a report of the "
                        "kernel, instead of resuming it with " + RESUME)
    parser.add_argument("--marker", default=":", metavar="MARK",
                        help="lines that start with MARK go to the monitor, MARK taken off "
                        "(default ':'; '' for none)")
    parser.add_argument("--deadline", type=float, default=10.0, metavar="SECONDS",
                        help="how long the simulator may take to end once it has been told "
                        "to exit, before it is killed (default 10)")
    parser.add_argument("program", help="the simulator")
    parser.add_argument("arguments", nargs=argparse.REMAINDER,
                        help="its arguments after the two descriptor numbers")
    options = parser.parse_args(argv)
    if options.commands is None:
        options.commands = list(DEFAULT_COMMANDS)
    return options


class MonitorWatch:
    """Reads the monitor's output as it comes and tells where it stops: at
    a prompt after a report (the report's first line), after a Return, or
    for another reason (a command's end, a breakpoint)."""

    def __init__(self):
        self.partial = ""           # the line so far
        self.prompt_taken = False   # the prompt that starts it was told
        self.after_banner = False   # the next line with text is a report's first
        self.report = None          # a report whose stop is still to come
        self.interrupted = False    # a Return's stop still to come

    def feed(self, text):
        """The stops in text, in order: ("report", first line), ("interrupt",
        None) or ("prompt", None), one for each prompt."""
        stops = []
        lines = (self.partial + text).split("\n")
        self.partial = lines.pop()
        for line in lines:
            self.line(line, stops)
            self.prompt_taken = False
        if self.partial.startswith(PROMPT) and not self.prompt_taken:
            self.prompt_taken = True
            stops.append(self.stop())
        return stops

    def line(self, line, stops):
        if line.startswith(PROMPT):
            if not self.prompt_taken:
                stops.append(self.stop())
        elif BANNER.fullmatch(line.strip()):
            self.after_banner = True
        elif self.after_banner and line.strip():
            self.after_banner = False
            self.report = line.strip()
        elif line.strip() == INTERRUPTED:
            self.interrupted = True

    def stop(self):
        if self.interrupted:
            kind, text = "interrupt", None
        elif self.report is not None:
            kind, text = "report", self.report
        else:
            kind, text = "prompt", None
        self.report, self.interrupted, self.after_banner = None, False, False
        return kind, text


def say(text, after=""):
    """One line of the front end's own on standard error; after: the
    monitor's output so far on its last line, which the line does not join."""
    print(("\n" if after else "") + "qrv_frontend: " + text, file=sys.stderr, flush=True)


def write_all(fd, data):
    view = memoryview(data)
    while view:
        n = os.write(fd, view)
        view = view[n:]


class FrontEnd:
    """The simulator, its pipes and the copying between them and here."""

    def __init__(self, options):
        self.options = options
        self.marker = options.marker.encode("latin-1")
        sim_reads, self.to_sim = os.pipe()
        self.from_sim, sim_writes = os.pipe()
        self.ready_fd, sim_ready = os.pipe()
        for fd in (self.to_sim, self.from_sim, self.ready_fd):
            os.set_inheritable(fd, False)
        os.set_blocking(self.to_sim, False)
        argv = [options.program, str(sim_reads), str(sim_writes)] + options.arguments
        environment = dict(os.environ)
        environment[READY_VARIABLE] = str(sim_ready)
        try:
            self.process = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            pass_fds=(sim_reads, sim_writes, sim_ready),
                                            close_fds=True, env=environment)
        finally:
            for fd in (sim_reads, sim_writes, sim_ready):
                os.close(fd)
        self.monitor_out = self.process.stdout.fileno()
        self.watch_monitor = MonitorWatch()
        self.typed = b""                   # input not yet a whole line
        self.lines = collections.deque()   # whole lines waiting for their turn
        self.writing = b""                 # the rest of the line being given
        self.ready = False                 # the simulator has nothing to do
        self.held = False                  # it stands stopped at its monitor
        self.marked = False                # a monitor line was given since the
                                           # monitor's last prompt
        self.input_open = True
        self.output_open = True            # someone reads our output
        self.ending = None                 # the time by which it must have ended
        # poll, not epoll: epoll refuses a regular file, and the input may
        # be one (a file of lines given with "<").
        self.selector = selectors.PollSelector()

    # -- the monitor's input

    def monitor(self, text):
        """Gives the monitor a line; a monitor that has gone is left alone."""
        try:
            self.process.stdin.write(text.encode("latin-1") + b"\n")
            self.process.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass

    def end_simulator(self):
        """A Return interrupts a running monitor (one at its prompt takes it
        as an empty command), then Exit, and the end of its input and of
        its pipe."""
        if self.ending is not None:
            return
        self.ending = time.monotonic() + self.options.deadline
        self.monitor("")
        self.monitor("Exit")
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.close_to_sim()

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
        self.writing = b""

    def take_input(self, data):
        """Whole lines of the input: a marker's line to the monitor at once,
        the others in line for the simulator."""
        self.typed += data
        *whole, self.typed = self.typed.split(b"\n")
        for line in whole:
            if self.marker and line.startswith(self.marker):
                self.monitor(line[len(self.marker):].decode("latin-1"))
                self.marked = True
            else:
                self.lines.append(line + b"\n")

    def end_of_input(self):
        self.input_open = False
        self.watch(0, None)
        if self.typed:  # a last line without its newline is a line all the same
            self.take_input(b"\n")

    def give(self):
        """Gives the next line once the simulator has nothing to do; ends the
        simulator once the input has ended and every line is answered."""
        while self.to_sim is not None:
            if not self.writing:
                if not self.ready or not self.lines:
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
        if self.to_sim is None or (self.ready and not self.lines and not self.writing):
            self.end_simulator()  # every line answered, or its pipe gone
        elif self.held:
            # It may stand at its monitor still, and no one is left to
            # resume it: waiting for its answers could be waiting for ever.
            left = len(self.lines) + (1 if self.writing else 0)
            say("the input has ended with the simulator stopped at its monitor; ending it"
                + (" (%d line%s not given)" % (left, "" if left == 1 else "s") if left else ""),
                self.watch_monitor.partial)
            self.end_simulator()

    # -- what the simulator writes

    def copy_lines(self):
        """Copies the simulator's lines; False once its pipe has ended."""
        data = self.read(self.from_sim)
        if not data:
            return False
        if self.output_open:
            try:
                write_all(1, data)
            except BrokenPipeError:
                # No one reads our output any more: end as when the input ends.
                self.output_open = False
                if self.input_open:
                    self.end_of_input()
        return True

    def copy_monitor(self):
        """Copies the monitor's output to standard error and acts on its
        stops; False once it has ended."""
        data = self.read(self.monitor_out)
        if not data:
            return False
        try:
            write_all(2, data)
        except OSError:
            pass
        for kind, text in self.watch_monitor.feed(data.decode("latin-1")):
            # A prompt after a monitor line: the command has not resumed the
            # simulator (one that does shows no prompt until the next stop).
            marked, self.marked = self.marked, False
            if self.ending is not None:
                continue
            if kind == "prompt":
                self.held = self.held or marked
            elif kind == "interrupt":
                self.held = True
            elif self.options.stop:
                self.held = True
                say('the simulator stopped at its monitor on "%s"; kept stopped (lines '
                    'starting with "%s" go to the monitor, "%s%s" resumes it)'
                    % (text, self.options.marker, self.options.marker, RESUME),
                    self.watch_monitor.partial)
            else:
                say('the simulator stopped at its monitor on "%s"; resumed with %s'
                    % (text, RESUME), self.watch_monitor.partial)
                self.monitor(RESUME)
        return True

    def take_ready(self):
        """The simulator has nothing to do (any number of bytes says it once);
        False once the pipe has ended. A simulator stopped at its monitor
        reads the lines given while it stands there, and says it has nothing
        to do when they leave nothing to do: a byte says it has been resumed
        only after a monitor line that showed no prompt."""
        if not self.read(self.ready_fd):
            return False
        self.ready = True
        if self.marked:
            self.held = False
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
            self.monitor(command)
        self.selector.register(0, selectors.EVENT_READ)
        readers = {self.from_sim: self.copy_lines, self.monitor_out: self.copy_monitor,
                   self.ready_fd: self.take_ready}
        for fd in readers:
            self.selector.register(fd, selectors.EVENT_READ)
        # Until both outputs of the simulator have ended, or the deadline.
        while self.from_sim in readers or self.monitor_out in readers:
            timeout = None if self.ending is None else max(0.0, self.ending - time.monotonic())
            events = self.selector.select(timeout)
            if not events and self.ending is not None and time.monotonic() >= self.ending:
                break
            for key, _ in events:
                if key.fd == 0:
                    data = self.read(0)
                    if data:
                        self.take_input(data)
                    else:
                        self.end_of_input()
                elif key.fd in readers:
                    if not readers[key.fd]():
                        self.watch(key.fd, None)
                        del readers[key.fd]
            # Also gives the rest of a line when the pipe takes more.
            self.give()
        return self.finish()

    def finish(self):
        """Waits for the simulator until the deadline, kills it after."""
        # The simulator ended its output first: tell it to exit all the same.
        self.end_simulator()
        try:
            self.process.wait(max(0.0, self.ending - time.monotonic()))
        except subprocess.TimeoutExpired:
            say("the simulator did not end within %g s; killed" % self.options.deadline,
                self.watch_monitor.partial)
            self.process.kill()
            self.process.wait()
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
        return 128 - status if status < 0 else status


def main(argv):
    options = parse_arguments(argv)
    front_end = FrontEnd(options)
    try:
        return front_end.run()
    except KeyboardInterrupt:
        front_end.input_open = False
        return front_end.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
