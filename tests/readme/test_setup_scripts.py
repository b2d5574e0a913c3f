"""The README's two set-up commands on a compiler warning, run as they are in a small tree of
their own: ./run.sh and ./test.sh copied with cmake/ (the warnings setting, the launcher that
keeps each object's warnings, the check of them), beside a CMakeLists.txt that makes the targets
of run.sh's --target list from a source the compiler warns about.

A warning does not stop ./run.sh: it builds, shows the warning and runs the simulator. ./test.sh
after it compiles nothing (its build of the same tree has no work to do) and fails on the
warning that ./run.sh's build compiled. Once the source is mended, the object has no warning
left; nor has an object that the build no longer makes.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import check_builds

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(SOURCE, 'tests', 'support'))
from deadline import DEADLINE  # noqa: E402

WARNED = 'int said(int n) {\n  int unused = n;\n  return n;\n}\n'
MENDED = 'int said(int n) { return n; }\n'
MAIN = ('#include <cstdio>\nint said(int);\n'
        'int main() {\n  std::puts("the simulator runs");\n  return said(0);\n}\n')
WARNING = re.compile(r"said\.cpp:2:\d+: warning: unused variable .unused.")


@unittest.skipUnless(shutil.which('ninja') and shutil.which('cmake') and shutil.which('git'),
                     'ninja, cmake and git are needed')
class SetupScripts(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix='setup-scripts-')
        self.addCleanup(shutil.rmtree, self.tree)
        for script in ('run.sh', 'test.sh'):
            shutil.copy2(os.path.join(SOURCE, script), self.tree)
        shutil.copytree(os.path.join(SOURCE, 'cmake'), os.path.join(self.tree, 'cmake'))
        # Every target of run.sh's list, each a program; the one it runs where it runs it.
        run_sh = os.path.join(self.tree, 'run.sh')
        targets = [target for _, target in check_builds.script_targets(run_sh)]
        with open(run_sh, encoding='utf-8') as f:
            place, program = re.search(r'^exec \./build/(\S+)/([\w.-]+) ', f.read(), re.M).groups()
        self.assertIn(program, targets)
        lines = ['cmake_minimum_required(VERSION 3.20)', 'project(tree LANGUAGES C CXX)',
                 'include(${CMAKE_SOURCE_DIR}/cmake/QrvWarnings.cmake)',
                 'add_library(said STATIC ${SAID})']
        for target in targets:
            lines += [f'add_executable({target} main.cpp)',
                      f'target_link_libraries({target} said)']
        lines.append(f'set_target_properties({program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY '
                     f'${{CMAKE_BINARY_DIR}}/{place})')
        self.write('CMakeLists.txt', 'set(SAID said.cpp)\n' + '\n'.join(lines) + '\n')
        self.write('main.cpp', MAIN)
        self.write('said.cpp', WARNED)
        # test.sh checks the format of the files git has: this tree has none.
        subprocess.run(['git', 'init', '-q', self.tree], check=True)
        # The stage under test, not what the CI adds to the others (tools it must have).
        self.env = {k: v for k, v in os.environ.items() if k != 'CI' and not k.startswith('QRV_')}

    def write(self, name, text):
        with open(os.path.join(self.tree, name), 'w', encoding='utf-8') as f:
            f.write(text)

    def run_in_tree(self, *command):
        return subprocess.run(command, cwd=self.tree, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=DEADLINE, check=False)

    def test_a_warning_does_not_stop_run_sh_and_fails_test_sh(self):
        run = self.run_in_tree('./run.sh', '-noqrv')
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, 'the simulator runs\n')
        self.assertRegex(run.stderr, WARNING)
        # test.sh's build of the same tree compiles nothing, and its check finds the warning of
        # the object run.sh compiled.
        test = self.run_in_tree('./test.sh')
        said = test.stdout + test.stderr
        self.assertNotEqual(test.returncode, 0, said)
        self.assertIn('ninja: no work to do.', said)
        self.assertRegex(said, WARNING)
        self.assertIn('compiler warnings in 1 object(s) of build', said)
        check = self.run_in_tree('cmake/check-warnings', 'build')
        self.assertEqual(check.returncode, 1, check.stdout + check.stderr)
        # Mended, the source's object has no warning left.
        self.write('said.cpp', MENDED)
        run = self.run_in_tree('./run.sh', '-noqrv')
        self.assertEqual((run.returncode, run.stdout), (0, 'the simulator runs\n'), run.stderr)
        self.assertNotRegex(run.stderr, 'warning')
        check = self.run_in_tree('cmake/check-warnings', 'build')
        self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ''))
        # An object with a warning that the build no longer makes (its source replaced) counts
        # no more, though it is left in the tree.
        self.write('said.cpp', WARNED)
        self.assertRegex(self.run_in_tree('./run.sh', '-noqrv').stderr, WARNING)
        self.write('said_now.cpp', MENDED)
        with open(os.path.join(self.tree, 'CMakeLists.txt'), encoding='utf-8') as f:
            text = f.read()
        self.write('CMakeLists.txt', text.replace('set(SAID said.cpp)', 'set(SAID said_now.cpp)'))
        self.assertEqual(self.run_in_tree('./run.sh', '-noqrv').returncode, 0)
        check = self.run_in_tree('cmake/check-warnings', 'build')
        self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ''))


if __name__ == '__main__':
    unittest.main()
