"""Reads what the loop needs from a standard MIDI file: its tempo map, metre and length."""

import struct
from dataclasses import dataclass


@dataclass
class Timing:
    division: int
    tempos: list  # (tick, microseconds per quarter), sorted
    bar_ticks: int
    end_tick: int

    def seconds(self, tick):
        """The time of `tick` from the start, through every tempo change before it."""
        total, last_tick, tempo = 0.0, 0, 500000
        for at, value in self.tempos:
            if at >= tick:
                break
            total += (at - last_tick) * tempo / 1e6 / self.division
            last_tick, tempo = at, value
        return total + (tick - last_tick) * tempo / 1e6 / self.division

    def loop_seconds(self):
        """The length of the whole bars the tune spans; the writer's few ticks past it drop."""
        bars = max(1, self.end_tick // self.bar_ticks)
        return self.seconds(bars * self.bar_ticks)


def _varlen(data, i):
    value = 0
    while True:
        byte = data[i]
        i += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, i


def _events(track):
    """(tick, status, meta type, payload) for every event of one track."""
    i, tick, status = 0, 0, 0
    while i < len(track):
        delta, i = _varlen(track, i)
        tick += delta
        if track[i] & 0x80:
            status = track[i]
            i += 1
        if status == 0xFF:
            kind = track[i]
            length, i = _varlen(track, i + 1)
            yield tick, status, kind, track[i : i + length]
            i += length
        elif status in (0xF0, 0xF7):
            length, i = _varlen(track, i)
            i += length
        else:
            i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            yield tick, status, None, b""


def timing(data):
    """The timing of a MIDI file's bytes; raises ValueError when they are not one."""
    if data[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    _, tracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise ValueError("time-code MIDI files are not supported")
    tempos, numerator, denominator, end = [], 4, 4, 0
    i = 8 + struct.unpack(">I", data[4:8])[0]
    for _ in range(tracks):
        length = struct.unpack(">I", data[i + 4 : i + 8])[0]
        for tick, status, kind, payload in _events(data[i + 8 : i + 8 + length]):
            end = max(end, tick)
            if kind == 0x51:
                tempos.append((tick, int.from_bytes(payload, "big")))
            elif kind == 0x58 and tick == 0:
                numerator, denominator = payload[0], 2 ** payload[1]
        i += 8 + length
    bar_ticks = division * 4 * numerator // denominator
    return Timing(division, sorted(tempos), bar_ticks, end)
