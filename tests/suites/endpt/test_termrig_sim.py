"""Suite_Endpt against the user-side simulator itself: L3MU_01_01 run by the conformance run (the
real broker, suite and termrig_sim with its command file): the operator's SETUP_PARTY1 on O, the
terminal's SETUP, its STATUS to the tester's STATUS ENQUIRY and the release; against its golden
controller transcript and trace file (simulator_case.py)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import simulator_case  # noqa: E402


class TermrigSim(simulator_case.SimulatorCase):
    RUN = "run-endpt"
    CASE = "L3MU_01_01"
    SIMULATOR = "termrig_sim"
    GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
    # The runtime's notes of what it sends on O.
    # The golden trace keeps the tree lines, the messages and the verdicts; the records of matching
    # each field of a received message (some 60000 lines in this case) are left out.
    TRACE_OMITTED = ("Message:2: VcMatchSequence", "Message:2: No VcMatchTypes", "[Match]\tSucceded\t:0: ",
                     "NoMatch:1: ")
    SUITE_ERR_ALLOWED = ("Try to output ",)

    def test_the_first_setup_case_passes_with_its_transcript_and_trace(self):
        self.run_case_with_its_transcript_and_trace()

    def test_a_command_that_meets_no_call_stops_the_monitor_and_the_simulation_goes_on(self):
        # L3MU_PR_U8 gives CONNECT_PARTY1 before its SETUP: the access point has no call control
        # yet, the kernel discards the connect_req with its warning and the monitor stops there.
        # The command file resumes it: the terminal answers the SETUP with CALL PROCEEDING and
        # ALERTING, TWAIT expires (line 7, inconclusive) and the postamble's release is answered.
        out = self.run_case("L3MU_06_02", "INCONC")
        log = simulator_case.read(os.path.join(out, "run.log"))
        self.assertNotIn("ended", log)
        self.assertEqual(log.count("simulator pid"), 1, log)
        simulator_log = simulator_case.read(os.path.join(out, "simulator.log"))
        self.assertEqual(simulator_log.count("Warning in SDL Output of signal connect_req\n"
                                             "Signal sent to NULL, signal discarded\n"), 1)
        self.assertEqual(simulator_log.count("Warning in SDL Output"), 1)
        self.assertNotIn("End-Of-File", simulator_log)
        trace = simulator_case.read(os.path.join(out, "L3.log"))
        matched = [line.split("\t")[2:] for line in trace.splitlines() if line.startswith("[Match]\tLine matched:")]
        for line, table in (("4", "L3MU_PR_U8"), ("5", "L3MU_PR_U8"), ("7", "L3MU_PR_U8"), ("2", "L3MU_PO")):
            self.assertIn([f":106: {line}", "", f"Tab: {table}"], matched)


if __name__ == "__main__":
    unittest.main()
