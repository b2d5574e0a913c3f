"""What a test waits on when no output tells it: a state looked at again until it holds, within
the tests' one deadline (deadline.py), and how much of a pipe its reader has not read yet."""

import fcntl
import select
import struct
import termios
import time

from deadline import DEADLINE


def until(condition, what):
    """Waits until condition() holds, looking again every few milliseconds; fails naming `what`
    once the deadline has passed."""
    end = time.monotonic() + DEADLINE
    while not condition():
        if time.monotonic() > end:
            raise AssertionError(f'not within {DEADLINE} s: {what}')
        select.select([], [], [], 0.005)


def unread(fd):
    """The bytes in a pipe that its reader has not read yet (fd: either end of it)."""
    return struct.unpack('i', fcntl.ioctl(fd, termios.FIONREAD, b'\0' * 4))[0]
