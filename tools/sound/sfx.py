"""The game's sound effects, each a function of the sample rate returning a list of floats."""
import math
import random

from synth import (add_into, bandpass, chip_noise, echo, env_adsr, env_exp, fade_tail, gain,
                   highpass, lowpass, mul, noise, note_freq, osc, silence, soft_clip, sweep, tone)

N = note_freq


def _seq(sr, notes, kind="square", duty=0.5, step=None, decay=None, g=1.0, vibrato=(0.0, 0.0)):
    """Plays (note, start seconds, length seconds) triples into one buffer."""
    out = []
    for name, start, length in notes:
        f = N(name) if isinstance(name, str) else name
        e = env_adsr(int(length * sr), sr, a=0.004, d=length * 0.3, s=0.55, r=min(0.06, length * 0.5))
        if decay is not None:
            e = env_exp(int(length * sr), sr, decay)
        add_into(out, tone(kind, f, length, sr, env=e, duty=duty, vibrato=vibrato, g=g), int(start * sr))
    return out


def tap(sr):
    n = int(0.06 * sr)
    body = tone("sine", sweep(1300, 700, 0.04), 0.06, sr, env=env_exp(n, sr, 0.012))
    click = mul(highpass(noise(0.06, sr, 1), sr, 3000), env_exp(n, sr, 0.003))
    return add_into(body, click, 0, 0.35)


def appear(sr):
    """Rising sparkle: a quick major arpeggio over a sweeping shimmer (also the revive sound)."""
    out = _seq(sr, [("C5", 0.0, 0.18), ("E5", 0.06, 0.18), ("G5", 0.12, 0.2), ("C6", 0.18, 0.35)],
               kind="triangle", decay=0.12, g=0.8)
    sh = tone("sine", sweep(600, 2400, 0.5), 0.55, sr, env=env_adsr(int(0.55 * sr), sr, 0.05, 0.1, 0.6, 0.3),
              vibrato=(18.0, 0.4), g=0.3)
    add_into(out, sh)
    sparkle = mul(highpass(chip_noise(0.55, sr, 2, 12000), sr, 5000), env_exp(int(0.55 * sr), sr, 0.18))
    add_into(out, sparkle, int(0.15 * sr), 0.12)
    return echo(out, sr, 0.09, 0.4, 0.3, 3)


def coin(sr):
    out = tone("square", N("B5"), 0.07, sr, env=env_adsr(int(0.07 * sr), sr, 0.002, 0.02, 0.8, 0.01), duty=0.5, g=0.6)
    add_into(out, tone("square", N("E6"), 0.32, sr, env=env_exp(int(0.32 * sr), sr, 0.09), duty=0.5, g=0.6),
             int(0.065 * sr))
    return lowpass(out, sr, 9000)


def door_closed(sr):
    n = int(0.35 * sr)
    thud = tone("sine", sweep(150, 55, 0.15), 0.35, sr, env=env_exp(n, sr, 0.07))
    knock = mul(lowpass(noise(0.35, sr, 3), sr, 900), env_exp(n, sr, 0.03))
    add_into(thud, knock, 0, 0.7)
    latch = mul(bandpass(noise(0.05, sr, 4), sr, 2000, 6000), env_exp(int(0.05 * sr), sr, 0.006))
    add_into(thud, latch, int(0.09 * sr), 0.5)
    return soft_clip(thud, 1.4)


def _zap(sr, f0, f1, dur, seed):
    s = osc("saw", sweep(f0, f1, dur), dur, sr, vibrato=(32.0, 0.5))
    trem = [0.65 + 0.35 * math.sin(2 * math.pi * 40 * i / sr) for i in range(len(s))]
    e = env_adsr(len(s), sr, 0.01, 0.05, 0.7, dur * 0.4)
    out = lowpass(mul(mul(s, trem), e), sr, 3500)
    buzz = mul(bandpass(chip_noise(dur, sr, seed, 6000), sr, 1500, 5000), e)
    return add_into(gain(out, 0.7), buzz, 0, 0.15)


def blink_opened(sr):
    return _zap(sr, 300, 1100, 0.24, 5)


def blink_closed(sr):
    return _zap(sr, 1100, 280, 0.22, 6)


def dash(sr):
    """A whoosh: noise through a band that opens and closes."""
    dur = 0.28
    n = noise(dur, sr, 7)
    cut = lambda t: 600 + 5200 * math.sin(math.pi * min(t / dur, 1.0)) ** 1.5
    w = lowpass(highpass(n, sr, 350), sr, cut)
    w = lowpass(w, sr, cut)
    e = env_adsr(len(w), sr, 0.03, 0.08, 0.7, 0.15)
    return gain(mul(w, e), 1.6)


