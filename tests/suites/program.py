"""A program of the suites' tests, started as a user starts it: its standard input a pipe (or a
file), its standard output and error read all the time by a thread into a text, so that a
program that writes much (a simulator's trace) never waits for the test; the waits are for a line
of its output, or its end, each within the tests' deadline."""

import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from deadline import DEADLINE  # noqa: E402

# The environment in which a program finds only the broker of a test's own directory.
from broker_env import broker_environment  # noqa: E402,F401


class Program:
    """stdin_file: a file to read standard input from (as `< FILE` gives it), else a pipe, on which
    stdin_text is written first. stderr_file: a file for standard error, else it joins the
    output."""

    def __init__(self, argv, env, cwd, stdin_text="", stdin_file=None, stderr_file=None):
        stdin = open(stdin_file, "rb") if stdin_file else subprocess.PIPE
        stderr = open(stderr_file, "ab") if stderr_file else subprocess.STDOUT
        try:
            self.proc = subprocess.Popen(argv, env=env, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                                         stderr=stderr, start_new_session=True)
        finally:
            for stream in (stdin, stderr):
                if hasattr(stream, "close"):
                    stream.close()
        self.text = ""
        # Everything the program wrote, also what the reads have taken.
        self.all = ""
        self.ended = False
        self.arrived = threading.Condition()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        if stdin_text:
            self.write(stdin_text)

    def read(self):
        while True:
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            with self.arrived:
                if not chunk:
                    self.ended = True
                else:
                    text = chunk.decode(errors="replace")
                    self.text += text
                    self.all += text
                self.arrived.notify_all()
            if not chunk:
                return

    @property
    def pid(self):
        return self.proc.pid

    def write(self, text):
        self.proc.stdin.write(text.encode())
        self.proc.stdin.flush()

    def close_input(self):
        self.proc.stdin.close()

    def read_until(self, line):
        """The output up to the first line holding `line` from where the last read stopped; None
        at the end of the output or at the deadline."""
        deadline = time.monotonic() + DEADLINE
        with self.arrived:
            while True:
                at = self.text.find(line)
                if at >= 0:
                    end = self.text.find("\n", at)
                    end = len(self.text) if end < 0 else end + 1
                    taken, self.text = self.text[:end], self.text[end:]
                    return taken
                left = deadline - time.monotonic()
                if self.ended or left <= 0:
                    return None
                self.arrived.wait(left)

    def wait(self):
        """The exit status, or None when the program has not ended by the deadline."""
        try:
            return self.proc.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self.reader.join(DEADLINE)
        for stream in (self.proc.stdin, self.proc.stdout):
            if stream and not stream.closed:
                stream.close()
