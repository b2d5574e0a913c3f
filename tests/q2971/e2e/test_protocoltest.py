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
import select
import shutil
import signal
import subprocess
import sys
import time
import unittest
from unittest import mock

import test_realtime_sim

from simkit import (DEADLINE, FRONTEND, PROMPT, Directory, FrontEndSim, Program,
                    StandInFrontEnd, Stream, children, environment, top_level)
from refused import refused  # noqa: E402 (tests/support, on the path through simkit)

ENVSIM = os.environ.get('QRV_XCHRIG_ENVSIM', '')
RTSIM = os.environ.get('QRV_XCHRIG_RTSIM', '')
XCHRIG_SIM = os.environ.get('QRV_XCHRIG_SIM', '')
RTSIM_TESTCLOCK = os.environ.get('QRV_RTSIM_TESTCLOCK', '')
HERE = os.path.dirname(os.path.abspath(__file__))
CONFIG = os.path.join(HERE, '..', '..', '..', 'config')
# The shipped help file's directory, as an installation names it in qrvdir.
HELP_DIR = os.path.join(HERE, '..', '..', '..', 'monitor', 'help') + os.sep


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

    def test_now_on_the_system_clock(self):
        """Now of xchrig_envsim is the system's clock in whole seconds since the epoch, as
        `date +%s` gives it; Now of xchrig_rtsim counts the system's seconds from its start-up.
        The monitor's Now is the time it stopped at: read at the first prompt and again after
        a transition, each time between the system's clock before the start and after the
        answer."""
        for name, start, from_start_up in [('xchrig_envsim', self.envsim, False),
                                           ('xchrig_rtsim', self.rtsim, True)]:
            with self.subTest(program=name):
                started = time.time()
                sim = start()
                for before in ([], ['Next-Transition']):
                    for command in before:
                        sim.command(command)
                    answer = sim.command('Now')
                    answered = time.time()
                    match = re.match(r'Now = (\d+)\.0000\n', answer)
                    self.assertIsNotNone(match, answer)
                    now = int(match.group(1))
                    if from_start_up:
                        self.assertLessEqual(now, answered - started + 1, answer)
                    else:
                        self.assertGreaterEqual(now, int(started), answer)
                        self.assertLessEqual(now, answered, answer)

    def test_help_of_the_front_end_commands_in_xchrig_envsim_only(self):
        """Start-Env, Stop-Env and Call-Env are listed and described where they are commands,
        and neither in the other Q.2971 program nor in the Q.2931 network simulator."""
        def xchrig_sim():
            sim = Program([XCHRIG_SIM], self.directory.path)
            self.addCleanup(sim.close)
            sim.out.expect(PROMPT)
            return sim

        listed = 'Start-Env                  Stop-Env                   Call-Env\n'
        with mock.patch.dict(os.environ, {'qrvdir': HELP_DIR}):
            programs = [('xchrig_envsim', self.envsim(), True),
                        ('xchrig_rtsim', self.rtsim(), False),
                        ('xchrig_sim', xchrig_sim(), False)]
        for name, sim, has_them in programs:
            with self.subTest(program=name):
                commands = sim.command('Help')
                # The list is that of the program's own commands in every case.
                self.assertIn('Go                         Go-Forever', commands)
                self.assertEqual(listed in commands, has_them, commands)
                for command, said in [('Start-Env', "each line the front end\n  writes"),
                                      ('Stop-Env', 'its lines wait in the\n  pipe'),
                                      ('Call-Env', 'whether its reading\n  is switched on')]:
                    text = sim.command(f'Help {command}')
                    if has_them:
                        self.assertTrue(text.startswith(f' {command}\n'), text)
                        self.assertIn(said, text)
                        self.assertNotIn('Sorry', text)
                    else:
                        self.assertIn('Type help to get available commands', text)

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
             ('system', 'large_endpoint_references.txt'), ('system', 'dispatch_nulls.txt'),
             ('system', 'dispatch_added_entry.txt'),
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
    """What the whole model does with input it cannot take: a line that the link cannot take as
    it stands is reported in one line (after the converters' messages of its words in no
    table), a message line before any trunk has a coordination is discarded with the kernel's
    warning, and a front end that goes away ends the link's input and nothing else."""

    def start(self, lines, trace=0):
        sim = self.envsim()
        sim.command(f'Set-Trace {trace}')
        for line in lines:
            sim.send(line + '\n')
            sim.command('Call-Env')
            run_ready(sim)
        return sim

    def test_lines_it_cannot_take(self):
        # line written ($NODE: the simulator's node); on standard error the converters'
        # messages of its words in no table, then the rest of its report behind
        # 'Line "<the line>": ', or None for none; the answers. The signal of a line with a
        # word in no table or a field it cannot read goes in with what the report says was
        # taken; a line of a kind the link does not know gives none.
        table = [
            ('SETUP $NODE 0 0 0 (. 6 0 party2 .) extra', '',
             'text behind the parameters ignored: "extra"',
             ['CALL_PROCEEDING 0 0 $NODE 0 (. 6 0 .)', 'SETUP 0 0 $NODE 1 (. 6 0 party2 .)']),
            ('CONNECT 0 1 0 0 (. 6 0 .)', '',
             'CONNECT is no line kind (did you mean CONNEC?); line ignored', []),
            ('CONNEC 0 1 0 0 (. 6 0 .)', '', None,
             ['CONNECT_ACKNOWLEDGE 0 0 $NODE 1 (. 6 .)', 'CONNEC 0 0 $NODE 0 (. 6 0 .)']),
            ('RELEASE $NODE 0 0 0 (. 6 0 no16 .)', 'Invalid Cause_IE: no16\n',
             'cause no16 is no word of CAUSE_IE, no1 taken',
             ['RELEASE_COMPLETE 0 0 $NODE 0 (. 6 no1 .)', 'RELEASE 0 0 $NODE 1 (. 6 -1 no1 .)']),
            # party0 is routed nowhere: the call is refused.
            ('SETUP $NODE 0 0 0 (. 7 0 party9 .)', 'Invalid CDPN_IE: party9\n',
             'cdpn party9 is no word of CDPN_IE, party0 taken',
             ['RELEASE_COMPLETE 0 0 $NODE 0 (. 7 no3 .)']),
            ('SETUP $NODE 0 0 0 (. x8 0 party2 .)', '', 'call_reference x8 is no number, 0 taken',
             ['STATUS 0 0 $NODE 0 (. 0 0 no81 REST0 P0 .)']),
            ('netapp_restart_req 0 0 0 0 trunkB', '', 'netapp_restart_req has no line: give it '
             "through the broker or with the monitor's Output-Via; line ignored", []),
            ('init_trunk_cnf 0 0 0 0', '',
             'init_trunk_cnf is a line of the simulator only; line ignored', []),
            # The entry goes in without its two action indicators, and acts.
            ('tpm_add_tp 0 0 0 0 (. Unassigned_Number_TP (. -1 -1 noLocation unknownid trunkD .) '
             'true', '', 'the line ends before ieai_ie: ieai_ie discard_msg, msgai_ie msg_discard '
             'taken', []),
            ('SETUP $NODE 0 0 0 (. 9 0 party2 .)', '', None, ['RELEASE_COMPLETE 0 0 $NODE 0 (. 9 no1 .)']),
        ]
        for trace in (0, 1, 4, 6):
            with self.subTest(trace=trace):
                sim = self.start(['init_trunk_req 0 0 0 0 trunkA tb_ref_point',
                                  'init_trunk_req 0 0 0 0 trunkB tb_ref_point',
                                  'add_party_to_trunk 0 0 0 0 party2 trunkB'], trace)
                self.assertEqual(len(sim.lines.pending().splitlines()), 2)
                sim.lines.text = ''
                node = str(sim.node)
                for line, told, report, answers in table:
                    line = line.replace('$NODE', node)
                    with self.subTest(line=line):
                        sim.send(line + '\n')
                        sim.command('Call-Env')
                        run_ready(sim)
                        said, answered = sim.err.pending(), sim.lines.pending()
                        sim.err.text = sim.lines.text = ''
                        self.assertEqual(said,
                                         told + (f'Line "{line}": {report}\n' if report else ''))
                        self.assertEqual(answered.splitlines(),
                                         [a.replace('$NODE', node) for a in answers])
                sim.close()

    def test_words_in_no_row_told_running_untraced(self):
        # Running on its own at trace level 0: each word in no row is told by its converter,
        # before the line's report.
        sim = self.envsim()
        sim.command('Set-Trace 0')
        sim.command('Start-Env')
        sim.write('Go-Forever\n')
        sim.send('init_trunk_req 0 0 0 0 trunkA tb_ref_point\n')
        sim.lines.expect('init_trunk_cnf')
        for line, told, report in [
                ('ADD_PARTY 0 0 0 0 (. 5 1 party9 .)', 'Invalid CDPN_IE: party9\n',
                 'cdpn party9 is no word of CDPN_IE, party0 taken'),
                ('RELEASE 0 0 0 0 (. 5 0 no16 .)', 'Invalid Cause_IE: no16\n',
                 'cause no16 is no word of CAUSE_IE, no1 taken')]:
            with self.subTest(line=line):
                sim.send(line + '\n')
                report = f'Line "{line}": {report}\n'
                self.assertEqual(sim.err.expect(report), told + report)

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
        self.assertEqual(sim.command('Call-Env'), 'End of input from the front end.\n\n' + PROMPT)
        # The model and its output to the pipe go on: the call is in acs, and a restart the
        # operator asks for still writes its RESTART.
        sim.command('Set-Scope NetAP:1')
        self.assertIn('6, 0, trunkA, trunkB', sim.command('Examine-Variable acs'))
        sim.lines.text = ''
        sim.command('Output-Via netapp_restart_req trunkB NetAPCtrl_Channel')
        run_ready(sim)
        self.assertEqual(sim.lines.line(), f'RESTART 0 0 {sim.node} 1 (. 0 .)\n')


