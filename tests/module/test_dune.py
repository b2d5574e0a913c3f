"""The dune module from Python, against the real broker and a peer on it.

Each test has a broker of its own in a private directory. The module lives in
this process for the tests of its calls (its state is the process's: each test
ends detached); what depends on the interpreter's start and end (the exit
hook, the warning of the initialisation, a wait ended by a signal or by the
broker's end) runs in a child interpreter.
"""
import os
import signal
import subprocess
import sys
import textwrap
import time
import unittest

from dunekit import DEADLINE, BROKER_VARIABLES, Broker, CapturedStdout, Peer, client_environment, read_line

import dune

SIGNAL, STOPPED, STOP_REQUEST, NOTICE = 26001, 3003, 3101, 1004

for name in BROKER_VARIABLES:
    os.environ.pop(name, None)


class BrokerTest(unittest.TestCase):
    def setUp(self):
        self.broker = Broker()
        self.addCleanup(self.broker.close)
        os.environ['qrvtmp'] = self.broker.directory
        self.peers = []

    def tearDown(self):
        try:
            dune.detach()
        except dune.DuneError:
            pass
        for peer in self.peers:
            peer.close()

    def peer(self):
        peer = Peer(self.broker)
        self.peers.append(peer)
        return peer

    def attach(self):
        """Attaches the module; a peer that is known to have the module's messages."""
        peer = self.peer()
        dune.attach()
        # The oldest client awaits no answer to its hello: what it sends after it shows that
        # the broker has registered it.
        with CapturedStdout():
            dune.send('registered')
        self.assertEqual(peer.read(), (SIGNAL, os.getpid(), b'registered\0'))
        return peer


class Interface(unittest.TestCase):
    def test_names(self):
        self.assertEqual(sorted(n for n in vars(dune) if not n.startswith('__')),
                         ['DuneError', 'attach', 'detach', 'dunesock', 'receive', 'send'])
        self.assertTrue(issubclass(dune.DuneError, Exception))
        self.assertEqual(dune.DuneError.__name__, 'DuneError')
        self.assertEqual(dune.dunesock.__doc__, 'Returns spPortNO.')


