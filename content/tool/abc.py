"""Variants of an ABC score: the same notes at another tempo, key or set of instruments.

A variant keeps one score the single source of a tune and of its faster or brighter twin.
"""

import re

from .errors import BuildError

TEMPO = re.compile(r"^(Q:\s*(?:\d+/\d+\s*=\s*)?)(\d+)(.*)$")
VOICE = re.compile(r'^V:\s*\S+.*?name="([^"]+)"')
PROGRAM = re.compile(r"^%%MIDI\s+program\s+(\d+)")


def vary(text, label, tempo=1.0, transpose=0, programs=None):
    """The score's text with every tempo scaled, pitched voices transposed and instruments swapped.

    `programs` maps voice names to General MIDI programs. Drums stay put: the player never
    transposes the drum channel.
    """
    programs = dict(programs or {})
    lines, voice = [], None
    for line in text.splitlines():
        match = TEMPO.match(line)
        if match and tempo != 1.0:
            line = f"{match[1]}{round(int(match[2]) * tempo)}{match[3]}"
        elif VOICE.match(line):
            voice = VOICE.match(line)[1]
            lines.append(line)
            if transpose:
                line = f"%%MIDI transpose {transpose}"
            else:
                continue
        elif PROGRAM.match(line) and voice in programs:
            line = f"%%MIDI program {programs.pop(voice)}"
        lines.append(line)
    if programs:
        raise BuildError(label, f"no voice named {', '.join(sorted(programs))} sets its program")
    return "\n".join(lines) + "\n"
