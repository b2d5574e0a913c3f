"""The records of xchrig_envsim on a front end's ready pipe (QRV_FRONTEND_READY_FD), as a front
end that gives its next line only when the simulator has answered relies on them: the empty
record once a resumed run has nothing to do, however the run was stopped; a "W<n>" that counts
every monitor line taken, one refused for its length too; the monitor's output in its pipe
before the record that follows it, also when the simulator writes slowly; and "S" or "E" as
the stop was (only a report of the kernel that nothing else stopped with is an "E").

The test is the front end: it writes the lines of the simulator's pipe and its monitor lines,
typed one at a time (each after the record that says the one before it was read) or in one
piece, and reads the lines, the monitor's output and the records as they come.
"""
import os
import re
import sys
import signal
import subprocess
import time
import unittest

from simkit import DEADLINE, FRONTEND, PROMPT, Directory, Program, Stream, environment, tracer

ENVSIM = os.environ.get('QRV_XCHRIG_ENVSIM', '')
CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'config')
with open(os.path.join(CONFIG, 'envsim_trunks.txt')) as _trunks:
    TRUNKS = _trunks.read()

REFUSED = '******* Line too long, maximum is 4999 characters: skipped\n'
INTERRUPTED = '\nExecution interrupted by user\n'
# A call to party3, which is on no trunk: refused, and the party control's party_killed to its
# call control, stopped by then, is the kernel's warning.
REFUSED_CALL = 'SETUP 0 0 0 0 (. 7 0 party3 .)\n'
REFUSED_CALL_WARNING = 'Warning in SDL Output of signal party_killed\n'
# A call before any trunk: discarded with the kernel's warning as the link gives it.
NO_TRUNK_CALL = 'SETUP 0 0 0 0 (. 6 0 party2 .)\n'
NO_TRUNK_WARNING = 'No possible receiver found, signal discarded\n'
PROBE = 'STATUS_ENQUIRY 0 1 0 0 (. 99 0 .)\n'


class Logged(Stream):
    """A stream that also keeps in `log` all it has read, whatever is taken of it."""

    def __init__(self, fd):
        super().__init__(fd)
        self.log = ''

    def _more(self, end):
        before = len(self.text)
        more = super()._more(end)
        self.log += self.text[before:]
        return more


class ReadySim(Program):
    """xchrig_envsim with the three pipes of a front end, in a process group of its own (with
    `wrapper`, under that program): `send` writes to the pipe it reads, `lines` is the pipe it
    writes its lines to, `records` its ready pipe. `taken` counts the monitor lines given."""

    def __init__(self, directory, wrapper=()):
        to_sim, self.to_sim = os.pipe()
        self.from_sim, from_sim = os.pipe()
        self.from_ready, ready = os.pipe()
        env = environment(directory)
        env['QRV_FRONTEND_READY_FD'] = str(ready)
        try:
            self.process = subprocess.Popen(
                [*wrapper, ENVSIM, str(to_sim), str(from_sim)], stdin=subprocess.PIPE,
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, pass_fds=(to_sim, from_sim, ready),
                env=env, start_new_session=True)
        finally:
            for fd in (to_sim, from_sim, ready):
                os.close(fd)
        self.out = Logged(self.process.stdout.fileno())
        self.err = Stream(self.process.stderr.fileno())
        self.lines = Stream(self.from_sim)
        self.records = Stream(self.from_ready)
        self.taken = 0
        self.since = 0  # where the monitor's output after the last line given starts in its log

    def mark(self):
        """A line is given: the monitor's output from here on is what follows it. What it
        wrote before is in its pipe already (the record that said it waits came after it)."""
        self.out.pending()
        self.since = len(self.out.log)

    def send(self, text):
        self.mark()
        os.write(self.to_sim, text.encode('latin-1'))

    def give(self, *lines):
        """Monitor lines, in one write."""
        self.mark()
        self.write(''.join(line + '\n' for line in lines))
        self.taken += len(lines)

    def until(self, wanted):
        """The records up to and including the first `wanted` (a record without its newline)."""
        seen = []
        while not seen or seen[-1] != wanted:
            seen.append(self.records.line()[:-1])
        return seen

    def waiting(self):
        """The records until the monitor waits with every line given taken."""
        return self.until(f'W{self.taken}')

    def told(self, wanted):
        """The monitor's output since the last line given that is in its pipe when the record
        `wanted` has come. Read late, it may hold what came after the record too, but never
        lacks what came before it."""
        self.until(wanted)
        self.out.pending()
        return self.out.log[self.since:]

    def close(self):
        """The end of both inputs, on which the simulator ends by itself; the whole group
        killed if it does not."""
        if self.to_sim is None:
            return
        os.close(self.to_sim)
        self.to_sim = None
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self.process.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        for f in (self.process.stdout, self.process.stderr):
            f.close()
        for fd in (self.from_sim, self.from_ready):
            os.close(fd)


