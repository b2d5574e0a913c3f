"""The conformance run end to end: run-exchange with the real broker and Suite_Exchange against the
stand-in simulator (conformance_standin_sim), whose rules decide the verdicts; a test case that
hangs or loses its simulator or suite; an interrupted run; programs that do not start. After
every run no program it started is left, and its broker directory is gone."""

import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import unittest

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUN = os.path.join(SOURCE_ROOT, "conformance", "run-exchange")
STANDIN = os.environ.get("QRV_CONF_STANDIN", "")
BUILD = os.environ.get("QRV_CONF_BUILD", "")
OUT = os.environ.get("QRV_CONF_OUT", "")
STANDIN_SUITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "standin_suite.py")
# A simulator that connects to nothing but says so as a connected one does, and stays until it is
# ended.
QUIET_SIMULATOR = "/bin/sh -c 'echo Connected to QRV.; exec sleep 600'"
# Against the stand-in, each of these sends one party message on a call that does not exist;
# the answer RELEASE COMPLETE with cause 81 passes it.
GROUP_14 = "Suite_Exchange_Coincident_Sb_Tb_and_Tb_Error_Procedures_Call_Reference_Procedural"
# Guarded by DROP_ALL_PARTIES_ROOT, which the reference parameter file makes TRUE; against the
# stand-in no answer comes and it fails.
DROP_ALL = "L3MN_12_01"
HEADER = "name\tverdict\treason\n"


def simulator(*args):
    return " ".join(shlex.quote(a) for a in (STANDIN,) + args)


@unittest.skipUnless(STANDIN and BUILD and OUT, "run through CTest, which names the stand-in and the build")
class RunTest(unittest.TestCase):
    def start(self, names, sim, watchdog=10, extra=(), suite=None):
        """The run as a process, its output a pipe; and its directory."""
        out = os.path.join(OUT, self.id())
        shutil.rmtree(out, ignore_errors=True)
        env = dict(os.environ, QRV_CONF_SIMULATOR=sim)
        env.pop("QRV_CONF_SUITE", None)
        if suite:
            env["QRV_CONF_SUITE"] = suite
        argv = [sys.executable, "-B", RUN, "-n", "-b", BUILD, "-o", out, "-w", str(watchdog), *extra, *names]
        return subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True), out

    def run_exchange(self, names, sim, **kwargs):
        process, out = self.start(names, sim, **kwargs)
        stdout, stderr = process.communicate(timeout=120)
        self.assertNothingLeft(out)
        return process.returncode, stdout, stderr, out

    def verdicts(self, out):
        with open(os.path.join(out, "verdicts.tsv"), encoding="utf-8") as f:
            lines = [line.split("\t") for line in f.read().splitlines()]
        for fields in lines:
            self.assertEqual(len(fields), 3, fields)
            self.assertGreaterEqual(float(fields[2]), 0.0)
        return [(name, verdict) for name, verdict, _ in lines]

    def run_log(self, out):
        with open(os.path.join(out, "run.log"), encoding="utf-8") as f:
            return f.read()

    def assertNothingLeft(self, out):
        log = self.run_log(out)
        pids = [int(p) for p in re.findall(r"\bpid (\d+)", log)]
        self.assertTrue(pids, log)
        for pid in pids:
            self.assertFalse(still_ours(pid), f"pid {pid} is still there")
        directories = re.findall(r"^broker directory (\S+) \(lane \d+\)$", log, re.M)
        self.assertTrue(directories, log)
        for directory in directories:
            self.assertFalse(os.path.exists(directory), directory)
        self.assertFalse(os.path.exists(os.path.join(out, ".segments")))


