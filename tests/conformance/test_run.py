"""The conformance run end to end: run-exchange with the real broker and Suite_Exchange against the
stand-in simulator (conformance_standin_sim), whose rules decide the verdicts; a test case that
hangs or loses its simulator, suite or broker; an interrupted or killed run; programs that do not
start; bad options and parameter files; two runs on one directory; the files a run keeps. After
every run no program it started is left (every process of the run's session has gone), and its
broker directories are gone."""

import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tests", "support"))
from deadline import DEADLINE  # noqa: E402
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tests", "suites"))
from program import Program, broker_environment  # noqa: E402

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
THREE = ["L3MN_14_01", "L3MN_14_02", "L3MN_14_03"]
# Its selection expression is DROP_ALL_PARTIES_ROOT, PX_DROP_ALL_ROOT of the parameter file, which
# the tests that need it not selected set false in a copy of the reference file.
NOT_SELECTED = "L3MN_12_01"
HEADER = "name\tverdict\treason\n"
# A simulator that stays and never says it has connected.
NEVER_CONNECTED = "/bin/sh -c 'exec sleep 600'"
# The run's statuses: verdicts differ, bad options, the run could not be carried out.
MISMATCH, USAGE, ERROR = 1, 2, 3
# The suite's status when its parameter file is missing or cannot be used.
PARAMETER_STATUS = 2
# Every wait of these tests, and the run's own limits (a test case's watchdog, a program's start
# and its stop when asked), take the tests' deadline. A watchdog that a test case which hangs
# until the test ends it never reaches:
HANG = 5 * DEADLINE
# A run is a chain of such waits, one after the other: only a run that hangs takes longer.
RUN_LIMIT = 10 * DEADLINE
# The limit that a test of the watchdog or of the start-up limit waits out: far more than a test
# case or a program's start takes, even on a loaded machine, and short, so that these tests do not
# take the deadline's time.
SHORT = max(2, DEADLINE // 12)
# The first words of the last line of a verdicts.tsv whose run did not end.
NOT_ENDED = "# the run did not end: "
HAS_NOT_ENDED = "# the run has not ended: "
SMALL_DISK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "small_disk.py")
COMPARE = os.path.join(SOURCE_ROOT, "conformance", "conformance.py")
WHOLE_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "whole_run.py")


def simulator(*args):
    return " ".join(shlex.quote(a) for a in (STANDIN,) + args)


def session_members(session):
    """The processes of a session: pid -> (name, state)."""
    members = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        if int(fields[3]) == session and int(entry) != session:
            members[int(entry)] = (stat[stat.index("(") + 1:stat.rindex(")")], fields[0])
    return members


def wait_session_gone(session, seconds=DEADLINE):
    """The processes of the session still there after `seconds` (none, once they have all ended and
    been reaped): each running one is waited for through a pidfd, a zombie until it is reaped."""
    deadline = time.monotonic() + seconds
    while True:
        members = session_members(session)
        if not members or time.monotonic() > deadline:
            return members
        running = [pid for pid, (_, state) in members.items() if state != "Z"]
        if running:
            try:
                fd = os.pidfd_open(running[0])
            except OSError:
                continue
            try:
                select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
            finally:
                os.close(fd)
        else:
            time.sleep(0.02)  # a zombie's reaper is another process: it is looked at again