def die(sr):
    dur = 0.75
    s = osc("square", sweep(700, 90, dur), dur, sr, duty=0.5, vibrato=(14.0, 1.0))
    e = env_adsr(len(s), sr, 0.005, 0.1, 0.8, 0.25)
    out = gain(lowpass(mul(s, e), sr, 3000), 0.6)
    crunch = mul(lowpass(chip_noise(0.25, sr, 8, 3000), sr, 2500), env_exp(int(0.25 * sr), sr, 0.06))
    return add_into(out, crunch, 0, 0.5)


def error(sr):
    out = []
    for k in range(2):
        b = tone("square", N("D3"), 0.11, sr, env=env_adsr(int(0.11 * sr), sr, 0.003, 0.02, 0.8, 0.02), duty=0.35)
        add_into(b, tone("square", N("D3") * 1.06, 0.11, sr, env=env_adsr(int(0.11 * sr), sr, 0.003, 0.02, 0.8, 0.02), duty=0.35))
        add_into(out, lowpass(b, sr, 1800), int(k * 0.15 * sr), 0.45)
    return out


def goal(sr):
    out = _seq(sr, [("G5", 0.0, 0.12), ("C6", 0.09, 0.12), ("E6", 0.18, 0.12), ("G6", 0.27, 0.45)],
               kind="square", duty=0.25, decay=0.16, g=0.45)
    chord = []
    for nm in ("C5", "E5", "G5"):
        add_into(chord, tone("triangle", N(nm), 0.8, sr, env=env_adsr(int(0.8 * sr), sr, 0.01, 0.2, 0.5, 0.4), g=0.3))
    add_into(out, chord, int(0.27 * sr))
    return echo(out, sr, 0.11, 0.35, 0.3, 3)


def balloon(sr):
    """The balloons catch fire: a soft fwoosh with crackle."""
    dur = 0.65
    n = noise(dur, sr, 9)
    cut = lambda t: 400 + 2600 * math.exp(-t / 0.2)
    body = mul(lowpass(lowpass(n, sr, cut), sr, cut), env_adsr(int(dur * sr), sr, 0.04, 0.15, 0.55, 0.35))
    out = gain(body, 2.5)
    rnd = random.Random(10)
    for k in range(14):
        t = rnd.uniform(0.05, 0.55)
        pop = mul(highpass(noise(0.012, sr, 100 + k), sr, 2500), env_exp(int(0.012 * sr), sr, 0.003))
        add_into(out, pop, int(t * sr), rnd.uniform(0.15, 0.4))
    return out


def spike_trap(sr):
    """A metallic 'shing' as the spikes spring out."""
    dur = 0.35
    out = []
    for f, g in ((1850.0, 0.5), (2710.0, 0.35), (4030.0, 0.25), (5300.0, 0.15)):
        add_into(out, tone("sine", f, dur, sr, env=env_exp(int(dur * sr), sr, 0.08), g=g))
    scrape = mul(bandpass(noise(0.1, sr, 11), sr, 3000, 9000), env_adsr(int(0.1 * sr), sr, 0.03, 0.02, 0.6, 0.04))
    result = add_into(silence(0.04, sr), out, int(0.03 * sr))
    add_into(result, scrape, 0, 0.5)
    return result


def gun(sr):
    dur = 0.28
    punch = tone("sine", sweep(240, 55, 0.12), dur, sr, env=env_exp(int(dur * sr), sr, 0.06))
    blast = mul(lowpass(noise(dur, sr, 12), sr, lambda t: 6000 * math.exp(-t / 0.05) + 400),
                env_exp(int(dur * sr), sr, 0.045))
    out = add_into(gain(punch, 0.9), blast, 0, 0.9)
    return soft_clip(out, 1.5)


def roller_start(sr):
    dur = 0.55
    rumble = osc("square", sweep(70, 170, dur, "lin"), dur, sr, duty=0.3)
    e = env_adsr(len(rumble), sr, 0.05, 0.1, 0.8, 0.15)
    out = gain(lowpass(mul(rumble, e), sr, 900), 0.7)
    grit = mul(lowpass(chip_noise(dur, sr, 13, 2000), sr, 1200), e)
    trem = [0.5 + 0.5 * math.sin(2 * math.pi * (12 + 20 * i / len(grit)) * i / sr) for i in range(len(grit))]
    return add_into(out, mul(grit, trem), 0, 0.4)


