"""Suite_Exchange against the network-side simulator itself: L3MN_14_01 run by the conformance run
(the real broker, suite and xchrig_sim with its command file), against its golden controller
transcript and trace file (simulator_case.py)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import simulator_case  # noqa: E402


class XchrigSim(simulator_case.SimulatorCase):
    RUN = "run-exchange"
    CASE = "L3MN_14_01"
    SIMULATOR = "xchrig_sim"
    GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")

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
        transcript = simulator_case.controller_transcript(simulator_case.read(os.path.join(out, "suite.out")),
                                                          "L3MN_07_02")
        self.assertIsNotNone(transcript, "no transcript of the run in suite.out")
        self.assertRegex(transcript, r"Receive event: +Row: \[[468]\] L0 \? DSS2_PDU")
        self.assertIn("[EREF1 <> '000000000000000'B]", transcript)
        self.assertNotIn("?TIMEOUT TWAIT\nCONSTRAINT:1: \nVERDICT:4: (I)", transcript)

    def test_a_call_reference_error_case_passes_with_its_transcript_and_trace(self):
        self.run_case_with_its_transcript_and_trace()

    def test_a_party_message_unexpected_at_an_active_party_is_reported_for_that_party(self):
        # ADD PARTY ACKNOWLEDGE and PARTY ALERTING for the active first party of an active call
        # at T_B: the STATUS with cause 101 names the party by its endpoint reference, next to
        # its endpoint state, as the tester's constraint requires.
        self.run_case("L3MN_43_13")
        self.run_case("L3MN_43_19")


if __name__ == "__main__":
    unittest.main()
