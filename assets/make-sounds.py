#!/usr/bin/env python3
"""Writes the station's sounds from their descriptions in assets/sounds.txt.

    python3 assets/make-sounds.py [--check] ROOT

Each line of the description names a file of ROOT/Sound/ZAZUROZ, the kind of sound
it is, its length and the few numbers that shape it; this script makes it as a WAV
file: PCM, 16 bits, one channel, 22050 samples a second, which the sound engine plays.
With --check nothing is written: the files are compared with what would be written
(sample by sample, a difference of one step allowed for another maths library), and
the exit code is 1 when one differs or is missing.

Every kind is made from sines and from noise of a fixed generator (xorshift), so the
same description always gives the same file.
"""

import math
import os
import struct
import sys

import generated_files

HERE = os.path.dirname(os.path.abspath(__file__))
DESCRIPTION = os.path.join(HERE, "sounds.txt")
RATE = 22050
FOLDER = os.path.join("Sound", "ZAZUROZ")


class DescriptionError(Exception):
    pass


# --- Building blocks -----------------------------------------------------------------


class Noise:
    """White noise from -1 to 1 of a 32-bit xorshift generator."""

    def __init__(self, seed):
        self.state = int(seed) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483647.5 - 1.0

    def samples(self, count):
        return [self.next() for _ in range(count)]


def lowpass(signal, cutoff, loop=False):
    """One-pole low-pass. For a loop the filter runs over the signal twice and keeps the
    second pass, so that its end leads into its start without a step."""
    a = math.exp(-2.0 * math.pi * cutoff / RATE)
    y = 0.0
    passes = 2 if loop else 1
    out = signal
    for _ in range(passes):
        out = []
        for x in signal:
            y = (1.0 - a) * x + a * y
            out.append(y)
    return out


