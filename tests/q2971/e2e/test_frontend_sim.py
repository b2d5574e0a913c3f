"""q2971_frontend_sim end to end: the program entry, the monitor's commands of the front-end
link, every kind of line of the front-end protocol through the test system's process Loop, and
the symbol tree after start-up.

Each test has a broker directory of its own, in which no broker runs: the simulator runs stand
alone, as it does when the front end starts it without one.
"""
import os
import re
import subprocess
import sys
import time
import unittest

from simkit import (DEADLINE, FRONTEND, FRONTEND_SIM, PROMPT, Directory, FrontEndSim, Program,
                    StandInFrontEnd, Stream, children, environment, top_level)

USAGE = 'Usage: *_envsim rfilenum wfilenum\n'


class SimTest(unittest.TestCase):
    def setUp(self):
        self.directory = Directory()
        self.addCleanup(self.directory.close)

    def sim(self):
        sim = FrontEndSim(self.directory.path)
        self.addCleanup(sim.close)
        return sim

    def running(self, trace=None):
        """A simulator that polls its pipe and runs, at the trace level given."""
        sim = self.sim()
        if trace is not None:
            sim.command(f'Set-Trace {trace}')
        sim.command('Start-Env')
        sim.write('Go-Forever\n')
        return sim


class Entry(SimTest):
    """The descriptor arguments: two numbers of open descriptors other than 0, 1 and 2."""

    def run_with(self, args):
        program = subprocess.run([FRONTEND_SIM, *args], stdin=subprocess.DEVNULL,
                                 capture_output=True, timeout=DEADLINE,
                                 env=environment(self.directory.path))
        return program.returncode, program.stdout.decode('latin-1'), program.stderr.decode(
            'latin-1')

    def test_usage(self):
        # arguments: each a usage error, before anything else is set up
        table = [[], ['5'], ['x', '6'], ['5', 'y'], ['5x', '6'], ['', '6'], ['+5', '6'],
                 ['-1', '6'], ['0', '6'], ['1', '6'], ['2', '6'], ['5', '0'], ['5', '1'],
                 ['5', '2'], ['2147483648', '6'], ['5', '99999999999999999999']]
        for args in table:
            with self.subTest(args=args):
                self.assertEqual(self.run_with(args), (1, '', USAGE))

    def test_descriptor_not_open(self):
        status, _, err = self.run_with(['1000', '1001'])
        self.assertEqual((status, err), (1, 'Error in 1.fcntl, exiting.\n'))

    def test_arguments_are_hidden_from_the_broker_start_up(self):
        # "-noqrv" would keep a simulator off the broker: after the two descriptors nothing
        # reaches the broker start-up, which registers with the broker there is.
        self.directory.start_broker()
        sim_in, to_sim = os.pipe()
        from_sim, sim_out = os.pipe()
        program = Program([FRONTEND_SIM, str(sim_in), str(sim_out), '-noqrv'],
                          self.directory.path, pass_fds=(sim_in, sim_out))
        self.addCleanup(program.close)
        for fd in (sim_in, sim_out):
            os.close(fd)
        self.addCleanup(os.close, to_sim)
        self.addCleanup(os.close, from_sim)
        self.assertTrue(program.out.expect(PROMPT).startswith('Connected to QRV.\n'))
        program.command('Start-Env')
        os.write(to_sim, b'init_trunk_req 0 0 0 0 trunkB sb_ref_point\n')
        program.write('Go\n')
        self.assertEqual(Stream(from_sim).line(), f'init_trunk_cnf 0 0 {program.process.pid} 0 \n')


