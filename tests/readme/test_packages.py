"""The README's list of packages, in its first lines, is what .ci/run installs: every package of a
`need+=(NAME)` line of .ci/run is named there, and every package named there is one of them."""

import os
import re
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..', '..'))


def installed(script):
    """The packages that the CI's script installs where they are missing."""
    return re.findall(r'need\+=\(([^)\s]+)\)', script)


def listed(readme):
    """The packages of the README's sentence "... needs the packages A, B (note) and C; ...",
    without the notes in parentheses."""
    match = re.search(r'needs the packages (.*?);', readme, re.S)
    if match is None:
        return []
    names = ' '.join(re.sub(r'\([^)]*\)', ' ', match.group(1)).split())
    return [name.strip() for name in re.split(r',|\s+and\s+', names) if name.strip()]


class Packages(unittest.TestCase):
    def test_the_readme_names_what_ci_installs(self):
        with open(os.path.join(SOURCE, '.ci', 'run'), encoding='utf-8') as f:
            ci = installed(f.read())
        with open(os.path.join(SOURCE, 'README.md'), encoding='utf-8') as f:
            readme = listed(f.read())
        self.assertTrue(ci and readme, (ci, readme))
        self.assertEqual(len(readme), len(set(readme)), readme)
        self.assertEqual(sorted(readme), sorted(set(ci)))


if __name__ == '__main__':
    unittest.main()