@unittest.skipUnless(STANDIN and BUILD and OUT, "run through CTest, which names the stand-in and the build")
class RunTest(unittest.TestCase):
    def out_dir(self, tag=""):
        out = os.path.join(OUT, self.id() + tag)
        shutil.rmtree(out, ignore_errors=True)
        return out

    def run_one_lane(self, what, names, sim, verdicts, reasons, notes, **options):
        """Runs the test cases on one lane: their verdicts, the reasons that the given ones begin
        with, the run's notes of a new broker, and one broker more for each note."""
        out = self.out_dir("." + what.replace(" ", "-"))
        process, out = self.start(names, sim, extra=("-j", "1"), out=out, **options)
        status, stdout, stderr = self.finish(process, out)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), list(zip(names, verdicts)))
        for name, reason in reasons.items():
            self.assertTrue(self.reasons(out)[name].startswith(reason), self.reasons(out)[name])
        for note in notes:
            self.assertIn(note + "\n", stdout)
        self.assertEqual(len(re.findall(r"^broker pid \d+ \(lane 1\)$", self.run_log(out), re.M)),
                         1 + len(notes))

    def start(self, names, sim, watchdog=DEADLINE, extra=(), suite=None, out=None, env=None, prefix=()):
        """The run as a process in a session of its own (started by `prefix`, when given), its
        output pipes; and its directory."""
        out = out or self.out_dir()
        environment = dict(os.environ, QRV_CONF_SIMULATOR=sim, QRV_CONF_START_LIMIT=str(DEADLINE),
                           QRV_CONF_STOP_GRACE=str(DEADLINE))
        environment.pop("QRV_CONF_SUITE", None)
        environment.pop("QRV_CONF_PIXIT", None)
        if suite:
            environment["QRV_CONF_SUITE"] = suite
        environment.update(env or {})
        argv = [*prefix, sys.executable, "-B", RUN, "-n", "-b", BUILD, "-o", out, "-w", str(watchdog), *extra, *names]
        process = subprocess.Popen(argv, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   start_new_session=True)
        self.addCleanup(self.end_run, process)
        return process, out

    @staticmethod
    def end_run(process):
        """A run that a failed test left running is killed (its lanes and their programs end with
        it)."""
        if process.returncode is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.communicate()

    def finish(self, process, out, own_directory=True):
        try:
            stdout, stderr = process.communicate(timeout=RUN_LIMIT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            self.fail(f"the run did not end within {RUN_LIMIT} s")
        stdout = getattr(process, "seen", b"").decode("utf-8", "replace") + stdout
        self.assertNothingLeft(process, out if own_directory else None)
        return process.returncode, stdout, stderr

    def run_exchange(self, names, sim, **kwargs):
        process, out = self.start(names, sim, **kwargs)
        status, stdout, stderr = self.finish(process, out)
        return status, stdout, stderr, out

    def verdicts(self, out):
        """The verdict lines of verdicts.tsv, without the last line of a run that did not end."""
        with open(os.path.join(out, "verdicts.tsv"), encoding="utf-8") as f:
            lines = [line.split("\t") for line in f.read().splitlines()]
        if lines and lines[-1][0].startswith("# "):
            lines.pop()
        for fields in lines:
            self.assertEqual(len(fields), 4, fields)
            self.assertGreaterEqual(float(fields[2]), 0.0)
        return [(name, verdict) for name, verdict, _, _ in lines]

    def ending(self, out):
        """The last line of verdicts.tsv when it says that its run did not end, else None."""
        with open(os.path.join(out, "verdicts.tsv"), encoding="utf-8") as f:
            lines = f.read().splitlines()
        marks = [number for number, line in enumerate(lines) if line.startswith("#")]
        self.assertLessEqual(marks, [len(lines) - 1], "a mark that is not the last line")
        return lines[-1] if marks else None

    def reasons(self, out):
        with open(os.path.join(out, "verdicts.tsv"), encoding="utf-8") as f:
            return {fields[0]: fields[3] for fields in (line.split("\t") for line in f.read().splitlines())
                    if not fields[0].startswith("#")}

    def run_log(self, out):
        with open(os.path.join(out, "run.log"), encoding="utf-8") as f:
            return f.read()

    def kept(self, out):
        cases = os.path.join(out, "cases")
        return sorted(os.listdir(cases)) if os.path.isdir(cases) else []

    def assertNothingLeft(self, process, out):
        """Every process the run started has ended and been reaped; its broker directories and the
        lanes' working files are gone."""
        left = wait_session_gone(process.pid)
        self.assertEqual(left, {}, "processes of the run are left")
        if out is None or not os.path.exists(os.path.join(out, "run.log")):
            return
        log = self.run_log(out)
        for directory in re.findall(r"^broker directory (\S+) \(lane \d+\)$", log, re.M):
            self.assertFalse(os.path.exists(directory), directory)
        self.assertFalse(os.path.exists(os.path.join(out, ".lanes")))

    def expected_file(self, text, tag=""):
        os.makedirs(OUT, exist_ok=True)
        path = os.path.join(OUT, f"{self.id()}{tag}.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write(HEADER + text)
        return path

    def wait_file(self, path, pattern, count=1, seconds=DEADLINE):
        """Waits until the file has `count` lines that match, as the run's programs write them."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    if len(re.findall(pattern, f.read(), re.M)) >= count:
                        return
            except FileNotFoundError:
                pass
            time.sleep(0.02)  # a file: it is looked at again
        self.fail(f"{path} has no {count} lines matching {pattern!r}")

    def wait_log(self, out, pattern, count=1):
        self.wait_file(os.path.join(out, "run.log"), pattern, count)

    def wait_line(self, process, pattern):
        """The first line of the run's standard output that matches, read as it comes (what is
        read is kept for finish)."""
        deadline = time.monotonic() + DEADLINE
        fd = process.stdout.fileno()
        seen = getattr(process, "seen", b"")
        at = getattr(process, "scanned", 0)
        while True:
            while b"\n" in seen[at:]:
                end = seen.index(b"\n", at) + 1
                line, at = seen[at:end].decode("utf-8", "replace"), end
                if re.search(pattern, line):
                    process.seen, process.scanned = seen, at
                    return line
            left = deadline - time.monotonic()
            readable = select.select([fd], [], [], max(0.0, left))[0] if left > 0 else []
            chunk = os.read(fd, 1 << 16) if readable else b""
            if not chunk:
                process.seen, process.scanned = seen, at
                self.fail(f"no line matched {pattern!r} " + ("before the end of the output" if readable else
                                                              f"within {DEADLINE} s"))
            seen += chunk


    def no_drop_all(self):
        """A parameter file that leaves the test cases of dropping all parties out."""
        with open(os.path.join(SOURCE_ROOT, "suites", "exchange", "pixit.ttp"), encoding="utf-8") as f:
            text = re.sub(r"(?m)^(PX_DROP_ALL_\w+ BOOLEAN) \w+$", r"\1 false", f.read())
        os.makedirs(OUT, exist_ok=True)
        path = os.path.join(OUT, f"{self.id()}.ttp")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return {"QRV_CONF_PIXIT": path}


class Verdicts(RunTest):
    def test_a_group_and_a_case_with_their_verdicts_reasons_and_the_tally(self):
        status, stdout, stderr, out = self.run_exchange([GROUP_14, NOT_SELECTED], simulator("--silent", "83"),
                                                        env=self.no_drop_all())
        self.assertEqual(status, 0, stdout + stderr)
        # DROP PARTY (L3MN_14_05) is not answered: its timer expires.
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "PASS"), ("L3MN_14_03", "PASS"),
                                              ("L3MN_14_04", "PASS"), ("L3MN_14_05", "FAIL"), ("L3MN_14_06", "PASS"),
                                              (NOT_SELECTED, "NONE")])
        # Every line that is not PASS says why, from the suite's own log: the line of the tree that
        # set the verdict.
        reasons = self.reasons(out)
        self.assertRegex(reasons["L3MN_14_05"], r"^line \d+ of L3MN_\w+: .*\(F\)")
        # Named alone, it is run; the suite runs nothing of it.
        self.assertEqual(reasons[NOT_SELECTED],
                         "not selected: the selection expression DROP_ALL_PARTIES_ROOT of the test case is FALSE")
        self.assertEqual(reasons["L3MN_14_01"], "")
        self.assertIn(f"\nL3MN_14_05   FAIL   ", stdout)
        # Without -e the verdicts are told against the checked-in expected verdicts, where every
        # one of these passes.
        self.assertRegex(stdout, r"\nL3MN_14_05 +FAIL +\d+\.\d{3} s  unexpected \(expected PASS\): line \d+ of L3MN_\w+: "
                                 r".*\(F\)\n")
        self.assertRegex(stdout, rf"\n{NOT_SELECTED} +NONE +\d+\.\d{{3}} s  unexpected \(expected PASS\): not selected: ")
        self.assertRegex(stdout, r"(?m)^L3MN_14_01 +PASS +\d+\.\d{3} s$")
        self.assertRegex(stdout, GROUP_14 + r" +5 +1 +0 +0 +6\n")
        self.assertRegex(stdout, r"Suite_Exchange_Coincident_Sb_Tb_and_Tb_Drop_Party_Drop_All_Parties +0 +0 +0 +1 +1\n")
        self.assertRegex(stdout, r"\nall +5 +1 +0 +1 +7\n7 test cases, wall time \d+\.\d s\n"
                                 r"against conformance/exchange-expected.tsv: 5 verdicts as expected, 2 unexpected\n")
        for name in ("run.log", "verdicts.tsv", "broker.log"):
            self.assertTrue(os.path.exists(os.path.join(out, name)), name)
        # A run that ended: its verdicts.tsv has no line that says otherwise.
        self.assertIsNone(self.ending(out))

    def test_a_comparison_with_expected_verdicts(self):
        cases = [
            # A test case the run was not asked for is not missing. A FAIL that the file expects
            # says so.
            ("match", "L3MN_14_01\tPASS\t\nL3MN_14_02\tPASS\t\nL3MN_14_05\tFAIL\tno answer to DROP PARTY\n", (), 0,
             ["all 2 verdicts agree with", "\nL3MN_14_05   FAIL      ", " s  as expected: line ",
              "\nagainst {path}: 2 verdicts as expected (1 of them not PASS; their files are removed, -k keeps "
              "them), 0 unexpected\n"]),
            ("mismatch", "L3MN_14_01\tPASS\t\nL3MN_14_05\tPASS\t\n", (), MISMATCH,
             ["L3MN_14_05: FAIL, expected PASS; the run's reason: line ", "1 mismatch with",
              " s  unexpected (expected PASS): line ", "\nagainst {path}: 1 verdict as expected, 1 unexpected\n"]),
            # Quiet, as the CTest runs it: the tally and the mismatches, no line per test case.
            ("quiet", "L3MN_14_01\tPASS\t\nL3MN_14_05\tPASS\t\n", ("-q",), MISMATCH,
             ["L3MN_14_05: FAIL, expected PASS; the run's reason: line ", "1 mismatch with", "\nall ",
              "\nagainst {path}: 1 verdict as expected, 1 unexpected\n"]),
        ]
        for what, expected, extra, want, lines in cases:
            with self.subTest(what):
                path = self.expected_file(expected, f".{what}")
                status, stdout, stderr, _ = self.run_exchange(["L3MN_14_01", "L3MN_14_05"], simulator("--silent", "83"),
                                                              extra=("-e", path) + extra)
                self.assertEqual(status, want, stdout + stderr)
                for line in lines:
                    self.assertIn(line.format(path=path), stdout)
                if extra:
                    self.assertNotRegex(stdout, r"(?m)^L3MN_14_0\d +[A-Z]+ +\d")
                if want == 0:
                    self.assertNotIn("mismatches", stdout)

    def test_every_test_case_of_the_suite_gets_a_verdict_line(self):
        status, stdout, stderr, out = self.run_exchange([], simulator())
        self.assertEqual(status, 0, stdout + stderr)
        names = [name for name, _ in self.verdicts(out)]
        self.assertEqual(len(names), 810)
        self.assertEqual((names[0], names[-1]), ("L3MN_01_01", "L3MN_53_09"))
        self.assertEqual(len(set(names)), 810)
        # The list of the groups and test cases names every test case the run runs, in its order.
        listed = subprocess.run([sys.executable, "-B", RUN, "-l"], capture_output=True, text=True, timeout=DEADLINE)
        self.assertEqual(listed.returncode, 0, listed.stderr)
        self.assertEqual(re.findall(r"^ *(L3MN_\d\d_\d\d)(?:  \(select \w+\))?$", listed.stdout, re.M), names)
        self.assertIn("\n810 test cases, wall time", stdout)
        # Nothing hung, nothing ended early.
        self.assertNotIn("watchdog", stdout)
        self.assertNotIn("ended during", stdout)
        # At most the files of 20 test cases are kept.
        self.assertLessEqual(len(self.kept(out)), 20)


class Listing(RunTest):
    def test_the_groups_and_test_cases_are_listed_and_nothing_runs(self):
        cases = [
            # What, the names, the status, the lines (a test case with its selection expression).
            ("a group and a test case", [GROUP_14, NOT_SELECTED], 0,
             [f"{GROUP_14}  (6 test cases)"] + [f"  L3MN_14_0{n}" for n in range(1, 7)]
             + [f"{NOT_SELECTED}  (select DROP_ALL_PARTIES_ROOT)"]),
            ("a guarded group, its first lines", ["Suite_Exchange_Tb"], 0,
             ["Suite_Exchange_Tb  (412 test cases, guard Tb_REFERENCE_POINT)",
              "  Suite_Exchange_Tb_Add_Party_Destination  (14 test cases)"]),
            ("an unknown name", [GROUP_14, "L3MN_99_99"], ERROR, []),
        ]
        for what, names, want, lines in cases:
            with self.subTest(what):
                out = self.out_dir()
                done = subprocess.run([sys.executable, "-B", RUN, "-l", "-o", out, *names], capture_output=True,
                                      text=True, timeout=DEADLINE)
                self.assertEqual(done.returncode, want, done.stdout + done.stderr)
                self.assertEqual(done.stdout.splitlines()[:len(lines)], lines)
                if want == 0:
                    self.assertEqual(done.stderr, "")
                    if what == "a group and a test case":
                        self.assertEqual(len(done.stdout.splitlines()), len(lines))
                else:
                    self.assertEqual(done.stderr, "run-exchange: unknown test case or group: L3MN_99_99\n")
                self.assertFalse(os.path.exists(out))


class Files(RunTest):
    def test_the_files_of_a_test_case_whose_verdict_differs_are_kept(self):
        # The fixture gets one verdict wrong: L3MN_14_03 passes.
        path = self.expected_file("L3MN_14_01\tPASS\t\nL3MN_14_02\tPASS\t\nL3MN_14_03\tFAIL\ta wrong verdict\n")
        status, stdout, stderr, out = self.run_exchange(THREE, simulator(), extra=("-e", path))
        self.assertEqual(status, MISMATCH, stdout + stderr)
        self.assertEqual(self.kept(out), ["L3MN_14_03"])
        case = os.path.join(out, "cases", "L3MN_14_03")
        self.assertEqual(sorted(os.listdir(case)), ["L3.log", "simulator.log", "suite.err", "suite.out"])
        with open(os.path.join(case, "suite.out"), encoding="utf-8") as f:
            transcript = f.read()
        self.assertEqual(re.findall(r"^Running (\S+)$", transcript, re.M), ["L3MN_14_03"])
        self.assertTrue(transcript.startswith("<DEBUG PM>") and transcript.endswith("</ETS>\n"), transcript[-200:])
        with open(os.path.join(case, "L3.log"), encoding="utf-8", errors="replace") as f:
            self.assertEqual(set(re.findall(r"L3MN_\d\d_\d\d", f.read())), {"L3MN_14_03"})
        with open(os.path.join(case, "simulator.log"), encoding="utf-8") as f:
            self.assertIn("Connected to QRV.", f.read())

    def test_the_simulator_is_given_the_trace_level_asked_for(self):
        for extra, said in (((), []), (("-t", "0"), ["Default trace set to 0"])):
            with self.subTest(extra):
                out = self.out_dir("." + "".join(extra))
                process, out = self.start(["L3MN_14_01"], simulator(), extra=("-k",) + extra, out=out)
                status, stdout, stderr = self.finish(process, out)
                self.assertEqual(status, 0, stdout + stderr)
                with open(os.path.join(out, "cases", "L3MN_14_01", "simulator.log"), encoding="utf-8") as f:
                    self.assertEqual(re.findall(r"^Default trace set to .*$", f.read(), re.M), said)

    def test_only_the_first_twenty_that_differ_keep_their_files_unless_all_are_kept(self):
        # None of these is NONE: every one differs from the fixture.
        with open(os.path.join(SOURCE_ROOT, "conformance", "exchange-expected.tsv"), encoding="utf-8") as f:
            names = [line.split("\t")[0] for line in f.read().splitlines()[1:] if line.split("\t")[1] == "PASS"][:22]
        path = self.expected_file("".join(f"{n}\tNONE\tsaid so\n" for n in names))
        cases = [
            ((), names[:20], "22 test cases have a verdict other than {path} gives: the files of the first 20 are "
                             "kept in {out}/cases, those of the other 2 are removed"),
            (("-k",), names, "the files of every test case run are kept in {out}/cases"),
        ]
        for extra, kept, message in cases:
            with self.subTest(extra):
                out = self.out_dir("." + "".join(extra))
                process, out = self.start(names, simulator(), extra=("-e", path, "-j", "4") + extra, out=out)
                status, stdout, stderr = self.finish(process, out)
                self.assertEqual(status, MISMATCH, stdout + stderr)
                self.assertEqual(self.kept(out), sorted(kept))
                self.assertIn(message.format(path=path, out=out), stdout)
                self.assertEqual(len(self.verdicts(out)), 22)


class StandInTrace(RunTest):
    def test_the_stand_in_takes_a_trace_level_only_before_the_command_that_runs_it_on(self):
        # As the monitor does: after Go-Forever it runs and reads no command. The stand-in pairs
        # with a suite that is there (started first), as the run starts them; what it was given on
        # its input before the suite's test case is read before the messages of that test case.
        cases = [("before Go-Forever", "Set-Trace 0\nGo-Forever\n", ["Default trace set to 0"]),
                 ("after Go-Forever", "Go-Forever\nSet-Trace 0\n", [])]
        for what, commands, said in cases:
            with self.subTest(what):
                # A directory of a short name: the broker's socket is in it.
                top = tempfile.mkdtemp(prefix="qrv-standin-")
                self.addCleanup(shutil.rmtree, top, True)
                env = broker_environment(top)
                env["QRV_L3LOG"] = os.path.join(top, "L3.log")
                shutil.copy(os.path.join(SOURCE_ROOT, "suites", "exchange", "pixit.ttp"), top)
                programs = []
                try:
                    for argv, ready in (([os.path.join(BUILD, "platform", "qrvbroker", "qrvbroker")], "ready "),
                                        ([os.path.join(BUILD, "suites", "exchange", "suite_exchange")], "<ETS>")):
                        programs.append(Program(argv, env, top))
                        self.assertIsNotNone(programs[-1].read_until(ready), programs[-1].all)
                    suite = programs[-1]
                    standin = Program([STANDIN], env, top, stdin_text=commands)
                    programs.append(standin)
                    standin.close_input()
                    self.assertIsNotNone(standin.read_until("Connected to QRV."), standin.all)
                    suite.write("run L3MN_14_01\n")
                    tc = suite.read_until("</TC>")
                    self.assertIsNotNone(tc, suite.all)
                    self.assertIn("<VERDICT>\nPASS\n</VERDICT>", tc)
                    # Everything the stand-in wrote, up to its end.
                    standin.proc.terminate()
                    standin.kill()
                    self.assertEqual(re.findall(r"^Default trace set to .*$", standin.all, re.M), said)
                finally:
                    for program in programs:
                        program.kill()


class WholeRunUntraced(RunTest):
    def test_the_whole_run_check_holds_a_run_given_the_trace_off_to_it(self):
        # whole_run.py, the CTest of a whole run, with four test cases and the stand-in simulator:
        # given -t 0, it also makes the short run that shows the simulators traced nothing; else
        # not.
        names = ["L3MN_14_01", "L3MN_14_02", "L3MN_14_03", "L3MN_14_04"]
        expected = self.expected_file("".join(f"{n}\tPASS\t\n" for n in names))
        untraced = "untraced: the logs of 4 simulators of the same options hold no trace line\n"
        for options, said in ((["-t", "0"], [untraced]), ([], [])):
            with self.subTest(options):
                out = self.out_dir("." + "".join(options))
                run = subprocess.run([sys.executable, "-B", WHOLE_RUN, RUN, expected, BUILD, out] + options + names,
                                     env=dict(os.environ, QRV_CONF_SIMULATOR=simulator()), capture_output=True,
                                     text=True, timeout=RUN_LIMIT)
                # The check's word, whatever else the whole run's test holds the run to.
                self.assertEqual([line + "\n" for line in run.stdout.splitlines() if line.startswith("untraced")],
                                 said, run.stdout + run.stderr)


class Lanes(RunTest):
    def test_lanes_give_the_verdicts_and_files_of_a_run_one_case_at_a_time(self):
        names = [GROUP_14, NOT_SELECTED, "L3MN_01_01", "L3MN_02_01"]
        runs = {}
        for lanes in (1, 3):
            out = self.out_dir(f".j{lanes}")
            process, out = self.start(names, simulator("--silent", "83"), extra=("-j", str(lanes), "-k"), out=out,
                                      env=self.no_drop_all())
            status, stdout, stderr = self.finish(process, out)
            self.assertEqual(status, 0, stdout + stderr)
            runs[lanes] = (self.verdicts(out), out)
        (one, _), (three, out) = runs[1], runs[3]
        self.assertEqual(three, one)
        ran = [name for name, _ in three]
        self.assertEqual(self.kept(out), sorted(ran))
        # Each test case's transcript and trace file are its own, named after it (one that its
        # selection expression leaves out names none).
        for name, verdict in three:
            with open(os.path.join(out, "cases", name, "suite.out"), encoding="utf-8") as f:
                transcript = f.read()
            self.assertEqual(re.findall(r"^Running (\S+)$", transcript, re.M), [name])
            self.assertEqual(transcript.count("<ETS>\n"), 1)
            with open(os.path.join(out, "cases", name, "L3.log"), encoding="utf-8", errors="replace") as f:
                named = set(re.findall(r"L3MN_\d\d_\d\d", f.read()))
            self.assertEqual(named, set() if verdict == "NONE" else {name}, name)
        log = self.run_log(out)
        self.assertEqual(len(re.findall(r"^broker directory", log, re.M)), 3)
        # The suite is compiled once per lane; every test case runs in a suite of its own.
        self.assertEqual(len(re.findall(r"^suite server pid", log, re.M)), 3)
        self.assertEqual(len(re.findall(r"^suite pid \d+, files cases/", log, re.M)), len(ran))
        self.assertEqual(re.findall(r"^(L3MN_\d\d_\d\d) +[A-Z]+ +\d", log, re.M), [name for name, _ in three])


class Watchdog(RunTest):
    def test_a_test_case_that_hangs_is_ended_and_the_run_goes_on(self):
        # The stand-in answers nothing more once it has ADD PARTY ACKNOWLEDGE (L3MN_14_02).
        status, stdout, stderr, out = self.run_exchange(THREE, simulator("--hang", "81"), watchdog=SHORT)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
        self.assertRegex(stdout, rf"\nL3MN_14_02 +INCONC +\d+\.\d+ s  unexpected \(expected PASS\): no verdict within "
                                 rf"{SHORT} s: ended by the watchdog \(the suite's verdict so far: [A-Z]+\)\n")
        # Every test case ran on a suite and a simulator of its own.
        self.assertEqual(len(re.findall(r"^suite pid \d+, files cases/", self.run_log(out), re.M)), 3)
        self.assertEqual(len(re.findall(r"^simulator pid", self.run_log(out), re.M)), 3)

    def test_a_simulator_that_vanishes_mid_case_gives_inconc(self):
        # No notice reaches the suite; the run sees the simulator end.
        status, stdout, stderr, out = self.run_exchange(THREE, simulator("--vanish", "81"), watchdog=HANG)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
        self.assertIn("the simulator ended during the test case (exit status 3)", self.reasons(out)["L3MN_14_02"])
        self.assertNotIn("watchdog", stdout)

    def test_a_suite_that_ends_mid_case_gives_inconc(self):
        suite = " ".join(shlex.quote(w) for w in (sys.executable, STANDIN_SUITE, "--die-on", "L3MN_14_02", *THREE))
        status, stdout, stderr, out = self.run_exchange(THREE, QUIET_SIMULATOR, watchdog=HANG, suite=suite)
        self.assertEqual(status, 0, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
        self.assertEqual(self.reasons(out)["L3MN_14_02"], "the test suite ended during the test case (exit status 5)")


class NoFalsePass(RunTest):
    def test_a_suite_ended_from_outside_mid_case_gives_inconc_with_the_cause(self):
        # The stand-in answers nothing more once it has ADD PARTY ACKNOWLEDGE (L3MN_14_02); then the
        # suite is signalled. One told to stop ends the test case before its end: INCONC, whatever
        # its preliminary verdict was.
        cases = [
            (signal.SIGTERM, "the test suite was told to stop during the test case (SIGNAL: Sofware termination "
                             "signal) (the suite's verdict: INCONC)"),
            (signal.SIGINT, "the test suite was told to stop during the test case (SIGNAL: Interrupt character) "
                            "(the suite's verdict: INCONC)"),
            (signal.SIGHUP, "the test suite was told to stop during the test case (SIGNAL: Hangup) (the suite's "
                            "verdict: INCONC)"),
            (signal.SIGKILL, "the test suite ended during the test case (killed by SIGKILL)"),
        ]
        for signo, reason in cases:
            with self.subTest(signo.name):
                out = self.out_dir("." + signo.name)
                process, out = self.start(THREE, simulator("--hang", "81"), watchdog=HANG, extra=("-j", "1"), out=out)
                self.wait_file(os.path.join(out, "cases", "L3MN_14_02", "simulator.log"), "answering nothing more")
                suite = re.search(r"^suite pid (\d+), files cases/L3MN_14_02 ", self.run_log(out), re.M)
                os.kill(int(suite.group(1)), signo)
                status, stdout, stderr = self.finish(process, out)
                self.assertEqual(status, 0, stdout + stderr)
                self.assertEqual(self.verdicts(out),
                                 [("L3MN_14_01", "PASS"), ("L3MN_14_02", "INCONC"), ("L3MN_14_03", "PASS")])
                self.assertEqual(self.reasons(out)["L3MN_14_02"], reason)


class SuiteServer(RunTest):
    """The suite program serving a lane, spoken to as the lane speaks to it."""

    def line(self, server):
        """The server's next line, read as it comes."""
        while b"\n" not in server.seen:
            ready = select.select([server.stdout], [], [], DEADLINE)[0]
            chunk = os.read(server.stdout.fileno(), 1 << 16) if ready else b""
            self.assertTrue(chunk, "the suite's server wrote no more")
            server.seen += chunk
        line, server.seen = server.seen.split(b"\n", 1)
        return line.decode() + "\n"

    def test_what_a_run_left_unread_is_not_taken_for_a_request(self):
        # A run in a directory without the suite's parameter file stops on its start-up and reads
        # none of its input, as a suite told to quit by a signal reads no more: the lines written
        # for it before its end has shown, or after, up to the lane's word that it has seen the
        # end, are dropped.
        with open(os.path.join(BUILD, "conformance", "programs.txt"), encoding="utf-8") as f:
            program = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)["suite_exchange"]
        out = self.out_dir()
        os.makedirs(out)
        err = os.path.join(out, "suite.err")
        server = subprocess.Popen([program, "--serve"], cwd=out, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  bufsize=0)
        server.seen = b""
        self.addCleanup(server.stdout.close)
        self.addCleanup(server.stdin.close)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)

        def write(text):
            server.stdin.write(text.encode())

        self.assertEqual(self.line(server), "<SERVING>\n")
        # Each run's request is answered by its fork; then a line that is no request is refused.
        cases = [("before its end shows", "quit\n", ""), ("after it", "", "cancel\nquit\n"), ("none", "", "")]
        for what, before, after in cases:
            with self.subTest(what):
                write(f"run\t{err}\n")
                line = self.line(server)
                forked = re.fullmatch(r"<FORKED (\d+)>\n", line)
                self.assertIsNotNone(forked, line)
                write(before)
                line = self.line(server)
                while not line.startswith("<ENDED "):
                    line = self.line(server)
                self.assertEqual(line, f"<ENDED {forked.group(1)} {PARAMETER_STATUS}>\n")
                write(after + f"ended\t{forked.group(1)}\n")
        write("not a request\n")
        self.assertEqual(self.line(server), "<REFUSED not a run request>\n")


