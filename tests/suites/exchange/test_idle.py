"""Suite_Exchange and xchrig_sim as a conformance run starts them (a qrvbroker in a private
directory, the suite, then the simulator with its command file and its input closed), with
nothing to do: before a test case, and after one. The simulator, the suite and the broker wait
for their inputs without using the processor; a test case runs at once when it is asked for;
and when the broker dies the suite and the simulator end by themselves."""

import os
import shutil
import signal
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from program import Program, broker_environment  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
BUILD = os.environ.get("QRV_CONF_BUILD", "")
# At most this much processor time in two seconds of idle wall time.
IDLE_CPU_SECONDS = 0.05


def cpu_seconds(pid):
    """utime + stime of a process, in seconds."""
    with open(f"/proc/{pid}/stat", encoding="utf-8") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_in_two_seconds(pids):
    """The processor time each process uses in the same two seconds of wall time. The two seconds
    are the measurement itself, not a wait for something to happen."""
    before = [cpu_seconds(pid) for pid in pids]
    time.sleep(2)
    return [cpu_seconds(pid) - b for pid, b in zip(pids, before)]


@unittest.skipUnless(BUILD, "run through CTest, which names the build")
class Idle(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="qrv-idle-")
        self.programs = []
        self.env = broker_environment(self.dir)

    def tearDown(self):
        for program in self.programs:
            program.kill()
        shutil.rmtree(self.dir, ignore_errors=True)

    def start(self, argv, cwd, stdin_text=""):
        program = Program(argv, self.env, cwd, stdin_text)
        self.programs.append(program)
        return program

    def assertIdle(self, named):
        used = cpu_in_two_seconds([program.pid for program in named.values()])
        for (name, _), seconds in zip(named.items(), used):
            self.assertLessEqual(seconds, IDLE_CPU_SECONDS, f"the {name} used {seconds:.2f} s of processor time")

    def test_with_nothing_to_do_they_wait_without_the_processor_and_end_with_their_broker(self):
        broker = self.start([os.path.join(BUILD, "platform", "qrvbroker", "qrvbroker")], self.dir)
        ready = broker.read_until("ready ")
        self.assertIsNotNone(ready, "no ready line from the broker")
        self.env["qrvpostpid"] = ready.split()[1]
        suite_dir = os.path.join(self.dir, "suite")
        os.mkdir(suite_dir)
        shutil.copyfile(os.path.join(SOURCE_ROOT, "suites", "exchange", "pixit.ttp"),
                        os.path.join(suite_dir, "pixit.ttp"))
        self.env["QRV_L3LOG"] = os.path.join(self.dir, "L3.log")
        suite = self.start([os.path.join(BUILD, "suites", "exchange", "suite_exchange")], suite_dir)
        self.assertIsNotNone(suite.read_until("<ETS>"), suite.text)
        with open(os.path.join(SOURCE_ROOT, "config", "suite_exchange.com"), encoding="utf-8") as f:
            commands = f.read()
        simulator = self.start([os.path.join(BUILD, "q2931", "system", "xchrig_sim")], SOURCE_ROOT, commands)
        simulator.close_input()
        self.assertIsNotNone(simulator.read_until("Handling of VORN communication started"), simulator.text)
        everyone = {"simulator": simulator, "suite": suite, "broker": broker}
        self.assertIdle(everyone)

        suite.write("run L3MN_14_01\n")
        case = suite.read_until("</TC>")
        self.assertIsNotNone(case, suite.text)
        self.assertIn("<VERDICT>\nPASS\n</VERDICT>", case)
        self.assertIdle(everyone)

        broker.proc.send_signal(signal.SIGKILL)
        self.assertIsNotNone(simulator.read_until("Lost contact with QRV. Terminating ..."), simulator.text)
        self.assertEqual(simulator.wait(), 0)
        self.assertIsNotNone(suite.read_until("Lost contact with the broker"), suite.text)
        self.assertIsNotNone(suite.read_until("</ETS>"), suite.text)
        self.assertEqual(suite.wait(), 1)


if __name__ == "__main__":
    unittest.main()
