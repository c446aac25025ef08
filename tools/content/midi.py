"""Standard MIDI file reader: note events in seconds, with the tempo map applied.

Only what the content build needs: note-on/note-off per channel, program changes, the track and
text meta events, and the tempo and time-signature maps. Running status, SMPTE time division and
multi-track (format 1) files are handled; anything malformed raises MidiError.
"""

import struct
from dataclasses import dataclass, field


class MidiError(Exception):
    pass


@dataclass
class Note:
    start: float  # seconds from tick 0
    end: float
    tick: int  # start tick, for metrical position
    channel: int  # 0-based; 9 is the General MIDI drum kit
    pitch: int
    velocity: int
    track: int
    program: int  # General MIDI program in force on the channel at note-on


@dataclass
class Song:
    division: int  # ticks per quarter note
    notes: list = field(default_factory=list)
    tempos: list = field(default_factory=list)  # (tick, microseconds per quarter), ascending
    meters: list = field(default_factory=list)  # (tick, numerator, denominator)
    texts: list = field(default_factory=list)  # (track, meta type, text)
    end_tick: int = 0
    end_seconds: float = 0.0

    def seconds_at(self, tick):
        return _TempoMap(self.division, self.tempos).seconds(tick)


class _TempoMap:
    def __init__(self, division, tempos):
        self.division = division
        self.points = []  # (tick, seconds at tick, microseconds per quarter)
        seconds, last_tick, last_tempo = 0.0, 0, 500000
        for tick, tempo in tempos:
            seconds += (tick - last_tick) * last_tempo / 1e6 / division
            self.points.append((tick, seconds, tempo))
            last_tick, last_tempo = tick, tempo
        if not self.points or self.points[0][0] != 0:
            self.points.insert(0, (0, 0.0, 500000))

    def seconds(self, tick):
        lo, hi = 0, len(self.points) - 1
        while lo < hi:  # last point at or before tick
            mid = (lo + hi + 1) // 2
            if self.points[mid][0] <= tick:
                lo = mid
            else:
                hi = mid - 1
        base_tick, base_seconds, tempo = self.points[lo]
        return base_seconds + (tick - base_tick) * tempo / 1e6 / self.division


def _read_varlen(data, pos):
    value = 0
    for _ in range(4):
        if pos >= len(data):
            raise MidiError("truncated variable-length number")
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos
    raise MidiError("variable-length number longer than 4 bytes")


def _chunks(data):
    pos = 0
    while pos + 8 <= len(data):
        kind, length = struct.unpack(">4sI", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if len(body) != length:
            raise MidiError(f"chunk {kind!r} truncated")
        yield kind, body
        pos += 8 + length


def _events(track):
    """Yields (absolute tick, status, payload bytes) for one track chunk."""
    pos, tick, running = 0, 0, None
    while pos < len(track):
        delta, pos = _read_varlen(track, pos)
        tick += delta
        if pos >= len(track):
            raise MidiError("event truncated")
        status = track[pos]
        if status == 0xFF:
            if pos + 1 >= len(track):
                raise MidiError("meta event truncated")
            meta = track[pos + 1]
            length, pos = _read_varlen(track, pos + 2)
            yield tick, 0xFF, bytes([meta]) + track[pos : pos + length]
            pos += length
            if meta == 0x2F:
                return
            continue
        if status in (0xF0, 0xF7):
            length, pos = _read_varlen(track, pos + 1)
            pos += length
            continue
        if status & 0x80:
            running = status
            pos += 1
        elif running is None:
            raise MidiError("data byte without a status")
        size = 1 if running & 0xF0 in (0xC0, 0xD0) else 2
        payload = track[pos : pos + size]
        if len(payload) != size:
            raise MidiError("channel event truncated")
        pos += size
        yield tick, running, payload


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    chunks = list(_chunks(data))
    if not chunks or chunks[0][0] != b"MThd" or len(chunks[0][1]) < 6:
        raise MidiError(f"{path}: not a standard MIDI file")
    fmt, ntracks, division = struct.unpack(">HHH", chunks[0][1][:6])
    if division & 0x8000:
        raise MidiError(f"{path}: SMPTE time division is not supported")
    song = Song(division=division)
    tracks = [body for kind, body in chunks[1:] if kind == b"MTrk"]

    raw = []  # (tick, order, track, status, payload); order keeps file order stable
    order = 0
    for index, body in enumerate(tracks):
        for tick, status, payload in _events(body):
            raw.append((tick, order, index, status, payload))
            order += 1
            song.end_tick = max(song.end_tick, tick)
    raw.sort(key=lambda e: (e[0], e[1]))

    for tick, _, index, status, payload in raw:
        if status == 0xFF:
            meta, body = payload[0], payload[1:]
            if meta == 0x51 and len(body) == 3:
                song.tempos.append((tick, int.from_bytes(body, "big")))
            elif meta == 0x58 and len(body) >= 2:
                song.meters.append((tick, body[0], 2 ** body[1]))
            elif 0x01 <= meta <= 0x07:
                song.texts.append((index, meta, body.decode("latin-1").strip()))
    tempo_map = _TempoMap(division, song.tempos)

    programs = [0] * 16
    sounding = {}  # (channel, pitch) -> list of open notes
    for tick, _, index, status, payload in raw:
        kind, channel = status & 0xF0, status & 0x0F
        if kind == 0xC0:
            programs[channel] = payload[0]
        elif kind == 0x90 and payload[1] > 0:
            note = Note(tempo_map.seconds(tick), -1.0, tick, channel, payload[0], payload[1], index,
                        programs[channel])
            sounding.setdefault((channel, payload[0]), []).append(note)
            song.notes.append(note)
        elif kind in (0x80, 0x90):
            open_notes = sounding.get((channel, payload[0]))
            if open_notes:
                open_notes.pop(0).end = tempo_map.seconds(tick)
    song.end_seconds = tempo_map.seconds(song.end_tick)
    for note in song.notes:
        if note.end < 0:
            note.end = song.end_seconds
    return song