class Monitor(SimTest):
    """Start-Env, Stop-Env and Call-Env."""

    def test_switch(self):
        sim = self.sim()
        for command, reply in [('Stop-Env', 'InEnv polling is already off'),
                               ('Start-Env', 'InEnv polling is now on'),
                               ('Start-Env', 'InEnv polling is already on'),
                               ('Stop-Env', 'InEnv polling is now off'),
                               ('Stop-Env', 'InEnv polling is already off')]:
            with self.subTest(command=command):
                self.assertEqual(sim.command(command), reply + '\n\n' + PROMPT)

    def test_lines_wait_until_call_env(self):
        sim = self.sim()
        sim.send('init_trunk_req 0 0 0 0 trunkB sb_ref_point\nAAL_ESTABLISH_IND 0 0 0 0\n')
        # Loop's start transition runs; the lines stay in the pipe while polling is off.
        self.assertIn('*** NEXTSTATE  Looping', sim.command('Go'))
        self.assertEqual(sim.lines.pending(), '')
        # Call-Env takes every complete line waiting and prints nothing itself: what it shows
        # is the trace of the two signals from the environment.
        self.assertEqual(sim.command('Call-Env'), '*   OUTPUT of init_trunk_req to Loop:1\n'
                         '*   OUTPUT of AAL_ESTABLISH_IND to Loop:1\n\n' + PROMPT)
        sim.command('Go')
        self.assertEqual(sim.lines.line(), f'init_trunk_cnf 0 0 {sim.node} 0 \n')
        self.assertEqual(sim.lines.line(), f'AAL_ESTABLISH_REQ 0 0 {sim.node} 0 \n')

    def test_lines_become_signals_while_the_monitor_waits(self):
        sim = self.sim()
        sim.command('Start-Env')
        sim.send('tpm_clear 0 0 0 0\n')
        # The monitor polls the pipe while it waits for a command: the line becomes a signal
        # in Loop's input port, and Loop runs only after "Go".
        end = time.monotonic() + DEADLINE
        while 'tpm_clear' not in sim.command('List-Input-Port Loop'):
            self.assertLess(time.monotonic(), end, 'the line did not become a signal')
        listing = sim.command('Go')
        self.assertIn('*** NEXTSTATE  Looping', listing)
        self.assertIn('Input  : tpm_clear', listing)


# The 19 peer messages: each line comes back from Loop unchanged but for the PIds (receiver
# 0 0, sender this program's node and Loop's number).
ROUND_TRIPS = [
    'SETUP 0 0 0 0 (. 12 0 party3 .)',
    'CONNECT_ACKNOWLEDGE 0 0 0 0 (. 7 .)',
    'UNKNOWN 0 0 0 0 (. 1 2 .)',
    'NOTIFY 0 0 0 0 (. 3 4 .)',
    'CALL_PROCEEDING 0 0 0 0 (. 5 6 .)',
    'ALERTING 0 0 0 0 (. 7 8 .)',
    'STATUS_ENQUIRY 0 0 0 0 (. 9 10 .)',
    'CONNEC 0 0 0 0 (. 11 12 .)',
    'RESTART 0 0 0 0 (. 13 .)',
    'RESTART_ACKNOWLEDGE 0 0 0 0 (. 14 .)',
    'PARTY_ALERTING 0 0 0 0 (. 15 16 .)',
    'ADD_PARTY_ACKNOWLEDGE 0 0 0 0 (. 17 18 .)',
    'RELEASE 0 0 0 0 (. 5 0 no31 .)',
    'RELEASE_COMPLETE 0 0 0 0 (. 19 no111 .)',
    'STATUS 0 0 0 0 (. 20 21 no97 UN10 P3 .)',
    'ADD_PARTY 0 0 0 0 (. 22 23 party4 .)',
    'ADD_PARTY_REJECT 0 0 0 0 (. 24 25 no1 .)',
    'DROP_PARTY 0 0 0 0 (. 26 -27 no73 .)',
    'DROP_PARTY_ACKNOWLEDGE 0 0 0 0 (. 2147483647 29 no102 .)',
]


def echo(line, node, number=0):
    kind, _, _, _, _, *params = line.split()
    return ' '.join([kind, '0', '0', str(node), str(number), *params]) + '\n'


