"""The stand-in front end (platform/frontend/qrv_frontend.py) with a stand-in
simulator: the descriptors it passes, the monitor commands, the lines both
ways, and how the simulator ends."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FRONTEND = os.environ.get("QRV_FRONTEND",
                          os.path.join(HERE, "..", "..", "..", "platform", "frontend",
                                       "qrv_frontend.py"))
SIMULATOR = os.path.join(HERE, "fake_simulator.py")
DEADLINE = 60  # for a test to see the front end end; far beyond what it takes


def front_end(*arguments, options=()):
    return [sys.executable, FRONTEND, *options, SIMULATOR, *arguments]


class FrontEnd(unittest.TestCase):
    def run_front_end(self, text, *arguments, options=()):
        return subprocess.run(front_end(*arguments, options=options), input=text.encode(),
                              capture_output=True, timeout=DEADLINE)

    def test_lines_both_ways_and_the_end(self):
        result = self.run_front_end("SETUP 0 1 0 0 (. 1 0 party1 .)\nAAL_RELEASE_IND 0 1 0 0\n",
                                    "echo", "x", "y")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines(), [
            "args: echo x y",
            "echo: SETUP 0 1 0 0 (. 1 0 party1 .)",
            "echo: AAL_RELEASE_IND 0 1 0 0",
            "end of pipe",
            "monitor: Start-Env,Go-Forever,,Go,Exit",
        ])

    def test_lines_from_a_file(self):
        # A file of lines given as the input is read as a pipe is.
        with open(os.path.join(self.tmp(), "lines"), "w+b") as lines:
            lines.write(b"SETUP 0 1 0 0 (. 1 0 party1 .)\n")
            lines.seek(0)
            result = subprocess.run(front_end("echo"), stdin=lines, capture_output=True,
                                    timeout=DEADLINE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines(), [
            "args: echo", "echo: SETUP 0 1 0 0 (. 1 0 party1 .)", "end of pipe",
            "monitor: Start-Env,Go-Forever,,Go,Exit"])

    def tmp(self):
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory, True)
        return directory

    def test_commands_given(self):
        result = self.run_front_end("", "echo",
                                    options=("--command", "Set-Trace 0", "-c", "Go-Forever"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines(), [
            "args: echo", "end of pipe", "monitor: Set-Trace 0,Go-Forever,,Go,Exit"])

    def test_a_simulator_that_does_not_end_is_killed(self):
        result = self.run_front_end("a\n", "stubborn", options=("--deadline", "0.5"))
        self.assertEqual(result.returncode, 128 + 9)
        # Only the kill is certain: on a loaded machine the simulator may not
        # even have written its first line within half a second.
        self.assertIn(b"did not end within 0.5 s; killed", result.stderr)

    def test_a_simulator_that_ends_ends_the_front_end(self):
        # The front end's input stays open: the simulator's end alone ends it.
        with subprocess.Popen(front_end("quit", "3"), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            status = process.wait(timeout=DEADLINE)
            self.assertEqual(process.stdout.read().decode(), "args: quit 3\n")
            process.stdin.close()
        self.assertEqual(status, 3)


if __name__ == "__main__":
    unittest.main()