def roller_break(sr):
    out = []
    rnd = random.Random(14)
    for k in range(6):
        t = k * 0.045 + rnd.uniform(0, 0.02)
        ln = rnd.uniform(0.05, 0.12)
        chunk = mul(bandpass(noise(ln, sr, 200 + k), sr, 300, 3500), env_exp(int(ln * sr), sr, ln / 4))
        add_into(out, chunk, int(t * sr), 1.0 - k * 0.12)
    fall = tone("square", sweep(400, 80, 0.3), 0.3, sr, env=env_exp(int(0.3 * sr), sr, 0.1), duty=0.4, g=0.35)
    add_into(out, lowpass(fall, sr, 2000))
    return soft_clip(out, 1.3)


def lose(sr):
    """Level failed: a slow sad descent."""
    notes = [("G4", 0.0, 0.28), ("F#4", 0.3, 0.28), ("F4", 0.6, 0.28), ("E4", 0.9, 0.7)]
    out = _seq(sr, notes, kind="square", duty=0.5, g=0.45, vibrato=(5.5, 0.15))
    bass = _seq(sr, [("C3", 0.0, 0.58), ("B2", 0.6, 0.3), ("Bb2", 0.9, 0.7)], kind="triangle", g=0.5)
    add_into(out, bass)
    return lowpass(out, sr, 3500)


def monster_die(sr):
    pop = mul(bandpass(noise(0.04, sr, 15), sr, 500, 4000), env_exp(int(0.04 * sr), sr, 0.008))
    bloop = tone("sine", sweep(820, 140, 0.3), 0.35, sr, env=env_exp(int(0.35 * sr), sr, 0.1), vibrato=(25, 0.8))
    sq = tone("square", sweep(410, 70, 0.3), 0.35, sr, env=env_exp(int(0.35 * sr), sr, 0.08), duty=0.25, g=0.25)
    out = add_into(gain(bloop, 0.8), lowpass(sq, sr, 2500))
    return add_into(out, pop, 0, 0.7)


def _shimmer(sr, up):
    dur = 0.55
    out = []
    base = [N("C5"), N("G5"), N("E6")]
    for k, f in enumerate(base):
        fn = sweep(f * (0.7 if up else 1.25), f * (1.25 if up else 0.7), dur)
        e = env_adsr(int(dur * sr), sr, 0.04 if up else 0.01, 0.1, 0.6, 0.3)
        add_into(out, tone("sine", fn, dur, sr, env=e, vibrato=(9.0 + k * 3, 0.3), g=0.35))
    return echo(out, sr, 0.07, 0.3, 0.25, 2)


def protect_start(sr):
    return _shimmer(sr, True)


def protect_end(sr):
    return _shimmer(sr, False)


def protect_break(sr):
    """The shield shatters: bright glassy pings over a crash."""
    out = []
    crash = mul(highpass(noise(0.4, sr, 16), sr, 2500), env_exp(int(0.4 * sr), sr, 0.08))
    add_into(out, crash, 0, 0.6)
    rnd = random.Random(17)
    for k in range(9):
        t = rnd.uniform(0.0, 0.25)
        f = rnd.uniform(2200, 6000)
        add_into(out, tone("sine", f, 0.15, sr, env=env_exp(int(0.15 * sr), sr, 0.035), g=rnd.uniform(0.2, 0.4)),
                 int(t * sr))
    return out


def rotate(sr):
    """Machinery turning: a ratcheting whirr ending in a clunk."""
    dur = 0.42
    out = []
    for k in range(9):
        t = k * 0.04
        tick = mul(bandpass(noise(0.02, sr, 300 + k), sr, 800, 4000), env_exp(int(0.02 * sr), sr, 0.004))
        add_into(out, tick, int(t * sr), 0.5)
    hum = tone("square", sweep(110, 150, dur), dur, sr, env=env_adsr(int(dur * sr), sr, 0.03, 0.05, 0.6, 0.1), duty=0.3,
               g=0.3)
    add_into(out, lowpass(hum, sr, 700))
    clunk = tone("sine", sweep(180, 60, 0.1), 0.14, sr, env=env_exp(int(0.14 * sr), sr, 0.04), g=0.8)
    add_into(out, clunk, int(0.36 * sr))
    return out


def teleport(sr):
    """A shimmering warp: fast rising arpeggio and a phasing sweep."""
    out = []
    notes = ["C5", "G5", "C6", "E6", "G6", "C7"]
    for k, nm in enumerate(notes):
        add_into(out, tone("square", N(nm), 0.09, sr, env=env_exp(int(0.09 * sr), sr, 0.03), duty=0.125, g=0.3),
                 int(k * 0.045 * sr))
    s = osc("sine", sweep(300, 1800, 0.45), 0.5, sr, vibrato=(30.0, 1.2))
    add_into(out, mul(s, env_adsr(len(s), sr, 0.02, 0.1, 0.6, 0.25)), 0, 0.35)
    return echo(out, sr, 0.06, 0.4, 0.3, 3)


