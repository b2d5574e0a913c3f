#!/usr/bin/env python3
"""Calls per second of wall time through xchrig_sim.

The script writes a monitor command stream: the routing of
config/routing.com, the start-up run, the trace level, then CALLS complete
calls from the user on L1 (trunk 1) to "L3" (routed to trunk 2), each in
simulated time: SETUP on L1, CONNECT of the called user on L2, CONNECT
ACKNOWLEDGE on L1, RELEASE of the caller on L1 (or of the called user on
L2, with -called-releases), RELEASE COMPLETE from the other side. After the
last call it looks at the access point's table of active calls, which must
be empty, and at the last call reference it gave out, which must be CALLS.

The simulator reads the stream on standard input, stand alone, from the
source root; the wall time is that of the whole run, start-up included,
and of a run of the start-up alone, whose difference over CALLS is the
figure given as calls per second, for the best and the median of the
repetitions.

With -memory the script runs one simulator through 100,000 calls instead
(or CALLS, when -n is given), feeding it the stream through a pipe, and
gives its resident memory (VmRSS) after the start-up and after 1,000,
10,000 and 100,000 calls (those up to CALLS), each read once the access
point has given out the call reference of that call; and the ratio of the
last figure to the one after 10,000 calls.

With -up the calls stay up: each call's release is left out (its SETUP,
CONNECT and CONNECT ACKNOWLEDGE kept), the stream goes through a pipe, and
the figures are the time from the first call's commands to the moment the
access point has given out the last call's call reference, and the time per
call of the last 100 calls; at the end acs must not be empty, and the call
controls are listed: CALLS incoming and CALLS outgoing ones, each in its
active state.

Call references are 23 bits on the wire, so up to 8,388,606 calls can be
made (8,388,607 is the network's dummy value); the endpoint reference of
call N on trunk 2 is N modulo 32,768, the 15 bits the wire carries.

usage: bench/q2931/calls_rate.py [-b BUILD] [-n CALLS] [-t TRACE] [-r REPEATS]
                                 [-called-releases] [-print] [-memory] [-up]
  -print writes the command stream to standard output (with -up, the calls'
  releases left out) and runs nothing.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def bits(octets):
    return "".join(format(o, "08b") for o in octets)


def ie(ident, contents):
    return [ident, 0x80, 0, len(contents)] + contents


def message(cr, flag, kind, ies):
    body = [o for e in ies for o in e]
    return [0x09, 0x03, (0x80 if flag else 0x00) | ((cr >> 16) & 0x7F), (cr >> 8) & 0xFF,
            cr & 0xFF, kind, 0x80, len(body) >> 8, len(body) & 0xFF] + body


def endpoint_reference(flag, value):
    return ie(0x54, [0x00, (0x80 if flag else 0x00) | ((value >> 8) & 0x7F), value & 0xFF])


def user_setup(cr, digits):
    # 300 cells a second forward, BCOB-C, QoS class 0, sending complete,
    # endpoint reference 0: the SETUP of the end-to-end tests.
    return message(cr, False, 0x05,
                   [ie(0x59, [0x82, 0x00, 0x01, 0x2C, 0x83, 0x00, 0x00, 0x00, 0x84, 0x00, 0x01,
                              0x2C, 0x85, 0x00, 0x00, 0x00]),
                    ie(0x5E, [0x83, 0x81]), ie(0x70, [0x91] + [ord(c) for c in digits]),
                    ie(0x5C, [0x00, 0x00]), ie(0x62, [0xA1]), endpoint_reference(False, 0)])


SETUP, CONNECT, CONNECT_ACK, RELEASE, RELEASE_COMPLETE = 0x05, 0x07, 0x0F, 0x4D, 0x5A
CAUSE_16 = [0x08, 0x80, 0x00, 0x02, 0x81, 0x90]  # normal call clearing


def send(pco, octets):
    return "Output-Via DSS2_PDU (. '%s', '%s' .) %s" % (pco, bits(octets), pco)


def call_commands(number, called_releases, clock):
    """The commands of call NUMBER (1, 2, ...): the caller's call reference
    is NUMBER, and so are the network's own call reference and endpoint
    reference of the call on trunk 2, which it counts up from 1."""
    caller = out = number
    steps = [send("L1", user_setup(caller, "L3")),
             send("L2", message(out, True, CONNECT, [endpoint_reference(True, out)])),
             send("L1", message(caller, False, CONNECT_ACK, []))]
    if called_releases:
        steps += [send("L2", message(out, True, RELEASE, [CAUSE_16])),
                  send("L1", message(caller, False, RELEASE_COMPLETE, []))]
    else:
        steps += [send("L1", message(caller, False, RELEASE, [CAUSE_16])),
                  send("L2", message(out, True, RELEASE_COMPLETE, []))]
    lines = []
    for step in steps:
        clock[0] += 1
        lines += [step, "Proceed-Until %d" % clock[0]]
    return lines


def up_commands(number, clock):
    """The commands of call NUMBER with its release left out: the call stays up."""
    return call_commands(number, False, clock)[:6]


def start_commands(trace):
    return ["Include-File config/routing.com", "Go", "Set-Trace %d" % trace]


def final_commands(up=False):
    listed = ["List-Process IncomingCallControl", "List-Process OutgoingCallControl"] if up else []
    return ["Set-Trace 0"] + listed + ["Set-Scope NetAP:1", "Examine-Variable acs",
                                       "Examine-Variable outcrvalue", "Quit"]


def command_stream(calls, trace, called_releases, up=False):
    lines = start_commands(trace)
    clock = [0]
    for n in range(1, calls + 1):
        lines += up_commands(n, clock) if up else call_commands(n, called_releases, clock)
    lines += final_commands(up)
    return "\n".join(lines) + "\n"


def run(simulator, stream):
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "calls.com")
        with open(script, "w", encoding="ascii") as f:
            f.write(stream)
        env = {"PATH": "/usr/bin:/bin", "qrvtmp": tmp}
        with open(script, "rb") as stdin:
            start = time.perf_counter()
            done = subprocess.run([simulator, "-noqrv"], stdin=stdin, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, cwd=ROOT, env=env, check=False)
            wall = time.perf_counter() - start
    return wall, done.returncode, done.stdout.decode("latin-1")


def check(output, status, calls, up=False, controls=None):
    """The output's end: acs empty (with UP: not empty) and CALLS call references given out;
    with UP, CONTROLS (the call controls listed, by kind and state) CALLS of each kind, active."""
    if status != 0:
        sys.exit("xchrig_sim ended with status %d:\n%s" % (status, output[-4000:]))
    empty = re.search(r"acs \(ActiveCallString\) = \(\.\s*\.\)", output) is not None
    if empty == (up and calls > 0) or \
            re.search(r"outcrvalue \(CRValue\) = %d\b" % calls, output) is None:
        sys.exit("the calls did not all complete:\n%s" % output[-4000:])
    wanted = {(b"Incoming", b"ActiveState"): calls, (b"Outgoing", b"ActiveState"): calls}
    if up and controls != wanted:
        sys.exit("the call controls are not %d of each kind, active: %s" %
                 (calls, {b" ".join(k).decode(): v for k, v in (controls or {}).items()}))


LAST_CR = re.compile(rb"outcrvalue \(CRValue\) = (\d+)")
# A call control as List-Process lists it: its kind and its state.
CONTROL = re.compile(rb"^(Incoming|Outgoing)CallControl:\d+ +(\w+?)\d*\s")


def resident_kb(pid):
    with open("/proc/%d/status" % pid, encoding="ascii") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS for process %d" % pid)


class Feeder:
    """One simulator fed its command stream through a pipe, a part at a time: each part ends
    with an examination of the last call reference the access point gave out, and is taken in
    once that has come."""

    def __init__(self, simulator, tmp):
        env = {"PATH": "/usr/bin:/bin", "qrvtmp": tmp}
        self.sim = subprocess.Popen([simulator, "-noqrv"], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, cwd=ROOT,
                                    env=env)
        self.seen = {"last": -1, "tail": b"", "ended": False, "line": b"", "controls": {}}
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        # Keeps the last call reference given out and the output's tail.
        seen = self.seen
        while True:
            chunk = self.sim.stdout.read1(1 << 16)
            with self.changed:
                if not chunk:
                    seen["ended"] = True
                    self.changed.notify_all()
                    return
                text = seen["tail"] + chunk
                found = LAST_CR.findall(text)
                if found:
                    seen["last"] = int(found[-1])
                    self.changed.notify_all()
                seen["tail"] = text[-4000:]
                # The call controls listed, counted line by line.
                *lines, seen["line"] = (seen["line"] + chunk).split(b"\n")
                for line in lines:
                    control = CONTROL.match(line + b"\n")
                    if control:
                        key = control.groups()
                        seen["controls"][key] = seen["controls"].get(key, 0) + 1

    def part(self, lines, last):
        """LINES given, then waits until the access point has given out the call reference
        LAST."""
        lines = lines + ["Set-Scope NetAP:1", "Examine-Variable outcrvalue"]
        self.sim.stdin.write(("\n".join(lines) + "\n").encode("ascii"))
        self.sim.stdin.flush()
        with self.changed:
            while self.seen["last"] != last and not self.seen["ended"]:
                self.changed.wait()
            if self.seen["ended"]:
                sys.exit("xchrig_sim ended early:\n%s" % self.seen["tail"].decode("latin-1"))

    def finish(self, calls, up=False):
        """The final commands; the simulator's end waited for and its output checked."""
        try:
            self.sim.stdin.write(("\n".join(final_commands(up)) + "\n").encode("ascii"))
            self.sim.stdin.close()
            status = self.sim.wait()
        finally:
            self.kill()
        self.reader.join()
        check(self.seen["tail"].decode("latin-1"), status, calls, up, self.seen["controls"])

    def kill(self):
        if self.sim.poll() is None:
            self.sim.kill()
            self.sim.wait()


