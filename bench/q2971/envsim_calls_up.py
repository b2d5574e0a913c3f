#!/usr/bin/env python3
"""Many calls up at once in xchrig_envsim, through its two pipes.

The script starts the simulator as the front end does (two pipes, and the third on which it says
when it has nothing left to do), in a private broker directory, with the trace off, the polling
of the pipe on, and lets it run (Go-Forever). It gives a line only once the simulator has taken
the one before and has nothing left to do, as the front end does, and waits for the answers it
names. The trunks are those of config/envsim_trunks.txt.

Connected calls kept up (the default): for call n (1 to CALLS, call reference n on both trunks)
  SETUP 0 0 0 0 (. n 0 party2 .), answered by the SETUP on trunk B;
  CONNEC 0 1 0 0 (. n 0 .), answered by the CONNEC on trunk A;
  CONNECT_ACKNOWLEDGE 0 0 0 0 (. n .).
No call is released. The figures: the time to bring the calls up (from the first SETUP to the
last call's CONNECT ACKNOWLEDGE taken in) and the time per call of the last 100 calls.

With -link-release: CALLS SETUPs from trunk A to party2, each answered by the SETUP on trunk B,
then AAL_RELEASE_IND 0 0 0 0 (the link of trunk A lost) and, once the simulator has nothing left
to do, a STATUS_ENQUIRY on trunk B for a call reference no call has. The figure: the time from
the AAL_RELEASE_IND line to the STATUS that answers the enquiry, and the lines that came in
between, by kind.

With -reset: the connected calls kept up, then netapp_reset_calls 0 0 0 0 (the operator's reset of
every trunk's calls) and, once the simulator has nothing left to do, the same enquiry. The figure:
the time from the reset's line to the enquiry's answer, and the lines that came in between.

Each figure is the best and the median of the repetitions, each repetition a simulator of its
own. Each repetition checks that the work it timed was done, and the script fails otherwise:
every answer names its call's call reference, every line given was taken with nothing left to
do after it, CALLS lines of each kind of the calls were given (the CONNECT ACKNOWLEDGE lines,
which have no answer, among them), and after the figure the run is stopped and the call
controls listed: CALLS incoming and CALLS outgoing ones in their active state (connected
calls), CALLS incoming ones and no outgoing one (-link-release), or none (-reset).

Every answer is waited for at most DEADLINE seconds (600 unless -deadline gives another, as a
simulator that takes minutes for a step needs).

usage: bench/q2971/envsim_calls_up.py [-b BUILD] [-n CALLS] [-r REPEATS] [-deadline SECONDS]
                                      [-link-release | -reset]
"""
import argparse
import collections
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
DEADLINE = 600
TAIL = 100
# A line of List-Process: the instance and its state.
INSTANCE = re.compile(rb'^(\w+):\d+ +(\w+?)\d*\s', re.M)


def trunk_lines():
    with open(os.path.join(ROOT, 'config', 'envsim_trunks.txt'), encoding='ascii') as f:
        return [line.strip() for line in f if line.strip()]


