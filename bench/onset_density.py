#!/usr/bin/python3
"""Waves of nodes per second that an imported song gets at each difficulty.

Runs `tarvelle analyze --json` on each song and applies what play does with the onsets: an onset makes
a wave when its rank and strength are above the level's thresholds, its frame is at least 100, and it
is at least the level's spacing in frames after the last onset that made a wave.

Usage: bench/onset_density.py [--tarvelle build/release/tarvelle] SONG...
"""

import argparse
import json
import os
import subprocess

# CustomLevel: (least spacing in frames, strength above, rank above), as the note controller sets them.
LEVELS = [("Easy", 11, 5, 4), ("Normal", 10, 5, 3), ("Hard", 6, 3, 3), ("Legend", 4, 3, 3)]
FIRST_FRAME = 100


def waves(onsets, spacing, strength, rank):
    last, frames = 0, []
    for onset in onsets:
        if onset["rank"] <= rank or onset["strength"] <= strength or onset["frame"] < FIRST_FRAME:
            continue
        if onset["frame"] - spacing < last:
            continue
        last = onset["frame"]
        frames.append(last)
    return frames


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tarvelle", default="build/release/tarvelle")
    parser.add_argument("songs", nargs="+")
    args = parser.parse_args()
    print(f"{'song':32} {'seconds':>7} {'onsets/s':>8} " + " ".join(f"{name:>7}" for name, *_ in LEVELS))
    totals = [0.0] * len(LEVELS)
    for song in args.songs:
        out = subprocess.run([args.tarvelle, "analyze", "--json", song], capture_output=True, text=True, check=True)
        result = json.loads(out.stdout)
        # Waves can only come from frame 100 on, so rates count the time from there.
        seconds = max(1e-9, result["duration"] - FIRST_FRAME / 30.0)
        rates = [len(waves(result["onsets"], *level[1:])) / seconds for level in LEVELS]
        totals = [t + r for t, r in zip(totals, rates)]
        name = os.path.splitext(os.path.basename(song))[0][:32]
        print(f"{name:32} {result['duration']:7.1f} {len(result['onsets']) / result['duration']:8.2f} "
              + " ".join(f"{r:7.2f}" for r in rates))
    print(f"{'mean waves per second':49} " + " ".join(f"{t / len(args.songs):7.2f}" for t in totals))


if __name__ == "__main__":
    main()
