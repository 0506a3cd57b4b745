#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher layer (cmake/layers.txt),
or names an include by anything but its path from the repository's root."""
import os
import re
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
with open(os.path.join(root, 'cmake', 'layers.txt'), encoding='utf-8') as f:
    layers = [line.strip() for line in f if line.strip() and not line.startswith('#')]
rank = {layer: i for i, layer in enumerate(layers)}
free = ('tests/', 'bench/', 'samples/', 'cmake/')


def layer_of(path):
    best = None
    for layer in layers:
        if path.startswith(layer + '/') and (best is None or len(layer) > len(best)):
            best = layer
    return best


sources = []
for top, dirs, files in os.walk(root):
    dirs[:] = [d for d in dirs if not d.startswith('.') and not d.startswith('build')]
    for name in files:
        if re.search(r'\.(h|hpp|cpp|cc|inc)$', name):
            sources.append(os.path.relpath(os.path.join(top, name), root).replace(os.sep, '/'))
known = set(sources)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
faults = []
for path in sorted(sources):
    own = layer_of(path)
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = include.match(line)
            if not m:
                continue
            target = m.group(1)
            if target not in known:
                faults.append(f'{path}:{number}: "{target}" is not a path from the repository root')
                continue
            if path.startswith(free):
                continue
            theirs = layer_of(target)
            if own is None:
                faults.append(f'{path}:{number}: {path} is in no layer of cmake/layers.txt')
            elif theirs is None or rank[theirs] > rank[own]:
                faults.append(f'{path}:{number}: {own} includes {target} of the higher layer {theirs}')
for fault in faults:
    print(fault)
print(f'{len(sources)} files checked against {len(layers)} layers: '
      f'{"no layer includes a higher one" if not faults else str(len(faults)) + " faults"}')
sys.exit(1 if faults else 0)
