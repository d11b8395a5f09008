#!/usr/bin/env python3
"""The table generator's size factors on a small family: measured against the boxes of its places
by the measuring tool (its path is the first argument), estimated for an entry without a place."""
import contextlib
import io
import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "texttables"))
import make_tables  # noqa: E402

MEASURER = None


def place(key, width, height=60, em="24.000", wrap="0.000"):
    return {"key": key, "place": "Screen/Label", "face": 0, "em": em, "wrap": wrap, "spacing": "1.00",
            "width": str(width), "height": str(height)}


def entry(key, factor=1.0, kind="label"):
    return {"key": key, "kind": kind, "factor": factor}


def family(entries, texts, places):
    return make_tables.FamilyMeasurement("main", entries, texts, {}, places, MEASURER)


class SizeFactors(unittest.TestCase):
    def test_a_text_shrinks_only_as_far_as_its_roomiest_place_needs(self):
        texts = {"Engleski": ["Colour"], "Francuski": ["Couleur de la page entière"]}
        tight = family([entry("Label")], texts, {("main", 0): [place("Label", 120)]})
        both = family([entry("Label")], texts, {("main", 0): [place("Label", 120), place("Label", 240)]})
        roomy = family([entry("Label")], texts, {("main", 0): [place("Label", 240)]})
        self.assertEqual(roomy.factor("Engleski", 0), 1.0)  # fits as designed
        self.assertLess(tight.factor("Francuski", 0), roomy.factor("Francuski", 0))
        self.assertLess(roomy.factor("Francuski", 0), 1.0)
        # The tighter place is left to the app's run-time fit.
        self.assertEqual(both.factor("Francuski", 0), roomy.factor("Francuski", 0))

    def test_the_measured_factor_is_the_largest_that_fits(self):
        text = "Couleur de la page entière"
        factor = family([entry("Label")], {"Engleski": [text]}, {("main", 0): [place("Label", 160)]}).factor(
            "Engleski", 0)
        self.assertLess(factor, 1.0)
        request = f"0\t24.000\t0.000\t1.00\t160\t60\t{{:.2f}}\t0\t{text}\n"
        larger = make_tables.measure([request.format(factor + 0.01)], MEASURER)[0]
        self.assertEqual(larger, factor)  # one hundredth more does not fit

    def test_a_wrapped_text_is_measured_against_its_height_too(self):
        text = "A long question that wraps onto several lines in its dialog"
        wide = family([entry("Question", kind="text")], {"Engleski": [text]},
                      {("main", 0): [place("Question", 400, 200, wrap="380.000")]})
        low = family([entry("Question", kind="text")], {"Engleski": [text]},
                     {("main", 0): [place("Question", 400, 60, wrap="380.000")]})
        self.assertEqual(wide.factor("Engleski", 0), 1.0)
        self.assertLess(low.factor("Engleski", 0), 1.0)

    def test_the_design_factor_is_the_largest_a_text_gets(self):
        texts = {"Engleski": ["Open"]}
        small = family([entry("Open", factor=0.8)], texts, {("main", 0): [place("Open", 400)]})
        self.assertEqual(small.factor("Engleski", 0), 0.8)

    def test_an_entry_without_a_known_place_is_estimated_and_named(self):
        entries = [entry("Placed"), entry("Fresh"), entry("Renumbered")]
        texts = {"Engleski": ["Yes", "New", "Old"], "Francuski": ["Oui", "Nouveau texte", "Ancien"]}
        places = {("main", 0): [place("Placed", 200)], ("main", 2): [place("SomethingElse", 200)]}
        measured = family(entries, texts, places)
        estimate = make_tables.size_factor("label", 1.0, "New", "Nouveau texte")
        self.assertEqual(measured.factor("Francuski", 1), max(make_tables.MIN_FACTOR, estimate))
        self.assertEqual(measured.unmeasured, [1, 2])
        self.assertEqual(measured.stale, [2])
        said = io.StringIO()
        with contextlib.redirect_stderr(said):
            measured.report()
        self.assertIn("1 Fresh", said.getvalue())
        self.assertIn("2 Renumbered", said.getvalue())


if __name__ == "__main__":
    MEASURER = Path(sys.argv.pop(1))
    unittest.main()
