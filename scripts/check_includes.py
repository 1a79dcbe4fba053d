#!/usr/bin/env python3
"""Refuses a portable file that includes a Windows-only header.

A file is portable unless its name ends in _win (x_win.cpp, x_win_test.cpp)
or it is a Windows test program (x_prog.cpp); the native tree builds the
portable ones. A header is Windows-only when it includes a system header of
Windows, when it includes a Windows-only header, or when its code is built
only for Windows (x.h beside x_win.cpp with neither x.cpp nor x_posix.cpp). Prints each
offending include with its file and line and exits 1; prints nothing and
exits 0 when every portable file includes only portable headers.

usage: check_includes.py <source folder>...
"""
import os
import re
import sys

WINDOWS_SYSTEM = re.compile(r'^(windows|winuser|wingdi|commctrl|commdlg|shellapi|shlobj|objbase|ole2|oleidl|'
                            r'mmsystem|imm|richedit|winspool|winreg|winbase|windowsx|shlwapi|uxtheme|dbghelp|'
                            r'winver|tlhelp32|psapi|process|io|direct|wincrypt|shobjidl|knownfolders)\.h$', re.I)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def scan(roots):
    files = {}
    for root in roots:
        for dirpath, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if d not in ('fuzz-seeds', 'build')]
            for n in names:
                if n.endswith(('.h', '.cpp')):
                    files[os.path.join(dirpath, n)] = n
    return files


def includes(path):
    """The file's includes outside any #if: those under a condition (an
    #ifdef _WIN32 in a portable header) are the platform layer's business."""
    out = []
    depth = 0
    with open(path, encoding='utf-8', errors='replace') as f:
        for no, line in enumerate(f, 1):
            d = line.strip()
            if re.match(r'#\s*if', d):
                depth += 1
            elif re.match(r'#\s*endif', d):
                depth -= 1
            m = INCLUDE.match(line)
            if m and depth == 0:
                out.append((no, m.group(1), m.group(2)))
    return out


def is_windows_file(name):
    stem = name.rsplit('.', 1)[0]
    return stem.endswith('_win') or stem.endswith('_win_test') or stem.endswith('_prog')


def main(roots):
    files = scan(roots)
    by_name = {}
    for path, name in files.items():
        by_name.setdefault(name, []).append(path)
    inc = {path: includes(path) for path in files}
    win_headers = set()
    for path, name in files.items():
        if not name.endswith('.h'):
            continue
        folder, stem = os.path.dirname(path), name[:-2]
        built_on_windows_only = (os.path.exists(os.path.join(folder, stem + '_win.cpp'))
                                 and not os.path.exists(os.path.join(folder, stem + '.cpp'))
                                 and not os.path.exists(os.path.join(folder, stem + '_posix.cpp')))
        if built_on_windows_only or any(k == '<' and WINDOWS_SYSTEM.match(h) for _, k, h in inc[path]):
            win_headers.add(path)
    changed = True
    while changed:   # a header that includes a Windows-only header is one too
        changed = False
        for path, name in files.items():
            if not name.endswith('.h') or path in win_headers:
                continue
            for _, kind, h in inc[path]:
                if kind == '"' and any(p in win_headers for p in by_name.get(os.path.basename(h), [])):
                    win_headers.add(path)
                    changed = True
                    break
    faults = []
    for path, name in sorted(files.items()):
        if is_windows_file(name) or path in win_headers and name.endswith('.h'):
            continue
        for no, kind, h in inc[path]:
            if kind == '<' and WINDOWS_SYSTEM.match(h):
                faults.append(f'{path}:{no}: a portable file includes the system header <{h}>')
            elif kind == '"' and any(p in win_headers for p in by_name.get(os.path.basename(h), [])):
                faults.append(f'{path}:{no}: a portable file includes the Windows-only header "{h}"')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
