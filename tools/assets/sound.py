"""Builds every sound of the game from the sources in assets/sound/.

Three kinds of source, each turned into a 44.1 kHz MP3 under its own name:

* lines.tsv      spoken lines: festival speaks the words, sox trims, lifts,
                 normalises and resamples them, lame encodes.
* music/*.abc    music written as notes: abc2midi, then fluidsynth with the
                 General MIDI soundfont; the render is cut to its whole bars and
                 the ringing past the cut is folded onto the start, so the file
                 loops without a gap or a click.
* effects.tsv    effects from recipes: layers of sox synthesis or soundfont
                 notes, mixed, optionally made into a seamless loop, normalised.

The build is incremental: a stamp file in the output folder keeps, for every
sound, a hash of its recipe, of this module and of the tools' versions; a sound
whose hash is unchanged and whose file exists is not made again. Sounds are made
in parallel, one worker per job, and every random generator is seeded, so the
same sources give the same files.
"""

from __future__ import annotations

import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import threading
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

RATE = 44100
VOICE = "voice_cmu_us_slt_arctic_hts"
VOICE_RMS_DB = -18.0         # every spoken line is brought to this loudness (RMS of the trimmed line)
VOICE_PEAK_DB = -2.0         # and a limiter keeps its loudest moments under this
VOICE_PAD_S = 0.05
VOICE_PITCH_CENTS = 10       # default lift of the voice; never above 100
VOICE_TEMPO = 1.0            # default speed-up of the voice
MUSIC_PEAK_DB = -5.0
EFFECT_PEAK_DB = -9.0        # default; an effect may ask for less, never above the cap
EFFECT_PEAK_CAP_DB = -6.5    # leaves room for MP3 overshoot under -6 dBFS
SOUNDFONT_DEFAULT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SOUNDFONT_DIRS = (Path("/usr/share/sounds/sf2"), Path("/usr/share/soundfonts"),
                  Path("/usr/share/sounds/sf3"))
STAMP_FILE = ".sound-stamps.json"
BITRATE_MONO = "96"
BITRATE_STEREO = "160"


class SoundError(RuntimeError):
    """A recipe is malformed or a tool failed while making a sound."""


# --------------------------------------------------------------------------
# Tools


def _run(cmd: list[str]) -> str:
    try:
        proc = subprocess.run(cmd, capture_output=True, text=True, check=False)
    except FileNotFoundError as exc:
        raise SoundError(f"tool not found: {cmd[0]} (run tools/setup.sh)") from exc
    if proc.returncode != 0:
        raise SoundError(f"{' '.join(cmd)} failed ({proc.returncode}):\n{proc.stderr}{proc.stdout}")
    return proc.stdout + proc.stderr


def find_soundfont() -> Path:
    """The General MIDI soundfont: the Debian default, else any GM-looking .sf2."""
    env = os.environ.get("SOUNDFONT")
    if env and Path(env).is_file():
        return Path(env)
    if SOUNDFONT_DEFAULT.is_file():
        return SOUNDFONT_DEFAULT
    found: list[Path] = []
    for folder in SOUNDFONT_DIRS:
        if folder.is_dir():
            found += sorted(p for p in folder.rglob("*.sf[23]") if p.is_file())
    gm = [p for p in found if "gm" in p.name.lower()]
    if gm or found:
        return (gm or found)[0]
    raise SoundError("no General MIDI soundfont found (install fluid-soundfont-gm)")


_versions: dict[str, str] = {}
_versions_lock = threading.Lock()


def _tool_version(tool: str) -> str:
    """A line identifying the installed tool, for the recipe hash."""
    with _versions_lock:
        if tool not in _versions:
            args = {"festival": ["festival", "--version"], "sox": ["sox", "--version"],
                    "lame": ["lame", "--version"], "fluidsynth": ["fluidsynth", "--version"],
                    "abc2midi": ["abc2midi", "-ver"]}[tool]
            try:
                out = subprocess.run(args, capture_output=True, text=True).stdout
                _versions[tool] = out.strip().splitlines()[0] if out.strip() else "?"
            except FileNotFoundError:
                _versions[tool] = "missing"
            if tool == "fluidsynth":
                try:
                    sf = find_soundfont()
                    _versions[tool] += f" {sf.name} {sf.stat().st_size}"
                except SoundError:
                    _versions[tool] += " no-soundfont"
        return _versions[tool]


