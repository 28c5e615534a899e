#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer it must not depend on.

Each file's layer comes from its folder; tests/<path> is held to the same rule as <path>
and may also include tests/support and the tests of its own layer. Allowed directions:

    engine        -> engine
    framework     -> framework, engine
    game/common   -> game/common, framework, engine
    game/services -> game/services, game/common, framework, engine
    game/world    -> game/world, the interfaces of game/services (any header but default_*.h),
                     game/common, framework, engine
    game/ui       -> game/ui, game/world, game/services, game/common, framework, engine

app/, tools/ and bench/ sit on top and may include anything. Usage: check_layers.py [ROOT]
Prints one line per offending include ("file:line: includes X (layer A must not include layer B)")
and exits 1 when there is any.
"""

import os
import re
import sys

LAYERS = ("game/services", "game/common", "game/world", "game/ui", "framework", "engine")

ALLOWED = {
    "engine": {"engine"},
    "framework": {"framework", "engine"},
    "game/common": {"game/common", "framework", "engine"},
    "game/services": {"game/services", "game/common", "framework", "engine"},
    "game/world": {"game/world", "game/services", "game/common", "framework", "engine"},
    "game/ui": {"game/ui", "game/world", "game/services", "game/common", "framework", "engine"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def layer_of(path):
    """The layer a repository-relative path belongs to, or None when it is outside the layers."""
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def violation(source, included):
    """Why `source` must not include `included`, or None when the include is allowed."""
    in_tests = source.startswith("tests/")
    own = source[len("tests/"):] if in_tests else source
    layer = layer_of(own)
    if layer is None:
        return None
    if included.startswith("tests/"):
        if not in_tests:
            return f"layer {layer} must not include tests"
        target = included[len("tests/"):]
        if target.startswith("support/"):
            return None
        target_layer = layer_of(target)
        if target_layer is not None and target_layer not in ALLOWED[layer]:
            return f"tests of layer {layer} must not include tests of layer {target_layer}"
        return None
    target_layer = layer_of(included)
    if target_layer is None:
        return None
    if target_layer not in ALLOWED[layer]:
        return f"layer {layer} must not include layer {target_layer}"
    if layer == "game/world" and target_layer == "game/services":
        if os.path.basename(included).startswith("default_"):
            return "layer game/world may include only the interfaces of game/services, not their implementations"
    return None


def check(root):
    problems = []
    for top in ("engine", "framework", "game", "tests"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        why = violation(rel, m.group(1))
                        if why:
                            problems.append(f"{rel}:{number}: includes {m.group(1)} ({why})")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layer direction")
        return 1
    print("layer includes: all point the allowed way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
