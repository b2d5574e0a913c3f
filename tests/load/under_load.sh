#!/usr/bin/env bash
# Runs a command while the machine is loaded: busy processes, twice as many as it has cores
# (QRV_LOAD_PROCS sets another number), or stress-ng's CPU workers when stress-ng is installed.
# The load ends with the command, also when the command fails or this script is interrupted;
# the status is the command's.
#
#   tests/load/under_load.sh ./test.sh
#   tests/load/under_load.sh ctest --test-dir build -j15
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 command [argument ...]" >&2
  exit 2
fi
cores=$(nproc 2>/dev/null || echo 4)
procs=${QRV_LOAD_PROCS:-$((2 * cores))}
case $procs in
  '' | *[!0-9]*)
    echo "$0: QRV_LOAD_PROCS must be a number of processes" >&2
    exit 2
    ;;
esac

load=()
command_pid=
end_load() {
  trap - EXIT INT TERM HUP
  if [ ${#load[@]} -gt 0 ]; then
    kill "${load[@]}" 2>/dev/null
    wait "${load[@]}" 2>/dev/null
  fi
  load=()
}
# A signal to this script goes on to the command, and the load ends at once.
interrupted() {
  [ -n "$command_pid" ] && kill "-$1" "$command_pid" 2>/dev/null
  end_load
  exit "$2"
}
trap end_load EXIT
trap 'interrupted INT 130' INT
trap 'interrupted TERM 143' TERM
trap 'interrupted HUP 129' HUP

if command -v stress-ng >/dev/null 2>&1; then
  stress-ng --cpu "$procs" --quiet &
  load+=($!)
  echo "under_load: stress-ng --cpu $procs (pid ${load[0]})" >&2
else
  for _ in $(seq "$procs"); do
    # A shell that only loops: no system calls, a whole core while it can get one.
    sh -c 'while :; do :; done' &
    load+=($!)
  done
  echo "under_load: $procs busy processes on $cores cores" >&2
fi

# In the background, so that a signal is taken while the command runs; standard input stays
# the command's.
"$@" <&0 &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
end_load
exit $status
