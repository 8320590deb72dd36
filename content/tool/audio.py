"""Sound: ABC through abc2midi and fluidsynth to samples, then levels, loop and Ogg."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from . import midi
from .errors import BuildError

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
PEAK_LIMIT_DB = -1.0
CODEC_MARGIN_DB = 0.8  # Vorbis rings a little over sharp peaks: level under the limit by this
SILENCE_DB = -60.0


def _run(command, cwd):
    result = subprocess.run(command, capture_output=True, cwd=cwd)
    text = (result.stdout + result.stderr).decode(errors="replace")
    return result.returncode, text


def render_abc(score, label, workdir):
    """The score's samples (frames x 2, float) and the length of its whole bars in seconds.

    `score` is the ABC text as bytes; `label` names its file in errors.
    """
    abc = Path(workdir) / "score.abc"
    abc.write_bytes(score)
    code, text = _run(["abc2midi", "score.abc", "-o", "score.mid"], workdir)
    problems = [line for line in text.splitlines() if line.startswith(("Error", "Warning"))]
    if code != 0 or problems or not (Path(workdir) / "score.mid").exists():
        raise BuildError(label, "; ".join(problems) or text.strip() or "abc2midi failed")
    data = (Path(workdir) / "score.mid").read_bytes()
    try:
        loop = midi.timing(data).loop_seconds()
    except (ValueError, IndexError) as error:
        raise BuildError(label, f"abc2midi wrote a bad MIDI file ({error})") from None
    command = ["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-T", "raw", "-O", "float"]
    command += ["-F", "score.raw", str(SOUNDFONT), "score.mid"]
    code, text = _run(command, workdir)
    if code != 0:
        raise BuildError(label, f"fluidsynth failed: {text.strip()}")
    samples = np.fromfile(Path(workdir) / "score.raw", dtype="<f4").reshape(-1, 2)
    return samples.astype(np.float64), loop


def fold_loop(samples, seconds):
    """Cuts the samples at the loop's end and adds what rang on past it onto the start."""
    length = round(seconds * RATE)
    if len(samples) < length:
        samples = np.concatenate([samples, np.zeros((length - len(samples), samples.shape[1]))])
    loop = samples[:length].copy()
    tail = samples[length:]
    while len(tail):
        part = tail[:length]
        loop[: len(part)] += part
        tail = tail[length:]
    return loop


def trim_tail(samples, fade_seconds=0.01):
    """Drops the silence after an effect and fades its last moment out."""
    level = np.abs(samples).max(axis=1)
    peak = level.max()
    if peak <= 0:
        return samples
    loud = np.nonzero(level > peak * 10 ** (SILENCE_DB / 20))[0]
    end = min(len(samples), loud[-1] + 1 + round(fade_seconds * RATE))
    out = samples[:end].copy()
    fade = min(end, round(fade_seconds * RATE))
    out[end - fade :] *= np.linspace(1, 0, fade)[:, None]
    return out


def loudness_db(samples, window_seconds):
    """The loudest RMS over any window of the given length, in dB of full scale."""
    mono = samples.mean(axis=1) if samples.ndim == 2 else samples
    window = max(1, min(len(mono), round(window_seconds * RATE)))
    energy = np.concatenate([[0.0], np.cumsum(mono**2)])
    power = (energy[window:] - energy[:-window]) / window
    return 10 * np.log10(max(power.max(), 1e-12))


def level(samples, target_db, window_seconds, label):
    """Scales to the target loudness, less if that would bring a peak over the limit."""
    peak = np.abs(samples).max()
    if peak <= 0:
        raise BuildError(label, "is silent")
    gain = 10 ** ((target_db - loudness_db(samples, window_seconds)) / 20)
    gain = min(gain, 10 ** ((PEAK_LIMIT_DB - CODEC_MARGIN_DB) / 20) / peak)
    return samples * gain


def encode_ogg(samples, path, quality=4):
    """16-bit WAV through oggenc with a fixed stream serial, so the bytes repeat."""
    if samples.ndim == 1:
        samples = samples[:, None]
    pcm = np.clip(np.round(samples * 32767), -32768, 32767).astype("<i2")
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as workdir:
        wav = Path(workdir) / "sound.wav"
        with wave.open(str(wav), "wb") as out:
            out.setnchannels(pcm.shape[1])
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(pcm.tobytes())
        part = path.with_name(f".{path.name}.part")
        command = ["oggenc", "-Q", "--serial", "1", "-q", str(quality), "-o", str(part), str(wav)]
        subprocess.run(command, check=True)
        part.replace(path)
