#!/usr/bin/env python3
"""Synthesizes every sound clip of the game into assets/Audio/ and writes assets/Audio/manifest.json.

    python3 tools/sound/generate.py [--out DIR] [--jobs N] [--only NAME ...]

Effects are 16-bit mono 44.1 kHz WAV, music loops 16-bit mono 22.05 kHz WAV. Deterministic.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import sfx  # noqa: E402
from synth import normalize, write_wav  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SFX_RATE = 44100
MUSIC_RATE = 22050

# The game's Audio ids in enum order: (member, clip path without extension, volume).
AUDIO = [
    ("Tap", "Audio/sfx_tap", 1.0),
    ("Appear", "Audio/sfx_appear", 1.0),
    ("Coin", "Audio/sfx_coin", 1.0),
    ("DoorClosed", "Audio/sfx_door_closed", 1.0),
    ("BlinkOpened", "Audio/sfx_blink_opened", 1.0),
    ("BlinkClosed", "Audio/sfx_blink_closed", 1.0),
    ("Dash", "Audio/sfx_dash", 1.0),
    ("Die", "Audio/sfx_die", 1.0),
    ("Error", "Audio/sfx_error", 1.0),
    ("Goal", "Audio/sfx_goal", 1.0),
    ("Balloon", "Audio/sfx_balloon", 0.4),
    ("SpikeTrap", "Audio/sfx_spike_trap", 1.0),
    ("Gun", "Audio/sfx_gun", 1.0),
    ("RollerActivated", "Audio/sfx_roller_start", 1.0),
    ("RollerKilled", "Audio/sfx_roller_break", 1.0),
    ("Lose", "Audio/sfx_lose", 0.4),
    ("MonsterDie", "Audio/sfx_monster_die", 1.0),
    ("ProtectStart", "Audio/sfx_protect_start", 1.0),
    ("ProtectEnd", "Audio/sfx_protect_end", 1.0),
    ("ProtectBreak", "Audio/sfx_protect_break", 0.5),
    ("Rotate", "Audio/sfx_rotate", 1.0),
    ("Teleport", "Audio/sfx_teleport", 1.0),
    ("Win", "Audio/sfx_win", 0.4),
    ("Star", "Audio/sfx_get_star", 0.4),
    ("Revive", "Audio/sfx_appear", 1.0),
    ("ClaimGift", "Audio/sfx_claim_gift", 1.0),
    ("Platform", "Audio/sfx_platform", 0.4),
    ("MenuMusic", "Audio/bgm_menu", 1.0),
    ("GameMusic", "Audio/bgm_game", 1.0),
]

OUT = os.path.join(ROOT, "assets")


def _render(name):
    if name in music.TRACKS:
        rate = MUSIC_RATE
        buf = music.TRACKS[name](rate)
    else:
        rate = SFX_RATE
        buf = normalize(sfx.render(name, rate), 0.89)
    path = os.path.join(OUT, "Audio", name + ".wav")
    write_wav(path, buf, rate)
    return name, len(buf) / float(rate), rate


def main():
    global OUT
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=OUT, help="assets directory (default: the repository's assets/)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--only", nargs="*", help="clip names to render (default: all)")
    args = ap.parse_args()
    OUT = args.out
    os.makedirs(os.path.join(OUT, "Audio"), exist_ok=True)
    names = sorted(set(p.split("/", 1)[1] for _, p, _ in AUDIO))
    for n in names:
        if n not in sfx.CLIPS and n not in music.TRACKS:
            raise SystemExit("no generator for clip " + n)
    if args.only:
        names = [n for n in names if n in args.only]
    # Longest first, so the music does not start last.
    names.sort(key=lambda n: (n not in music.TRACKS, n))
    info = {}
    if args.jobs > 1:
        with Pool(args.jobs) as pool:
            for name, seconds, rate in pool.imap_unordered(_render, names):
                info[name] = (seconds, rate)
    else:
        for n in names:
            name, seconds, rate = _render(n)
            info[name] = (seconds, rate)
    for name in sorted(info):
        print("%-20s %6.2f s  %d Hz" % (name, info[name][0], info[name][1]))

    manifest = {"clips": [{"id": i, "name": member, "path": path, "volume": vol,
                           "loop": member.endswith("Music")}
                          for i, (member, path, vol) in enumerate(AUDIO)]}
    with open(os.path.join(OUT, "Audio", "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