class RecordTest(unittest.TestCase):
    def setUp(self):
        self.directory = Directory()
        self.addCleanup(self.directory.close)

    def sim(self, wrapper=()):
        """xchrig_envsim stopped at its first prompt, waiting for a command."""
        sim = ReadySim(self.directory.path, wrapper)
        self.addCleanup(sim.close)
        sim.until('S')
        sim.waiting()
        return sim

    def running(self, trunks=True, wrapper=()):
        """xchrig_envsim after Set-Trace 0, Start-Env and Go-Forever, with nothing to do: the
        trunks of config/envsim_trunks.txt answered (or none given)."""
        sim = self.sim(wrapper)
        sim.give('Set-Trace 0', 'Start-Env', 'Go-Forever')
        sim.until('R')
        sim.until('')
        if trunks:
            self.set_up_trunks(sim)
            sim.until('')
        return sim

    @staticmethod
    def set_up_trunks(sim):
        """The trunks' lines given and answered; `node` is the simulator's node number."""
        sim.send(TRUNKS)
        sim.node = sim.lines.line().split()[3]
        sim.lines.line()

    def assert_answers_probe(self, sim):
        """The run reads its pipe: a STATUS_ENQUIRY is answered, and the empty record follows."""
        sim.send(PROBE)
        self.assertEqual(sim.lines.line(), f'STATUS 0 0 {sim.node} 1 (. 99 0 no30 UN0 P0 .)\n')
        sim.until('')


class ResumedRecord(RecordTest):
    """Whenever the monitor resumes a run that has nothing to do, the empty record comes at
    once, without another line on the pipe, however the run was stopped: by a Return out of
    the idle wait, on a report, or by a Return after a start that left the pipe unread. The
    monitor lines are typed one at a time (each once the monitor waits for it) or given in one
    piece."""

    @staticmethod
    def stop_by_return(sim, then, typed):
        if typed:
            sim.give('')
            sim.until('S')
            sim.waiting()
        else:
            sim.give('', *then)
            sim.until('S')
            return []
        return then

    @staticmethod
    def stop_on_report(sim, then, typed):
        # The report comes as the line is taken, and leaves nothing to do.
        sim.send(NO_TRUNK_CALL)
        sim.until('E')
        if typed:
            sim.waiting()
        return then

    def test_the_empty_record_after_every_resume(self):
        # how the run is stopped; the monitor lines that resume it
        table = [
            (self.stop_by_return, ['Go-Forever']),
            (self.stop_by_return, ['List-Process -', 'Go-Forever']),
            (self.stop_on_report, ['Go-Forever']),
            (self.stop_on_report, ['List-Process -', 'Go-Forever']),
        ]
        for stop, then in table:
            for typed in (True, False):
                with self.subTest(stop=stop.__name__, then=then, typed=typed):
                    sim = self.running(trunks=stop == self.stop_by_return)
                    left = stop(sim, then, typed)
                    if typed:
                        for line in left[:-1]:
                            sim.give(line)
                            sim.waiting()
                        left = left[-1:]
                    if left:
                        sim.give(*left)
                    self.assertNotIn('E', sim.until('R'))
                    sim.until('')
                    if not hasattr(sim, 'node'):
                        self.set_up_trunks(sim)
                        sim.until('')
                    self.assert_answers_probe(sim)
                    sim.close()

    def test_the_empty_record_after_the_pipe_is_switched_on(self):
        # Started without Start-Env, as the front end's advice then goes: a Return, Start-Env
        # and Go-Forever, typed or in one piece; the trunks come only after the empty record.
        for typed in (True, False):
            with self.subTest(typed=typed):
                sim = self.sim()
                sim.give('Set-Trace 0', 'Go-Forever')
                sim.until('r')
                if typed:
                    sim.give('')
                    sim.until('S')
                    sim.waiting()
                    sim.give('Start-Env')
                    sim.waiting()
                    sim.give('Go-Forever')
                else:
                    sim.give('', 'Start-Env', 'Go-Forever')
                sim.until('R')
                sim.until('')
                self.set_up_trunks(sim)
                self.assert_answers_probe(sim)
                sim.close()


