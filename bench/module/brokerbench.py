"""What the broker benchmarks of this folder share: the real broker in a private broker
directory, plain clients written from the wire format, and strace's count of system calls.

The broker's standard error is kept in a file and shown (on this process's standard error) only
when something failed, so that its end line ("SIGTERM received; ending") is not printed among
the figures.
"""
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'support'))
from broker_env import broker_environment  # noqa: E402

HEADER = struct.Struct('>5i')
SIGNAL = 26001
HELLO, GOODBYE, IS_ALIVE = 1111, 1003, 1103


def environment(directory):
    """This process's environment in which a client finds only the broker of `directory`."""
    return broker_environment(directory)


def ready_line(process):
    line = process.stdout.readline()
    if not line.startswith(b'ready '):
        raise SystemExit(f'{process.args[0]} did not start: {line!r}')
    return line.split()


class Broker:
    """qrvbroker of BUILD in a broker directory of its own, for the `with` block."""

    def __init__(self, build):
        self.program = os.path.join(build, 'platform', 'qrvbroker', 'qrvbroker')
        self.directory = tempfile.mkdtemp(prefix='broker-bench-')
        self.errors = tempfile.TemporaryFile()
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen([self.program], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=self.errors,
                                        env=environment(self.directory))
        try:
            self.socket_path = ready_line(self.process)[3].decode()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        status = self.process.wait()
        self.process.stdout.close()
        if kind is not None or status != 0:
            self.errors.seek(0)
            said = self.errors.read().decode('latin-1')
            sys.stderr.write(f'{self.program} ended with status {status}'
                             + (f'; it said:\n{said}' if said else '; it said nothing') + '\n')
        self.errors.close()
        shutil.rmtree(self.directory, ignore_errors=True)
        return False


def plain_client(socket_path, tool_type=27000):
    """A broker client on a socket of its own that has said hello: the socket and its pid."""
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(socket_path)
    hello = f'{tool_type} plain'.encode() + b'\0'
    sock.sendall(HEADER.pack(HELLO, len(hello), 0, 0, 0) + hello)
    _, data = Frames(sock).next()
    return sock, int(data.split(b'\0')[0].split()[1])


def goodbye(sock):
    """Leaves the broker and waits until it has closed the connection."""
    sock.sendall(HEADER.pack(GOODBYE, 0, 0, 0, 0))
    while sock.recv(65536):
        pass
    sock.close()


class Frames:
    """The frames that come on a socket, one at a time."""

    def __init__(self, sock):
        self.sock = sock
        self.pending = b''

    def next(self, timeout=60):
        """The next frame's kind and data."""
        while True:
            if len(self.pending) >= HEADER.size:
                kind, length, _, _, _ = HEADER.unpack_from(self.pending)
                if len(self.pending) >= HEADER.size + length:
                    data = self.pending[HEADER.size:HEADER.size + length]
                    self.pending = self.pending[HEADER.size + length:]
                    return kind, data
            poll = select.poll()
            poll.register(self.sock, select.POLLIN)
            if not poll.poll(timeout * 1000):
                raise SystemExit(f'no broker message within {timeout} s')
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit('the broker closed the connection')
            self.pending += chunk


def system_calls(pid, directory, run, only=None):
    """The system calls that process `pid` makes while run() runs, by name, as strace -c counts
    them (with `only`, those of that list, e.g. 'read'); None when strace is missing or may not
    watch the process."""
    strace = shutil.which('strace')
    if not strace:
        return None
    summary = os.path.join(directory, 'strace.txt')
    tracer = subprocess.Popen([strace, '-c', '-o', summary, '-p', str(pid)]
                              + (['-e', f'trace={only}'] if only else []),
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
    # strace says so on its standard error once it watches the process.
    if b'attached' not in tracer.stderr.readline():
        tracer.kill()
        tracer.wait()
        return None
    try:
        run()
    finally:
        tracer.send_signal(signal.SIGINT)
        tracer.wait()
        tracer.stderr.close()
    calls = {}
    with open(summary) as table:
        for line in table:
            fields = line.split()
            if len(fields) >= 5 and fields[0][0].isdigit() and fields[-1] != 'total':
                calls[fields[-1]] = int(fields[3])
    return calls

