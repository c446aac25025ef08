"""Shapes a rendered tune into the song's audio: lead-in, exact length, fade, loudness.

Reads the synthesizer's 16-bit PCM WAV and writes one of exactly the song's length: LEAD
seconds of silence, the render, cut (with a short fade) or padded with silence to the length.
Returns the gain that brings the song to a common loudness without clipping; the MP3 encoder
applies it, which keeps this pass to byte copies and one short fade.
"""

import array
import math
import sys
import wave

TARGET_RMS = 10 ** (-16 / 20)  # full-scale share; about -16 dBFS
PEAK_LIMIT = 10 ** (-1 / 20)  # never louder than -1 dBFS
FADE_SECONDS = 1.5
RMS_STRIDE = 7  # loudness is measured on every 7th sample: plenty, and fast


def shape(source, target, lead_seconds, duration_seconds):
    with wave.open(source, "rb") as wav:
        channels, width, rate = wav.getnchannels(), wav.getsampwidth(), wav.getframerate()
        if width != 2:
            raise ValueError(f"{source}: expected 16-bit samples, got {8 * width}-bit")
        samples = array.array("h", wav.readframes(wav.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()

    lead = round(lead_seconds * rate) * channels
    total = round(duration_seconds * rate) * channels
    body = samples[: max(0, total - lead)]
    cut = len(samples) > len(body)
    out = array.array("h", bytes(2 * lead)) + body
    out.extend([0] * (total - len(out)))
    if cut:
        fade = min(len(out) - lead, round(FADE_SECONDS * rate) * channels)
        start = len(out) - fade
        for i in range(start, len(out)):
            out[i] = int(out[i] * (len(out) - i) / fade)

    peak = max(max(out, default=0), -min(out, default=0), 1) / 32768
    probe = out[::RMS_STRIDE]
    rms = math.sqrt(sum(x * x for x in probe) / max(1, len(probe))) / 32768 or 1e-9
    gain = min(TARGET_RMS / rms, PEAK_LIMIT / peak)

    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(target, "wb") as wav:
        wav.setnchannels(channels)
        wav.setsampwidth(2)
        wav.setframerate(rate)
        wav.writeframes(out.tobytes())
    return gain
