#!/usr/bin/env bash
# Time from starting the program to its first home frame (bench_startup_frame: the game window's
# start-up path, drawn headless). Target: at most 200 ms.
#
# The first start is in a fresh data folder (settings made, nothing cached yet); the timed starts
# reuse that folder, as a player's later starts do. Each start is a process of its own.
#
# Usage: bench/startup.sh [--bench build/bench/bench/bench_startup_frame] [--runs 5]
# Needs: a release build with -DTARVELLE_BENCH=ON (sanitizers slow it several times).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/bench/bench/bench_startup_frame"
runs=5
while [ $# -gt 0 ]; do
  case "$1" in
    --bench) program=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--bench PATH] [--runs N]" >&2; exit 2 ;;
  esac
done
[ -x "$program" ] || { echo "no program at $program: build it first (cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DTARVELLE_BENCH=ON)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "first start (fresh data folder): $("$program" --data-dir "$work/data" --since "$(date +%s%N)" 2>> "$work/errors.txt")"
for i in $(seq "$runs"); do
  "$program" --data-dir "$work/data" --since "$(date +%s%N)" 2>> "$work/errors.txt"
done | tee "$work/runs.txt"
# Each line ends "first frame F ms".
median=$(sed -n 's/.*first frame \([0-9.]*\) ms.*/\1/p' "$work/runs.txt" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median first home frame: ${median} ms after start (target: at most 200 ms)"
