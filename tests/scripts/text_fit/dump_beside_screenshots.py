#!/usr/bin/env python3
"""Stands in for the game: runs it with its own arguments, but with a copy of its --script that
also dumps the node tree after every screenshot, into DUMPS (named after the screenshot).
Usage: dump_beside_screenshots.py GAME DUMPS [game arguments...]"""
import os
import sys
import tempfile

game, dumps, args = sys.argv[1], sys.argv[2], sys.argv[3:]
if "--script" in args:
    at = args.index("--script") + 1
    with open(args[at]) as f:
        lines = f.read().splitlines()
    copy = []
    for line in lines:
        copy.append(line)
        words = line.split(maxsplit=1)
        if len(words) == 2 and words[0] == "screenshot":
            name = os.path.splitext(os.path.basename(words[1]))[0]
            # Named by this run and its place in the script: a run that stops early leaves no
            # file behind for the screenshots it never reached.
            copy.append("dump %s/%s-%d-%d.json" % (dumps, name, os.getpid(), len(copy)))
    fd, script = tempfile.mkstemp(suffix=".txt", dir=dumps)
    with os.fdopen(fd, "w") as f:
        f.write("\n".join(copy) + "\n")
    args[at] = script
os.execv(game, [game] + args)
