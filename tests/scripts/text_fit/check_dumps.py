#!/usr/bin/env python3
"""Fails when a shown control's text, as drawn in the default window, is wider or taller than the
control's rectangle in any of the given node-tree dumps.
Usage: check_dumps.py DUMP..."""
import json
import os
import sys

# Text drawn wider than its box by less than a pixel of the 540 x 960 window (two canvas units)
# loses nothing a player can see; a line's height holds room above and below its letters.
SLACK_WIDTH = 2.0
SLACK_HEIGHT_SHARE = 0.25

faults = 0
checked = 0
for path in sys.argv[1:]:
    with open(path) as f:
        nodes = json.load(f)
    for node in nodes:
        if not node["visible"] or "text_size" not in node:
            continue
        checked += 1
        width, height = node["rect"][2], node["rect"][3]
        text_width, text_height = node["text_size"]
        lines = max(1, node["text"].count("\n") + 1)
        if (text_width > width + SLACK_WIDTH or
                text_height > height + SLACK_HEIGHT_SHARE * text_height / lines):
            faults += 1
            print("%s: %s %r takes %.0f x %.0f in a box of %.0f x %.0f" % (
                os.path.basename(path), node["path"], node["text"], text_width, text_height,
                width, height))
print("%d texts checked in %d dumps, %d too wide" % (checked, len(sys.argv) - 1, faults))
sys.exit(1 if faults or not checked else 0)
