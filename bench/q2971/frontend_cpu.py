#!/usr/bin/env python3
"""The stand-in front end's own processor time per line over xchrig_envsim, against another
version of it (by default that of commit f9c4f00, the last before its one-loop form).

Each run gives a front end the trunks (config/envsim_trunks.txt) and then LINES lines
`STATUS_ENQUIRY 0 1 0 0 (. N 0 .)` from a file, with the trace off, and reads its standard
output and error from pipes as they come; every line is answered. The front end's own
processor time (user and system, its own and not its children's) is read from /proc once it
has ended and before it is reaped. A run fails unless every enquiry is answered. A run with the trunks alone is subtracted from each, so
that the figure is the time per line without the start-up. The two front ends run one after
the other, REPEATS times, over the same simulator of the build; the medians per line and their
ratio (this tree's over the other's) go to standard output.

usage: bench/q2971/frontend_cpu.py [-b BUILD] [-n LINES] [-r REPEATS] [--against COMMIT | --file PATH]
"""
import argparse
import os
import selectors
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'support'))
from broker_env import broker_environment  # noqa: E402
FRONTEND = os.path.join(ROOT, 'platform', 'frontend', 'qrv_frontend.py')
QUIET = ['-c', 'Set-Trace 0', '-c', 'Start-Env', '-c', 'Go-Forever']
TICKS = os.sysconf('SC_CLK_TCK')


def own_cpu(pid):
    """The processor time of a process that has ended and is not reaped yet: its own, not that
    of the children it has waited for (utime and stime of /proc/PID/stat)."""
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def run(frontend, envsim, directory, given):
    """One session over the lines of the file `given`: the front end's own processor time, and
    the lines of its output and the answers to the enquiries among them."""
    env = broker_environment(directory)
    with open(given, 'rb') as stdin:
        process = subprocess.Popen([sys.executable, frontend, *QUIET, envsim], stdin=stdin,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    lines = answers = 0
    rest = b''
    selector = selectors.DefaultSelector()
    for f in (process.stdout, process.stderr):
        selector.register(f, selectors.EVENT_READ)
    while selector.get_map():
        for key, _ in selector.select():
            data = os.read(key.fd, 1 << 20)
            if not data:
                selector.unregister(key.fd)
            elif key.fileobj is process.stdout:
                lines += data.count(b'\n')
                # Counted in whole lines, which a read may end inside.
                rest += data
                whole = rest.rfind(b'\n') + 1
                answers += rest.count(b'STATUS 0 0 ', 0, whole)
                rest = rest[whole:]
    # Ended, not reaped: its own time is still there to read.
    os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOWAIT)
    cpu = own_cpu(process.pid)
    status = process.wait()
    process.stdout.close()
    process.stderr.close()
    if status != 0:
        raise SystemExit(f'{frontend}: status {status}')
    return cpu, lines, answers


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('-b', default=os.path.join(ROOT, 'build'), metavar='BUILD')
    parser.add_argument('-n', type=int, default=20000, metavar='LINES')
    parser.add_argument('-r', type=int, default=7, metavar='REPEATS')
    parser.add_argument('--against', default='f9c4f00', metavar='COMMIT',
                        help="the other front end, from this commit's tree (default f9c4f00)")
    parser.add_argument('--file', metavar='PATH', help='the other front end, from this file')
    args = parser.parse_args()
    envsim = os.path.join(args.b, 'q2971', 'system', 'xchrig_envsim')
    if not os.access(envsim, os.X_OK):
        raise SystemExit(f'no {envsim}; build it first')
    with open(os.path.join(ROOT, 'config', 'envsim_trunks.txt'), 'rb') as f:
        trunks = f.read()
    with tempfile.TemporaryDirectory(prefix='q2971-fe-cpu-') as directory:
        other = args.file
        if other is None:
            other = os.path.join(directory, 'other_frontend.py')
            text = subprocess.run(['git', '-C', ROOT, 'show',
                                   f'{args.against}:platform/frontend/qrv_frontend.py'],
                                  check=True, capture_output=True).stdout
            with open(other, 'wb') as f:
                f.write(text)
        name = args.file or args.against
        files = {}
        for kind, count in (('start', 0), ('lines', args.n)):
            files[kind] = os.path.join(directory, kind)
            with open(files[kind], 'wb') as f:
                f.write(trunks + b''.join(b'STATUS_ENQUIRY 0 1 0 0 (. %d 0 .)\n' % (n % 8000000)
                                          for n in range(count)))
        per_line = {FRONTEND: [], other: []}
        walls = {FRONTEND: [], other: []}
        for _ in range(args.r):
            for frontend in (other, FRONTEND):
                start, _, _ = run(frontend, envsim, directory, files['start'])
                began = time.monotonic()
                cpu, lines, answers = run(frontend, envsim, directory, files['lines'])
                walls[frontend].append(time.monotonic() - began)
                if lines != args.n + 2 or answers != args.n:
                    raise SystemExit(f'{frontend}: {lines} lines of output, not {args.n + 2}, '
                                     f'{answers} enquiries answered, not {args.n}')
                per_line[frontend].append((cpu - start) / args.n)
    mine = statistics.median(per_line[FRONTEND])
    theirs = statistics.median(per_line[other])
    print(f'the front end over xchrig_envsim, {args.n} lines per run, {args.r} runs each, '
          'its own processor time per line without its start-up (median):')
    print(f'  {name + ":":<14} {theirs * 1e6:8.1f} us per line, session '
          f'{statistics.median(walls[other]):.2f} s')
    print(f'  {"this tree:":<14} {mine * 1e6:8.1f} us per line, session '
          f'{statistics.median(walls[FRONTEND]):.2f} s')
    print(f'  ratio (this tree / {name}): {mine / theirs:.3f}')


if __name__ == '__main__':
    main()
