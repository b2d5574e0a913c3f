#!/usr/bin/env python3
"""What a long line of the monitor's output costs the stand-in front end
(platform/frontend/qrv_frontend.py).

The front end runs over the stand-in simulator of its tests (tests/q2971/frontend/
fake_simulator.py) in the mode in which it writes one line of SIZE MiB to its standard output,
the monitor's output, before its first prompt, as a monitor that lists a long value in one line
does. The figures: the time from the front end's start until that line has come out of its
standard error whole, against the same with a line of no length, the time per MiB from the
line's first piece to its end, and the front end's peak resident memory (VmHWM) then; best,
median and worst of REPEATS runs on standard output. A run fails unless the line comes out
whole and the session then ends as it should, the simulator's monitor having had the front
end's commands. The script fails unless the front end handles the line in one pass: its peak
memory grows by less than half the line (it keeps no copy of it), and the best time per MiB of
the longest line is within three times that of the shortest (the work per byte does not grow
with the line).

usage: bench/q2971/frontend_output.py [-s SIZE]... [-r REPEATS] [--frontend PATH]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

from frontend_input import figures, peak

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRONTEND = os.path.join(ROOT, 'platform', 'frontend', 'qrv_frontend.py')
SIMULATOR = os.path.join(ROOT, 'tests', 'q2971', 'frontend', 'fake_simulator.py')


def run(frontend, size):
    """The time until the line of `size` MiB has come out whole, the time from its first piece
    to its end, and the peak memory then."""
    began = time.monotonic()
    process = subprocess.Popen([sys.executable, frontend, SIMULATOR, 'line', str(size)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    try:
        got, first = 0, None
        while True:
            chunk = os.read(process.stderr.fileno(), 1 << 20)
            if not chunk:
                raise SystemExit('the front end ended early')
            if first is None:
                first = time.monotonic()
            # The line, then its newline (the first one of the output).
            newline = chunk.find(b'\n')
            if newline >= 0:
                got += newline
                break
            got += len(chunk)
        end = time.monotonic()
        took, passing = end - began, end - first
        if got != size << 20:
            raise SystemExit(f'a line of {got} bytes, not {size << 20}')
        memory = peak(process.pid)
        process.stdin.close()
        while os.read(process.stderr.fileno(), 1 << 20):
            pass
        status = process.wait()
        if status != 0:
            raise SystemExit(f'the front end ended with status {status}')
        # The stand-in simulator's last line: the monitor's commands it had.
        if not process.stdout.read().endswith(b'monitor: Start-Env,Go-Forever,,Exit\n'):
            raise SystemExit('the session did not end with the monitor given its commands')
        return took, passing, memory
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('-s', type=int, action='append', metavar='SIZE',
                        help='the line in MiB (repeatable; default 8, 16 and 32)')
    parser.add_argument('-r', type=int, default=5, metavar='REPEATS')
    parser.add_argument('--frontend', default=FRONTEND, metavar='PATH',
                        help="the front end to run (default this tree's)")
    args = parser.parse_args()
    base = [run(args.frontend, 0) for _ in range(args.r)]
    base_memory = statistics.median(r[2] for r in base)
    print(f'{args.frontend}, {args.r} runs each:')
    print(f'  no line:    start to its end {figures([r[0] for r in base], "s")}; '
          f'peak resident {figures([r[2] for r in base], "MB", 1e-3)}')
    per_mib = {}
    for size in sorted(set(args.s or [8, 16, 32])):
        runs = [run(args.frontend, size) for _ in range(args.r)]
        per_mib[size] = min(r[1] for r in runs) / size
        print(f'  {size:3} MiB:    start to its end {figures([r[0] for r in runs], "s")}; '
              f'per MiB {figures([r[1] / size for r in runs], "ms", 1e3)}; '
              f'peak resident {figures([r[2] for r in runs], "MB", 1e-3)}')
        grown = max(r[2] for r in runs) - base_memory
        if grown * 1024 >= (size << 20) // 2:
            raise SystemExit(f'a line of {size} MiB grew the front end by {grown / 1e3:.1f} MB: '
                             'more than half the line')
    shortest, longest = min(per_mib), max(per_mib)
    if per_mib[longest] > 3 * per_mib[shortest]:
        raise SystemExit(f'a line of {longest} MiB took {per_mib[longest] * 1e3:.2f} ms per MiB, '
                         f'more than three times the {per_mib[shortest] * 1e3:.2f} ms of one of '
                         f'{shortest} MiB')


if __name__ == '__main__':
    main()
