"""The whole conformance run of one side as a test: runs RUN (conformance/run-exchange or
run-endpt) over every test case with the build's programs and its default lanes, compares the
verdicts with EXPECTED and passes when they agree and the run held at most 500 MB on disk at once
(as it reports it). The run keeps in OUT its verdicts and log, and the files of the test cases
whose verdict differs. OPTION ... go to the run as they are (-t 0: the simulator's trace off).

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


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    run, expected, build, out = argv[:4]
    shutil.rmtree(out, ignore_errors=True)
    # A test case takes milliseconds; one that reaches the tests' deadline hangs. The programs'
    # start and stop have the same limit.
    limit = str(DEADLINE)
    status = subprocess.call([sys.executable, "-B", run, "-n", "-q", "-w", limit, "-b", build, "-o", out,
                              "-e", expected] + argv[4:],
                             env=dict(os.environ, QRV_CONF_START_LIMIT=limit, QRV_CONF_STOP_GRACE=limit))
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
    if status != 0:
        print(f"the run's files are kept in {out}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