def _sox(*args: str) -> None:
    # -R: seeded generators and dither, so builds repeat exactly.
    _run(["sox", "-R", "-V1", *args])


def _samples(path: Path) -> int:
    return int(_run(["soxi", "-s", str(path)]).strip())


def _encode(wav: Path, dest: Path, stereo: bool = False) -> None:
    tmp = dest.with_name(f".{dest.name}.part")
    _run(["lame", "--quiet", "--nohist", "-q", "2", "--resample", "44.1",
          "-b", BITRATE_STEREO if stereo else BITRATE_MONO, str(wav), str(tmp)])
    os.replace(tmp, dest)


# --------------------------------------------------------------------------
# Recipe tables


def _read_table(path: Path, min_fields: int, max_fields: int) -> list[tuple[int, list[str]]]:
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if not min_fields <= len(fields) <= max_fields or not all(f.strip() for f in fields):
            raise SoundError(f"{path.name}:{number}: expected {min_fields}-{max_fields} "
                             f"tab-separated fields: {line!r}")
        rows.append((number, [f.strip() for f in fields]))
    return rows


def _settings(text: str, allowed: dict[str, tuple[float, float]], where: str) -> dict[str, float]:
    """key=number words; "-" stands for none."""
    out: dict[str, float] = {}
    for item in text.split():
        if item == "-":
            continue
        key, _, value = item.partition("=")
        if key not in allowed:
            raise SoundError(f"{where}: unknown setting {key!r}")
        try:
            number = float(value)
        except ValueError as exc:
            raise SoundError(f"{where}: {key} needs a number, not {value!r}") from exc
        low, high = allowed[key]
        if not low <= number <= high:
            raise SoundError(f"{where}: {key}={number} is outside {low}..{high}")
        out[key] = number
    return out


@dataclass
class Job:
    name: str
    recipe: dict                     # everything that decides the output, hashed
    tools: tuple[str, ...]
    make: Callable[[Path, Path], None] = field(repr=False)  # (scratch dir, destination)

    def key(self, module_hash: str) -> str:
        blob = json.dumps({"recipe": self.recipe, "module": module_hash,
                           "tools": [_tool_version(t) for t in self.tools]}, sort_keys=True)
        return hashlib.sha256(blob.encode()).hexdigest()


# --------------------------------------------------------------------------
# Voices


VOICE_SETTINGS = {"pitch": (0.0, 100.0), "tempo": (1.0, 1.15)}


def voice_jobs(sound_dir: Path) -> list[Job]:
    table = sound_dir / "lines.tsv"
    lexicon = sound_dir / "lexicon.scm"
    lexicon_text = lexicon.read_text(encoding="utf-8") if lexicon.is_file() else ""
    jobs = []
    for number, fields in _read_table(table, 2, 3):
        name, words = fields[0], fields[1]
        opts = _settings(fields[2] if len(fields) > 2 else "", VOICE_SETTINGS,
                         f"lines.tsv:{number}")
        pitch = opts.get("pitch", VOICE_PITCH_CENTS)
        tempo = opts.get("tempo", VOICE_TEMPO)
        recipe = {"kind": "voice", "words": words, "pitch": pitch, "tempo": tempo,
                  "lexicon": lexicon_text}

        def make(tmp: Path, dest: Path, words=words, pitch=pitch, tempo=tempo) -> None:
            _make_voice(tmp, dest, words, pitch, tempo, lexicon if lexicon_text else None)

        jobs.append(Job(name, recipe, ("festival", "sox", "lame"), make))
    return jobs


def rms_db(path: Path) -> float:
    """The RMS level of a sound file in dBFS, as sox measures it."""
    out = _run(["sox", str(path), "-n", "stats"])
    match = re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", out)
    if not match or match.group(1) == "-inf":
        raise SoundError(f"{path.name}: no level to measure")
    return float(match.group(1))


