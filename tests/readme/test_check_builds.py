"""The check of the README's build lines on small READMEs: what counts as a program run, what
counts as its build line, and what is reported."""

import os
import subprocess
import sys
import tempfile
import unittest

import check_builds

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, 'check_builds.py')
RUN_SH = '''#!/usr/bin/env bash
cmake -S . -B build >/dev/null
cmake --build build -j4 --target xchrig_sim qrvbroker  # the set-up
exec ./build/q2931/system/xchrig_sim "$@"
'''
SETUP = 'Build and run the simulator:  `./run.sh`\nBuild and pass every test:    `./test.sh`\n\n'


class Compare(unittest.TestCase):
    def setUp(self):
        directory = tempfile.mkdtemp(prefix='check-builds-')
        self.addCleanup(lambda: (os.remove(self.run_sh), os.rmdir(directory)))
        self.run_sh = os.path.join(directory, 'run.sh')
        with open(self.run_sh, 'w') as f:
            f.write(RUN_SH)

    def test_cases(self):
        # the README after its set-up lines; the reports (line numbers from the README's first)
        table = [
            ('the set-up script\'s targets',
             '    ./build/platform/qrvbroker/qrvbroker &\n    ./run.sh -noqrv\n', []),
            ('a program of no build line, as an argument and behind ../',
             '    tool.py -c Go build/q2971/system/xchrig_envsim < calls.txt\n'
             '    cd run && ../build/suites/exchange/suite_exchange\n',
             ['R:4: xchrig_envsim is run, and no build line builds it',
              'R:5: suite_exchange is run, and no build line builds it']),
            ('a cmake line builds it, before or after the run',
             '    build/q2971/system/xchrig_rtsim\n\n'
             '    cmake --build build -j4 --target xchrig_envsim xchrig_rtsim\n'
             '    build/q2971/system/xchrig_envsim 3 4\n', []),
            ('the module\'s directory on the path stands for dune',
             '    PYTHONPATH=$PWD/build/module python3 script.py\n',
             ['R:4: dune is run, and no build line builds it']),
            ('a directory, and a path in the text, run nothing',
             'It runs `build/bench/q2971/bench_calls`.\n\n    ls build/tests/toolbus/\n', []),
            ('test.sh builds what the Tests section runs, and nothing elsewhere',
             '    build/tests/monitor/monitor_tests\n\n## Tests\n\n'
             '    ./build/tests/monitor/monitor_tests --gtest_filter=Golden\n',
             ['R:4: monitor_tests is run, and no build line builds it']),
        ]
        for what, text, reports in table:
            with self.subTest(what):
                self.assertEqual(check_builds.compare('R', SETUP + text, self.run_sh), reports)

    def test_a_target_the_build_lacks(self):
        text = SETUP + '    cmake --build build --target xchrig_envsm\n'
        self.assertEqual(check_builds.compare('R', text, self.run_sh,
                                              {'xchrig_sim', 'qrvbroker', 'xchrig_envsim'}),
                         ['R:4: the build line names xchrig_envsm, which the build lacks'])

    def test_the_exit_status_and_the_lines(self):
        readme = os.path.join(os.path.dirname(self.run_sh), 'README.md')
        self.addCleanup(os.remove, readme)
        for text, status, last in [
                (SETUP + '    build/q2971/system/xchrig_rtsim\n', 1,
                 'readme: 1 program run that no build line builds, or target that is not there'),
                (SETUP + '    build/q2931/system/xchrig_sim -noqrv\n', 0,
                 'readme: every program the README runs is built by one of its build lines')]:
            with self.subTest(status=status):
                with open(readme, 'w') as f:
                    f.write(text)
                run = subprocess.run([sys.executable, '-B', SCRIPT, '--readme', readme],
                                     capture_output=True, text=True, check=False)
                self.assertEqual(run.returncode, status, run.stdout + run.stderr)
                self.assertEqual(run.stdout.splitlines()[-1], last)


if __name__ == '__main__':
    unittest.main()
