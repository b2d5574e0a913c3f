#!/usr/bin/env python3
"""Echoed lines per second through q2971_frontend_sim, with the trace off.

The script starts the simulator as the front end does, with two pipes of its own, in a private
broker directory (so it runs stand alone), switches the trace off and the polling of the pipe
on, and lets it run (Go-Forever). Then it writes LINES lines to the simulator's read pipe in
blocks of about 4 KiB from one thread while another reads the simulator's write pipe; the test
system's process Loop sends every message back unchanged, one line per line. The writer keeps
at most WINDOW lines unanswered, as a front end that waits for what it has sent does (0: no
bound, every line written as fast as the pipe takes it). The figure is the lines per second
from the first write to the last echoed line, best and median of the repetitions, on
standard output. A run fails unless every line comes back as it was sent.

Without a bound the simulator's input port grows by every line it reads ahead, and each signal
put into it costs a walk over the port (the kernel counts the port's length for its largest
length), so the rate falls as LINES grows.

usage: bench/q2971/frontend_rate.py [-b BUILD] [-n LINES] [-w WINDOW] [-r REPEATS]
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from idle import until

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'support'))
from broker_env import broker_environment  # noqa: E402
SIM = os.path.join('tests', 'q2971', 'frontend', 'loop', 'q2971_frontend_sim')
LINE = b'CONNEC 0 0 0 0 (. 12 34 .)\n'
PROMPT = b'Command : '
# What comes back for LINE: the line, the node its sender's (the simulator's own).
ECHOED = re.compile(rb'(?:CONNEC 0 0 \d+ 0 \(\. 12 34 \.\)\n)*')


def run(program, lines, window):
    directory = tempfile.mkdtemp(prefix='q2971-bench-')
    env = broker_environment(directory)
    sim_in, to_sim = os.pipe()
    from_sim, sim_out = os.pipe()
    sim = subprocess.Popen([program, str(sim_in), str(sim_out)], pass_fds=(sim_in, sim_out),
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, env=env)
    os.close(sim_in)
    os.close(sim_out)
    try:
        out = sim.stdout.fileno()
        until(out, PROMPT)
        for command in (b'Set-Trace 0\n', b'Start-Env\n'):
            sim.stdin.write(command)
            sim.stdin.flush()
            until(out, PROMPT)
        sim.stdin.write(b'Go-Forever\n')
        sim.stdin.flush()
        # Loop's start transition has run once its first answer comes.
        os.write(to_sim, LINE)
        until(from_sim, b'\n')

        per_block = max(1, 4096 // len(LINE))
        if window:
            per_block = min(per_block, window)
        answered = threading.Condition()
        state = {'seen': 0}

        def write():
            written = 0
            while written < lines:
                n = min(lines - written, per_block)
                if window:
                    with answered:
                        answered.wait_for(lambda: written + n - state['seen'] <= window)
                os.write(to_sim, LINE * n)
                written += n

        writer = threading.Thread(target=write, daemon=True)
        start = time.perf_counter()
        writer.start()
        partial = b''
        while state['seen'] < lines:
            chunk = os.read(from_sim, 1 << 20)
            if not chunk:
                raise SystemExit('the simulator ended')
            with answered:
                state['seen'] += chunk.count(b'\n')
                answered.notify()
            # Every whole line so far is the line sent, with the simulator's node in it.
            partial += chunk
            whole = partial.rfind(b'\n') + 1
            if not ECHOED.fullmatch(partial, 0, whole):
                raise SystemExit(f'an echoed line is not {LINE!r}: {partial[:whole][-200:]!r}')
            partial = partial[whole:]
        elapsed = time.perf_counter() - start
        if state['seen'] != lines or partial:
            raise SystemExit(f"{state['seen']} lines echoed, not {lines}")
        writer.join()
        return lines / elapsed
    finally:
        # The end of its input, and SIGQUIT, the monitor's interrupt, which stops the
        # simulation so that the monitor reads that end. (SIGINT would only kill it, and not at
        # all where the script runs with SIGINT ignored, as a background job of a shell does.)
        sim.stdin.close()
        sim.send_signal(signal.SIGQUIT)
        sim.wait(60)
        sim.stdout.close()
        os.close(to_sim)
        os.close(from_sim)
        shutil.rmtree(directory, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('-b', default=os.path.join(ROOT, 'build'), help='the build folder')
    parser.add_argument('-n', type=int, default=200000, help='lines per run')
    parser.add_argument('-w', type=int, default=512, help='lines unanswered at most (0: no bound)')
    parser.add_argument('-r', type=int, default=5, help='repetitions')
    args = parser.parse_args()
    program = os.path.join(args.b, SIM)
    if not os.access(program, os.X_OK):
        raise SystemExit(f'no {program}; build it first')
    rates = [run(program, args.n, args.w) for _ in range(args.r)]
    window = f'at most {args.w} unanswered' if args.w else 'no bound on the lines unanswered'
    print(f'q2971_frontend_sim, trace off: {args.n} lines per run, {window}, {args.r} runs')
    print(f'  echoed lines per second: best {max(rates):,.0f}, median {statistics.median(rates):,.0f}')


if __name__ == '__main__':
    sys.exit(main())