class Errors(BrokerTest):
    """Every error of the module's calls, each in the state that causes it."""

    def test_table(self):
        nasty, notice = (4242, b'x\0'), (NOTICE, b'1009\n0\n0\n7\n\0')
        string_error = (TypeError, 'bad argument list, should be string')
        integer_error = (TypeError, 'bad argument list, should be integer')
        not_attached = (dune.DuneError, 'Not attached')
        # state, frame the peer sends first, call, arguments, exception, text
        table = [
            ('detached', None, 'send', (5,), *not_attached),
            ('detached', None, 'send', ('text',), *not_attached),
            ('detached', None, 'receive', (0,), *not_attached),
            ('detached', None, 'receive', ('1',), *integer_error),
            ('detached', None, 'detach', (), dune.DuneError, 'not yet connected'),
            ('no broker', None, 'attach', (), dune.DuneError, 'no broker to connect to'),
            ('attached', None, 'attach', (), dune.DuneError, 'already connected'),
            ('attached', None, 'send', (5,), *string_error),
            ('attached', None, 'send', (), *string_error),
            ('attached', None, 'send', ('a', 'b'), *string_error),
            ('attached', None, 'send', (b'bytes',), *string_error),
            ('attached', None, 'send', ('a\0b',), *string_error),
            ('attached', None, 'send', ('\u0100',), *string_error),
            ('attached', None, 'receive', ('1',), *integer_error),
            ('attached', None, 'receive', (), *integer_error),
            ('attached', None, 'receive', (1.0,), *integer_error),
            ('attached', None, 'receive', (0, 1), *integer_error),
            ('attached', None, 'receive', (0,), dune.DuneError, 'no message when reading'),
            ('attached', notice, 'receive', (1,), dune.DuneError, 'QRV Failed'),
            ('attached', nasty, 'receive', (1,), dune.DuneError, 'Nasty Message'),
            ('broker gone', None, 'receive', (1,), dune.DuneError, 'lost contact to broker'),
            ('broker gone', None, 'send', ('text',), dune.DuneError, 'lost contact to broker'),
            ('broker gone', None, 'detach', (), dune.DuneError, 'lost contact to broker'),
            ('broker killed', None, 'send', ('text',), dune.DuneError, 'lost contact to broker'),
        ]
        for state, frame, call, args, exception, text in table:
            with self.subTest(state=state, call=call, args=args):
                self.broker = Broker()
                os.environ['qrvtmp'] = self.broker.directory
                try:
                    if state == 'no broker':
                        self.broker.stop()
                    if state in ('attached', 'broker gone', 'broker killed'):
                        peer = self.attach()
                        if frame:
                            peer.send(*frame)
                    if state == 'broker gone':
                        self.broker.stop()
                    if state == 'broker killed':
                        self.broker.process.kill()
                        self.broker.stop()
                    with CapturedStdout() as out, self.assertRaises(exception) as caught:
                        getattr(dune, call)(*args)
                    self.assertIs(type(caught.exception), exception)
                    self.assertEqual(str(caught.exception), text)
                    self.assertEqual(out.output, b'')
                finally:
                    self.tearDown()
                    self.peers = []
                    self.broker.close()

    def test_failed_attach_stays_detached(self):
        self.broker.stop()
        with self.assertRaisesRegex(dune.DuneError, '^no broker to connect to$'):
            dune.attach()
        with self.assertRaisesRegex(dune.DuneError, '^Not attached$'):
            dune.send('text')

    def test_failed_detach_keeps_the_module_attached(self):
        self.attach()
        self.broker.stop()
        with CapturedStdout(), self.assertRaisesRegex(dune.DuneError, 'lost contact'):
            dune.receive(1)
        with self.assertRaises(dune.DuneError):
            dune.detach()
        # Still attached: a send reaches the client, whose connection is gone.
        with self.assertRaisesRegex(dune.DuneError, '^not yet connected$'):
            dune.send('text')
        # A new broker: attaching again connects anew.
        self.broker = Broker()
        self.addCleanup(self.broker.close)
        os.environ['qrvtmp'] = self.broker.directory
        peer = self.attach()
        with CapturedStdout():
            dune.send('again')
        self.assertEqual(peer.read()[::2], (SIGNAL, b'again\0'))


class Texts(BrokerTest):
    """Signal texts both ways, every byte kept, and what the module prints."""

    ALL_BYTES = bytes(range(1, 256))

    def test_send(self):
        peer = self.attach()
        for text in ['sig_a 0 1 0 2 (. 5, true .)', self.ALL_BYTES.decode('latin-1'), '']:
            with self.subTest(text=text[:20]):
                with CapturedStdout() as out:
                    self.assertIsNone(dune.send(text))
                raw = text.encode('latin-1')
                self.assertEqual(peer.read(), (SIGNAL, os.getpid(), raw + b'\0'))
                self.assertEqual(out.output, b'Sending of "' + raw + b'" done\n')

    def test_receive(self):
        peer = self.attach()
        # data of the frame, text returned (None: no text and nothing printed)
        table = [
            (b'sig_b 1 2 3 4\0', 'sig_b 1 2 3 4'),
            (self.ALL_BYTES + b'\0', self.ALL_BYTES.decode('latin-1')),
            (b'no zero byte', 'no zero byte'),
            (b'up to\0the zero', 'up to'),
            (b'\0', ''),
            (b'', None),
        ]
        for data, text in table:
            with self.subTest(data=data[:20]):
                peer.send(SIGNAL, data)
                with CapturedStdout() as out:
                    self.assertEqual(dune.receive(1), text)
                expected = b'' if text is None else b'Got signal "' + text.encode('latin-1') + b'"\n'
                self.assertEqual(out.output, expected)

    def test_round_trip_through_a_peer_that_echoes(self):
        peer = self.attach()
        text = 'echo ' + self.ALL_BYTES.decode('latin-1')
        with CapturedStdout():
            dune.send(text)
            kind, _, data = peer.read()
            peer.send(kind, data)
            self.assertEqual(dune.receive(1), text)

    def test_poll_on_the_socket(self):
        import select
        peer = self.attach()
        sock = dune.dunesock()
        self.assertEqual(select.select([sock], [], [], 0)[0], [])
        peer.send(SIGNAL, b'polled\0')
        self.assertEqual(select.select([sock], [], [], DEADLINE)[0], [sock])
        with CapturedStdout():
            self.assertEqual(dune.receive(0), 'polled')

    def test_calls_without_arguments_ignore_what_they_are_given(self):
        peer = self.peer()
        dune.attach('ignored', 1)
        self.assertIsInstance(dune.dunesock(None), int)
        dune.detach(2)
        self.assertEqual(peer.frames_until_gone(os.getpid()), [(STOPPED, os.getpid(), b'')])


