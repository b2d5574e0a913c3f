#!/usr/bin/env python3
"""What long input costs the stand-in front end (platform/frontend/qrv_frontend.py) over
xchrig_envsim, with the trace off.

- A long line: the trunks (config/envsim_trunks.txt), answered; then one line of SIZE MiB for
  the simulator, written in pieces of a mebibyte, then a STATUS ENQUIRY: the time from the first
  piece to the answer of the enquiry, the time from the end of the long line to that answer, and
  the front end's peak resident memory (VmHWM). The link refuses the line; the front end keeps
  only what the refusal needs. The run fails unless the refusal is said once and the enquiry
  answered.
- Lines for the monitor given ahead: the trunks, then LINES ":Set-Trace 0" lines in one piece
  while the model runs, and the end of the input: the time until the session has ended (every
  line run at the monitor after the end's Return), and the front end's peak resident memory.
  The run fails unless the monitor has answered every one of them.
- Short lines kept ahead: AHEAD MiB of short lines written to a front end whose simulator does
  not take them (it stands at its monitor after "Set-Trace 0"; for lines for the monitor it is
  stopped by SIGSTOP there, so that the monitor takes none after the first): "x" lines, empty
  lines and ":x" lines. The front end reads them until what they cost it reaches its bound; once
  it has read nothing more for half a second, the bytes it has taken and its peak resident
  memory, and a SIGINT ends the session. The run fails unless the front end's line for the
  SIGINT counts as not given every line it has taken (but the one given to the monitor).

Each is run REPEATS times; the figures (best, median, worst) go to standard output.

usage: bench/q2971/frontend_input.py [-b BUILD] [-s SIZE] [-n LINES] [-a AHEAD] [-r REPEATS]
                                     [--frontend PATH]
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'support'))
from broker_env import broker_environment  # noqa: E402
from processes import peak_resident  # noqa: E402
from waiting import unread  # noqa: E402

FRONTEND = os.path.join(ROOT, 'platform', 'frontend', 'qrv_frontend.py')
QUIET = ['-c', 'Set-Trace 0', '-c', 'Start-Env', '-c', 'Go-Forever']
PROBE = b'STATUS_ENQUIRY 0 1 0 0 (. 99 0 .)\n'


REFUSED = b'A line from the front end is longer than 1022 characters; skipped.\n'
NOT_GIVEN = re.compile(rb'qrv_frontend: SIGINT received; ending the simulator \((\d+) lines? not '
                       rb'given\)\n')


def collect(f):
    """What f gives until its end, read by a thread of its own: a list that holds it once the
    thread is joined, and the thread."""
    got = []
    thread = threading.Thread(target=lambda: got.append(f.read()), daemon=True)
    thread.start()
    return got, thread


def start(envsim, directory, stdin=subprocess.PIPE, commands=QUIET, stderr=subprocess.PIPE):
    env = broker_environment(directory)
    return subprocess.Popen([sys.executable, FRONTEND, *commands, envsim], stdin=stdin,
                            stdout=subprocess.PIPE, stderr=stderr, env=env)


def peak(pid):
    """The process's peak resident memory in kB, while it lives."""
    return peak_resident(pid) // 1024


def lines(process, count):
    got = b''
    while got.count(b'\n') < count:
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            raise SystemExit('the front end ended early')
        got += chunk
    return got


def long_line(envsim, directory, trunks, size):
    process = start(envsim, directory)
    err, reader = collect(process.stderr)
    try:
        process.stdin.write(trunks)
        process.stdin.flush()
        lines(process, 2)
        piece = b'x' * (1 << 20)
        began = time.monotonic()
        for _ in range(size):
            process.stdin.write(piece)
            process.stdin.flush()
        process.stdin.write(b'\n' + PROBE)
        process.stdin.flush()
        ended = time.monotonic()
        answer = lines(process, 1)
        answered = time.monotonic()
        if not answer.startswith(b'STATUS '):
            raise SystemExit(f'unexpected answer {answer!r}')
        memory = peak(process.pid)
        process.stdin.close()
        status = process.wait()
        if status != 0:
            raise SystemExit(f'the front end ended with status {status}')
        reader.join()
        if err[0].count(REFUSED) != 1:
            raise SystemExit('the long line was not refused once')
        return answered - began, answered - ended, memory
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def given_ahead(envsim, directory, trunks, count):
    path = os.path.join(directory, 'ahead')
    with open(path, 'wb') as f:
        f.write(trunks + b':Set-Trace 0\n' * count)
    with open(path, 'rb') as given:
        began = time.monotonic()
        process = start(envsim, directory, stdin=given)
        err, reader = collect(process.stderr)
        memory = 0
        # The peak is read while the front end lives: once its output has ended it is gone.
        while os.read(process.stdout.fileno(), 65536):
            memory = max(memory, peak(process.pid))
        status = process.wait()
        took = time.monotonic() - began
    if status != 0:
        raise SystemExit(f'the front end ended with status {status}')
    reader.join()
    # The start command's answer, and one for each line.
    answered = err[0].count(b'Default trace set to 0\n') - 1
    if answered != count:
        raise SystemExit(f'{answered} of the {count} lines for the monitor answered')
    return took, memory


