"""The MIDI tunes of Debian's openttd-openmsx, rendered once into a work folder for the benchmarks.

WAV renders come from fluidsynth with the FluidR3 GM soundfont at 44.1 kHz; MP3s from those with lame
at 160 kbit/s, brought to about -16 dBFS RMS (never above -1 dBFS peak) like released music.
"""

import os
import subprocess
import wave

import numpy

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def tunes():
    """Paths of every .mid file of the package, sorted."""
    listed = subprocess.run(["dpkg", "-L", "openttd-openmsx"], capture_output=True, text=True, check=True)
    return sorted(line for line in listed.stdout.split() if line.endswith(".mid"))


def _fresh(target, *sources):
    return os.path.exists(target) and all(os.path.getmtime(target) >= os.path.getmtime(s) for s in sources)


def render(midi, work):
    """The tune as a 16-bit stereo WAV in `work`, rendered once."""
    wav = os.path.join(work, os.path.splitext(os.path.basename(midi))[0] + ".wav")
    if not _fresh(wav, midi):
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-r", "44100", "-g", "0.25", "-O", "s16", "-T", "wav",
                        "-F", wav + ".part", SOUNDFONT, midi], check=True, capture_output=True)
        os.replace(wav + ".part", wav)
    return wav


def seconds(wav):
    with wave.open(wav) as w:
        return w.getnframes() / w.getframerate()


def _samples(wav):
    with wave.open(wav) as w:
        return numpy.frombuffer(w.readframes(w.getnframes()), dtype=numpy.int16).astype(numpy.float64) / 32768


def concatenate(wavs, target):
    """One WAV of the given renders back to back (same format), made once."""
    if not _fresh(target, *wavs):
        with wave.open(target + ".part", "wb") as out:
            for i, path in enumerate(wavs):
                with wave.open(path) as w:
                    if i == 0:
                        out.setparams(w.getparams())
                    out.writeframes(w.readframes(w.getnframes()))
        os.replace(target + ".part", target)
    return target


def encode_mp3(wav, work):
    """The render as an MP3 in `work`, at a released record's loudness, encoded once."""
    mp3 = os.path.join(work, os.path.splitext(os.path.basename(wav))[0] + ".mp3")
    if not _fresh(mp3, wav):
        data = _samples(wav)
        rms = max(1e-9, float(numpy.sqrt(numpy.mean(data * data))))
        peak = max(1e-9, float(numpy.abs(data).max()))
        gain = min(10 ** (-16 / 20) / rms, 10 ** (-1 / 20) / peak)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "--scale", f"{gain:.3f}", "-b", "160", wav,
                        mp3 + ".part"], check=True)
        os.replace(mp3 + ".part", mp3)
    return mp3
