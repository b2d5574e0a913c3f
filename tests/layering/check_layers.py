#!/usr/bin/env python3
"""Holds the #include lines of the source tree to the table of its layers.

Every C and C++ source file under the root, outside tests/, belongs to the
layer of the longest folder of the table (layers.txt beside this script) that
holds it. Each of its #include lines that names a file of the tree must name
one of its own layer or of a layer that the table lets it include. Every
include that may not is reported as FILE:LINE, and the exit status is then 1;
so is a source file in a folder that the table does not name, and a table
that names an unknown folder or lets two layers include each other.

    check_layers.py [--root DIR] [--table FILE]
    check_layers.py --readme FILE [--table FILE]

With --readme, the table of the layers in that file (the README's section
"### The layers") is compared with the layer table instead: each row names its
folders in backquotes in the first column, and in the second the folders they
may include in backquotes, or "nothing" or "anything"; words in parentheses in
the first column and after a colon in the second are a note. Every folder of the table must have its row,
with the same folders, and the README names no folder the table lacks.

An include is looked up beside the including file first, then under the root
(the project's include directory). One that names no file of the tree (a
generated header in the build tree, a system header) is not checked. Folders
whose name begins with a dot and build trees (a folder that holds a
CMakeCache.txt) are not searched.
"""

import argparse
import fnmatch
import os
import re
import sys

SOURCE_SUFFIXES = ('.c', '.cc', '.cpp', '.cxx', '.h', '.hh', '.hpp', '.inc', '.ipp')
# The folders outside the rule, relative to the root.
OUTSIDE = ('tests',)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ANYTHING = '*'


class Table:
    """The layers: for each folder (or file pattern), the layers it may include."""

    def __init__(self, path):
        self.path = path
        self.allowed = {}  # layer -> set of layers, or ANYTHING
        self.lines = {}  # layer -> its line in the table
        self.mistakes = []
        with open(path, encoding='utf-8') as table:
            for number, line in enumerate(table, 1):
                words = line.split('#', 1)[0].split()
                if not words:
                    continue
                layer, names = words[0].rstrip('/'), words[1:]
                if layer in self.allowed:
                    self.mistakes.append(f'{path}:{number}: {layer} has a second line')
                self.lines[layer] = number
                if names == [ANYTHING]:
                    self.allowed[layer] = ANYTHING
                else:
                    self.allowed[layer] = {n.rstrip('/') for n in names if n != '-'}
        self._check()

    def _check(self):
        for layer, names in self.allowed.items():
            if names == ANYTHING:
                continue
            for name in sorted(names - set(self.allowed)):
                self.mistakes.append(f'{self.path}:{self.lines[layer]}: {layer} names '
                                     f'{name}, which is not in the table')
        # One direction: no layer may reach itself through what it includes.
        for layer in self.allowed:
            seen, todo = set(), [layer]
            while todo:
                for name in self._below(todo.pop()):
                    if name == layer:
                        self.mistakes.append(f'{self.path}:{self.lines[layer]}: {layer} '
                                             'includes itself through the layers it may include')
                        todo = []
                        break
                    if name not in seen:
                        seen.add(name)
                        todo.append(name)

    def _below(self, layer):
        names = self.allowed.get(layer, set())
        return () if names == ANYTHING else sorted(names & set(self.allowed))

    def layer_of(self, path):
        """The layer of a file (its path relative to the root, with /), or None."""
        folder, name = os.path.split(path)
        best = None
        for layer in self.allowed:
            if '*' in layer:
                pattern_folder, pattern = os.path.split(layer)
                if folder == pattern_folder and fnmatch.fnmatchcase(name, pattern):
                    return layer  # a file pattern is more specific than any folder
            elif folder == layer or folder.startswith(layer + '/'):
                if best is None or len(layer) > len(best):
                    best = layer
        return best

    def may_include(self, layer, other):
        """Whether a file of layer may include one of other (None: outside the table)."""
        names = self.allowed[layer]
        return names == ANYTHING or (other is not None and (other == layer or other in names))


def source_files(root):
    """The source files under the root, outside the rule's exceptions, sorted."""
    found = []
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, '/')
        relative = '' if relative == '.' else relative
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith('.') and (relative or d not in OUTSIDE) and
            not os.path.exists(os.path.join(folder, d, 'CMakeCache.txt')))
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(f'{relative}/{name}' if relative else name)
    return sorted(found)


