"""A stand-in for run-exchange that whole_run.py runs in test_whole_run.py: a run whose verdicts
all agree, made at once. Of its options it takes only -o OUT: it writes OUT/run.log with the
line of the most it held on disk, and OUT/broker.log as the lanes' broker logs that
QRV_LOGGED_RUN_BROKER_LOGS names (paths separated by ':') joined, as a real run leaves them; and
ends with status 0."""

import os
import shutil
import sys


def main(argv):
    out = argv[argv.index("-o") + 1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "run.log"), "w", encoding="utf-8") as f:
        f.write(f"disk: at most 0.1 MB at once in {out}\n")
    with open(os.path.join(out, "broker.log"), "wb") as target:
        for path in filter(None, os.environ.get("QRV_LOGGED_RUN_BROKER_LOGS", "").split(":")):
            with open(path, "rb") as lane:
                shutil.copyfileobj(lane, target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
