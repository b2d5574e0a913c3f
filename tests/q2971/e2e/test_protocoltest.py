"""xchrig_envsim and xchrig_rtsim, the programs of the system ProtocolTest: their start-up as
the monitor shows it, the model end to end through the pipes of xchrig_envsim as line
transcripts, and a call through the broker's texts with xchrig_rtsim.

A transcript is a text file: "> line" is a line the front end writes, "< line" a line the
simulator answers with, in order; "! command" is a monitor command, for what has no line of the
front end (an operator's signal given with "Output-Via") or to look into the model
("Examine-Variable acs"), and the "= line" lines after it are what the monitor answered, its
prompt left out; "#" starts a comment and blank lines are passed over. "$NODE" stands for the
node number of the output lines; trailing blanks are not compared. Each input line is written
to the pipe, taken with "Call-Env" and run transition by transition until nothing is ready; a
monitor command is given and then run in the same way; what the simulator wrote to its pipe by
then is the line's or the command's answer. The coordination's own transcripts
(tests/q2971/coord/transcripts/) run here too, against the whole model.
"""
import os
import re
import unittest

import test_realtime_sim

from simkit import PROMPT, Directory, FrontEndSim, Program, children, top_level

ENVSIM = os.environ.get('QRV_XCHRIG_ENVSIM', '')
RTSIM = os.environ.get('QRV_XCHRIG_RTSIM', '')
RTSIM_TESTCLOCK = os.environ.get('QRV_RTSIM_TESTCLOCK', '')
HERE = os.path.dirname(os.path.abspath(__file__))


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.directory = Directory()
        self.addCleanup(self.directory.close)

    def envsim(self):
        sim = FrontEndSim(self.directory.path, ENVSIM)
        self.addCleanup(sim.close)
        return sim

    def rtsim(self):
        sim = Program([RTSIM], self.directory.path)
        self.addCleanup(sim.close)
        sim.welcome = sim.out.expect(PROMPT)
        return sim


# The gates of a call control's and a party control's set: those of both call directions.
CALL_GATES = ['Gate APOCC', 'Gate APICC', 'Gate OCC', 'Gate ICC', 'Gate IntOPC', 'Gate IntIPC']
PARTY_GATES = ['Gate APOPC', 'Gate OPC', 'Gate IntOPC', 'Gate APIPC', 'Gate IPC', 'Gate IntIPC']


def ready_queue(listing):
    """The instances of a List-Ready-Queue listing, in order."""
    return [line.split()[1] for line in listing.splitlines()[1:] if line.strip()
            and line != PROMPT and line.split()[0].isdigit()]


