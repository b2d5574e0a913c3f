"""What the tests of the dune module use: a broker of their own and a peer on it.

Broker starts the real qrvbroker in a private broker directory and waits for its
"ready" line; stop() ends it and waits for its end. Peer is a small broker
client written from the wire format (five big-endian int32 - kind, length,
sender, receiver, time stamp - then the data), so that a test can send any
frame, also ones the client library would never make (no data, no zero byte),
and read every frame the module sends, with a deadline.

The build tells where things are through the environment: QRV_DUNE_DIR (the
folder of the built module), QRV_BROKER (the broker program).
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
import time

HEADER = struct.Struct('>5i')

DUNE_DIR = os.environ['QRV_DUNE_DIR']
BROKER = os.environ['QRV_BROKER']
if DUNE_DIR not in sys.path:
    sys.path.insert(0, DUNE_DIR)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from broker_env import BROKER_VARIABLES, broker_environment  # noqa: E402,F401
from deadline import DEADLINE  # noqa: E402


def client_environment(directory):
    """The environment in which a client finds only the broker of `directory`."""
    env = broker_environment(directory)
    env['PYTHONPATH'] = DUNE_DIR
    return env


def read_line(stream, deadline=DEADLINE):
    """The next line of a pipe (bytes, without its newline), or None at its end."""
    end = time.monotonic() + deadline
    line = b''
    fd = stream.fileno()
    while not line.endswith(b'\n'):
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError(f'no line within {deadline} s; so far {line!r}')
        byte = os.read(fd, 1)
        if not byte:
            return line if line else None
        line += byte
    return line[:-1]


class Broker:
    """qrvbroker in a broker directory of its own. What it writes on its standard error is kept
    (`state` tells it with whether it runs) and passed on to the test's own when it stops."""

    def __init__(self):
        self.directory = tempfile.mkdtemp(prefix='dune-test-')
        self.errors = tempfile.TemporaryFile()
        try:
            self.process = subprocess.Popen([BROKER], stdin=subprocess.DEVNULL,
                                            stdout=subprocess.PIPE, stderr=self.errors,
                                            env=client_environment(self.directory))
        except OSError:
            self.errors.close()
            raise
        line = read_line(self.process.stdout)
        if not line or not line.startswith(b'ready '):
            self.stop()
            raise AssertionError(f'broker did not start: {line!r}')
        self.socket_path = line.split(b' ', 3)[3].decode()

    def said(self):
        """What the broker has written on its standard error so far (until it is stopped)."""
        self.errors.seek(0)
        return self.errors.read().decode('latin-1')

    def state(self):
        """Whether the broker runs (or how it ended) and what it has said, for a failure."""
        status = self.process.poll()
        if status is None:
            with open(f'/proc/{self.process.pid}/stat') as stat:
                run = f'runs (state {stat.read().rsplit(")", 1)[1].split()[0]})'
        elif status < 0:
            run = f'was killed by {signal.Signals(-status).name}'
        else:
            run = f'ended with status {status}'
        said = self.said()
        return (f'the broker (pid {self.process.pid}) {run}; '
                + (f'it said:\n{said}' if said else 'it said nothing'))

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        self.process.wait(DEADLINE)
        self.process.stdout.close()
        if self.errors.closed:
            return
        said = self.said()
        if said:
            sys.stderr.write(said)
            sys.stderr.flush()
        self.errors.close()

    def close(self):
        self.stop()
        shutil.rmtree(self.directory, ignore_errors=True)


class Peer:
    """A broker client of tool type 18000 that the test drives frame by frame."""

    def __init__(self, broker, tool_type=18000):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(broker.socket_path)
        self.buffer = b''
        hello = f'{tool_type} peer'.encode() + b'\0'
        self.send(1111, hello)
        kind, _, data = self.read()
        status, pid = data.split(b'\0')[0].split()[:2]
        if kind != 1211 or status != b'0':
            raise AssertionError(f'hello refused: {kind} {data!r}')
        self.pid = int(pid)

    def send(self, kind, data=b'', receiver=0):
        self.sock.sendall(HEADER.pack(kind, len(data), 0, receiver, 0) + data)

    def _take(self, n, end):
        while len(self.buffer) < n:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.sock], [], [], left)[0]:
                raise AssertionError(f'no frame within {DEADLINE} s')
            chunk = self.sock.recv(65536)
            if not chunk:
                raise AssertionError('the broker closed the connection')
            self.buffer += chunk
        taken, self.buffer = self.buffer[:n], self.buffer[n:]
        return taken

    def read(self, deadline=DEADLINE):
        """The next frame: (kind, sender, data)."""
        end = time.monotonic() + deadline
        kind, length, sender, _, _ = HEADER.unpack(self._take(HEADER.size, end))
        return kind, sender, self._take(length, end)

    def frames_until_gone(self, pid):
        """Every frame that reaches the peer until the broker no longer knows the client `pid`.

        The broker handles a client's frames in order, so once it has forgotten the client
        (its goodbye or its end) everything the client sent before has been passed on.
        """
        frames = []
        while True:
            self.send(1103, str(pid).encode() + b'\0')
            while True:
                frame = self.read()
                if frame[0] == 1203 and frame[1] == 0:
                    break
                frames.append(frame)
            if frame[2].split(b'\0')[0] == b'0 0':
                return frames

    def close(self):
        self.sock.close()


class CapturedStdout:
    """What the process writes on descriptor 1 (where the module's C prints go) meanwhile."""

    def __enter__(self):
        sys.stdout.flush()
        self.file = tempfile.TemporaryFile()
        self.saved = os.dup(1)
        os.dup2(self.file.fileno(), 1)
        return self

    def __exit__(self, *exc):
        sys.stdout.flush()
        os.dup2(self.saved, 1)
        os.close(self.saved)
        self.file.seek(0)
        self.output = self.file.read()
        self.file.close()
        return False
