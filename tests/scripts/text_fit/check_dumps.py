#!/usr/bin/env python3
"""Fails when, in any of the given node-tree dumps, a shown control's text as drawn in the
default window leaves the control's rectangle, or overlaps a button or the text of a control
beside it (a sibling).
Usage: check_dumps.py DUMP..."""
import json
import os
import sys

# Less than a pixel of the 540 x 960 window (two canvas units) is nothing a player can see; a
# line's height holds room above and below its letters.
SLACK = 2.0
LINE_SLACK_SHARE = 0.25
BUTTON_TYPES = {"Button", "TextureButton"}


def overlap(a, b):
    width = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    height = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return width > SLACK and height > SLACK


def outside(text, box, lines):
    spare = LINE_SLACK_SHARE * text[3] / max(1, lines)
    return (text[0] < box[0] - SLACK or text[0] + text[2] > box[0] + box[2] + SLACK or
            text[1] < box[1] - spare or text[1] + text[3] > box[1] + box[3] + spare)


faults = 0
checked = 0
for path in sys.argv[1:]:
    with open(path) as f:
        nodes = [n for n in json.load(f) if n["visible"]]
    name = os.path.basename(path)
    children = {}
    for node in nodes:
        children.setdefault(node["path"].rsplit("/", 1)[0], []).append(node)
    for node in nodes:
        text = node.get("text_rect")
        if not text or not node["text"]:
            continue
        checked += 1
        if outside(text, node["rect"], node["text_lines"]):
            faults += 1
            print("%s: %s %r lands at %s, outside its box %s" % (
                name, node["path"], node["text"], [round(v) for v in text],
                [round(v) for v in node["rect"]]))
        for other in children[node["path"].rsplit("/", 1)[0]]:
            if other is node:
                continue
            if other["type"] in BUTTON_TYPES and other.get("shows_face", True):
                against = other["rect"]
            elif other.get("text_rect") and other["text"]:
                against = other["text_rect"]
            else:
                continue
            if overlap(text, against):
                faults += 1
                print("%s: %s %r overlaps %s" % (name, node["path"], node["text"],
                                                 other["path"].rsplit("/", 1)[1]))
print("%d texts checked in %d dumps, %d faults" % (checked, len(sys.argv) - 1, faults))
sys.exit(1 if faults or not checked else 0)