# The answers to config/envsim_calls.txt, NODE for the simulator's process id.
SCENARIO_ANSWERS = [
    'init_trunk_cnf 0 0 NODE 0',
    'init_trunk_cnf 0 0 NODE 1',
    # the refused call
    'RELEASE_COMPLETE 0 0 NODE 0 (. 5 no3 .)',
    # trunk A calls party2 on trunk B: alerted, connected, released by the caller
    'CALL_PROCEEDING 0 0 NODE 0 (. 6 0 .)',
    'SETUP 0 0 NODE 1 (. 6 0 party2 .)',
    'ALERTING 0 0 NODE 0 (. 6 0 .)',
    'CONNECT_ACKNOWLEDGE 0 0 NODE 1 (. 6 .)',
    'CONNEC 0 0 NODE 0 (. 6 0 .)',
    'RELEASE_COMPLETE 0 0 NODE 0 (. 6 no31 .)',
    'RELEASE 0 0 NODE 1 (. 6 -1 no31 .)',
    # trunk B calls party1 on trunk A: connected, and up at the end
    'CALL_PROCEEDING 0 0 NODE 1 (. 7 0 .)',
    'SETUP 0 0 NODE 0 (. 7 0 party1 .)',
    'CONNECT_ACKNOWLEDGE 0 0 NODE 0 (. 7 .)',
    'CONNEC 0 0 NODE 1 (. 7 0 .)',
]


