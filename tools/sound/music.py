"""The two music loops: a calm menu tune and a livelier game tune, chiptune style (pulse lead,
triangle or square bass, a quiet arpeggio, noise drums). Each loop is rendered with the sound that
rings past its end folded back onto its start, so it repeats without a seam."""
from synth import (add_into, bandpass, env_adsr, env_exp, gain, highpass, lowpass, mul, noise,
                   note_freq, osc, sweep, tone, echo)

CHORDS = {
    "C": ["C", "E", "G"], "Am": ["A", "C", "E"], "F": ["F", "A", "C"], "G": ["G", "B", "D"],
    "Dm": ["D", "F", "A"], "Em": ["E", "G", "B"], "E": ["E", "G#", "B"],
}


def parse_melody(text, beats_per_bar=4):
    """'E5:1 G5:1.5 r:.5 | ...' -> [(start beat, length beats, note or None)]; every bar (between
    '|') must fill exactly `beats_per_bar` beats."""
    events = []
    t = 0.0
    for b, bar in enumerate(text.split("|")):
        bar_start = t
        for tok in bar.split():
            name, length = tok.split(":")
            length = float(length)
            events.append((t, length, None if name == "r" else name))
            t += length
        if abs((t - bar_start) - beats_per_bar) > 1e-6:
            raise ValueError("bar %d lasts %.2f beats" % (b + 1, t - bar_start))
    return events, t


class Song:
    def __init__(self, bpm, sr, beats):
        self.bpm, self.sr, self.beats = bpm, sr, beats
        self.beat = 60.0 / bpm
        self.length = int(round(beats * self.beat * sr))
        self.voices = {}
        self._cache = {}

    def at(self, beat):
        return int(round(beat * self.beat * self.sr))

    def voice(self, name):
        return self.voices.setdefault(name, [])

    def note(self, voice, beat, length, freq, kind, duty=0.5, g=1.0, env=None, vibrato=(0.0, 0.0)):
        dur = length * self.beat
        key = (kind, round(freq, 3), round(dur, 5), duty, env, vibrato)
        buf = self._cache.get(key)
        if buf is None:
            n = int(dur * self.sr)
            if env == "pluck":
                e = env_exp(n, self.sr, dur * 0.35, 0.003)
            elif env == "bass":
                e = env_adsr(n, self.sr, 0.004, dur * 0.4, 0.6, min(0.04, dur * 0.3))
            else:
                e = env_adsr(n, self.sr, 0.01, dur * 0.25, 0.7, min(0.08, dur * 0.4))
            buf = mul(osc(kind, freq, dur, self.sr, duty=duty, vibrato=vibrato), e)
            self._cache[key] = buf
        add_into(self.voice(voice), buf, self.at(beat), g)

    def hit(self, voice, beat, sample, g=1.0):
        add_into(self.voice(voice), sample, self.at(beat), g)

    def mixdown(self, levels, peak=0.8):
        """Sums the voices with their levels, folds everything past the loop's end back onto its
        start, and normalises."""
        out = [0.0] * self.length
        for name, buf in self.voices.items():
            g = levels.get(name, 1.0)
            L = self.length
            for i, v in enumerate(buf):
                out[i % L] += v * g
        m = max(abs(v) for v in out) or 1.0
        return [v * peak / m for v in out]


def drum_kit(sr, seed):
    kick = tone("sine", sweep(160, 45, 0.09), 0.28, sr, env=env_exp(int(0.28 * sr), sr, 0.08))
    snare_n = mul(bandpass(noise(0.2, sr, seed), sr, 900, 7000), env_exp(int(0.2 * sr), sr, 0.05))
    snare = add_into(gain(snare_n, 0.9), tone("triangle", 190.0, 0.12, sr, env=env_exp(int(0.12 * sr), sr, 0.03)), 0, 0.5)
    hat = mul(highpass(noise(0.05, sr, seed + 1), sr, 7000), env_exp(int(0.05 * sr), sr, 0.012))
    open_hat = mul(highpass(noise(0.2, sr, seed + 2), sr, 6500), env_exp(int(0.2 * sr), sr, 0.06))
    return {"kick": kick, "snare": snare, "hat": hat, "open_hat": open_hat}


def _chord_freqs(chord, octave):
    out = []
    prev = -1
    for name in CHORDS[chord]:
        f = note_freq(name + str(octave))
        while f <= prev:
            f *= 2.0
        out.append(f)
        prev = f
    return out


