"""A test case of a suite against its simulator itself, run by the conformance run (the real
broker, suite and simulator with its command file). Its controller transcript, from the answer
to run to </TC>, and the whole trace file are golden; QRV_UPDATE_GOLDEN=1 rewrites them. The
simulator reports no error of the model and nothing ends before it is stopped."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from deadline import DEADLINE  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("QRV_CONF_BUILD", "")
OUT = os.environ.get("QRV_CONF_OUT", "")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def controller_transcript(suite_out, case):
    """The suite's answer to `run case`, up to and including </TC>."""
    start = suite_out.find(f"<MESSAGE UI::RUN>\nRunning {case}\n")
    end = suite_out.find("\n</TC>\n", start)
    if start < 0 or end < 0:
        return None
    return suite_out[start:end + len("\n</TC>\n")]


@unittest.skipUnless(BUILD and OUT, "run through CTest, which names the build")
class SimulatorCase(unittest.TestCase):
    """Runs CASE with the conformance run RUN (conformance/run-...) against SIMULATOR; the golden
    files CASE.SIMULATOR.controller.txt and CASE.SIMULATOR.trace.txt are in GOLDEN."""

    RUN = CASE = SIMULATOR = GOLDEN = None
    # The lines that the suite may write on standard error (their beginnings): none by default.
    SUITE_ERR_ALLOWED = ()
    # The lines of the trace file that the golden file leaves out (their beginnings): none by
    # default.
    TRACE_OMITTED = ()
    maxDiff = None

    def expect_golden(self, name, text):
        path = os.path.join(self.GOLDEN, name)
        if os.environ.get("QRV_UPDATE_GOLDEN") == "1":
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return
        self.assertTrue(os.path.isfile(path), f"no golden file {path}")
        self.assertEqual(read(path), text, f"differs from {path}")

    def run_case(self, case, verdict="PASS"):
        """Runs one test case; its run directory, after checking its verdict."""
        out = os.path.join(OUT, case)
        shutil.rmtree(out, ignore_errors=True)
        run = os.path.join(SOURCE_ROOT, "conformance", self.RUN)
        argv = [sys.executable, "-B", run, "-n", "-k", "-b", BUILD, "-o", out, "-w", str(DEADLINE), case]
        env = {k: v for k, v in os.environ.items() if not k.startswith("QRV_CONF_")}
        # The run's start-up and its one test case: two waits for an event.
        run = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=2 * DEADLINE)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        lines = [line.split("\t") for line in read(os.path.join(out, "verdicts.tsv")).splitlines()]
        self.assertEqual([fields[:2] for fields in lines], [[case, verdict]])
        # The run keeps the test case's files (-k) in cases/CASE: they go beside run.log.
        kept = os.path.join(out, "cases", case)
        for name in os.listdir(kept):
            os.replace(os.path.join(kept, name), os.path.join(out, name))
        return out

    def run_case_with_its_transcript_and_trace(self):
        case = self.CASE
        out = self.run_case(case)
        # One suite and one simulator: nothing ended during the case, no watchdog.
        log = read(os.path.join(out, "run.log"))
        self.assertNotIn("ended", log)
        self.assertEqual(log.count("simulator pid"), 1, log)
        simulator_log = read(os.path.join(out, "simulator.log"))
        self.assertNotIn("WARNING", simulator_log)
        self.assertNotIn("ERROR", simulator_log)
        suite_err = read(os.path.join(out, "suite.err")).splitlines()
        self.assertEqual([line for line in suite_err if not line.startswith(self.SUITE_ERR_ALLOWED)], [])

        transcript = controller_transcript(read(os.path.join(out, "suite.out")), case)
        self.assertIsNotNone(transcript, "no transcript of the run in suite.out")
        self.expect_golden(f"{case}.{self.SIMULATOR}.controller.txt", transcript)
        trace = read(os.path.join(out, "L3.log")).splitlines(keepends=True)
        self.expect_golden(f"{case}.{self.SIMULATOR}.trace.txt",
                           "".join(line for line in trace if not line.startswith(self.TRACE_OMITTED)))
