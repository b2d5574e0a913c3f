"""The environment variables through which a program finds a broker (the tool bus library reads
them): a test or benchmark that starts a broker of its own in a private broker directory takes
them out of the environment it inherits, so that its programs find that broker and no other.
conformance/conformance.py, which depends on no test code, keeps the same list for the programs
of a run (tests/conformance/test_compare.py holds the two alike)."""

import os

# The broker's pid (POSTPID before qrvpostpid), its TCP host and port, the pid that a client of
# the oldest revision says hello with, the library's debug log, and the broker directory, which
# holds the broker's socket.
BROKER_VARIABLES = ("POSTPID", "qrvpostpid", "POSTPORT", "POSTHOST", "POSTDEBUG", "qrvchildpid", "qrvtmp")


def broker_environment(directory, env=None):
    """A copy of env (this process's environment) in which a program finds only the broker of
    the broker directory `directory`: without any of BROKER_VARIABLES, and qrvtmp that
    directory."""
    found = {k: v for k, v in (os.environ if env is None else env).items() if k not in BROKER_VARIABLES}
    found["qrvtmp"] = directory
    return found
