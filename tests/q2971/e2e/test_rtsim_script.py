"""The README's session on the broker: config/rtsim_call.py, run as a user runs it, drives a
call through xchrig_rtsim and the real qrvbroker; what it prints is rtsim_call.out (the
simulator's process id written NODE), which the README shows. A script that waits when a tool
leaves the broker gets DuneError "Nasty Message".
"""
import os
import subprocess
import sys
import unittest

import test_realtime_sim

from simkit import DEADLINE, environment

RTSIM = os.environ.get('QRV_XCHRIG_RTSIM', '')
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', '..', '..', 'config', 'rtsim_call.py')


class RtsimScript(test_realtime_sim.BrokerTest):
    program = RTSIM

    def running_sim(self):
        """The simulator with the monitor commands the README gives, running; its trace off,
        so that its output stays small."""
        sim = self.sim()
        sim.command('Set-Trace 0')
        sim.command('Start-QRV-Env')
        sim.write('Go-Forever\n')
        return sim

    def script(self, *args):
        env = environment(self.broker.directory)
        env['PYTHONPATH'] = os.environ['QRV_DUNE_DIR']
        return subprocess.run([sys.executable, *args], stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=DEADLINE, env=env)

    def test_the_call_as_the_readme_shows_it(self):
        sim = self.running_sim()
        done = self.script(SCRIPT)
        self.assertEqual(done.stderr, b'')
        self.assertEqual(done.returncode, 0)
        with open(os.path.join(HERE, 'rtsim_call.out'), 'rb') as f:
            wanted = f.read().replace(b'NODE', str(sim.process.pid).encode())
        self.assertEqual(done.stdout.decode('latin-1'), wanted.decode('latin-1'))

    def test_the_readme_shows_the_output(self):
        with open(os.path.join(HERE, 'rtsim_call.out')) as f:
            shown = ''.join('    ' + line for line in f)
        with open(os.path.join(HERE, '..', '..', '..', 'README.md')) as f:
            readme = f.read()
        self.assertIn('\n\n' + shown + '\n', readme)
        self.assertIn('    PYTHONPATH=$PWD/build/module python3 config/rtsim_call.py\n', readme)

    def test_a_tool_that_leaves_ends_a_waiting_receive(self):
        self.running_sim()
        # A second tool attaches and leaves while the script waits.
        process = subprocess.Popen(
            [sys.executable, '-c', 'import dune\n'
             'dune.attach()\n'
             'print("waiting", flush=True)\n'
             'try:\n'
             '    dune.receive(1)\n'
             'except dune.DuneError as e:\n'
             '    print(repr(e))\n'],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            env={**environment(self.broker.directory),
                 'PYTHONPATH': os.environ['QRV_DUNE_DIR']})
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        self.assertEqual(process.stdout.readline(), b'waiting\n')
        left = self.script('-c', 'import dune; dune.attach(); dune.detach()')
        self.assertEqual(left.returncode, 0, left.stderr)
        out, _ = process.communicate(timeout=DEADLINE)
        self.assertEqual(out, b"DuneError('Nasty Message')\n")


if __name__ == '__main__':
    unittest.main()
