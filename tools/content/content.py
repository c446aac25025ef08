"""Song content of the catalogue: authors the charts and drives the audio render.

  content.py charts MIDI_DIR REPO   write REPO/content/songs.json and REPO/content/charts/
  content.py jobs REPO              one render job per song, tab-separated, for the build script
  content.py shape IN OUT DURATION  lead-in, length and fade of one render; prints the MP3 gain
  content.py digests REPO           write each song's size and SHA-256 of REPO/bucket into
                                    REPO/content/catalogue.json, which the game checks downloads by

Standard library only.
"""

import configparser
import hashlib
import json
import os
import re
import sys

import audio
import charting
import midi

FOLDER = "Music"  # cloud folder of every song; the bucket holds bucket/<folder>/<fileName>
TAIL_SECONDS = 2.5  # audio kept after the last note ends: release and reverb
END_MARGIN_FRAMES = 30  # the last wave comes at least 1 s before the audio ends
SAFE_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9_.-]*$")


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that the audio build sees nothing new."""
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def slug(title):
    return re.sub(r"[^a-z0-9]+", "_", title.lower().replace("'", "")).strip("_")


def set_names(midi_dir):
    """Titles by file name from the music set's own description file."""
    for entry in sorted(os.listdir(midi_dir)):
        if entry.endswith(".obm"):
            parser = configparser.ConfigParser(interpolation=None)
            parser.read(os.path.join(midi_dir, entry), encoding="utf-8")
            if parser.has_section("names"):
                return {k: v.strip() for k, v in parser.items("names")}
    return {}


def suggested_levels(busyness):
    """Quarters of the songs by how busy their music is: calmest Easy, busiest Legend."""
    ordered = sorted(busyness, key=lambda song_id: (busyness[song_id], song_id))
    names = [level.name for level in charting.LEVELS]
    return {song_id: names[i * len(names) // len(ordered)] for i, song_id in enumerate(ordered)}


def author_charts(midi_dir, repo):
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "tunes.json"), encoding="utf-8") as f:
        tunes = json.load(f)["tunes"]
    names = set_names(midi_dir)
    charts_dir = os.path.join(repo, "content", "charts")
    os.makedirs(charts_dir, exist_ok=True)
    written = set()

    songs, busyness = [], {}
    for tune in tunes:
        song = midi.read(os.path.join(midi_dir, tune["source"]))
        title = tune.get("title") or names.get(tune["source"]) or slug(tune["source"][:-4])
        last_note = max(n.end for n in song.notes)
        duration = round(charting.LEAD_SECONDS + last_note + TAIL_SECONDS, 2)
        frames = int(duration * charting.FRAMES_PER_SECOND)
        weights = charting.candidates(song)
        beat_frames = charting.main_beat_frames(song)
        stem = slug(title)
        record = {
            "id": tune["id"],
            "title": title,
            "folder": FOLDER,
            "fileName": f"{stem}.mp3",
            "duration": duration,
            "frames": frames,
            "genre": tune["genre"],
            "level": None,
            "tempo": round(60 * charting.FRAMES_PER_SECOND / beat_frames),
            "charts": {},
            "nodes": {},
            "source": tune["source"],
            "credit": tune["credit"],
        }
        for level in charting.LEVELS:
            chosen = charting.thin(weights, level, beat_frames, frames - END_MARGIN_FRAMES)
            name = f"{stem}_{level.name.lower()}.txt"
            text = charting.chart_text(title, f"midi-{level.name.lower()}", chosen) + "\n"
            write_if_changed(os.path.join(charts_dir, name), text)
            written.add(name)
            record["charts"][level.name] = f"charts/{name}"
            record["nodes"][level.name] = len(chosen)
        busyness[tune["id"]] = record["nodes"]["Hard"] / duration
        songs.append(record)

    levels = suggested_levels(busyness)
    for record in songs:
        record["level"] = levels[record["id"]]
    document = {
        "framesPerSecond": charting.FRAMES_PER_SECOND,
        "sampleRate": 44100,
        "leadSeconds": charting.LEAD_SECONDS,
        "songs": songs,
    }
    for stale in set(os.listdir(charts_dir)) - written:
        if stale.endswith(".txt"):
            os.remove(os.path.join(charts_dir, stale))
    text = json.dumps(document, indent=2, ensure_ascii=False) + "\n"
    write_if_changed(os.path.join(repo, "content", "songs.json"), text)

    print(f"{'id':>3} {'title':34} {'level':7} " + " ".join(f"{l.name:>7}" for l in charting.LEVELS)
          + "   (waves per second)")
    for record in songs:
        rates = " ".join(f"{record['nodes'][l.name] / record['duration']:7.2f}" for l in charting.LEVELS)
        print(f"{record['id']:>3} {record['title'][:34]:34} {record['level']:7} {rates}")


def render_jobs(repo):
    with open(os.path.join(repo, "content", "songs.json"), encoding="utf-8") as f:
        songs = json.load(f)["songs"]
    for song in songs:
        for key in ("folder", "fileName", "source"):
            if not SAFE_NAME.match(song[key]) or ".." in song[key]:
                raise SystemExit(f"song {song['id']}: unsafe {key} {song[key]!r}")
        fields = [song["id"], song["source"], f"{song['folder']}/{song['fileName']}",
                  song["duration"], song["title"], song["credit"]]
        if any("\t" in str(v) or "\n" in str(v) for v in fields):
            raise SystemExit(f"song {song['id']}: tab or line break in a field")
        print("\t".join(map(str, fields)))


SONG_FILE = re.compile(r'("folder": "([^"]+)", "fileName": "([^"]+)")(, "size": \d+, "sha256": "[0-9a-f]*")?')


def write_digests(repo):
    """Gives every song line of the catalogue the size and SHA-256 of its built audio, in place, so
    the catalogue and the bucket built beside it always agree."""
    path = os.path.join(repo, "content", "catalogue.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def digest(match):
        audio_file = os.path.join(repo, "bucket", match.group(2), match.group(3))
        with open(audio_file, "rb") as song:
            data = song.read()
        return f'{match.group(1)}, "size": {len(data)}, "sha256": "{hashlib.sha256(data).hexdigest()}"'

    write_if_changed(path, SONG_FILE.sub(digest, text))


def main(argv):
    if len(argv) == 3 and argv[0] == "charts":
        author_charts(argv[1], argv[2])
    elif len(argv) == 2 and argv[0] == "jobs":
        render_jobs(argv[1])
    elif len(argv) == 2 and argv[0] == "digests":
        write_digests(argv[1])
    elif len(argv) == 4 and argv[0] == "shape":
        print(f"{audio.shape(argv[1], argv[2], charting.LEAD_SECONDS, float(argv[3])):.4f}")
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except (OSError, ValueError, KeyError, midi.MidiError) as error:
        raise SystemExit(f"content: {error}")
