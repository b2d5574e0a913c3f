#!/usr/bin/env python3
"""A stand-in simulator for the tests of qrv_frontend.py.

    fake_simulator.py RFD WFD MODE [ARG]...

Writes "args: MODE ARG..." to WFD, then, in mode "echo", answers each line
from RFD with "echo: LINE" and keeps the monitor commands from its standard
input; on "Exit" or the end of its input it reads RFD to its end ("end of
pipe"), writes "monitor: " with the commands seen, and exits 0. In mode
"stubborn" it does the same but never exits; in mode "quit N" it exits with
status N at once.

As the simulator's front-end link does, it writes a byte to the descriptor
that QRV_FRONTEND_READY_FD names when it starts and after every read of RFD
that gave whole lines: it has nothing to do then. A read that gives more
than one line is answered "read: N lines" besides. A line "stop TEXT" stops
it at its monitor as a report of the kernel does: the report's banner, TEXT
as its first line and the prompt on standard output, and no byte until a
monitor command "Go-Forever" resumes it, and another command while it is
stopped gives the prompt again; a line taken while it is stopped is
answered "taken while stopped: LINE" besides.
"""

import os
import selectors
import signal
import sys

REPORT = ("\n************************** WARNING *************************\n"
          "%s\nSender: env:1\n"
          "************************************************************\n\nCommand : ")


def main():
    rfd, wfd, mode = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    ready = int(os.environ["QRV_FRONTEND_READY_FD"])

    def say(text):
        os.write(wfd, text.encode() + b"\n")

    say("args: " + " ".join(sys.argv[3:]))
    if mode == "quit":
        sys.exit(int(sys.argv[4]))
    commands = []
    partial = b""
    monitor = b""
    stopped = False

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
            if line.startswith(b"stop "):
                sys.stdout.write(REPORT % line[5:].decode())
                sys.stdout.flush()
                stopped = True
        return bool(lines)

    selector = selectors.DefaultSelector()
    selector.register(rfd, selectors.EVENT_READ)
    selector.register(0, selectors.EVENT_READ)
    pipe_open = True
    os.write(ready, b"\n")
    while True:
        for key, _ in selector.select():
            if key.fd == rfd:
                data = os.read(rfd, 4096)
                if not data:
                    say("end of pipe")
                    selector.unregister(rfd)
                    pipe_open = False
                elif take(data) and not stopped:
                    os.write(ready, b"\n")
                continue
            data = os.read(0, 4096)
            monitor += data
            *lines, monitor = monitor.split(b"\n")
            commands += [line.decode() for line in lines]
            for line in lines:
                if stopped and line == b"Go-Forever":
                    stopped = False
                    os.write(ready, b"\n")
                elif stopped:
                    sys.stdout.write("\nCommand : ")
                    sys.stdout.flush()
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