def win(sr):
    """Level complete: a short fanfare."""
    t = 0.13
    lead = [("C5", 0, t), ("E5", t, t), ("G5", 2 * t, t), ("C6", 3 * t, t * 2), ("A5", 5 * t, t),
            ("C6", 6 * t, t), ("E6", 7 * t, t * 5)]
    out = _seq(sr, lead, kind="square", duty=0.25, g=0.4)
    harmony = [("E4", 0, 3 * t), ("G4", 3 * t, 2 * t), ("F4", 5 * t, 2 * t), ("G4", 7 * t, 5 * t)]
    add_into(out, _seq(sr, harmony, kind="triangle", g=0.35))
    bass = [("C3", 0, 3 * t), ("C3", 3 * t, 2 * t), ("F2", 5 * t, 2 * t), ("C3", 7 * t, 5 * t)]
    add_into(out, _seq(sr, bass, kind="triangle", g=0.5))
    sparkle = mul(highpass(chip_noise(0.6, sr, 18, 14000), sr, 6000), env_exp(int(0.6 * sr), sr, 0.2))
    add_into(out, sparkle, int(7 * t * sr), 0.1)
    return lowpass(out, sr, 8000)


def get_star(sr):
    out = []
    for k, nm in enumerate(["E6", "G6", "B6", "E7"]):
        add_into(out, tone("triangle", N(nm), 0.3, sr, env=env_exp(int(0.3 * sr), sr, 0.08), g=0.5), int(k * 0.05 * sr))
        add_into(out, tone("sine", N(nm) * 2, 0.2, sr, env=env_exp(int(0.2 * sr), sr, 0.04), g=0.15), int(k * 0.05 * sr))
    return echo(out, sr, 0.08, 0.4, 0.3, 3)


def claim_gift(sr):
    """A cheerful arpeggio and a shower of coin pings."""
    out = _seq(sr, [("C5", 0.0, 0.1), ("E5", 0.08, 0.1), ("G5", 0.16, 0.1), ("C6", 0.24, 0.1), ("E6", 0.32, 0.3)],
               kind="square", duty=0.25, decay=0.09, g=0.35)
    rnd = random.Random(19)
    for k in range(7):
        t = 0.35 + k * 0.07 + rnd.uniform(0, 0.02)
        hi = N(rnd.choice(["B5", "C6", "E6", "G6"]))
        ping = tone("square", hi, 0.05, sr, env=env_adsr(int(0.05 * sr), sr, 0.002, 0.01, 0.8, 0.01), g=0.22)
        add_into(ping, tone("square", hi * 1.335, 0.16, sr, env=env_exp(int(0.16 * sr), sr, 0.05), g=0.22), int(0.045 * sr))
        add_into(out, ping, int(t * sr))
    return lowpass(out, sr, 9000)


def platform(sr):
    """A moving platform turns back: a soft mechanical clunk."""
    dur = 0.2
    clunk = tone("sine", sweep(200, 90, 0.08), dur, sr, env=env_exp(int(dur * sr), sr, 0.04))
    click = mul(bandpass(noise(0.03, sr, 20), sr, 1000, 5000), env_exp(int(0.03 * sr), sr, 0.006))
    return add_into(gain(clunk, 0.8), click, 0, 0.5)


# Clip file name (under Audio/) -> function.
CLIPS = {
    "sfx_tap": tap,
    "sfx_appear": appear,
    "sfx_coin": coin,
    "sfx_door_closed": door_closed,
    "sfx_blink_opened": blink_opened,
    "sfx_blink_closed": blink_closed,
    "sfx_dash": dash,
    "sfx_die": die,
    "sfx_error": error,
    "sfx_goal": goal,
    "sfx_balloon": balloon,
    "sfx_spike_trap": spike_trap,
    "sfx_gun": gun,
    "sfx_roller_start": roller_start,
    "sfx_roller_break": roller_break,
    "sfx_lose": lose,
    "sfx_monster_die": monster_die,
    "sfx_protect_start": protect_start,
    "sfx_protect_end": protect_end,
    "sfx_protect_break": protect_break,
    "sfx_rotate": rotate,
    "sfx_teleport": teleport,
    "sfx_win": win,
    "sfx_get_star": get_star,
    "sfx_claim_gift": claim_gift,
    "sfx_platform": platform,
}


def render(name, sr):
    buf = CLIPS[name](sr)
    return fade_tail(buf, sr, 0.008)
