#!/usr/bin/env python3
"""Holds the README's list of test labels to the labels the tests carry.

The list is the README's sentence "The labels are a, b, ... and z", which
ends at its first parenthesis or full stop. The labels in use are those that
`ctest --print-labels` gives for the build tree. Every label in use must be
named, and every name must be a label in use; each difference is reported,
and the exit status is then 1.

    check_labels.py --readme FILE --build DIR [--ctest PROGRAM]
"""

import argparse
import re
import subprocess
import sys

SENTENCE = re.compile(r'The labels are\s+(.*?)(?:\s\(|\.(?:\s|$))', re.S)
SEPARATOR = re.compile(r',\s*|\s+and\s+')


def labels_in_use(ctest, build):
    """The labels of the build tree's tests, as ctest lists them."""
    run = subprocess.run([ctest, '--test-dir', build, '--print-labels'], capture_output=True,
                         text=True, check=True)
    lines = run.stdout.splitlines()
    if 'All Labels:' not in lines:
        return []
    return [line.strip() for line in lines[lines.index('All Labels:') + 1:] if line.strip()]


def readme_labels(text):
    """The names of the README's list of labels and the line of the list, or None when the
    README has no such list."""
    match = SENTENCE.search(text)
    if not match:
        return None
    names = [name.strip() for name in SEPARATOR.split(match.group(1)) if name.strip()]
    return names, text.count('\n', 0, match.start()) + 1


def compare(path, text, labels):
    """What the README's list of labels says otherwise than the labels in use."""
    listed = readme_labels(text)
    if listed is None:
        return [f'{path}: no list of the labels ("The labels are ...")']
    names, line = listed
    reports = [f'{path}:{line}: the list of the labels does not name {label}'
               for label in labels if label not in names]
    reports += [f'{path}:{line}: the list of the labels names {name}, which no test carries'
                for name in names if name not in labels]
    reports += [f'{path}:{line}: the list of the labels names {name} twice'
                for name in sorted(set(names)) if names.count(name) > 1]
    return reports


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--readme', required=True, help='the README whose list is checked')
    parser.add_argument('--build', required=True, help='the build tree whose tests are listed')
    parser.add_argument('--ctest', default='ctest', help='the ctest program (default: ctest)')
    arguments = parser.parse_args()
    with open(arguments.readme, encoding='utf-8') as readme:
        text = readme.read()
    labels = labels_in_use(arguments.ctest, arguments.build)
    reports = compare(arguments.readme, text, labels)
    for report in reports:
        print(report)
    if reports:
        print(f'labels: {len(reports)} differences between the README and the labels in use')
        return 1
    print(f'labels: the README names the {len(labels)} labels in use')
    return 0


if __name__ == '__main__':
    sys.exit(main())
