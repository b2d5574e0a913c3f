#!/usr/bin/env python3
"""Calls per second of wall time through the pipes of xchrig_envsim.

The script starts the simulator as the front end does, with two pipes of its own, in a private
broker directory (so that it runs stand alone), switches the trace off (or to TRACE) and the
polling of the pipe on, and lets it run (Go-Forever). It announces two trunks (trunkA and
trunkB, party2 routed to trunkB), then makes CALLS complete calls from trunkA to party2, call N
with call reference N on both trunks:
  SETUP on trunkA, answered by CALL PROCEEDING there and SETUP on trunkB;
  CONNECT on trunkB, answered by CONNECT ACKNOWLEDGE there and CONNECT on trunkA;
  CONNECT ACKNOWLEDGE on trunkA;
  RELEASE on trunkA, answered by RELEASE COMPLETE there and RELEASE on trunkB (with
  -called-releases the same on trunkB, answered there and on trunkA);
  RELEASE COMPLETE from the other side.
The script writes a line and waits for its answers, as a front end that waits for what it has
sent does; a line without answers goes out with the next one. After the last call it asks trunkB
for the state of a call reference no call has had (STATUS ENQUIRY, answered in the null state,
once every line before it has been taken in), stops the simulation, runs what is still ready
and looks at the access point's table of active calls acs, which must be empty; the run fails
otherwise, and on any answer it does not expect.

The wall time is that of the whole run, start-up included, and of a run without calls, whose
difference over CALLS is the figure given as calls per second, for the best and the median of
the repetitions (the same two lines as bench/q2931/calls_rate.py).

With -memory the script runs one simulator through 100,000 calls instead (or CALLS, when -n is
given) and gives its resident memory (VmRSS) after the start-up and after 1,000, 10,000 and
100,000 calls (those up to CALLS), each read once the last line of that call has been answered;
and the ratio of the last figure to those after 1,000 and 10,000 calls.

Call references are 23 bits on the wire, so up to 8,388,605 calls can be made (the next call
reference is the one of the last enquiry; 8,388,607 is the dummy value).

usage: bench/q2971/envsim_calls_rate.py [-b BUILD] [-n CALLS] [-t TRACE] [-r REPEATS]
                                        [-called-releases] [-memory]
"""
import argparse
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'support'))
from broker_env import broker_environment  # noqa: E402
PROMPT = b'Command : '
DEADLINE = 60
EMPTY_ACS = re.compile(rb'acs \([A-Za-z0-9_]+\) = \(\.\s*\.\)')
TRUNKS = [('init_trunk_req 0 0 0 0 trunkA tb_ref_point', ['init_trunk_cnf']),
          ('init_trunk_req 0 0 0 0 trunkB tb_ref_point', ['init_trunk_cnf']),
          ('add_party_to_trunk 0 0 0 0 party2 trunkB', [])]


def environment(directory):
    return broker_environment(directory)


class Reader:
    """One output of the simulator, read as it comes."""

    def __init__(self, fd):
        self.fd = fd
        self.data = b''

    def more(self):
        if not select.select([self.fd], [], [], DEADLINE)[0]:
            raise SystemExit(f'no answer within {DEADLINE} s; so far {self.data[-2000:]!r}')
        chunk = os.read(self.fd, 1 << 16)
        if not chunk:
            raise SystemExit(f'xchrig_envsim ended; it wrote {self.data[-2000:]!r}')
        self.data += chunk

    def until(self, wanted):
        while wanted not in self.data:
            self.more()
        at = self.data.index(wanted) + len(wanted)
        taken, self.data = self.data[:at], self.data[at:]
        return taken

    def lines(self, count):
        while self.data.count(b'\n') < count:
            self.more()
        taken = []
        for _ in range(count):
            line, self.data = self.data.split(b'\n', 1)
            taken.append(line)
        return taken


def call_steps(n, called_releases):
    """The lines of call N and the names of the signals that answer each."""
    ans = [(f'SETUP $N 0 0 0 (. {n} 0 party2 .)', ['CALL_PROCEEDING', 'SETUP']),
           (f'CONNEC $N 1 0 0 (. {n} 0 .)', ['CONNECT_ACKNOWLEDGE', 'CONNEC']),
           (f'CONNECT_ACKNOWLEDGE $N 0 0 0 (. {n} .)', [])]
    first, second = (1, 0) if called_releases else (0, 1)
    return ans + [(f'RELEASE $N {first} 0 0 (. {n} 0 no31 .)', ['RELEASE_COMPLETE', 'RELEASE']),
                  (f'RELEASE_COMPLETE $N {second} 0 0 (. {n} no31 .)', [])]