class Leaving(BrokerTest):
    def test_detach_says_stopped(self):
        peer = self.attach()
        self.assertIsNone(dune.detach())
        self.assertEqual(peer.frames_until_gone(os.getpid()), [(STOPPED, os.getpid(), b'')])
        with self.assertRaisesRegex(dune.DuneError, '^Not attached$'):
            dune.send('text')
        with self.assertRaisesRegex(dune.DuneError, '^not yet connected$'):
            dune.detach()

    def test_stop_request_detaches_without_answer(self):
        peer = self.attach()
        peer.send(STOP_REQUEST, b'\0', receiver=os.getpid())
        with CapturedStdout() as out:
            self.assertIsNone(dune.receive(1))
        self.assertEqual(out.output, b'')
        # It said it stopped and left, and sent no answer to the request.
        self.assertEqual(peer.frames_until_gone(os.getpid()), [(STOPPED, os.getpid(), b'')])
        with self.assertRaisesRegex(dune.DuneError, '^Not attached$'):
            dune.send('text')


def default_interrupt():
    """Ctrl-C's default action, which a test run as a background job inherits as ignored: the
    interpreter then installs no handler of its own, and SIGINT would raise nothing."""
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def child(test, broker, script):
    """A child interpreter that runs the script with the module, its stdout and stderr piped,
    started as from a terminal (SIGINT raises KeyboardInterrupt); ended with the test, also when
    the test fails while the child still runs."""
    process = subprocess.Popen([sys.executable, '-c', textwrap.dedent(script)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, env=client_environment(broker.directory),
                               preexec_fn=default_interrupt)

    def end():
        if process.poll() is None:
            process.kill()
        process.communicate()

    test.addCleanup(end)
    return process


def wait_state(pid, state):
    """Waits until the process is in the state (S: it sleeps in the wait it entered after its
    last line; T: it is stopped)."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        with open(f'/proc/{pid}/stat') as stat:
            if stat.read().rsplit(')', 1)[1].split()[0] == state:
                return
        time.sleep(0.001)
    raise AssertionError(f'process {pid} never reached state {state}')


def wait_sleeping(pid):
    wait_state(pid, 'S')


class Interpreter(unittest.TestCase):
    def setUp(self):
        self.broker = Broker()
        self.addCleanup(self.broker.close)

    def finish(self, process, status=0):
        out, err = process.communicate(timeout=DEADLINE)
        self.assertEqual(process.returncode, status, err)
        return out, err

    def test_exit_of_an_attached_interpreter_says_stopped(self):
        peer = Peer(self.broker)
        self.addCleanup(peer.close)
        process = child(self, self.broker, '''
            import sys, dune
            dune.attach()
            print('attached')
            dune.send('text')
            print('sent')
            sys.stdin.readline()
        ''')
        self.assertEqual(peer.read()[::2], (SIGNAL, b'text\0'))
        out, err = self.finish(process)
        self.assertEqual(peer.frames_until_gone(process.pid), [(STOPPED, process.pid, b'')])
        # The module's line comes between the script's own lines, as written.
        self.assertEqual(out, b'attached\nSending of "text" done\nsent\n')
        self.assertEqual(err, b'')

    def test_warning_when_the_exit_hook_cannot_be_registered(self):
        # The interpreter's table of exit hooks, filled up before the module is loaded.
        process = child(self, self.broker, '''
            import ctypes
            libc = ctypes.CDLL(None)
            register = ctypes.pythonapi.Py_AtExit
            register.argtypes = [ctypes.c_void_p]
            while register(ctypes.cast(libc.getpid, ctypes.c_void_p).value) == 0:
                pass
            import dune
            print(dune.DuneError.__name__)
        ''')
        out, err = self.finish(process)
        self.assertEqual(out, b'DuneError\n')
        self.assertEqual(err, b'dune: warning: cleanup procedure not registered\n')

    def test_ends_of_a_wait(self):
        # what ends the wait, what the script sees
        table = [
            ('SIGINT', "KeyboardInterrupt"),
            ('broker ends', "DuneError('lost contact to broker')"),
        ]
        for cause, seen in table:
            with self.subTest(cause=cause):
                broker = Broker() if cause == 'broker ends' else self.broker
                process = child(self, broker, '''
                    import dune
                    dune.attach()
                    print('waiting', flush=True)
                    try:
                        dune.receive(1)
                    except BaseException as e:
                        print(repr(e) if isinstance(e, dune.DuneError) else type(e).__name__)
                ''')
                self.assertEqual(read_line(process.stdout), b'waiting')
                wait_sleeping(process.pid)
                if cause == 'SIGINT':
                    process.send_signal(2)
                else:
                    broker.close()
                out, _ = self.finish(process)
                self.assertEqual(out, seen.encode() + b'\n')

    def test_ends_of_a_blocked_send(self):
        """A send that a stopped broker does not take, until a signal or the broker's end ends
        it. Afterwards the connection is as it was when none of the text had gone, and ended
        when part of it had (the rest would be read as the next message)."""
        # The texts, as a byte and a count: 100 bytes, and the longest the broker takes.
        small, whole = ('x', 100), ('z', (1 << 20) - 1)
        in_step = 'sent'
        # the texts sent until one blocks, what ends it, what the script sees, what a send
        # after the broker runs again gives (None: not tried)
        table = [
            (small, 'SIGINT', 'KeyboardInterrupt', in_step),
            (whole, 'SIGINT', 'KeyboardInterrupt', "DuneError('not yet connected')"),
            (small, 'SIGUSR1 whose handler sends', "DuneError('Send in progress')", in_step),
            (whole, 'broker killed', "DuneError('lost contact to broker')", None),
        ]
        for text, cause, seen, after in table:
            with self.subTest(text=text, cause=cause):
                broker = Broker()
                self.addCleanup(broker.close)
                self.addCleanup(broker.process.send_signal, signal.SIGCONT)
                peer = Peer(broker)
                self.addCleanup(peer.close)
                handler = cause.startswith('SIGUSR1')
                process = child(self, broker, f'''
                    import os, signal, sys, dune

                    def report(line):
                        sys.stderr.write(line + '\\n')
                        sys.stderr.flush()

                    def outcome(error):
                        if isinstance(error, dune.DuneError):
                            return repr(error)
                        return type(error).__name__

                    if {handler}:
                        signal.signal(signal.SIGUSR1, lambda *_: dune.send('from the handler'))
                    dune.attach()
                    dune.send('registered')
                    report('attached')
                    sys.stdin.readline()
                    # The module's lines, one per text, go where they cannot block the script.
                    os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
                    report('sending')
                    try:
                        while True:
                            dune.send({text[0]!r} * {text[1]})
                    except BaseException as e:
                        report(outcome(e))
                    sys.stdin.readline()
                    try:
                        dune.send('after')
                        report('sent')
                    except BaseException as e:
                        report(outcome(e))
                ''')
                self.assertEqual(read_line(process.stderr), b'attached')
                self.assertEqual(peer.read()[::2], (SIGNAL, b'registered\0'))
                broker.process.send_signal(signal.SIGSTOP)
                wait_state(broker.process.pid, 'T')
                process.stdin.write(b'\n')
                process.stdin.flush()
                self.assertEqual(read_line(process.stderr), b'sending')
                wait_sleeping(process.pid)
                if cause == 'broker killed':
                    broker.process.kill()
                    broker.process.wait(DEADLINE)
                else:
                    process.send_signal(signal.SIGUSR1 if handler else signal.SIGINT)
                self.assertEqual(read_line(process.stderr), seen.encode())
                if after is None:
                    continue
                broker.process.send_signal(signal.SIGCONT)
                process.stdin.write(b'\n')
                process.stdin.flush()
                self.assertEqual(read_line(process.stderr), after.encode())
                if after == in_step:
                    # Every text the broker took came whole, then the one sent afterwards.
                    while True:
                        frame = peer.read()
                        if frame[2] != text[0].encode() * text[1] + b'\0':
                            break
                    self.assertEqual(frame[::2], (SIGNAL, b'after\0'))
                else:
                    # The broker has dropped the client and passed nothing of the cut text on.
                    self.assertEqual(peer.frames_until_gone(process.pid), [])
                self.finish(process)



class Arrival(unittest.TestCase):
    """A script that attaches and then waits gets a broadcast that another tool sent after the
    attach, also when the broker learns of the two at once: it is stopped while the script
    attaches (the hello awaits no answer) and the peer broadcasts, and then runs on."""

    def test_a_broadcast_sent_after_the_attach_is_received(self):
        broker = Broker()
        self.addCleanup(broker.close)
        self.addCleanup(broker.process.send_signal, signal.SIGCONT)
        peer = Peer(broker)
        self.addCleanup(peer.close)
        for round in range(10):
            text = f'round {round}'.encode()
            broker.process.send_signal(signal.SIGSTOP)
            # WNOWAIT: an end is left for Popen to collect.
            stopped = os.waitid(os.P_PID, broker.process.pid,
                                os.WSTOPPED | os.WEXITED | os.WNOWAIT)
            self.assertEqual(stopped.si_code, os.CLD_STOPPED)
            process = child(self, broker, '''
                import dune
                dune.attach()
                print('attached', flush=True)
                print(dune.receive(1), flush=True)
                dune.detach()
            ''')
            self.assertEqual(read_line(process.stdout), b'attached')
            peer.send(SIGNAL, text + b'\0')
            broker.process.send_signal(signal.SIGCONT)
            try:
                self.assertEqual(read_line(process.stdout), b'Got signal "' + text + b'"')
            except AssertionError as error:
                self.fail(f'{text.decode()}: {error}; {broker.state()}')
            self.assertEqual(read_line(process.stdout), text)
            out, err = process.communicate(timeout=DEADLINE)
            self.assertEqual((process.returncode, err), (0, b''))
            self.assertEqual(peer.frames_until_gone(process.pid), [(STOPPED, process.pid, b'')])


class FullSocket(unittest.TestCase):
    """A broker that does not read (stopped after the module attached): the script fills the
    socket with texts until a send blocks and Ctrl-C ends it, then leaves or ends."""

    FILL = textwrap.dedent(r"""
        import os, signal, sys, dune

        def report(line):
            sys.stderr.write(line + '\n')
            sys.stderr.flush()

        def outcome(error):
            return repr(error) if isinstance(error, dune.DuneError) else type(error).__name__

        dune.attach()
        dune.send('registered')
        report('attached')
        sys.stdin.readline()
        # The module's lines, one per text, go where they cannot block the script.
        os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
        report('sending')
        try:
            while True:
                dune.send('x' * 100)
        except KeyboardInterrupt:
            report('full')
    """)

    def full(self, then):
        """A child that has filled the socket of a stopped broker and runs the script `then`;
        the broker and a peer on it."""
        broker = Broker()
        self.addCleanup(broker.close)
        self.addCleanup(broker.process.send_signal, signal.SIGCONT)
        peer = Peer(broker)
        self.addCleanup(peer.close)
        process = child(self, broker, self.FILL + textwrap.dedent(then))
        self.assertEqual(read_line(process.stderr), b'attached')
        self.assertEqual(peer.read()[::2], (SIGNAL, b'registered\0'))
        broker.process.send_signal(signal.SIGSTOP)
        wait_state(broker.process.pid, 'T')
        process.stdin.write(b'\n')
        process.stdin.flush()
        self.assertEqual(read_line(process.stderr), b'sending')
        wait_sleeping(process.pid)
        process.send_signal(signal.SIGINT)
        self.assertEqual(read_line(process.stderr), b'full')
        return broker, peer, process

    def assert_left_unsaid(self, broker, peer, pid):
        """Once the broker reads again it has the texts it took and the end of the connection,
        and no tool-stopped notice."""
        broker.process.send_signal(signal.SIGCONT)
        filler = (SIGNAL, pid, b'x' * 100 + b'\0')
        try:
            frames = peer.frames_until_gone(pid)
        except (AssertionError, OSError) as error:
            self.fail(f'the peer lost its connection ({error!r}); {broker.state()}')
        self.assertEqual([frame for frame in frames if frame != filler], [])

    def test_detach_ended_by_a_signal(self):
        # what ends the waiting detach, what the script sees
        table = [
            ('SIGINT', 'KeyboardInterrupt'),
            ('SIGUSR1 whose handler sends', "DuneError('Send in progress')"),
        ]
        for cause, seen in table:
            with self.subTest(cause=cause):
                handler = cause.startswith('SIGUSR1')
                broker, peer, process = self.full(f"""
                    if {handler}:
                        signal.signal(signal.SIGUSR1, lambda *_: dune.send('from the handler'))
                    report('detaching')
                    try:
                        dune.detach()
                        report('detached')
                    except BaseException as e:
                        report(outcome(e))
                    # Detached: what uses the connection says so.
                    for call, arguments in [(dune.detach, ()), (dune.send, ('text',)),
                                            (dune.receive, (0,)), (dune.receive, (1,))]:
                        try:
                            call(*arguments)
                            report('done')
                        except dune.DuneError as e:
                            report(outcome(e))
                    sys.stdin.readline()
                    dune.attach()
                    dune.send('again')
                """)
                self.assertEqual(read_line(process.stderr), b'detaching')
                wait_sleeping(process.pid)
                process.send_signal(signal.SIGUSR1 if handler else signal.SIGINT)
                self.assertEqual(read_line(process.stderr), seen.encode())
                self.assertEqual(read_line(process.stderr), b"DuneError('not yet connected')")
                for call in ('send', 'receive(0)', 'receive(1)'):
                    self.assertEqual(read_line(process.stderr), b"DuneError('Not attached')", call)
                # The connection is closed while the script still runs; it can attach anew.
                self.assert_left_unsaid(broker, peer, process.pid)
                process.stdin.write(b'\n')
                process.stdin.flush()
                self.assertEqual(peer.read()[::2], (SIGNAL, b'again\0'))
                out, err = process.communicate(timeout=DEADLINE)
                self.assertEqual(process.returncode, 0, err)

    def test_end_of_the_script(self):
        # how the script ends, the interpreter's exit status
        table = [
            ('it returns', 0),
            ('KeyboardInterrupt', -signal.SIGINT),
        ]
        for end, status in table:
            with self.subTest(end=end):
                broker, peer, process = self.full(f"""
                    if {end == 'KeyboardInterrupt'}:
                        raise KeyboardInterrupt
                """)
                # The exit hook gives the broker a while, then closes the connection.
                process.communicate(timeout=DEADLINE)
                self.assertEqual(process.returncode, status)
                self.assert_left_unsaid(broker, peer, process.pid)

if __name__ == '__main__':
    unittest.main()
