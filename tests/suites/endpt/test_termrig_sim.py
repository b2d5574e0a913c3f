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
    # The runtime's notes of what it sends on O, and its warning on the received messages'
    # information elements that the constraints leave without a list.
    # The golden trace keeps the tree lines, the messages and the verdicts; the records of matching
    # each field of a received message (some 60000 lines in this case) are left out.
    TRACE_OMITTED = ("Message:2: VcMatchSequence", "Message:2: No VcMatchTypes", "[Match]\tSucceded\t:0: ",
                     "NoMatch:1: ")
    SUITE_ERR_ALLOWED = ("Try to output ", 'WARNING: <NULL> sequence in value constraint in function "VcMatchSequence"')

    def test_the_first_setup_case_passes_with_its_transcript_and_trace(self):
        self.run_case_with_its_transcript_and_trace()


if __name__ == "__main__":
    unittest.main()
