"""The references of the simulator programs as a user takes them from the coverage table: no two
units of a program share one (but the five operators of an enumeration, whose symbols all refer
to the sort's declaration), so that a breakpoint set with a reference binds to the procedure
that prints it, also where several procedures run one body; such a breakpoint fires in the
procedure it names when a release walks it; and a breakpoint on a symbol where the monitor is
never asked to stop (a procedure's START, the START of a process type that only its subtypes run
or of a service that starts inside its process's start transition, a connector, the point where
a call returns) is refused with the reason and where to set it instead (the nearest symbol of
the unit at which the monitor stops, in every refusal of the three simulators), while one where
the monitor stops fires there; the START of a process type that no start transition comes to is
refused without a place, as is every other refusal in a process type that no process runs, and in
the procedures it declares.

The same for a query of the Q.2931 model and for its symbols where the monitor never stops is in
tests/q2931/system/test_xchrig_run.cpp, driven by the bit texts of its messages.
"""
import collections
import os
import re
import threading
import unittest

from simkit import PROMPT, Directory, FrontEndSim, Program

ENVSIM = os.environ.get('QRV_XCHRIG_ENVSIM', '')
RTSIM = os.environ.get('QRV_XCHRIG_RTSIM', '')
XCHRIG_SIM = os.environ.get('QRV_XCHRIG_SIM', '')
TERMRIG_SIM = os.environ.get('QRV_TERMRIG_SIM', '')
DEMO_SIM = os.environ.get('QRV_DEMO_SIM', '')
TYPES_SIM = os.environ.get('QRV_TYPES_SIM', '')

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), *['..'] * 3))

UNIT = re.compile(r'^\d+  (Procedure|Operator|Process type|Process|Service type|Service|Sort'
                  r'|Block type|Block|System type|System|Package|Substructure) (\S+)')
REFERENCE = re.compile(r'#QRVREF\([^)]*\)')


def units_of(coverage):
    """The units of a coverage table's details, in order: (class, name, sort, references), the
    references of each as the table lists them ("Start" first); an operator's sort is the sort
    it is listed under."""
    units, sort, details = [], None, False
    for line in coverage.splitlines():
        if 'COVERAGE TABLE DETAILS' in line:
            details = True
            continue
        if not details:
            continue
        match = UNIT.match(line)
        if match:
            kind, name = match.groups()
            if kind == 'Sort':
                sort = name
            elif kind != 'Operator':
                sort = None
            units.append((kind, name, sort if kind == 'Operator' else None, []))
            continue
        reference = REFERENCE.search(line)
        if reference and units:
            units[-1][3].append(reference.group(0))
    return units


def shared_references(units):
    """Each reference that stands in more than one unit, with those units' names; the operators
    of one sort may share theirs."""
    owners = collections.defaultdict(set)
    for number, (kind, name, sort, references) in enumerate(units):
        owner = ('sort', sort) if kind == 'Operator' else ('unit', number)
        for reference in references:
            owners[reference].add((owner, f'{kind} {name}'))
    shared = {}
    for reference, found in owners.items():
        if len({owner for owner, _ in found}) > 1:
            shared[reference] = sorted(name for _, name in found)
    return shared


def passed_references(coverage, kind, name):
    """The references that a coverage table's details list under a unit with a count above 0."""
    passed, inside = [], False
    for line in coverage.split('COVERAGE TABLE DETAILS', 1)[-1].splitlines():
        match = UNIT.match(line)
        if match:
            inside = match.groups() == (kind, name)
            continue
        reference = REFERENCE.search(line)
        if inside and reference and int(line.split()[0]) > 0:
            passed.append(reference.group(0))
    return passed


def passed_units(coverage):
    """The units of a coverage table's details, (class, name, references), each with the
    references listed under it with a count above 0."""
    units = []
    for line in coverage.split('COVERAGE TABLE DETAILS', 1)[-1].splitlines():
        match = UNIT.match(line)
        if match:
            units.append(match.groups() + ([],))
            continue
        reference = REFERENCE.search(line)
        if units and reference and int(line.split()[0]) > 0:
            units[-1][2].append(reference.group(0))
    return units


def next_line(reference):
    """The reference of the line after the reference's, in the same file."""
    return f'{reference.rsplit(",", 1)[0]},{line_of(reference) + 1})'


