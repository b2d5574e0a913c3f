#!/usr/bin/env python3
"""Wall time and test cases per second of whole conformance runs (run-exchange and run-endpt), end
to end.

Each run is a conformance run as a user starts it, against the programs already built in BUILD
(-n): the figure is the wall time the run itself reports (build excluded), with the CPU time of
everything it started, the most it held on disk at once (as the run reports it, when it does) and
the machine's load average before it, since the machine may be shared. For every runner and lane
count, the sides run one after the other and their wall times are added up: "both" is what a
user waits for the two whole runs. The run's directory is emptied after each run.

A run counts only when it did the work it is timed for: every test case it ran gave its expected
verdict (the run's own count against the side's expected-verdict file). Otherwise the script
stops with the run's last lines and status 1.

  -j 0 runs without -j (the runner's default lanes).
  -runner DIR runs the run-exchange and run-endpt in DIR instead of this tree's (a copy of an
  earlier runner, for figures side by side); it may be given more than once.

usage: bench/conformance/run_rate.py [-b BUILD] [-side exchange|endpt|both] [-j LANES ...] [-r REPEATS]
                                     [-o DIR] [-runner DIR ...] [GROUP|CASE ...]
"""
import argparse
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def one_run(runner, build, out, lanes, names):
    argv = [sys.executable, "-B", runner, "-n", "-b", build, "-o", out, "-w", "20"]
    if lanes:
        argv += ["-j", str(lanes)]
    argv += names
    load = os.getloadavg()[0]
    cpu = children_cpu()
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    cpu = children_cpu() - cpu
    found = re.search(r"^(\d+) test cases?, wall time ([\d.]+) s$", done.stdout, re.M)
    if done.returncode not in (0, 1) or not found:
        sys.exit(f"the run failed (status {done.returncode}):\n{done.stdout[-2000:]}")
    against = re.search(r"^against \S+: (\d+) verdicts? as expected.*?, (\d+) unexpected",
                        done.stdout, re.M)
    if not against or int(against.group(2)) != 0 or int(against.group(1)) != int(found.group(1)):
        sys.exit(f"the run's verdicts are not all the expected ones (status {done.returncode}):\n"
                 f"{done.stdout[-2000:]}")
    tally = re.search(r"^all +(\d+) +(\d+) +(\d+) +(\d+) +(\d+)$", done.stdout, re.M)
    disk = re.search(r"^disk: at most ([\d.]+) MB at once", done.stdout, re.M)
    return {"cases": int(found.group(1)), "wall": float(found.group(2)), "cpu": cpu, "load": load,
            "tally": "/".join(tally.groups()[:4]) if tally else "-", "disk": float(disk.group(1)) if disk else None}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("names", nargs="*")
    parser.add_argument("-b", dest="build", default=os.path.join(ROOT, "build"))
    parser.add_argument("-side", default="both", choices=("exchange", "endpt", "both"))
    parser.add_argument("-j", dest="lanes", type=int, nargs="+", default=[0, 15])
    parser.add_argument("-r", dest="repeats", type=int, default=1)
    parser.add_argument("-o", dest="out")
    parser.add_argument("-runner", dest="runners", action="append")
    args = parser.parse_args()
    sides = ("exchange", "endpt") if args.side == "both" else (args.side,)
    runners = args.runners or [os.path.join(ROOT, "conformance")]
    base = args.out or tempfile.mkdtemp(prefix="qrv-run-rate-")
    os.makedirs(base, exist_ok=True)
    print(f"{'runner':<24} {'lanes':>5} {'side':<8} {'cases':>6} {'wall s':>7} {'cases/s':>8} {'CPU s':>7} "
          f"{'disk MB':>8} {'load':>5}  PASS/FAIL/INCONC/NONE")
    try:
        for runner_dir in runners:
            label = os.path.relpath(runner_dir, ROOT) if runner_dir.startswith(ROOT) else runner_dir
            label = label[-24:]
            for lanes in args.lanes:
                totals = []
                for _ in range(args.repeats):
                    total = 0.0
                    for side in sides:
                        out = os.path.join(base, f"{side}-j{lanes}")
                        shutil.rmtree(out, ignore_errors=True)
                        r = one_run(os.path.join(runner_dir, f"run-{side}"), args.build, out, lanes, args.names)
                        shutil.rmtree(out, ignore_errors=True)
                        total += r["wall"]
                        disk = f"{r['disk']:.0f}" if r["disk"] is not None else "-"
                        print(f"{label:<24} {lanes or '-':>5} {side:<8} {r['cases']:>6} {r['wall']:>7.1f} "
                              f"{r['cases'] / r['wall']:>8.1f} {r['cpu']:>7.1f} {disk:>8} {r['load']:>5.1f}  "
                              f"{r['tally']}", flush=True)
                    totals.append(total)
                    if len(sides) > 1:
                        print(f"{label:<24} {lanes or '-':>5} {'both':<8} {'':>6} {total:>7.1f}", flush=True)
                if args.repeats > 1:
                    print(f"{label:<24} {lanes or '-':>5} best {min(totals):.1f} s, median "
                          f"{statistics.median(totals):.1f} s")
    finally:
        if not args.out:
            shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
