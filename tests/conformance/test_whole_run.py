"""whole_run.py, the test of a whole conformance run, on its broker.log: a run whose verdicts all
agree passes when its brokers wrote their ready lines and ends and nothing else, and fails,
showing the line, when one of them said a fault besides. The run is a stand-in that passes at
once (logged_run.py); the lanes' logs are what real brokers wrote, started and ended here."""

import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tests", "support"))
from broker_env import broker_environment  # noqa: E402
from deadline import DEADLINE  # noqa: E402
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tests", "suites"))
from program import Program  # noqa: E402

BROKER = os.environ.get("QRV_BROKER", "")
WHOLE_RUN = os.path.join(HERE, "whole_run.py")
LOGGED_RUN = os.path.join(HERE, "logged_run.py")
EXPECTED = os.path.join(SOURCE_ROOT, "conformance", "exchange-expected.tsv")
# The broker's frame header (kind, data length, sender, receiver, time stamp) and its hello.
HEADER = struct.Struct(">5i")
HELLO = 1111
# What a broker says of a connection of this process that ends three bytes into its first frame.
CUT = (f"qrvbroker: the connection of process {os.getpid()} ended in the middle of a message (3 of the 20 "
       "bytes of its header); it is lost")


class BrokerLog(unittest.TestCase):
    def setUp(self):
        self.assertTrue(BROKER, "run through CTest, which names the broker (QRV_BROKER)")
        self.top = tempfile.mkdtemp(prefix="qrv-wr-")
        self.addCleanup(shutil.rmtree, self.top, True)
        self.lanes = 0

    def lane(self, ending, client=False, cut=False):
        """The log of a lane's broker, its standard output and error from its start to its end
        by the signal `ending`: with a client that said hello when it ends (client), and a
        connection cut in the middle of a frame before (cut), each said by the broker before
        the end is sent."""
        self.lanes += 1
        directory = os.path.join(self.top, str(self.lanes))
        os.mkdir(directory)
        broker = Program([BROKER], broker_environment(directory), directory)
        self.addCleanup(broker.kill)
        ready = broker.read_until("ready ")
        self.assertIsNotNone(ready, broker.all)
        path = ready.split()[-1]
        if cut:
            with socket.socket(socket.AF_UNIX) as connection:
                connection.connect(path)
                connection.sendall(b"\0\0\0")
            self.assertIsNotNone(broker.read_until(CUT), broker.all)
        if client:
            connection = socket.socket(socket.AF_UNIX)
            self.addCleanup(connection.close)
            connection.settimeout(DEADLINE)
            connection.connect(path)
            connection.sendall(HEADER.pack(HELLO, 1, 0, 0, 0) + b"7")
            # The broker's answer to the hello, once it has registered the client.
            self.assertEqual(HEADER.unpack(connection.recv(HEADER.size, socket.MSG_WAITALL))[0], HELLO + 100)
        broker.proc.send_signal(ending)
        self.assertEqual(broker.wait(), 0, broker.all)
        broker.kill()
        log = os.path.join(directory, "broker.log")
        with open(log, "w", encoding="utf-8") as f:
            f.write(broker.all)
        return log

    def whole_run(self, lanes):
        """whole_run.py's status and output for a passing run whose lanes' brokers wrote these
        logs; the run's broker.log."""
        out = os.path.join(self.top, "run")
        run = subprocess.run([sys.executable, "-B", WHOLE_RUN, LOGGED_RUN, EXPECTED, self.top, out],
                             env=dict(os.environ, QRV_LOGGED_RUN_BROKER_LOGS=":".join(lanes)),
                             capture_output=True, text=True, timeout=DEADLINE)
        with open(os.path.join(out, "broker.log"), encoding="utf-8") as f:
            return run.returncode, run.stdout + run.stderr, out, f.read()

    def test_a_fault_line_among_ready_lines_and_ends_fails_the_run_and_is_shown(self):
        ends = [r"qrvbroker: SIGTERM received; ending",
                r"qrvbroker: SIGINT received; ending, which disconnects client \d+"]
        disk = "disk: at most 0.1 MB at once\n"
        # (what, whether a lane's broker said the fault, the check's word)
        cases = [
            ("ready lines and ends", False, disk),
            ("one fault line", True, disk + "the run's broker.log holds 1 line besides the brokers' ready lines and "
                                          f"ends:\n  {CUT}\n"),
        ]
        for what, fault, said in cases:
            with self.subTest(what):
                lanes = [self.lane(signal.SIGTERM, cut=fault), self.lane(signal.SIGINT, client=True)]
                status, output, out, log = self.whole_run(lanes)
                # Two lanes' ready lines and ends, and the fault where it was said.
                self.assertRegex(log, "^" + "".join(rf"ready \d+ 0 \S+\n{cut}{end}\n" for cut, end in
                                                    zip((re.escape(CUT) + "\n" if fault else "", ""), ends)) + "$")
                if fault:
                    self.assertEqual((status, output), (1, said + f"the run's files are kept in {out}\n"))
                else:
                    self.assertEqual((status, output), (0, said))


if __name__ == "__main__":
    unittest.main()
