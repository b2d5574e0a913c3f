"""Runs a command on a small file system of its own, for the tests of a run whose disk is full:
in a mount namespace of its own (made by `unshare`, which starts this), mounts a tmpfs of SIZE on
MOUNT, fills it with a file FILLER leaving ROOM bytes free, runs COMMAND, copies what MOUNT then
holds (but the filler) to COPY, and ends with the command's status. Only this namespace sees the
mount, so it goes with the last process in it, however the test ends. A mount that cannot be made
(no right to) ends it with status 77 at once.

usage: small_disk.py SIZE ROOM MOUNT COPY COMMAND...
"""

import os
import shutil
import subprocess
import sys

CANNOT_MOUNT = 77
FILLER = "filler"


def fill(path, room):
    """A file that takes all the file system's room but `room` bytes."""
    with open(path, "wb") as f:
        stat = os.statvfs(os.path.dirname(path))
        left = stat.f_bavail * stat.f_frsize - room
        chunk = b"\0" * (1 << 16)
        while left > 0:
            try:
                left -= f.write(chunk[:left])
                f.flush()
            except OSError:
                break


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    size, room, mount, copy, command = argv[0], int(argv[1]), argv[2], argv[3], argv[4:]
    os.makedirs(mount, exist_ok=True)
    if subprocess.call(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", mount],
                       stderr=subprocess.DEVNULL) != 0:
        return CANNOT_MOUNT
    fill(os.path.join(mount, FILLER), room)
    status = subprocess.call(command)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(mount, copy, symlinks=True, ignore=lambda d, names: [FILLER] if d == mount else [])
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
