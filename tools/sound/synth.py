"""A tiny synthesizer: oscillators, envelopes, filters and mixing over lists of floats, and a
16-bit PCM mono WAV writer. Standard library only; every random source takes a fixed seed."""
import math
import random
import struct
import wave

TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------------------------
# Notes

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """'A4' -> 440.0; sharps with '#', flats with 'b' ('C#5', 'Bb3')."""
    letter = name[0].upper()
    rest = name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def midi_freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ---------------------------------------------------------------------------------------------
# Oscillators: freq is a number or a function of time (seconds) -> Hz

def _poly_blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(kind, freq, dur, sr, duty=0.5, phase=0.0, vibrato=(0.0, 0.0)):
    """`kind`: sine, square (pulse of width `duty`, band-limited edges), triangle, saw.
    vibrato = (rate Hz, depth in semitones)."""
    n = int(dur * sr)
    out = [0.0] * n
    f_const = None if callable(freq) else float(freq)
    vr, vd = vibrato
    ph = phase
    for i in range(n):
        t = i / sr
        f = f_const if f_const is not None else freq(t)
        if vd:
            f *= 2.0 ** (vd * math.sin(TAU * vr * t) / 12.0)
        dt = f / sr
        if kind == "sine":
            v = math.sin(TAU * ph)
        elif kind == "square":
            v = 1.0 if ph < duty else -1.0
            v += _poly_blep(ph, dt)
            v -= _poly_blep((ph - duty) % 1.0, dt)
            v -= 2.0 * duty - 1.0  # a pulse narrower than half has a DC offset: centre it
        elif kind == "triangle":
            v = 4.0 * ph - 1.0 if ph < 0.5 else 3.0 - 4.0 * ph
        elif kind == "saw":
            v = 2.0 * ph - 1.0 - _poly_blep(ph, dt)
        else:
            raise ValueError(kind)
        out[i] = v
        ph += dt
        ph -= math.floor(ph)
    return out


def noise(dur, sr, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(dur * sr))]


def chip_noise(dur, sr, seed, rate=8000.0):
    """Sample-and-hold noise at `rate` Hz: the grainy noise of old sound chips."""
    rnd = random.Random(seed)
    n = int(dur * sr)
    out = [0.0] * n
    v = 0.0
    acc = 1.0
    step = rate / sr
    for i in range(n):
        acc += step
        if acc >= 1.0:
            acc -= math.floor(acc)
            v = rnd.uniform(-1.0, 1.0)
        out[i] = v
    return out


# ---------------------------------------------------------------------------------------------
# Envelopes and shaping

def env_adsr(n, sr, a=0.005, d=0.05, s=0.7, r=0.05, hold=None):
    """Attack, decay, sustain level, release (seconds); the release starts at `hold` seconds
    (default: so that it ends with the buffer)."""
    out = [0.0] * n
    total = n / sr
    hold = total - r if hold is None else hold
    for i in range(n):
        t = i / sr
        if t < a:
            v = t / a if a > 0 else 1.0
        elif t < a + d:
            v = 1.0 - (1.0 - s) * (t - a) / d
        else:
            v = s
        if t >= hold:
            v *= max(0.0, 1.0 - (t - hold) / r) if r > 0 else 0.0
        out[i] = v
    return out


def env_exp(n, sr, decay, attack=0.002):
    """A quick attack then exponential decay with time constant `decay` seconds."""
    out = [0.0] * n
    for i in range(n):
        t = i / sr
        v = math.exp(-t / decay)
        if t < attack:
            v *= t / attack
        out[i] = v
    return out


def fade_tail(buf, sr, dur=0.01):
    """Fades the last `dur` seconds to silence (no click at the end)."""
    n = min(len(buf), int(dur * sr))
    for k in range(n):
        buf[len(buf) - 1 - k] *= k / float(n)
    return buf


def mul(a, b):
    n = min(len(a), len(b))
    return [a[i] * b[i] for i in range(n)]


def gain(a, g):
    return [v * g for v in a]


def add_into(dst, src, offset=0, g=1.0):
    """Adds src into dst starting at sample `offset`, growing dst when needed."""
    end = offset + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[offset + i] += v * g
    return dst


def lowpass(buf, sr, cutoff):
    """One-pole low-pass; cutoff is a number or a function of time."""
    out = [0.0] * len(buf)
    y = 0.0
    c_const = None if callable(cutoff) else cutoff
    for i, x in enumerate(buf):
        fc = c_const if c_const is not None else cutoff(i / sr)
        k = 1.0 - math.exp(-TAU * fc / sr)
        y += (x - y) * k
        out[i] = y
    return out


def highpass(buf, sr, cutoff):
    low = lowpass(buf, sr, cutoff)
    return [buf[i] - low[i] for i in range(len(buf))]


def bandpass(buf, sr, lo, hi):
    return lowpass(highpass(buf, sr, lo), sr, hi)


def soft_clip(buf, drive=1.0):
    return [math.tanh(v * drive) for v in buf]


def echo(buf, sr, delay, feedback, mix=0.35, taps=4):
    out = list(buf) + [0.0] * int(delay * sr * taps)
    d = int(delay * sr)
    g = mix
    for k in range(1, taps + 1):
        for i, v in enumerate(buf):
            out[i + d * k] += v * g
        g *= feedback
    return out


def normalize(buf, peak=0.89):
    m = max((abs(v) for v in buf), default=0.0)
    if m <= 0:
        return buf
    return [v * peak / m for v in buf]


def silence(dur, sr):
    return [0.0] * int(dur * sr)


def tone(kind, freq, dur, sr, env=None, duty=0.5, vibrato=(0.0, 0.0), g=1.0):
    """An oscillator shaped by an envelope (default: a short decay)."""
    s = osc(kind, freq, dur, sr, duty=duty, vibrato=vibrato)
    e = env if env is not None else env_exp(len(s), sr, dur / 3.0)
    return gain(mul(s, e), g)


def sweep(f0, f1, dur, curve="exp"):
    """A frequency that goes from f0 to f1 over dur seconds (exponentially or linearly)."""
    if curve == "exp":
        return lambda t: f0 * (f1 / f0) ** min(t / dur, 1.0)
    return lambda t: f0 + (f1 - f0) * min(t / dur, 1.0)


# ---------------------------------------------------------------------------------------------
# Output

def write_wav(path, buf, sr):
    """Writes mono 16-bit PCM; values are clipped to [-1, 1]."""
    frames = bytearray()
    for v in buf:
        v = -1.0 if v < -1.0 else (1.0 if v > 1.0 else v)
        frames += struct.pack("<h", int(round(v * 32767.0)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))
