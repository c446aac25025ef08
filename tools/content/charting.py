"""Chart authoring: which analysis frames of a tune a player cuts, per difficulty.

The rule, in four steps:
1. Every note-on becomes an onset at analysis frame floor((seconds + LEAD_SECONDS) * 30); the
   audio carries the same lead-in of silence, so frames line up with what the player hears.
   Onsets in one frame merge into one candidate.
2. A candidate's weight says how much of the rhythm it carries: each channel starting a note
   there adds its loudest velocity / 127 once (a chord counts like one note), drum hits that
   mark the beat (kicks, snares, claps, toms, crashes) count fully, steady ticks (hi-hats,
   rides, shakers) only HAT_WEIGHT. The weight is then raised by the metrical position of the
   onset: bar downbeat, half bar, beat, half beat.
3. Each level keeps the candidates whose weight reaches its share of the tune's typical beat
   weight, then thins them strongest first: a candidate is kept unless a kept one lies closer
   than the level's least spacing. Ties go to the earlier frame. The spacing follows the tune's
   main tempo (Easy two beats, Normal one, Hard half a beat, Legend a quarter), held within
   bounds in frames so that fast tunes stay playable and slow ones busy.
4. A quiet passage would leave a long wait, so where two kept frames lie more than QUIET_GAP
   frames apart the lighter candidates between them are thinned in the same way, at twice the
   level's spacing.
"""

from dataclasses import dataclass

FRAMES_PER_SECOND = 30
LEAD_SECONDS = 1.0  # silence put before the rendered tune; chart frames include it
FIRST_FRAME = 100  # past the 95-frame look-ahead, so even the first waves fly in for their full flight

# Drum-kit keys (General MIDI, channel 10) that carry the beat; other kit keys are steady ticks.
ACCENT_DRUMS = {35, 36, 37, 38, 39, 40, 41, 43, 45, 47, 48, 49, 50, 52, 55, 57}
HAT_WEIGHT = 0.3
DRUM_CHANNEL = 9

# Metrical bonus by position: the weight is multiplied by 1 + bonus.
DOWNBEAT_BONUS = 1.0
HALF_BAR_BONUS = 0.7
BEAT_BONUS = 0.5
HALF_BEAT_BONUS = 0.2

QUIET_GAP = 4 * FRAMES_PER_SECOND


@dataclass(frozen=True)
class Level:
    name: str  # SongLevel name
    beats: float  # least distance between two waves in quarter notes of the tune's main tempo
    min_spacing: int  # ... but never closer than this many frames (fast tunes stay playable)
    max_spacing: int  # ... and never required to be farther than this (slow tunes stay busy)
    threshold: float  # share of the tune's typical beat weight a candidate must reach

    def spacing(self, beat_frames):
        """Least frame distance for a tune whose quarter note lasts beat_frames frames."""
        # One frame less than the grid: frames are floored, so grid steps vary by a frame.
        return max(self.min_spacing, min(self.max_spacing, round(self.beats * beat_frames) - 1))


LEVELS = (
    Level("Easy", 2.0, 18, 30, 1.0),
    Level("Normal", 1.0, 12, 20, 0.7),
    Level("Hard", 0.5, 8, 13, 0.4),
    Level("Legend", 0.25, 5, 8, 0.2),
)


def frame_of(seconds):
    return int((seconds + LEAD_SECONDS) * FRAMES_PER_SECOND)