def highpass(signal, cutoff, loop=False):
    low = lowpass(signal, cutoff, loop)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q):
    """A resonant band-pass (two-pole), for noise with a pitch: water, air in a pipe."""
    w = 2.0 * math.pi * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, a0, a1, a2 = alpha, 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in signal:
        y = (b0 * x - b0 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def envelope(count, attack, release, hold=None):
    """Rises over `attack` seconds, falls over the last `release` seconds (or from
    `hold` seconds on)."""
    out = []
    fall_from = count - release * RATE if hold is None else hold * RATE
    for n in range(count):
        level = 1.0
        if attack > 0 and n < attack * RATE:
            level = n / (attack * RATE)
        if release > 0 and n >= fall_from:
            level *= max(0.0, 1.0 - (n - fall_from) / (release * RATE))
        out.append(level)
    return out


def decay(count, start, seconds):
    """Zero before `start`, then 1 falling by e every `seconds`."""
    begin = int(start * RATE)
    return [0.0 if n < begin else math.exp(-(n - begin) / (seconds * RATE)) for n in range(count)]


def tone(count, frequency, phase=0.0):
    step = 2.0 * math.pi * frequency / RATE
    return [math.sin(phase + step * n) for n in range(count)]


def mix(*signals):
    return [sum(values) for values in zip(*signals)]


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(signal, factor):
    return [x * factor for x in signal]


def loop_frequency(frequency, seconds):
    """The frequency nearest to `frequency` that fits a whole number of cycles into a
    loop of `seconds`."""
    return max(1, round(frequency * seconds)) / seconds


# --- The kinds of sound --------------------------------------------------------------


def chime(count, p):
    """A message chime: bell-like notes, one after the other, each ringing out."""
    out = [0.0] * count
    for n, frequency in enumerate(p.list("notes")):
        ring = decay(count, n * p.get("gap"), p.get("decay"))
        # A bell's partials lie above its note at these ratios, each fainter.
        for ratio, level in ((1.0, 1.0), (2.76, 0.35), (5.40, 0.12)):
            partial = tone(count, frequency * ratio)
            out = mix(out, gain(times(partial, ring), level))
    return out


def fan(count, p):
    """Air conditioning: the motor's hum, the blades beating the air, and the airflow's
    rush; a loop without a seam."""
    seconds = count / RATE
    hum = loop_frequency(p.get("hum"), seconds)
    motor = mix(tone(count, hum), gain(tone(count, 2 * hum), 0.5), gain(tone(count, 3 * hum), 0.2))
    beat = loop_frequency(p.get("blades"), seconds)
    throb = [0.75 + 0.25 * math.sin(2 * math.pi * beat * n / RATE) for n in range(count)]
    air = lowpass(highpass(Noise(p.get("seed")).samples(count), 120, loop=True), 1800, loop=True)
    air = gain(times(air, throb), p.get("airflow") / max(1e-9, max(abs(x) for x in air)))
    return mix(gain(motor, 1.0 - p.get("airflow")), air)


def hiss(count, p):
    """The airlock cycling: a valve's clunk, then air rushing in, fading as the
    pressures meet."""
    rush = highpass(Noise(p.get("seed")).samples(count), p.get("above"))
    rush = times(rush, envelope(count, p.get("attack"), p.get("release")))
    thump = times(tone(count, 55), decay(count, 0, 0.06))
    return mix(rush, gain(thump, p.get("clunk")))


def pump(count, p):
    """A coolant pump: a piston's thump at a steady rate over the flow's murmur."""
    out = gain(lowpass(Noise(p.get("seed")).samples(count), 400), 0.6)
    period = 1.0 / p.get("rate")
    t = 0.0
    while t < count / RATE:
        out = mix(out, times(tone(count, p.get("pitch")), decay(count, t, 0.05)))
        t += period
    return times(out, envelope(count, 0.2, 0.4))


def clicks(count, p):
    """Relays switching: short sharp clicks at the given times."""
    out = [0.0] * count
    noise = Noise(p.get("seed"))
    for t in p.list("at"):
        burst = highpass(noise.samples(count), 2000)
        out = mix(out, times(burst, decay(count, t, 0.004)))
        out = mix(out, gain(times(tone(count, 1800), decay(count, t, 0.01)), 0.3))
    return out


def creak(count, p):
    """The hull creaking as it warms: a rough, slowly rising groan."""
    low, high = p.list("from_to")
    phase, out = 0.0, []
    noise = Noise(p.get("seed"))
    for n in range(count):
        frequency = low + (high - low) * n / count
        phase += 2 * math.pi * frequency / RATE
        # The stick-slip of metal: a saw-like wave that stutters.
        wave = (phase / math.pi) % 2.0 - 1.0
        out.append(wave * (0.6 + 0.4 * noise.next()))
    out = lowpass(out, 900)
    return times(out, envelope(count, 0.3, 0.5))


def beeps(count, p):
    """A console's beeps: short tones of the given pitches, one after another."""
    out = [0.0] * count
    length = p.get("length")
    for n, frequency in enumerate(p.list("notes")):
        start = n * p.get("gap")
        shape = [0.0] * count
        for i in range(int(start * RATE), min(count, int((start + length) * RATE))):
            k = i - int(start * RATE)
            shape[i] = min(1.0, k / 60.0, (length * RATE - k) / 60.0)
        out = mix(out, times(tone(count, frequency), shape))
    return out


def gurgle(count, p):
    """Water in the lines: a bubbling of pitched bursts."""
    noise = Noise(p.get("seed"))
    out = gain(bandpass(noise.samples(count), p.get("centre"), 2.0), 0.5)
    t = 0.05
    while t < count / RATE - 0.1:
        pitch = p.get("centre") * (0.7 + 0.6 * (noise.next() + 1) / 2)
        bubble = []
        for n in range(count):
            age = n / RATE - t
            bubble.append(0.0 if age < 0 or age > 0.08 else
                          math.sin(2 * math.pi * pitch * (1 + 3 * age) * age) * math.exp(-age / 0.03))
        out = mix(out, bubble)
        t += 0.06 + 0.12 * (noise.next() + 1) / 2
    return times(out, envelope(count, 0.1, 0.3))


def whine(count, p):
    """The gyroscopes spinning: a steady high tone that wavers a little."""
    phase, out = 0.0, []
    for n in range(count):
        wobble = 1.0 + 0.004 * math.sin(2 * math.pi * 0.7 * n / RATE)
        phase += 2 * math.pi * p.get("pitch") * wobble / RATE
        out.append(math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase))
    return times(out, envelope(count, 0.6, 0.8))


