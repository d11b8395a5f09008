#!/usr/bin/env python3
"""Synthesises the app's sounds: the click, the fill, the picture opening, the pen choice, the
celebration of a finished picture and the background music loop. Mono, 44.1 kHz, 16-bit WAV; standard library only.

usage: make_sounds.py OUT_DIR
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def envelope(i, attack, decay):
    """Soft attack (samples) then exponential decay (time constant in samples)."""
    if i < attack:
        return math.sin(0.5 * math.pi * i / attack)
    return math.exp(-(i - attack) / decay)


def tone(freq, seconds, partials, decay_s, attack_s=0.004, fade_s=0.02):
    """A struck tone: partials are (frequency ratio, amplitude, own decay factor)."""
    n = int(seconds * RATE)
    attack = max(1, int(attack_s * RATE))
    fade = max(1, int(fade_s * RATE))
    out = [0.0] * n
    for ratio, amp, decay_factor in partials:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        step = 2.0 * math.pi * f / RATE
        decay = decay_s * decay_factor * RATE
        for i in range(n):
            out[i] += amp * envelope(i, attack, decay) * math.sin(step * i)
    for i in range(fade):  # no click where the tail is cut
        out[n - 1 - i] *= i / fade
    return out


# Music-box tine: bright, long ring; the partial near 5.4 gives the metallic shimmer.
MUSIC_BOX = [(1.0, 1.0, 1.0), (2.0, 0.22, 0.55), (3.0, 0.06, 0.35), (5.4, 0.08, 0.15)]
# Marimba bar: woody, the fourth partial decays fast.
MARIMBA = [(1.0, 1.0, 1.0), (4.0, 0.30, 0.18), (9.9, 0.05, 0.08)]


def mix_into(track, sound, start, gain, wrap):
    n = len(track)
    for i, v in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j -= n  # tails of the last notes ring on into the loop's start, so the seam is inaudible
        track[j] += gain * v


def normalise(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for v in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
        w.writeframes(bytes(frames))


# Short clips ------------------------------------------------------------------------------------


def click():
    # A soft wooden tick: short marimba blip plus a tiny noise transient.
    rng = random.Random(1)
    body = tone(midi_hz(84), 0.09, MARIMBA, 0.018, attack_s=0.001, fade_s=0.01)
    for i in range(int(0.004 * RATE)):
        body[i] += 0.3 * (rng.random() * 2 - 1) * (1 - i / (0.004 * RATE))
    return normalise(body, 0.6)


def fill():
    # A bubbly "bloop": a sine gliding upwards with a quick swell and fade.
    n = int(0.32 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = 330 + 520 * t * t
        phase += 2 * math.pi * f / RATE
        amp = math.sin(math.pi * min(1.0, t * 4)) if t < 0.125 else math.exp(-(t - 0.125) * 6)
        out.append(amp * (math.sin(phase) + 0.25 * math.sin(2 * phase)))
    fade = int(0.02 * RATE)
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return normalise(out, 0.55)


def picture_open():
    # A rising major arpeggio on the music box: a little "ta-da".
    track = [0.0] * int(0.38 * RATE)
    for k, note in enumerate((72, 76, 79, 84)):
        mix_into(track, tone(midi_hz(note), 0.38 - k * 0.06, MUSIC_BOX, 0.12), int(k * 0.06 * RATE),
                 1.0, False)
    return normalise(track, 0.6)


def pen_chosen():
    # Two quick bright notes, a fifth apart.
    track = [0.0] * int(0.22 * RATE)
    mix_into(track, tone(midi_hz(81), 0.2, MUSIC_BOX, 0.05), 0, 1.0, False)
    mix_into(track, tone(midi_hz(88), 0.14, MUSIC_BOX, 0.05), int(0.07 * RATE), 0.8, False)
    return normalise(track, 0.5)


def celebration():
    # A little fanfare for a finished picture: a quick run up the major chord, a held chord on top
    # and a sparkle of high tines falling through it.
    track = [0.0] * int(1.6 * RATE)
    for k, note in enumerate((67, 72, 76, 79)):
        mix_into(track, tone(midi_hz(note), 0.5, MUSIC_BOX, 0.14), int(k * 0.09 * RATE), 0.9, False)
    chord_at = int(0.38 * RATE)
    for note, gain in ((72, 0.55), (76, 0.5), (79, 0.5), (84, 0.8)):
        mix_into(track, tone(midi_hz(note), 1.2, MUSIC_BOX, 0.45), chord_at, gain, False)
    mix_into(track, tone(midi_hz(48), 1.2, MARIMBA, 0.4), chord_at, 0.6, False)
    for k, note in enumerate((96, 93, 91, 88, 84)):
        mix_into(track, tone(midi_hz(note), 0.3, MUSIC_BOX, 0.06), chord_at + int((0.18 + k * 0.07) * RATE),
                 0.35, False)
    fade = int(0.15 * RATE)
    for i in range(fade):
        track[len(track) - 1 - i] *= i / fade
    return normalise(track, 0.6)


# Music loop -------------------------------------------------------------------------------------

BPM = 92
BEAT = 60.0 / BPM

# One chord per bar, as (bass note, chord tones); 16 bars in C major.
CHORDS = [
    (48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (55, 59, 62)),
    (48, (60, 64, 67)), (52, (55, 59, 64)), (41, (57, 60, 65)), (43, (55, 59, 62)),
    (45, (57, 60, 64)), (41, (57, 60, 65)), (48, (55, 60, 64)), (43, (55, 59, 62)),
    (41, (57, 60, 65)), (43, (55, 59, 62)), (48, (55, 60, 64)), (43, (55, 59, 65)),
]

# Melody as (bar, beat within bar, note, length in beats); gentle steps, phrases of two bars.
MELODY = [
    (0, 0, 76, 1), (0, 1, 79, 1), (0, 2, 76, 1), (0, 3, 74, 1),
    (1, 0, 72, 2), (1, 2, 76, 1), (1, 3, 72, 1),
    (2, 0, 77, 1), (2, 1, 76, 1), (2, 2, 74, 1), (2, 3, 72, 1),
    (3, 0, 74, 3), (3, 3, 71, 1),
    (4, 0, 76, 1), (4, 1, 79, 1), (4, 2, 84, 1), (4, 3, 83, 1),
    (5, 0, 79, 2), (5, 2, 76, 2),
    (6, 0, 77, 1), (6, 1, 81, 1), (6, 2, 79, 1), (6, 3, 77, 1),
    (7, 0, 76, 1), (7, 1, 74, 1), (7, 2, 71, 2),
    (8, 0, 72, 1), (8, 1, 76, 1), (8, 2, 81, 2),
    (9, 0, 77, 1), (9, 1, 81, 1), (9, 2, 84, 2),
    (10, 0, 79, 1), (10, 1, 76, 1), (10, 2, 72, 1), (10, 3, 76, 1),
    (11, 0, 74, 3), (11, 3, 79, 1),
    (12, 0, 81, 1), (12, 1, 79, 1), (12, 2, 77, 1), (12, 3, 76, 1),
    (13, 0, 74, 1), (13, 1, 76, 1), (13, 2, 79, 1), (13, 3, 74, 1),
    (14, 0, 72, 2), (14, 2, 67, 1), (14, 3, 72, 1),
    (15, 0, 74, 2), (15, 2, 71, 1), (15, 3, 67, 1),
]


def music(cache):
    bars = len(CHORDS)
    total = int(round(bars * 4 * BEAT * RATE))
    track = [0.0] * total

    def note(instrument, n, seconds, decay):
        key = (id(instrument), n, seconds, decay)
        if key not in cache:
            cache[key] = tone(midi_hz(n), seconds, instrument, decay)
        return cache[key]

    for bar, (bass, chord) in enumerate(CHORDS):
        bar_start = bar * 4 * BEAT
        # Soft bass on beats 1 and 3.
        for beat in (0, 2):
            mix_into(track, note(MARIMBA, bass, 1.6, 0.45), int((bar_start + beat * BEAT) * RATE), 0.55, True)
        # Chord tones rolled upwards in eighths, like a gently plucked accompaniment.
        pattern = (0, 1, 2, 1, 0, 1, 2, 1)
        for k, idx in enumerate(pattern):
            t = bar_start + k * BEAT / 2
            mix_into(track, note(MARIMBA, chord[idx], 0.9, 0.25), int(t * RATE), 0.22, True)
    for bar, beat, n, length in MELODY:
        t = (bar * 4 + beat) * BEAT
        ring = min(2.4, 0.6 + length * BEAT)
        mix_into(track, note(MUSIC_BOX, n, ring, 0.55), int(t * RATE), 0.5, True)
    return normalise(track, 0.7)


CLIPS = {
    "click.wav": click,
    "fill.wav": fill,
    "picture_open.wav": picture_open,
    "pen_chosen.wav": pen_chosen,
    "celebration.wav": celebration,
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, make in CLIPS.items():
        write_wav(os.path.join(out_dir, name), make())
    write_wav(os.path.join(out_dir, "music.wav"), music({}))


if __name__ == "__main__":
    main()