def _make_voice(tmp: Path, dest: Path, words: str, pitch: float, tempo: float,
                lexicon: Path | None) -> None:
    # The lift is a plain resampling (sox speed), which also speeds the voice
    # up by the same ratio; the synthesiser's own rate supplies the rest of the
    # tempo. Both leave the words crisp, where a time-stretching pitch shift
    # smears the consonants.
    lift = 2 ** (pitch / 1200)
    text = tmp / "words.txt"
    text.write_text(words + "\n", encoding="utf-8")
    raw = tmp / "raw.wav"
    cmd = ["text2wave", "-eval", f"({VOICE})"]
    if lexicon is not None:
        cmd += ["-eval", str(lexicon)]      # after the voice: it picks the lexicon
    cmd += ["-eval", "(set! hts_engine_params (append hts_engine_params "
                     f"(list (list \"-r\" {tempo / lift:.4f}))))"]
    _run(cmd + [str(text), "-o", str(raw)])
    if _samples(raw) == 0:
        raise SoundError(f"festival spoke nothing for {words!r}")
    shaped = tmp / "shaped.wav"
    _sox(str(raw), "-b", "16", "-c", "1", str(shaped),
         # leading and trailing silence off (below -50 dBFS)
         "silence", "1", "0.01", "-50d", "reverse", "silence", "1", "0.01", "-50d", "reverse",
         "highpass", "60", "speed", f"{pitch:g}c", "rate", "-v", str(RATE))
    # One loudness for every line, whatever its shape: a line that opens with a loud "Wow!" would
    # otherwise, normalised by its peak, come out several dB quieter than the rest. The gain brings
    # the line's RMS to VOICE_RMS_DB; the limiter keeps the samples under full scale and the last
    # step drops them to VOICE_PEAK_DB, leaving room for MP3 overshoot.
    gain = VOICE_RMS_DB - rms_db(shaped) - VOICE_PEAK_DB
    out = tmp / "voice.wav"
    _sox(str(shaped), str(out), "gain", "-l", f"{gain:.2f}", "gain", f"{VOICE_PEAK_DB:g}",
         "pad", f"{VOICE_PAD_S:g}", f"{VOICE_PAD_S:g}")
    _encode(out, dest)


# --------------------------------------------------------------------------
# MIDI: just enough to write effect notes and to read the music's length


def _vlq(value: int) -> bytes:
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def write_midi(path: Path, events: list[tuple[float, bytes]], end_s: float) -> None:
    """A one-track file at 120 beats a minute (960 ticks a second); events are
    (time in seconds, raw MIDI message), the track ends at end_s."""
    division, ticks_per_s = 480, 960
    data = bytearray(b"\x00\xff\x51\x03\x07\xa1\x20")       # tempo 500000 us a beat
    now = 0
    for time_s, message in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        tick = round(time_s * ticks_per_s)
        data += _vlq(tick - now) + message
        now = tick
    data += _vlq(max(0, round(end_s * ticks_per_s) - now)) + b"\xff\x2f\x00"
    path.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 0, 1, division)
                     + b"MTrk" + struct.pack(">I", len(data)) + bytes(data))


@dataclass
class MidiTiming:
    division: int
    tempos: list[tuple[int, int]]      # (tick, microseconds a beat), sorted
    bar_ticks: int
    last_note_end: int

    def seconds(self, tick: int) -> float:
        total, prev_tick, tempo = 0.0, 0, 500000
        for at, value in self.tempos:
            if at >= tick:
                break
            total += (at - prev_tick) * tempo / self.division / 1e6
            prev_tick, tempo = at, value
        return total + (tick - prev_tick) * tempo / self.division / 1e6

    def loop_ticks(self) -> int:
        """Whole bars up to the end of the last note."""
        return -(-self.last_note_end // self.bar_ticks) * self.bar_ticks


def read_midi_timing(path: Path) -> MidiTiming:
    data = path.read_bytes()
    if data[:4] != b"MThd":
        raise SoundError(f"{path.name}: not a MIDI file")
    _, ntracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise SoundError(f"{path.name}: SMPTE timing is not supported")
    pos = 8 + struct.unpack(">I", data[4:8])[0]
    tempos: list[tuple[int, int]] = []
    signature: tuple[int, int] | None = None   # the first one rules: no metre changes here
    last_end = 0

    def vlq(p: int) -> tuple[int, int]:
        value = 0
        while True:
            byte = data[p]
            p += 1
            value = (value << 7) | (byte & 0x7F)
            if byte < 0x80:
                return value, p

    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise SoundError(f"{path.name}: broken track chunk")
        end = pos + 8 + struct.unpack(">I", data[pos + 4:pos + 8])[0]
        p, tick, status = pos + 8, 0, 0
        while p < end:
            delta, p = vlq(p)
            tick += delta
            if data[p] & 0x80:
                status = data[p]
                p += 1
            if status == 0xFF:
                kind = data[p]
                length, p = vlq(p + 1)
                body = data[p:p + length]
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(body, "big")))
                elif kind == 0x58 and signature is None:
                    signature = (body[0], 1 << body[1])
                p += length
            elif status in (0xF0, 0xF7):
                length, p = vlq(p)
                p += length
            else:
                kind = status >> 4
                if kind in (0x8, 0x9):
                    last_end = max(last_end, tick)
                p += 1 if kind in (0xC, 0xD) else 2
        pos = end
    numerator, denominator = signature or (4, 4)
    bar_ticks = division * 4 * numerator // denominator
    return MidiTiming(division, sorted(tempos), bar_ticks, last_end)