def radio(count, p):
    """Radio chatter from the ground: a band-limited murmur in syllables, between two
    squelch clicks."""
    noise = Noise(p.get("seed"))
    voice = bandpass(noise.samples(count), 900, 1.2)
    syllables, t = [0.0] * count, 0.25
    while t < count / RATE - 0.4:
        length = 0.08 + 0.14 * (noise.next() + 1) / 2
        for i in range(int(t * RATE), int((t + length) * RATE)):
            syllables[i] = math.sin(math.pi * (i - t * RATE) / (length * RATE))
        t += length + 0.03 + 0.1 * (noise.next() + 1) / 2
    out = times(voice, syllables)
    for at in (0.05, count / RATE - 0.2):
        out = mix(out, gain(times(highpass(noise.samples(count), 3000), decay(count, at, 0.03)), 0.8))
    return out


def hatch(count, p):
    """A hatch closing: a heavy thud, then its latch."""
    thud = times(mix(tone(count, 70), gain(tone(count, 110), 0.5)), decay(count, 0.02, 0.12))
    body = times(lowpass(Noise(p.get("seed")).samples(count), 300), decay(count, 0.02, 0.08))
    latch = times(highpass(Noise(p.get("seed") + 1).samples(count), 1500),
                  decay(count, p.get("latch"), 0.01))
    return mix(thud, gain(body, 2.0), gain(latch, 0.5))


# The kinds that the engine plays over and over: their end leads into their start.
LOOPS = {"fan"}

KINDS = {
    "chime": chime, "fan": fan, "hiss": hiss, "pump": pump, "clicks": clicks,
    "creak": creak, "beeps": beeps, "gurgle": gurgle, "whine": whine, "radio": radio,
    "hatch": hatch,
}


# --- The description -----------------------------------------------------------------


class Parameters:
    def __init__(self, words, where):
        self.values = {}
        self.where = where
        key = None
        for word in words:
            try:
                number = float(word)
            except ValueError:
                key = word
                self.values[key] = []
                continue
            if key is None:
                raise DescriptionError("%s: %s has no name" % (where, word))
            self.values[key].append(number)

    def list(self, key):
        if key not in self.values or not self.values[key]:
            raise DescriptionError("%s: %s is missing" % (self.where, key))
        return self.values[key]

    def get(self, key):
        return self.list(key)[0]


def read_description():
    sounds = []
    with open(DESCRIPTION, encoding="ascii") as f:
        for number, raw in enumerate(f.read().splitlines(), 1):
            where = "sounds.txt:%d" % number
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) < 3 or words[1] not in KINDS:
                raise DescriptionError("%s: FILE KIND SECONDS [NAME NUMBER...]; kinds: %s"
                                       % (where, ", ".join(sorted(KINDS))))
            try:
                seconds = float(words[2])
            except ValueError:
                raise DescriptionError("%s: the length in seconds is no number" % where)
            sounds.append((words[0], words[1], seconds, Parameters(words[3:], where)))
    return sounds


def samples_of(kind, seconds, parameters):
    count = int(round(seconds * RATE))
    signal = KINDS[kind](count, parameters)
    if kind not in LOOPS:
        # A sound played once starts and ends at silence, without a click.
        signal = times(signal, envelope(count, 0.003, 0.02))
    peak = max(abs(x) for x in signal) or 1.0
    level = parameters.get("level")
    return [int(round(max(-1.0, min(1.0, x * level / peak)) * 32767)) for x in signal]


def wav_bytes(samples):
    data = struct.pack("<%dh" % len(samples), *samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) +
            data)


def close_enough(current, samples):
    """Whether a file holds these samples, each within one step."""
    expected = wav_bytes(samples)
    if current is None or len(current) != len(expected) or current[:44] != expected[:44]:
        return False
    found = struct.unpack("<%dh" % len(samples), current[44:])
    return all(abs(a - b) <= 1 for a, b in zip(found, samples))


def main(argv):
    arguments = generated_files.command_line(argv, __doc__)
    if arguments is None:
        return 2
    root, check = arguments
    folder = os.path.join(root, FOLDER)
    try:
        sounds = read_description()
    except DescriptionError as error:
        sys.stderr.write("make-sounds: %s\n" % error)
        return 1
    failed = False
    for file_name, kind, seconds, parameters in sounds:
        try:
            samples = samples_of(kind, seconds, parameters)
        except DescriptionError as error:
            sys.stderr.write("make-sounds: %s\n" % error)
            return 1
        target = os.path.join(folder, file_name)
        stale = ("make-sounds: %s is not what assets/sounds.txt makes; run "
                 "python3 assets/make-sounds.py %s" % (target, root))
        if not generated_files.put(target, wav_bytes(samples), check,
                                   lambda current: close_enough(current, samples), stale):
            failed = True
    return 1 if failed else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