class FrontEnd(ProgramTest):
    """xchrig_envsim under the stand-in front end, as the README runs it: a refused call stops
    the monitor on the kernel's warning and the front end resumes it, a scenario file is
    answered as its lines typed one by one would be, and the end of the input ends the session
    with the simulator's own status."""

    RESUMED = ('qrv_frontend: the simulator stopped at its monitor on "Warning in SDL Output of '
               'signal party_killed"; resumed with Go-Forever\n')

    def test_a_refused_call_is_told_and_resumed(self):
        sim = StandInFrontEnd(self.directory.path,
                              ['Include-File ' + os.path.join(CONFIG, 'envsim.com')], ENVSIM)
        self.addCleanup(sim.close)
        node = sim.node
        with open(os.path.join(CONFIG, 'envsim_trunks.txt')) as trunks:
            sim.send(trunks.read())
        self.assertEqual(sim.lines.line(), f'init_trunk_cnf 0 0 {node} 0 \n')
        self.assertEqual(sim.lines.line(), f'init_trunk_cnf 0 0 {node} 1 \n')
        # party3 is on no trunk: the call is refused, and the party control's party_killed
        # to its call control, stopped by then, stops the monitor on the kernel's warning.
        sim.send('SETUP 0 0 0 0 (. 7 0 party3 .)\n')
        self.assertEqual(sim.lines.line(), f'RELEASE_COMPLETE 0 0 {node} 0 (. 7 no3 .)\n')
        told = sim.monitor.expect(self.RESUMED)
        self.assertIn('Warning in SDL Output of signal party_killed\n'
                      'Signal sent to stopped process instance. Signal discarded\n', told)
        self.assertEqual(told.count('qrv_frontend'), 1)
        # The next call is answered while the input is still open: nothing waits for its end.
        sim.send('SETUP 0 0 0 0 (. 8 0 party2 .)\n')
        self.assertEqual(sim.lines.line(), f'CALL_PROCEEDING 0 0 {node} 0 (. 8 0 .)\n')
        self.assertEqual(sim.lines.line(), f'SETUP 0 0 {node} 1 (. 8 0 party2 .)\n')
        # The call is left up; the end of the input ends the session with status 0.
        sim.process.stdin.close()
        self.assertEqual(sim.process.wait(DEADLINE), 0)
        self.assertEqual(sim.lines.rest(), '')
        rest = sim.monitor.rest()
        self.assertTrue(rest.endswith('Simulation terminated\n'), rest[-500:])
        self.assertNotIn('qrv_frontend', rest)

    def test_the_end_of_the_pipe_is_said_on_a_line_of_its_own(self):
        """With the default trace, the simulator's line for the end of the front end's pipe
        stands on a line of its own in the monitor's output that the front end copies: at the
        end of a scenario, while the model runs, and with the simulator stopped at its monitor
        by a Return, when the monitor's output ends with its prompt. The front end gives the
        monitor its Exit right behind its pipe's end, and a simulator that takes the Exit
        first rightly never reads that end; so the stopped session is held by the test itself
        on the front end's pipes, which ends the pipe, waits for the line and only then gives
        the Exit."""
        ended = 'End of input from the front end.'

        def judge(said):
            at = said.find(ended)
            self.assertEqual([line for line in said.splitlines() if ended in line], [ended],
                             said[at - 300:at + 100])

        with self.subTest(session='scenario'):
            sim = StandInFrontEnd(self.directory.path, [], ENVSIM)
            self.addCleanup(sim.close)
            with open(os.path.join(CONFIG, 'envsim_calls.txt')) as f:
                sim.send(f.read())
            sim.process.stdin.close()
            said = sim.monitor.rest()
            self.assertEqual(sim.process.wait(DEADLINE), 0, said[-2000:])
            judge(said)

        with self.subTest(session='stopped by a Return'):
            sim = self.envsim()
            sim.command('Start-Env')
            sim.write('Go-Forever\n')
            sim.send('init_trunk_req 0 0 0 0 trunkA tb_ref_point\n')
            sim.lines.line()
            sim.write('\n')
            said = sim.out.expect('\nExecution interrupted by user\n') + sim.out.expect(PROMPT)
            os.close(sim.to_sim)
            sim.to_sim = -1
            said += sim.out.expect(ended + '\n')
            sim.write('Exit\n')
            said += sim.out.rest()
            self.assertEqual(sim.wait(), 0, said[-2000:])
            judge(said)

    def test_a_scenario_file_answered_in_full(self):
        # The file is read in one go; every line is answered as if typed after the answers of
        # the one before it. Its last call is left up, and the session ends with status 0.
        with open(os.path.join(CONFIG, 'envsim_calls.txt')) as scenario:
            result = subprocess.run([sys.executable, FRONTEND, ENVSIM], stdin=scenario,
                                    capture_output=True, env=environment(self.directory.path),
                                    timeout=DEADLINE)
        err = result.stderr.decode('latin-1')
        self.assertEqual(result.returncode, 0, err[-2000:])
        lines = result.stdout.decode('latin-1').splitlines()
        node = lines[0].split()[3] if lines else 'NODE'
        self.assertEqual([line.replace(f' {node} ', ' NODE ').rstrip() for line in lines],
                         SCENARIO_ANSWERS)
        self.assertEqual([line + '\n' for line in err.splitlines() if 'qrv_frontend' in line],
                         [self.RESUMED])
        self.assertTrue(err.endswith('Simulation terminated\n'), err[-500:])