# --------------------------------------------------------------------------
# Music


def music_jobs(sound_dir: Path) -> list[Job]:
    jobs = []
    for abc in sorted((sound_dir / "music").glob("*.abc")):
        source = abc.read_text(encoding="utf-8")
        recipe = {"kind": "music", "abc": source}

        def make(tmp: Path, dest: Path, abc=abc) -> None:
            _make_music(tmp, dest, abc)

        jobs.append(Job(abc.stem + ".mp3", recipe, ("abc2midi", "fluidsynth", "sox", "lame"), make))
    return jobs


def _make_music(tmp: Path, dest: Path, abc: Path) -> None:
    midi = tmp / "music.mid"
    log = _run(["abc2midi", str(abc), "-o", str(midi)])
    if re.search(r"^(Error|Warning)", log, re.M) or not midi.is_file():
        raise SoundError(f"abc2midi did not read {abc.name} cleanly:\n{log}")
    timing = read_midi_timing(midi)
    loop_ticks = timing.loop_ticks()
    loop_samples = round(timing.seconds(loop_ticks) * RATE)
    if loop_samples <= 0:
        raise SoundError(f"{abc.name} has no notes")
    render = tmp / "render.wav"
    # fluidsynth renders on until every voice has rung out, so the render
    # holds the release and reverb tail past the last bar.
    _run(["fluidsynth", "-ni", "-q", "-F", str(render), "-r", str(RATE), "-g", "0.5",
          "-o", "synth.cpu-cores=1", str(find_soundfont()), str(midi)])
    total = _samples(render)
    body, tail, folded = tmp / "body.wav", tmp / "tail.wav", tmp / "folded.wav"
    _sox(str(render), str(body), "trim", "0", f"{loop_samples}s", "pad", "0",
         f"{max(0, loop_samples - total)}s")
    if total > loop_samples:
        tail_samples = min(total - loop_samples, loop_samples)
        _sox(str(render), str(tail), "trim", f"{loop_samples}s", f"{tail_samples}s")
        # What rings past the loop point sounds over the next round's start.
        _sox("-m", "-v", "1", str(body), "-v", "1", str(tail), str(folded))
    else:
        shutil.copy(body, folded)
    out = tmp / "music.wav"
    _sox(str(folded), "-b", "16", str(out), "norm", f"{MUSIC_PEAK_DB:g}")
    _encode(out, dest, stereo=True)


# --------------------------------------------------------------------------
# Effects


EFFECT_SETTINGS = {"peak": (-40.0, EFFECT_PEAK_CAP_DB), "loop": (0.2, 20.0),
                   "xfade": (0.01, 5.0)}
GM_KEYS = {"program", "notes", "step", "len", "vel", "at", "tail", "gain"}


def effect_jobs(sound_dir: Path) -> list[Job]:
    jobs = []
    for number, fields in _read_table(sound_dir / "effects.tsv", 3, 3):
        name, settings_text, recipe_text = fields
        where = f"effects.tsv:{number}"
        opts = _settings(settings_text, EFFECT_SETTINGS, where)
        if "xfade" in opts and "loop" not in opts:
            raise SoundError(f"{where}: xfade needs loop")
        layers = [_parse_layer(part.strip(), where) for part in recipe_text.split(" ; ")]
        recipe = {"kind": "effect", "settings": opts, "layers": layers}
        tools = ("sox", "lame") + (("fluidsynth",) if any(l["type"] == "gm" for l in layers) else ())

        def make(tmp: Path, dest: Path, opts=opts, layers=layers) -> None:
            _make_effect(tmp, dest, opts, layers)

        jobs.append(Job(name, recipe, tools, make))
    return jobs