def memory(simulator, calls, trace, called_releases):
    """The resident memory of one simulator after the start-up and after
    1,000, 10,000 and 100,000 calls (those up to CALLS)."""
    points = [p for p in (0, 1000, 10000, 100000) if p <= calls]
    if points[-1] != calls:
        points.append(calls)
    with tempfile.TemporaryDirectory() as tmp:
        feeder = Feeder(simulator, tmp)
        clock = [0]
        made = 0
        figures = []
        try:
            for n, point in enumerate(points):
                lines = start_commands(trace) if n == 0 else []
                while made < point:
                    made += 1
                    lines += call_commands(made, called_releases, clock)
                feeder.part(lines, point)
                figures.append((point, resident_kb(feeder.sim.pid)))
        except BaseException:
            feeder.kill()
            raise
        feeder.finish(calls)
    return figures


TAIL = 100


def calls_up(simulator, calls, trace):
    """CALLS connected calls brought up in one simulator and left up (each call's SETUP, CONNECT
    and CONNECT ACKNOWLEDGE; no release): the time from the first call's commands to the last
    call's, and the time per call of the last TAIL calls."""
    with tempfile.TemporaryDirectory() as tmp:
        feeder = Feeder(simulator, tmp)
        clock = [0]
        try:
            feeder.part(start_commands(trace), 0)
            tail = max(calls - TAIL, 0)
            start = time.perf_counter()
            feeder.part([c for n in range(1, tail + 1) for c in up_commands(n, clock)], tail)
            middle = time.perf_counter()
            feeder.part([c for n in range(tail + 1, calls + 1) for c in up_commands(n, clock)],
                        calls)
            end = time.perf_counter()
        except BaseException:
            feeder.kill()
            raise
        feeder.finish(calls, up=True)
    return end - start, (end - middle) / (calls - tail)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("-b", default=os.path.join(ROOT, "build"), help="build directory")
    p.add_argument("-n", type=int, default=1000, help="number of calls")
    p.add_argument("-t", type=int, default=0, help="trace level")
    p.add_argument("-r", type=int, default=5, help="repetitions (the best and the median are given)")
    p.add_argument("-called-releases", action="store_true", dest="called")
    p.add_argument("-print", action="store_true", dest="show")
    p.add_argument("-up", action="store_true", help="connected calls kept up (no release): the "
                   "time to bring them up and the time per call of the last 100")
    p.add_argument("-memory", action="store_true", help="resident memory after 1,000, 10,000 and "
                   "100,000 calls of one simulator")
    a = p.parse_args()
    if a.memory and "-n" not in sys.argv[1:]:
        a.n = 100000
    if not 0 <= a.n <= 8388606:
        p.error("the number of calls is from 0 to 8388606 (a call reference of 23 bits)")
    if a.show:
        sys.stdout.write(command_stream(a.n, a.t, a.called, a.up))
        return
    simulator = os.path.join(a.b, "q2931", "system", "xchrig_sim")
    if a.up:
        if a.n < 1:
            p.error("-up needs one call or more")
        results = [calls_up(simulator, a.n, a.t) for _ in range(a.r)]
        ups, tails = [r[0] for r in results], [r[1] for r in results]
        print("%d connected calls up, trace %d: best %.3f s, median %.3f s" %
              (a.n, a.t, min(ups), statistics.median(ups)))
        print("time per call of the last %d: best %.3f ms, median %.3f ms" %
              (min(TAIL, a.n), 1000 * min(tails), 1000 * statistics.median(tails)))
        return
    if a.memory:
        figures = memory(simulator, a.n, a.t, a.called)
        for point, kb in figures:
            print("resident memory after %7d calls (%s releases), trace %d: %6d kB" %
                  (point, "called" if a.called else "caller", a.t, kb))
        ten = dict(figures).get(10000)
        if ten and figures[-1][0] > 10000:
            print("ratio after %d calls to after 10000 calls: %.3f" %
                  (figures[-1][0], figures[-1][1] / ten))
        return
    stream = command_stream(a.n, a.t, a.called)
    empty = command_stream(0, a.t, a.called)
    runs, starts = [], []
    for _ in range(a.r):
        wall, status, output = run(simulator, stream)
        check(output, status, a.n)
        runs.append(wall)
        wall, status, output = run(simulator, empty)
        check(output, status, 0)
        starts.append(wall)
    for label, whole, start in (("best", min(runs), min(starts)),
                                ("median", statistics.median(runs), statistics.median(starts))):
        calls = whole - start
        print("%d calls (%s releases), trace %d, %s of %d: %.3f s wall, %.3f s start-up alone" %
              (a.n, "called" if a.called else "caller", a.t, label, a.r, whole, start))
        print("%.0f calls/s (calls alone), %.0f calls/s (whole run)" %
              (a.n / calls if calls > 0 else float("inf"), a.n / whole))


if __name__ == "__main__":
    main()
