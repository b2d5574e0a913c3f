#!/usr/bin/env python3
"""Test cases per second of a conformance run (run-exchange or run-endpt), end to end.

Each run is a whole conformance run as a user starts it (broker, suite and simulator per test
case, the logs, the tally), against the programs already built in BUILD (-n): the figure is the
number of test cases over the wall time the run itself reports (build excluded). Every lane
count given is run REPEATS times; the best and the median are printed with the machine's load
average before the run, since the machine may be shared. The run's directory is emptied after
each run (a whole network-side run writes about 5 GB of logs): give -o a directory with room
(a tmpfs such as /dev/shm is fine).

usage: bench/conformance/run_rate.py [-b BUILD] [-side exchange|endpt] [-j LANES ...] [-r REPEATS]
                                     [-o DIR] [-runner SCRIPT] [GROUP|CASE ...]
  -j 0 runs without -j (a runner that does not know the option).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def one_run(runner, build, out, lanes, names):
    argv = [sys.executable, "-B", runner, "-n", "-b", build, "-o", out, "-w", "20"]
    if lanes:
        argv += ["-j", str(lanes)]
    argv += names
    load = os.getloadavg()[0]
    started = time.monotonic()
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    wall = time.monotonic() - started
    found = re.search(r"^(\d+) test cases, wall time ([\d.]+) s$", done.stdout, re.M)
    if done.returncode not in (0, 1) or not found:
        sys.exit(f"the run failed (status {done.returncode}):\n{done.stdout[-2000:]}")
    tally = re.search(r"^all +(\d+) +(\d+) +(\d+) +(\d+) +(\d+)$", done.stdout, re.M)
    return int(found.group(1)), float(found.group(2)), wall, load, tally.groups() if tally else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("names", nargs="*")
    parser.add_argument("-b", dest="build", default=os.path.join(ROOT, "build"))
    parser.add_argument("-side", default="exchange", choices=("exchange", "endpt"))
    parser.add_argument("-j", dest="lanes", type=int, nargs="+", default=[1, 4])
    parser.add_argument("-r", dest="repeats", type=int, default=1)
    parser.add_argument("-o", dest="out")
    parser.add_argument("-runner")
    args = parser.parse_args()
    runner = args.runner or os.path.join(ROOT, "conformance", f"run-{args.side}")
    base = args.out or tempfile.mkdtemp(prefix="qrv-run-rate-")
    os.makedirs(base, exist_ok=True)
    print(f"{'lanes':>5} {'cases':>6} {'wall s':>8} {'cases/s':>8} {'load':>6}  PASS/FAIL/INCONC/NONE")
    try:
        for lanes in args.lanes:
            rates = []
            for _ in range(args.repeats):
                out = os.path.join(base, f"j{lanes}")
                cases, wall, _, load, tally = one_run(runner, args.build, out, lanes, args.names)
                shutil.rmtree(out, ignore_errors=True)
                rates.append(cases / wall)
                counts = "/".join(tally[:4]) if tally else "-"
                print(f"{lanes or '-':>5} {cases:>6} {wall:>8.1f} {cases / wall:>8.1f} {load:>6.1f}  {counts}", flush=True)
            if args.repeats > 1:
                print(f"{lanes or '-':>5} best {max(rates):.1f} cases/s, median {statistics.median(rates):.1f}")
    finally:
        if not args.out:
            shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