class FrontEndOffPath(ProgramTest):
    """xchrig_envsim under the stand-in front end off the documented path: lines given
    together answered as the same lines typed one by one, start commands that leave the
    simulator at its monitor said at once and ended with the lines not given counted, the
    front end ended by a signal or killed with a call up leaving nothing running, and a monitor
    line longer than any pipe holds."""

    QUIET = ('-c', 'Set-Trace 0', '-c', 'Start-Env', '-c', 'Go-Forever')
    LINES_NOT_GIVEN = 3

    def front_end(self, *options):
        """The front end over xchrig_envsim in a process group of its own; its output and its
        standard error as streams."""
        process = subprocess.Popen([sys.executable, FRONTEND, *options, ENVSIM],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=environment(self.directory.path),
                                   start_new_session=True)

        def close():
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            for f in (process.stdin, process.stdout, process.stderr):
                try:
                    f.close()
                except BrokenPipeError:
                    pass
        self.addCleanup(close)
        return process, Stream(process.stdout.fileno()), Stream(process.stderr.fileno())

    def run_front_end(self, text, *options):
        result = subprocess.run([sys.executable, FRONTEND, *options, ENVSIM],
                                input=text.encode('latin-1'), capture_output=True,
                                env=environment(self.directory.path), timeout=DEADLINE)
        lines = result.stdout.decode('latin-1').splitlines()
        node = lines[0].split()[3] if lines else 'NODE'
        told = [line for line in result.stderr.decode('latin-1').splitlines()
                if 'qrv_frontend' in line]
        return result, [line.replace(f' {node} ', ' NODE ').rstrip() for line in lines], told

    def test_lines_given_together_are_answered_as_typed(self):
        with open(os.path.join(CONFIG, 'envsim_calls.txt')) as f:
            calls = f.read()
        with open(os.path.join(CONFIG, 'envsim_trunks.txt')) as f:
            trunks = f.read()
        # the input in one piece; the answers; the front end's lines
        table = [
            # a monitor line before the start-up
            (':Set-Trace 0\n' + calls, SCENARIO_ANSWERS, [FrontEnd.RESUMED.rstrip()]),
            # a Return, a listing, an empty command and the resumption, then a probe
            (trunks + ':\n:List-Process -\n:\n:Go-Forever\nSTATUS_ENQUIRY 0 1 0 0 (. 99 0 .)\n',
             ['init_trunk_cnf 0 0 NODE 0', 'init_trunk_cnf 0 0 NODE 1',
              'STATUS 0 0 NODE 1 (. 99 0 no30 UN0 P0 .)'], []),
        ]
        for text, answers, told in table:
            with self.subTest(text=text[:40]):
                result, lines, said = self.run_front_end(text)
                self.assertEqual(result.returncode, 0, result.stderr[-2000:])
                self.assertEqual(lines, answers)
                self.assertEqual(said, told)

    def test_start_commands_that_leave_it_at_its_monitor(self):
        at_monitor = ('qrv_frontend: the simulator stands at its monitor after the start '
                      'commands ("%s"); the lines wait until ":Go-Forever" resumes it\n')
        missing = os.path.join(self.directory.path, 'envsim.com')
        # the start commands; what the front end says at once
        table = [
            (['Set-Trace 0'], at_monitor % 'Default trace set to 0'),
            (['Start-Env'], at_monitor % 'InEnv polling is now on'),
            (['Go-Forevr'], at_monitor % 'Command was not found: Go-Forevr'),
            (['Include-File ' + missing], at_monitor % f'File {missing} not found'),
            (['Go-Forever'], 'qrv_frontend: the simulator runs without reading its lines (InEnv '
             'polling is off): ":" stops it, then ":Start-Env" and ":Go-Forever" resume it '
             'reading them\n'),
        ]
        for commands, told in table:
            with self.subTest(commands=commands):
                options = [option for command in commands for option in ('-c', command)]
                process, out, err = self.front_end(*options)
                process.stdin.write(b'init_trunk_req 0 0 0 0 trunkA tb_ref_point\n')
                process.stdin.flush()
                # Said while the input is still open.
                self.assertTrue(err.expect('qrv_frontend').endswith('qrv_frontend'))
                self.assertEqual('qrv_frontend' + err.expect('\n'), told)
                process.stdin.close()
                self.assertEqual(process.wait(DEADLINE), self.LINES_NOT_GIVEN)
                self.assertIn('; ending it (1 line not given)\n', err.rest())
                self.assertEqual(out.rest(), '')

    def test_no_simulator_outlives_the_front_end(self):
        with open(os.path.join(CONFIG, 'envsim_trunks.txt')) as f:
            trunks = f.read()
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGKILL):
            with self.subTest(signal=number.name):
                process, out, err = self.front_end(*self.QUIET)
                # A call up: the SETUP towards trunk B waits for its answer (T303 runs).
                process.stdin.write((trunks + 'SETUP 0 0 0 0 (. 6 0 party2 .)\n').encode())
                process.stdin.flush()
                out.expect('SETUP 0 0 ')
                with open(f'/proc/{process.pid}/task/{process.pid}/children') as f:
                    simulator = int(f.read().split()[0])
                ended = os.pidfd_open(simulator)
                self.addCleanup(os.close, ended)
                os.kill(process.pid, number)
                # The simulator ends: its pidfd becomes readable.
                self.assertTrue(select.select([ended], [], [], DEADLINE)[0], number.name)
                status = process.wait(DEADLINE)
                if number == signal.SIGKILL:
                    self.assertEqual(status, -signal.SIGKILL)
                else:
                    self.assertEqual(status, 128 + number)
                    self.assertIn(f'qrv_frontend: {number.name} received; ending the simulator',
                                  err.rest())

    def test_a_monitor_line_longer_than_a_pipe_holds(self):
        with open(os.path.join(CONFIG, 'envsim_trunks.txt')) as f:
            trunks = f.read()
        # A mebibyte for the monitor while the model runs: refused whole as it is read, and
        # the session goes on.
        result, lines, told = self.run_front_end(':' + 'x' * (1 << 20) + '\n' + trunks,
                                                 *self.QUIET)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertEqual(lines, ['init_trunk_cnf 0 0 NODE 0', 'init_trunk_cnf 0 0 NODE 1'])
        self.assertIn(b'Line too long', result.stderr)
        self.assertEqual(told, [])