class StartUp(ProgramTest):
    """Both programs start the same system: its name in the welcome line, the generator's and
    the kernel's version lines, the three initial instances waiting in the ready queue in the
    order of creation."""

    def test_welcome_and_ready_queue(self):
        for name, start in [('xchrig_envsim', self.envsim), ('xchrig_rtsim', self.rtsim)]:
            with self.subTest(program=name):
                sim = start()
                self.assertIn('Welcome to QRV SIMULATOR. Simulating system ProtocolTest.',
                              sim.welcome)
                self.assertIn('QRV C Code Generator, version 2.02\n'
                              'Kernel for QRV C Code Generated programs, version 2.02\n',
                              sim.command('Show-Versions'))
                self.assertEqual(ready_queue(sim.command('List-Ready-Queue')),
                                 ['TPManager:1', 'NetAP:1', 'CoordControl:1'])

    def test_symbol_tree(self):
        listing = self.envsim().command('SymbolTable')
        self.assertEqual(top_level(listing), [
            'System ProtocolTest', 'Process env', 'Package Predefined', 'Package Q2971Test',
            'Package Q2971Types', 'Package Q2971Interface'])
        self.assertEqual(children(listing, 'Package Q2971Test'), [
            'System type Q2971ProtocolTest_ST'])
        # The system level, every node in the order of insertion.
        lines = listing.splitlines()
        system = lines[lines.index('System ProtocolTest') + 1:lines.index('Process env')]
        self.assertEqual([line.strip() for line in system], [
            'Channel NetAPCtrl_Channel', 'Channel UNI_Channel', 'Channel TPMCtrl_Channel',
            'Block Q2971ProtocolTest instance of Q2971ProtocolTest_BT',
            'Gate TPMCtrl', 'Gate NetAPCtrl', 'Gate UNI',
            'Channel TPMCtrl_Channel', 'Channel NetAPCtrl_Channel', 'Channel AP_Channel',
            'Channel UNI_Channel',
            'Block TPManager instance of TPManager_BT', 'Gate TPMCtrl',
            'Signalroute TPMCtrl_Route', 'Process TPManager instance of TPManager_PT',
            'Gate TPMCtrl',
            'Block NetAP instance of NetAP_BT', 'Gate AP', 'Gate NetAPCtrl',
            'Signalroute NetAPCtrl_Route', 'Signalroute AP_Route',
            'Process NetAP instance of NetAP_PT', 'Gate NetAPCtrl', 'Gate AP',
            'Block Q2971Net instance of Q2971Net_BT', 'Gate UNI', 'Gate AP',
            'Signalroute CoordC_Route', 'Signalroute ICC_Route', 'Signalroute IntIPC_Route',
            'Signalroute IPC_Route', 'Signalroute APIPC_Route', 'Signalroute APICC_Route',
            'Signalroute OCC_Route', 'Signalroute APOCC_Route', 'Signalroute IntOPC_Route',
            'Signalroute OPC_Route', 'Signalroute APOPC_Route', 'Signalroute AOIOR_Route',
            'Signalroute IOR_Route',
            'Signalroute UNI_Route', 'Signalroute APCoord_Route', 'Signalroute APCoordC_Route',
            'Process CoordControl instance of CoordControl_PT', 'Gate CoordC', 'Gate APCoordC',
            'Process Coord instance of Coord_PT', 'Gate UNI', 'Gate ICC', 'Gate OCC',
            'Gate APCoord', 'Gate IOR',
            'Process IncomingCallControl instance of IncomingCallControl_PT', *CALL_GATES,
            'Process IncomingPartyControl instance of IncomingPartyControl_PT', *PARTY_GATES,
            'Process OutgoingCallControl instance of OutgoingCallControl_PT', *CALL_GATES,
            'Process OutgoingPartyControl instance of OutgoingPartyControl_PT', *PARTY_GATES,
            'Process IORestart instance of IORestart_PT', 'Gate IOR', 'Gate APIOR'])


def transcript(path, node):
    """The file's lines to compare: its input lines and answers, comments and blanks left out,
    $NODE replaced."""
    wanted = []
    with open(path) as f:
        for line in f:
            line = line.rstrip()
            if line and not line.startswith('#'):
                wanted.append(line.replace('$NODE', str(node)))
    return wanted


def run_ready(sim):
    """Runs transitions until no instance is ready. The timers of a call wait for thousands of
    seconds, so that "Go", which would wait for them, is not used."""
    while ready_queue(sim.command('List-Ready-Queue')):
        sim.command('Next-Transition')


