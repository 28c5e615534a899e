"""The level tile sets: which picture stands for each tile id."""
import entities as e
import walls
from common import canvas

MAIN_COLUMNS = 8
MAIN_COUNT = 47  # ids 0..46
TELEPORT_COLUMNS = 5
TELEPORT_COUNT = 20  # local ids 0..19 (TileType 100..119)

# Names of the main set's tile ids; id 24 is not assigned.
MAIN_NAMES = {
    0: "Start", 1: "Exit",
    8: "Spike_0", 9: "Spike_1", 10: "Spike_2", 11: "Spike_3", 12: "Spike_4",
    13: "SpikeTrap_0010", 14: "SpikeTrap_0011", 15: "SpikeTrap_1010", 16: "SpikeTrap_1011",
    17: "SpikeTrap_0010_V2", 18: "SpikeTrap_0011_V2", 19: "SpikeTrap_1010_V2", 20: "SpikeTrap_1011_V2",
    21: "SpikeTrap_1111", 22: "Platform", 23: "Blink", 25: "Teleporter", 26: "Spring", 27: "Coin",
    28: "Dot", 29: "Roller", 30: "Balloon", 31: "Rotator_Clockwise", 32: "Rotator_CounterClockwise",
    33: "Door", 34: "Monster", 35: "Gun", 36: "Star", 42: "Spike", 43: "Projectile",
}
for _i, _tid in enumerate(walls.WALL_IDS):
    MAIN_NAMES[_tid] = walls.WALL_NAMES[_i]

# What the picture of each id shows (for the manifest).
MAIN_MEANING = {
    "Start": "start pad (the start entity's picture)",
    "Exit": "exit portal",
    "Spike_0": "static spikes, one side (up)",
    "Spike_1": "static spikes, two opposite sides (up, down)",
    "Spike_2": "static spikes, two sides at a corner (up, right)",
    "Spike_3": "static spikes, three sides (up, right, left)",
    "Spike_4": "static spikes, all four sides",
    "Platform": "moving platform cell",
    "Blink": "blink gate, closed",
    "Teleporter": "neutral teleporter pad (no handler)",
    "Spring": "spring corner, open at the top and the left at rotation 0",
    "Coin": "coin", "Dot": "dot", "Roller": "roller", "Balloon": "balloon", "Star": "star",
    "Rotator_Clockwise": "rotator hub, clockwise arrow",
    "Rotator_CounterClockwise": "rotator hub, counter-clockwise arrow",
    "Door": "one-way door, open", "Monster": "monster", "Gun": "gun facing up",
    "Spike": "a lone spike (no handler)", "Projectile": "bullet (no handler)",
}


def draw_main_tile(c, tid):
    name = MAIN_NAMES.get(tid)
    if name is None:
        return  # id 24: not assigned, left transparent
    if name.startswith("Wall_"):
        walls.wall_variant(c, int(name[5:]))
    elif name.startswith("Spike_") and len(name) == 7:
        e.spike_tile(c, e.SPIKE_SIDES[int(name[6])])
    elif name.startswith("SpikeTrap_"):
        e.spike_trap_base(c, e.SPIKE_TRAP_MASKS[tid], v2=name.endswith("_V2"))
    elif name == "Start":
        e.start(c)
    elif name == "Exit":
        e.exit_portal(c)
    elif name == "Platform":
        e.platform(c)
    elif name == "Blink":
        e.blink(c, closed=True)
    elif name == "Teleporter":
        e.teleporter(c, None)
    elif name == "Spring":
        e.spring(c)
    elif name == "Coin":
        e.coin(c)
    elif name == "Dot":
        e.dot(c)
    elif name == "Roller":
        e.roller(c)
    elif name == "Balloon":
        e.balloon(c)
    elif name == "Rotator_Clockwise":
        e.rotator(c, clockwise=True)
    elif name == "Rotator_CounterClockwise":
        e.rotator(c, clockwise=False)
    elif name == "Door":
        e.door(c, opened=True)
    elif name == "Monster":
        e.monster(c)
    elif name == "Gun":
        e.gun(c)
    elif name == "Star":
        e.star(c, lit=True)
    elif name == "Spike":
        e.spike_single(c)
    elif name == "Projectile":
        b = canvas(32, 32, 32)
        e.bullet(b)
        c.blit(b, 16, 16)
    else:
        raise ValueError(name)


def main_tile(tid):
    c = canvas(64)
    draw_main_tile(c, tid)
    return c


def teleport_tile(local_id):
    c = canvas(64)
    e.teleporter(c, local_id)
    return c