class InputEnd(ProgramTest):
    """xchrig_envsim running on after Go-Forever when its standard input ends: while the front
    end's pipe is read and open, lines from it are still answered; once nothing can reach the
    model (the pipe not read, or at its end) it ends as the monitor does at the end of its
    input, with status 0."""

    def go_forever_and_end_input(self, *commands):
        sim = self.envsim()
        for command in ('Set-Trace 0',) + commands:
            sim.command(command)
        # The start transitions first, so that the run has nothing to do from its start.
        run_ready(sim)
        sim.write('Go-Forever\n')
        sim.process.stdin.close()
        return sim

    def assert_ended_at_end_of_input(self, sim):
        self.assertEqual(sim.wait(), 0)
        rest = sim.out.rest()
        self.assertTrue(rest.endswith('End-Of-File found, terminating ...\n\n'), rest[-500:])
        return rest

    def test_a_pipe_that_is_not_read_keeps_nothing_running(self):
        self.assert_ended_at_end_of_input(self.go_forever_and_end_input())

    def test_a_pipe_that_is_read_keeps_it_running_until_the_pipe_ends(self):
        sim = self.go_forever_and_end_input('Start-Env')
        sim.send('init_trunk_req 0 0 0 0 trunkA tb_ref_point\n')
        self.assertEqual(sim.lines.line().rstrip(), f'init_trunk_cnf 0 0 {sim.node} 0')
        sim.send('STATUS_ENQUIRY 0 0 0 0 (. 10 3 .)\n')
        self.assertEqual(sim.lines.line().rstrip(), f'STATUS 0 0 {sim.node} 0 (. 10 3 no30 UN0 P0 .)')
        self.assertIsNone(sim.process.poll())
        os.close(sim.to_sim)
        self.assertEqual(self.assert_ended_at_end_of_input(sim),
                         'End of input from the front end.\n\n' + PROMPT
                         + 'End-Of-File found, terminating ...\n\n')

    INTERRUPTED = '\nExecution interrupted by user\n'

    def running_on_the_pipe(self):
        """The run after Go-Forever with its standard input at its end and the front end's
        pipe open, which it reads: it answers a line given then."""
        sim = self.go_forever_and_end_input('Start-Env')
        sim.send('init_trunk_req 0 0 0 0 trunkA tb_ref_point\n')
        self.assertEqual(sim.lines.line().rstrip(), f'init_trunk_cnf 0 0 {sim.node} 0')
        self.assertIsNone(sim.process.poll())
        return sim

    def test_sigquit_with_the_pipe_open_stops_the_run_and_the_end_of_input_ends_it(self):
        """The front end's pipe still open, so that the run would go on: SIGQUIT stops it at
        the monitor, which ends at the end of its input. This is how the benchmarks end a
        simulator."""
        sim = self.running_on_the_pipe()
        sim.process.send_signal(signal.SIGQUIT)
        rest = self.assert_ended_at_end_of_input(sim)
        self.assertTrue(rest.startswith(self.INTERRUPTED), rest[:500])

    def test_sigquit_between_the_look_at_the_flag_and_the_wait(self):
        """SIGQUIT that comes after the run has looked at the interrupt flag and before its
        wait has begun (the simulator held by gdb at the entry of ppoll) ends the wait all the
        same, and the run stops as above. (A wait begins only when nothing is ready: the stop
        names no transition.)"""
        gdb = shutil.which('gdb')
        if gdb is None:
            self.skipTest('gdb is missing')
        sim = self.running_on_the_pipe()
        debugger = subprocess.Popen(
            [gdb, '-q', '-nx', '-iex', 'set debuginfod enabled off', '-ex', 'set pagination off',
             '-ex', 'set confirm off', '-p', str(sim.process.pid)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            env=environment(self.directory.path))
        self.addCleanup(debugger.wait, DEADLINE)
        self.addCleanup(debugger.stdout.close)
        said = Stream(debugger.stdout.fileno())

        def give(*commands):
            debugger.stdin.write(''.join(c + '\n' for c in commands).encode('ascii'))
            debugger.stdin.flush()

        try:
            give('handle SIGQUIT nostop noprint pass', 'break ppoll', 'echo breakpoint-set\\n')
            told = [line for line in said.expect('breakpoint-set\n').splitlines() if 'ptrace:' in line]
            if told:
                why = 'gdb may not attach here: ' + told[0].strip()
                self.skipTest(refused(why) if 'Operation not permitted' in why else why)
            give('continue')
            # The run comes to its next wait once it has nothing left to do; a line wakes it,
            # should it be waiting already.
            sim.send('STATUS_ENQUIRY 0 1 0 0 (. 10 0 .)\n')
            # (One location or several: a sanitizer's wrapper of ppoll is one too.)
            said.expect(re.compile(r'Breakpoint 1(\.\d+)?, '))
            sim.process.send_signal(signal.SIGQUIT)
            give('detach', 'quit')
        finally:
            debugger.stdin.close()
        self.assertEqual(self.assert_ended_at_end_of_input(sim), self.INTERRUPTED + '\n' + PROMPT
                         + 'End-Of-File found, terminating ...\n\n')


class InputWhileRunning(ProgramTest):
    """A line of any length that comes while the model runs after Go-Forever, in xchrig_sim
    and in xchrig_envsim: the monitor refuses it whole once it reads it, as at its prompt, and
    standard input stays watched behind it: a Return after it still interrupts the run, and the
    end of the input still ends the program as any end of input does. The same with a command
    file on standard input."""

    # The refusal, and the prompt again, as after any command.
    REFUSED = '******* Line too long, maximum is 4999 characters: skipped\n\n' + PROMPT
    ENDED = 'End-Of-File found, terminating ...\n\n'
    NOW = r'Now = \d+\.\d+\n'
    # program, length of the line
    CASES = [(name, length) for name in ('xchrig_sim', 'xchrig_envsim')
             for length in (70000, 1 << 20)]

    @staticmethod
    def lines(length, between=''):
        """A command, the line of the length, `between`, and a command: the two commands are
        read as they came, whatever the length."""
        return 'Now\n' + 'x' * length + '\n' + between + 'Now\n'

    def arguments(self, name):
        """The program's command line; xchrig_envsim's front-end descriptors on the null
        device, which nothing reads while the link is switched off."""
        if name == 'xchrig_sim':
            return [XCHRIG_SIM, '-noqrv'], ()
        fds = (os.open(os.devnull, os.O_RDONLY), os.open(os.devnull, os.O_WRONLY))
        for fd in fds:
            self.addCleanup(os.close, fd)
        return [ENVSIM] + [str(fd) for fd in fds], fds

    def running(self, name):
        """The program after Go-Forever, once the run is under way (its first transition is
        traced): what comes from here on comes during the run."""
        args, fds = self.arguments(name)
        sim = Program(args, self.directory.path, pass_fds=fds)
        self.addCleanup(sim.close)
        sim.out.expect(PROMPT)
        sim.write('Go-Forever\n')
        sim.out.expect('*** TRANSITION START')
        return sim

    def feed(self, sim, text):
        """Writes the text to the program's standard input while reading what the program
        answers, so that neither waits for the other; fails when the program does not take it
        all in time."""
        data = memoryview(text.encode('latin-1'))
        fd = sim.process.stdin.fileno()
        end = time.monotonic() + DEADLINE
        os.set_blocking(fd, False)
        try:
            while data:
                left = end - time.monotonic()
                if left <= 0:
                    self.fail(f'{len(data)} characters not taken; so far {sim.out.text[-500:]!r}')
                readable, writable, _ = select.select([] if sim.out.ended else [sim.out.fd],
                                                      [fd], [], left)
                if readable:
                    sim.out.pending()
                if writable:
                    try:
                        data = data[os.write(fd, data):]
                    except BlockingIOError:
                        pass
        finally:
            os.set_blocking(fd, True)

    def assert_ends_at_end_of_input(self, sim):
        self.assertEqual(sim.wait(), 0)
        rest = sim.out.rest()
        self.assertTrue(rest.endswith(self.ENDED), rest[-500:])
        return rest

    def test_a_return_after_the_line_still_interrupts_the_run(self):
        for name, length in self.CASES:
            with self.subTest(program=name, length=length):
                sim = self.running(name)
                self.feed(sim, self.lines(length, '\n'))
                sim.out.expect('\nExecution interrupted by user\n')
                # The lines before and behind the Return are read at the prompt.
                answers = sim.out.expect(re.compile(self.NOW + r'\n' + re.escape(PROMPT)
                                                    + '.*?' + self.NOW, re.S))
                self.assertRegex(answers, re.escape(PROMPT) + self.NOW + '\n'
                                 + re.escape(PROMPT + self.REFUSED) + self.NOW + '$')
                sim.process.stdin.close()
                self.assert_ends_at_end_of_input(sim)

    def test_the_end_of_the_input_after_the_line_ends_the_program(self):
        for name, length in self.CASES:
            with self.subTest(program=name, length=length):
                sim = self.running(name)
                self.feed(sim, self.lines(length))
                sim.process.stdin.close()
                # Nothing can wake the model any more: the monitor stops, reads what is left
                # of its input, and ends at its end.
                rest = self.assert_ends_at_end_of_input(sim)
                self.assertNotIn('interrupted', rest)
                self.assertRegex(rest, re.escape(PROMPT) + self.NOW + '\n'
                                 + re.escape(PROMPT + self.REFUSED) + self.NOW + '\n'
                                 + re.escape(PROMPT + self.ENDED) + '$')

    def test_a_return_behind_lines_given_ahead(self):
        """Lines given during the run wait for the monitor; a Return behind more than a
        mebibyte of them still interrupts, and they all run then, in order."""
        for name in ('xchrig_sim', 'xchrig_envsim'):
            for size in (72000, 1 << 20):
                with self.subTest(program=name, size=size):
                    sim = self.running(name)
                    count = size // len('Now\n') + 1
                    self.feed(sim, 'Now\n' * count + '\n')
                    sim.out.expect('\nExecution interrupted by user\n')
                    sim.process.stdin.close()
                    # The answers are read as they come: they are more than a pipe holds.
                    rest = sim.out.rest()
                    self.assertEqual(sim.wait(), 0)
                    self.assertTrue(rest.endswith(self.ENDED), rest[-500:])
                    self.assertEqual(len(re.findall(self.NOW, rest)), count)

    def test_more_lines_during_the_run_than_are_read_ahead(self):
        """Five mebibytes of commands during a run that has nothing to do, more than standard
        input reads ahead: the monitor stops once what is read ahead is full, for nothing
        else can stop the run, and runs them all, in order. Then the end of the input ends
        the program; or, with the input still open, the monitor waits for the next command."""
        line = 'Set-Trace 0\n'
        count = (5 << 20) // len(line)
        answer = 'Default trace set to 0\n'
        for name in ('xchrig_sim', 'xchrig_envsim'):
            for ending in ('input ends', 'input stays open'):
                with self.subTest(program=name, ending=ending):
                    sim = self.running(name)
                    self.feed(sim, line * count)
                    rest = ''
                    if ending == 'input stays open':
                        # A command behind them is answered while the input is open.
                        sim.write('Now\n')
                        rest = sim.out.expect('Now = ')
                        self.assertIsNone(sim.process.poll())
                    sim.process.stdin.close()
                    # The answers are read as they come: they are more than a pipe holds.
                    rest += sim.out.rest()
                    self.assertEqual(sim.wait(), 0)
                    self.assertTrue(rest.endswith(self.ENDED), rest[-500:])
                    self.assertNotIn('interrupted', rest)
                    self.assertEqual(rest.count(answer), count)

    def test_a_return_behind_a_line_begun_before_the_run(self):
        """An overlong line whose beginning is read ahead with Go-Forever and whose rest comes
        during the run, longer than what is read ahead: a Return behind it interrupts."""
        for name in ('xchrig_sim', 'xchrig_envsim'):
            with self.subTest(program=name):
                args, fds = self.arguments(name)
                sim = Program(args, self.directory.path, pass_fds=fds)
                self.addCleanup(sim.close)
                sim.out.expect(PROMPT)
                sim.write('Go-Forever\n' + 'x' * 10000)
                sim.out.expect('*** TRANSITION START')
                self.feed(sim, 'x' * 200000 + '\nNow\n\n')
                sim.out.expect('\nExecution interrupted by user\n')
                sim.out.expect(PROMPT + self.REFUSED)
                sim.out.expect(re.compile(self.NOW))
                sim.process.stdin.close()
                self.assert_ends_at_end_of_input(sim)

    def from_file(self, name, text):
        """The exit status and the output of the program with a command file of the text on
        its standard input."""
        path = os.path.join(self.directory.path, 'commands.com')
        with open(path, 'w') as f:
            f.write(text)
        args, fds = self.arguments(name)
        with open(path) as commands:
            result = subprocess.run(args, stdin=commands, capture_output=True, pass_fds=fds,
                                    env=environment(self.directory.path), timeout=DEADLINE)
        return result.returncode, result.stdout.decode('latin-1')

    def test_a_command_file_on_standard_input(self):
        """The file's Return does not interrupt (nothing is typed into a file): the model runs
        until nothing can wake it, and the monitor then reads the rest of the file."""
        for name, length in self.CASES:
            with self.subTest(program=name, length=length):
                code, out = self.from_file(name, 'Set-Trace 0\nGo-Forever\n'
                                           + self.lines(length, '\n'))
                self.assertEqual(code, 0, out[-500:])
                # The empty line behind the refused one is an empty command.
                self.assertRegex(out, re.escape(PROMPT) + self.NOW + '\n'
                                 + re.escape(PROMPT + self.REFUSED + '\n' + PROMPT) + self.NOW
                                 + '\n' + re.escape(PROMPT + self.ENDED) + '$')

    def test_a_command_file_longer_than_what_is_read_ahead(self):
        """Whole lines behind Go-Forever, more than standard input reads ahead: they are read
        once nothing can wake the model, as those of a shorter file are."""
        for name in ('xchrig_sim', 'xchrig_envsim'):
            with self.subTest(program=name):
                code, out = self.from_file(name, 'Set-Trace 0\nGo-Forever\n' + 'Now\n' * 20000)
                self.assertEqual(code, 0, out[-500:])
                self.assertEqual(len(re.findall(self.NOW, out)), 20000)
                self.assertTrue(out.endswith(PROMPT + self.ENDED), out[-500:])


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

    def test_fields_a_text_leaves_out_take_their_defaults(self):
        """A field that a text leaves out takes its default, never the value of the signal
        read before it (whose record the next one reuses): the endpoint reference 0, the
        called party party0, which no trunk serves."""
        sim = self.running_sim()
        for text, answers in [
            ('init_trunk_req 0 0 0 0 trunkA tb_ref_point', ['init_trunk_cnf 0 0 PID']),
            ('init_trunk_req 0 0 0 0 trunkB tb_ref_point', ['init_trunk_cnf 0 0 PID']),
            ('add_party_to_trunk 0 0 0 0 party2 trunkB', []),
            ('SETUP 0 0 0 0 (. 10, 4, party2 .)', ['CALL_PROCEEDING 0 0 PID (. 10, 4 .)',
                                                   'SETUP 0 0 PID (. 10, 4, party2 .)']),
            ('SETUP 0 0 0 0 (. 11, , party2 .)', ['CALL_PROCEEDING 0 0 PID (. 11, 0 .)',
                                                  'SETUP 0 0 PID (. 11, 0, party2 .)']),
        ]:
            with self.subTest(text=text):
                self.exchange(text, answers)
        # A field that cannot be read still discards the signal, and says so.
        self.exchange('SETUP 0 0 0 0 (. 12, x .)', [])
        self.assertIn('\nError in signal parameter while receiving signal from QRV\n'
                      'Signal SETUP discarded\n', sim.out.expect('discarded\n'))
        # The call to party0 is refused as unrouted (the monitor stops at the kernel's warning
        # on the way, as in test_a_routed_call).
        self.exchange('SETUP 0 0 0 0 (. 13 .)', [])
        self.assertIn('Warning in SDL Output of signal party_killed\n', sim.out.expect(PROMPT))
        sim.write('Go-Forever\n')
        self.expect(['RELEASE_COMPLETE 0 0 PID (. 13, no3 .)'])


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