def source_line(reference, offset=0):
    """The line of the source that a reference names (its file as the table names it: "file"
    or "file:unit"), or the line that many lines after it."""
    match = re.fullmatch(r'#QRVREF\(TEXT,([^,:]+)[^,]*,(\d+)\)', reference)
    with open(os.path.join(SOURCE, match.group(1)), encoding='latin-1') as f:
        return f.read().splitlines()[int(match.group(2)) - 1 + offset]


def line_of(reference):
    return int(reference.rstrip(')').rsplit(',', 1)[1])


def first_writing(references, macro):
    """The first of the references whose source line writes the macro."""
    return next(r for r in references if macro in source_line(r))


def beside(references, reference, after):
    """The one of the references whose line comes right after (or before) the reference's."""
    sign = 1 if after else -1
    return min((r for r in references if sign * (line_of(r) - line_of(reference)) > 0),
               key=lambda r: abs(line_of(r) - line_of(reference)))


def references_of(units, kind, name):
    """The references a coverage table lists under a unit."""
    return next(r for k, n, _, r in units if (k, n) == (kind, name))


def first_reference(units, kind, name, start=False):
    """The reference of a unit's START symbol (start) or of the first other symbol it lists."""
    for k, n, _, references in units:
        if (k, n) == (kind, name):
            return references[0] if start else references[1]
    raise AssertionError(f'no {kind} {name} in the coverage table')


def said_to_each(sim, commands):
    """What the monitor said to each of the commands, given in one write: a thread of its own
    writes them, so that neither side waits for the other to empty a full pipe."""
    writer = threading.Thread(target=sim.write, args=(''.join(c + '\n' for c in commands),),
                              daemon=True)
    writer.start()
    said = [sim.out.expect(PROMPT) for _ in commands]
    writer.join()
    return said


# A refusal of Breakpoint-At: the unit, why the monitor never stops there and where it stops
# instead (with the place's reference), or that no start transition comes to the type (the unit,
# or the process type it is declared in).
REFUSAL = re.compile(r'No breakpoint set: (?P<unit>.*?) never stops (?P<why>at its START symbol|'
                     r'at a connector|where a call returns); (?:set the breakpoint on '
                     r'(?P<instead>the symbol after it|the symbol that makes the call)'
                     r'(?:: (?P<place>#QRVREF\([^)]*\)))?|(?P<unstarted>no process of this '
                     r'program runs (?:its start transition|the start transition of '
                     r'(?P<type>Process type .*))))\n')


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.directory = Directory()
        self.addCleanup(self.directory.close)

    def program(self, path):
        """The program stand alone at its first prompt; xchrig_envsim with the pipes of a front
        end."""
        if path == ENVSIM:
            sim = FrontEndSim(self.directory.path, ENVSIM)
        else:
            sim = Program([path], self.directory.path)
            sim.out.expect(PROMPT)
        self.addCleanup(sim.close)
        return sim

    def coverage(self, sim):
        """The program's coverage table as Print-Coverage-Table writes it."""
        path = os.path.join(self.directory.path, 'table.cov')
        said = sim.command('Print-Coverage-Table ' + path)
        self.assertIn('Test coverage table printed on file', said)
        with open(path, encoding='latin-1') as f:
            return f.read()


class OwnReferences(ProgramTest):
    """Every program's coverage table: no reference stands in two units."""

    def test_every_program(self):
        programs = [p for p in (XCHRIG_SIM, TERMRIG_SIM, ENVSIM, RTSIM, DEMO_SIM, TYPES_SIM) if p]
        self.assertGreaterEqual(len(programs), 4, 'the build names the simulator programs')
        for path in programs:
            with self.subTest(program=os.path.basename(path)):
                units = units_of(self.coverage(self.program(path)))
                self.assertGreater(len(units), 2)
                self.assertEqual(shared_references(units), {})

    def test_the_table_of_a_shared_body_is_told_apart(self):
        # The table's parser and the check find a reference that two procedures share.
        table = ('****************** COVERAGE TABLE DETAILS ******************\n'
                 '7  Procedure a\n    0 : Start  #QRVREF(TEXT,f.cpp,1)\n'
                 '    0 TASK : #QRVREF(TEXT,f.cpp,2)\n'
                 '7  Procedure b\n    0 : Start  #QRVREF(TEXT,f.cpp:b,1)\n'
                 '    0 TASK : #QRVREF(TEXT,f.cpp,2)\n'
                 '6  Sort s\n7  Operator First\n    0 : Start  #QRVREF(TEXT,f.cpp,9)\n'
                 '7  Operator Last\n    0 : Start  #QRVREF(TEXT,f.cpp,9)\n'
                 '6  Sort t\n7  Operator First\n    0 : Start  #QRVREF(TEXT,f.cpp,9)\n')
        self.assertEqual(shared_references(units_of(table)),
                         {'#QRVREF(TEXT,f.cpp,2)': ['Procedure a', 'Procedure b'],
                          '#QRVREF(TEXT,f.cpp,9)': ['Operator First', 'Operator First',
                                                    'Operator Last']})