def included_file(root, path, form, name):
    """The file of the tree an include names (relative to the root), or None."""
    candidates = [name]
    if form == '"':
        candidates.insert(0, os.path.join(os.path.dirname(path), name))
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, '/')
        if not candidate.startswith('../') and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root, table):
    """The reports (empty when the tree keeps to the table) and the counts."""
    reports = list(table.mistakes)
    files = source_files(root)
    includes = 0
    for path in files:
        layer = table.layer_of(path)
        if layer is None:
            reports.append(f'{path}: its folder is not in the layer table')
            continue
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = included_file(root, path, match.group(1), match.group(2))
                if target is None:
                    continue
                includes += 1
                other = table.layer_of(target)
                if not table.may_include(layer, other):
                    reports.append(f'{path}:{number}: {layer} includes {match.group(2)} '
                                   f'({other or "a folder not in the table"}), which it may not')
    return reports, len(files), includes


README_SECTION = '### The layers'
QUOTED = re.compile(r'`([^`]+)`')


def readme_layers(path):
    """The rows of the README's table of the layers: {folder: (set or ANYTHING, line)}."""
    rows, mistakes = {}, []
    with open(path, encoding='utf-8') as readme:
        lines = readme.read().splitlines()
    inside = False
    for number, line in enumerate(lines, 1):
        if line.startswith('#'):
            inside = line.strip() == README_SECTION
            continue
        if not inside or not line.startswith('|'):
            continue
        cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
        if len(cells) != 2 or set(cells[1]) <= set('-: ') or cells[0] == 'folder':
            continue
        folders = [f.rstrip('/') for f in QUOTED.findall(re.sub(r'\([^)]*\)', '', cells[0]))]
        names = cells[1].split(':', 1)[0].strip()
        if names.startswith('anything'):
            allowed = ANYTHING
        elif names.startswith('nothing'):
            allowed = set()
        else:
            allowed = {n.rstrip('/') for n in QUOTED.findall(names)}
        if not folders:
            mistakes.append(f'{path}:{number}: a row that names no folder')
        for folder in folders:
            if folder in rows:
                mistakes.append(f'{path}:{number}: {folder} has a second row')
            rows[folder] = (allowed, number)
    if not rows:
        mistakes.append(f'{path}: no table under "{README_SECTION}"')
    return rows, mistakes


def shown(allowed):
    return 'anything' if allowed == ANYTHING else ', '.join(sorted(allowed)) or 'nothing'


def compare_readme(path, table):
    """What the README's table of the layers says otherwise than the layer table."""
    rows, reports = readme_layers(path)
    for layer, allowed in table.allowed.items():
        if layer not in rows:
            reports.append(f'{path}: the table of the layers has no row for {layer} '
                           f'({table.path}:{table.lines[layer]})')
        elif rows[layer][0] != allowed:
            reports.append(f'{path}:{rows[layer][1]}: {layer} may include {shown(rows[layer][0])}; '
                           f'{table.path}:{table.lines[layer]} says {shown(allowed)}')
    for folder, (_, number) in rows.items():
        if folder not in table.allowed:
            reports.append(f'{path}:{number}: {folder} is not in {table.path}')
    return reports


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.normpath(os.path.join(here, '..', '..')),
                        help='the source tree (default: the one holding this script)')
    parser.add_argument('--table', default=os.path.join(here, 'layers.txt'),
                        help='the layer table (default: layers.txt beside this script)')
    parser.add_argument('--readme', help='compare the table of the layers in this file with the '
                        'layer table instead of checking the tree')
    arguments = parser.parse_args()
    if arguments.readme:
        reports = compare_readme(arguments.readme, Table(arguments.table))
        for report in reports:
            print(report)
        if reports:
            print(f'layering: {len(reports)} differences between the README and the layer table')
            return 1
        print('layering: the README\'s table of the layers is the layer table')
        return 0
    reports, files, includes = check(arguments.root, Table(arguments.table))
    for report in reports:
        print(report)
    if reports:
        print(f'layering: {len(reports)} against the layers, {files} files checked')
        return 1
    print(f'layering: {files} files, {includes} includes, every one down the layers')
    return 0


if __name__ == '__main__':
    sys.exit(main())
