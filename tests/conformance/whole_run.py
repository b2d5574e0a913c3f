"""The whole conformance run of one side as a test: runs RUN (conformance/run-exchange or
run-endpt) over every test case with the build's programs and its default lanes, compares the
verdicts with EXPECTED and passes when they agree and the run held at most 500 MB on disk at once
(as it reports it). The run keeps in OUT its verdicts and log, and the files of the test cases
whose verdict differs. OPTION ... go to the run as they are (-t 0: the simulator's trace off).

A run with the trace off is also held to have run untraced. Its files are removed as its verdicts
agree, so a short run beside it, with the same options, of the first test cases of EXPECTED keeps
theirs (-k, in OUT/untraced), and the log of each of its simulators must hold no line of the
trace ("*** TRANSITION START", "*   OUTPUT of ...": each begins with "*"). A trace level given
anywhere but before the command file comes too late: the start-up is traced, and the monitor,
running on at Go-Forever, would take it only at a stop. The short run's files are removed once
the check passes.

A passing run's broker.log holds its brokers' ready lines and their ends and nothing else: any
other line (a fault the broker said, what a suite server wrote) fails the test and is shown.

usage: whole_run.py RUN EXPECTED BUILD OUT [OPTION ...]"""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
from deadline import DEADLINE  # noqa: E402

# What a whole run may hold on disk at once: the files of the test cases its lanes run, and of
# those whose verdict differs.
DISK_LIMIT_MB = 500.0
# A line of the simulator's trace.
TRACE_LINE = re.compile(r"^\*.*$", re.M)
# The test cases of the short run that holds an untraced run to its options.
CHECKED_CASES = 4
# The lines of a passing run's broker.log: a broker's ready line, and its end.
BROKER_LINE = re.compile(r"ready \d+ \d+ \S+|qrvbroker: SIG(TERM|INT|HUP) received; ending"
                         r"(, which disconnects clients? \d+(, \d+)*)?")


def untraced(options):
    """Whether the run's options turn the simulator's trace off (-t 0)."""
    return any(a == "-t" and b == "0" for a, b in zip(options, options[1:])) or "-t0" in options


def first_cases(expected, count):
    with open(expected, encoding="utf-8") as f:
        rows = [line.split("\t", 1)[0] for line in f if line.strip() and not line.startswith("#")]
    return [name for name in rows if name != "name"][:count]


def check_untraced(run, expected, build, out, options, env):
    """0 when the simulators of a short run with `options` traced nothing, else 1 (said)."""
    names = first_cases(expected, CHECKED_CASES)
    status = subprocess.call([sys.executable, "-B", run, "-n", "-q", "-k", "-b", build, "-o", out]
                             + options + names, env=env, stdout=subprocess.DEVNULL)
    if status != 0:
        print(f"the short run of {' '.join(names)} that holds the trace off ended with status {status}")
        return 1
    traced, read = [], 0
    for name in names:
        try:
            with open(os.path.join(out, "cases", name, "simulator.log"), encoding="latin-1") as f:
                lines = TRACE_LINE.findall(f.read())
        except FileNotFoundError:
            continue
        read += 1
        if lines:
            traced.append(f"  {name}: {len(lines)} trace lines, the first {lines[0]!r}")
    if traced or read < len(names):
        print(f"the run was to be untraced; of {len(names)} simulators, {read} left a log and "
              f"{len(traced)} traced:")
        print("\n".join(traced))
        return 1
    print(f"untraced: the logs of {read} simulators of the same options hold no trace line")
    shutil.rmtree(out, ignore_errors=True)
    return 0


def check_broker_log(out):
    """0 when the run's broker.log holds no line but the brokers' ready lines and ends, else 1
    (said, with the other lines)."""
    try:
        with open(os.path.join(out, "broker.log"), encoding="latin-1") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        lines = []
    other = [line for line in lines if not BROKER_LINE.fullmatch(line)]
    if other:
        print(f"the run's broker.log holds {len(other)} line{'' if len(other) == 1 else 's'} besides the "
              "brokers' ready lines and ends:")
        print("\n".join(f"  {line}" for line in other))
        return 1
    return 0


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    run, expected, build, out = argv[:4]
    shutil.rmtree(out, ignore_errors=True)
    # A test case takes milliseconds; one that reaches the tests' deadline hangs. The programs'
    # start and stop have the same limit.
    limit = str(DEADLINE)
    env = dict(os.environ, QRV_CONF_START_LIMIT=limit, QRV_CONF_STOP_GRACE=limit)
    status = subprocess.call([sys.executable, "-B", run, "-n", "-q", "-w", limit, "-b", build, "-o", out,
                              "-e", expected] + argv[4:], env=env)
    try:
        with open(os.path.join(out, "run.log"), encoding="utf-8") as f:
            disk = re.search(r"^disk: at most ([\d.]+) MB at once", f.read(), re.M)
    except OSError:
        disk = None
    if disk:
        print(disk.group(0))
        if status == 0 and float(disk.group(1)) > DISK_LIMIT_MB:
            print(f"the run held more than {DISK_LIMIT_MB:g} MB at once")
            status = 1
    if status == 0 and check_broker_log(out) != 0:
        status = 1
    if untraced(argv[4:]) and check_untraced(run, expected, build, os.path.join(out, "untraced"),
                                             ["-w", limit] + argv[4:], env) != 0:
        status = 1
    if status != 0:
        print(f"the run's files are kept in {out}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
