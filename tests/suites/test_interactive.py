"""The suites run by hand as README.md's section "Running a test suite" says: its commands, taken
from the README itself, followed in the README's order for each suite (Suite_Exchange against
xchrig_sim, Suite_Endpt against termrig_sim), on a qrvbroker of the test's own in a private qrvtmp,
each suite in a fresh run directory with its parameter file, its simulator with its command file
on standard input; the commands the README gives the suite are typed one after the other. The
test case passes with its messages received and the simulator's transitions run. Started the
other way round, the simulator says that it found no suite and runs alone, and the test case,
stopped by quit or by the end of the suite's input, is INCONC and not PASS. The README's commands
pasted at once wait for the run among them to end: a command typed once the test case has begun
stops it, and then the pasted quit runs."""

import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program import Program, broker_environment  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("QRV_CONF_BUILD", "")
SECTION = "## Running a test suite"
# The paragraph of the section that begins each suite's commands, and the test case the README
# runs there.
SUITES = {
    "exchange": ("`build/suites/exchange/suite_exchange` is Suite_Exchange", "L3MN_14_01", "xchrig_sim"),
    "endpt": ("`build/suites/endpt/suite_endpt` is Suite_Endpt", "L3MU_01_01", "termrig_sim"),
}
# The line that ends the suite's answer to each command the README has the user type.
ANSWERED = {"list": "</LIST>", "glist": "</GLIST>", "run": "</TC>", "quit": "</ETS>"}
# What the simulator says once it has looked for its suite: found (the link is up) or not.
PAIRED = "Handling of VORN communication started"
ALONE = "No contact with VORN."
# Where the suite programs are in a build.
SUITE_PROGRAMS = os.path.join("build", "suites", "")
# The conformance run's transcript of the same test case.
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "{side}", "golden",
                      "{case}.{simulator}.controller.txt")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def readme_part(start):
    """The text of the README's section on running a suite from the paragraph that begins with
    `start` to the next such paragraph or the section's end."""
    text = read(os.path.join(SOURCE_ROOT, "README.md"))
    section = text[text.index(SECTION + "\n"):]
    section = section[:section.find("\n## ", 1)]
    at = section.index(start)
    ends = [section.find(other, at + 1) for other, _, _ in SUITES.values()]
    return section[at:min([e for e in ends if e > at] + [len(section)])]


def code_blocks(part):
    """The README's commands, block by block: the lines indented by four blanks."""
    blocks, block = [], []
    for line in part.split("\n"):
        if line.startswith("    "):
            block.append(line[4:].rstrip())
        elif block and line.strip():
            blocks.append(block)
            block = []
    if block:
        blocks.append(block)
    return blocks


def flat(text):
    return " ".join(text.split())


def run_sh_program():
    """The program that ./run.sh runs, as its last line names it (a path in the build)."""
    found = re.search(r'^exec \./(build/\S+) "\$@"$', read(os.path.join(SOURCE_ROOT, "run.sh")), re.M)
    return found.group(1) if found else None