class Broker(RunTest):
    def test_the_run_outlives_its_broker(self):
        cases = [
            # Killed in the middle of L3MN_14_02: that test case is cut, the next gets a new broker.
            ("mid-case", simulator("--kill-broker", "81"), ["PASS", "INCONC", "PASS"],
             # The suite ends its test case when its broker goes (the verdict it had), or ends
             # before it can, and the run cancels what is left (the verdict so far): both are
             # the broker's doing.
             {"L3MN_14_02": "the broker ended during the test case (killed by SIGKILL) (the suite's verdict"},
             ["L3MN_14_03: the broker of lane 1 had ended (killed by SIGKILL); started another"]),
            # Killed by every simulator as it is stopped after its test case: each next one gets a
            # new broker.
            ("between cases", simulator("--kill-broker-on-term"), ["PASS", "PASS", "PASS"], {},
             ["L3MN_14_02: the broker of lane 1 had ended (killed by SIGKILL); started another",
              "L3MN_14_03: the broker of lane 1 had ended (killed by SIGKILL); started another"]),
        ]
        for what, sim, verdicts, reasons, notes in cases:
            with self.subTest(what):
                self.run_one_lane(what, THREE, sim, verdicts, reasons, notes, watchdog=HANG)


    def test_a_process_that_has_begun_to_end_is_told_from_one_that_runs(self):
        # What a lane asks of its broker when the suite or the simulator has just ended: the
        # broker's end shows (its pidfd) only after it has closed its connections. A process that
        # has ended and is not reaped yet is one that has begun to end.
        sys.path.insert(0, os.path.join(SOURCE_ROOT, "conformance"))
        import conformance
        running, ended = (subprocess.Popen(["sleep", str(HANG)]) for _ in range(2))
        self.addCleanup(running.wait)
        self.addCleanup(running.kill)
        ended.kill()
        fd = os.pidfd_open(ended.pid)
        try:
            self.assertEqual(select.select([fd], [], [], DEADLINE)[0], [fd])
        finally:
            os.close(fd)
        cases = [("running", running.pid, False), ("ended, not reaped", ended.pid, True)]
        for what, pid, exiting in cases:
            with self.subTest(what):
                self.assertIs(conformance.process_exiting(pid), exiting)
        ended.wait()
        with self.subTest("reaped"):
            self.assertFalse(conformance.process_exiting(ended.pid))


