#!/usr/bin/env python3
"""What long input costs the stand-in front end (platform/frontend/qrv_frontend.py) over
xchrig_envsim, with the trace off.

- A long line: the trunks (config/envsim_trunks.txt), answered; then one line of SIZE MiB for
  the simulator, written in pieces of a mebibyte, then a STATUS ENQUIRY: the time from the first
  piece to the answer of the enquiry, the time from the end of the long line to that answer, and
  the front end's peak resident memory (VmHWM). The link refuses the line; the front end keeps
  only what the refusal needs.
- Lines for the monitor given ahead: the trunks, then LINES ":Set-Trace 0" lines in one piece
  while the model runs, and the end of the input: the time until the session has ended (every
  line run at the monitor after the end's Return), and the front end's peak resident memory.

Each is run REPEATS times; the figures (best, median, worst) go to standard output.

usage: bench/q2971/frontend_input.py [-b BUILD] [-s SIZE] [-n LINES] [-r REPEATS]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRONTEND = os.path.join(ROOT, 'platform', 'frontend', 'qrv_frontend.py')
QUIET = ['-c', 'Set-Trace 0', '-c', 'Start-Env', '-c', 'Go-Forever']
PROBE = b'STATUS_ENQUIRY 0 1 0 0 (. 99 0 .)\n'
FOREIGN = ('qrvpostpid', 'qrvchildpid', 'POSTPID', 'POSTHOST', 'POSTPORT', 'POSTDEBUG')


def start(envsim, directory, stdin=subprocess.PIPE):
    env = {k: v for k, v in os.environ.items() if k not in FOREIGN}
    env['qrvtmp'] = directory
    return subprocess.Popen([sys.executable, FRONTEND, *QUIET, envsim], stdin=stdin,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)


def peak(pid):
    """The process's peak resident memory in kB, while it lives."""
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmHWM:'):
                return int(line.split()[1])
    return 0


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
        memory = 0
        # The peak is read while the front end lives: once its output has ended it is gone.
        while os.read(process.stdout.fileno(), 65536):
            memory = max(memory, peak(process.pid))
        status = process.wait()
        took = time.monotonic() - began
    if status != 0:
        raise SystemExit(f'the front end ended with status {status}')
    return took, memory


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
    parser.add_argument('-r', type=int, default=5, metavar='REPEATS')
    args = parser.parse_args()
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


if __name__ == '__main__':
    main()