def run_ready(sim):
    """Runs transitions until no instance is ready; what the monitor said meanwhile."""
    said = ''
    while True:
        listing = sim.command('List-Ready-Queue')
        if not any(line.split()[0].isdigit() for line in listing.splitlines()[1:]
                   if line.strip() and line != PROMPT):
            return said
        said += sim.command('Next-Transition')


TRUNKS = ['init_trunk_req 0 0 0 0 trunkA tb_ref_point',
          'init_trunk_req 0 0 0 0 trunkB tb_ref_point',
          'add_party_to_trunk 0 0 0 0 party2 trunkB']
# party2 on trunkB called from trunkA and connected.
CALL = ['SETUP {node} 0 0 0 (. 6 0 party2 .)', 'ALERTING {node} 1 0 0 (. 6 0 .)',
        'CONNEC {node} 1 0 0 (. 6 0 .)', 'CONNECT_ACKNOWLEDGE {node} 0 0 0 (. 6 .)']
# The called user releases: the access point deletes the call's leg on trunkB
# (deleteInPIdOfCRTrunk), and the caller completes the release it is sent.
RELEASE = ['RELEASE {node} 1 0 0 (. 6 0 no31 .)', 'RELEASE_COMPLETE {node} 0 0 0 (. 6 no31 .)']


