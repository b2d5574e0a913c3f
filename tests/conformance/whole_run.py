"""The whole conformance run of one side as a test: runs RUN (conformance/run-exchange or
run-endpt) over every test case with the build's programs, compares the verdicts with EXPECTED
and passes when they agree. The run's directory OUT keeps everything when they do not; when they
agree only verdicts.tsv and run.log stay, since the per-case traces of a whole run take several
gigabytes.

usage: whole_run.py RUN EXPECTED BUILD OUT"""

import glob
import os
import shutil
import subprocess
import sys


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    run, expected, build, out = argv
    shutil.rmtree(out, ignore_errors=True)
    status = subprocess.call([sys.executable, "-B", run, "-n", "-q", "-w", "20", "-b", build, "-o", out,
                              "-e", expected])
    if status == 0:
        keep = {"verdicts.tsv", "run.log"}
        for path in glob.glob(os.path.join(out, "*")) + glob.glob(os.path.join(out, ".*")):
            if os.path.basename(path) in keep:
                continue
            if os.path.isdir(path):
                shutil.rmtree(path, ignore_errors=True)
            else:
                os.remove(path)
    else:
        print(f"the run's files are kept in {out}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
