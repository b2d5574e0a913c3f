#!/usr/bin/env python3
"""The time xchrig_sim takes for many monitor commands given behind Go-Forever.

The simulator, stand alone, gets on a pipe "Set-Trace 0", "Go-Forever" and then SIZE of lines
of one command (default "Set-Trace 0", the command whose look over the trace levels is the
longest of the cheap ones; -c another), the last cut where SIZE ends, as `head -c` cuts it;
then the pipe ends. More than the monitor reads ahead (4 MiB) waits while the model runs: the run
stops once nothing else can give it work, and the monitor runs them all and ends at the end of
its input. The figure is the wall time from the start to the simulator's end, with its exit
status, for each size (default 3 and 5 MiB), the best and the median of the repetitions. A run
that has not ended within the limit (-l, default 60 s) is killed and said so.

Each run is checked to have done its work: status 0, a prompt for every line given (the cut
last one too), the end of input said ("End-Of-File found, terminating ...") and, for "Set-Trace
0", an answer to each whole line. The output goes to a file that is read
after the run. The script fails (status 1, what was wrong said) when a run did not.

usage: bench/q2931/commands_ahead.py [-b BUILD] [-s MIB]... [-c COMMAND] [-r REPEATS] [-l SECONDS]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROMPT = b'Command : '
END = b'End-Of-File found, terminating ...'


def one_run(program, text, limit, output):
    """The wall time and the exit status of one run (None when it was killed at the limit); its
    output goes to the file OUTPUT."""
    started = time.monotonic()
    process = subprocess.Popen([program, '-noqrv'], stdin=subprocess.PIPE,
                               stdout=output, stderr=subprocess.STDOUT, cwd=ROOT)

    def feed():
        try:
            process.stdin.write(text)
            process.stdin.close()
        except BrokenPipeError:
            pass

    writer = threading.Thread(target=feed, daemon=True)
    writer.start()
    try:
        status = process.wait(limit)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        status = None
    writer.join(limit)
    return time.monotonic() - started, status


def not_done(output, text, command, status):
    """What shows that a run did not do its work, or None."""
    if status != 0:
        return 'killed at the limit' if status is None else f'status {status}'
    output.seek(0)
    said = output.read()
    lines = text.count(b'\n') + (0 if text.endswith(b'\n') else 1)
    prompts = said.count(PROMPT)
    # A cut last line may be a command that asks for its arguments: the end of input comes at
    # its question, not at a prompt of its own.
    if prompts < lines:
        return f'{prompts} prompts for {lines} lines'
    if not said.rstrip().endswith(END):
        return f'the end of input not said; the output ends {said[-300:]!r}'
    if command == 'Set-Trace 0':
        answers = said.count(b'Default trace set to 0\n')
        wanted = text.count(b'Set-Trace 0\n')
        if answers != wanted:
            return f'{answers} answers to {wanted} lines "Set-Trace 0"'
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('-b', default=os.path.join(ROOT, 'build'), help='the build directory')
    parser.add_argument('-s', type=float, action='append', help='MiB of commands (repeatable)')
    parser.add_argument('-c', default='Set-Trace 0', help='the command given again and again')
    parser.add_argument('-r', type=int, default=3, help='repetitions')
    parser.add_argument('-l', type=float, default=60.0, help='seconds before a run is killed')
    arguments = parser.parse_args()
    program = os.path.join(arguments.b, 'q2931', 'system', 'xchrig_sim')
    if not os.access(program, os.X_OK):
        sys.exit(f'{program}: not built (cmake --build {arguments.b} --target xchrig_sim)')
    line = (arguments.c + '\n').encode()
    failed = False
    for mib in arguments.s or [3, 5]:
        size = int(mib * (1 << 20))
        text = b'Set-Trace 0\nGo-Forever\n' + (line * (size // len(line) + 1))[:size]
        times, statuses, faults = [], set(), set()
        for _ in range(arguments.r):
            with tempfile.TemporaryFile() as output:
                seconds, status = one_run(program, text, arguments.l, output)
                fault = not_done(output, text, arguments.c, status)
            times.append(seconds)
            statuses.add('killed at the limit' if status is None else f'status {status}')
            if fault:
                faults.add(fault)
        print(f'{mib:g} MiB of "{arguments.c}": best {min(times):.2f} s, median '
              f'{statistics.median(times):.2f} s ({", ".join(sorted(statuses))})')
        if faults:
            print(f'  not done: {"; ".join(sorted(faults))}')
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
