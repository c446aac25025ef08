"""Note-on times of a Standard MIDI File, in seconds, with every tempo change applied.

Used by the onset benchmarks as ground truth: a rendered tune has an onset wherever a note starts.
"""

import struct


def _read_vlq(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def _track_events(data):
    """(tick, kind, payload) for note-ons (payload: velocity) and tempo changes (payload: us/quarter)."""
    pos, tick, status = 0, 0, 0
    while pos < len(data):
        delta, pos = _read_vlq(data, pos)
        tick += delta
        byte = data[pos]
        if byte == 0xFF:
            kind, length = data[pos + 1], 0
            length, pos = _read_vlq(data, pos + 2)
            if kind == 0x51 and length == 3:
                yield tick, "tempo", int.from_bytes(data[pos:pos + 3], "big")
            pos += length
            if kind == 0x2F:
                return
            continue
        if byte in (0xF0, 0xF7):
            length, pos = _read_vlq(data, pos + 1)
            pos += length
            continue
        if byte & 0x80:
            status = byte
            pos += 1
        kind = status & 0xF0
        size = 1 if kind in (0xC0, 0xD0) else 2
        args = data[pos:pos + size]
        pos += size
        if kind == 0x90 and len(args) == 2 and args[1] > 0:
            yield tick, "note", args[1]


def note_on_times(path):
    """Sorted seconds of every note-on (velocity above 0) on every channel."""
    data = open(path, "rb").read()
    if data[:4] != b"MThd":
        raise ValueError(f"{path}: not a MIDI file")
    header_length = struct.unpack(">I", data[4:8])[0]
    _, tracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise ValueError(f"{path}: SMPTE time division is not supported")
    pos = 8 + header_length
    notes, tempos = [], []
    for _ in range(tracks):
        if data[pos:pos + 4] != b"MTrk":
            break
        length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        for tick, kind, payload in _track_events(data[pos + 8:pos + 8 + length]):
            (notes if kind == "note" else tempos).append((tick, payload))
        pos += 8 + length
    # Tempo map: seconds at each tempo change, default 120 BPM until the first one.
    tempos.sort()
    changes = [(0, 0.0, 500000)]
    for tick, tempo in tempos:
        last_tick, last_seconds, last_tempo = changes[-1]
        seconds = last_seconds + (tick - last_tick) * last_tempo / 1e6 / division
        if tick == last_tick:
            changes[-1] = (tick, last_seconds, tempo)
        else:
            changes.append((tick, seconds, tempo))
    times = []
    index = 0
    for tick, _ in sorted(notes):
        while index + 1 < len(changes) and changes[index + 1][0] <= tick:
            index += 1
        base_tick, base_seconds, tempo = changes[index]
        times.append(base_seconds + (tick - base_tick) * tempo / 1e6 / division)
    return times


def merge_within(times, window):
    """Onsets closer than `window` seconds to the first of their group count once (its time)."""
    merged = []
    for t in sorted(times):
        if not merged or t - merged[-1] > window:
            merged.append(t)
    return merged
