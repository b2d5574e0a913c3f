"""The comparison of a run's verdicts with an expected-verdict file, the reading of both files,
and the expansion of group names into test cases with their group guards; the environment of a
run's programs, in which they find no broker but the run's own."""

import os
import resource
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE_ROOT, "conformance"))
import conformance  # noqa: E402
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tests", "support"))
from broker_env import BROKER_VARIABLES  # noqa: E402

HEADER = "name\tverdict\treason\n"


def write(directory, name, text):
    path = os.path.join(directory, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


class Compare(unittest.TestCase):
    EXPECTED = {"A_01": ("PASS", ""), "A_02": ("FAIL", "the model answers STATUS where line 4 expects RELEASE")}

    def test_cases(self):
        cases = [
            ("match", {"A_01": "PASS", "A_02": "FAIL"}, []),
            ("mismatch", {"A_01": "INCONC", "A_02": "FAIL"}, ["A_01: INCONC, expected PASS"]),
            ("mismatch shows the reason", {"A_01": "PASS", "A_02": "PASS"},
             ["A_02: PASS, expected FAIL (the model answers STATUS where line 4 expects RELEASE)"]),
            ("missing", {"A_01": "PASS"}, ["A_02: not run, expected FAIL"]),
            ("extra", {"A_01": "PASS", "A_02": "FAIL", "A_03": "NONE"},
             ["A_03: NONE, but the test case is not in the expected-verdict file"]),
            ("all at once, the run's order first", {"A_03": "PASS", "A_01": "FAIL"},
             ["A_03: PASS, but the test case is not in the expected-verdict file", "A_01: FAIL, expected PASS",
              "A_02: not run, expected FAIL"]),
        ]
        for what, actual, mismatches in cases:
            with self.subTest(what):
                self.assertEqual(conformance.compare(self.EXPECTED, actual), mismatches)


class ExpectedFile(unittest.TestCase):
    def test_a_good_file(self):
        with tempfile.TemporaryDirectory() as d:
            path = write(d, "e.tsv", HEADER + "A_01\tPASS\t\nA_02\tINCONC\tno answer to the SETUP on line 3\n\n")
            self.assertEqual(conformance.read_expected(path),
                             {"A_01": ("PASS", ""), "A_02": ("INCONC", "no answer to the SETUP on line 3")})

    def test_bad_lines_are_named(self):
        cases = [
            ("no header", "A_01\tPASS\t\n", "e.tsv:1: the first line must be the header"),
            ("two fields", HEADER + "A_01\tPASS\n", "e.tsv:2: 2 fields, three wanted"),
            ("unknown verdict", HEADER + "A_01\tPASSED\t\n", "e.tsv:2: A_01: unknown verdict 'PASSED'"),
            ("no reason", HEADER + "A_01\tFAIL\t \n", "e.tsv:2: A_01: FAIL without a reason"),
            ("twice", HEADER + "A_01\tPASS\t\nA_01\tPASS\t\n", "e.tsv:3: A_01 is listed twice"),
        ]
        with tempfile.TemporaryDirectory() as d:
            for what, text, message in cases:
                with self.subTest(what):
                    with self.assertRaises(ValueError) as raised:
                        conformance.read_expected(write(d, "e.tsv", text))
                    self.assertIn(message, str(raised.exception))

    def test_the_projects_files_are_well_formed(self):
        for name in ("exchange-expected.tsv", "endpt-expected.tsv"):
            with self.subTest(name):
                conformance.read_expected(os.path.join(SOURCE_ROOT, "conformance", name))


class CompareCommand(unittest.TestCase):
    def run_compare(self, expected, verdicts):
        with tempfile.TemporaryDirectory() as d:
            return subprocess.run([sys.executable, "-B", os.path.join(SOURCE_ROOT, "conformance", "conformance.py"),
                                   "compare", write(d, "e.tsv", expected), write(d, "v.tsv", verdicts)],
                                  capture_output=True, text=True)

    def test_statuses(self):
        cases = [
            ("match", "A_01\tPASS\t0.010\n", 0, ""),
            ("mismatch", "A_01\tFAIL\t0.010\n", 1, "A_01: FAIL, expected PASS\n1 mismatch with"),
            ("malformed verdicts", "A_01 PASS 0.010\n", 2, ""),
            # The verdicts of a run that did not end, whose verdicts agree as far as they go, are
            # no whole run.
            ("a run that was killed", "A_01\tPASS\t0.010\t\n# the run has not ended: run-exchange, pid 7, started "
                                      "2026-01-02 03:04:05 UTC (a run that was killed leaves this line)\n", 2, ""),
            ("a run that was interrupted", "A_01\tPASS\t0.010\t\n# the run did not end: interrupted by SIGINT "
                                           "after 1 of 2 test cases\n", 2, ""),
        ]
        for what, verdicts, status, output in cases:
            with self.subTest(what):
                done = self.run_compare(HEADER + "A_01\tPASS\t\n", verdicts)
                self.assertEqual(done.returncode, status, done.stdout + done.stderr)
                self.assertIn(output, done.stdout)
                if what.startswith("a run that"):
                    self.assertRegex(done.stderr, r"^\S+v.tsv:2: the run (has not|did not) end(ed)?: .*: not the "
                                                  r"verdicts of a whole run\n$")


class VerdictFile(unittest.TestCase):
    def read(self, path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    def test_the_mark_of_a_run_that_has_not_ended_follows_the_verdicts_until_its_end(self):
        with tempfile.TemporaryDirectory() as d:
            cases = [("a clean end", None, None), ("a stop", "interrupted by SIGINT after 2 of 3 test cases",
                                                    "# the run did not end: interrupted by SIGINT after 2 of 3 test "
                                                    "cases\n")]
            for what, stopped, last in cases:
                with self.subTest(what):
                    path = os.path.join(d, "verdicts.tsv")
                    verdicts = conformance.VerdictFile(path, "run-exchange")
                    self.assertRegex(self.read(path), r"^# the run has not ended: run-exchange, pid \d+, started "
                                                      r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC \(a run that was killed "
                                                      r"leaves this line\)\n$")
                    mark = self.read(path)
                    verdicts.add("A_01\tPASS\t0.010\t")
                    verdicts.add("A_02\tFAIL\t0.020\tline 5 (F)")
                    lines = "A_01\tPASS\t0.010\t\nA_02\tFAIL\t0.020\tline 5 (F)\n"
                    self.assertEqual(self.read(path), lines + mark)
                    with self.assertRaises(ValueError):
                        conformance.read_verdicts(path)
                    verdicts.close(stopped)
                    self.assertEqual(self.read(path), lines + (last or ""))
                    if stopped is None:
                        self.assertEqual(conformance.read_verdicts(path),
                                         {"A_01": ("PASS", ""), "A_02": ("FAIL", "line 5 (F)")})

    def test_a_line_the_file_system_refuses_leaves_the_mark_in_place(self):
        # The file may grow by a few bytes only (RLIMIT_FSIZE; Python ignores SIGXFSZ): the line
        # and the mark after it are written in part, then refused.
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "verdicts.tsv")
            verdicts = conformance.VerdictFile(path, "run-exchange")
            verdicts.add("A_01\tPASS\t0.010\t")
            before = self.read(path)
            soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
            resource.setrlimit(resource.RLIMIT_FSIZE, (len(before) + 10, hard))
            try:
                with self.assertRaises(OSError):
                    verdicts.add("A_02\tFAIL\t0.020\t" + "a long reason " * 20)
            finally:
                resource.setrlimit(resource.RLIMIT_FSIZE, (soft, hard))
            self.assertEqual(self.read(path), before)
            verdicts.close("interrupted by SIGINT after 1 of 2 test cases")
            self.assertEqual(self.read(path), "A_01\tPASS\t0.010\t\n# the run did not end: interrupted by SIGINT "
                                              "after 1 of 2 test cases\n")


class Expand(unittest.TestCase):
    DECLARATIONS = """# a comment
suite S
  member S_A
  member S_B
group S_A
  case C_01 CONFIG0
  case C_02 CONFIG1 select SEL_2
group S_B guard G_B
  member S_B_X
group S_B_X guard G_X
  case C_03
  case C_04
timer T1 PX_T1 s
"""

    def test_names_to_test_cases_with_their_guards(self):
        with tempfile.TemporaryDirectory() as d:
            tree = conformance.read_group_tree(write(d, "declarations.txt", self.DECLARATIONS))
        self.assertEqual(tree.parent["C_03"], "S_B_X")
        both = [("S_B", "G_B"), ("S_B_X", "G_X")]
        cases = [
            ("all", [], [("C_01", []), ("C_02", []), ("C_03", both), ("C_04", both)]),
            # A guard above the named group does not apply, as when the suite runs that group.
            ("a group", ["S_B_X"], [("C_03", [("S_B_X", "G_X")]), ("C_04", [("S_B_X", "G_X")])]),
            ("a test case by name, no guard", ["C_04"], [("C_04", [])]),
            ("each test case once", ["C_02", "S_A"], [("C_02", []), ("C_01", [])]),
        ]
        for what, names, order in cases:
            with self.subTest(what):
                self.assertEqual(conformance.expand(names, tree), order)


class Environment(unittest.TestCase):
    def test_a_runs_programs_inherit_no_variable_by_which_a_program_finds_a_broker(self):
        # The run keeps its own list of the variables that the tests share in tests/support.
        inherited = {name: "1" for name in BROKER_VARIABLES}
        saved = dict(os.environ)
        self.addCleanup(lambda: (os.environ.clear(), os.environ.update(saved)))
        os.environ.update(inherited, QRV_KEPT="1")
        env = conformance.clean_environment()
        self.assertEqual(set(env) & set(inherited), set())
        self.assertEqual(env["QRV_KEPT"], "1")
        self.assertEqual(set(conformance.BROKER_VARIABLES), set(BROKER_VARIABLES))


if __name__ == "__main__":
    unittest.main()