def _parse_layer(text: str, where: str) -> dict:
    words = text.split()
    if not words:
        raise SoundError(f"{where}: empty layer")
    if words[0] == "gm":
        layer: dict = {"type": "gm", "program": "0", "notes": [], "step": 0.0, "len": 0.3,
                       "vel": 90, "at": 0.0, "tail": 0.8, "gain": 0.0}
        for item in words[1:]:
            key, _, value = item.partition("=")
            if key not in GM_KEYS:
                raise SoundError(f"{where}: unknown soundfont note key {key!r}")
            try:
                if key == "program":
                    if value != "drum" and not 0 <= int(value) <= 127:
                        raise ValueError
                    layer[key] = value
                elif key == "notes":
                    layer[key] = [int(n) for n in value.split(",")]
                    if not all(0 <= n <= 127 for n in layer[key]):
                        raise ValueError
                elif key == "vel":
                    layer[key] = int(value)
                    if not 1 <= layer[key] <= 127:
                        raise ValueError
                else:
                    layer[key] = float(value)
            except ValueError as exc:
                raise SoundError(f"{where}: bad value {item!r}") from exc
        if not layer["notes"]:
            raise SoundError(f"{where}: a soundfont layer needs notes=")
        return layer
    if words[0] == "sox":
        if len(words) < 2 or words[1] != "synth":
            raise SoundError(f"{where}: a sox layer starts with 'synth'")
        return {"type": "sox", "args": words[1:]}
    raise SoundError(f"{where}: a layer is 'sox synth ...' or 'gm ...', not {words[0]!r}")


def _render_layer(tmp: Path, index: int, layer: dict) -> Path:
    out = tmp / f"layer{index}.wav"
    if layer["type"] == "sox":
        _sox("-n", "-r", str(RATE), "-c", "1", "-b", "32", "-e", "floating-point", str(out),
             *layer["args"])
        return out
    drum = layer["program"] == "drum"
    channel = 9 if drum else 0
    events: list[tuple[float, bytes]] = []
    if not drum:
        events.append((0.0, bytes([0xC0 | channel, int(layer["program"])])))
    start = layer["at"]
    for i, note in enumerate(layer["notes"]):
        on = start + i * layer["step"]
        events.append((on, bytes([0x90 | channel, note, layer["vel"]])))
        events.append((on + layer["len"], bytes([0x80 | channel, note, 0])))
    end = max(t for t, _ in events) + layer["tail"]
    midi = tmp / f"layer{index}.mid"
    write_midi(midi, events, end)
    stereo = tmp / f"layer{index}-st.wav"
    _run(["fluidsynth", "-ni", "-q", "-F", str(stereo), "-r", str(RATE), "-g", "0.6",
          "-o", "synth.cpu-cores=1", str(find_soundfont()), str(midi)])
    # A fixed length: the notes plus their tail, whatever fluidsynth adds after.
    _sox(str(stereo), "-b", "32", "-e", "floating-point", str(out), "channels", "1",
         "trim", "0", f"{round(end * RATE)}s", "gain", f"{layer['gain']:g}")
    return out


def _make_effect(tmp: Path, dest: Path, opts: dict, layers: list[dict]) -> None:
    parts = [_render_layer(tmp, i, layer) for i, layer in enumerate(layers)]
    mixed = tmp / "mixed.wav"
    if len(parts) == 1:
        shutil.copy(parts[0], mixed)
    else:
        args: list[str] = ["-m"]
        for part in parts:
            args += ["-v", "1", str(part)]
        _sox(*args, str(mixed))
    peak = opts.get("peak", EFFECT_PEAK_DB)
    shaped = tmp / "shaped.wav"
    if "loop" in opts:
        _make_loop(tmp, mixed, shaped, opts["loop"], opts.get("xfade", min(0.3, opts["loop"] / 4)))
    else:
        # DC off, the tail cut where it falls 60 dB under the peak, and 2 ms
        # edges so nothing clicks.
        trimmed = tmp / "trimmed.wav"
        _sox(str(mixed), str(trimmed), "highpass", "20", "norm", "0",
             "reverse", "silence", "1", "0.002", "-60d", "reverse")
        _sox(str(trimmed), str(shaped), "fade", "t", "0.002", "-0", "0.004")
    out = tmp / "effect.wav"
    _sox(str(shaped), "-b", "16", str(out), "norm", f"{peak:g}")
    _encode(out, dest)