class _Meter:
    """Bar and beat positions from the tune's time signatures (4/4 until the first one)."""

    def __init__(self, division, meters):
        self.division = division
        self.spans = []  # (start tick, ticks per beat, beats per bar), bar aligned
        for tick, numerator, denominator in sorted(meters) or [(0, 4, 4)]:
            beat = division * 4 // denominator
            if self.spans and self.spans[-1][0] == tick:
                self.spans.pop()
            self.spans.append((tick, beat, numerator))
        if self.spans[0][0] != 0:
            self.spans.insert(0, (0, division, 4))

    def bonus(self, tick):
        start, beat, per_bar = next(s for s in reversed(self.spans) if s[0] <= tick)
        tolerance = max(1, self.division // 16)  # a sixteenth of a quarter either side
        offset = tick - start

        def on_grid(step):
            rest = offset % step
            return rest <= tolerance or step - rest <= tolerance

        bar = beat * per_bar
        if on_grid(bar):
            return DOWNBEAT_BONUS
        if per_bar % 2 == 0 and on_grid(bar // 2):
            return HALF_BAR_BONUS
        if on_grid(beat):
            return BEAT_BONUS
        if on_grid(beat // 2):
            return HALF_BEAT_BONUS
        return 0.0


def candidates(song):
    """{frame: weight} for every frame at which a note begins."""
    meter = _Meter(song.division, song.meters)
    voices = {}  # (frame, voice) -> (loudest velocity share, earliest tick)
    for note in song.notes:
        frame = frame_of(note.start)
        if note.channel == DRUM_CHANNEL:
            accent = note.pitch in ACCENT_DRUMS
            voice, share = ("kit" if accent else "ticks"), note.velocity / 127 * (1 if accent else HAT_WEIGHT)
        else:
            voice, share = note.channel, note.velocity / 127
        key = (frame, voice)
        old_share, old_tick = voices.get(key, (0.0, note.tick))
        voices[key] = (max(old_share, share), min(old_tick, note.tick))
    weights, ticks = {}, {}
    for (frame, _), (share, tick) in voices.items():
        weights[frame] = weights.get(frame, 0.0) + share
        ticks[frame] = min(ticks.get(frame, tick), tick)
    return {f: w * (1 + meter.bonus(ticks[f])) for f, w in weights.items()}


def typical_beat_weight(weights):
    """Median weight of the heavier half of the candidates: what a plain beat of the tune weighs."""
    ordered = sorted(weights.values())
    upper = ordered[len(ordered) // 2 :]
    return upper[len(upper) // 2] if upper else 0.0


def _strongest_first(weights, spacing, taken, accept):
    """Adds to `taken` each accepted frame, heaviest first, that keeps `spacing` to all taken."""
    for frame, weight in sorted(weights.items(), key=lambda fw: (-fw[1], fw[0])):
        if accept(frame, weight) and not any(
            f in taken for f in range(frame - spacing + 1, frame + spacing)
        ):
            taken.add(frame)


def main_beat_frames(song):
    """Frames per quarter note at the tempo that rules most of the tune's length."""
    changes = sorted(song.tempos) or [(0, 500000)]
    if changes[0][0] != 0:
        changes.insert(0, (0, 500000))
    length = {}  # microseconds per quarter -> seconds played at it
    for (tick, tempo), (next_tick, _) in zip(changes, changes[1:] + [(song.end_tick, 0)]):
        span = song.seconds_at(max(tick, next_tick)) - song.seconds_at(tick)
        length[tempo] = length.get(tempo, 0.0) + span
    tempo = max(length, key=lambda t: (length[t], -t))
    return tempo / 1e6 * FRAMES_PER_SECOND


def thin(weights, level, beat_frames, last_frame):
    """Chart frames of one level, ascending, all within FIRST_FRAME..last_frame."""
    spacing = level.spacing(beat_frames)
    floor = level.threshold * typical_beat_weight(weights)
    usable = {f: w for f, w in weights.items() if FIRST_FRAME <= f <= last_frame}
    taken = set()
    _strongest_first(usable, spacing, taken, lambda f, w: w >= floor)

    bounds = [FIRST_FRAME - spacing, *sorted(taken), last_frame + spacing]
    quiet = [(a, b) for a, b in zip(bounds, bounds[1:]) if b - a > QUIET_GAP]
    _strongest_first(usable, 2 * spacing, taken, lambda f, w: any(a < f < b for a, b in quiet))
    return sorted(taken)


def chart_text(name, label, frames):
    """The chart text: name, label, the frames, each followed by a comma."""
    for field in (name, label):
        if "," in field:
            raise ValueError(f"chart field {field!r} holds a comma")
    return "".join(f"{field}," for field in [name, label, *map(str, frames)])
