"""Ground truth for the onset accuracy benchmark: the note-on times of a MIDI tune, read with the
content build's MIDI reader (tools/content/midi.py)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "content"))

import midi  # noqa: E402


def note_on_times(path):
    """Sorted seconds of every note-on (velocity above 0) on every channel."""
    return sorted(note.start for note in midi.read(path).notes)


def merge_within(times, window):
    """Onsets closer than `window` seconds to the first of their group count once (its time)."""
    merged = []
    for t in sorted(times):
        if not merged or t - merged[-1] > window:
            merged.append(t)
    return merged
