#!/usr/bin/env bash
# How much faster than the song's length `tarvelle autoplay` plays a catalogue song headless.
# Target: at least 200 x (song seconds / wall seconds) on a real catalogue song, median of 5 runs.
#
# The first run fetches the song from the local bucket into a fresh data folder (and keeps the
# synthesized sounds there, as a player's first start does); the timed runs play it from there, each
# in a fresh copy of that folder's songs and sound cache (so each has its lives).
#
# Usage: bench/autoplay_speed.sh [--tarvelle build/bench/tarvelle] [--song ID] [--runs 5]
# Needs: a release build (sanitizers slow it several times) and scripts/content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tarvelle="$root/build/bench/tarvelle"
song=1
runs=5
while [ $# -gt 0 ]; do
  case "$1" in
    --tarvelle) tarvelle=$2; shift 2 ;;
    --song) song=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--tarvelle PATH] [--song ID] [--runs N]" >&2; exit 2 ;;
  esac
done
[ -x "$tarvelle" ] || { echo "no program at $tarvelle: build it first (cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DTARVELLE_BENCH=ON)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tarvelle" --data-dir "$work/fetched" autoplay --song "$song" > "$work/first.txt"

echo "song $song, $runs timed runs"
for i in $(seq "$runs"); do
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp -r "$work/fetched/GameMusic" "$work/fetched/cache" "$work/run/"
  "$tarvelle" --data-dir "$work/run" autoplay --song "$song" > "$work/run.txt"
  grep -E '^(points|wall time)' "$work/run.txt" | tr '\n' ' '
  echo
done | tee "$work/runs.txt"
# The wall time line reads "wall time  W s (song S s, Rx)".
ratios=$(sed -n 's/.*, \([0-9.]*\)x).*/\1/p' "$work/runs.txt" | sort -n)
median=$(echo "$ratios" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median speed ratio (song length / wall time): ${median}x (target: at least 200x)"