class Transcripts(ProgramTest):
    """Each transcript through the pipes of one xchrig_envsim of its own."""

    maxDiff = None  # a transcript's difference is shown whole
    FILES = [('system', 'two_trunks.txt'), ('system', 'calls.txt'), ('system', 'parties.txt'),
             ('system', 'restart.txt'), ('system', 'test_purposes.txt'),
             ('system', 'last_party.txt'), ('system', 'legs_two_trunks.txt'),
             ('system', 'link_down_call.txt'), ('system', 'link_down_party.txt'),
             ('system', 'large_call_references.txt'),
             ('system', 'large_endpoint_references.txt'),
             ('coord', 'startup.txt'), ('coord', 'link.txt'), ('coord', 'unknown_cr.txt'),
             ('coord', 'global_cr.txt'), ('coord', 'test_purpose.txt'),
             ('coord', 'restart_in.txt')]

    def envsim(self):
        sim = super().envsim()
        sim.command('Set-Trace 6')
        return sim

    def run_transcript(self, path):
        """The transcript as the file has it, and as the simulator answered its input lines."""
        sim = self.envsim()
        wanted, got = transcript(path, sim.node), []
        for line in wanted:
            if line.startswith('> '):
                got.append(line)
                sim.send(line[2:] + '\n')
                sim.command('Call-Env')
            elif line.startswith('! '):
                got.append(line)
                shown = sim.command(line[2:])[:-len(PROMPT)]
                got += ['= ' + said.rstrip() for said in shown.splitlines() if said.strip()]
            else:
                continue
            run_ready(sim)
            got += ['< ' + answer.rstrip() for answer in sim.lines.pending().splitlines()]
            sim.lines.text = ''
        return wanted, got

    def test_answers_as_written(self):
        for folder, name in self.FILES:
            path = os.path.join(HERE, '..', folder, 'transcripts', name)
            with self.subTest(transcript=f'{folder}/{name}'):
                wanted, got = self.run_transcript(path)
                self.assertEqual(got, wanted)


class BadInput(ProgramTest):
    """What the whole model does with input it cannot take: a message line before any trunk
    has a coordination is discarded with the kernel's warning, and a front end that goes away
    ends the link's input and nothing else."""

    def start(self, lines):
        sim = self.envsim()
        sim.command('Set-Trace 0')
        for line in lines:
            sim.send(line + '\n')
            sim.command('Call-Env')
            run_ready(sim)
        return sim

    def test_a_message_line_before_any_trunk(self):
        sim = self.start([])
        sim.send(f'SETUP {sim.node} 0 0 0 (. 6 0 party2 .)\n')
        self.assertIn('Warning in SDL Output of signal SETUP\n'
                      'No possible receiver found, signal discarded\nSender: env:1\n',
                      sim.command('Call-Env'))
        run_ready(sim)
        self.assertEqual(sim.lines.pending(), '')

    def test_the_front_end_going_away(self):
        sim = self.start(['init_trunk_req 0 0 0 0 trunkA tb_ref_point',
                          'init_trunk_req 0 0 0 0 trunkB tb_ref_point',
                          'add_party_to_trunk 0 0 0 0 party2 trunkB'])
        sim.send(f'SETUP {sim.node} 0 0 0 (. 6 0 party2 .)\n')
        sim.command('Call-Env')
        run_ready(sim)
        sim.lines.expect('SETUP 0 0')
        os.close(sim.to_sim)
        sim.command('Call-Env')
        self.assertIn('End of input from the front end.', sim.err.expect('front end.\n'))
        # The model and its output to the pipe go on: the call is in acs, and a restart the
        # operator asks for still writes its RESTART.
        sim.command('Set-Scope NetAP:1')
        self.assertIn('6, 0, trunkA, trunkB', sim.command('Examine-Variable acs'))
        sim.lines.text = ''
        sim.command('Output-Via netapp_restart_req trunkB NetAPCtrl_Channel')
        run_ready(sim)
        self.assertEqual(sim.lines.line(), f'RESTART 0 0 {sim.node} 1 (. 0 .)\n')


class RtsimBrokerTest(test_realtime_sim.BrokerTest):
    """xchrig_rtsim (or `program`) on the broker, the model's environment texts exchanged with
    the dune module.

    The simulator takes every text that has come before it runs the model on, so a text is
    sent only once the answers to the texts before it have come back: a SETUP taken together
    with the init_trunk_req texts would find no coordination yet to receive it."""

    def running_sim(self):
        """The simulator with "Start-QRV-Env", running; the module attached."""
        sim = self.sim()
        sim.command('Set-Trace 0')
        sim.command('Start-QRV-Env')
        sim.write('Go-Forever\n')
        dune = test_realtime_sim.dune
        dune.attach()
        self.addCleanup(dune.detach)
        self.pid = rf'{sim.process.pid} \d+'
        return sim

    def expect(self, answers):
        """The next texts back, in order; PID stands for the simulator's node and a handle."""
        for answer in answers:
            self.assertRegex(self.receive(),
                             '^' + re.escape(answer).replace('PID', self.pid) + ' ?$')

    def exchange(self, text, answers):
        with test_realtime_sim.CapturedStdout():
            test_realtime_sim.dune.send(text)
        self.expect(answers)


