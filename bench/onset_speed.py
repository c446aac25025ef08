#!/usr/bin/python3
"""Speed and memory of `tarvelle analyze` against aubioonset and decoding alone, side by side.

On the same 2 to 5 minute MP3 files (the openttd-openmsx tunes of two minutes or more, rendered with
fluidsynth and encoded with lame, plus two tunes back to back as a five-minute song), each program runs
in turn, several times; the median wall time and the peak resident memory (/usr/bin/time -v) count:
  tarvelle analyze --json FILE               decode and find onsets (the game's analysis)
  aubioonset -i FILE                         aubio's onset detector, default method
  ffmpeg -i FILE -f f32le /dev/null          decoding alone, to raw float samples
Targets: tarvelle at most 0.5 x aubioonset's time and 1.3 x ffmpeg's, at most 64 MB on the 5-minute song.

Usage: bench/onset_speed.py [--tarvelle build/release/tarvelle] [--work DIR] [--runs 3] [MP3...]
Needs: scripts/deps content bench
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tune_renders import concatenate, encode_mp3, render, seconds, tunes  # noqa: E402

MIN_SECONDS = 120


def measure(command, runs):
    """(median wall seconds, peak resident MB) of `command` over `runs` runs."""
    walls, peak = [], 0.0
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-v"] + command, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
        walls.append(time.perf_counter() - start)
        if done.returncode != 0:
            raise SystemExit(f"failed: {' '.join(command)}\n{done.stderr[-2000:]}")
        match = re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr)
        peak = max(peak, int(match.group(1)) / 1024 if match else 0.0)
    return statistics.median(walls), peak


def songs(work):
    """The benchmark MP3s: every tune of MIN_SECONDS or more, and a five-minute pair."""
    wavs = [render(midi, work) for midi in tunes()]
    long_ones = sorted((w for w in wavs if seconds(w) >= MIN_SECONDS), key=seconds)
    # Two tunes that together last closest to five minutes.
    pair = min(((a, b) for a in long_ones for b in long_ones if a < b),
               key=lambda p: abs(seconds(p[0]) + seconds(p[1]) - 300))
    pair = concatenate(list(pair), os.path.join(work, "five_minutes.wav"))
    return [encode_mp3(w, work) for w in long_ones + [pair]]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tarvelle", default="build/release/tarvelle")
    parser.add_argument("--work", default="build/bench-onsets", help="folder for the rendered tunes")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("mp3", nargs="*", help="songs to measure instead of the rendered tunes")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    files = args.mp3 or songs(args.work)

    tools = {
        "tarvelle": lambda f: [args.tarvelle, "analyze", "--json", f],
        "aubioonset": lambda f: ["aubioonset", "-i", f],
        "ffmpeg": lambda f: ["ffmpeg", "-v", "quiet", "-nostdin", "-i", f, "-f", "f32le", "-y", "/dev/null"],
    }
    print(f"{'song':28} {'length':>7} | {'tarvelle':>8} {'aubio':>7} {'ffmpeg':>7} | "
          f"{'t/aubio':>7} {'t/ffmpeg':>8} | {'MB tarv':>7} {'aubio':>6} {'ffmpeg':>6}")
    totals = {name: 0.0 for name in tools}
    worst = {"aubio": 0.0, "ffmpeg": 0.0}
    longest = (0.0, 0.0)
    for f in files:
        length = float(subprocess.run(["ffprobe", "-v", "quiet", "-show_entries", "format=duration", "-of",
                                       "csv=p=0", f], capture_output=True, text=True).stdout or 0)
        results = {name: measure(command(f), args.runs) for name, command in tools.items()}
        for name in tools:
            totals[name] += results[name][0]
        t, a, d = (results[n][0] for n in tools)
        worst["aubio"] = max(worst["aubio"], t / a)
        worst["ffmpeg"] = max(worst["ffmpeg"], t / d)
        if length > longest[0]:
            longest = (length, results["tarvelle"][1])
        name = os.path.splitext(os.path.basename(f))[0][:28]
        print(f"{name:28} {length:6.0f}s | {t:7.3f}s {a:6.3f}s {d:6.3f}s | {t / a:7.2f} {t / d:8.2f} | "
              + " ".join(f"{results[n][1]:6.1f}" for n in tools))
    t, a, d = (totals[n] for n in tools)
    print(f"{'all songs':28} {'':7} | {t:7.2f}s {a:6.2f}s {d:6.2f}s | {t / a:7.2f} {t / d:8.2f} |")
    print(f"tarvelle / aubioonset: {t / a:.2f} overall, {worst['aubio']:.2f} worst song (target <= 0.5)")
    print(f"tarvelle / decode only: {t / d:.2f} overall, {worst['ffmpeg']:.2f} worst song (target <= 1.3)")
    print(f"tarvelle peak memory on the longest song ({longest[0]:.0f} s): {longest[1]:.1f} MB (target <= 64)")


if __name__ == "__main__":
    main()
