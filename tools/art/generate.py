#!/usr/bin/env python3
"""Draws every picture of the game into assets/Images/ and writes assets/Images/manifest.json.

    python3 tools/art/generate.py [--out DIR] [--jobs N]

Deterministic: the same scripts always give the same bytes.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from raster import Canvas, compose, scale, translate  # noqa: E402
from common import canvas  # noqa: E402
import characters as ch  # noqa: E402
import entities as e  # noqa: E402
import tiles  # noqa: E402
import ui  # noqa: E402
import walls  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Pictures the game places in the world are drawn at 64 pixels per world unit (one tile).
PIXELS_PER_UNIT = 64


def _sheet(frames, w, h, draw, design=64.0):
    """A horizontal strip of `frames` cells of w x h; draw(c, i) draws cell i in design units."""
    c = Canvas(w * frames, h)
    k = w / design
    for i in range(frames):
        c.t = compose(translate(i * w, 0), scale(k))
        draw(c, i)
    return c


def _main_tiles():
    cols = tiles.MAIN_COLUMNS
    rows = (tiles.MAIN_COUNT + cols - 1) // cols
    c = Canvas(64 * cols, 64 * rows)
    for tid in range(tiles.MAIN_COUNT):
        c.blit(tiles.main_tile(tid), (tid % cols) * 64, (tid // cols) * 64)
    return c


def _teleport_tiles():
    cols = tiles.TELEPORT_COLUMNS
    rows = (tiles.TELEPORT_COUNT + cols - 1) // cols
    c = Canvas(64 * cols, 64 * rows)
    for i in range(tiles.TELEPORT_COUNT):
        c.blit(tiles.teleport_tile(i), (i % cols) * 64, (i // cols) * 64)
    return c


def _simple(w, h, fn, design=64.0):
    def make():
        c = canvas(w, h, design)
        fn(c)
        return c
    return make


DASH_CELL = (96, 64)  # wide cells: the stretched frames need room; the character's centre is the cell's


def _dash(skin):
    def make():
        cw, chh = DASH_CELL
        c = Canvas(cw * len(ch.DASH_FRAMES), chh)
        for i, (sx, sy) in enumerate(ch.DASH_FRAMES):
            px, py = ch.DASH_PIVOT
            c.t = compose(translate(i * cw + (cw - 64) / 2.0, (chh - 64) / 2.0), scale(sx, sy, px, py))
            ch.DRAW[skin](c)
        return c
    return make


def _wall(i):
    return _simple(64, 64, lambda c: walls.wall_variant(c, i))


def build_jobs():
    """(resource path, maker, meaning, extra manifest fields) for every picture."""
    J = []

    def add(path, make, meaning, **extra):
        J.append((path, make, meaning, extra))

    # Tile sets
    add("Images/Tiles/main", _main_tiles,
        "main level tile set: TileType id = row * %d + column, 64 px tiles (id 24 and 47 empty)"
        % tiles.MAIN_COLUMNS, tile_size=64, columns=tiles.MAIN_COLUMNS,
        tiles={str(k): v for k, v in sorted(tiles.MAIN_NAMES.items())})
    add("Images/Tiles/teleport", _teleport_tiles,
        "teleporter tile set: local id i = TileType 100 + i = portal id i, at row * %d + column"
        % tiles.TELEPORT_COLUMNS, tile_size=64, columns=tiles.TELEPORT_COLUMNS)
    add("Images/Tiles/floor", _simple(64, 64, walls.floor), "level background, one cell, tiles seamlessly")
    for i, name in enumerate(walls.WALL_NAMES):
        add("Images/Tiles/Walls/" + name.lower(), _wall(i),
            "%s (tile id %d) alone, seamless" % (name, walls.WALL_IDS[i]))

    # Characters
    for skin in ch.SKINS:
        add("Images/Characters/" + skin, _simple(64, 64, ch.DRAW[skin]),
            "character skin %s, front view" % skin, pixels_per_unit=PIXELS_PER_UNIT)
        add("Images/Characters/%s_dash" % skin, _dash(skin),
            "%s dash frames in 96 x 64 cells (the character centred as in its 64 px picture), moving "
            "right = angle 0: 0 launch stretch, 1 full stretch, 2 impact squash" % skin,
            cell=list(DASH_CELL), frames=len(ch.DASH_FRAMES),
            pixels_per_unit=PIXELS_PER_UNIT)

    # Gameplay sprites (64 px = one tile; facing up unless noted)
    S = "Images/Sprites/"
    sprites = [
        ("coin", lambda c: e.coin(c), "coin pickup"),
        ("dot", e.dot, "dot pickup"),
        ("star", lambda c: e.star(c, True), "star pickup, lit (also the earned star)"),
        ("star_unlit", lambda c: e.star(c, False), "star, not earned"),
        ("exit", e.exit_portal, "exit portal"),
        ("start", e.start, "start pad"),
        ("spring", e.spring, "spring corner at rotation 0: open at the top and the left"),
        ("door_open", lambda c: e.door(c, True), "one-way door, open (passable)"),
        ("door_closed", lambda c: e.door(c, False), "one-way door, closed (solid)"),
        ("blink_open", lambda c: e.blink(c, False), "blink gate off: open (passable)"),
        ("blink_closed", lambda c: e.blink(c, True), "blink gate on: closed (solid)"),
        ("teleporter", lambda c: e.teleporter(c, None), "neutral teleporter pad"),
        ("spike", lambda c: e.spike_tile(c, "u"), "static spikes (as tile Spike_0)"),
        ("spike_trap_base", lambda c: e.spike_trap_base(c, 0), "spike trap base, no spike tips"),
        ("spike_trap_base_v2", lambda c: e.spike_trap_base(c, 0, True), "spike trap base, second drawing"),
        ("spike_trap_up", lambda c: e.spike_trap_spikes(c, 1.0),
         "spike trap spikes out (the moving spikes sprite, pointing up, base at the bottom edge)"),
        ("spike_trap_down", lambda c: e.spike_trap_spikes(c, 0.12), "spike trap spikes sunk (tips only)"),
        ("balloon", lambda c: e.balloon(c, False), "balloon, calm"),
        ("balloon_burning", lambda c: e.balloon(c, True, 0), "balloon, burning (lethal)"),
        ("gun", e.gun, "gun turret, barrel up; the muzzle is 0.6 units above the centre"),
        ("patroller", e.patroller, "generic patrolling drone"),
        ("monster", e.monster, "patrolling monster"),
        ("roller", e.roller, "roller (spins while it chases)"),
        ("rotator_hub", lambda c: e.rotator(c, None), "rotator pivot, bare hub"),
        ("rotator_cw", lambda c: e.rotator(c, True), "rotator pivot, clockwise arrow"),
        ("rotator_ccw", lambda c: e.rotator(c, False), "rotator pivot, counter-clockwise arrow"),
        ("sticky_block", e.sticky_block, "sticky block"),
        ("platform", e.platform, "moving platform; 9-slice with 16 px borders when drawn larger",
         {"slice": [16, 16, 16, 16]}),
    ]
    for item in sprites:
        name, fn, meaning = item[0], item[1], item[2]
        extra = dict(item[3]) if len(item) > 3 else {}
        extra["pixels_per_unit"] = PIXELS_PER_UNIT
        add(S + name, _simple(64, 64, fn), meaning, **extra)
    add(S + "bullet", _simple(32, 32, e.bullet, 32.0), "bullet flying up (half a tile)",
        pixels_per_unit=PIXELS_PER_UNIT)
    add(S + "shield", _simple(80, 80, lambda c: e.shield(c, 80.0), 80.0),
        "shield bubble over the character (1.25 tiles)", pixels_per_unit=PIXELS_PER_UNIT)
    add(S + "flames", lambda: _sheet(3, 64, 64, lambda c, i: e.flames(c, i)),
        "burning balloon's flames, 3 looping frames of 64 px", cell=[64, 64], frames=3,
        pixels_per_unit=PIXELS_PER_UNIT)
    for i in range(tiles.TELEPORT_COUNT):
        add(S + "Teleporters/teleporter_%02d" % i, (lambda k: _simple(64, 64, lambda c: e.teleporter(c, k)))(i),
            "teleporter of portal id %d (Teleporter_%02d)" % (i, i), pixels_per_unit=PIXELS_PER_UNIT)

    # Effect particles (white, tinted by the effects)
    for name, fn, meaning in (("soft_circle", ui.soft_circle, "soft round particle"),
                              ("spark", ui.spark, "spark streak along x"),
                              ("sparkle", ui.sparkle, "four-point star sparkle"),
                              ("ring", ui.ring, "expanding ring (teleport, door)"),
                              ("debris", ui.debris, "broken shard (roller, monster)")):
        add("Images/Effects/" + name, _simple(64, 64, fn), meaning + "; white, tint it")

    # Interface
    for colour, value in ui.BUTTON_COLOURS.items():
        add("Images/UI/button_" + colour, _simple(ui.BUTTON_SIZE, ui.BUTTON_SIZE,
                                                  (lambda v: lambda c: ui.button(c, v))(value),
                                                  float(ui.BUTTON_SIZE)),
            "%s button face, 9-slice" % colour, slice=[ui.BUTTON_BORDER] * 4)
    add("Images/UI/panel", _simple(ui.PANEL_SIZE, ui.PANEL_SIZE, ui.panel, float(ui.PANEL_SIZE)),
        "dialog panel, 9-slice", slice=[ui.PANEL_BORDER] * 4)
    bw, bh = ui.BAR_WIDTH, ui.BAR_HEIGHT
    add("Images/UI/bar_back", _simple(bw, bh, lambda c: ui.bar(c, bw, bh, None, True), float(bw)),
        "progress bar / slider track, 9-slice", slice=[ui.BAR_BORDER] * 4)
    for name, colour in (("bar_fill_green", "#4cc864"), ("bar_fill_blue", BLUE_FILL), ("bar_fill_gold", "#ffc93c")):
        add("Images/UI/" + name, _simple(bw, bh, (lambda v: lambda c: ui.bar(c, bw, bh, v))(colour), float(bw)),
            "progress bar fill, 9-slice", slice=[ui.BAR_BORDER] * 4)
    for name, lit in (("dot_on", True), ("dot_off", False)):
        add("Images/UI/" + name, _simple(32, 32, (lambda v: lambda c: ui.progress_dot(c, v))(lit), 32.0),
            "dot of a dot progress row, %s" % ("highlighted" if lit else "normal"))
    add("Images/UI/lucky_wheel", _simple(512, 512, ui.lucky_wheel, 512.0),
        "lucky wheel face: %d segments, segment 0 centred at the top, counted clockwise; colours %s"
        % (ui.WHEEL_SEGMENTS, ", ".join(ui.WHEEL_COLOURS)))
    add("Images/UI/lucky_wheel_pointer", _simple(64, 96, ui.wheel_pointer, 64.0), "lucky wheel pointer, tip down")

    # Icons (128 px), named as the screens load them from "Images/Icon/"
    I = "Images/Icon/"

    def glyph_icon(shape_fn, off=False):
        def fn(c):
            ui.glyph(c, shape_fn())
            if off:
                ui.slash(c)
        return fn

    icons = [
        ("icon_coin", ui.coin_icon, "coin"),
        ("icon_energy", ui.energy_icon, "energy"),
        ("icon_star", lambda c: ui.star_icon(c, True), "star, lit"),
        ("icon_star_empty", lambda c: ui.star_icon(c, False), "star, not earned"),
        ("icon_pause", glyph_icon(ui.pause_shape), "pause (white glyph)"),
        ("icon_settings", glyph_icon(ui.gear_shape), "settings (white glyph)"),
        ("icon_sound_on", glyph_icon(lambda: ui.sound_shape(True)), "sound on (white glyph)"),
        ("icon_sound_off", glyph_icon(lambda: ui.sound_shape(False), True), "sound off (white glyph, red slash)"),
        ("icon_music_on", glyph_icon(ui.note_shape), "music on (white glyph)"),
        ("icon_music_off", glyph_icon(ui.note_shape, True), "music off (white glyph, red slash)"),
        ("icon_shop", glyph_icon(ui.cart_shape), "shop (white glyph)"),
        ("icon_home", glyph_icon(ui.home_shape), "home / menu (white glyph)"),
        ("icon_play", glyph_icon(ui.play_shape), "play (white glyph)"),
        ("icon_replay", glyph_icon(ui.replay_shape), "replay (white glyph)"),
        ("icon_next", glyph_icon(ui.next_shape), "next level (white glyph)"),
        ("icon_lock", glyph_icon(ui.lock_shape), "locked (white glyph)"),
        ("icon_check", glyph_icon(ui.check_shape), "done (white glyph)"),
        ("icon_ads", glyph_icon(ui.ads_shape), "watch a video ad (white glyph)"),
        ("icon_close", ui.close_icon, "close"),
        ("icon_shield", ui.shield_icon, "shield (reward and booster)"),
        ("icon_shield_time", lambda c: ui.shield_icon(c, "clock"), "booster: shield time"),
        ("icon_coin_bonus", ui.coin_bonus_icon, "booster: coin bonus"),
        ("icon_coin_addicted", ui.coin_addicted_icon, "booster: coin addicted (coin magnet)"),
        ("icon_coin_pile_0", lambda c: ui.coin_pile_icon(c, 0), "coin pack, small"),
        ("icon_coin_pile_1", lambda c: ui.coin_pile_icon(c, 1), "coin pack, medium"),
        ("icon_coin_pile_2", lambda c: ui.coin_pile_icon(c, 2), "coin pack, large"),
        ("normal_chest", lambda c: ui.chest_icon(c, "normal"), "chest (the open-a-chest mission's icon)"),
        ("free_chest", lambda c: ui.chest_icon(c, "free"), "chest named \"Free Chest\""),
        ("silver_chest", lambda c: ui.chest_icon(c, "silver"), "chest named \"Silver Chest\""),
        ("golden_chest", lambda c: ui.chest_icon(c, "golden"), "chest named \"Golden Chest\""),
        ("missions/complete_level", ui.flag_icon, "mission: complete a level"),
        ("missions/complete_level_3star", ui.three_stars_icon, "mission: complete a level with 3 stars"),
        ("missions/complete_level_fulldot", ui.full_dot_icon, "mission: complete a level with every dot"),
        ("missions/collect_star", ui.collect_star_icon, "mission: collect stars"),
        ("missions/icon_revive", ui.revive_icon, "mission: revive"),
        ("missions/buy_shield", ui.buy_shield_icon, "mission: buy a shield"),
    ]
    for name, fn, meaning in icons:
        add(I + name, _simple(128, 128, fn), meaning)
    return J


BLUE_FILL = "#3d9dff"

JOBS = []


def _run(index):
    path, make, _, _ = JOBS[index]
    c = make()
    out = os.path.join(OUT, path + ".png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    c.save(out)
    return index, c.w, c.h


OUT = os.path.join(ROOT, "assets")


def main():
    global OUT
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=OUT, help="assets directory (default: the repository's assets/)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()
    OUT = args.out
    JOBS.extend(build_jobs())
    sizes = {}
    if args.jobs > 1:
        with Pool(args.jobs) as pool:
            for index, w, h in pool.imap_unordered(_run, range(len(JOBS))):
                sizes[index] = (w, h)
    else:
        for i in range(len(JOBS)):
            index, w, h = _run(i)
            sizes[index] = (w, h)

    manifest = {"pixels_per_unit": PIXELS_PER_UNIT, "pictures": []}
    for i, (path, _, meaning, extra) in enumerate(JOBS):
        entry = {"path": path, "width": sizes[i][0], "height": sizes[i][1], "meaning": meaning}
        entry.update(extra)
        manifest["pictures"].append(entry)
    with open(os.path.join(OUT, "Images", "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    # Tile set descriptors in the form the engine's tile sets read (picture and tile size).
    for name in ("main", "teleport"):
        with open(os.path.join(OUT, "Images", "Tiles", name + ".json"), "w") as f:
            json.dump({"picture": "Images/Tiles/" + name, "tile_size": 64}, f)
            f.write("\n")
    print("wrote %d pictures under %s" % (len(JOBS), os.path.join(OUT, "Images")))


if __name__ == "__main__":
    main()
