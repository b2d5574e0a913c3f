"""Suite_Exchange against the network-side simulator itself: L3MN_14_01 run by the conformance run
(the real broker, suite and xchrig_sim with its command file). Its controller transcript, from
the answer to run to </TC>, and the whole trace file are golden; QRV_UPDATE_GOLDEN=1 rewrites
them. The simulator reports no error of the model and nothing ends before it is stopped."""

import os
import shutil
import subprocess
import sys
import unittest

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
RUN = os.path.join(SOURCE_ROOT, "conformance", "run-exchange")
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
BUILD = os.environ.get("QRV_CONF_BUILD", "")
OUT = os.environ.get("QRV_CONF_OUT", "")
CASE = "L3MN_14_01"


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
class XchrigSim(unittest.TestCase):
    maxDiff = None

    def expect_golden(self, name, text):
        path = os.path.join(GOLDEN, name)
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
        argv = [sys.executable, "-B", RUN, "-n", "-b", BUILD, "-o", out, "-w", "20", case]
        env = {k: v for k, v in os.environ.items() if not k.startswith("QRV_CONF_")}
        run = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        lines = [line.split("\t") for line in read(os.path.join(out, "verdicts.tsv")).splitlines()]
        self.assertEqual([fields[:2] for fields in lines], [[case, verdict]])
        return out

    def test_an_incoming_call_answered_with_call_proceeding_passes(self):
        # The network's SETUP at T_B carries no connection identifier, so the tester answers
        # CALL PROCEEDING with the one of its parameter file; the network takes it and the
        # status enquiry finds the call in N9.
        self.run_case("L3MN_51_01")

    def test_the_root_calls_the_leaf_with_endpoint_reference_zero(self):
        # PTC1 sets up the call on L1 with endpoint reference 0 and the main test component's
        # number, so the network offers it on L0 and the test case judges the offered endpoint
        # reference. The network draws that reference itself, counting from 1, so the
        # inequality qualifier holds and the test case fails there.
        out = self.run_case("L3MN_07_02", verdict="FAIL")
        transcript = controller_transcript(read(os.path.join(out, "suite.out")), "L3MN_07_02")
        self.assertIsNotNone(transcript, "no transcript of the run in suite.out")
        self.assertRegex(transcript, r"Receive event: +Row: \[[468]\] L0 \? DSS2_PDU")
        self.assertIn("[EREF1 <> '000000000000000'B]", transcript)
        self.assertNotIn("?TIMEOUT TWAIT\nCONSTRAINT:1: \nVERDICT:4: (I)", transcript)

    def test_a_call_reference_error_case_passes_with_its_transcript_and_trace(self):
        out = self.run_case(CASE)
        # One suite and one simulator: nothing ended during the case, no watchdog.
        log = read(os.path.join(out, "run.log"))
        self.assertNotIn("ended", log)
        self.assertEqual(log.count("simulator pid"), 1, log)
        simulator_log = read(os.path.join(out, "simulator.log"))
        self.assertNotIn("WARNING", simulator_log)
        self.assertNotIn("ERROR", simulator_log)
        self.assertEqual(read(os.path.join(out, "suite.err")), "")

        transcript = controller_transcript(read(os.path.join(out, "suite.out")), CASE)
        self.assertIsNotNone(transcript, "no transcript of the run in suite.out")
        self.expect_golden(f"{CASE}.xchrig_sim.controller.txt", transcript)
        self.expect_golden(f"{CASE}.xchrig_sim.trace.txt", read(os.path.join(out, "L3.log")))


if __name__ == "__main__":
    unittest.main()