def _make_loop(tmp: Path, src: Path, dest: Path, loop_s: float, xfade_s: float) -> None:
    """Cuts src to loop_s and cross-fades what follows the cut into the start,
    so the end runs straight on into the beginning."""
    clean = tmp / "loop-clean.wav"
    _sox(str(src), str(clean), "highpass", "20")     # before the cut: no filter edge at the seam
    loop_n, fade_n = round(loop_s * RATE), round(xfade_s * RATE)
    if _samples(clean) < loop_n + fade_n:
        raise SoundError(f"loop needs {loop_s + xfade_s:g} s of sound; the layers are shorter")
    head, rest, tail = tmp / "loop-head.wav", tmp / "loop-rest.wav", tmp / "loop-tail.wav"
    joined = tmp / "loop-join.wav"
    _sox(str(clean), str(head), "trim", "0", f"{fade_n}s", "fade", "q", f"{fade_n}s")
    _sox(str(clean), str(rest), "trim", f"{fade_n}s", f"{loop_n - fade_n}s")
    _sox(str(clean), str(tail), "trim", f"{loop_n}s", f"{fade_n}s",
         "fade", "q", "0", f"{fade_n}s", f"{fade_n}s")
    _sox("-m", "-v", "1", str(head), "-v", "1", str(tail), str(joined))
    _sox(str(joined), str(rest), str(dest))


# --------------------------------------------------------------------------
# Build


def all_jobs(src: Path) -> list[Job]:
    sound_dir = Path(src) / "sound"
    jobs = music_jobs(sound_dir) + effect_jobs(sound_dir) + voice_jobs(sound_dir)
    seen: set[str] = set()
    for job in jobs:
        if job.name in seen:
            raise SoundError(f"{job.name} is made twice")
        if not job.name.endswith(".mp3") or "/" in job.name:
            raise SoundError(f"{job.name!r} is not a plain .mp3 file name")
        seen.add(job.name)
    return jobs


def _module_hash() -> str:
    return hashlib.sha256(Path(__file__).read_bytes()).hexdigest()


class SoundBuildError(SoundError):
    """Some sounds failed; `names` are the ones this build did make."""

    def __init__(self, message: str, names: list[str]) -> None:
        super().__init__(message)
        self.names = names


def build_sounds(src: Path, out: Path, jobs: int, only: set[str] | None = None) -> list[str]:
    """Makes every sound from src/sound/ into out; returns the names it made
    (those whose recipe, tools or this module changed, or whose file is missing).
    A sound this builder made before but has no recipe for any more is removed.
    only, if given, limits the build to those names. Raises SoundBuildError
    when a sound fails; the others are still made."""
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    stamp_path = out / STAMP_FILE
    try:
        stamps = json.loads(stamp_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        stamps = {}
    lock = threading.Lock()

    def save() -> None:
        tmp = stamp_path.with_name(STAMP_FILE + ".part")
        tmp.write_text(json.dumps(stamps, indent=1, sort_keys=True), encoding="utf-8")
        os.replace(tmp, stamp_path)

    chosen = all_jobs(Path(src))
    if only is None:
        current = {job.name for job in chosen}
        stale = [name for name in stamps if name not in current]
        for name in stale:
            (out / name).unlink(missing_ok=True)
            del stamps[name]
        if stale:
            save()
    else:
        unknown = set(only) - {job.name for job in chosen}
        if unknown:
            raise SoundError(f"no recipe for {sorted(unknown)}")
        chosen = [job for job in chosen if job.name in only]

    module_hash = _module_hash()
    todo = [(job, key) for job in chosen for key in [job.key(module_hash)]
            if stamps.get(job.name) != key or not (out / job.name).is_file()]

    def run(job: Job, key: str) -> str:
        with tempfile.TemporaryDirectory(prefix="sound-") as scratch:
            job.make(Path(scratch), out / job.name)
        with lock:
            stamps[job.name] = key
            save()
        return job.name

    made: set[str] = set()
    errors: list[str] = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs or os.cpu_count() or 1)) as pool:
        futures = {pool.submit(run, job, key): job.name for job, key in todo}
        for future in concurrent.futures.as_completed(futures):
            try:
                made.add(future.result())
            except Exception as exc:  # one bad sound must not stop the others
                errors.append(f"{futures[future]}: {exc}")
    names = [job.name for job, _ in todo if job.name in made]
    if errors:
        raise SoundBuildError("some sounds could not be made:\n" + "\n".join(sorted(errors)), names)
    return names