def kept_ahead(envsim, directory, line, size):
    """The bytes of AHEAD MiB of `line` lines the front end takes while its simulator takes none,
    and its peak resident memory."""
    process = start(envsim, directory, commands=['-c', 'Set-Trace 0'], stderr=subprocess.PIPE)
    try:
        said = b''
        while b'after the start commands' not in said:
            chunk = os.read(process.stderr.fileno(), 65536)
            if not chunk:
                raise SystemExit('the front end ended early')
            said += chunk
        # The rest of standard error is read as it comes, so that it never waits.
        err, reader = collect(process.stderr)
        if line.startswith(b':'):
            with open(f'/proc/{process.pid}/task/{process.pid}/children') as f:
                os.kill(int(f.read().split()[0]), signal.SIGSTOP)
        block = (line + b'\n') * (65536 // (len(line) + 1))
        into = process.stdin.fileno()
        written = [0]

        def write():
            try:
                while written[0] < size << 20:
                    written[0] += os.write(into, block)
            except OSError:
                pass
        threading.Thread(target=write, daemon=True).start()
        taken, still = -1, 0
        while still < 10:
            time.sleep(0.05)
            now = written[0] - unread(into)
            still = still + 1 if now == taken else 0
            taken = now
        memory = peak(process.pid)
        process.send_signal(signal.SIGINT)
        if process.wait() != 128 + signal.SIGINT:
            raise SystemExit(f'the front end ended with status {process.returncode}')
        reader.join()
        lines = taken // (len(line) + 1)
        kept = NOT_GIVEN.search(err[0])
        if kept is None or not lines - 1 <= int(kept.group(1)) <= lines:
            raise SystemExit(f'{lines} lines taken, and the front end says '
                             f'{kept.group(0) if kept else "none"} not given')
        return taken, memory
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def figures(values, unit, scale=1.0):
    values = sorted(value * scale for value in values)
    return (f'best {values[0]:.3f} {unit}, median {statistics.median(values):.3f} {unit}, '
            f'worst {values[-1]:.3f} {unit}')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('-b', default=os.path.join(ROOT, 'build'), metavar='BUILD')
    parser.add_argument('-s', type=int, default=40, metavar='SIZE',
                        help='the long line in MiB (default 40)')
    parser.add_argument('-n', type=int, default=20000, metavar='LINES',
                        help='lines for the monitor given ahead (default 20000)')
    parser.add_argument('-a', type=int, default=40, metavar='AHEAD',
                        help='the short lines kept ahead in MiB (default 40)')
    parser.add_argument('-r', type=int, default=5, metavar='REPEATS')
    parser.add_argument('--frontend', metavar='PATH', help="the front end to run (default this "
                        "tree's)")
    args = parser.parse_args()
    if args.frontend:
        global FRONTEND
        FRONTEND = args.frontend
    envsim = os.path.join(args.b, 'q2971', 'system', 'xchrig_envsim')
    with open(os.path.join(ROOT, 'config', 'envsim_trunks.txt'), 'rb') as f:
        trunks = f.read()
    with tempfile.TemporaryDirectory(prefix='q2971-fe-input-') as directory:
        runs = [long_line(envsim, directory, trunks, args.s) for _ in range(args.r)]
        print(f'a line of {args.s} MiB, {args.r} runs:')
        print('  first piece to the answer after it:', figures([r[0] for r in runs], 's'))
        print('  end of the line to the answer:     ', figures([r[1] for r in runs], 'ms', 1e3))
        print('  front end peak resident:           ', figures([r[2] for r in runs], 'MB', 1e-3))
        runs = [given_ahead(envsim, directory, trunks, args.n) for _ in range(args.r)]
        print(f'{args.n} lines for the monitor given ahead, {args.r} runs:')
        print('  start to the end of the session:   ', figures([r[0] for r in runs], 's'))
        print('  front end peak resident:           ', figures([r[1] for r in runs], 'MB', 1e-3))
        for line, kind in ((b'x', '"x" lines'), (b'', 'empty lines'), (b':x', '":x" lines')):
            runs = [kept_ahead(envsim, directory, line, args.a) for _ in range(args.r)]
            print(f'{args.a} MiB of {kind} given to a simulator that takes none, {args.r} runs:')
            print('  taken by the front end:            ', figures([r[0] for r in runs], 'MiB',
                                                                 1 / (1 << 20)))
            print('  front end peak resident:           ', figures([r[1] for r in runs], 'MB',
                                                                 1e-3))


if __name__ == '__main__':
    main()
