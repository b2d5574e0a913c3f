"""What /proc tells of a process that a test watches: its state, its peak memory and the
processor time it has taken."""

import os


def stat_of(pid):
    """The fields of /proc/PID/stat after the command's name (the state first), None once the
    process has gone."""
    try:
        with open(f'/proc/{pid}/stat') as f:
            return f.read().rsplit(')', 1)[1].split()
    except OSError:
        return None


def peak_resident(pid):
    """The most memory the process has had resident (VmHWM), in bytes."""
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmHWM:'):
                return int(line.split()[1]) * 1024
    raise AssertionError(f'no VmHWM for process {pid}')


def cpu_seconds(pid):
    """The processor time the process has taken: its run time to the nanosecond where the
    kernel keeps it, else its user and system time in clock ticks."""
    try:
        with open(f'/proc/{pid}/schedstat') as f:
            return int(f.read().split()[0]) / 1e9
    except OSError:
        fields = stat_of(pid)
        return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')
