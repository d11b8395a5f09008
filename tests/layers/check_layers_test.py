#!/usr/bin/env python3
"""The layer check on small trees: a clean stack passes, each kind of fault is found."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import check_layers  # noqa: E402


def faults_of(tree):
    with tempfile.TemporaryDirectory() as src:
        for path, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as out:
                out.write(text)
        return check_layers.check(src)[1]


CLEAN = {
    "platform/Engine.h": "",
    "platform/render/Texture.h": '#include "platform/Engine.h"\n',
    "platform/render/internal/SpanBlender.h": "",
    "platform/render/Texture.cpp": '#include "platform/render/internal/SpanBlender.h"\n',
    "platform/headless/Runner.h": '#include "platform/Engine.h"\n',
    "core/Keys.h": '#include "platform/Engine.h"\n',
    "core/ui/Pill.h": '#include "core/Keys.h"\n',
    "paint/Fill.h": '#include "core/ui/Pill.h"\n',
    "paintscreen/Screen.h": '#include "paint/Fill.h"\n',
    "scenes/Main.h": '#include "paintscreen/Screen.h"\n',
    "app/App.h": '#include "scenes/Main.h"\n#include "platform/headless/Runner.h"\n',
}


class LayerCheck(unittest.TestCase):
    def test_clean_stack_passes(self):
        self.assertEqual(faults_of(CLEAN), [])

    def test_each_fault_is_found(self):
        cases = [
            ("upward include", {"core/Keys.h": '#include "paint/Fill.h"\n'}, "above core"),
            ("cycle between features", {"paint/Fill.h": '#include "paintscreen/Screen.h"\n'}, "cycle"),
            ("cycle inside core", {"core/Keys.h": '#include "core/ui/Pill.h"\n'}, "cycle"),
            ("engine internal", {"core/Keys.h": '#include "platform/render/internal/SpanBlender.h"\n'},
             "internal"),
            ("backend from portable code", {"platform/Engine.h": '#include "platform/headless/Runner.h"\n'},
             "backend"),
            ("folder of no layer", {"misc/Thing.h": ""}, "no layer"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                faults = faults_of({**CLEAN, **change})
                self.assertTrue(any(expected in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
