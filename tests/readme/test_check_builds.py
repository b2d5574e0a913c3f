"""The check of the README's build lines on small READMEs: what counts as a program run, what
counts as its build line, and what is reported."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import check_builds

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, 'check_builds.py')
RUN_SH = '''#!/usr/bin/env bash
cmake -S . -B build >/dev/null
cmake --build build -j4 --target xchrig_sim qrvbroker >&2  # the set-up
exec ./build/q2931/system/xchrig_sim "$@"
'''
SETUP = 'Build and run the simulator:  `./run.sh`\nBuild and pass every test:    `./test.sh`\n\n'


class Compare(unittest.TestCase):
    def setUp(self):
        directory = tempfile.mkdtemp(prefix='check-builds-')
        self.addCleanup(shutil.rmtree, directory)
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
            ('a build line\'s targets end at its redirection',
             '    cmake --build build --target xchrig_rtsim 2>&1 | tail -n 1\n'
             '    build/q2971/system/xchrig_rtsim\n', []),
            ('a program behind a ":", in a list of paths or after a label',
             '    PYTHONPATH=lib:build/module python3 script.py\n'
             '    cmd:build/q2971/system/xchrig_rtsim\n',
             ['R:4: dune is run, and no build line builds it',
              'R:5: xchrig_rtsim is run, and no build line builds it']),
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

    def test_what_the_build_lacks(self):
        # Against the build's targets: a target that a build line of the README or the set-up
        # script's --target list names and the build lacks is reported with the line; what
        # follows a build line's targets (a redirection, a pipe) and an option with a value
        # among them name no target.
        misspelt = os.path.join(os.path.dirname(self.run_sh), 'misspelt.sh')
        with open(misspelt, 'w') as f:
            f.write(RUN_SH.replace('--target xchrig_sim', '--target xchrg_sim'))
        table = [
            ('a README line', self.run_sh, '    cmake --build build --target xchrig_envsm\n',
             ['R:4: the build line names xchrig_envsm, which the build lacks']),
            ('the set-up script', misspelt, '    ./run.sh -noqrv\n',
             [f'{misspelt}:3: the build line names xchrg_sim, which the build lacks']),
            ('a redirection and a pipe', self.run_sh,
             '    cmake --build build --target xchrig_rtsim 2>&1 | tail -n 1\n'
             '    build/q2971/system/xchrig_rtsim\n', []),
            ('an option with "="', self.run_sh,
             '    cmake --build build --target xchrig_envsim --parallel=4 xchrig_rtsim\n'
             '    build/q2971/system/xchrig_rtsim\n', []),
        ]
        known = {'xchrig_sim', 'qrvbroker', 'xchrig_envsim', 'xchrig_rtsim'}
        for what, script, text, reports in table:
            with self.subTest(what):
                self.assertEqual(check_builds.compare('R', SETUP + text, script, known), reports)

    def test_a_target_the_build_tree_lacks_is_refused(self):
        # The check run as the CTest runs it, against a build tree of its own (configured with
        # each generator at hand, whose target listings differ) that has the set-up script's
        # targets: a build line that names targets the tree has passes, one that names a
        # target it lacks, or a directory of the tree, is refused.
        cmake = os.environ.get('CMAKE', 'cmake')
        if shutil.which(cmake) is None:
            self.skipTest('no cmake')
        generators = [g for g, tool in [('Ninja', 'ninja'), ('Unix Makefiles', 'make')]
                      if shutil.which(tool)]
        if not generators:
            self.skipTest('neither ninja nor make')
        directory = tempfile.mkdtemp(prefix='check-builds-tree-')
        self.addCleanup(shutil.rmtree, directory)
        source = os.path.join(directory, 'source')
        os.mkdir(source)
        with open(os.path.join(source, 'CMakeLists.txt'), 'w') as f:
            f.write('cmake_minimum_required(VERSION 3.16)\nproject(tree NONE)\n'
                    'add_custom_target(xchrig_sim)\nadd_custom_target(xchrig_envsim)\n'
                    'add_subdirectory(sub)\n')
        os.mkdir(os.path.join(source, 'sub'))
        with open(os.path.join(source, 'sub', 'CMakeLists.txt'), 'w') as f:
            f.write('add_custom_target(qrvbroker)\nadd_custom_target(xchrig_rtsim)\n')
        readme = os.path.join(directory, 'README.md')
        for generator in generators:
            build = os.path.join(directory, generator.replace(' ', '-'))
            subprocess.run([cmake, '-S', source, '-B', build, '-G', generator],
                           capture_output=True, check=True)
            for line, status, reports in [
                    ('cmake --build build --target xchrig_envsim xchrig_rtsim', 0, []),
                    ('cmake --build build --target xchrig_envsm xchrig_rtsim', 1,
                     [f'{readme}:4: the build line names xchrig_envsm, which the build lacks']),
                    ('cmake --build build --target sub', 1,
                     [f'{readme}:4: the build line names sub, which the build lacks'])]:
                with self.subTest(generator=generator, line=line):
                    with open(readme, 'w') as f:
                        f.write(SETUP + '    ' + line + '\n')
                    run = subprocess.run([sys.executable, '-B', SCRIPT, '--readme', readme,
                                          '--run-script', self.run_sh, '--build', build,
                                          '--cmake', cmake],
                                         capture_output=True, text=True, check=False)
                    self.assertEqual(run.returncode, status, run.stdout + run.stderr)
                    self.assertEqual(run.stdout.splitlines()[:-1], reports)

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