class StoppedBroker(RunTest):
    def test_a_broker_that_stops_answering_is_replaced_and_the_run_goes_on(self):
        cases = [
            # Stopped (SIGSTOP) in the middle of L3MN_14_02: the watchdog ends that test case, the
            # broker does not answer the lane, and the test case is the broker's; the next gets
            # a new broker.
            ("mid-case", simulator("--stop-broker", "81"), THREE, ["PASS", "INCONC", "PASS"],
             {"L3MN_14_02": f"the broker stopped answering during the test case (no answer within {SHORT} s once "
                            f"the watchdog had ended it after {SHORT} s) (the suite's verdict so far: "},
             ["L3MN_14_02: the broker of lane 1 stopped answering; killed it and started another"]),
            # Stopped by the simulator as it is ended after its test case: the next suite cannot
            # start on it, and starts on a new one.
            ("between cases", simulator("--stop-broker-on-term"), THREE[:2], ["PASS", "PASS"], {},
             ["L3MN_14_02: the broker of lane 1 stopped answering (the test suite did not start); killed it and "
              "started another"]),
        ]
        for what, sim, names, verdicts, reasons, notes in cases:
            with self.subTest(what):
                self.run_one_lane(what, names, sim, verdicts, reasons, notes, watchdog=SHORT,
                                  env={"QRV_CONF_START_LIMIT": str(SHORT)})


