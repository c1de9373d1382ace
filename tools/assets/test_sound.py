"""Tests of the sound build: a tiny source tree of each kind is built for real."""

from __future__ import annotations

import array
import math
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sound  # noqa: E402

REPO_ASSETS = Path(__file__).resolve().parents[2] / "assets"

LINES = "# a comment\nhello.mp3\tHello there!\n"
EFFECTS = (
    "chime.mp3\tpeak=-8\tgm program=9 notes=84,91 step=0.05 len=0.2 tail=0.3\n"
    "hiss.mp3\tpeak=-12 loop=0.5 xfade=0.1\tsox synth 0.7 pinknoise ; sox synth 0.7 sine 300 gain -20\n"
)
# Two bars of 4/4 at 120 beats a minute: exactly 4 s, the last note ringing past the bar line.
TUNE = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 10\nc e g c' | g e c2 |\n"


def mp3_sample_rate(path: Path) -> int:
    data = path.read_bytes()
    pos = 0
    if data[:3] == b"ID3":
        size = data[6:10]
        pos = 10 + ((size[0] << 21) | (size[1] << 14) | (size[2] << 7) | size[3])
    b1, b2 = data[pos + 1], data[pos + 2]
    assert data[pos] == 0xFF and b1 & 0xE0 == 0xE0, f"{path.name}: no MP3 frame"
    assert (b1 >> 3) & 3 == 3 and (b1 >> 1) & 3 == 1, f"{path.name}: not MPEG-1 layer III"
    return {0: 44100, 1: 48000, 2: 32000}[(b2 >> 2) & 3]


def samples_of(path: Path, scratch: Path) -> tuple[array.array, int]:
    """(16-bit samples, frames) of the decoded MP3."""
    wav = scratch / (path.stem + ".wav")
    subprocess.run(["lame", "--quiet", "--decode", str(path), str(wav)], check=True)
    with wave.open(str(wav)) as w:
        frames = w.getnframes()
        return array.array("h", w.readframes(frames)), frames


def decode(path: Path, scratch: Path) -> tuple[int, int]:
    """(peak as a 16-bit magnitude, frames) of the decoded MP3."""
    samples, frames = samples_of(path, scratch)
    return max(abs(s) for s in samples), frames


def rms_db(path: Path, scratch: Path) -> float:
    samples, _ = samples_of(path, scratch)
    return 10 * math.log10(sum(s * s for s in samples) / len(samples) / 32768 ** 2)


