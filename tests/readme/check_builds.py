#!/usr/bin/env python3
"""Holds the README's commands to the programs they run: every program under build/ that a
command of the README runs is built by one of its build lines.

A command is a line of a code block (indented by four spaces). A program it runs is a path
build/.../NAME in it (also behind ./ or ../, as an argument, say the front end's program, or on
PYTHONPATH); its target is NAME, and the module's directory build/module stands for the target
of the module, dune. A path that ends with "/" is a directory and runs nothing.

The build lines are `./run.sh` (the targets its own `--target` list names), and a command
`cmake --build build ... --target T...` (the list ends at the first word that is no target's
name, a redirection such as `>&2` say). `./test.sh` builds every target, and counts for the
commands of the README's Tests section, which says so and is read after it; elsewhere a newcomer
who has only run `./run.sh` is not sent through the whole of it.

Every program run that no build line builds is reported with its line, and so is a target a
build line names that the build tree lacks (with --build), with the line of the README or of the
set-up script that names it; the exit status is then 1.

    check_builds.py --readme FILE [--run-script FILE] [--build DIR --cmake PROGRAM]
"""

import argparse
import os
import re
import shlex
import subprocess
import sys

# A path under build/ in a command, behind the start of a word, ./, ../ or $PWD/.
PROGRAM = re.compile(r'(?:^|(?<=[\s=:"\'(]))(?:\.\.?/|\$PWD/)?(build/[\w./-]*[\w-])(/?)')
# The directories that stand for the target built into them.
DIRECTORY_TARGETS = {'build/module': 'dune'}
TESTS_SECTION = '## Tests'
# A target's name; the --target list ends at the first word that is none (a redirection, say).
TARGET_NAME = re.compile(r'[\w.+-]+')


def target_list(words):
    """The targets named after --target in a command's words, options left out."""
    targets = []
    for word in words[words.index('--target') + 1:]:
        if word.startswith('-'):
            continue
        if not TARGET_NAME.fullmatch(word):
            break
        targets.append(word)
    return targets


def commands(text):
    """The README's commands: (line number, line, whether in the Tests section)."""
    section = None
    result = []
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith('## '):
            section = line.strip()
        elif line.startswith('    ') and line.strip():
            result.append((number, line.strip(), section == TESTS_SECTION))
    return result


def runs(line):
    """The targets of the programs a command runs, in order."""
    found = []
    for match in PROGRAM.finditer(line):
        path, slash = match.group(1), match.group(2)
        if path in DIRECTORY_TARGETS:
            found.append(DIRECTORY_TARGETS[path])
        elif not slash:
            found.append(path.rsplit('/', 1)[1])
    return found


def script_targets(path):
    """The targets that the set-up script's `--target` list names, each with the place of its
    line in the script ("path:line")."""
    with open(path, encoding='utf-8') as script:
        text = script.read()
    targets = []
    for number, line in enumerate(text.splitlines(), 1):
        words = shlex.split(line, comments=True) if 'cmake' in line else []
        if '--build' in words and '--target' in words:
            targets += [(f'{path}:{number}', target) for target in target_list(words)]
    return targets


def built_by(line, place, run_script):
    """The targets a command (at place, "path:line") builds, each with the place of the line
    that names it, or None when it is no build line; '*' for every one."""
    try:
        words = shlex.split(line, comments=True)
    except ValueError:
        return None
    if not words:
        return None
    if words[0] in ('./run.sh', 'run.sh'):
        return script_targets(run_script)
    if words[0] in ('./test.sh', 'test.sh'):
        return [(place, '*')]
    if words[:2] == ['cmake', '--build'] and '--target' in words:
        return [(place, target) for target in target_list(words)]
    return None


def targets_of_build(cmake, build):
    """The targets the build tree has, as its generator lists them."""
    run = subprocess.run([cmake, '--build', build, '--target', 'help'], capture_output=True,
                         text=True, check=True)
    names = set()
    for line in run.stdout.splitlines():
        match = re.match(r'(?:\.\.\. )?([\w.+-]+)(?::|$)', line.strip())
        if match:
            names.add(match.group(1))
    return names


def compare(path, text, run_script, known=None):
    """What the README runs that none of its build lines builds, and the targets its build
    lines name that the build does not have (known: the build's targets, or None)."""
    everywhere, in_tests, reports = set(), set(), []
    named = []
    # The first lines name the set-up commands in line, not in a code block.
    setup = [(n, m.group(1), False) for n, l in enumerate(text.splitlines()[:2], 1)
             for m in [re.search(r'`([^`]+)`', l)] if m]
    for number, line, tests in setup + commands(text):
        targets = built_by(line, f'{path}:{number}', run_script)
        if targets is None:
            continue
        # The script's targets are named once, however many lines run it.
        named += [(place, t) for place, t in targets if t != '*' and (place, t) not in named]
        if any(t == '*' for _, t in targets):
            in_tests.add('*')
        else:
            everywhere.update(t for _, t in targets)
    for number, line, tests in commands(text):
        for target in runs(line):
            if target in everywhere or (tests and '*' in in_tests):
                continue
            reports.append(f'{path}:{number}: {target} is run, and no build line builds it')
    if known is not None:
        reports += [f'{place}: the build line names {target}, which the build lacks'
                    for place, target in named if target not in known]
    return reports


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--readme', required=True, help='the README whose commands are checked')
    parser.add_argument('--run-script', help='the set-up script (default: run.sh beside it)')
    parser.add_argument('--build', help='a build tree whose targets the build lines must name')
    parser.add_argument('--cmake', default='cmake', help='the cmake that lists its targets')
    arguments = parser.parse_args()
    run_script = arguments.run_script or os.path.join(os.path.dirname(arguments.readme), 'run.sh')
    with open(arguments.readme, encoding='utf-8') as readme:
        text = readme.read()
    known = targets_of_build(arguments.cmake, arguments.build) if arguments.build else None
    reports = compare(arguments.readme, text, run_script, known)
    for report in reports:
        print(report)
    if reports:
        many = len(reports) > 1
        print(f'readme: {len(reports)} program{"s" if many else ""} run that no build line '
              f'builds, or target{"s" if many else ""} that {"are" if many else "is"} not there')
        return 1
    print('readme: every program the README runs is built by one of its build lines')
    return 0


if __name__ == '__main__':
    sys.exit(main())