class Lines(SimTest):
    """The words of the lines with their defaults and messages, lines in pieces and together,
    and the numbering of the senders."""

    def test_words_without_text(self):
        sim = self.running(trace=8)
        node = sim.node
        # line sent; its echo (with the words' defaults) or what Loop's transition shows; the
        # converters' messages of its words in no row, then its report on standard error,
        # behind 'Line "<the line>": '
        table = [
            ('RELEASE 0 0 0 0 (. 5 0 no16 .)', echo('RELEASE 0 0 0 0 (. 5 0 no1 .)', node),
             None, 'Invalid Cause_IE: no16\n', 'cause no16 is no word of CAUSE_IE, no1 taken'),
            ('STATUS 0 0 0 0 (. 1 2 no31 UN99 P9 .)',
             echo('STATUS 0 0 0 0 (. 1 2 no31 UN0 P0 .)', node), None,
             'Invalid CS_IE: UN99\nInvalid ES_IE: P9\n',
             'cs UN99 is no word of CS_IE, UN0 taken; es P9 is no word of ES_IE, P0 taken'),
            ('SETUP 0 0 0 0 (. x12 y party9 .)', echo('SETUP 0 0 0 0 (. 0 0 party0 .)', node),
             None, 'Invalid CDPN_IE: party9\n', 'call_reference x12 is no number, 0 taken; '
             'endpoint_reference y is no number, 0 taken; cdpn party9 is no word of CDPN_IE, '
             'party0 taken'),
            ('SETUP 0 0 0 0 (. 99999999999 -99999999999 party1 .)',
             echo('SETUP 0 0 0 0 (. 0 0 party1 .)', node), None, '',
             'call_reference 99999999999 is beyond the 32-bit range, 0 taken; '
             'endpoint_reference -99999999999 is beyond the 32-bit range, 0 taken'),
            ('init_trunk_req 0 0 0 0 trunkZ ab_ref_point', f'init_trunk_cnf 0 0 {node} 0 \n',
             'Parameter(s) : trunkA, tb_ref_point',
             'Invalid trunk: trunkZ\nInvalid RPT: ab_ref_point\n',
             'trunk trunkZ is no word of TrunkNumber, trunkA taken; reference_point '
             'ab_ref_point is no word of ReferencePointType, tb_ref_point taken'),
            ('tpm_add_tp 0 0 0 0 (. x (. 1 2 x x x .) x x x .)', None,
             'Parameter(s) : (. LTP_Default, (. 1, 2, noLocation, statusid, trunkA .), false, '
             'discard_msg, msg_discard .)',
             'Invalid LocalTestPurpose: x\nInvalid Loation: x\nInvalid SignalTypeId: x\n'
             'Invalid trunk: x\nInvalid Boolean: x\nInvalid IEAI_IE: x\nInvalid MSGAI_IE: x\n',
             'ltp x is no word of LocalTestPurpose, LTP_Default taken; loc.locside x is no word '
             'of LocationSide, noLocation taken; loc.sigid x is no word of SignalTypeId, '
             'statusid taken; loc.trunknr x is no word of TrunkNumber, trunkA taken; bool x is '
             'no word of Boolean, false taken; ieai_ie x is no word of ieai_ie, discard_msg '
             'taken; msgai_ie x is no word of msgai_ie, msg_discard taken'),
        ]
        for line, answer, seen, told, messages in table:
            with self.subTest(line=line):
                sim.send(line + '\n')
                kind = line.split()[0]
                trace = sim.out.expect(re.compile(
                    r'Input  : ' + kind + r'\n(.*\n)*?\*\*\* NEXTSTATE.*\n'))
                if seen is not None:
                    self.assertIn(seen, trace)
                if answer is not None:
                    self.assertEqual(sim.lines.line(), answer)
                report = f'Line "{line}": {messages}\n'
                self.assertEqual(sim.err.expect(report), told + report)

    def test_pieces(self):
        sim = self.running()
        node = sim.node
        # two lines in one write: both, in order
        sim.send('CONNEC 0 0 0 0 (. 1 2 .)\nNOTIFY 0 0 0 0 (. 3 4 .)\n')
        self.assertEqual(sim.lines.line(), f'CONNEC 0 0 {node} 0 (. 1 2 .)\n')
        self.assertEqual(sim.lines.line(), f'NOTIFY 0 0 {node} 0 (. 3 4 .)\n')
        # a line and the start of the next in one write: the first now, the second whole when
        # its rest has come
        sim.send('RESTART 0 0 0 0 (. 5 .)\nSETUP 0 0 0 0 (. 6 ')
        self.assertEqual(sim.lines.line(), f'RESTART 0 0 {node} 0 (. 5 .)\n')
        sim.send('7 party2')
        sim.send(' .)\n')
        self.assertEqual(sim.lines.line(), f'SETUP 0 0 {node} 0 (. 6 7 party2 .)\n')
        # blanks between the tokens, whatever their number
        sim.send('ALERTING   0 0 0 0  (.  8    9 .)\n')
        self.assertEqual(sim.lines.line(), f'ALERTING 0 0 {node} 0 (. 8 9 .)\n')
        # an empty line and a line of an unknown kind give no signal
        sim.send('\nhello 0 0 0 0\nRESTART 0 0 0 0 (. 10 .)\n')
        self.assertEqual(sim.lines.line(), f'RESTART 0 0 {node} 0 (. 10 .)\n')
        self.assertEqual(sim.err.pending(), 'Dont know what to do with: \n\n'
                         'Line "hello 0 0 0 0": hello is no line kind; line ignored\n')

    def test_numbering(self):
        sim = self.running()
        node = sim.node
        # Loop, the first sender, is number 0 and keeps it; a receiver named by a number that
        # was never handed out (7, -1) is the one the kernel finds.
        for receiver in ['0', '0', '7', '-1', '99999999999']:
            with self.subTest(receiver=receiver):
                sim.send(f'UNKNOWN 0 {receiver} 0 0 (. 1 2 .)\n')
                self.assertEqual(sim.lines.line(), f'UNKNOWN 0 0 {node} 0 (. 1 2 .)\n')