class BuildTest(unittest.TestCase):
    def setUp(self) -> None:
        self._tmp = tempfile.TemporaryDirectory()
        self.root = Path(self._tmp.name)
        self.src = self.root / "assets"
        (self.src / "sound" / "music").mkdir(parents=True)
        (self.src / "sound" / "lines.tsv").write_text(LINES)
        (self.src / "sound" / "effects.tsv").write_text(EFFECTS)
        (self.src / "sound" / "music" / "tune.abc").write_text(TUNE)
        self.out = self.root / "out"

    def tearDown(self) -> None:
        self._tmp.cleanup()

    def test_builds_each_kind_then_only_what_changed(self) -> None:
        made = sound.build_sounds(self.src, self.out, 4)
        self.assertEqual(sorted(made), ["chime.mp3", "hello.mp3", "hiss.mp3", "tune.mp3"])

        # (name, highest allowed peak in dBFS)
        limits = {"hello.mp3": -1.0, "tune.mp3": -1.0, "chime.mp3": -6.0, "hiss.mp3": -6.0}
        lengths = {}
        for name, limit in limits.items():
            with self.subTest(name=name):
                path = self.out / name
                self.assertEqual(mp3_sample_rate(path), 44100)
                peak, lengths[name] = decode(path, self.root)
                self.assertGreater(peak, 0, "silent")
                self.assertLess(peak, 32767 * 10 ** (limit / 20))
        # Loops are cut to their exact length: whole bars for music, the set length for effects.
        self.assertEqual(lengths["tune.mp3"], 4 * 44100)
        self.assertEqual(lengths["hiss.mp3"], round(0.5 * 44100))

        self.assertEqual(sound.build_sounds(self.src, self.out, 4), [])

        (self.src / "sound" / "lines.tsv").write_text(LINES.replace("there", "again"))
        self.assertEqual(sound.build_sounds(self.src, self.out, 4), ["hello.mp3"])
        (self.out / "chime.mp3").unlink()
        self.assertEqual(sound.build_sounds(self.src, self.out, 4), ["chime.mp3"])

        # A sound whose recipe is gone is removed; a failing one is reported by name
        # while the rest are still made.
        (self.src / "sound" / "effects.tsv").write_text(
            EFFECTS.splitlines()[1] + "\n" + "broken.mp3\t-\tsox synth 0.1 nosuchwave\n"
            + "blip.mp3\t-\tsox synth 0.1 sine 880\n")
        with self.assertRaisesRegex(sound.SoundBuildError, "broken.mp3") as caught:
            sound.build_sounds(self.src, self.out, 4)
        self.assertEqual(caught.exception.names, ["blip.mp3"])
        self.assertFalse((self.out / "chime.mp3").exists())
        self.assertTrue((self.out / "hiss.mp3").exists())

    def test_spoken_lines_come_out_at_one_loudness(self) -> None:
        # A line that opens with a loud exclamation is as loud as a plain one: normalised by its
        # peak it would come out several dB quieter.
        (self.src / "sound" / "lines.tsv").write_text(
            "plain.mp3\tLet's make the wedding invitation card!\n"
            "shout.mp3\tWow! Her skin is glowing!\n")
        sound.build_sounds(self.src, self.out, 4)
        plain, shout = (rms_db(self.out / n, self.root) for n in ("plain.mp3", "shout.mp3"))
        self.assertLess(abs(plain - shout), 1.5, (plain, shout))
        for name in ("plain.mp3", "shout.mp3"):
            peak, _ = decode(self.out / name, self.root)
            self.assertLess(peak, 32767 * 10 ** (-1.0 / 20), name)

    def test_music_tail_is_folded_onto_the_start(self) -> None:
        # The last chord rings past the end; folded back it sounds at the very start,
        # so the first milliseconds are not silent even though the first note starts at 0.
        (self.src / "sound" / "music" / "tune.abc").write_text(TUNE.replace("c e g c'", "z4"))
        sound.build_sounds(self.src, self.out, 4, only={"tune.mp3"})
        wav = self.root / "tune.wav"
        subprocess.run(["lame", "--quiet", "--decode", str(self.out / "tune.mp3"), str(wav)],
                       check=True)
        with wave.open(str(wav)) as w:
            start = array.array("h", w.readframes(441))
        self.assertGreater(max(abs(s) for s in start), 30)

    def test_bad_recipes_are_refused(self) -> None:
        cases = [
            ("lines.tsv", "a.mp3\tHi!\tpitch=150\n", "outside"),
            ("lines.tsv", "a.mp3\n", "tab-separated"),
            ("effects.tsv", "a.mp3\tpeak=-3\tsox synth 0.1 sine 440\n", "outside"),
            ("effects.tsv", "a.mp3\t-\tgm program=9 colour=red\n", "unknown"),
            ("effects.tsv", "a.mp3\t-\tsox vol 2\n", "synth"),
            ("effects.tsv", "a.mp3\txfade=0.1\tsox synth 1 pinknoise\n", "needs loop"),
        ]
        for table, text, message in cases:
            with self.subTest(table=table, text=text):
                (self.src / "sound" / "lines.tsv").write_text(LINES)
                (self.src / "sound" / "effects.tsv").write_text(EFFECTS)
                (self.src / "sound" / table).write_text(text)
                with self.assertRaisesRegex(sound.SoundError, message):
                    sound.all_jobs(self.src)


class GameRecipesTest(unittest.TestCase):
    def test_game_recipes_read_cleanly(self) -> None:
        # Every recipe parses, and none of the game's 80 sounds is missing or doubled.
        jobs = sound.all_jobs(REPO_ASSETS)
        self.assertEqual(len(jobs), 80)
        self.assertEqual(["BG2.mp3"], [j.name for j in jobs if j.recipe["kind"] == "music"])


if __name__ == "__main__":
    unittest.main()
