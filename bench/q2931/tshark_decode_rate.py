#!/usr/bin/env python3
"""Time per SETUP of tshark's dissection without a tree, the figure that the
plain decoding of bench_decode (BM_DecodeSetupPlain) is compared with.

The SETUP is the one bench_decode decodes. Two captures of it are made with
text2pcap (link type 147, a user link type that tshark is told carries
Q.2931), one with few and one with many copies; tshark reads each with its
one-line summary per message (no protocol tree is printed), and the
difference of the processor times (user and system) over the difference of
the message counts is the cost of one SETUP, without tshark's start-up.
Each reading is checked to have dissected every message of its capture as
a Q.2931 SETUP (one summary line each), and the script fails otherwise.

usage: bench/q2931/tshark_decode_rate.py [REPETITIONS]
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

USER_DLT = 'uat:user_dlts:"User 0 (DLT=147)","q2931","0","","0",""'
FEW, MANY = 1000, 51000


def typical_setup():
    def append(m, ie, contents, octet2=0x86):
        m += [ie, octet2, len(contents) >> 8, len(contents) & 0xFF] + contents

    m = [0x09, 0x03, 0x00, 0x00, 0x2A, 0x05, 0x82, 0x00, 0x00]
    append(m, 0x58, [0x05, 0x8C, 0x23, 0xE4, 0x81, 0x23, 0xE4, 0x84, 0x00])
    append(m, 0x59, [0x84, 0x00, 0x01, 0x2C, 0x85, 0x00, 0x01, 0x2C])
    append(m, 0x5E, [0x10, 0x85, 0xA1])
    append(m, 0x70, [0x91, 0x34, 0x39, 0x38, 0x39, 0x31, 0x32, 0x33, 0x34])
    append(m, 0x6C, [0x11, 0x80, 0x34, 0x39, 0x38, 0x39, 0x35, 0x36])
    append(m, 0x5C, [0x00, 0x00])
    append(m, 0x54, [0x00, 0x80, 0x01], 0x91)
    length = len(m) - 9
    m[7], m[8] = length >> 8, length & 0xFF
    return m


def capture(directory, count):
    text = os.path.join(directory, "setup%d.txt" % count)
    pcap = os.path.join(directory, "setup%d.pcap" % count)
    line = "0000 " + " ".join("%02x" % b for b in typical_setup()) + "\n"
    with open(text, "w", encoding="ascii") as f:
        f.write(line * count)
    # text2pcap writes a rule of dashes even with -q: what it says is shown only when it fails.
    made = subprocess.run(["text2pcap", "-q", "-l", "147", text, pcap], capture_output=True,
                          text=True, check=False)
    if made.returncode != 0:
        raise NotMade("text2pcap could not make %s (status %d): %s"
                      % (os.path.basename(pcap), made.returncode,
                         (made.stdout + made.stderr).strip()))
    return pcap


class NotMade(Exception):
    pass


class NotDissected(Exception):
    pass


def cpu_seconds(pcap, count):
    """tshark's processor time for the capture of COUNT SETUPs; NotDissected unless its summary
    is one Q.2931 SETUP line for each."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with tempfile.TemporaryFile() as summary:
        subprocess.run(["tshark", "-n", "-r", pcap, "-o", USER_DLT], check=True,
                       stdout=summary, stderr=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        summary.seek(0)
        lines = summary.read().decode("utf-8", "replace").splitlines()
    setups = sum(1 for line in lines if line.split()[-3:-2] == ["Q.2931"]
                 and line.endswith(" SETUP"))
    if len(lines) != count or setups != count:
        raise NotDissected("%s: %d summary lines, %d of them a Q.2931 SETUP, for %d messages%s"
                           % (os.path.basename(pcap), len(lines), setups, count,
                              "; the first: %r" % lines[0] if lines else ""))
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    repetitions = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    if shutil.which("tshark") is None or shutil.which("text2pcap") is None:
        print("tshark or text2pcap not found")
        return 1
    with tempfile.TemporaryDirectory() as directory:
        try:
            few, many = capture(directory, FEW), capture(directory, MANY)
        except NotMade as fault:
            print(fault)
            return 1
        figures = []
        try:
            for _ in range(repetitions):
                figures.append((cpu_seconds(many, MANY) - cpu_seconds(few, FEW)) / (MANY - FEW) * 1e6)
        except NotDissected as fault:
            print("tshark did not dissect the SETUPs: %s" % fault)
            return 1
    figures.sort()
    print("tshark, summary without a tree: median %.2f us per SETUP (runs: %s)"
          % (figures[len(figures) // 2], ", ".join("%.2f" % f for f in figures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
