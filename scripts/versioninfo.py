#!/usr/bin/env python3
"""Prints the version record of a Windows program or library, as the
release's test reads it: the record's bytes come from wrestool (icoutils),
which takes them out of the file's resources; this parses them.

One line per item: "fixed FileVersion a.b.c.d", "fixed ProductVersion
a.b.c.d", "fixed FileFlags n", "fixed FileOS n", "fixed FileType n", then
"<language block> <key> = <text>" for every string. Exits 1 with a message
when the file has no version record or the record is malformed.

usage: versioninfo.py FILE
"""
import struct
import subprocess
import sys


def text_at(data, pos, end):
    """The 0-terminated UTF-16 text at pos, and the position after it."""
    stop = pos
    while stop + 1 < end and data[stop:stop + 2] != b'\0\0':
        stop += 2
    if stop + 1 >= end:
        raise ValueError(f'unterminated text at {pos}')
    return data[pos:stop].decode('utf-16-le'), stop + 2


def align(pos):
    return (pos + 3) & ~3


def block(data, pos, limit):
    """One block of the record at pos: (key, value bytes, type, children, end)."""
    if pos + 6 > limit:
        raise ValueError(f'block header past the end at {pos}')
    length, vlen, kind = struct.unpack_from('<HHH', data, pos)
    end = pos + length
    if length < 6 or end > limit:
        raise ValueError(f'block length {length} at {pos}')
    key, at = text_at(data, pos + 6, end)
    at = align(at)
    size = vlen * 2 if kind == 1 else vlen
    if at + size > end:
        raise ValueError(f'value of {key!r} past its block')
    value = data[at:at + size]
    at = align(at + size)
    children = []
    while at < end:
        child = block(data, at, end)
        children.append(child)
        at = align(child[4])
    return key, value, kind, children, end


def version_of(ms, ls):
    return f'{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}'


def describe(data):
    key, value, _, children, _ = block(data, 0, len(data))
    if key != 'VS_VERSION_INFO' or len(value) < 52:
        raise ValueError('not a version record')
    f = struct.unpack_from('<13I', value)
    if f[0] != 0xFEEF04BD:
        raise ValueError('no fixed part')
    lines = [f'fixed FileVersion {version_of(f[2], f[3])}', f'fixed ProductVersion {version_of(f[4], f[5])}',
             f'fixed FileFlags {f[7] & f[6]}', f'fixed FileOS {f[8]}', f'fixed FileType {f[9]}']
    for name, _, _, tables, _ in children:
        if name != 'StringFileInfo':
            continue
        for lang, _, _, strings, _ in tables:
            for k, v, kind, _, _ in strings:
                lines.append(f'{lang} {k} = {v.decode("utf-16-le").rstrip(chr(0))}')
    return lines


def main():
    raw = subprocess.run(['wrestool', '-x', '--raw', '--type=16', sys.argv[1]], capture_output=True)
    if raw.returncode != 0 or not raw.stdout:
        print(f'{sys.argv[1]}: no version record', file=sys.stderr)
        return 1
    try:
        print('\n'.join(describe(raw.stdout)))
    except (ValueError, UnicodeDecodeError, struct.error) as e:
        print(f'{sys.argv[1]}: {e}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
