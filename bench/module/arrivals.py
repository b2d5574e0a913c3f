#!/usr/bin/env python3
"""What connections that have not said their hello yet cost the broker.

CONNECTIONS connections (800) connect to the real broker (qrvbroker, in a private broker
directory) and wait; then, one after the other, each says its hello and takes the answer, and a
client that said hello before them all broadcasts a text, which every one of them must get (the
script fails otherwise). The figures: the broker's processor time over its whole run (the
connections, the hellos, the broadcast, and its start and end), and, with -s, in a second run watched by strace, the broker's read
calls over the same (the reads of a broker that reads only what has come: about one per hello).

usage: bench/module/arrivals.py [-b BUILD] [-n CONNECTIONS] [-s]
"""
import argparse
import os
import resource
import socket
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brokerbench import (HEADER, HELLO, SIGNAL, Broker, Frames, plain_client,  # noqa: E402
                         system_calls)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def arrive(socket_path, count):
    """The connections, each connected; the hellos in turn; a broadcast that all must get."""
    sender, sender_pid = plain_client(socket_path)
    waiting = []
    for _ in range(count):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        sock.connect(socket_path)
        waiting.append(sock)
    hello = b'27000 waiting\0'
    readers = []
    for sock in waiting:
        sock.sendall(HEADER.pack(HELLO, len(hello), 0, 0, 0) + hello)
        frames = Frames(sock)
        kind, data = frames.next()
        if kind != HELLO + 100 or not data.startswith(b'0 '):
            raise SystemExit(f'a hello was answered with {kind} {data!r}')
        readers.append(frames)
    text = b'to all\0'
    sender.sendall(HEADER.pack(SIGNAL, len(text), 0, 0, 0) + text)
    for frames in readers:
        if frames.next() != (SIGNAL, text):
            raise SystemExit('a connection did not get the broadcast')
    for sock in waiting + [sender]:
        sock.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('-b', dest='build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('-n', dest='connections', type=int, default=800)
    parser.add_argument('-s', dest='syscalls', action='store_true',
                        help="count the broker's read calls (strace)")
    args = parser.parse_args()
    # The broker is the script's only child in that run: its processor time is what the ended
    # children used.
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with Broker(args.build) as broker:
        arrive(broker.socket_path, args.connections)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
    reads = None
    if args.syscalls:
        with Broker(args.build) as broker:
            calls = system_calls(broker.process.pid, broker.directory,
                                 lambda: arrive(broker.socket_path, args.connections), 'read')
            reads = None if calls is None else calls.get('read', 0)
    print(f'{args.connections} connections waiting for their hello, each then said in turn, '
          f'and a broadcast to all')
    print(f'  broker processor time: {cpu:.3f} s')
    if args.syscalls:
        print('  broker read calls: ' + ('not counted (no strace, or it may not watch the broker)'
                                         if reads is None else f'{reads}'))


if __name__ == '__main__':
    main()
