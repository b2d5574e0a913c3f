"""./test.sh's rule for a test that did not run, held in a small tree of its own: ./test.sh with
cmake/ and the tests' support for skips (tests/support: unittests.py, refused.py, refused.h),
beside a CMakeLists.txt with a gtest program and a Python test (qrv_unittest). Each skips once
for what the machine refuses ("refused here: ...") and, when TREE_TOOL_MISSING is set, once for a
missing tool. The gtest program has the name of the one whose ParallelComponents.* tests the
thread sanitizer's stage runs, so that every ctest stage of ./test.sh sees both kinds.

In CI (CI=true) a refused skip does not stop the run: every stage runs, and the end names each
such test of each stage and why. A skip for a missing tool fails the run at the stage where it
happened, naming it. Without CI every test that did not run is named at the end, and the status
is 0. A test that failed is failed, though it skipped as well; so is one that leaked, in the
sanitizer stage.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(SOURCE, 'tests', 'support'))
from deadline import DEADLINE  # noqa: E402

CMAKELISTS = '''cmake_minimum_required(VERSION 3.20)
project(tree LANGUAGES C CXX)
include(${CMAKE_SOURCE_DIR}/cmake/QrvWarnings.cmake)
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
include(${CMAKE_SOURCE_DIR}/cmake/QrvTests.cmake)
include_directories(${CMAKE_SOURCE_DIR})
if(QRV_SANITIZE)
  add_compile_options(-fsanitize=address)
  add_link_options(-fsanitize=address)
endif()
add_executable(suiteruntime_program_tests gtests.cpp)
target_link_libraries(suiteruntime_program_tests GTest::gtest_main)
gtest_discover_tests(suiteruntime_program_tests)
add_executable(suite_exchange_tests none.cpp)
qrv_unittest(Python.Tests test_tree)
'''
GTESTS = '''#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/refused.h"

TEST(ParallelComponents, Passes) {}
TEST(ParallelComponents, Refused) { GTEST_SKIP() << qrvtest::Refused << "no namespace for C++"; }
TEST(ParallelComponents, ToolMissing) {
  if (std::getenv("TREE_TOOL_MISSING") != nullptr) GTEST_SKIP() << "cctool is missing";
}
TEST(ParallelComponents, FailsAndSkips) {
  if (std::getenv("TREE_FAIL") == nullptr) return;
  ADD_FAILURE() << "failed";
  GTEST_SKIP() << qrvtest::Refused << "after a failure";
}
// A leak, which LeakSanitizer reports as the program ends, after gtest's word of the skip.
TEST(ParallelComponents, LeaksAndSkips) {
  if (std::getenv("TREE_LEAK") == nullptr) return;
  int *volatile Lost = new int[4];
  Lost[0] = 1;
  Lost = nullptr;
  GTEST_SKIP() << qrvtest::Refused << "after a leak";
}
'''
NONE = 'int main() { return 0; }\n'
PYTHON = '''import os
import unittest

from refused import refused


class Tests(unittest.TestCase):
    def test_passes(self):
        pass

    def test_refused(self):
        self.skipTest(refused('no namespace for Python'))

    def test_tool_missing(self):
        if os.environ.get('TREE_TOOL_MISSING'):
            self.skipTest('pytool is missing')

    def test_fails(self):
        self.assertNotIn('TREE_FAIL', os.environ)
'''
STAGES = ('build', 'build-sanitize', 'build-tsan')
REFUSED_CPP = 'ParallelComponents.Refused (refused here: no namespace for C++)'
REFUSED_PYTHON = 'Python.Tests (refused here: no namespace for Python)'
MISSING_CPP = 'ParallelComponents.ToolMissing (cctool is missing)'
BOTH_PYTHON = 'Python.Tests (refused here: no namespace for Python; pytool is missing)'


def refused_in(stage):
    """The lines that name the refused tests of a stage (the thread sanitizer's runs only the
    gtests)."""
    return [f'{stage}: {REFUSED_CPP}'] + ([] if stage == 'build-tsan' else [f'{stage}: {REFUSED_PYTHON}'])


class SkipRule(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tree = tempfile.mkdtemp(prefix='skip-rule-')
        shutil.copy2(os.path.join(SOURCE, 'test.sh'), cls.tree)
        shutil.copytree(os.path.join(SOURCE, 'cmake'), os.path.join(cls.tree, 'cmake'))
        support = os.path.join(cls.tree, 'tests', 'support')
        os.makedirs(support)
        for name in ('unittests.py', 'refused.py', 'refused.h', 'deadline.py'):
            shutil.copy2(os.path.join(SOURCE, 'tests', 'support', name), support)
        for name, text in [('CMakeLists.txt', CMAKELISTS), ('gtests.cpp', GTESTS), ('none.cpp', NONE),
                           ('test_tree.py', PYTHON)]:
            with open(os.path.join(cls.tree, name), 'w', encoding='utf-8') as f:
                f.write(text)
        # test.sh checks the format of the files git has: this tree has none.
        subprocess.run(['git', 'init', '-q', cls.tree], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tree)

    def run_test_sh(self, **env):
        """test.sh in the tree, with `env` beside what it inherits (no CI, no QRV_ setting); its
        status, what it said, and its last block of lines (from the last "== "): its heading, and
        the lines below it sorted."""
        environment = {k: v for k, v in os.environ.items()
                       if k not in ('CI', 'ASAN_OPTIONS') and not k.startswith(('QRV_', 'TREE_'))}
        environment.update(env)
        # Each of its three builds is waited for as one event.
        run = subprocess.run(['./test.sh'], cwd=self.tree, env=environment, stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, timeout=3 * DEADLINE, check=False)
        said = run.stdout + run.stderr
        end = run.stdout[run.stdout.rfind('\n== ') + 1:].splitlines()
        return run.returncode, said, end[:1] + sorted(end[1:])

    def test_the_rule(self):
        everything = sorted(line for stage in STAGES for line in refused_in(stage))
        # In CI, only refused skips: every stage runs, and the end names each refused test.
        status, said, end = self.run_test_sh(CI='true')
        self.assertEqual(status, 0, said)
        for stage in ('== sanitizers', '== thread sanitizer'):
            self.assertIn(stage, said)
        self.assertEqual(end, ['== every other test passed; these could not run, as this machine '
                               'refuses what they need:'] + [f'  {line}' for line in everything], said)
        # In CI, a skip for a missing tool fails the run where it happened, and says which; a
        # Python test that also skipped for a refusal is one of them.
        status, said, _ = self.run_test_sh(CI='true', TREE_TOOL_MISSING='1')
        self.assertEqual(status, 1, said)
        self.assertIn(f'error: build: {MISSING_CPP}: did not run, and a CI run must run it\n', said)
        self.assertIn(f'error: build: {BOTH_PYTHON}: did not run, and a CI run must run it\n', said)
        self.assertIn('error: 2 test(s) of build did not run;', said)
        self.assertNotIn('== sanitizers', said)
        self.assertNotIn(f'error: build: {REFUSED_CPP}', said)
        # Without CI: every test that did not run is named at the end, and the status is 0.
        status, said, end = self.run_test_sh(TREE_TOOL_MISSING='1')
        self.assertEqual(status, 0, said)
        missing = sorted(f'{stage}: {line}' for stage in STAGES
                         for line in [REFUSED_CPP, MISSING_CPP] + ([] if stage == 'build-tsan' else [BOTH_PYTHON]))
        self.assertEqual(end, ['== every other test passed; these did not run:'] +
                         [f'  {line}' for line in missing], said)
        # A test that failed and skipped is failed, a gtest as a Python test.
        status, said, _ = self.run_test_sh(TREE_FAIL='1')
        self.assertNotEqual(status, 0, said)
        for name in ('ParallelComponents.FailsAndSkips', 'Python.Tests'):
            self.assertRegex(said, rf'Test +#\d+: {re.escape(name)} \.+\*\*\*Failed')
        # A gtest that leaked and skipped is failed by the sanitizer stage, in CI or not.
        status, said, _ = self.run_test_sh(TREE_LEAK='1')
        self.assertNotEqual(status, 0, said)
        self.assertIn('LeakSanitizer: detected memory leaks', said)
        self.assertRegex(said, r'Test +#\d+: ParallelComponents\.LeaksAndSkips \.+Subprocess aborted')
        self.assertNotIn('== thread sanitizer', said)
        # Out of a git work tree the format check has no files to check: it did not run.
        os.rename(os.path.join(self.tree, '.git'), os.path.join(self.tree, 'git'))
        try:
            status, said, _ = self.run_test_sh(CI='true')
        finally:
            os.rename(os.path.join(self.tree, 'git'), os.path.join(self.tree, '.git'))
        self.assertEqual((status, said), (1, '== format\nerror: format check cannot run here (not a git work '
                                             'tree: git names the files it checks)\n'))


if __name__ == '__main__':
    unittest.main()
