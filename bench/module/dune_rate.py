#!/usr/bin/env python3
"""Round trips per second through the dune module, beside a plain-Python client.

A round trip is a signal text sent as 26001 and the same text back from an
echoing broker client in another process (dune_echo), through the real broker
(qrvbroker, in a private broker directory). The dune client calls
dune.send(text) and dune.receive(1). The plain-Python client does the same on
a socket of its own: it frames the text as the client library does, reads the
answer's header and data, and writes the same two lines on standard output,
flushed. Both broadcast, as the simulators' texts go to every client. They run
in this one process, in turns, each alone on the broker, and standard output
is /dev/null while they run.

Each round trip is checked: the echo is the text sent, of kind 26001 (a client that gets another
text ends the script with a line that says so). The figures are round trips per second of each,
best and median of the repetitions, and the ratio of the medians (dune over plain), on standard
output when the runs are over. With -s, one more run of each is watched by strace -c, and the
system calls of each client per round trip follow.

usage: bench/module/dune_rate.py [-b BUILD] [-n ROUND_TRIPS] [-r REPEATS] [-s]
"""
import argparse
import os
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
HEADER = struct.Struct('>5i')
SIGNAL = 26001
TEXT = 'init_trunk_req 0 1 0 2 (. 5, 3, 7 .)'


def ready_line(process):
    line = process.stdout.readline()
    if not line.startswith(b'ready '):
        raise SystemExit(f'{process.args[0]} did not start: {line!r}')
    return line.split()


def plain_client(socket_path):
    """A broker client on a socket of its own: connects, says hello, gives the socket."""
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(socket_path)
    hello = b'27000 plain\0'
    sock.sendall(HEADER.pack(1111, len(hello), 0, 0, 0) + hello)
    data = b''
    while len(data) < HEADER.size or len(data) < HEADER.size + HEADER.unpack(data[:20])[1]:
        data += sock.recv(4096)
    return sock


def plain_goodbye(sock):
    """Leaves the broker and waits until it has closed the connection."""
    sock.sendall(HEADER.pack(1003, 0, 0, 0, 0))
    while sock.recv(4096):
        pass
    sock.close()


def plain_round_trips(sock, n):
    out = sys.stdout.buffer
    pending = b''
    raw = TEXT.encode('latin-1')
    frame = HEADER.pack(SIGNAL, len(raw) + 1, 0, 0, 0) + raw + b'\0'
    sent_line = b'Sending of "' + raw + b'" done\n'
    recv = sock.recv
    start, cpu = time.perf_counter(), time.process_time()
    for _ in range(n):
        sock.sendall(frame)
        out.write(sent_line)
        out.flush()
        while len(pending) < HEADER.size:
            pending += recv(65536)
        kind, length, _, _, _ = HEADER.unpack_from(pending)
        while len(pending) < HEADER.size + length:
            pending += recv(65536)
        data = pending[HEADER.size:HEADER.size + length]
        pending = pending[HEADER.size + length:]
        if kind != SIGNAL:
            raise SystemExit(f'plain client: unexpected kind {kind}')
        text = data.split(b'\0', 1)[0]
        if text != raw:
            raise SystemExit(f'plain client: the echo differs: {text!r}')
        out.write(b'Got signal "' + text + b'"\n')
        out.flush()
        text.decode('latin-1')
    return n / (time.perf_counter() - start), (time.process_time() - cpu) / n


def dune_round_trips(dune, n):
    send, receive = dune.send, dune.receive
    start, cpu = time.perf_counter(), time.process_time()
    for _ in range(n):
        send(TEXT)
        if receive(1) != TEXT:
            raise SystemExit('dune: the echo differs')
    return n / (time.perf_counter() - start), (time.process_time() - cpu) / n