class RefusedLine(RecordTest):
    """A monitor line too long for the monitor is refused whole and counted among the lines
    taken: its "W<n>" comes once it is read, with its refusal in the monitor's pipe before it,
    and at the prompt the prompt comes again; as the answer to a command's question the next
    line answers it."""

    def test_a_line_refused_at_the_prompt(self):
        for start in (['Set-Trace 0'], ['Set-Trace 0', 'Start-Env']):
            for length in (5000, 6000, 70000):
                for pieces in (1, 3):
                    with self.subTest(start=start, length=length, pieces=pieces):
                        sim = self.sim()
                        sim.give(*start)
                        sim.waiting()
                        sim.mark()
                        line = 'x' * length + '\n'
                        size = -(-len(line) // pieces)
                        for at in range(0, len(line), size):
                            if at:
                                time.sleep(0.05)  # typed in pieces
                            sim.write(line[at:at + size])
                        sim.taken += 1
                        self.assertEqual(sim.told(f'W{sim.taken}'), REFUSED + '\n' + PROMPT)
                        sim.give('Now')
                        self.assertRegex(sim.told(f'W{sim.taken}'),
                                         r'^Now = \d+\.0000\n\n' + PROMPT + '$')
                        sim.close()

    def test_a_line_refused_as_the_answer_to_a_question(self):
        sim = self.sim()
        sim.give('Set-Trace')
        self.assertTrue(sim.told(f'W{sim.taken}').endswith('Unit name : '))
        sim.give('x' * 6000)
        self.assertEqual(sim.told(f'W{sim.taken}'), REFUSED)
        sim.give('0')
        self.assertEqual(sim.told(f'W{sim.taken}'), 'Default trace set to 0\n\n' + PROMPT)

    def test_a_front_end_that_gives_the_line(self):
        # The stand-in front end sees the line taken and ends at the end of its input, the
        # refusal shown.
        result = subprocess.run([sys.executable, FRONTEND, '-c', 'Set-Trace 0', ENVSIM],
                                input=(':' + 'x' * 6000 + '\n').encode(), capture_output=True,
                                env=environment(self.directory.path), timeout=DEADLINE)
        self.assertIn(REFUSED, result.stderr.decode('latin-1'))


class OutputBeforeRecords(RecordTest):
    """The monitor's output is in its pipe before the record that follows it, with a
    simulator whose every write is slow (strace delays the return of each write): the welcome
    before the first "S", a report before its "E", the interrupt before its "S", the prompt
    before a "W<n>"."""

    # A tenth of a second after each write: long enough that a record written before the
    # output it follows would be read alone.
    SLOW = ('strace', '-qq', '-o', os.devnull, '-e', 'trace=write',
            '-e', 'inject=write:delay_exit=100000')

    def setUp(self):
        super().setUp()
        tracer(self)

    def test_output_first_with_slow_writes(self):
        sim = ReadySim(self.directory.path, self.SLOW)
        self.addCleanup(sim.close)
        self.assertIn('Welcome to QRV SIMULATOR', sim.told('S'))
        self.assertTrue(sim.told('W0').endswith(PROMPT))
        sim.give('Set-Trace 0', 'Start-Env', 'Go-Forever')
        sim.until('R')
        sim.send(TRUNKS)
        sim.lines.expect('init_trunk_cnf')
        sim.lines.expect('init_trunk_cnf')
        sim.send(REFUSED_CALL)
        self.assertIn(REFUSED_CALL_WARNING, sim.told('E'))
        self.assertTrue(sim.told(f'W{sim.taken}').endswith(PROMPT))
        sim.give('Go-Forever')
        sim.until('R')
        sim.give('')
        self.assertIn(INTERRUPTED, sim.told('S'))
        self.assertTrue(sim.told(f'W{sim.taken}').endswith(PROMPT))


class StopKinds(RecordTest):
    """"E" only for a stop on a report of the kernel that nothing else stopped with: a Return
    that comes together with a report is "S", and the run stays stopped (a front end resumes
    after an "E"); the stops after a report (after a transition, by a Return) are "S"."""

    def test_each_stop_as_it_was(self):
        sim = self.running(trunks=False)
        # A report while the run goes on.
        sim.send(NO_TRUNK_CALL)
        self.assertIn(NO_TRUNK_WARNING, sim.told('E'))
        sim.waiting()
        # A report while the monitor waits (the link is read there), then the resumption
        # and a Return in one piece: both are seen by the first check after the resumption.
        sim.send(NO_TRUNK_CALL)
        sim.out.expect(NO_TRUNK_WARNING)
        sim.give('Go-Forever', '')
        records = sim.waiting()
        self.assertIn('S', records[records.index('R'):])
        self.assertNotIn('E', records)
        # It stands at its monitor: the next command is answered there, and nothing resumes.
        sim.give('Now')
        self.assertNotIn('R', sim.waiting())
        sim.out.expect(re.compile(PROMPT + r'Now = \d+\.0000\n\n' + PROMPT + '$'))
        # The next stops are ordinary ones: after one transition, and by a Return.
        sim.send('init_trunk_req 0 0 0 0 trunkA tb_ref_point\n')
        sim.give('Call-Env')
        sim.waiting()
        sim.give('Next-Transition')
        records = sim.waiting()
        self.assertIn('S', records[records.index('R'):])
        self.assertNotIn('E', records)
        sim.give('Go-Forever')
        sim.until('R')
        sim.give('')
        self.assertNotIn('E', sim.until('S'))
        sim.waiting()


if __name__ == '__main__':
    unittest.main()
