#!/usr/bin/env python3
"""Instructions per item of the kernel, Q.2931 and Q.2971 call benchmarks, counted by
callgrind: a figure that does not depend on what else runs on the machine.

Each benchmark runs twice under callgrind with different minimum times; the
instructions of its benchmark function and the calls of a function made once
per item are taken from both runs, and their differences give the cost of one
item without the start-up and the first (cold) iterations. A benchmark whose
functions are not in the profile, or whose longer run made no more items
or instructions than the shorter one, gives no figure: that is said, and
the script ends with status 1.

usage: bench/callgrind_counts.py BUILD_DIR [NAME ...]
"""
import os
import re
import subprocess
import sys
import tempfile

# name: (binary below the build directory, benchmark filter, function whose
# instructions count (with all it calls), function called once per item)
BENCHMARKS = {
    # Per transition: one signal through output, input and nextstate.
    "pingpong": ("bench/kernel/bench_pingpong", "BM_KernelPingPong$",
                 "xSchedulerStep(", "xSchedulerStep("),
    "pingpong_polling": ("bench/kernel/bench_pingpong", "BM_KernelPingPongKeyboardPolling",
                         "xSchedulerStep(", "xSchedulerStep("),
    "encode_procedure": ("bench/q2931/bench_q2931_encoder",
                         "BM_EncoderProcedure/keyboard_polling:0",
                         "BM_EncoderProcedure(", "yFrame_z_Q2931ssTypes_0042N14_q2931ssencode("),
    "encode_procedure_polling": ("bench/q2931/bench_q2931_encoder",
                                 "BM_EncoderProcedure/keyboard_polling:1",
                                 "BM_EncoderProcedure(",
                                 "yFrame_z_Q2931ssTypes_0042N14_q2931ssencode("),
    "encode_plain": ("bench/q2931/bench_q2931_encoder", "BM_PlainCoding",
                     "BM_PlainCoding(", "xQ2931EncodeMessage("),
    "decode_procedure": ("bench/q2931/bench_decode", "BM_DecodeSetupProcedure/polling:0",
                         "BM_DecodeSetupProcedure(", "xdDecodeMessage(unsigned char"),
    "decode_procedure_polling": ("bench/q2931/bench_decode",
                                 "BM_DecodeSetupProcedure/polling:1",
                                 "BM_DecodeSetupProcedure(", "xdDecodeMessage(unsigned char"),
    "decode_plain": ("bench/q2931/bench_decode", "BM_DecodeSetupPlain",
                     "BM_DecodeSetupPlain(", "xQ2931DecodeMessage("),
    # Per complete Q.2971 call: the benchmark looks its call control up once
    # a call.
    "call_offered": ("bench/q2971/bench_calls", "BM_CallOffered",
                     "BM_CallOffered(", "subtest::CallFor("),
    "call_originated": ("bench/q2971/bench_calls", "BM_CallOriginated",
                        "BM_CallOriginated(", "subtest::CallFor("),
}


def parse(path):
    """Inclusive instructions and call counts per function name."""
    names = {}
    inclusive = {}
    calls = {}
    current_fn = None
    pending_call = None
    fn_re = re.compile(r"^(c?fn)=\((\d+)\)(?: (.*))?$")
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            m = fn_re.match(line)
            if m:
                kind, ident, name = m.groups()
                if name is not None:
                    names[ident] = name
                if kind == "fn":
                    current_fn = ident
                else:
                    pending_call = ident
                continue
            if line.startswith("calls="):
                count = int(line.split("=")[1].split()[0])
                calls[pending_call] = calls.get(pending_call, 0) + count
                continue
            if pending_call is not None and line and (line[0].isdigit() or line[0] in "+-*"):
                # The cost line of the call just named: inclusive cost of the
                # callee, added to the caller's inclusive cost.
                parts = line.split()
                if len(parts) >= 2 and current_fn is not None:
                    inclusive[current_fn] = inclusive.get(current_fn, 0) + int(parts[1])
                pending_call = None
                continue
            if current_fn is not None and line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                if len(parts) >= 2:
                    inclusive[current_fn] = inclusive.get(current_fn, 0) + int(parts[1])
    by_name_incl = {}
    by_name_calls = {}
    for ident, name in names.items():
        by_name_incl[name] = by_name_incl.get(name, 0) + inclusive.get(ident, 0)
        by_name_calls[name] = by_name_calls.get(name, 0) + calls.get(ident, 0)
    return by_name_incl, by_name_calls


def pick(table, fragment):
    # The function whose demangled name contains the fragment; recursive
    # cycles that callgrind names "'2" are left out.
    found = [(n, v) for n, v in table.items() if fragment in n and "'" not in n]
    return sum(v for _, v in found)


def run(build, binary, flt, min_time, out):
    cmd = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
           "--compress-strings=yes", "--compress-pos=no",
           os.path.join(build, binary), "--benchmark_filter=" + flt,
           "--benchmark_min_time=%g" % min_time]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return parse(out)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    names = sys.argv[2:] or list(BENCHMARKS)
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            binary, flt, bench_fn, item_fn = BENCHMARKS[name]
            figures = []
            # The kernel's loop runs 20,000 transitions an iteration.
            times = (0.5, 5.0) if "pingpong" in name else (0.02, 0.2)
            for k, t in enumerate(times):
                incl, calls = run(build, binary, flt, t, os.path.join(tmp, "%s.%d" % (name, k)))
                figures.append((pick(incl, bench_fn), pick(calls, item_fn)))
            (i1, c1), (i2, c2) = figures
            items = c2 - c1
            if min(i1, i2, c1, c2) <= 0 or items <= 0 or i2 <= i1:
                print("%-26s not measured: %s over %d and %d items, %d and %d instructions"
                      % (name, "%s and %s not both in the profile" % (bench_fn, item_fn)
                         if min(i1, i2, c1, c2) <= 0 else "no more work in the longer run",
                         c1, c2, i1, i2))
                failed = True
                continue
            print("%-26s %12.1f instructions per item (%d items)" % (name, (i2 - i1) / items, items))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