@unittest.skipUnless(BUILD, "run through CTest, which names the build")
class Interactive(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="qrv-interactive-")
        self.programs = []
        self.addCleanup(shutil.rmtree, self.top, True)

    def end_session(self):
        for program in self.programs:
            program.kill()
        self.programs = []

    def start(self, argv, cwd, stdin_file=None, stderr_file=None):
        program = Program(argv, self.env, cwd, stdin_file=stdin_file, stderr_file=stderr_file)
        self.programs.append(program)
        return program

    def follow(self, block):
        """Runs a block of the README's commands as a shell in the source root would, but for the
        run directories, which are made in the test's own directory; the program its last line
        starts, and the commands its comment gives it ("# then: a, b, c")."""
        place = ""  # where the commands are, relative to the source root
        started, commands = None, []
        for line in block:
            command, _, comment = line.partition("#")
            for step in command.split(" && "):
                words = step.split()
                if words[:3] == ["cmake", "--build", "build"]:
                    # The build is the test's: the target the README builds is in it.
                    self.assertEqual(words[3], "--target", line)
                    continue
                if words[:2] == ["mkdir", "-p"]:
                    os.makedirs(os.path.join(self.dir, place, words[2]), exist_ok=True)
                elif words[0] == "cp":
                    shutil.copy(os.path.join(SOURCE_ROOT, place, words[1]), os.path.join(self.dir, place, words[2]))
                elif words[0] == "cd":
                    place = os.path.normpath(os.path.join(place, words[1]))
                else:
                    self.assertIsNone(started, f"a second program in one block: {line}")
                    started = self.start_program(words, place)
            typed = re.match(r"\s*then: (.*)$", comment)
            if typed:
                commands = [c.strip() for c in typed.group(1).split(",")]
        self.assertIsNotNone(started, f"no program started by {block}")
        return started, commands

    def start_program(self, words, place):
        """The program of a README line: a path in the build (./run.sh: the simulator it runs),
        with standard input from a file of the source tree after `<`."""
        path = os.path.normpath(os.path.join(place, words[0]))
        if path == "run.sh":
            path = run_sh_program()
            self.assertIsNotNone(path, "run.sh names no program it runs")
            self.assertEqual(words[1:2], ["<"], "./run.sh is run with its input from a file")
        self.assertTrue(path.startswith("build" + os.sep), f"not a program of the build: {words[0]}")
        program = os.path.join(BUILD, path[len("build" + os.sep):])
        stdin_file = None
        if "<" in words:
            stdin_file = os.path.join(SOURCE_ROOT, place, words[words.index("<") + 1])
            words = words[:words.index("<")]
        # A run directory is the test's own; the source root is the source root.
        cwd = os.path.join(self.dir, place) if place else SOURCE_ROOT
        # A suite's standard error (what its operations say) is not part of its controller
        # transcript: it goes to a file, as the conformance run keeps it.
        suite = path.startswith(SUITE_PROGRAMS)
        stderr_file = os.path.join(self.dir, os.path.basename(path) + ".err") if suite else None
        started = self.start([program] + words[1:], cwd, stdin_file, stderr_file)
        started.suite = suite
        return started

    def open_session(self, side, readme_order):
        """The README's commands for one suite followed block by block, in the README's order or
        the other way round: the suite, the commands to type, and the simulator. Each program is
        waited for as the user sees it start: the suite until it has written <ETS>; the simulator
        until it has said it looks for its suite, and when no suite was there, that it found
        none."""
        # A broker of the session's own in a directory of its own, where the run directories are
        # made too.
        self.dir = os.path.join(self.top, side + ("" if readme_order else "-simulator-first"))
        os.mkdir(self.dir)
        self.env = broker_environment(self.dir)
        # The suite's trace file, which would else be /tmp/L3.log, shared with every other run.
        self.env["QRV_L3LOG"] = os.path.join(self.dir, "L3.log")
        broker = self.start([os.path.join(BUILD, "platform", "qrvbroker", "qrvbroker")], self.dir)
        self.assertIsNotNone(broker.read_until("ready "), broker.all)
        start, case, _ = SUITES[side]
        part = readme_part(start)
        blocks = code_blocks(part)
        self.assertEqual(len(blocks), 2, blocks)
        # What the README says the user sees: the simulator's words when it looks for its suite,
        # and when it has found none.
        self.assertIn(PAIRED, flat(part))
        self.assertIn(ALONE, flat(readme_part(SUITES["exchange"][0])))
        suite = commands = simulator = None
        for block in blocks if readme_order else reversed(blocks):
            program, typed = self.follow(block)
            if program.suite:
                suite, commands = program, typed
                self.assertIsNotNone(suite.read_until("<ETS>"), suite.all)
            else:
                simulator = program
                self.assertIsNotNone(simulator.read_until(PAIRED), simulator.all)
                if suite is None:
                    self.assertIsNotNone(simulator.read_until(ALONE), simulator.all)
        self.assertIsNotNone(suite, "no suite started")
        self.assertIsNotNone(simulator, "no simulator started")
        self.assertEqual([c.split()[0] for c in commands], ["list", "glist", "run", "quit"], commands)
        self.assertEqual(commands[2], f"run {case}")
        return suite, commands, simulator

    def each_suite(self, check):
        """check(side, case, simulator's name) for each suite, each in a session of its own that
        ends with it, also when it fails."""
        for side, (_, case, simulator_name) in SUITES.items():
            with self.subTest(side):
                try:
                    check(side, case, simulator_name)
                finally:
                    self.end_session()

    def test_each_suite_run_as_the_readme_says_passes_with_its_messages(self):
        def check(side, case, simulator_name):
            suite, commands, simulator = self.open_session(side, readme_order=True)
            answers = {}
            for command in commands:
                word = command.split()[0]
                if word == "quit":
                    # What the simulator said while its suite was there: once the suite has quit,
                    # the simulator finds it gone and runs on alone, which it says.
                    while_paired = simulator.all
                suite.write(command + "\n")
                answers[word] = suite.read_until(ANSWERED[word])
                self.assertIsNotNone(answers[word], f"{command}: {suite.all}")
            self.assertIn(f"\n{case}\n", answers["list"])
            tc = answers["run"]
            self.assertIn("<VERDICT>\nPASS\n</VERDICT>\n</TC>\n", tc)
            # The test case received the simulator's messages and matched them; the simulator ran
            # transitions for it once it had paired.
            self.assertGreater(tc.count("[RecE]         Receive event:"), 0, tc)
            self.assertGreater(len(re.findall(r"^Message:2: Received on L\d: [01]+$", read(self.env["QRV_L3LOG"]),
                                              re.M)), 0)
            # Its trace of them comes in its own time, maybe after the suite's verdict: waited for
            # (the simulator's output is read on from the line that said it paired).
            self.assertIsNotNone(simulator.read_until("*** TRANSITION START"), simulator.all[-2000:])
            self.assertNotIn(ALONE, while_paired)
            # The same as the conformance run's transcript of the test case.
            golden = GOLDEN.format(side=side, case=case, simulator=simulator_name)
            self.assertEqual(tc[tc.index(f"<MESSAGE UI::RUN>\nRunning {case}\n"):], read(golden))
            self.assertEqual(suite.wait(), 0)

        self.each_suite(check)

    def test_a_simulator_started_before_its_suite_gives_no_pass(self):
        # The simulator finds no suite and runs alone; the suite's test case waits for it until
        # the user's quit (network side) or the end of the suite's input (user side) stops it.
        ends = {"exchange": ("quit", "quit"), "endpt": ("the end of the input", None)}

        def check(side, case, _):
            suite, commands, simulator = self.open_session(side, readme_order=False)
            # Started first, the simulator found no suite and runs alone: nothing answers the
            # test case.
            self.assertIn(ALONE, simulator.all)
            suite.write(commands[2] + "\n")
            self.assertIsNotNone(suite.read_until("<TC>"), suite.all)
            cause, typed = ends[side]
            if typed:
                suite.write(typed + "\n")
            else:
                suite.close_input()
            tc = suite.read_until("</TC>")
            self.assertIsNotNone(tc, suite.all)
            self.assertIn(f"Final verdict:                INCONC {case} was stopped before its end ({cause}); "
                          "its verdict so far: PASS\n", tc)
            self.assertIn("<VERDICT>\nINCONC\n</VERDICT>\n</TC>\n", tc)
            self.assertNotIn("[RecE]", tc)
            self.assertIsNotNone(suite.read_until("</ETS>"), suite.all)
            self.assertEqual(suite.wait(), 0)

        self.each_suite(check)

    def test_commands_pasted_with_the_run_wait_for_its_end(self):
        # The README's commands pasted at once, the input kept open (as a terminal paste gives
        # them), are read at once and run one after the other: the quit after the run is run only
        # when the run has ended. The simulator, started first, never answers, so the test case
        # waits; a command typed once it has begun is read by its waits: cancel ends it (the
        # test's own end of a wait that would last for ever), and then the pasted quit runs.
        def check(side, case, _):
            suite, commands, _ = self.open_session(side, readme_order=False)
            suite.write("".join(command + "\n" for command in commands))
            self.assertIsNotNone(suite.read_until("<TC>"), suite.all)
            suite.write("cancel\n")
            tc = suite.read_until("</TC>")
            self.assertIsNotNone(tc, suite.all)
            self.assertNotIn("<MESSAGE UI::QUIT>", tc)
            self.assertIn(f"Final verdict:                INCONC {case} was stopped before its end (cancel); "
                          "its verdict so far: PASS\n", tc)
            after = suite.read_until("</ETS>")
            self.assertIsNotNone(after, suite.all)
            self.assertEqual(after, "<MESSAGE UI::QUIT>\nQuiting...\n</MESSAGE UI::QUIT>\n</ETS>\n")
            self.assertEqual(suite.wait(), 0)

        self.each_suite(check)


if __name__ == "__main__":
    unittest.main()
