"""q2971_realtime_sim end to end: stand alone, and with the real broker, where a script's
dune module exchanges environment signals with it as 26001 texts.

Each test has a broker directory of its own; the tests with a broker start qrvbroker there.
"""
import os
import re
import select
import sys
import time
import unittest

from simkit import DEADLINE, PROMPT, REALTIME_SIM, Directory, Program


STAND_ALONE = 'No connection to QRV. Running stand alone.'


class StandAlone(unittest.TestCase):
    def setUp(self):
        self.directory = Directory()
        self.addCleanup(self.directory.close)

    def test_runs(self):
        sim = Program([REALTIME_SIM], self.directory.path)
        self.addCleanup(sim.close)
        self.assertIn(STAND_ALONE, sim.out.expect(PROMPT))
        # Running seconds from start-up: 0, or 1 when the start-up crossed a second.
        self.assertRegex(sim.command('Now'), r'^Now = [01]\.0000\n')
        sim.command('Set-Trace 6')
        self.assertIn('*** NEXTSTATE  Looping', sim.command('Go'))
        # With nothing scheduled the monitor says so and reads the next command.
        self.assertIn('No process instance scheduled for a transition', sim.command('Go'))
        sim.write('Quit\n')
        self.assertEqual(sim.wait(), 0)


def dune_kit():
    """The dune module and the broker kit of its tests (which need the built module)."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                    'module'))
    global Broker, CapturedStdout, Peer, dune
    from dunekit import Broker, CapturedStdout, Peer
    import dune


class BrokerTest(unittest.TestCase):
    """A real-time simulator (`program`) registered with a broker of the test's own, and the
    dune module of the test, which it can attach."""
    program = REALTIME_SIM

    def setUp(self):
        dune_kit()
        self.broker = Broker()
        self.addCleanup(self.broker.close)
        os.environ['qrvtmp'] = self.broker.directory

    def sim(self):
        sim = Program([self.program], self.broker.directory)
        self.addCleanup(sim.close)
        self.assertNotIn(STAND_ALONE, sim.out.expect(PROMPT))
        # Every frame a client sends once the broker knows the simulator (tool 26000) reaches
        # it.
        peer = Peer(self.broker)
        self.addCleanup(peer.close)
        end = time.monotonic() + DEADLINE
        while True:
            peer.send(1104, b'26000\0')
            kind, _, data = peer.read()
            if kind == 1204 and data.split(b'\0')[0] != b'0 0':
                return sim
            self.assertLess(time.monotonic(), end, 'the simulator did not register')

    def receive(self):
        """The next text that reaches the module, within the deadline."""
        ready = select.select([dune.dunesock()], [], [], DEADLINE)[0]
        self.assertTrue(ready, f'no text within {DEADLINE} s')
        with CapturedStdout():
            return dune.receive(1)


class WithBroker(BrokerTest):
    def test_signals_both_ways(self):
        sim = self.sim()
        sim.command('Start-QRV-Env')
        sim.write('Go-Forever\n')
        dune.attach()
        self.addCleanup(dune.detach)
        pid = rf'{sim.process.pid} \d+'
        # text sent by the script; the text the simulator broadcasts back, Loop's PId written
        # as this program's node and a handle
        table = [
            ('init_trunk_req 0 0 0 0 trunkB sb_ref_point', 'init_trunk_cnf 0 0 PID'),
            ('SETUP 0 0 0 0 (. 12, 0, party3 .)', 'SETUP 0 0 PID (. 12, 0, party3 .)'),
            ('AAL_RELEASE_IND 0 0 0 0', 'AAL_ESTABLISH_REQ 0 0 PID'),
            ('STATUS 0 0 0 0 (. 1, 2, no31, UN3, P4 .)', 'STATUS 0 0 PID (. 1, 2, no31, UN3, P4 .)'),
        ]
        for text, answer in table:
            with self.subTest(text=text):
                with CapturedStdout():
                    dune.send(text)
                self.assertRegex(self.receive(), '^' + re.escape(answer).replace('PID', pid) + ' ?$')


    def test_texts_with_a_bad_parameter_are_discarded(self):
        sim = self.sim()
        sim.command('Start-QRV-Env')
        sim.write('Go-Forever\n')
        dune.attach()
        self.addCleanup(dune.detach)
        # texts whose parameters the simulator cannot read, and the signal each names
        table = [
            ('STATUS 0 0 0 0 (. 1, 2, no16, UN3, P4 .)', 'STATUS'),
            ('SETUP 0 0 0 0 (. x, 0, party3 .)', 'SETUP'),
            ('SETUP 0 0 0 0 (. 12, 0, party9 .)', 'SETUP'),
            ('init_trunk_req 0 0 0 0 trunkB', 'init_trunk_req'),
        ]
        for text, signal in table:
            with self.subTest(text=text):
                with CapturedStdout():
                    dune.send(text)
                self.assertIn('\nError in signal parameter while receiving signal from QRV\n'
                              f'Signal {signal} discarded\n',
                              sim.out.expect(f'Signal {signal} discarded\n'))
        # Nothing of them reached the model: the first text back answers a good one.
        with CapturedStdout():
            dune.send('SETUP 0 0 0 0 (. 12, 0, party3 .)')
        self.assertRegex(self.receive(),
                         rf'^SETUP 0 0 {sim.process.pid} \d+ \(\. 12, 0, party3 \.\) ?$')


if __name__ == '__main__':
    unittest.main()
