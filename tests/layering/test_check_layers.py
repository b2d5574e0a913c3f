"""The layering check on a fixture tree that includes upwards, and on broken tables."""

import os
import subprocess
import sys
import tempfile
import unittest

import check_layers

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, 'check_layers.py')
FIXTURE = os.path.join(HERE, 'fixture')


class FixtureTree(unittest.TestCase):

    def test_every_upward_include_is_reported_with_its_file_and_line(self):
        run = subprocess.run([sys.executable, '-B', SCRIPT, '--root', FIXTURE],
                             capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        # Everything else in the fixture is allowed: the layer's own headers
        # (by path and beside the file), a layer below, the broker link on
        # the client, a system header, a generated header, anything from a
        # benchmark, and the tests, which are outside the rule.
        self.assertEqual(run.stdout.splitlines(), [
            'drafts/draft.cpp: its folder is not in the layer table',
            'kernel/core.cpp:7: kernel includes kernel/layer/unit.h (kernel/layer), which it may not',
            'monitor/monitor.cpp:3: monitor includes toolbus/krnlink.h (toolbus/krn*), which it may '
            'not',
            'q2971/model.cpp:3: q2971 includes ../q2931/system/system.h (q2931/system), which it may '
            'not',
            'toolbus/client.cpp:3: toolbus includes toolbus/krnlink.h (toolbus/krn*), which it may '
            'not',
            'layering: 5 against the layers, 11 files checked',
        ])


class Tables(unittest.TestCase):

    def table(self, text):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = os.path.join(folder.name, 'layers.txt')
        with open(path, 'w', encoding='utf-8') as table:
            table.write(text)
        return check_layers.Table(path)

    def test_the_tree_table_goes_one_way(self):
        self.assertEqual(check_layers.Table(os.path.join(HERE, 'layers.txt')).mistakes, [])

    def test_mistakes_of_a_table_are_reported_with_their_line(self):
        cases = [
            ('a -\nb a\na -\n', ['{}:3: a has a second line']),
            ('a b\nb c\nc a\n', ['{}:1: a includes itself through the layers it may include',
                                 '{}:2: b includes itself through the layers it may include',
                                 '{}:3: c includes itself through the layers it may include']),
            ('a -\nb a missing\n', ['{}:2: b names missing, which is not in the table']),
            ('a -\nb a\nc *\n', []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                table = self.table(text)
                self.assertEqual(table.mistakes, [e.format(table.path) for e in expected])

    def test_a_file_belongs_to_the_longest_folder_or_its_file_pattern(self):
        table = check_layers.Table(os.path.join(HERE, 'layers.txt'))
        for path, layer in [('kernel/krnsdl.h', 'kernel'), ('kernel/layer/body.h', 'kernel/layer'),
                            ('toolbus/krnpost.cpp', 'toolbus/krn*'), ('toolbus/sp.h', 'toolbus'),
                            ('q2931/system/xchrig.cpp', 'q2931/system'),
                            ('platform/qrvbroker/main.cpp', 'platform'), ('drafts/x.cpp', None)]:
            with self.subTest(path=path):
                self.assertEqual(table.layer_of(path), layer)


class Readme(unittest.TestCase):

    def compare(self, table_text, readme_text):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        table_path = os.path.join(folder.name, 'layers.txt')
        readme_path = os.path.join(folder.name, 'README.md')
        with open(table_path, 'w', encoding='utf-8') as table:
            table.write(table_text)
        with open(readme_path, 'w', encoding='utf-8') as readme:
            readme.write(readme_text)
        reports = check_layers.compare_readme(readme_path, check_layers.Table(table_path))
        return [r.replace(readme_path, 'README.md').replace(table_path, 'layers.txt')
                for r in reports]

    def test_the_readme_is_held_to_the_table_row_by_row(self):
        table = 'a -\na/b a\nc a a/b\nd *\n'
        head = '# QRV\n\n### The layers\n\n| folder | may include |\n|---|---|\n'
        tail = '\n## Next\n\n| `x/` | `y/` |\n'
        cases = [
            ('| `a/` | nothing: the base |\n| `a/b/` (a note, `c/`) | `a/` |\n'
             '| `c/` | `a/`, `a/b/` |\n| `d/` | anything |\n', []),
            ('| `a/`, `a/b/` | nothing |\n| `c/` | `a/`, `a/b/` |\n| `d/` | anything |\n',
             ['README.md:7: a/b may include nothing; layers.txt:2 says a']),
            ('| `a/` | nothing |\n| `c/` | `a/` |\n| `e/` | nothing |\n',
             ['README.md: the table of the layers has no row for a/b (layers.txt:2)',
              'README.md:8: c may include a; layers.txt:3 says a, a/b',
              'README.md: the table of the layers has no row for d (layers.txt:4)',
              'README.md:9: e is not in layers.txt']),
        ]
        for rows, expected in cases:
            with self.subTest(rows=rows):
                self.assertEqual(self.compare(table, head + rows + tail), expected)


if __name__ == '__main__':
    unittest.main()
