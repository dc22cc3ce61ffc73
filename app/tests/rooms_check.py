#!/usr/bin/env python3
"""The rooms of app/ and their arrows, read from the sources: each room includes only the rooms
it may use, and no files include each other in a loop."""
import pathlib
import re
import sys

# What each room may include besides itself; CONTRIBUTING's table of rooms.
MAY_USE = {
    "common": set(),
    "dateentry": {"common"},
    "chartview": {"common"},
    "sharing": {"chartview", "common"},
    "shell": {"common", "dateentry", "chartview", "sharing"},
}

app = pathlib.Path(sys.argv[1])
include = re.compile(r'^\s*#\s*include\s+"(app/[^"]+)"', re.M)
faults = []
graph = {}
for room in sorted(p.name for p in app.iterdir() if p.is_dir() and p.name != "tests"):
    if room not in MAY_USE:
        faults.append(f"app/{room}/ is no room of the table")
        continue
    for source in sorted((app / room).glob("*.[ch]*")):
        name = f"app/{room}/{source.name}"
        targets = include.findall(source.read_text(encoding="utf-8"))
        graph[name] = [t for t in targets if not t.startswith("app/tests/")]
        for target in targets:
            other = target.split("/")[1]
            if other != room and other not in MAY_USE[room]:
                faults.append(f"{name} includes {target}: {room} may not use {other}")

# A loop of files, each including the next (a header with its own source counts as one file).
def unit(path):
    return re.sub(r"\.(h|cpp)$", "", path)

edges = {}
for name, targets in graph.items():
    edges.setdefault(unit(name), set()).update(unit(t) for t in targets if unit(t) != unit(name))
state = {}

def visit(node, path):
    state[node] = "open"
    for nxt in sorted(edges.get(node, ())):
        if state.get(nxt) == "open":
            faults.append("loop: " + " -> ".join(path[path.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, path + [nxt])
    state[node] = "done"

for node in sorted(edges):
    if node not in state:
        visit(node, [node])

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
