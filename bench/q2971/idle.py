#!/usr/bin/env python3
"""What the Q.2971 test programs cost while they wait, and how soon they answer then.

For each program the script lets it run (Go-Forever) with nothing scheduled, measures the
processor time it takes over SECONDS of wall time (its run time from /proc), then counts its
waits (ppoll calls), those of them with a zero time-out, and all its system calls over another
SECONDS under strace, then writes one input while it waits and measures the time until the
answer has come, REPEATS times:
  - q2971_frontend_sim, stand alone, polling its pipe (Start-Env): a line on its read pipe,
    answered with a line on its write pipe;
  - q2971_realtime_sim, with the real broker (qrvbroker in a private broker directory) and the
    environment's signals on the broker (Start-QRV-Env): a 26001 text from a plain broker
    client, answered with a 26001 text broadcast back;
  - xchrig_rtsim (the system ProtocolTest), with the real broker as above and a call up: two
    trunks announced and a SETUP from trunk A to party2 on trunk B, offered there and not
    answered, so that the called side's call control has its timer (T303) pending while the
    program waits; a STATUS ENQUIRY for that call on trunk B (a 26001 text), answered with
    STATUS.
The figures (share of one core, waits and system calls a second, and the answer times: best,
median, worst) go to standard output. Every answer is checked to be the one the input asks for
(the loop's CONNEC returned, the STATUS of the call), alone, and the script fails otherwise.
Without strace, or where it may not watch the program, the waits are not counted.

Interrupted (SIGINT or SIGTERM), the script ends the programs it started and reaps them: SIGKILL
follows when the signal that should end one does not (it may ignore it).

usage: bench/q2971/idle.py [-b BUILD] [-s SECONDS] [-r REPEATS]
"""
import argparse
import os
import re
import select
import shutil
import signal
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'support'))
from broker_env import broker_environment  # noqa: E402
from processes import cpu_seconds  # noqa: E402

LOOP = os.path.join('tests', 'q2971', 'frontend', 'loop')
HEADER = struct.Struct('>5i')
SIGNAL = 26001
PROMPT = b'Command : '
# How long a program has to end on the signal that asks it to, before SIGKILL.
GRACE = 5
STARTED = []
SCRATCH = []


def scratch():
    directory = tempfile.mkdtemp(prefix='q2971-idle-')
    SCRATCH.append(directory)
    return directory


def launch(args, **options):
    process = subprocess.Popen(args, **options)
    STARTED.append(process)
    return process


