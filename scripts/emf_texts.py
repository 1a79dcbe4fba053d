"""The texts an enhanced metafile page draws, for the window tests that
print to metafile pages: each text-out record's string, ANSI or wide, in
the order the page draws them."""
import struct


def texts(path):
    data, out, at = open(path, 'rb').read(), [], 0
    while at + 8 <= len(data):
        kind, size = struct.unpack_from('<II', data, at)
        if size < 8:
            break
        if kind in (83, 84) and at + 52 <= len(data):   # text out, ANSI or wide
            n, off = struct.unpack_from('<II', data, at + 44)
            raw = data[at + off: at + off + n * (2 if kind == 84 else 1)]
            out.append(raw.decode('utf-16-le' if kind == 84 else 'latin-1', 'replace'))
        at += size
    return out
