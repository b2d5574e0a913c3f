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
system calls of each client per round trip follow. The broker's standard error is shown only
when something failed.

usage: bench/module/dune_rate.py [-b BUILD] [-n ROUND_TRIPS] [-r REPEATS] [-s]
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brokerbench import (HEADER, SIGNAL, Broker, environment, goodbye,  # noqa: E402
                         plain_client, ready_line, system_calls)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEXT = 'init_trunk_req 0 1 0 2 (. 5, 3, 7 .)'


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

    rates = {'dune': [], 'plain': []}
    cpu = {'dune': [], 'plain': []}
    calls = {}
    with Broker(args.build) as broker:
        os.environ.clear()
        os.environ.update(environment(broker.directory))
        echo = None
        saved_stdout = os.dup(1)
        try:
            echo = subprocess.Popen([os.path.join(args.build, 'bench', 'module', 'dune_echo')],
                                    stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
            ready_line(echo)
            devnull = os.open(os.devnull, os.O_WRONLY)
            os.dup2(devnull, 1)
            os.close(devnull)
            # The two take turns, each alone on the broker: both broadcast, as a simulator's
            # texts go to every other client. A first turn of each warms both up; it does not
            # count.
            for turn in range(args.repeats + 1):
                n = args.round_trips if turn else args.round_trips // 10
                dune.attach()
                rate, used = dune_round_trips(dune, n)
                dune.detach()
                if turn:
                    rates['dune'].append(rate)
                    cpu['dune'].append(used)
                sock, _ = plain_client(broker.socket_path)
                rate, used = plain_round_trips(sock, n)
                goodbye(sock)
                if turn:
                    rates['plain'].append(rate)
                    cpu['plain'].append(used)
            if args.syscalls:
                n = args.round_trips
                dune.attach()
                calls['dune'] = system_calls(os.getpid(), broker.directory,
                                             lambda: dune_round_trips(dune, n))
                dune.detach()
                sock, _ = plain_client(broker.socket_path)
                calls['plain'] = system_calls(os.getpid(), broker.directory,
                                              lambda: plain_round_trips(sock, n))
                goodbye(sock)
        finally:
            sys.stdout.flush()
            os.dup2(saved_stdout, 1)
            if echo and echo.poll() is None:
                echo.send_signal(signal.SIGTERM)
                echo.wait()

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