class Simulator:
    def __init__(self, build, directory, trace):
        to_sim, self.to_sim = os.pipe()
        self.from_sim, from_sim = os.pipe()
        program = os.path.join(build, 'q2971', 'system', 'xchrig_envsim')
        self.process = subprocess.Popen([program, str(to_sim), str(from_sim)],
                                        pass_fds=(to_sim, from_sim), stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        cwd=ROOT, env=environment(directory))
        os.close(to_sim)
        os.close(from_sim)
        self.node = self.process.pid
        self.monitor = Reader(self.process.stdout.fileno())
        self.lines = Reader(self.from_sim)
        self.pending = ''
        self.monitor.until(PROMPT)
        for text in (f'Set-Trace {trace}', 'Start-Env'):
            self.command(text)
        self.process.stdin.write(b'Go-Forever\n')
        self.process.stdin.flush()

    def command(self, text):
        self.process.stdin.write(text.encode('ascii') + b'\n')
        self.process.stdin.flush()
        return self.monitor.until(PROMPT)

    def settle(self, unused):
        """A state enquiry on trunkB for the call reference UNUSED, which no call has: its answer
        (the null state) comes once every line before it has been taken in. An enquiry for the
        call just released is not used: it can reach the called side's call control as that
        stops, and then it has no answer."""
        self.step(f'STATUS_ENQUIRY $N 1 0 0 (. {unused} 0 .)', ['STATUS'])

    def step(self, line, answers):
        """Writes LINE (after the lines without answers before it) and checks its answers."""
        self.pending += line.replace('$N', str(self.node)) + '\n'
        if not answers:
            return
        os.write(self.to_sim, self.pending.encode('ascii'))
        self.pending = ''
        got = self.lines.lines(len(answers))
        if [g.split(b' ', 1)[0].decode('latin-1') for g in got] != answers:
            raise SystemExit(f'for {line!r} came {got!r}, not {answers!r}')

    def finish(self, calls):
        """The last lines taken in, the simulation stopped, what is ready run; fails unless the
        access point's acs is empty."""
        self.settle(calls + 1)
        # A line on standard input stops the running simulation and brings the monitor back.
        self.command('')
        while re.search(rb'^\s*\d+\s+\S', self.command('List-Ready-Queue').split(b'\n', 1)[-1],
                        re.M):
            self.command('Next-Transition')
        self.command('Set-Scope NetAP:1')
        shown = self.command('Examine-Variable acs')
        if EMPTY_ACS.search(shown) is None:
            raise SystemExit(f'the calls did not all complete: {shown[-2000:]!r}')

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            # At its monitor the end of its input ends the program. A run still going (one that
            # failed) is stopped by SIGQUIT, the monitor's interrupt, and ends so too. (SIGINT
            # would only kill it, and not at all where the script runs with SIGINT ignored, as a
            # background job of a shell does.)
            self.process.send_signal(signal.SIGQUIT)
            try:
                self.process.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()
        os.close(self.to_sim)
        os.close(self.from_sim)


def resident_kb(pid):
    with open(f'/proc/{pid}/status', encoding='ascii') as f:
        for line in f:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    raise RuntimeError(f'no VmRSS for process {pid}')


def session(build, calls, trace, called_releases, points=()):
    """One simulator through CALLS calls: the wall time of the whole, and the resident memory
    after each of POINTS calls."""
    directory = tempfile.mkdtemp(prefix='q2971-calls-')
    figures = []
    start = time.perf_counter()
    sim = Simulator(build, directory, trace)
    try:
        for line, answers in TRUNKS:
            sim.step(line, answers)
        if 0 in points:
            figures.append((0, resident_kb(sim.node)))
        for n in range(1, calls + 1):
            for line, answers in call_steps(n, called_releases):
                sim.step(line, answers)
            if n in points:
                # The last line of the call has no answer: the enquiry makes sure it is in.
                sim.settle(n + 1)
                figures.append((n, resident_kb(sim.node)))
        sim.finish(calls)
    finally:
        sim.close()
        shutil.rmtree(directory, ignore_errors=True)
    return time.perf_counter() - start, figures


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('-b', default=os.path.join(ROOT, 'build'), help='build directory')
    p.add_argument('-n', type=int, default=1000, help='number of calls')
    p.add_argument('-t', type=int, default=0, help='trace level')
    p.add_argument('-r', type=int, default=5,
                   help='repetitions (the best and the median are given)')
    p.add_argument('-called-releases', action='store_true', dest='called')
    p.add_argument('-memory', action='store_true', help='resident memory after 1,000, 10,000 and '
                   '100,000 calls of one simulator')
    a = p.parse_args()
    if a.memory and '-n' not in sys.argv[1:]:
        a.n = 100000
    if not 0 <= a.n <= 8388605:
        p.error('the number of calls is from 0 to 8388605 (a call reference of 23 bits, one '
                'left for the enquiry after the last)')
    releases = 'called' if a.called else 'caller'
    if a.memory:
        points = [q for q in (0, 1000, 10000, 100000) if q <= a.n]
        if points[-1] != a.n:
            points.append(a.n)
        _, figures = session(a.b, a.n, a.t, a.called, points)
        for point, kb in figures:
            print('resident memory after %7d calls (%s releases), trace %d: %6d kB' %
                  (point, releases, a.t, kb))
        by = dict(figures)
        for base in (1000, 10000):
            if base in by and figures[-1][0] > base:
                print('ratio after %d calls to after %d calls: %.3f' %
                      (figures[-1][0], base, figures[-1][1] / by[base]))
        return
    runs, starts = [], []
    for _ in range(a.r):
        runs.append(session(a.b, a.n, a.t, a.called)[0])
        starts.append(session(a.b, 0, a.t, a.called)[0])
    for label, whole, start in (('best', min(runs), min(starts)),
                                ('median', statistics.median(runs), statistics.median(starts))):
        calls = whole - start
        print('%d calls (%s releases), trace %d, %s of %d: %.3f s wall, %.3f s start-up alone' %
              (a.n, releases, a.t, label, a.r, whole, start))
        print('%.0f calls/s (calls alone), %.0f calls/s (whole run)' %
              (a.n / calls if calls > 0 else float('inf'), a.n / whole))


if __name__ == '__main__':
    main()