def menu(sr):
    """96 BPM, 12 bars in C major (30 s)."""
    melody = (
        "E5:1 G5:1 C6:1.5 B5:.5 | A5:2 E5:1 C5:1 | F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 |"
        "E5:1 G5:1 C6:1 D6:1 | E6:1.5 D6:.5 C6:1 A5:1 | F5:1 A5:1 D6:1 C6:1 | B5:2 G5:1 r:1 |"
        "A5:1 C6:1 F6:1 E6:1 | D6:1.5 C6:.5 B5:1 G5:1 | E5:1 G5:1 A5:1 C6:1 | A5:1 G5:1 F5:.5 E5:.5 D5:1"
    )
    chords = [["C"], ["Am"], ["F"], ["G"], ["C"], ["Am"], ["Dm"], ["G"], ["F"], ["G"], ["Em", "Am"], ["F", "G"]]
    events, beats = parse_melody(melody)
    song = Song(96, sr, beats)
    for start, length, name in events:
        if name:
            song.note("lead", start, length, note_freq(name), "square", duty=0.25, vibrato=(5.0, 0.08))
            song.note("lead2", start, length, note_freq(name) / 2, "triangle")
    kit = drum_kit(sr, 40)
    for bar, chs in enumerate(chords):
        span = 4.0 / len(chs)
        for k, ch in enumerate(chs):
            b0 = bar * 4 + k * span
            root = note_freq(CHORDS[ch][0] + "2")
            if root < 70:
                root *= 2
            song.note("bass", b0, span / 2, root, "triangle", env="bass")
            song.note("bass", b0 + span / 2, span / 2, root * 1.5, "triangle", env="bass")
            tones = _chord_freqs(ch, 4)
            tones = tones + [tones[0] * 2]
            for i in range(int(span * 2)):
                song.note("arp", b0 + i * 0.5, 0.5, tones[i % len(tones)], "square", duty=0.125, env="pluck")
        for beat in range(4):
            b = bar * 4 + beat
            if beat in (0, 2):
                song.hit("drums", b, kit["kick"], 0.8)
            if beat in (1, 3):
                song.hit("drums", b, kit["snare"], 0.35)
            song.hit("drums", b + 0.5, kit["hat"], 0.3)
    song.voices["lead"] = echo(lowpass(song.voice("lead"), sr, 3200), sr, song.beat * 0.75, 0.35, 0.25, 3)
    song.voices["arp"] = lowpass(song.voice("arp"), sr, 2400)
    return song.mixdown({"lead": 0.5, "lead2": 0.22, "bass": 0.55, "arp": 0.16, "drums": 0.45})


def game(sr):
    """128 BPM, 16 bars in A minor (30 s)."""
    melody = (
        "A4:.5 C5:.5 E5:.5 A5:.5 G5:.5 E5:.5 C5:.5 E5:.5 | F5:1 E5:.5 F5:.5 A5:1 F5:1 |"
        "G5:.5 E5:.5 C5:.5 E5:.5 G5:1 C6:1 | B5:1.5 A5:.5 G5:1 D5:1 |"
        "A5:.5 A5:.5 G5:.5 A5:.5 C6:1 A5:1 | F5:.5 G5:.5 A5:1 C6:1 A5:1 |"
        "G5:1 B5:1 D6:1 B5:1 | G#5:2 E5:1 B4:1 |"
        "A5:.5 C6:.5 A5:.5 F5:.5 C5:1 F5:1 | B5:.5 D6:.5 B5:.5 G5:.5 D5:1 G5:1 |"
        "E5:.5 G5:.5 B5:.5 E6:.5 D6:1 B5:1 | C6:1.5 B5:.5 A5:2 |"
        "D5:.5 F5:.5 A5:.5 D6:.5 C6:1 A5:1 | B5:.5 A5:.5 G5:.5 F5:.5 G5:1 B5:1 |"
        "G#5:1 B5:1 E6:1 D6:1 | B5:1 G#5:1 E5:1 G#4:1"
    )
    chords = ["Am", "F", "C", "G", "Am", "F", "G", "E", "F", "G", "Em", "Am", "Dm", "G", "E", "E"]
    events, beats = parse_melody(melody)
    song = Song(128, sr, beats)
    for start, length, name in events:
        if name:
            song.note("lead", start, length * 0.92, note_freq(name), "square", duty=0.25, vibrato=(6.0, 0.06))
    kit = drum_kit(sr, 60)
    for bar, ch in enumerate(chords):
        b0 = bar * 4
        root = note_freq(CHORDS[ch][0] + "2")
        if root < 70:
            root *= 2
        pattern = [1, 1, 2, 1, 1, 2, 1, 1.5]  # multiples of the root, one per eighth
        for i, m in enumerate(pattern):
            song.note("bass", b0 + i * 0.5, 0.45, root * m, "square", duty=0.5, env="bass")
        tones = _chord_freqs(ch, 5)
        seq = [0, 1, 2, 1, 0, 1, 2, 1]
        for i in range(8):
            song.note("arp", b0 + i * 0.5, 0.5, tones[seq[i]], "square", duty=0.125, env="pluck")
        for beat in range(4):
            b = b0 + beat
            if beat in (0, 2):
                song.hit("drums", b, kit["kick"], 1.0)
            if beat == 2 and bar % 2 == 1:
                song.hit("drums", b + 0.5, kit["kick"], 0.7)
            if beat in (1, 3):
                song.hit("drums", b, kit["snare"], 0.7)
            song.hit("drums", b, kit["hat"], 0.25)
            song.hit("drums", b + 0.5, kit["open_hat"] if beat == 3 else kit["hat"], 0.35)
        if bar == len(chords) - 1:  # a snare fill leading back to the top
            for k in range(4):
                song.hit("drums", b0 + 3 + k * 0.25, kit["snare"], 0.35 + k * 0.1)
    song.voices["lead"] = echo(lowpass(song.voice("lead"), sr, 4200), sr, song.beat * 0.5, 0.3, 0.2, 2)
    song.voices["bass"] = lowpass(song.voice("bass"), sr, 1100)
    song.voices["arp"] = lowpass(song.voice("arp"), sr, 3000)
    return song.mixdown({"lead": 0.5, "bass": 0.45, "arp": 0.14, "drums": 0.5})


TRACKS = {"bgm_menu": menu, "bgm_game": game}
