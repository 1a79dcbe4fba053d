#!/usr/bin/env python3
"""Refuses an include that runs up between the application's folders.

The application's folders are layers, bottom up in the order given (the
document at the bottom, the shell on top). A file may include the headers of
its own folder and of the folders below it. The includes that still run up
are listed, one "folder/file: header" a line, in the list file given; the
check refuses an upward include not listed there and a listed one that is
gone, so the list only shrinks. Prints each fault and exits 1; prints
nothing and exits 0 when every include holds.

usage: check_app_layers.py <application folder> <list file> <folder>...
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def headers_by_folder(root, folders):
    where = {}
    for folder in folders:
        for name in os.listdir(os.path.join(root, folder)):
            if name.endswith(('.h', '.cpp')):
                where[name] = folder
    return where


def upward_includes(root, folders):
    where = headers_by_folder(root, folders)
    rank = {f: i for i, f in enumerate(folders)}
    found = {}
    for name, folder in sorted(where.items()):
        path = os.path.join(root, folder, name)
        with open(path, encoding='utf-8', errors='replace') as f:
            for no, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = os.path.basename(m.group(1))
                target = where.get(header)
                if target and rank[target] > rank[folder]:
                    found[f'{folder}/{name}: {header}'] = f'{path}:{no}: {folder} includes {target}/{header}, a folder above it'
    return found


def listed(path):
    out = set()
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for line in f:
                line = line.split('#', 1)[0].strip()
                if line:
                    out.add(line)
    return out


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1])
        return 2
    root, list_file, folders = argv[0], argv[1], argv[2:]
    found = upward_includes(root, folders)
    allowed = listed(list_file)
    faults = [found[k] for k in sorted(found) if k not in allowed]
    faults += [f'{list_file}: "{k}" no longer runs up: take it off the list' for k in sorted(allowed - set(found))]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