def finish(process, polite):
    """Ends a program that the script started and reaps it: the signal polite, then SIGKILL if
    that has not ended it within GRACE seconds."""
    if process.poll() is None:
        process.send_signal(polite)
        try:
            process.wait(GRACE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def interrupted(signum, frame):
    # The programs are ended on the way out, and a second signal does not cut that short.
    hold_signals()
    raise SystemExit(128 + signum)


def hold_signals():
    for signum in (signal.SIGINT, signal.SIGTERM):
        signal.signal(signum, signal.SIG_IGN)


def environment(directory):
    return broker_environment(directory)


def start_broker(program, env):
    """The broker, its standard error kept in a file: shown only when something failed, so
    that its end line is not printed among the figures."""
    errors = tempfile.TemporaryFile()
    broker = launch([program], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=errors,
                    env=env)
    broker.errors = errors
    return broker


def show_what_it_said(broker):
    broker.errors.seek(0)
    said = broker.errors.read().decode('latin-1')
    sys.stderr.write(f'the broker said:\n{said}' if said else 'the broker said nothing\n')


def until(fd, wanted, timeout=60):
    data = b''
    end = time.monotonic() + timeout
    while wanted not in data:
        if not select.select([fd], [], [], max(0, end - time.monotonic()))[0]:
            raise SystemExit(f'no {wanted!r} within {timeout} s; came {data!r}')
        chunk = os.read(fd, 65536)
        if not chunk:
            raise SystemExit(f'the program ended; it wrote {data!r}')
        data += chunk
    return data


def idle_share(pid, seconds):
    before, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / (time.monotonic() - start)


def calls_a_second(pid, seconds, directory):
    """The program's waits (ppoll calls), those of them with a zero time-out, and all its system
    calls, a second each, as strace sees them over SECONDS; None when strace is missing or may
    not watch the program."""
    strace = shutil.which('strace')
    if not strace:
        return None
    trace = os.path.join(directory, 'strace.txt')
    tracer = launch([strace, '-o', trace, '-p', str(pid)], stdin=subprocess.DEVNULL,
                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        # strace says so on its standard error once it watches the program.
        if b'attached' not in tracer.stderr.readline():
            return None
        begin = time.monotonic()
        time.sleep(seconds)
        finish(tracer, signal.SIGINT)
        elapsed = time.monotonic() - begin
    finally:
        finish(tracer, signal.SIGKILL)
        tracer.stderr.close()
    waits = zero = calls = 0
    with open(trace) as lines:
        for line in lines:
            # Not the call that the end of the window cut short.
            if not line[:1].isalpha() or line.rstrip().endswith('<detached ...>'):
                continue
            calls += 1
            if line.startswith('ppoll('):
                waits += 1
                zero += '{tv_sec=0, tv_nsec=0}' in line
    return waits / elapsed, zero / elapsed, calls / elapsed


def looped(answer, where):
    """Fails unless ANSWER is the loop's CONNEC returned, and nothing more."""
    if re.fullmatch(rb'CONNEC 0 0 \d+ \d+ \(\. 1,? 2 \.\)\s*\n?\0?', answer) is None:
        raise SystemExit(f'{where}: the CONNEC was answered with {answer!r}')


def command(sim, text):
    sim.stdin.write(text + b'\n')
    sim.stdin.flush()
    until(sim.stdout.fileno(), PROMPT)


def frontend_sim(build, seconds, repeats):
    directory = scratch()
    sim_in, to_sim = os.pipe()
    from_sim, sim_out = os.pipe()
    sim = launch([os.path.join(build, LOOP, 'q2971_frontend_sim'), str(sim_in), str(sim_out)],
                 pass_fds=(sim_in, sim_out), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                 stderr=subprocess.DEVNULL, env=environment(directory))
    os.close(sim_in)
    os.close(sim_out)
    try:
        until(sim.stdout.fileno(), PROMPT)
        command(sim, b'Set-Trace 0')
        command(sim, b'Start-Env')
        sim.stdin.write(b'Go-Forever\n')
        sim.stdin.flush()
        # Loop's start transition has run once its first answer comes.
        os.write(to_sim, b'CONNEC 0 0 0 0 (. 1 2 .)\n')
        looped(until(from_sim, b'\n'), 'q2971_frontend_sim')
        share = idle_share(sim.pid, seconds)
        calls = calls_a_second(sim.pid, seconds, directory)
        times = []
        for _ in range(repeats):
            time.sleep(0.2)
            start = time.perf_counter()
            os.write(to_sim, b'CONNEC 0 0 0 0 (. 1 2 .)\n')
            answer = until(from_sim, b'\n')
            times.append(time.perf_counter() - start)
            looped(answer, 'q2971_frontend_sim')
        return share, calls, times
    finally:
        # The end of its input, and an interrupt, which stops the simulation so that the
        # monitor reads that end.
        sim.stdin.close()
        finish(sim, signal.SIGINT)
        sim.stdout.close()
        os.close(to_sim)
        os.close(from_sim)
        shutil.rmtree(directory, ignore_errors=True)


class Client:
    """A plain broker client of tool type 27000 (the environment tool)."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b''
        hello = b'27000 idle\0'
        self.sock.sendall(HEADER.pack(1111, len(hello), 0, 0, 0) + hello)
        self.read()

    def read(self):
        while True:
            if len(self.buffer) >= HEADER.size:
                kind, length, sender, _, _ = HEADER.unpack(self.buffer[:HEADER.size])
                if len(self.buffer) >= HEADER.size + length:
                    data = self.buffer[HEADER.size:HEADER.size + length]
                    self.buffer = self.buffer[HEADER.size + length:]
                    return kind, sender, data
            if not select.select([self.sock], [], [], 60)[0]:
                raise SystemExit('no broker message within 60 s')
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit('the broker closed the connection')
            self.buffer += chunk

    def broadcast(self, text):
        data = text + b'\0'
        self.sock.sendall(HEADER.pack(SIGNAL, len(data), 0, 0, 0) + data)

    def answer(self):
        while True:
            kind, _, data = self.read()
            if kind == SIGNAL:
                return data

    def close(self):
        self.sock.sendall(HEADER.pack(1003, 0, 0, 0, 0))
        self.sock.close()


def realtime_sim(build, broker_program, seconds, repeats):
    directory = scratch()
    env = environment(directory)
    broker = start_broker(broker_program, env)
    sim = None
    try:
        ready = broker.stdout.readline().split()
        if not ready or ready[0] != b'ready':
            raise SystemExit(f'the broker did not start: {ready!r}')
        path = ready[3].decode()
        sim = launch([os.path.join(build, LOOP, 'q2971_realtime_sim')], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        until(sim.stdout.fileno(), PROMPT)
        command(sim, b'Set-Trace 0')
        command(sim, b'Start-QRV-Env')
        sim.stdin.write(b'Go-Forever\n')
        sim.stdin.flush()
        client = Client(path)
        text = b'CONNEC 0 0 0 0 (. 1, 2 .)'
        client.broadcast(text)
        looped(client.answer(), 'q2971_realtime_sim')
        share = idle_share(sim.pid, seconds)
        calls = calls_a_second(sim.pid, seconds, directory)
        times = []
        for _ in range(repeats):
            time.sleep(0.2)
            start = time.perf_counter()
            client.broadcast(text)
            answer = client.answer()
            times.append(time.perf_counter() - start)
            looped(answer, 'q2971_realtime_sim')
        client.close()
        return share, calls, times
    except BaseException:
        show_what_it_said(broker)
        raise
    finally:
        if sim is not None:
            sim.stdin.close()
            finish(sim, signal.SIGINT)
            sim.stdout.close()
        finish(broker, signal.SIGTERM)
        broker.stdout.close()
        shutil.rmtree(directory, ignore_errors=True)


TRUNKS = [b'init_trunk_req 0 0 0 0 trunkA tb_ref_point',
          b'init_trunk_req 0 0 0 0 trunkB tb_ref_point']


def rtsim_with_call(build, broker_program, seconds, repeats):
    directory = scratch()
    env = environment(directory)
    broker = start_broker(broker_program, env)
    sim = None
    try:
        ready = broker.stdout.readline().split()
        if not ready or ready[0] != b'ready':
            raise SystemExit(f'the broker did not start: {ready!r}')
        path = ready[3].decode()
        sim = launch([os.path.join(build, 'q2971', 'system', 'xchrig_rtsim')],
                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                     env=env)
        until(sim.stdout.fileno(), PROMPT)
        command(sim, b'Set-Trace 0')
        command(sim, b'Start-QRV-Env')
        sim.stdin.write(b'Go-Forever\n')
        sim.stdin.flush()
        client = Client(path)
        # Each trunk's coordination, as node and number: the sender of its confirmation.
        coord = []
        for text in TRUNKS:
            client.broadcast(text)
            coord.append(b' '.join(client.answer().rstrip(b'\0').split()[3:5]))
        client.broadcast(b'add_party_to_trunk 0 0 0 0 party2 trunkB')
        client.broadcast(b'SETUP ' + coord[0] + b' 0 0 (. 6, 0, party2 .)')
        for wanted in (b'CALL_PROCEEDING 0 0 ' + coord[0], b'SETUP 0 0 ' + coord[1]):
            answer = client.answer()
            if not answer.startswith(wanted + b' '):
                raise SystemExit(f'the SETUP was answered with {answer!r}, not {wanted!r}')
        enquiry = b'STATUS_ENQUIRY ' + coord[1] + b' 0 0 (. 6, 0 .)'
        client.broadcast(enquiry)
        answer = client.answer()
        if not answer.startswith(b'STATUS 0 0 ' + coord[1] + b' '):
            raise SystemExit(f'the enquiry was answered with {answer!r}')
        share = idle_share(sim.pid, seconds)
        calls = calls_a_second(sim.pid, seconds, directory)
        times = []
        for _ in range(repeats):
            time.sleep(0.2)
            start = time.perf_counter()
            client.broadcast(enquiry)
            answer = client.answer()
            times.append(time.perf_counter() - start)
            if not answer.startswith(b'STATUS 0 0 ' + coord[1] + b' '):
                raise SystemExit(f'the enquiry was answered with {answer!r}')
        client.close()
        return share, calls, times
    except BaseException:
        show_what_it_said(broker)
        raise
    finally:
        if sim is not None:
            sim.stdin.close()
            finish(sim, signal.SIGINT)
            sim.stdout.close()
        finish(broker, signal.SIGTERM)
        broker.stdout.close()
        shutil.rmtree(directory, ignore_errors=True)


def report(name, share, calls, times):
    ms = sorted(t * 1000 for t in times)
    if calls is None:
        counted = 'waits not counted (no strace, or it may not watch the program)'
    else:
        counted = (f'{calls[0]:.1f} waits a second ({calls[1]:.1f} with a zero time-out), '
                   f'{calls[2]:.1f} system calls a second')
    print(f'{name}: {share * 100:.2f} % of a core while idle, {counted}; answer while idle: '
          f'best {ms[0]:.2f} ms, median {statistics.median(ms):.2f} ms, worst {ms[-1]:.2f} ms')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('-b', default=os.path.join(ROOT, 'build'), help='the build folder')
    parser.add_argument('-s', type=float, default=5.0, help='seconds of idle running')
    parser.add_argument('-r', type=int, default=20, help='answers measured')
    args = parser.parse_args()
    broker = os.path.join(args.b, 'platform', 'qrvbroker', 'qrvbroker')
    for program in ('q2971_frontend_sim', 'q2971_realtime_sim'):
        if not os.access(os.path.join(args.b, LOOP, program), os.X_OK):
            raise SystemExit(f'no {program} in {args.b}; build it first')
    for signum in (signal.SIGINT, signal.SIGTERM):
        signal.signal(signum, interrupted)
    try:
        report('q2971_frontend_sim', *frontend_sim(args.b, args.s, args.r))
        report('q2971_realtime_sim', *realtime_sim(args.b, broker, args.s, args.r))
        if os.access(os.path.join(args.b, 'q2971', 'system', 'xchrig_rtsim'), os.X_OK):
            report('xchrig_rtsim, a call up', *rtsim_with_call(args.b, broker, args.s, args.r))
    finally:
        # What an interruption kept the programs' own cleanup from ending or removing.
        hold_signals()
        for process in reversed(STARTED):
            finish(process, signal.SIGTERM)
        for directory in SCRATCH:
            shutil.rmtree(directory, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