class Breakpoints(ProgramTest):
    """Breakpoint-At in xchrig_envsim with references taken from its coverage table."""

    def envsim(self):
        sim = self.program(ENVSIM)
        sim.command('Set-Trace 0')
        self.said = ''
        return sim

    def lines(self, sim, lines):
        for line in lines:
            sim.send(line.format(node=sim.node) + '\n')
            sim.command('Call-Env')
            self.said += run_ready(sim)

    def test_a_procedure_made_from_a_shared_body_stops_where_it_is_walked(self):
        sim = self.envsim()
        units = units_of(self.coverage(sim))
        reference = first_reference(units, 'Procedure', 'deleteInPIdOfCRTrunk')
        # The first deletion of the table, made from the same body, has a reference of its own
        # for the same symbol, which this release does not walk.
        sibling = first_reference(units, 'Procedure', 'deleteInPIdOfCR')
        self.assertEqual(reference.split(',')[2], sibling.split(',')[2])
        self.assertNotEqual(reference, sibling)
        self.lines(sim, TRUNKS + CALL)
        said = sim.command(f'Breakpoint-At {reference} -')
        self.assertIn(f'New breakpoint at : {reference}\n'
                      'Object            : Procedure deleteInPIdOfCRTrunk\n'
                      'Symbol type       : DECISION\n', said)
        self.assertIn('Object            : Procedure deleteInPIdOfCR\n',
                      sim.command(f'Breakpoint-At {sibling} -'))
        sim.command('Set-Trace 6')
        self.lines(sim, RELEASE)
        # It stops in the procedure it names, right after that procedure starts, and only there.
        self.assertRegex(self.said, r'PROCEDURE START deleteInPIdOfCRTrunk\n'
                         r'\*      Parameter\(s\) : [^\n]*\n'
                         r'\nBreakpoint matched at ' + re.escape(reference) + '\n')
        self.assertNotIn(f'Breakpoint matched at {sibling}', self.said)
        self.assertNotIn('PROCEDURE START deleteInPIdOfCR\n', self.said)
        # The release went on to its end: the call is gone from the access point's table.
        sim.command('Set-Scope NetAP:1')
        self.assertIn('acs (ActiveCallString) = (.  .)', sim.command('Examine-Variable acs'))

    def test_where_the_monitor_never_stops_a_breakpoint_is_refused_and_elsewhere_it_fires(self):
        # What the call and its release pass, from a first run's coverage table.
        sim = self.envsim()
        self.lines(sim, TRUNKS + CALL + RELEASE)
        table = self.coverage(sim)
        passed = passed_references(table, 'Process type', 'PartyControl_PT')
        # A connector that the call passes (a connector counts nothing itself: the symbol on its
        # next line does), and where a call returns that a value-returning call made (that
        # call's symbol is not in the table).
        connector_kind, connector_unit, connector = next(
            (kind, name, r) for kind, name, _, references in units_of(table) for r in references
            if 'XLABEL(' in source_line(r)
            and next_line(r) in passed_references(table, kind, name))
        value_kind, value_unit, value_return = next(
            (kind, name, r) for kind, name, references in passed_units(table) for r in references
            if 'XCALL_TO(' in source_line(r) and 'VALUECALL)' in source_line(r, -1))
        sim.close()
        sim = self.envsim()
        units = units_of(self.coverage(sim))
        control = references_of(units, 'Process type', 'CallControl_PT')
        # Where the party control's release returns from a call, and the call's own symbol.
        returns = first_writing(passed, 'XCALL_TO(')
        call = beside(references_of(units, 'Process type', 'PartyControl_PT'), returns,
                      after=False)
        self.assertIn('XSYMBOL(', source_line(call))
        after, make = 'the symbol after it', 'the symbol that makes the call'
        # (reference, True and the refusal, or False and what the new breakpoint names)
        cases = [
            (first_reference(units, 'Procedure', 'deleteInPIdOfCRTrunk', start=True), True,
             'Procedure deleteInPIdOfCRTrunk never stops at its START symbol', after),
            # The call controls' start transitions go on in their super type's.
            (control[0], True, 'Process type CallControl_PT never stops at its START symbol',
             after),
            (connector, True, f'{connector_kind} {connector_unit} never stops at a connector',
             after),
            (returns, True, 'Process type PartyControl_PT never stops where a call returns', make),
            (value_return, True, f'{value_kind} {value_unit} never stops where a call returns',
             make),
            # The start transition of the call control that the call creates, and where it goes
            # on in its super type's.
            (first_reference(units, 'Process type', 'OutgoingCallControl_PT', start=True), False,
             'Process type OutgoingCallControl_PT', 'START'),
            (beside(control, control[0], after=True), False, 'Process type CallControl_PT',
             'TASK'),
            (call, False, 'Process type PartyControl_PT', 'PROCEDURECALL'),
            # A procedure whose steps all refer to its START's line: the first step takes it.
            (first_reference(units, 'Procedure', 'checkPC', start=True), False,
             'Procedure checkPC', 'TASK'),
        ]
        self.refused_or_fired(sim, cases, lambda: self.lines(sim, TRUNKS + CALL + RELEASE))

    def test_every_refusal_names_the_nearest_place_where_the_monitor_stops(self):
        # Every reference of each simulator's coverage table given to Breakpoint-At: a refusal
        # names the symbol of the same unit nearest to the refused one, in the direction it
        # says, at which the monitor stops: Breakpoint-At takes that place, and no line in
        # between holds a symbol at which it would stop (each is refused or is no symbol's).
        # Only the START of a process type that no start transition comes to names none, and
        # the other refusals in such a type (or in a procedure it declares) that no process runs.
        programs = [p for p in (XCHRIG_SIM, TERMRIG_SIM, ENVSIM) if p]
        self.assertEqual(len(programs), 3, 'the build names the three simulators')
        for path in programs:
            with self.subTest(program=os.path.basename(path)):
                sim = self.program(path)
                units = units_of(self.coverage(sim))
                starts = {references[0]: (kind, name)
                          for kind, name, _, references in units if references}
                table = list(dict.fromkeys(r for *_, references in units for r in references))
                said = said_to_each(sim, [f'Breakpoint-At {r} -' for r in table])
                refusals, kinds, unstarted, inside = [], set(), set(), []
                for reference, answer in zip(table, said):
                    if f'New breakpoint at : {reference}\n' in answer:
                        continue
                    match = REFUSAL.search(answer)
                    self.assertIsNotNone(match, f'{reference}: {answer!r}')
                    kinds.add(match['why'])
                    if match['unstarted'] and reference in starts and not match['type']:
                        # A process type's START (its name is written with its scope).
                        kind, name = starts[reference]
                        self.assertEqual(kind, 'Process type', reference)
                        self.assertRegex(match['unit'], rf'^Process type (<<.*>> )?{name}$')
                        unstarted.add(match['unit'])
                        continue
                    if match['unstarted']:
                        inside.append((reference, match['type'] or match['unit']))
                        continue
                    self.assertEqual(match['instead'] == 'the symbol that makes the call',
                                     match['why'] == 'where a call returns', reference)
                    self.assertIsNotNone(match['place'], f'{reference}: {answer!r}')
                    refusals.append((reference, match['unit'], match['instead'], match['place']))
                self.assertEqual(kinds, {'at its START symbol', 'at a connector',
                                         'where a call returns'})
                # A refusal in a type, or in a procedure of one, names no place only where the
                # type's START says that no start transition comes to it.
                for reference, type in inside:
                    self.assertIn(type, unstarted, reference)
                probes = []
                for reference, unit, instead, place in refusals:
                    file = reference.rsplit(',', 1)[0]
                    self.assertEqual(place.rsplit(',', 1)[0], file, reference)
                    low, high = sorted((line_of(reference), line_of(place)))
                    self.assertEqual(line_of(place) > line_of(reference),
                                     instead == 'the symbol after it', f'{reference}: {place}')
                    probes.append((reference, unit, place, place))
                    probes += [(reference, unit, place, f'{file},{line})')
                               for line in range(low + 1, high)]
                said = said_to_each(sim, [f'Breakpoint-At {probe} -' for *_, probe in probes])
                for (reference, unit, place, probe), answer in zip(probes, said):
                    taken = f'New breakpoint at : {probe}\nObject            : '
                    if probe == place:
                        self.assertIn(f'{taken}{unit}\n', answer, reference)
                    else:
                        self.assertNotIn(taken, answer, f'{reference} names {place}')

    @unittest.skipUnless(TERMRIG_SIM, 'the build names termrig_sim')
    def test_a_start_that_no_start_transition_comes_to_names_no_place(self):
        # termrig_sim's network element manager is a subtype of the package's with a start
        # transition of its own: no process starts in the package's type, so the symbol after
        # its START is never reached, while the one after the subtype's START is; the
        # procedure of the package's type that the subtype's start transition calls runs, and
        # the refusal at its START names the place where it stops. No process runs the network
        # side's access point nor the generic functional protocol's coordinator (nor a subtype
        # of either): a refusal in either, or in a procedure either declares, names no place.
        sim = self.program(TERMRIG_SIM)
        units = units_of(self.coverage(sim))
        package = next(r for k, n, _, r in units
                       if (k, n) == ('Process type', 'NEM_PT') and 'packages/nem.cpp' in r[0])
        subtype = next(r for k, n, _, r in units
                       if (k, n) == ('Process type', 'NEM_PT') and 'q2931sstest.cpp' in r[0]
                       and 'Established' not in r[0])
        build_stack = references_of(units, 'Procedure', 'buildStack')
        access = references_of(units, 'Process type', 'NetAP_PT')
        delete = references_of(units, 'Procedure', 'deletePIdOfTrunk')
        decode = references_of(units, 'Procedure', 'Q2931ssDecodeGFP')
        never = '; no process of this program runs its start transition\n'
        of_access = '; no process of this program runs the start transition of Process type NetAP_PT\n'
        of_gfp = ('; no process of this program runs the start transition of Process type <<Package '
                  'Q2931ssTypes/Block type Q2931ssTypes_BT/Block type Q2932_BT>> Coord_PT\n')
        # (reference, the refusal without a place)
        cases = [
            (package[0], 'Process type <<Package Q2931ssTypes/Block type Q2931ssTypes_BT/Block type '
                         'NEM_BT>> NEM_PT never stops at its START symbol' + never),
            (first_writing(access, 'XLABEL('), 'Process type NetAP_PT never stops at a connector' + never),
            (delete[0], 'Procedure deletePIdOfTrunk never stops at its START symbol' + of_access),
            (first_writing(delete, 'XLABEL('), 'Procedure deletePIdOfTrunk never stops at a connector'
             + of_access),
            (first_writing(decode, 'XCALL_TO('), 'Procedure Q2931ssDecodeGFP never stops where a call '
                                                 'returns' + of_gfp),
        ]
        for reference, refusal in cases:
            with self.subTest(reference=reference):
                self.assertIn(f'No breakpoint set: {refusal}', sim.command(f'Breakpoint-At {reference} -'))
        said = sim.command(f'Breakpoint-At {build_stack[0]} -')
        called = re.search(r'No breakpoint set: Procedure buildStack never stops at its START symbol; set '
                           r'the breakpoint on the symbol after it: (#QRVREF\([^)]*\))\n', said)
        self.assertIsNotNone(called, said)
        after, own = (beside(r, r[0], after=True) for r in (package, subtype))
        for reference in (after, own, called.group(1)):
            self.assertIn(f'New breakpoint at : {reference}\n',
                          sim.command(f'Breakpoint-At {reference} -'))
        said = sim.command('Go')
        self.assertIn(f'Breakpoint matched at {own}\n', said)
        said += sim.command('Go')
        self.assertIn(f'Breakpoint matched at {called.group(1)}\n', said)
        said += run_ready(sim)
        self.assertIn('The ready queue is empty', sim.command('List-Ready-Queue'))
        self.assertNotIn(f'Breakpoint matched at {after}\n', said)

    @unittest.skipUnless(TYPES_SIM, 'the build names the demo programs')
    def test_a_service_stops_at_its_start_where_it_starts_in_a_transition_of_its_own(self):
        # Desk's services start in turn: Back, the last of its list, inside Desk's start
        # transition, then Front in a transition of its own.
        sim = self.program(TYPES_SIM)
        units = units_of(self.coverage(sim))
        back = references_of(units, 'Service', 'Back')
        cases = [
            (back[0], True, 'Service Back never stops at its START symbol', 'the symbol after it'),
            (beside(back, back[0], after=True), False, 'Service Back', 'NEXTSTATE'),
            (references_of(units, 'Service', 'Front')[0], False, 'Service Front', 'START'),
        ]
        self.said = ''

        def run():
            for _ in range(20):
                self.said += sim.command('Go')
                if 'No process instance scheduled for a transition' in self.said:
                    return

        self.refused_or_fired(sim, cases, run)

    def refused_or_fired(self, sim, cases, run):
        """Breakpoint-At with each case's reference (reference, True and the refusal, or False
        and the unit and kind the new breakpoint names); a refusal names the place to set it
        instead by its reference, which Breakpoint-At takes: a later line of the same body
        (after a START or a connector) or an earlier one (the symbol that makes a call). Then
        each breakpoint set fires as run runs, at the places the refusals named too, and none is
        kept where it would not."""
        places = []
        table = {r for *_, references in units_of(self.coverage(sim)) for r in references}
        for reference, refused, what, where in cases:
            with self.subTest(reference=reference):
                said = sim.command(f'Breakpoint-At {reference} -')
                if not refused:
                    self.assertIn(f'New breakpoint at : {reference}\nObject            : {what}\n'
                                  f'Symbol type       : {where}\n', said)
                    continue
                match = re.search(re.escape(f'No breakpoint set: {what}; set the breakpoint on '
                                            f'{where}: ') + r'(#QRVREF\([^)]*\))\n', said)
                self.assertIsNotNone(match, said)
                place = match.group(1)
                self.assertEqual(place.rsplit(',', 1)[0], reference.rsplit(',', 1)[0])
                before = where == 'the symbol that makes the call'
                self.assertEqual(line_of(place) < line_of(reference), before, place)
                # A value-returning call's symbol is not in the coverage table.
                self.assertEqual(place in table, 'VALUECALL)' not in source_line(place), place)
                self.assertIn(f'New breakpoint at : {place}\nObject            : '
                              f'{what.split(" never ")[0]}\n',
                              sim.command(f'Breakpoint-At {place} -'))
                places.append(place)
        listing = sim.command('List-Breakpoints')
        run()
        for reference, refused, _, _ in cases:
            with self.subTest(reference=reference):
                self.assertEqual(f'Breakpoint matched at {reference}\n' in self.said, not refused)
                self.assertEqual(f'QRV reference   : {reference}\n' in listing, not refused)
        for place in places:
            with self.subTest(place=place):
                self.assertIn(f'Breakpoint matched at {place}\n', self.said)

if __name__ == '__main__':
    unittest.main()
