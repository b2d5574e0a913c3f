#!/usr/bin/env python3
"""How soon a Return stops a long run: the time from a Return typed while a model runs to the
monitor's "Execution interrupted by user".

Two long runs, each started with Go and interrupted REPEATS times (Go again after each stop):
  - demo_sim: the ping-pong pair of the demonstration system served a rally that lasts for
    minutes, short transitions of a few symbols each;
  - xchrig_sim: SETUPS SETUP messages from the user on L1 (routed by config/routing.com) queued
    with Output-Via and then run, transitions of thousands of symbols each (the message
    coding procedures).
The Return is written a while after Go (so that it is typed during the run, not ahead of it);
the figures are the best, the median and the worst of the repetitions, in milliseconds. The
script fails unless the work was there to interrupt: every SETUP queued ("was sent" for each),
and after the last Return the run not over (the ready queue not empty).

usage: bench/kernel/interrupt_latency.py [-b BUILD] [-r REPEATS] [-n SETUPS]
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "bench", "q2931"))
import calls_rate  # noqa: E402

INTERRUPTED = b"Execution interrupted by user"
PROMPT = b"Command : "


class Simulator:
    def __init__(self, program, tmp):
        env = {"PATH": "/usr/bin:/bin", "qrvtmp": tmp}
        self.process = subprocess.Popen([program, "-noqrv"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        cwd=ROOT, env=env)
        self.seen = b""

    def write(self, text):
        self.process.stdin.write(text.encode("ascii"))
        self.process.stdin.flush()

    def expect(self, wanted, timeout=600):
        """Reads until `wanted` has come (what follows it is kept)."""
        end = time.monotonic() + timeout
        fd = self.process.stdout.fileno()
        while wanted not in self.seen:
            left = end - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                sys.exit("no %r within %d s; last output %r" % (wanted, timeout, self.seen[-400:]))
            chunk = os.read(fd, 65536)
            if not chunk:
                sys.exit("the simulator ended; last output %r" % self.seen[-400:])
            self.seen += chunk
        at = self.seen.index(wanted) + len(wanted)
        taken, self.seen = self.seen[:at], self.seen[at:]
        return taken

    def settle(self, commands):
        """Gives the commands, a few at a time (so that neither pipe fills while the other
        waits), and waits for the prompt after the last of them; what they answered."""
        answered = b""
        for at in range(0, len(commands), 50):
            batch = commands[at:at + 50]
            self.write("".join(c + "\n" for c in batch))
            for _ in batch:
                answered += self.expect(PROMPT)
        return answered

    def close(self):
        self.process.stdin.close()
        self.process.wait(60)
        self.process.stdout.close()


def latencies(sim, repeats, lead):
    """Go, then a Return after `lead` seconds, REPEATS times: the milliseconds from each Return
    to the interrupt's message."""
    found = []
    for _ in range(repeats):
        sim.write("Go\n")
        time.sleep(lead)
        start = time.perf_counter()
        sim.write("\n")
        sim.expect(INTERRUPTED)
        found.append((time.perf_counter() - start) * 1000)
        sim.expect(PROMPT)
    # The run was still going at the last Return: what it was to run is left.
    queue = sim.settle(["List-Ready-Queue"])
    if b"The ready queue is empty" in queue:
        sys.exit("the run was over before the last Return: %r" % queue[-400:])
    return found


def demo(build, tmp, repeats):
    sim = Simulator(os.path.join(build, "tests", "demo", "demo_sim"), tmp)
    sim.expect(PROMPT)
    sim.settle(["Set-Trace 0", "Go", "Output-To Serve(2000000000) Left"])
    try:
        return latencies(sim, repeats, 0.3)
    finally:
        sim.close()


def xchrig(build, tmp, repeats, setups):
    sim = Simulator(os.path.join(build, "q2931", "system", "xchrig_sim"), tmp)
    sim.expect(PROMPT)
    # The routing's commands one by one (an Include-File would answer each with a prompt of its
    # own, ahead of the prompts counted).
    with open(os.path.join(ROOT, "config", "routing.com"), encoding="ascii") as f:
        routing = [line.strip() for line in f if line.strip()]
    sim.settle(routing + ["Set-Trace 0", "Go"])
    queued = sim.settle([calls_rate.send("L1", calls_rate.user_setup(n, "L3"))
                         for n in range(1, setups + 1)])
    if queued.count(b"was sent") != setups:
        sys.exit("%d of %d SETUPs were sent: %r" % (queued.count(b"was sent"), setups, queued[-400:]))
    try:
        return latencies(sim, repeats, 0.2)
    finally:
        sim.close()


def show(name, found):
    print("%-32s best %7.2f ms, median %7.2f ms, worst %7.2f ms (%d Returns)" %
          (name, min(found), statistics.median(found), max(found), len(found)))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("-b", default=os.path.join(ROOT, "build"), help="build directory")
    p.add_argument("-r", type=int, default=9, help="Returns per run")
    p.add_argument("-n", type=int, default=20000, help="SETUPs queued for xchrig_sim")
    a = p.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        show("demo_sim ping-pong", demo(a.b, tmp, a.r))
        show("xchrig_sim %d SETUPs" % a.n, xchrig(a.b, tmp, a.r, a.n))
    return 0


if __name__ == "__main__":
    sys.exit(main())