class DiskFull(RunTest):
    """The run on a small file system of its own (a tmpfs in a mount namespace of its own, which
    needs root or a user namespace; skipped where neither can be had)."""

    def small_disk(self, room):
        """The command prefix that runs the run with `room` bytes left on a small file system, and
        where the file system's files are copied when the run has ended."""
        if not shutil.which("unshare") or not shutil.which("mount"):
            self.skipTest("unshare or mount is missing")
        base = os.path.join(OUT, f"{self.id()}.{room}")
        mount, copy = base + ".mount", base + ".copy"
        prefix = ["unshare", "--mount"] + ([] if os.geteuid() == 0 else ["--map-root-user"]) + \
            ["--", sys.executable, "-B", SMALL_DISK, "4m", str(room), mount, copy]
        tried = subprocess.run(prefix + ["true"], capture_output=True, timeout=DEADLINE)
        if tried.returncode != 0:
            said = " ".join(tried.stderr.decode(errors="replace").split())
            why = f"no tmpfs in a mount namespace of its own here (status {tried.returncode}" + \
                (f": {said})" if said else ")")
            # unshare refused its namespaces, or small_disk.py the mount in it (77): the machine's word.
            from refused import refused  # tests/support
            self.skipTest(refused(why) if "unshare failed" in said or tried.returncode == 77 else why)
        return prefix, os.path.join(mount, "out"), os.path.join(copy, "out")

    def test_a_full_disk_stops_the_run_with_one_line_and_leaves_what_says_why(self):
        cases = [
            # Room for the start and a few test cases, whose files are all kept (-k) until the
            # disk is full, in the lanes (the test cases' files) or in the run (its own).
            ("full during the run", 1 << 20),
            # Not a byte of room: the run cannot lock its directory.
            ("full from the start", 0),
        ]
        for what, room in cases:
            with self.subTest(what):
                prefix, out, copy = self.small_disk(room)
                process, _ = self.start([], simulator(), extra=("-k", "-j", "4"), out=out, prefix=prefix)
                status, stdout, stderr = self.finish(process, out, own_directory=False)
                self.assertEqual(status, ERROR, stdout + stderr)
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                if room == 0:
                    self.assertEqual(stderr, f"run-exchange: no space left on device in {out}: the run could not "
                                             "start\n")
                    self.assertEqual(os.listdir(copy), [".lock"])
                    continue
                done = re.fullmatch(rf"run-exchange: no space left on device in {re.escape(out)}: the run stopped "
                                    r"after (\d+) of 810 test cases and removed the test cases' files \(verdicts.tsv "
                                    r"has the verdicts it had\)\n", stderr)
                self.assertIsNotNone(done, stderr)
                count = int(done.group(1))
                # What the run could hold: its tally, and in its directory its log and verdicts.
                if count:
                    self.assertIn(f"\n{count} test case{'' if count == 1 else 's'}, wall time ", stdout)
                self.assertEqual(sorted(os.listdir(copy)), [".lock", "run.log", "verdicts.tsv"])
                self.assertEqual(len(self.verdicts(copy)), count)
                self.assertEqual(self.ending(copy), f"{NOT_ENDED}no space left on device in {out} "
                                                    f"(after {count} of 810 test cases)")
                log = self.run_log(copy)
                self.assertIn(stderr, log)
                for directory in re.findall(r"^broker directory (\S+) \(lane \d+\)$", log, re.M):
                    self.assertFalse(os.path.exists(directory), directory)