class RtsimWithBroker(RtsimBrokerTest):
    """xchrig_rtsim on the broker: with "Start-QRV-Env" a script's texts are the environment's
    signals, and what the model sends the environment comes back as texts."""
    program = RTSIM

    def test_a_routed_call(self):
        sim = self.running_sim()
        # text sent by the script; the texts the simulator broadcasts for it
        for text, answers in [
            ('init_trunk_req 0 0 0 0 trunkA tb_ref_point', ['init_trunk_cnf 0 0 PID']),
            ('init_trunk_req 0 0 0 0 trunkB tb_ref_point', ['init_trunk_cnf 0 0 PID']),
            ('add_party_to_trunk 0 0 0 0 party2 trunkB', []),
        ]:
            with self.subTest(text=text):
                self.exchange(text, answers)
        # The model's refusal of an unrouted call ends its outgoing call control before the
        # party control's report that it has gone (party_killed) arrives; the kernel warns of a
        # signal to a stopped instance and the monitor stops at the next symbol, as after every
        # output error, before the coordination passes the refusal on. The refusal goes out
        # when the user resumes the run.
        self.exchange('SETUP 0 0 0 0 (. 5, 0, party3 .)', [])
        stop = sim.out.expect(PROMPT)
        self.assertIn('Warning in SDL Output of signal party_killed\n'
                      'Signal sent to stopped process instance. Signal discarded\n', stop)
        sim.write('Go-Forever\n')
        self.expect(['RELEASE_COMPLETE 0 0 PID (. 5, no3 .)'])
        self.exchange('SETUP 0 0 0 0 (. 6, 0, party2 .)', ['CALL_PROCEEDING 0 0 PID (. 6, 0 .)',
                                                           'SETUP 0 0 PID (. 6, 0, party2 .)'])


class RtsimTimers(RtsimBrokerTest):
    """xchrig_rtsim on the test seam's clock: a model timer falls due once the program waits."""
    program = RTSIM_TESTCLOCK

    def test_t303_falls_due_on_the_clock(self):
        sim = self.running_sim()
        for text, answers in [
            ('init_trunk_req 0 0 0 0 trunkA tb_ref_point', ['init_trunk_cnf 0 0 PID']),
            ('init_trunk_req 0 0 0 0 trunkB tb_ref_point', ['init_trunk_cnf 0 0 PID']),
            # No answer: the access point has it before the call's setup_ind, which comes to
            # it only through the coordination and the outgoing call control.
            ('add_party_to_trunk 0 0 0 0 party2 trunkB', []),
            # the call offered on trunkB, and again when T303 first falls due
            ('SETUP 0 0 0 0 (. 6, 0, party2 .)', ['CALL_PROCEEDING 0 0 PID (. 6, 0 .)',
                                                  'SETUP 0 0 PID (. 6, 0, party2 .)',
                                                  'SETUP 0 0 PID (. 6, 0, party2 .)']),
        ]:
            self.exchange(text, answers)
        # At the second expiry the incoming call control ends the call and stops; the access
        # point's answer to its release finds it stopped, and the monitor stops at the warning.
        stop = sim.out.expect(PROMPT)
        self.assertIn('Warning in SDL Output of signal release_complete_req\n'
                      'Signal sent to stopped process instance. Signal discarded\n', stop)
        self.assertIn('Input          : release_ind\n', stop)
        # Both periods of T303 (40000 s each) have passed on the model's clock.
        now = float(re.match(r'Now = (\d+\.\d+)\n', sim.command('Now')).group(1))
        self.assertGreaterEqual(now, 80000)


if __name__ == '__main__':
    unittest.main()