def still_ours(pid):
    """Whether a program that the run started still runs under this pid. On a busy machine the
    kernel may already have given the number to another process, so a live pid counts only
    when it runs one of the run's programs and is not a zombie."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as f:
            stat = f.read()
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            argv0 = os.path.basename(f.read().split(b"\0")[0].decode(errors="replace"))
    except (FileNotFoundError, ProcessLookupError):
        return False
    state = stat[stat.rindex(")") + 2:].split()[0]
    programs = ("qrvbroker", "suite_exchange", "suite_endpt", "xchrig_sim", "termrig_sim", "conformance_standin_sim")
    return state != "Z" and argv0 in programs


class Verdicts(RunTest):
    def test_a_group_and_a_case_with_their_verdicts_and_the_tally(self):
        status, stdout, stderr, out = self.run_exchange([GROUP_14, DROP_ALL], simulator("--silent", "83"))
        self.assertEqual(status, 0, stdout + stderr)
        # DROP PARTY (L3MN_14_05) is not answered: its timer expires.
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "PASS"), ("L3MN_14_03", "PASS"),
                                              ("L3MN_14_04", "PASS"), ("L3MN_14_05", "FAIL"), ("L3MN_14_06", "PASS"),
                                              (DROP_ALL, "FAIL")])
        self.assertRegex(stdout, r"\nL3MN_14_05 +FAIL +\d+\.\d{3} s\n")
        self.assertRegex(stdout, GROUP_14 + r" +5 +1 +0 +0 +6\n")
        self.assertRegex(stdout, r"Suite_Exchange_Coincident_Sb_Tb_and_Tb_Drop_Party_Drop_All_Parties +0 +1 +0 +0 +1\n")
        self.assertRegex(stdout, r"\nall +5 +2 +0 +0 +7\n7 test cases, wall time \d+\.\d s\n")
        for name in ("suite.out", "suite.err", "simulator.log", "broker.log", "L3.log"):
            self.assertTrue(os.path.exists(os.path.join(out, name)), name)

    def test_a_comparison_with_expected_verdicts(self):
        cases = [
            # A test case the run was not asked for is not missing.
            ("match", "L3MN_14_01\tPASS\t\nL3MN_14_02\tPASS\t\nL3MN_14_05\tFAIL\tno answer to DROP PARTY\n", (), 0,
             []),
            ("mismatch", "L3MN_14_01\tPASS\t\nL3MN_14_05\tPASS\t\n", (), 1,
             ["L3MN_14_05: FAIL, expected PASS", "1 mismatches with"]),
            # Quiet, as the CTest runs it: the tally and the mismatches, no line per test case.
            ("quiet", "L3MN_14_01\tPASS\t\nL3MN_14_05\tPASS\t\n", ("-q",), 1,
             ["L3MN_14_05: FAIL, expected PASS", "1 mismatches with", "\nall "]),
        ]
        for what, expected, extra, want, lines in cases:
            with self.subTest(what):
                path = os.path.join(OUT, f"{self.id()}.{what}.tsv")
                os.makedirs(OUT, exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(HEADER + expected)
                status, stdout, stderr, _ = self.run_exchange(["L3MN_14_01", "L3MN_14_05"], simulator("--silent", "83"),
                                                              extra=("-e", path) + extra)
                self.assertEqual(status, want, stdout + stderr)
                for line in lines:
                    self.assertIn(line, stdout)
                if extra:
                    self.assertNotRegex(stdout, r"(?m)^L3MN_14_0\d +[A-Z]+ +\d")

    def test_every_test_case_of_the_suite_gets_a_verdict_line(self):
        status, stdout, stderr, out = self.run_exchange([], simulator())
        self.assertEqual(status, 0, stdout + stderr)
        names = [name for name, _ in self.verdicts(out)]
        self.assertEqual(len(names), 810)
        self.assertEqual((names[0], names[-1]), ("L3MN_01_01", "L3MN_53_09"))
        self.assertEqual(len(set(names)), 810)
        self.assertIn("\n810 test cases, wall time", stdout)
        # Nothing hung, nothing ended early.
        self.assertNotIn("watchdog", stdout)
        self.assertNotIn("ended during", stdout)


class Lanes(RunTest):
    def test_lanes_give_the_verdicts_and_logs_of_a_run_one_case_at_a_time(self):
        names = [GROUP_14, DROP_ALL, "L3MN_01_01", "L3MN_02_01"]
        runs = {}
        for lanes in (1, 3):
            status, stdout, stderr, out = self.run_exchange(names, simulator("--silent", "83"), extra=("-j", str(lanes)))
            self.assertEqual(status, 0, stdout + stderr)
            runs[lanes] = (self.verdicts(out), out)
        (one, _), (three, out) = runs[1], runs[3]
        self.assertEqual(three, one)
        ran = [name for name, _ in three]
        # The suites' transcripts joined in the order of the test cases, each of its own suite.
        with open(os.path.join(out, "suite.out"), encoding="utf-8") as f:
            transcript = f.read()
        self.assertEqual(re.findall(r"^Running (\S+)$", transcript, re.M), ran)
        self.assertEqual(transcript.count("<ETS>\n"), len(ran))
        # The trace file of the n-th test case is that test case's (one that its selection
        # expression leaves out names none).
        for number, (name, verdict) in enumerate(three, start=1):
            trace = "L3.log" if number == 1 else f"L3-{number}.log"
            with open(os.path.join(out, trace), encoding="utf-8", errors="replace") as f:
                named = set(re.findall(r"L3MN_\d\d_\d\d", f.read()))
            self.assertEqual(named, set() if verdict == "NONE" else {name}, trace)
        log = self.run_log(out)
        self.assertEqual(len(re.findall(r"^broker directory", log, re.M)), 3)
        self.assertEqual(len(re.findall(r"^suite pid", log, re.M)), len(ran))
        self.assertEqual(re.findall(r"^(L3MN_\d\d_\d\d) +[A-Z]+ +\d", log, re.M), ran)


class Watchdog(RunTest):
    def test_a_test_case_that_hangs_is_ended_and_the_run_goes_on(self):
        # The stand-in answers nothing more once it has ADD PARTY ACKNOWLEDGE (L3MN_14_02).
        status, stdout, stderr, out = self.run_exchange(["L3MN_14_01", "L3MN_14_02", "L3MN_14_03"],
                                                        simulator("--hang", "81"), watchdog=2)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
        self.assertRegex(stdout, r"L3MN_14_02: no verdict within 2 s: ended by the watchdog "
                                 r"\(the suite's verdict so far: [A-Z]+\)\n")
        # Every test case ran on a suite and a simulator of its own.
        self.assertEqual(len(re.findall(r"^suite pid", self.run_log(out), re.M)), 3)
        self.assertEqual(len(re.findall(r"^simulator pid", self.run_log(out), re.M)), 3)

    def test_a_simulator_that_vanishes_mid_case_gives_inconc(self):
        # No notice reaches the suite; the run sees the simulator end.
        status, stdout, stderr, out = self.run_exchange(["L3MN_14_01", "L3MN_14_02", "L3MN_14_03"],
                                                        simulator("--vanish", "81"), watchdog=300)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
        self.assertIn("L3MN_14_02: the simulator ended during the test case (exit status 3)", stdout)
        self.assertNotIn("watchdog", stdout)

    def test_a_suite_that_ends_mid_case_gives_inconc(self):
        suite = " ".join(shlex.quote(w) for w in (sys.executable, STANDIN_SUITE, "--die-on", "L3MN_14_02", "L3MN_14_01",
                                                   "L3MN_14_02", "L3MN_14_03"))
        status, stdout, stderr, out = self.run_exchange(["L3MN_14_01", "L3MN_14_02", "L3MN_14_03"], QUIET_SIMULATOR,
                                                        watchdog=300, suite=suite)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
        self.assertIn("L3MN_14_02: the test suite ended during the test case (exit status 5)", stdout)


class Interrupt(RunTest):
    def test_an_interrupted_run_stops_everything_it_started(self):
        cases = [
            # The simulator also ignores SIGTERM: it is killed.
            (signal.SIGINT, simulator("--hang", "81", "--ignore-term")),
            (signal.SIGTERM, simulator("--hang", "81")),
        ]
        for signo, sim in cases:
            with self.subTest(signo.name):
                process, out = self.start(["L3MN_14_01", "L3MN_14_02", "L3MN_14_03"], sim, watchdog=300)
                first = process.stdout.readline()
                self.assertRegex(first, r"^L3MN_14_01 +PASS")
                process.send_signal(signo)
                stdout, stderr = process.communicate(timeout=120)
                self.assertEqual(process.returncode, 128 + signo, stdout + stderr)
                self.assertIn(f"interrupted by {signo.name}: stopped the broker, the suite and the simulator", stdout)
                self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS")])
                self.assertNothingLeft(out)


class StartUp(RunTest):
    def test_a_run_that_cannot_start_says_why_and_leaves_nothing(self):
        cases = [
            ("simulator without broker", ["L3MN_14_01"], "/bin/true",
             "run-exchange: the simulator did not connect to the broker (exit status 0): see simulator.log"),
            ("unknown name", ["L3MN_14_01", "L3MN_99_99"], simulator(),
             "run-exchange: unknown test case or group: L3MN_99_99"),
        ]
        for what, names, sim, message in cases:
            with self.subTest(what):
                status, stdout, stderr, out = self.run_exchange(names, sim)
                self.assertEqual(status, 2, stdout + stderr)
                self.assertIn(message, stderr)
                self.assertEqual(self.verdicts(out), [])


if __name__ == "__main__":
    unittest.main()
