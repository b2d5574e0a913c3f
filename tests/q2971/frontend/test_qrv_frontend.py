"""The stand-in front end (platform/frontend/qrv_frontend.py) with a stand-in
simulator: the descriptors it passes, the monitor commands, the lines both
ways and one at a time, the lines for the monitor, the stops at a report,
and how the simulator ends."""

import fcntl
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FRONTEND = os.environ.get("QRV_FRONTEND",
                          os.path.join(HERE, "..", "..", "..", "platform", "frontend",
                                       "qrv_frontend.py"))
SIMULATOR = os.path.join(HERE, "fake_simulator.py")
DEADLINE = 60  # for a test to see the front end end; far beyond what it takes
LINES_NOT_GIVEN = 3  # the front end's status for a session that ended with lines not given


def front_end(*arguments, options=()):
    return [sys.executable, FRONTEND, *options, SIMULATOR, *arguments]


def read(fd):
    """Waits until the reader of the pipe whose writing end is fd has read all it holds."""
    end = time.monotonic() + DEADLINE
    while struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0]:
        if time.monotonic() > end:
            raise AssertionError("the front end does not read its input")
        select.select([], [], [], 0.001)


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
            "monitor: Start-Env,Go-Forever,,Exit",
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
            "monitor: Start-Env,Go-Forever,,Exit"])

    def tmp(self):
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory, True)
        return directory

    def test_commands_given(self):
        result = self.run_front_end("", "echo",
                                    options=("--command", "Set-Trace 0", "-c", "Go-Forever"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines(), [
            "args: echo", "end of pipe", "monitor: Set-Trace 0,Go-Forever,,Exit"])

    def test_lines_one_at_a_time(self):
        # Fifty lines in one write reach the simulator one read each, the next once the
        # simulator has said it has nothing to do; a last line without its newline is a line.
        lines = ["NOTIFY 0 0 0 0 (. %d 0 .)" % i for i in range(50)]
        result = self.run_front_end("\n".join(lines), "echo")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines(),
                         ["args: echo"] + ["echo: " + line for line in lines]
                         + ["end of pipe", "monitor: Start-Env,Go-Forever,,Exit"])

    def test_lines_for_the_monitor(self):
        # options; input; the lines the simulator got; the monitor's commands between the
        # front end's own at the start and at the end
        table = [
            ((), ":Set-Trace 0\nA\n::x\n", ["A"], ["Set-Trace 0", ":x"]),
            (("--marker", "!!"), "!!List-Process\n:x\n!y\n", [":x", "!y"], ["List-Process"]),
            (("--marker", ""), ":x\n", [":x"], []),
            (("--marker", "€"), "€List-Process\nA\n", ["A"], ["List-Process"]),
            # a carriage return ends no line for the monitor
            ((), ":Set-Trace 0\r\nA\n", ["A"], ["Set-Trace 0"]),
        ]
        for options, text, lines, commands in table:
            with self.subTest(options=options, text=text):
                result = subprocess.run(front_end("echo", options=options),
                                        input=text.encode("utf-8"), capture_output=True,
                                        timeout=DEADLINE)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.decode().splitlines(), [
                    "args: echo", *("echo: " + line for line in lines), "end of pipe",
                    "monitor: " + ",".join(["Start-Env", "Go-Forever", "", *commands, "Exit"])])

    def test_lines_in_any_pieces(self):
        # The same input in one write, and in pieces of 7 bytes and of 1 each read by the front
        # end before the next is written, reaches the simulator and its monitor as the same
        # lines: an empty one, a carriage return kept for the simulator and taken off for the
        # monitor, a line longer than the link takes cut to what its refusal needs, a last line
        # without its newline.
        text = ("A\n\nB\r\n:Set-Trace 0\n" + "C" * 1500 + "\n:x\r\nD\n::y\n"
                + "F" * 1100 + "\nE")
        lines = ["A", "", "B\r", "C" * 1023, "D", "F" * 1023, "E"]
        expected = (["args: echo"] + ["echo: " + line for line in lines]
                    + ["end of pipe", "monitor: Start-Env,Go-Forever,,Set-Trace 0,x,:y,Exit", ""])
        for piece in (None, 7, 1):
            with self.subTest(piece=piece):
                with subprocess.Popen(front_end("echo"), stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
                    data = text.encode()
                    for at in range(0, len(data), piece or len(data)):
                        process.stdin.write(data[at:at + (piece or len(data))])
                        process.stdin.flush()
                        read(process.stdin.fileno())
                    process.stdin.close()
                    status = process.wait(timeout=DEADLINE)
                    output = process.stdout.read().decode()
                    process.stderr.read()
                self.assertEqual(status, 0)
                self.assertEqual(output.split("\n"), expected)

    def test_a_stop_at_a_report_is_told_and_resumed(self):
        # Also after a line of the monitor's output of 3 MiB.
        for mode in (("echo",), ("line", "3")):
            with self.subTest(mode=mode):
                result = self.run_front_end(
                    "stop Warning in SDL Output of signal party_killed\nB\n", *mode)
                self.assertEqual(result.returncode, 0, result.stderr[-2000:])
                self.assertEqual(result.stdout.decode().splitlines(), [
                    "args: " + " ".join(mode),
                    "echo: stop Warning in SDL Output of signal party_killed", "echo: B",
                    "end of pipe", "monitor: Start-Env,Go-Forever,Go-Forever,,Exit"])
                told = [line for line in result.stderr.decode().splitlines()
                        if line.startswith("qrv_frontend")]
                self.assertEqual(told, ['qrv_frontend: the simulator stopped at its monitor on '
                                        '"Warning in SDL Output of signal party_killed"; resumed '
                                        'with Go-Forever'])

    def test_a_stop_kept_until_the_user_resumes(self):
        # With --stop the line after the stop waits until a monitor line resumes the
        # simulator: it never reaches a stopped simulator.
        with subprocess.Popen(front_end("echo", options=("--stop",)), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            process.stdin.write(b"stop Error in SDL Decision: Value is 3:\nB\n")
            process.stdin.flush()
            told = process.stderr.readline()
            while not told.startswith(b"qrv_frontend"):
                told = process.stderr.readline()
            self.assertEqual(told.decode(), 'qrv_frontend: the simulator stopped at its monitor'
                             ' on "Error in SDL Decision: Value is 3:"; kept stopped (lines '
                             'starting with ":" go to the monitor, ":Go-Forever" resumes it)\n')
            process.stdin.write(b":Go-Forever\n")
            process.stdin.flush()
            output = [process.stdout.readline() for _ in range(3)]
            # B is answered: the simulator has run; the end of the input now ends it.
            process.stdin.close()
            status = process.wait(timeout=DEADLINE)
            output = [line.decode() for line in output + process.stdout.readlines()]
        self.assertEqual(status, 0)
        self.assertEqual(output, ["args: echo\n",
                                  "echo: stop Error in SDL Decision: Value is 3:\n",
                                  "echo: B\n", "end of pipe\n",
                                  "monitor: Start-Env,Go-Forever,Go-Forever,,Exit\n"])

    def test_the_input_ending_while_kept_stopped(self):
        # No one is left to resume the simulator: it is ended at once, the lines not given
        # counted, and the session's status says so.
        result = self.run_front_end("stop W\nB\nC\n", "echo", options=("--stop",))
        self.assertEqual(result.returncode, LINES_NOT_GIVEN, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines(), [
            "args: echo", "echo: stop W", "end of pipe", "monitor: Start-Env,Go-Forever,,Exit"])
        self.assertIn(b"\nqrv_frontend: the input has ended with the simulator stopped at its "
                      b"monitor; ending it (2 lines not given)\n", result.stderr)

    def test_a_monitor_line_that_does_not_resume(self):
        # A command that gives the prompt again leaves the simulator stopped: the input's end
        # then ends it at once.
        with subprocess.Popen(front_end("echo", options=("--stop",)), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            process.stdin.write(b"stop W\nB\n")
            process.stdin.flush()
            told = process.stderr.readline()
            while not told.startswith(b"qrv_frontend"):
                told = process.stderr.readline()
            process.stdin.write(b":List-Process\n")
            process.stdin.flush()
            self.assertEqual(process.stderr.read(len(b"\nCommand : ")), b"\nCommand : ")
            process.stdin.close()
            status = process.wait(timeout=DEADLINE)
            output = process.stdout.read().decode().splitlines()
            told = process.stderr.read()
        self.assertEqual(status, LINES_NOT_GIVEN)
        self.assertEqual(output, ["args: echo", "echo: stop W", "end of pipe",
                                  "monitor: Start-Env,Go-Forever,List-Process,,Exit"])
        self.assertIn(b"qrv_frontend: the input has ended with the simulator stopped at its "
                      b"monitor; ending it (1 line not given)\n", told)

    def test_a_bad_command_line_is_one_line(self):
        directory = self.tmp()
        not_executable = os.path.join(directory, "not_executable")
        with open(not_executable, "w") as f:
            f.write("#!/bin/sh\n")
        no_interpreter = os.path.join(directory, "no_interpreter")
        with open(no_interpreter, "w") as f:
            f.write("#!%s -u\n" % os.path.join(directory, "python"))
        os.chmod(no_interpreter, 0o700)
        # the command line; the status; the front end's one line on standard error
        table = [
            ([os.path.join(directory, "missing")], 127, "missing: no such program"),
            ([no_interpreter], 127,
             "no_interpreter: interpreter not found: " + os.path.join(directory, "python")),
            ([not_executable], 126, "not_executable: cannot be run: Permission denied"),
            ([directory], 126, "cannot be run"),
            (["--deadline", "-1", SIMULATOR], 2, "the deadline '-1' is not a number of seconds"),
            (["--deadline", "nan", SIMULATOR], 2, "the deadline 'nan' is not a number"),
            (["--deadline", "inf", SIMULATOR], 2, "the deadline 'inf' is not a number"),
            (["--marker", "a\nb", SIMULATOR], 2, "is more than one line"),
            ([], 2, "no simulator given"),
        ]
        for arguments, status, told in table:
            with self.subTest(arguments=arguments):
                result = subprocess.run([sys.executable, FRONTEND, *arguments],
                                        stdin=subprocess.DEVNULL, capture_output=True,
                                        timeout=DEADLINE)
                self.assertEqual(result.returncode, status, result.stderr)
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("qrv_frontend: "), lines)
                self.assertIn(told, lines[0])
                self.assertEqual(result.stdout, b"")

    def test_no_deadline(self):
        # --deadline 0: the simulator may take as long as it takes; a clean session is not
        # killed.
        result = self.run_front_end("a\n", "echo", options=("--deadline", "0"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().splitlines()[-1],
                         "monitor: Start-Env,Go-Forever,,Exit")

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
