#!/usr/bin/env python3
"""The application's layer check on small trees: an include that runs up is
refused unless listed, a listed one that no longer runs up is refused, and
includes within a folder or down pass."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_app_layers.py')

# (files as {path: text}, list file text, expected exit code, a text the output holds)
CASES = [
    ({'low/a.h': '', 'high/b.cpp': '#include "a.h"\n'}, '', 0, ''),
    ({'low/a.cpp': '#include "a.h"\n', 'low/a.h': ''}, '', 0, ''),
    ({'low/a.cpp': '#include "b.h"\n', 'high/b.h': ''}, '', 1, 'low includes high/b.h'),
    ({'low/a.cpp': '  #  include "sub/b.h"\n', 'high/b.h': ''}, '', 1, 'low/a.cpp:1:'),
    ({'low/a.cpp': '#include "b.h"\n', 'high/b.h': ''}, '# still up\nlow/a.cpp: b.h\n', 0, ''),
    ({'low/a.cpp': '#include <b.h>\n', 'high/b.h': ''}, '', 0, ''),
    ({'low/a.cpp': '', 'high/b.h': ''}, 'low/a.cpp: b.h\n', 1, 'no longer runs up'),
]


def run(files, listed):
    with tempfile.TemporaryDirectory() as root:
        for folder in ('low', 'high'):
            os.makedirs(os.path.join(root, folder))
        for path, text in files.items():
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        lst = os.path.join(root, 'list.txt')
        with open(lst, 'w') as f:
            f.write(listed)
        p = subprocess.run([sys.executable, CHECK, root, lst, 'low', 'high'], capture_output=True, text=True)
        return p.returncode, p.stdout


def main():
    failed = 0
    for files, listed, want_rc, want_text in CASES:
        rc, out = run(files, listed)
        if rc != want_rc or want_text not in out:
            print(f'FAIL {files} {listed!r}: rc {rc} (want {want_rc}), output {out!r}')
            failed += 1
    print(f'{len(CASES) - failed} of {len(CASES)} cases hold')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
