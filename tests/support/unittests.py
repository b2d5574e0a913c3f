"""Runs Python unit tests as CTest runs them (cmake/QrvTests.cmake, qrv_unittest):

    python3 -B tests/support/unittests.py NAME...

Each NAME (a module, a class or a test, as `python3 -m unittest` takes it) is loaded from the
working directory and run verbosely, as `python3 -m unittest -v NAME...` runs it. The status says
what happened, so that CTest tells a test that skipped itself from one that passed: 0 when every
test passed, SKIPPED (77, the tests' SKIP_RETURN_CODE) when none failed and one or more skipped,
1 when one failed or erred, or when no test was found. The reason of each skip is given again at
the end, one line each ("skipped: REASON"), where cmake/check-not-run reads it (the verbose lines
before name each test).
"""

import os
import sys
import unittest

SKIPPED = 77


def main(names):
    # As `python3 -m unittest` has it: the working directory first on the path.
    sys.path.insert(0, os.getcwd())
    if not names:
        print('usage: unittests.py NAME...', file=sys.stderr)
        return 1
    suite = unittest.defaultTestLoader.loadTestsFromNames(names)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    for _, reason in result.skipped:
        print(f'skipped: {" ".join(str(reason).split())}', file=sys.stderr)
    if not result.wasSuccessful():
        return 1
    if result.testsRun == 0:
        print(f'no test found in {" ".join(names)}', file=sys.stderr)
        return 1
    return SKIPPED if result.skipped else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