class Parameters(RunTest):
    LINE = "pixit.ttp:12: PC_T303MAX: 'forty-one' is not an INTEGER"

    def test_a_suite_that_stops_on_its_parameter_file_stops_the_run(self):
        for when in ("start", "run"):
            with self.subTest(when):
                suite = " ".join(shlex.quote(w) for w in (sys.executable, STANDIN_SUITE, "--bad-parameters", when,
                                                           self.LINE, *THREE))
                out = self.out_dir("." + when)
                process, out = self.start(THREE, QUIET_SIMULATOR, suite=suite, out=out)
                status, stdout, stderr = self.finish(process, out)
                self.assertEqual(status, ERROR, stdout + stderr)
                self.assertEqual(stderr, "run-exchange: the test suite stopped on the parameter file "
                                         f"suites/exchange/pixit.ttp (copied to suite/pixit.ttp): {self.LINE}\n")
                self.assertEqual(self.verdicts(out), [])


class ParameterFile(RunTest):
    def test_a_damaged_parameter_file_stops_the_run_with_its_message(self):
        with open(os.path.join(SOURCE_ROOT, "suites", "exchange", "pixit.ttp"), encoding="utf-8") as f:
            lines = f.read().splitlines(keepends=True)
        number = next(i for i, line in enumerate(lines) if line.split()[:1] == ["PC_T303MAX"])
        cases = [
            ("missing", lines[:number] + lines[number + 1:]),
            ("not of its type", lines[:number] + ["PC_T303MAX INTEGER forty-one\n"] + lines[number + 1:]),
            ("a trailing word", lines[:number] + [lines[number].rstrip("\n") + " extra\n"] + lines[number + 1:]),
        ]
        for what, text in cases:
            with self.subTest(what):
                pixit = os.path.join(OUT, f"{self.id()}.{what.replace(' ', '-')}.ttp")
                os.makedirs(OUT, exist_ok=True)
                with open(pixit, "w", encoding="utf-8") as f:
                    f.writelines(text)
                out = self.out_dir("." + what.replace(" ", "-"))
                process, out = self.start(THREE, simulator(), out=out, env={"QRV_CONF_PIXIT": pixit})
                status, stdout, stderr = self.finish(process, out)
                self.assertEqual(status, ERROR, stdout + stderr)
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                # The run names a file of the source tree by its path from the tree's root.
                shown = (os.path.relpath(pixit, SOURCE_ROOT)
                         if pixit.startswith(SOURCE_ROOT + os.sep) else pixit)
                self.assertIn(f"the test suite stopped on the parameter file {shown}", stderr)
                self.assertIn("PC_T303MAX", stderr)
                self.assertEqual(self.verdicts(out), [])


