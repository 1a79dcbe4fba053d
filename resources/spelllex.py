#!/usr/bin/env python3
"""Writes the spelling engine's two lexicon files.

usage: spelllex.py WORDLIST CHANGES OUT_TLX OUT_CLX

WORDLIST: one word a line in UTF-8 (a system word list); words that the
Windows-1252 code page cannot carry, or of 64 bytes or more, are left out.
CHANGES: "wrong TAB right" lines (# starts a comment): replacements made
without asking. Both outputs are lexicon files: the line "#VLEX 1", then
one entry a line, in Windows-1252.
"""
import sys


def encode(word):
    try:
        b = word.encode("cp1252")
    except UnicodeEncodeError:
        return None
    if not b or len(b) >= 64 or b"\t" in b or b"\0" in b:
        return None
    return b


def main(wordlist, changes, out_tlx, out_clx):
    seen = set()
    words = []
    with open(wordlist, encoding="utf-8", errors="replace") as f:
        for line in f:
            b = encode(line.strip())
            if b is not None and b not in seen:
                seen.add(b)
                words.append(b)
    if len(words) < 1000:
        sys.exit("spelllex: the word list %s holds too few words" % wordlist)
    with open(out_tlx, "wb") as f:
        f.write(b"#VLEX 1\n" + b"".join(w + b"\n" for w in words))
    pairs = []
    with open(changes, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            wrong, right = line.split("\t")
            a, b = encode(wrong), encode(right)
            if a is None or b is None:
                sys.exit("spelllex: bad change line: %r" % line)
            pairs.append(a + b"\tA\t" + b + b"\n")
    with open(out_clx, "wb") as f:
        f.write(b"#VLEX 1\n" + b"".join(pairs))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
