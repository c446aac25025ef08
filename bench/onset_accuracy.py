#!/usr/bin/python3
"""Onset accuracy of `tarvelle analyze` against aubioonset, on rendered MIDI tunes.

Every tune of Debian's openttd-openmsx is rendered with fluidsynth and the FluidR3 GM soundfont; its
ground truth is every note-on of the MIDI file, on every channel, merged within 30 ms. Each detector's
onsets are scored with mir_eval's F-measure at +-50 ms and at +-25 ms.

Usage: bench/onset_accuracy.py --tarvelle build/release/tarvelle [--work DIR] [--jobs 4] [--limit N]
Needs: scripts/deps content bench   (fluidsynth, fluid-soundfont-gm, openttd-openmsx, aubio-tools,
python3-mir-eval)
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

import mir_eval
import numpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import midi_notes  # noqa: E402
from tune_renders import render, tunes  # noqa: E402

AUBIO_METHODS = ["hfc", "complex", "specflux"]
MERGE_SECONDS = 0.03
WINDOWS = [0.05, 0.025]


def tarvelle_onsets(tarvelle, wav):
    out = subprocess.run([tarvelle, "analyze", "--json", wav], capture_output=True, text=True, check=True)
    return [onset["time"] for onset in json.loads(out.stdout)["onsets"]]


def aubio_onsets(method, wav):
    out = subprocess.run(["aubioonset", "-i", wav, "-O", method], capture_output=True, text=True, check=True)
    return [float(line) for line in out.stdout.split()]


def score(reference, estimated):
    """(F, precision, recall) at each of WINDOWS."""
    ref, est = numpy.array(reference), numpy.array(sorted(estimated))
    return [mir_eval.onset.f_measure(ref, est, window=w) for w in WINDOWS]


def evaluate(midi, args):
    wav = render(midi, args.work)
    reference = midi_notes.merge_within(midi_notes.note_on_times(midi), MERGE_SECONDS)
    detectors = {"tarvelle": lambda: tarvelle_onsets(args.tarvelle, wav)}
    for method in AUBIO_METHODS:
        detectors[f"aubio-{method}"] = lambda m=method: aubio_onsets(m, wav)
    return os.path.basename(midi), len(reference), {name: score(reference, run()) for name, run in detectors.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tarvelle", default="build/release/tarvelle")
    parser.add_argument("--work", default="build/bench-onsets", help="folder for the rendered tunes")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--limit", type=int, default=0, help="only the first N tunes")
    parser.add_argument("--per-tune", action="store_true", help="print every tune's F-measures")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    midis = tunes()[: args.limit or None]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda m: evaluate(m, args), midis))

    names = list(results[0][2].keys())
    if args.per_tune:
        print(f"{'tune':32} {'onsets':>6} " + " ".join(f"{n:>15}" for n in names))
        for tune, count, scores in results:
            print(f"{tune:32} {count:6d} " + " ".join(f"{scores[n][0][0]:15.3f}" for n in names))
        print()
    print(f"{len(results)} tunes, {sum(r[1] for r in results)} reference onsets (note-ons merged within 30 ms)")
    print(f"{'detector':16} {'F@50ms':>7} {'P@50ms':>7} {'R@50ms':>7} {'F@25ms':>7} {'P@25ms':>7} {'R@25ms':>7}")
    best = {}
    for name in names:
        cells = []
        for w in range(len(WINDOWS)):
            f = statistics.mean(r[2][name][w][0] for r in results)
            p = statistics.mean(r[2][name][w][1] for r in results)
            rec = statistics.mean(r[2][name][w][2] for r in results)
            cells += [f, p, rec]
            best.setdefault(w, {})[name] = f
        print(f"{name:16} " + " ".join(f"{c:7.3f}" for c in cells))
    for w, window in enumerate(WINDOWS):
        aubio_best = max((f, n) for n, f in best[w].items() if n != "tarvelle")
        print(f"+-{window * 1000:.0f} ms: tarvelle / best aubio ({aubio_best[1]}) F = "
              f"{best[w]['tarvelle']:.3f} / {aubio_best[0]:.3f}")


if __name__ == "__main__":
    main()
