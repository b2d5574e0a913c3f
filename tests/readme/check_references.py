#!/usr/bin/env python3
"""Every symbol reference that README.md shows, #QRVREF(TEXT,file,line), is one of the programs':
the coverage table of the simulator that owns the file lists it (Print-Coverage-Table, given to
the simulator's monitor on its standard input). A file of the Q.2931 model belongs to xchrig_sim
and termrig_sim (the reference is in one of their tables), one of the Q.2971 model to
xchrig_envsim; a reference to any other file, or a #QRVREF that is no reference, is a fault.
The README's pattern of the form, #QRVREF(TEXT,file,line), is no example and is left out.

Usage: check_references.py --readme README.md --build BUILD_DIR
Exit status 0 when every reference is found, 1 with each one that is not on a line of its own.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from deadline import DEADLINE  # noqa: E402

PATTERN = '#QRVREF(TEXT,file,line)'
ANY = re.compile(r'#QRVREF\([^)`\s]*\)?')
REFERENCE = re.compile(r'#QRVREF\(TEXT,([^,():]+)(:[^,()]+)?,(\d+)\)')

# The simulators that own the files under a folder, as paths in the build and their arguments
# before the monitor's input (xchrig_envsim: its two front-end pipes).
OWNERS = {
    'q2931/': [('q2931/system/xchrig_sim', ['-noqrv']), ('q2931/system/termrig_sim', ['-noqrv'])],
    'q2971/': [('q2971/system/xchrig_envsim', 'pipes')],
}


def readme_references(text):
    """The references the README shows, in order and each once, and the #QRVREF texts that are
    not references."""
    found, bad = [], []
    for match in ANY.finditer(text):
        reference = match.group(0)
        if reference == PATTERN:
            continue
        if not REFERENCE.fullmatch(reference):
            bad.append(reference)
        elif reference not in found:
            found.append(reference)
    return found, bad


def coverage_table(program, arguments, directory):
    """The program's coverage table, as Print-Coverage-Table writes it at its first prompt."""
    path = os.path.join(directory, os.path.basename(program) + '.cov')
    commands = f'Print-Coverage-Table {path}\n'
    pipes = []
    if arguments == 'pipes':
        # Two pipes of a front end that says nothing: read end, and a write end nobody reads
        # (the monitor's commands write nothing to it).
        read_end, unused = os.pipe()
        unread, write_end = os.pipe()
        pipes = [read_end, unused, unread, write_end]
        arguments = [str(read_end), str(write_end)]
    try:
        run = subprocess.run([program] + arguments, input=commands.encode(),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             pass_fds=pipes and (pipes[0], pipes[3]), timeout=DEADLINE,
                             cwd=directory, check=False)
    finally:
        for fd in pipes:
            os.close(fd)
    said = run.stdout.decode('latin-1')
    if run.returncode != 0 or not os.path.exists(path):
        raise RuntimeError(f'{program} ended with status {run.returncode} and no table:\n{said}')
    with open(path, encoding='latin-1') as f:
        return f.read()


def missing_references(references, build, directory):
    """The references that no coverage table of their owners lists, each with the reason."""
    tables = {}
    missing = []
    for reference in references:
        file = REFERENCE.fullmatch(reference).group(1)
        owners = next((o for prefix, o in OWNERS.items() if file.startswith(prefix)), None)
        if owners is None:
            missing.append(f'{reference}: no simulator owns {file}')
            continue
        names = []
        for program, arguments in owners:
            path = os.path.join(build, program)
            if path not in tables:
                tables[path] = coverage_table(path, arguments, directory)
            names.append(os.path.basename(program))
            if reference in tables[path]:
                break
        else:
            missing.append(f'{reference}: not in the coverage table of {" or ".join(names)}')
    return missing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--readme', required=True)
    parser.add_argument('--build', required=True)
    args = parser.parse_args()
    with open(args.readme, encoding='utf-8') as f:
        references, bad = readme_references(f.read())
    faults = [f'{text}: not a reference of the form {PATTERN}' for text in bad]
    if not references:
        faults.append('the README shows no reference')
    with tempfile.TemporaryDirectory(prefix='readme-references-') as directory:
        faults += missing_references(references, os.path.abspath(args.build), directory)
    for fault in faults:
        print(fault)
    if not faults:
        print(f'{len(references)} references of the README found: ' + ' '.join(references))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
