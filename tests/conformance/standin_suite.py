"""A stand-in test suite for the tests of the conformance run: it speaks the controller protocol
on standard input and output (no broker), lists the test cases it is given and passes each run,
except that it ends at once, without a word, when asked to run the test case named by --die-on.
--bad-parameters WHEN LINE: it stops as a suite does on a parameter file it cannot use, LINE on
standard error and status 2, at its start (WHEN "start") or when first asked to run a test case
("run").

    standin_suite.py [--die-on NAME] [--bad-parameters start|run LINE] NAME ...
"""

import os
import sys


def main(argv):
    die_on = bad_when = bad_line = None
    while argv[:1] in (["--die-on"], ["--bad-parameters"]):
        if argv[0] == "--die-on":
            die_on, argv = argv[1], argv[2:]
        else:
            bad_when, bad_line, argv = argv[1], argv[2], argv[3:]
    cases = argv

    def bad_parameters():
        sys.stderr.write(bad_line + "\n")
        sys.stderr.flush()
        os._exit(2)

    if bad_when == "start":
        bad_parameters()

    def say(text):
        sys.stdout.write(text)
        sys.stdout.flush()

    say("<ETS>\n")
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "list":
            say("<LIST>\n" + "".join(c + "\n" for c in cases) + "</LIST>\n")
        elif words[0] == "glist":
            say("<GLIST>\n</GLIST>\n")
        elif words[0] == "run" and bad_when == "run":
            bad_parameters()
        elif words[0] == "run" and words[1:] == [die_on]:
            os._exit(5)
        elif words[0] == "run":
            say("<TC>\n<VERDICT>\nPASS\n</VERDICT>\n</TC>\n")
        elif words[0] == "quit":
            break
    say("</ETS>\n")


if __name__ == "__main__":
    main(sys.argv[1:])