class FrontEnd(SimTest):
    """Every kind of line through the stand-in front end: the 19 messages back from Loop, the
    answers to init_trunk_req and the AAL indications, and what Loop takes without answer as
    the monitor's trace shows its transitions."""

    def test_every_kind(self):
        sim = StandInFrontEnd(self.directory.path, ['Set-Trace 8', 'Start-Env', 'Go-Forever'])
        self.addCleanup(sim.close)
        node = sim.node
        # line sent; the line that comes back, or what Loop's transition shows (its input and
        # parameters, as the trace writes them) for a kind that Loop takes without answer
        table = [(line, echo(line, node), None) for line in ROUND_TRIPS] + [
            ('init_trunk_req 0 0 0 0 trunkB sb_ref_point', f'init_trunk_cnf 0 0 {node} 0 \n',
             'Parameter(s) : trunkB, sb_ref_point'),
            ('AAL_ESTABLISH_IND 0 0 0 0', f'AAL_ESTABLISH_REQ 0 0 {node} 0 \n', None),
            ('AAL_ESTABLISH_CNF 0 0 0 0', f'AAL_ESTABLISH_REQ 0 0 {node} 0 \n', None),
            ('AAL_RELEASE_IND 0 0 0 0', f'AAL_ESTABLISH_REQ 0 0 {node} 0 \n', None),
            ('tpm_add_tp 0 0 0 0 (. Message_Too_Short_TP (. 5 6 Network_Protocol setupid trunkC'
             ' .) true discard_msg msg_clear_call .)', None,
             'Parameter(s) : (. Message_Too_Short_TP, (. 5, 6, Network_Protocol, setupid, '
             'trunkC .), true, discard_msg, msg_clear_call .)'),
            ('tpm_clear 0 0 0 0', None, 'Input  : tpm_clear'),
            ('add_party_to_trunk 0 0 0 0 party2 trunkD', None, 'Parameter(s) : party2, trunkD'),
            ('netapp_reset_calls 0 0 0 0', None, 'Input  : netapp_reset_calls'),
        ]
        for line, answer, seen in table:
            with self.subTest(line=line):
                sim.send(line + '\n')
                kind = line.split()[0]
                trace = sim.monitor.expect(re.compile(
                    r'Input  : ' + kind + r'\n(.*\n)*?\*\*\* NEXTSTATE.*\n'))
                if seen is not None:
                    self.assertIn(seen, trace)
                if answer is not None:
                    self.assertEqual(sim.lines.line(), answer)
        # The one kind that only the simulator sends: no channel carries it from the front end;
        # the kernel's warning stops the monitor, and no line comes.
        sim.send('AAL_ESTABLISH_REQ 0 0 0 0\n')
        self.assertIn('Warning in SDL Output of signal AAL_ESTABLISH_REQ\n'
                      'No path to receiver, signal discarded\nSender: env:1\nReceiver: Loop:1\n',
                      sim.monitor.expect(PROMPT))
        self.assertEqual(sim.lines.pending(), '')


    def test_the_end_of_input_ends_the_simulator_after_its_answers(self):
        # The lines go in one write and the input ends at once: the simulator answers every
        # line it was sent and ends by the monitor's Exit, not by the front end's kill.
        lines = ['init_trunk_req 0 0 0 0 trunkB sb_ref_point', 'AAL_ESTABLISH_IND 0 0 0 0'] * 50
        result = subprocess.run([sys.executable, FRONTEND, FRONTEND_SIM],
                                input=''.join(line + '\n' for line in lines).encode(),
                                capture_output=True, env=environment(self.directory.path),
                                timeout=DEADLINE)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertEqual([line.split()[0] for line in result.stdout.decode().splitlines()],
                         ['init_trunk_cnf', 'AAL_ESTABLISH_REQ'] * 50)
        self.assertTrue(result.stderr.endswith(b'Simulation terminated\n'), result.stderr[-500:])


