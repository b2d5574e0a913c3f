#!/usr/bin/env python3
"""The graphical front end's stand-in for the Q.2971 simulator with a front end.

Starts the simulator with two pipes that it inherits and whose descriptor
numbers are its first two arguments (the one it reads from, then the one it
writes to), gives its monitor the commands "Start-Env" and "Go-Forever" (or
those given with --command) on its standard input, copies the lines of this
program's standard input to the simulator and the simulator's lines to this
program's standard output. The monitor's own output goes to standard error.

When the input ends, the simulator's pipe is closed, its monitor is given
a Return (which interrupts a Go-Forever), "Go" (which runs until nothing is
ready and no timer is left, so that the lines sent are answered) and "Exit",
and its standard input is closed; the simulator is killed only when it
has not ended within the deadline. The exit status is the simulator's.

    qrv_frontend.py [--command CMD]... [--deadline SECONDS] PROGRAM [ARG]...
"""

import argparse
import errno
import os
import selectors
import subprocess
import sys
import time

DEFAULT_COMMANDS = ["Start-Env", "Go-Forever"]


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Starts a simulator with two pipes and exchanges lines with it.")
    parser.add_argument("--command", "-c", action="append", dest="commands", metavar="CMD",
                        help="a monitor command given at the start, instead of "
                        + " and ".join(DEFAULT_COMMANDS) + " (repeatable)")
    parser.add_argument("--deadline", type=float, default=10.0, metavar="SECONDS",
                        help="how long the simulator may take to end once the input has "
                        "ended, before it is killed (default 10)")
    parser.add_argument("program", help="the simulator")
    parser.add_argument("arguments", nargs=argparse.REMAINDER,
                        help="its arguments after the two descriptor numbers")
    options = parser.parse_args(argv)
    if options.commands is None:
        options.commands = list(DEFAULT_COMMANDS)
    return options


class FrontEnd:
    """The simulator, its two pipes and the copying between them and here."""

    def __init__(self, options):
        self.options = options
        sim_reads, self.to_sim = os.pipe()
        self.from_sim, sim_writes = os.pipe()
        for fd in (self.to_sim, self.from_sim):
            os.set_inheritable(fd, False)
        os.set_blocking(self.to_sim, False)
        argv = [options.program, str(sim_reads), str(sim_writes)] + options.arguments
        try:
            self.process = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=sys.stderr.fileno(),
                                            pass_fds=(sim_reads, sim_writes), close_fds=True)
        finally:
            os.close(sim_reads)
            os.close(sim_writes)
        self.pending = b""  # input not yet taken by the simulator's pipe
        self.input_open = True
        # poll, not epoll: epoll refuses a regular file, and the input may
        # be one (a file of lines given with "<").
        self.selector = selectors.PollSelector()

    def monitor(self, text):
        """Gives the monitor a line; a monitor that has gone is left alone."""
        try:
            self.process.stdin.write(text.encode() + b"\n")
            self.process.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass

    def exit_monitor(self):
        """A Return interrupts a running monitor (one at its prompt takes it
        as an empty command); Go runs until nothing is left to do, so that
        what the simulator has read is answered; then Exit, and the end of
        its input."""
        self.monitor("")
        self.monitor("Go")
        self.monitor("Exit")
        self.close_monitor()

    def close_monitor(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass

    def close_to_sim(self):
        if self.to_sim is not None:
            self.watch(self.to_sim, None)
            os.close(self.to_sim)
            self.to_sim = None
        self.pending = b""

    def watch(self, fd, events):
        """Watches fd for events (a selectors mask), or no longer (None)."""
        try:
            self.selector.unregister(fd)
        except KeyError:
            pass
        if events:
            self.selector.register(fd, events)

    def write_pending(self):
        while self.pending and self.to_sim is not None:
            try:
                n = os.write(self.to_sim, self.pending)
            except BlockingIOError:
                break
            except BrokenPipeError:
                self.close_to_sim()
                break
            self.pending = self.pending[n:]
        if self.to_sim is not None:
            self.watch(self.to_sim, selectors.EVENT_WRITE if self.pending else None)
        if not self.pending and not self.input_open:
            self.close_to_sim()

    def end_of_input(self):
        """Our input has ended: the simulator's pipe closes once it has
        taken what is pending, and the monitor is told to exit."""
        self.input_open = False
        self.watch(0, None)
        self.write_pending()
        self.exit_monitor()

    def copy_output(self):
        """Copies what the simulator wrote; False once its pipe has ended."""
        try:
            data = os.read(self.from_sim, 65536)
        except OSError as error:
            if error.errno == errno.EINTR:
                return True
            data = b""
        if not data:
            return False
        view = memoryview(data)
        try:
            while view:
                n = os.write(1, view)
                view = view[n:]
        except BrokenPipeError:
            # No one reads our output any more: end as when the input ends.
            if self.input_open:
                self.end_of_input()
        return True

    def run(self):
        for command in self.options.commands:
            self.monitor(command)
        self.selector.register(0, selectors.EVENT_READ)
        self.selector.register(self.from_sim, selectors.EVENT_READ)
        ending = None  # the time by which the simulator must have ended
        output_open = True
        while output_open:
            if not self.input_open and ending is None:
                ending = time.monotonic() + self.options.deadline
            timeout = None if ending is None else max(0.0, ending - time.monotonic())
            events = self.selector.select(timeout)
            if not events and ending is not None and time.monotonic() >= ending:
                break
            for key, mask in events:
                if key.fd == 0:
                    data = os.read(0, 65536)
                    if data:
                        self.pending += data
                        self.write_pending()
                    else:
                        self.end_of_input()
                elif key.fd == self.from_sim:
                    output_open = self.copy_output()
                elif key.fd == self.to_sim and mask & selectors.EVENT_WRITE:
                    self.write_pending()
        return self.finish(ending)

    def finish(self, ending):
        """Waits for the simulator until the deadline, kills it after."""
        self.close_to_sim()
        if self.input_open:
            # The simulator ended its output first; tell it to exit all the same.
            self.exit_monitor()
            ending = time.monotonic() + self.options.deadline
        try:
            self.process.wait(max(0.0, ending - time.monotonic()))
        except subprocess.TimeoutExpired:
            print("qrv_frontend: the simulator did not end within %g s; killed"
                  % self.options.deadline, file=sys.stderr)
            self.process.kill()
            self.process.wait()
        os.close(self.from_sim)
        status = self.process.returncode
        return 128 - status if status < 0 else status


def main(argv):
    options = parse_arguments(argv)
    front_end = FrontEnd(options)
    try:
        return front_end.run()
    except KeyboardInterrupt:
        front_end.input_open = False
        front_end.exit_monitor()
        return front_end.finish(time.monotonic() + options.deadline)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