class Interrupt(RunTest):
    def test_an_interrupted_run_stops_everything_it_started(self):
        cases = [
            # The simulator of the test case that hangs also ignores SIGTERM: it is killed.
            (signal.SIGINT, simulator("--hang", "81", "--ignore-term")),
            (signal.SIGTERM, simulator("--hang", "81")),
        ]
        for signo, sim in cases:
            with self.subTest(signo.name):
                process, out = self.start(THREE, sim, watchdog=HANG, out=self.out_dir("." + signo.name),
                                          extra=("-j", "1"))
                self.wait_line(process, r"^L3MN_14_01 +PASS")
                process.send_signal(signo)
                status, stdout, stderr = self.finish(process, out)
                self.assertEqual(status, 128 + signo, stdout + stderr)
                self.assertIn(f"interrupted by {signo.name}: stopped the broker, the suite and the simulator\n",
                              stderr)
                self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS")])
                self.assertEqual(self.ending(out), f"{NOT_ENDED}interrupted by {signo.name} after 1 of 3 test cases")

    def test_a_killed_run_leaves_nothing_running(self):
        def lane_of(process):
            for pid in session_members(process.pid):
                try:
                    with open(f"/proc/{pid}/cmdline", "rb") as f:
                        argv = f.read().split(b"\0")
                except OSError:
                    continue
                if argv[-2:] == [b"lane", b""] and os.stat(f"/proc/{pid}").st_uid == os.getuid():
                    with open(f"/proc/{pid}/stat", encoding="utf-8") as f:
                        if int(f.read().rsplit(")", 1)[1].split()[1]) == process.pid:
                            return pid
            self.fail("no lane found")

        def server_of(process, out):
            return int(re.search(r"^suite server pid (\d+) \(lane 1\)$", self.run_log(out), re.M).group(1))

        cases = [
            # The runner, the leader of its process group, killed: everything it started ends
            # with it.
            ("the runner killed", lambda p, out: os.kill(p.pid, signal.SIGKILL), -signal.SIGKILL, None),
            ("the runner terminated", lambda p, out: os.kill(p.pid, signal.SIGTERM), 128 + signal.SIGTERM, None),
            # A lane's program killed: its test case is INCONC, the lane goes on.
            ("a lane's suite server killed", lambda p, out: os.kill(server_of(p, out), signal.SIGKILL), 0,
             "the test suite ended during the test case (ended with the suite's server, killed by SIGKILL)"),
            # A lane itself killed: the run fails, saying so.
            ("a lane killed", lambda p, out: os.kill(lane_of(p), signal.SIGKILL), ERROR, None),
        ]
        for what, kill, want, reason in cases:
            with self.subTest(what):
                process, out = self.start(THREE, simulator("--hang", "81"), watchdog=HANG,
                                          out=self.out_dir("." + what.replace(" ", "-").replace("'", "")),
                                          extra=("-j", "1"))
                self.wait_line(process, r"^L3MN_14_01 +PASS")
                # L3MN_14_02 has begun: the suite has sent its ADD PARTY ACKNOWLEDGE, which the
                # simulator has fetched, and waits for an answer.
                self.wait_file(os.path.join(out, "cases", "L3MN_14_02", "simulator.log"), "answering nothing more")
                kill(process, out)
                killed = want == -signal.SIGKILL
                # A killed runner leaves its lanes' files; the next run in the directory removes them.
                status, stdout, stderr = self.finish(process, out, own_directory=not killed)
                self.assertEqual(status, want, stdout + stderr)
                if killed:
                    # Its verdicts.tsv says that the run has not ended, and is no whole run to
                    # compare.
                    self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS")])
                    self.assertTrue(self.ending(out).startswith(f"{HAS_NOT_ENDED}run-exchange, pid {process.pid}, "),
                                    self.ending(out))
                    expected = self.expected_file("".join(f"{n}\tPASS\t\n" for n in THREE))
                    compared = subprocess.run([sys.executable, "-B", COMPARE, "compare", expected,
                                               os.path.join(out, "verdicts.tsv")], capture_output=True, text=True,
                                              timeout=DEADLINE)
                    self.assertEqual(compared.returncode, USAGE, compared.stdout + compared.stderr)
                    self.assertRegex(compared.stderr, r"verdicts.tsv:2: the run has not ended: .*: not the verdicts "
                                                      r"of a whole run\n$")
                    listed = os.path.join(out, ".lanes", "brokers")
                    with open(listed, encoding="utf-8") as f:
                        brokers = f.read().split()
                    process, out = self.start(["L3MN_14_01"], simulator(), out=out)
                    self.assertEqual(self.finish(process, out)[0], 0)
                    for directory in brokers:
                        self.assertFalse(os.path.exists(directory), directory)
                if reason:
                    self.assertEqual(self.reasons(out)["L3MN_14_02"], reason)
                    self.assertEqual([v for _, v in self.verdicts(out)], ["PASS", "INCONC", "PASS"])
                if what == "a lane killed":
                    self.assertRegex(stderr, r"^run-exchange: lane 1 ended unexpectedly \(killed by SIGKILL\)\n")
                    self.assertEqual(self.ending(out), f"{NOT_ENDED}lane 1 ended unexpectedly (killed by SIGKILL) "
                                                       "(after 1 of 3 test cases)")


