# The soft click of a tap: a small wooden "tock" whose pitch falls as it dies, with a rounder
# body under it, so it reads as a touch and never as a beep. render(rate) -> samples.
import numpy as np


def render(rate):
    t = np.arange(int(rate * 0.09)) / rate
    pitch = 900 + 700 * np.exp(-t / 0.008)
    phase = 2 * np.pi * np.cumsum(pitch) / rate
    tock = np.sin(phase) * np.exp(-t / 0.011)
    body = 0.55 * np.sin(2 * np.pi * 420 * t) * np.exp(-t / 0.022)
    attack = np.minimum(1, t / 0.0012)
    return (tock + body) * attack