class SymbolTree(SimTest):
    """The symbol tree after start-up, as the monitor lists it."""

    def test_after_start_up(self):
        listing = self.sim().command('SymbolTable')
        # The system, the environment, the predefined sorts, then the packages of the model,
        # Q2971Types before Q2971Interface, whose initialiser it calls.
        self.assertEqual(top_level(listing), ['System LoopTest', 'Process env',
                                              'Package Predefined', 'Package Q2971Types',
                                              'Package Q2971Interface'])
        self.assertEqual(children(listing, 'Package Predefined'), [
            'Sort boolean xPredef', 'Sort character xPredef', 'Sort charstring xPredef',
            'Sort duration xPredef', 'Sort integer xPredef', 'Sort natural Syntype = integer',
            'Sort pid xPredef', 'Sort real xPredef', 'Sort time xPredef'])
        self.assertEqual(children(listing, 'System LoopTest'), [
            'Channel NetAPCtrl_Channel', 'Channel UNI_Channel', 'Channel TPMCtrl_Channel',
            'Block LoopBlock'])
        # Q2971Interface: its 38 converters, then its 79 signals, then its 38 sorts, each
        # family in the order of its ids.
        interface = children(listing, 'Package Q2971Interface')
        self.assertEqual([node.split()[0] for node in interface],
                         ['Procedure'] * 38 + ['Signal'] * 79 + ['Sort'] * 38)
        names = [node.split()[1] for node in interface]
        self.assertEqual([names[0], names[37]], ['add2Gen', 'notf2Gen'])
        self.assertEqual(names[38:42], ['AAL_ESTABLISH_IND', 'AAL_ESTABLISH_REQ',
                                        'AAL_ESTABLISH_CNF', 'AAL_RELEASE_IND'])
        self.assertEqual([names[42], names[60], names[116]], ['SETUP', 'NOTIFY',
                                                               'netapp_reset_calls'])
        self.assertEqual([names[117], names[154]], ['GENmsg', 'CAUSE_IE'])


if __name__ == '__main__':
    unittest.main()
