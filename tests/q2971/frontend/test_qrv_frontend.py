"""The stand-in front end (platform/frontend/qrv_frontend.py) with a stand-in
simulator: the descriptors it passes, the monitor commands, the lines both
ways and one at a time, the lines for the monitor, the stops at a report,
and how the simulator ends."""

import fcntl
import importlib.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from deadline import DEADLINE  # noqa: E402
from processes import peak_resident, stat_of  # noqa: E402
from waiting import unread, until  # noqa: E402

FRONTEND = os.environ.get("QRV_FRONTEND",
                          os.path.join(HERE, "..", "..", "..", "platform", "frontend",
                                       "qrv_frontend.py"))
SIMULATOR = os.path.join(HERE, "fake_simulator.py")
LINES_NOT_GIVEN = 3  # the front end's status for a session that ended with lines not given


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
                        until(lambda: unread(process.stdin.fileno()) == 0,
                              "the front end reading its input")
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

    def test_a_long_monitor_line_passed_on_as_it_comes(self):
        """A line of 64 MiB of the monitor's output, as a monitor that lists a long value
        writes it: it comes out whole, and the front end's memory stays below the line's size
        (it looks at each piece once, as it passes it on, and keeps no more of the line than a
        report's first line needs); the session then ends as any does."""
        size = 64
        with subprocess.Popen(front_end("line", str(size)), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            err = process.stderr.fileno()
            got, end = 0, time.monotonic() + DEADLINE
            while True:
                if not select.select([err], [], [], max(0, end - time.monotonic()))[0]:
                    raise AssertionError("the line has not come out within %d s" % DEADLINE)
                chunk = os.read(err, 1 << 20)
                self.assertTrue(chunk, "the front end ended before the line's end")
                newline = chunk.find(b"\n")
                if newline >= 0:
                    got += newline
                    break
                got += len(chunk)
            memory = peak_resident(process.pid)
            output, _ = process.communicate(b"", timeout=DEADLINE)
        self.assertEqual(got, size << 20)
        self.assertLess(memory, size << 20)
        self.assertEqual(process.returncode, 0)
        self.assertTrue(output.endswith(b"monitor: Start-Env,Go-Forever,,Exit\n"), output[-200:])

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


def children(pid):
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return [int(child) for child in f.read().split()]


def state(pid):
    """The state letter of a process ("Z" once it has ended, unreaped), None once reaped."""
    fields = stat_of(pid)
    return fields and fields[0]


def read_until(fd, wanted):
    """Reads fd until `wanted` has come; what came."""
    got = b""
    end = time.monotonic() + DEADLINE
    while wanted not in got:
        if not select.select([fd], [], [], max(0, end - time.monotonic()))[0]:
            raise AssertionError("no %r within %d s; so far %r" % (wanted, DEADLINE, got[-500:]))
        chunk = os.read(fd, 65536)
        if not chunk:
            raise AssertionError("no %r before the end; so far %r" % (wanted, got[-500:]))
        got += chunk
    return got


class Ends(unittest.TestCase):
    """How the session's end takes what the simulator wrote last, ends on a reader gone while
    nothing more comes, and on a signal while the rest of the simulator's group ends."""

    def test_what_the_simulator_wrote_before_its_end(self):
        # The simulator writes more than one read takes into both its pipes and ends, all while
        # the front end is stopped: it learns of the end and of the output in one wake, and
        # copies everything after the end all the same.
        count = 30000
        with subprocess.Popen(front_end("burst", str(count)), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            self.assertEqual(read_until(process.stdout.fileno(), b"\n"),
                             b"args: burst %d\n" % count)
            simulator = children(process.pid)[0]
            os.kill(process.pid, signal.SIGSTOP)
            os.kill(simulator, signal.SIGUSR1)
            until(lambda: state(simulator) == "Z", "the simulator ended")
            os.kill(process.pid, signal.SIGCONT)
            output, err = process.communicate(timeout=DEADLINE)
            status = process.returncode
        lines = b"".join(b"burst: %d\n" % i for i in range(count))
        self.assertEqual(status, 0, err[-2000:])
        self.assertEqual(output, lines)
        self.assertEqual(err, lines + b"qrv_frontend: the simulator has ended by itself with "
                         b"status 0\n")

    def test_a_reader_gone_while_nothing_more_comes(self):
        # Everything the simulator writes is in the front end, kept for a reader that reads
        # none of it; the reader goes, with the input still open: the failed write of what is
        # kept ends the session.
        reads, writes = os.pipe()
        with subprocess.Popen(front_end("flood", "30000"), stdin=subprocess.PIPE, stdout=writes,
                              stderr=subprocess.PIPE) as process:
            os.close(writes)
            read_until(process.stderr.fileno(), b"flooded\n")
            simulator = children(process.pid)[0]
            # The simulator's pipe is empty: the front end has read all of it.
            with open("/proc/%d/cmdline" % simulator) as f:
                lines_fd = int(f.read().split("\0")[3])  # python3 SCRIPT RFD WFD ...
            pipe = os.open("/proc/%d/fd/%d" % (simulator, lines_fd), os.O_RDONLY | os.O_NONBLOCK)
            try:
                until(lambda: unread(pipe) == 0, "the simulator's lines read")
            finally:
                os.close(pipe)
            os.close(reads)
            status = process.wait(timeout=DEADLINE)
            told = [line for line in process.stderr.read().decode().splitlines()
                    if line.startswith("qrv_frontend")]
            process.stdin.close()
        self.assertEqual(status, LINES_NOT_GIVEN)
        self.assertEqual(told, ["qrv_frontend: the output's reader has gone; ending the session"])

    def test_a_signal_cuts_the_end_of_the_group(self):
        # The simulator leaves a child in its group that takes SIGTERM, the first signal of the
        # group's end, by sending the front end SIGINT: the front end kills the group at once,
        # and its status says the signal.
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory, True)
        leader = os.path.join(directory, "leader")
        with open(leader, "w") as f:
            f.write("#!%s\n"
                    "import os, signal, sys\n"
                    "front_end = os.getppid()\n"
                    "if os.fork() == 0:\n"
                    "    signal.signal(signal.SIGTERM,\n"
                    "                  lambda *_: os.kill(front_end, signal.SIGINT))\n"
                    "    os.write(2, b'child: %%d\\n' %% os.getpid())\n"
                    "    while True:\n"
                    "        signal.pause()\n"
                    "os.execv(sys.executable, [sys.executable, %r] + sys.argv[1:])\n"
                    % (sys.executable, SIMULATOR))
        os.chmod(leader, 0o700)
        with subprocess.Popen([sys.executable, FRONTEND, leader, "echo"],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE) as process:
            child = int(read_until(process.stderr.fileno(), b"\n").split()[1])
            process.stdin.close()
            status = process.wait(timeout=DEADLINE)
            process.stdout.read()
            process.stderr.read()
        until(lambda: state(child) is None or state(child) == "Z", "the child ended")
        self.assertEqual(status, 128 + signal.SIGINT)

    def test_a_line_after_output_dropped_mid_line(self):
        # The front end's standard error, a pipe of one page, has room for a few bytes: of the
        # trace lines given only as many are written, the rest kept; the reader then takes what
        # the pipe holds, and a flush writes a page more. Once what is kept is dropped, the front
        # end's own line goes after the last byte written, so on a line of its own when that
        # byte ends no line, whether the first write or a flush wrote it. (A reader must take
        # bytes between the front end's last write and its line to see this through the
        # program, which no test can bring about without a race: the front end's module is
        # driven here over a real pipe.)
        found = importlib.util.spec_from_file_location("qrv_frontend_module", FRONTEND)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        # Lines of 11 bytes: a pipe merges into its last page what the write has over whole
        # pages (its length modulo 4096), when that page has room for it, and no more.
        # the lines; the room left in the pipe, as much as the first write takes; whether a
        # flush follows it; the last bytes written; the front end's line after them
        table = [
            (745, 3, False, b"tra", b"\nqrv_frontend: dropped\n"),
            # The first write ends a line, the flush's page does not.
            (4097, 11, True, b"trac", b"\nqrv_frontend: dropped\n"),
            # The first write ends no line, the flush's page, the rest of the lines, does.
            (373, 7, True, b"line\n", b"qrv_frontend: dropped\n"),
        ]
        for count, room, flushed, last, said in table:
            with self.subTest(count=count, flushed=flushed):
                lines = b"trace line\n" * count
                reads, writes = os.pipe()
                self.addCleanup(os.close, reads)
                self.addCleanup(os.close, writes)
                fcntl.fcntl(writes, fcntl.F_SETPIPE_SZ, 4096)
                size = fcntl.fcntl(writes, fcntl.F_GETPIPE_SZ)
                os.write(writes, b"-" * (size - room))
                module.ERR = module.Output(writes, "standard error")
                module.ERR.write(lines)
                self.assertTrue(module.ERR.waiting)
                written = os.read(reads, size)
                self.assertEqual(written, b"-" * (size - room) + lines[:room])
                if flushed:
                    module.ERR.flush()
                    written = os.read(reads, size)
                    self.assertEqual(written, lines[room:room + size])
                self.assertTrue(written.endswith(last), written[-20:])
                module.ERR.drop()
                module.say("dropped")
                self.assertEqual(os.read(reads, size), said)

    def test_help_to_an_output_that_cannot_be_written(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([sys.executable, FRONTEND, "--help"], stdin=subprocess.DEVNULL,
                                    stdout=full, stderr=subprocess.PIPE, timeout=DEADLINE)
        self.assertEqual(result.returncode, LINES_NOT_GIVEN)
        self.assertEqual(result.stderr, b"qrv_frontend: the output cannot be written (No space "
                         b"left on device)\n")

if __name__ == "__main__":
    unittest.main()
