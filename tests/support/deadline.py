"""How long a test waits for an event (a line, a process's end) before it fails, as
tests/support/deadline.h gives it to the C++ tests: so long that only a program that hangs
reaches it; QRV_TEST_DEADLINE (whole seconds) in the environment sets another."""

import os

DEFAULT_SECONDS = 60


def seconds():
    text = os.environ.get("QRV_TEST_DEADLINE", "")
    if text.isdigit() and 1 <= int(text) <= 24 * 3600:
        return int(text)
    return DEFAULT_SECONDS


DEADLINE = seconds()