class OneRunPerDirectory(RunTest):
    def test_a_second_run_on_a_directory_in_use_stops_at_once(self):
        first, out = self.start(THREE, simulator("--hang", "81"), watchdog=HANG, extra=("-j", "1"))
        self.wait_line(first, r"^L3MN_14_01 +PASS")
        second, _ = self.start(["L3MN_14_03"], simulator(), out=out)
        status, stdout, stderr = self.finish(second, out, own_directory=False)
        self.assertEqual(status, ERROR, stdout + stderr)
        self.assertEqual(stderr, f"run-exchange: {out} is in use by another run (pid {first.pid}): wait for it to end "
                                 "or give another directory with -o\n")
        # The first run's files are its own.
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS")])
        first.send_signal(signal.SIGTERM)
        status, stdout, stderr = self.finish(first, out)
        self.assertEqual(status, 128 + signal.SIGTERM, stdout + stderr)
        self.assertEqual(self.verdicts(out), [("L3MN_14_01", "PASS")])


class StartUp(RunTest):
    def test_a_run_that_cannot_start_says_why_and_leaves_nothing(self):
        cases = [
            ("simulator without broker", ["L3MN_14_01"], "/bin/true", {},
             "run-exchange: the simulator did not connect to the broker (exit status 0): "
             "see cases/L3MN_14_01/simulator.log\n", "after 0 of 1 test case"),
            # One that never connects ends the run once the start limit has passed.
            ("simulator that never connects", ["L3MN_14_01"], NEVER_CONNECTED, {"QRV_CONF_START_LIMIT": str(SHORT)},
             f"run-exchange: the simulator did not connect to the broker (within {SHORT} s): "
             "see cases/L3MN_14_01/simulator.log\n", "after 0 of 1 test case"),
            ("unknown name", ["L3MN_14_01", "L3MN_99_99"], simulator(), {},
             "run-exchange: unknown test case or group: L3MN_99_99\n", "before the first test case"),
        ]
        for what, names, sim, env, message, after in cases:
            with self.subTest(what):
                status, stdout, stderr, out = self.run_exchange(names, sim, env=env)
                self.assertEqual(status, ERROR, stdout + stderr)
                self.assertEqual(stderr, message)
                self.assertEqual(self.verdicts(out), [])
                self.assertEqual(self.ending(out), f"{NOT_ENDED}{message[len('run-exchange: '):-1]} ({after})")

    def test_bad_options_are_refused_with_the_usage_status(self):
        os.makedirs(OUT, exist_ok=True)
        a_file = os.path.join(OUT, f"{self.id()}.file")
        open(a_file, "w").close()
        under_file = os.path.join(a_file, "run")
        cases = [
            # What, the options, the run's settings in its environment, what it says.
            ("-o under a file", ["-o", under_file], {}, f"-o {under_file}: cannot write there"),
            ("-w nan", ["-w", "nan"], {}, "the watchdog's limit must be a positive number of seconds, not 'nan'"),
            ("-w 0", ["-w", "0"], {}, "the watchdog's limit must be a positive number of seconds, not '0'"),
            ("-w -1", ["-w", "-1"], {}, "the watchdog's limit must be a positive number of seconds, not '-1'"),
            ("-w inf", ["-w", "inf"], {}, "the watchdog's limit must be a positive number of seconds, not 'inf'"),
            ("-j 0", ["-j", "0"], {}, "at least one lane is needed, not '0'"),
            ("-j x", ["-j", "x"], {}, "not a number of lanes: 'x'"),
            ("-t -1", ["-t", "-1"], {}, "a trace level is 0 or more, not '-1'"),
            ("-t x", ["-t", "x"], {}, "not a trace level: 'x'"),
            ("a start limit of nan", [], {"QRV_CONF_START_LIMIT": "nan"},
             "QRV_CONF_START_LIMIT must be a positive number of seconds, not 'nan'"),
            ("a stop grace of 0", [], {"QRV_CONF_STOP_GRACE": "0"},
             "QRV_CONF_STOP_GRACE must be a positive number of seconds, not '0'"),
            ("a stop grace not a number", [], {"QRV_CONF_STOP_GRACE": "2s"},
             "QRV_CONF_STOP_GRACE: not a number of seconds: '2s'"),
        ]
        for what, options, settings, message in cases:
            with self.subTest(what):
                done = subprocess.run([sys.executable, "-B", RUN, "-n", "-b", BUILD, "-o", self.out_dir(), *options,
                                       "L3MN_14_01"], capture_output=True, text=True, timeout=DEADLINE,
                                      env=dict(os.environ, **settings))
                self.assertEqual(done.returncode, USAGE, done.stdout + done.stderr)
                self.assertIn(message, done.stderr)
                self.assertTrue(done.stderr.startswith("usage: run-exchange"), done.stderr)


if __name__ == "__main__":
    unittest.main()
