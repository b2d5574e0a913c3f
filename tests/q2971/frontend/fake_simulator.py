#!/usr/bin/env python3
"""A stand-in simulator for the tests of qrv_frontend.py.

    fake_simulator.py RFD WFD MODE [ARG]...

Writes "args: MODE ARG..." to WFD, then, in mode "echo", answers each line
from RFD with "echo: LINE" and keeps the monitor commands from its standard
input; on "Exit" or the end of its input it reads RFD to its end ("end of
pipe"), writes "monitor: " with the commands seen, and exits 0. In mode
"stubborn" it does the same but never exits; in mode "quit N" it exits with
status N at once.
"""

import os
import selectors
import signal
import sys


def main():
    rfd, wfd, mode = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]

    def say(text):
        os.write(wfd, text.encode() + b"\n")

    say("args: " + " ".join(sys.argv[3:]))
    if mode == "quit":
        sys.exit(int(sys.argv[4]))
    commands = []
    partial = b""
    monitor = b""
    selector = selectors.DefaultSelector()
    selector.register(rfd, selectors.EVENT_READ)
    selector.register(0, selectors.EVENT_READ)
    pipe_open = True
    while True:
        for key, _ in selector.select():
            if key.fd == rfd:
                data = os.read(rfd, 4096)
                if not data:
                    say("end of pipe")
                    selector.unregister(rfd)
                    pipe_open = False
                    continue
                partial += data
                while b"\n" in partial:
                    line, partial = partial.split(b"\n", 1)
                    say("echo: " + line.decode())
                continue
            data = os.read(0, 4096)
            monitor += data
            while b"\n" in monitor:
                line, monitor = monitor.split(b"\n", 1)
                commands.append(line.decode())
            if data and commands[-1:] != ["Exit"]:
                continue
            while pipe_open:
                data = os.read(rfd, 4096)
                if not data:
                    say("end of pipe")
                    pipe_open = False
                else:
                    partial += data
                    while b"\n" in partial:
                        line, partial = partial.split(b"\n", 1)
                        say("echo: " + line.decode())
            say("monitor: " + ",".join(commands))
            if mode == "stubborn":
                signal.pause()
            sys.exit(0)


main()
