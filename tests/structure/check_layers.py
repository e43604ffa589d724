#!/usr/bin/env python3
"""Fails when a source file includes a header from a folder its own folder may not use.

The layers, lowest first: core (time model, cities, settings), core/gui (fonts and
options, QtGui only), platform (desktop services), map (the renderer) and map/ui (its
drawing), core/ui (shared dialogs, which use no desktop service), then the subsystems
clocks, reminders and tools, which do not use each other, then the two programs: saver
and app. A folder uses its own layer and the ones below that the table names; nothing
reaches up.
"""
import os
import re
import sys

ALLOWED = {
    "core": {"core"},
    "core/gui": {"core", "core/gui"},
    "platform": {"core", "core/gui", "platform"},
    "map": {"core", "map"},
    "map/ui": {"core", "core/gui", "map", "map/ui"},
    "core/ui": {"core", "core/gui", "core/ui"},
    "clocks": {"core", "core/gui", "core/ui", "platform", "clocks"},
    "reminders": {"core", "core/gui", "core/ui", "platform", "reminders"},
    "tools": {"core", "tools"},
    "tools/ui": {"core", "core/gui", "core/ui", "platform", "tools", "tools/ui"},
    "saver": {"core", "core/gui", "core/ui", "platform", "map", "map/ui", "saver"},
    "app": {"core", "core/gui", "core/ui", "platform", "map", "map/ui", "clocks",
            "reminders", "tools", "tools/ui", "app"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(folder):
    """The layer a folder below src/ belongs to: its most specific entry in ALLOWED."""
    parts = folder.split("/")
    for length in range(len(parts), 0, -1):
        candidate = "/".join(parts[:length])
        if candidate in ALLOWED:
            return candidate
    return None


def headers_by_name(src):
    found = {}
    for root, _, files in os.walk(src):
        for name in files:
            if name.endswith(".h"):
                found.setdefault(name, []).append(os.path.relpath(root, src))
    return found


def main(src):
    headers = headers_by_name(src)
    problems = []
    for root, _, files in os.walk(src):
        folder = os.path.relpath(root, src)
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            own = layer_of(folder)
            if own is None:
                problems.append(f"{path}: folder {folder} has no layer")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    header = os.path.basename(match.group(1))
                    folders = headers.get(header, [])
                    if not folders or folder in folders:
                        continue  # a system or generated header, or one beside it
                    layers = {layer_of(f) for f in folders}
                    if not layers & ALLOWED[own]:
                        problems.append(f"{path}:{number}: {own} uses {header} "
                                        f"from {', '.join(sorted(folders))}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