def system_calls(directory, run):
    """The system calls this process makes while run() runs, by name, as strace -c counts them;
    None when strace is missing or may not watch this process."""
    strace = shutil.which('strace')
    if not strace:
        return None
    summary = os.path.join(directory, 'strace.txt')
    tracer = subprocess.Popen([strace, '-c', '-o', summary, '-p', str(os.getpid())],
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
    # strace says so on its standard error once it watches the process.
    if b'attached' not in tracer.stderr.readline():
        tracer.kill()
        tracer.wait()
        return None
    run()
    tracer.send_signal(signal.SIGINT)
    tracer.wait()
    calls = {}
    with open(summary) as table:
        for line in table:
            fields = line.split()
            if len(fields) >= 5 and fields[0][0].isdigit() and fields[-1] != 'total':
                calls[fields[-1]] = int(fields[3])
    return calls


def per_round_trip(calls, n):
    if calls is None:
        return 'not counted (no strace, or it may not watch this process)'
    parts = ', '.join(f'{name} {count / n:.1f}' for name, count in sorted(calls.items())
                      if count >= n / 10)
    return f'{sum(calls.values()) / n:.1f} ({parts})'


def main():
    parser = argparse.ArgumentParser(description='Round trips per second through dune.')
    parser.add_argument('-b', dest='build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('-n', dest='round_trips', type=int, default=20000)
    parser.add_argument('-r', dest='repeats', type=int, default=5)
    parser.add_argument('-s', dest='syscalls', action='store_true',
                        help='count the system calls per round trip of each client (strace)')
    args = parser.parse_args()
    sys.path.insert(0, os.path.join(args.build, 'module'))
    import dune

    directory = tempfile.mkdtemp(prefix='dune-rate-')
    env = {k: v for k, v in os.environ.items()
           if k not in ('qrvpostpid', 'qrvchildpid', 'POSTPID', 'POSTHOST', 'POSTPORT')}
    env['qrvtmp'] = directory
    os.environ.clear()
    os.environ.update(env)
    broker = subprocess.Popen([os.path.join(args.build, 'platform', 'qrvbroker', 'qrvbroker')],
                              stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
    echo = None
    saved_stdout = os.dup(1)
    rates = {'dune': [], 'plain': []}
    cpu = {'dune': [], 'plain': []}
    calls = {}
    try:
        socket_path = ready_line(broker)[3].decode()
        echo = subprocess.Popen([os.path.join(args.build, 'bench', 'module', 'dune_echo')],
                                stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
        ready_line(echo)
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.close(devnull)
        # The two take turns, each alone on the broker: both broadcast, as a simulator's texts go
        # to every other client. A first turn of each warms both up; it does not count.
        for turn in range(args.repeats + 1):
            n = args.round_trips if turn else args.round_trips // 10
            dune.attach()
            rate, used = dune_round_trips(dune, n)
            dune.detach()
            if turn:
                rates['dune'].append(rate)
                cpu['dune'].append(used)
            sock = plain_client(socket_path)
            rate, used = plain_round_trips(sock, n)
            plain_goodbye(sock)
            if turn:
                rates['plain'].append(rate)
                cpu['plain'].append(used)
        if args.syscalls:
            n = args.round_trips
            dune.attach()
            calls['dune'] = system_calls(directory, lambda: dune_round_trips(dune, n))
            dune.detach()
            sock = plain_client(socket_path)
            calls['plain'] = system_calls(directory, lambda: plain_round_trips(sock, n))
            plain_goodbye(sock)
    finally:
        sys.stdout.flush()
        os.dup2(saved_stdout, 1)
        for process in (echo, broker):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                process.wait()
        shutil.rmtree(directory, ignore_errors=True)

    print(f'round trips per second, {args.round_trips} per run, {args.repeats} runs')
    for name in ('dune', 'plain'):
        print(f'  {name:6} best {max(rates[name]):9.0f}   median {statistics.median(rates[name]):9.0f}'
              f'   client CPU {statistics.median(cpu[name]) * 1e6:5.1f} us per round trip')
    ratio = statistics.median(rates['dune']) / statistics.median(rates['plain'])
    print(f'  dune / plain (medians): {ratio:.2f}')
    for name in calls:
        print(f'  {name:6} system calls per round trip: {per_round_trip(calls[name], args.round_trips)}')


if __name__ == '__main__':
    main()
