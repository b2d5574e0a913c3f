#!/usr/bin/env python3
"""A stand-in simulator for the tests of qrv_frontend.py.

    fake_simulator.py RFD WFD MODE [ARG]...

Writes "args: MODE ARG..." to WFD, then, in mode "echo", answers each line
from RFD with "echo: LINE" and keeps the monitor commands from its standard
input; on "Exit" or the end of its input it reads RFD to its end ("end of
pipe"), writes "monitor: " with the commands seen, and exits 0. In mode
"stubborn" it does the same but never exits; in mode "quit N" it exits with
status N at once; in mode "line N" it first writes one line of N MiB to its
standard output, as a monitor that lists a long value does, then echoes. In
mode "burst N" it waits for SIGUSR1, then writes N numbered lines "burst: I"
to WFD and the same to its standard output, each pipe made to hold a MiB,
and exits 0 at once. In mode "flood N" it writes N numbered lines "flood: I"
to WFD, then "flooded" to its standard output, then echoes.

It tells the front end what it does on the descriptor that
QRV_FRONTEND_READY_FD names, as the simulator's front-end link does: "S"
when it starts, stopped at its monitor; "W<n>" each time its monitor waits
for a command, n commands taken; "R" when "Go-Forever" resumes it; an empty
record once it runs with nothing to do and after every read of RFD that gave
whole lines. A read that gives more than one line is answered "read: N
lines" besides. A line "stop TEXT" stops it at its monitor as a report of
the kernel does: the report's banner, TEXT as its first line and the prompt
on standard output, then "E"; a Return ("") at its monitor's input while it
runs stops it with "S"; a line taken while it is stopped is answered "taken
while stopped: LINE" besides.
"""

import fcntl
import os
import selectors
import signal
import sys

REPORT = ("\n************************** WARNING *************************\n"
          "%s\nSender: env:1\n"
          "************************************************************\n\nCommand : ")


def numbered(word, count):
    """count lines "word: I", I counting from 0."""
    return b"".join(b"%s: %d\n" % (word.encode(), i) for i in range(count))


def main():
    rfd, wfd, mode = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    # Blocked before the first line, so that a SIGUSR1 after it waits for sigwait.
    signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGUSR1])
    ready = int(os.environ["QRV_FRONTEND_READY_FD"])

    def say(text):
        os.write(wfd, text.encode() + b"\n")

    say("args: " + " ".join(sys.argv[3:]))
    if mode == "quit":
        sys.exit(int(sys.argv[4]))
    if mode == "burst":
        signal.sigwait([signal.SIGUSR1])
        data = numbered("burst", int(sys.argv[4]))
        for fd in (wfd, 1):
            fcntl.fcntl(fd, fcntl.F_SETPIPE_SZ, 1 << 20)
            os.write(fd, data)
        os._exit(0)
    if mode == "flood":
        os.write(wfd, numbered("flood", int(sys.argv[4])))
        os.write(1, b"flooded\n")
    if mode == "line":
        piece = b"x" * (1 << 20)
        for _ in range(int(sys.argv[4])):
            os.write(1, piece)
        os.write(1, b"\n")
    commands = []
    partial = b""
    monitor = b""
    stopped = True

    def tell(record):
        os.write(ready, record + b"\n")

    def prompt():
        sys.stdout.write("\nCommand : ")
        sys.stdout.flush()

    def take(data):
        """The whole lines of data: answered; True when there were any."""
        nonlocal partial, stopped
        partial += data
        *lines, partial = partial.split(b"\n")
        if len(lines) > 1:
            say("read: %d lines" % len(lines))
        for line in lines:
            if stopped:
                say("taken while stopped: " + line.decode())
            say("echo: " + line.decode())
            if line.startswith(b"stop ") and not stopped:
                sys.stdout.write(REPORT % line[5:].decode())
                sys.stdout.flush()
                stopped = True
                tell(b"E")
                tell(b"W%d" % len(commands))
        return bool(lines)

    selector = selectors.DefaultSelector()
    selector.register(rfd, selectors.EVENT_READ)
    selector.register(0, selectors.EVENT_READ)
    pipe_open = True
    tell(b"S")
    prompt()
    tell(b"W0")
    while True:
        for key, _ in selector.select():
            if key.fd == rfd:
                data = os.read(rfd, 4096)
                if not data:
                    say("end of pipe")
                    selector.unregister(rfd)
                    pipe_open = False
                elif take(data) and not stopped:
                    tell(b"")
                continue
            data = os.read(0, 4096)
            monitor += data
            *lines, monitor = monitor.split(b"\n")
            for line in lines:
                commands.append(line.decode())
                if stopped and line == b"Go-Forever":
                    stopped = False
                    tell(b"R")
                    tell(b"")
                elif stopped or line == b"":
                    if not stopped:
                        stopped = True
                        tell(b"S")
                    prompt()
                    tell(b"W%d" % len(commands))
            if data and commands[-1:] != ["Exit"]:
                continue
            while pipe_open:
                data = os.read(rfd, 4096)
                if not data:
                    say("end of pipe")
                    pipe_open = False
                else:
                    take(data)
            say("monitor: " + ",".join(commands))
            if mode == "stubborn":
                signal.pause()
            sys.exit(0)


main()