class Pipe:
    """One output of the simulator, read as it comes."""

    def __init__(self, fd, name):
        self.fd = fd
        self.name = name
        self.data = b''

    def more(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([self.fd], [], [], left)[0]:
            raise SystemExit(f'no {self.name} within {DEADLINE} s; so far {self.data[-2000:]!r}')
        chunk = os.read(self.fd, 1 << 16)
        if not chunk:
            raise SystemExit(f'xchrig_envsim ended; its {self.name} had {self.data[-2000:]!r}')
        self.data += chunk

    def until(self, wanted, deadline):
        while wanted not in self.data:
            self.more(deadline)
        at = self.data.index(wanted) + len(wanted)
        taken, self.data = self.data[:at], self.data[at:]
        return taken

    def whole_lines(self):
        *lines, self.data = self.data.split(b'\n')
        return lines


class Simulator:
    def __init__(self, build, directory):
        to_sim, self.to_sim = os.pipe()
        self.from_sim, from_sim = os.pipe()
        self.ready_fd, ready = os.pipe()
        env = broker_environment(directory)
        env['QRV_FRONTEND_READY_FD'] = str(ready)
        program = os.path.join(build, 'q2971', 'system', 'xchrig_envsim')
        self.process = subprocess.Popen([program, str(to_sim), str(from_sim)],
                                        pass_fds=(to_sim, from_sim, ready), stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        cwd=ROOT, env=env)
        for fd in (to_sim, from_sim, ready):
            os.close(fd)
        self.monitor = Pipe(self.process.stdout.fileno(), 'monitor output')
        self.lines = Pipe(self.from_sim, 'line')
        self.ready = Pipe(self.ready_fd, 'ready record')
        self.got = []
        self.seen = []
        self.given = collections.Counter()  # the lines given, by kind
        self.running = False
        self.monitor.until(PROMPT, time.monotonic() + DEADLINE)
        for text in ('Set-Trace 0', 'Start-Env'):
            self.process.stdin.write(text.encode('ascii') + b'\n')
            self.process.stdin.flush()
            self.monitor.until(PROMPT, time.monotonic() + DEADLINE)
        self.process.stdin.write(b'Go-Forever\n')
        self.process.stdin.flush()
        self.wait_idle()

    def wait_idle(self):
        """Until the simulator says that it has nothing left to do; what the monitor writes is
        read on (a report would stop the run: the run fails then)."""
        deadline = time.monotonic() + DEADLINE
        while True:
            for record in self.ready.whole_lines():
                if record[:1] in (b'R', b'r'):
                    self.running = True
                elif record[:1] in (b'S', b'E') and self.running:
                    raise SystemExit(f'the simulator stopped at its monitor: '
                                     f'{self.monitor.data[-2000:]!r}')
                elif record == b'' and self.running:
                    return
            ready, _, _ = select.select([self.ready_fd, self.monitor.fd], [], [],
                                        max(0, deadline - time.monotonic()))
            if not ready:
                raise SystemExit(f'the simulator did not get done within {DEADLINE} s')
            if self.monitor.fd in ready:
                self.monitor.more(deadline)
                self.monitor.data = self.monitor.data[-4000:]
            if self.ready_fd in ready:
                self.ready.more(deadline)

    def give(self, line, *answers):
        """LINE given; waits until each of ANSWERS (signal names, in order, other lines before
        and between them kept in got) has come and the simulator has nothing left to do."""
        os.write(self.to_sim, line.encode('ascii') + b'\n')
        self.given[line.split(' ', 1)[0]] += 1
        deadline = time.monotonic() + DEADLINE
        for name in answers:
            while True:
                lines = self.lines.whole_lines()
                if lines:
                    self.got += lines
                    found = [i for i, g in enumerate(self.got) if g.split(b' ', 1)[0] == name]
                    if found:
                        self.seen += self.got[:found[0] + 1]
                        self.got = self.got[found[0] + 1:]
                        break
                    continue
                self.lines.more(deadline)
        self.wait_idle()

    def command(self, text):
        self.process.stdin.write(text.encode('ascii') + b'\n')
        self.process.stdin.flush()
        return self.monitor.until(PROMPT, time.monotonic() + DEADLINE)

    def call_controls(self):
        """The run stopped (a Return), what is still ready run, and the call controls listed:
        for the incoming and the outgoing ones, the number in each state."""
        self.command('')
        while re.search(rb'^\s*\d+\s+\S', self.command('List-Ready-Queue').split(b'\n', 1)[-1],
                        re.M):
            self.command('Next-Transition')
        found = {}
        for kind in ('IncomingCallControl', 'OutgoingCallControl'):
            listed = self.command(f'List-Process {kind}')
            found[kind] = collections.Counter(state.decode() for name, state in INSTANCE.findall(listed)
                                              if name == kind.encode())
        return found

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            # SIGQUIT, the monitor's interrupt, stops the run; the monitor then reads the end of
            # its input and ends the program. (SIGINT would only kill it, and not at all where
            # the script runs with SIGINT ignored, as a background job of a shell does.)
            self.process.send_signal(signal.SIGQUIT)
            try:
                self.process.wait(60)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()
        for fd in (self.to_sim, self.from_sim, self.ready_fd):
            os.close(fd)


def answered(sim, line, n):
    """Fails unless the last answer taken is of call N."""
    if f'(. {n} '.encode() not in sim.seen[-1]:
        raise SystemExit(f'{line!r} was answered by {sim.seen[-1]!r}, not for call {n}')


def check_given(sim, calls, link_release):
    """Fails unless the lines of the calls were given, CALLS of each kind."""
    kinds = ['SETUP'] + ([] if link_release else ['CONNEC', 'CONNECT_ACKNOWLEDGE'])
    short = {kind: sim.given[kind] for kind in kinds if sim.given[kind] != calls}
    if short:
        raise SystemExit(f'not {calls} lines of each kind given for the calls: {short}')


def check_calls(sim, calls, link_release, reset):
    """Fails unless the call controls are what the timed work leaves."""
    found = sim.call_controls()
    incoming, outgoing = found['IncomingCallControl'], found['OutgoingCallControl']
    if reset:
        wanted = 'none'
        right = not incoming and not outgoing
    elif link_release:
        wanted = f'{calls} incoming and no outgoing'
        right = sum(incoming.values()) == calls and not outgoing
    else:
        wanted = f'{calls} incoming and {calls} outgoing in ActiveState'
        right = incoming == {'ActiveState': calls} and outgoing == {'ActiveState': calls}
    if not right:
        raise SystemExit(f'the call controls are not {wanted}: incoming {dict(incoming)}, '
                         f'outgoing {dict(outgoing)}')


def session(build, calls, link_release, reset=False):
    directory = tempfile.mkdtemp(prefix='q2971-up-')
    sim = Simulator(build, directory)
    try:
        for line in trunk_lines():
            sim.give(line, *([b'init_trunk_cnf'] if line.startswith('init_trunk_req') else []))
        marks = {}
        start = time.perf_counter()
        for n in range(1, calls + 1):
            if n == calls - TAIL + 1:
                marks['tail'] = time.perf_counter()
            sim.give(f'SETUP 0 0 0 0 (. {n} 0 party2 .)', b'SETUP')
            answered(sim, 'SETUP', n)
            if not link_release:
                sim.give(f'CONNEC 0 1 0 0 (. {n} 0 .)', b'CONNEC')
                answered(sim, 'CONNEC', n)
                sim.give(f'CONNECT_ACKNOWLEDGE 0 0 0 0 (. {n} .)')
        up = time.perf_counter() - start
        tail = (time.perf_counter() - marks.get('tail', start)) / min(TAIL, max(calls, 1))
        check_given(sim, calls, link_release)
        if not link_release and not reset:
            check_calls(sim, calls, False, False)
            return up, tail
        sim.got, sim.seen = [], []
        start = time.perf_counter()
        sim.give('netapp_reset_calls 0 0 0 0' if reset else 'AAL_RELEASE_IND 0 0 0 0')
        sim.give(f'STATUS_ENQUIRY 0 1 0 0 (. {calls + 1} 0 .)', b'STATUS')
        release = time.perf_counter() - start
        kinds = collections.Counter(g.split(b' ', 1)[0].decode('latin-1') for g in sim.seen + sim.got)
        check_calls(sim, calls, link_release, reset)
        return up, release, kinds
    finally:
        sim.close()
        shutil.rmtree(directory, ignore_errors=True)


def main():
    global DEADLINE
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('-b', default=os.path.join(ROOT, 'build'), help='build directory')
    p.add_argument('-n', type=int, default=1000, help='number of calls')
    p.add_argument('-r', type=int, default=3, help='repetitions (the best and the median)')
    p.add_argument('-deadline', type=float, default=DEADLINE, help='seconds an answer may take')
    group = p.add_mutually_exclusive_group()
    group.add_argument('-link-release', action='store_true', dest='link')
    group.add_argument('-reset', action='store_true')
    a = p.parse_args()
    if not 1 <= a.n <= 8388605:
        p.error('the number of calls is from 1 to 8388605')
    DEADLINE = a.deadline
    results = [session(a.b, a.n, a.link, a.reset) for _ in range(a.r)]
    ups = [r[0] for r in results]
    if a.reset or a.link:
        after = [r[1] for r in results]
        print('%d %s: best %.3f s, median %.3f s' %
              (a.n, 'connected calls up' if a.reset else 'calls set up (answered on trunk B)',
               min(ups), statistics.median(ups)))
        print('%s to the enquiry\'s answer: best %.3f s, median %.3f s' %
              ('reset of the calls' if a.reset else 'link release of trunk A', min(after),
               statistics.median(after)))
        print('lines before the answer: %s' %
              ', '.join('%s %d' % kv for kv in sorted(results[0][2].items())))
        return
    tails = [r[1] for r in results]
    print('%d connected calls up: best %.3f s, median %.3f s' %
          (a.n, min(ups), statistics.median(ups)))
    print('time per call of the last %d: best %.3f ms, median %.3f ms' %
          (min(TAIL, a.n), 1000 * min(tails), 1000 * statistics.median(tails)))


if __name__ == '__main__':
    sys.exit(main())
