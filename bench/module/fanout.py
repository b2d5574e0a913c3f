#!/usr/bin/env python3
"""Broadcasts per second from one client to RECEIVERS others (50) through the real broker.

One sender and the receivers are plain broker clients of the real broker (qrvbroker, in a
private broker directory). The sender broadcasts a 26001 text, asks the broker in the same
write whether it is alive itself (1103), and sends the next text once the answer has come: the
broker has then queued the text for every receiver, so each broadcast is handled alone, and the
broker's work per broadcast does not depend on how the machine batches them. The receivers, in a
process of their own, read what comes; each must get every text once, in the order sent, from
the sender, and the script fails otherwise. A run ends when every receiver has every text of it.

The figures, on standard output when the runs are over: broadcasts and deliveries per second,
best and median of the repetitions. Under callgrind (a broker program that runs the real one
under it), the broker's instructions per broadcast are its instructions over the runs divided by
the broadcasts.

usage: bench/module/fanout.py [-b BUILD] [-n BROADCASTS] [-r REPEATS] [-c RECEIVERS]
"""
import argparse
import os
import select
import statistics
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brokerbench import (HEADER, IS_ALIVE, SIGNAL, Broker, Frames, goodbye,  # noqa: E402
                         plain_client)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COUNT = struct.Struct('>q')


def receive(sockets, sender, control, report):
    """The receivers' process: for each count the control pipe gives, reads until every socket
    has that many texts, checks them, and writes the count back; ends at the pipe's end."""
    pending = {s.fileno(): b'' for s in sockets}
    got = {s.fileno(): 0 for s in sockets}
    by_fd = {s.fileno(): s for s in sockets}
    while True:
        wanted = os.read(control, COUNT.size)
        if not wanted:
            return 0
        target = COUNT.unpack(wanted)[0]
        while min(got.values()) < target:
            ready = select.select([fd for fd in got if got[fd] < target], [], [], 60)[0]
            if not ready:
                raise SystemExit('the receivers got nothing within 60 s')
            for fd in ready:
                chunk = by_fd[fd].recv(1 << 20)
                if not chunk:
                    raise SystemExit('a receiver lost its connection')
                data = pending[fd] + chunk
                at = 0
                while len(data) - at >= HEADER.size:
                    kind, length, from_pid, _, _ = HEADER.unpack_from(data, at)
                    if len(data) - at < HEADER.size + length:
                        break
                    text = data[at + HEADER.size:at + HEADER.size + length]
                    at += HEADER.size + length
                    if kind != SIGNAL or from_pid != sender or text != b'%d\0' % got[fd]:
                        raise SystemExit(f'a receiver got {kind} from {from_pid}: {text!r}, '
                                         f'expected text {got[fd]}')
                    got[fd] += 1
                pending[fd] = data[at:]
        os.write(report, COUNT.pack(target))


def broadcast(sock, pid, frames, first, n):
    """Sends texts first .. first + n - 1, each alone (the broker is asked whether the sender
    `pid` is alive behind each)."""
    ask = b'%d\0' % pid
    for seq in range(first, first + n):
        text = b'%d\0' % seq
        sock.sendall(HEADER.pack(SIGNAL, len(text), 0, 0, 0) + text
                     + HEADER.pack(IS_ALIVE, len(ask), 0, 0, 0) + ask)
        kind, data = frames.next()
        if kind != IS_ALIVE + 100:
            raise SystemExit(f'the sender got {kind} {data!r} for its question')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('-b', dest='build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('-n', dest='broadcasts', type=int, default=20000)
    parser.add_argument('-r', dest='repeats', type=int, default=5)
    parser.add_argument('-c', dest='receivers', type=int, default=50)
    args = parser.parse_args()
    rates = []
    with Broker(args.build) as broker:
        sender, sender_pid = plain_client(broker.socket_path)
        receivers = [plain_client(broker.socket_path)[0] for _ in range(args.receivers)]
        control_read, control = os.pipe()
        report, report_write = os.pipe()
        child = os.fork()
        if child == 0:
            status = 1
            try:
                os.close(control)
                os.close(report)
                status = receive(receivers, sender_pid, control_read, report_write)
            finally:
                os._exit(status)
        os.close(control_read)
        os.close(report_write)
        try:
            frames = Frames(sender)
            sent = 0
            # A first run warms up; it does not count.
            for turn in range(args.repeats + 1):
                n = args.broadcasts if turn else args.broadcasts // 10
                start = time.perf_counter()
                os.write(control, COUNT.pack(sent + n))
                broadcast(sender, sender_pid, frames, sent, n)
                sent += n
                if not select.select([report], [], [], 60)[0] or \
                        COUNT.unpack(os.read(report, COUNT.size))[0] != sent:
                    raise SystemExit('the receivers did not get every text')
                if turn:
                    rates.append(n / (time.perf_counter() - start))
        finally:
            os.close(control)
            _, status = os.waitpid(child, 0)
            os.close(report)
        if status != 0:
            raise SystemExit('the receivers failed')
        for sock in receivers + [sender]:
            goodbye(sock)
    print(f'broadcasts to {args.receivers} receivers, {args.broadcasts} per run, '
          f'{args.repeats} runs, each sent once the one before was handled')
    print(f'  broadcasts per second: best {max(rates):9.0f}   median {statistics.median(rates):9.0f}')
    print(f'  deliveries per second: best {max(rates) * args.receivers:9.0f}   '
          f'median {statistics.median(rates) * args.receivers:9.0f}')


if __name__ == '__main__':
    main()
