#!/usr/bin/env python3
"""Keeps the include graph of src/ a stack of layers: platform, core, features, scenes, app.

Derives the folder graph from the #include lines and fails on an include that looks up a layer, on a
cycle between folders, on an engine internal reached from outside the engine, and on a backend
reached from portable code. --counts prints the edges between folders with their include counts.
"""
import os
import re
import sys

# Layer of each top folder of src/, bottom first.
LAYERS = {
    "platform": 0,
    "core": 1,
    "paint": 2, "paintscreen": 2, "gallery": 2, "finishing": 2, "settings": 2, "language": 2,
    "timelapse": 2, "imports": 2,
    "scenes": 3,
    "app": 4,
}
LAYER_NAMES = ["platform", "core", "features", "scenes", "app"]
# The engine's sub-folders are one library read in parts: they may use each other freely. Its
# backends are nodes of their own, so that portable code cannot reach them.
BACKENDS = ("platform/headless", "platform/sdl", "platform/web")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def node_of(folder):
    if folder.startswith("platform"):
        for backend in BACKENDS:
            if folder == backend or folder.startswith(backend + "/"):
                return backend
        return "platform"
    return folder


def read_edges(src):
    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                rel = os.path.relpath(os.path.join(root, name), src)
                files[rel] = os.path.dirname(rel)
    edges = {}  # (from folder, to folder) -> [(file, included)]
    for rel, folder in sorted(files.items()):
        with open(os.path.join(src, rel), errors="replace") as text:
            for line in text:
                match = INCLUDE.match(line)
                if match and match.group(1) in files and files[match.group(1)] != folder:
                    edges.setdefault((folder, files[match.group(1)]), []).append((rel, match.group(1)))
    return files, edges


def find_cycle(graph):
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(src):
    files, edges = read_edges(src)
    faults = []
    for folder in sorted(set(files.values())):
        if folder.split("/")[0] not in LAYERS:
            faults.append(f"{folder or 'src'}: a folder of no layer (add it to LAYERS in {__file__})")
    graph = {}
    for (a, b), uses in edges.items():
        top_a, top_b = a.split("/")[0], b.split("/")[0]
        if top_a not in LAYERS or top_b not in LAYERS:
            continue
        if LAYERS[top_b] > LAYERS[top_a]:
            for file, included in uses:
                faults.append(f"{file}: includes {included}, from the {LAYER_NAMES[LAYERS[top_b]]} layer "
                              f"above {LAYER_NAMES[LAYERS[top_a]]}")
        if "/internal" in "/" + b and node_of(a) != "platform":
            for file, included in uses:
                faults.append(f"{file}: includes {included}, an internal of the engine")
        if node_of(b) in BACKENDS and node_of(a) == "platform":
            for file, included in uses:
                faults.append(f"{file}: portable engine code includes the backend header {included}")
        if node_of(a) != node_of(b):
            graph.setdefault(node_of(a), set()).add(node_of(b))
    cycle = find_cycle(graph)
    if cycle:
        faults.append("folders include each other in a cycle: " + " -> ".join(cycle))
    return edges, faults


def main():
    args = sys.argv[1:]
    counts = "--counts" in args
    args = [a for a in args if a != "--counts"]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    edges, faults = check(src)
    if counts:
        for (a, b), uses in sorted(edges.items()):
            print(f"{a:26} -> {b:26} {len(uses)}")
        print(f"{sum(len(u) for u in edges.values())} includes across {len(edges)} folder pairs")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
