#!/usr/bin/env python3
"""Checks check_layers.py against small trees written to a temporary folder."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class CheckLayersTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp(prefix="check_layers_")
        self.addCleanup(shutil.rmtree, root)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_upward_and_sideways_includes_are_named(self):
        cases = [
            ("engine/core/a.h", "framework/x.h"),
            ("engine/core/a.h", "game/world/x.h"),
            ("framework/a.cpp", "game/services/x.h"),
            ("game/common/a.h", "game/world/x.h"),
            ("game/services/a.cpp", "game/world/x.h"),
            ("game/services/a.cpp", "game/ui/x.h"),
            ("game/world/a.cpp", "game/ui/x.h"),
            ("game/world/a.cpp", "game/services/default_store_manager.h"),
            ("tests/engine/core/a_test.cpp", "game/world/x.h"),
            ("tests/game/services/a_test.cpp", "tests/game/world/world_rig.h"),
            ("game/world/a.cpp", "tests/support/temp_dir.h"),
        ]
        for source, included in cases:
            with self.subTest(source=source, included=included):
                root = self.tree({source: f'#include <vector>\n#include "{included}"\n'})
                problems = check_layers.check(root)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(f"{source}:2: includes {included} "), problems[0])

    def test_allowed_directions_pass(self):
        root = self.tree({
            "engine/core/a.h": '#include "engine/log/log.h"\n',
            "framework/a.h": '#include "engine/core/a.h"\n',
            "game/common/a.h": '#include "engine/core/a.h"\n',
            "game/services/a.h": '#include "game/common/a.h"\n#include "framework/a.h"\n',
            "game/world/a.h": '#include "game/services/skin_manager.h"\n#include "game/common/a.h"\n',
            "game/ui/a.h": '#  include "game/world/a.h"\n#include <game/services/default_store_manager.h>\n',
            "tests/game/world/a_test.cpp": '#include "tests/support/temp_dir.h"\n#include "tests/game/world/rig.h"\n',
            "app/main.cpp": '#include "game/ui/a.h"\n',
        })
        self.assertEqual(check_layers.check(root), [])

    def test_main_exits_non_zero_on_a_violation(self):
        root = self.tree({"engine/a.h": '#include "framework/b.h"\n'})
        self.assertEqual(check_layers.main(["check_layers.py", root]), 1)
        root = self.tree({"engine/a.h": '#include "engine/b.h"\n'})
        self.assertEqual(check_layers.main(["check_layers.py", root]), 0)


if __name__ == "__main__":
    unittest.main()
