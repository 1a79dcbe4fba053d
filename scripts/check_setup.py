#!/usr/bin/env python3
"""Refuses a command that a script or a test calls and that scripts/setup.sh
does not install.

Reads every shell script of the tree (the commands at the start of each
simple command, in the code given to bash -c, trap, eval and to the wrappers
that run a command: exec, timeout, flock, varnel_wait_for, ...), the
Python scripts' subprocess calls, and the string literals of the C++ tests
and benchmarks that run a tool through system(), popen() or the tests'
Shell(). A command that
is a shell keyword or builtin, a function defined by a script of the tree, a
program the build makes, or part of the base of every Debian 12 system passes;
any other must be in TOOLS below, and its package in setup.sh's list (or
brought in by one of them, DEPENDS). Prints each offence with its file and
line and exits 1; prints nothing and exits 0 when all is installed.

usage: check_setup.py <source top>
"""
import os
import re
import sys

# Command -> the Debian 12 package that installs it.
TOOLS = {
    'apt-get': 'apt', 'dpkg-query': 'dpkg', 'dpkg': 'dpkg',
    'awk': 'mawk',
    'cmake': 'cmake', 'ctest': 'cmake', 'ninja': 'ninja-build',
    'clang': 'clang', 'clang++': 'clang', 'g++': 'g++', 'gcc': 'gcc', 'cpp': 'cpp',
    'x86_64-w64-mingw32-windres': 'binutils-mingw-w64-x86-64',
    'x86_64-w64-mingw32-objdump': 'binutils-mingw-w64-x86-64',
    'x86_64-w64-mingw32-strip': 'binutils-mingw-w64-x86-64',
    'x86_64-w64-mingw32-g++-posix': 'g++-mingw-w64-x86-64-posix',
    'wine': 'wine', 'wine64': 'wine64', 'wineboot': 'wine', 'wineserver': 'wine', 'winepath': 'wine',
    'Xvfb': 'xvfb', 'xvfb-run': 'xvfb', 'xauth': 'xauth',
    'xdotool': 'xdotool', 'xwd': 'x11-apps', 'xset': 'x11-xserver-utils', 'xrdb': 'x11-xserver-utils',
    'xmodmap': 'x11-xserver-utils', 'xwininfo': 'x11-utils', 'xprop': 'x11-utils',
    'python3': 'python3',
    'convert': 'imagemagick', 'identify': 'imagemagick', 'import': 'imagemagick', 'compare': 'imagemagick',
    'montage': 'imagemagick', 'composite': 'imagemagick',
    'cjpeg': 'libjpeg-turbo-progs', 'djpeg': 'libjpeg-turbo-progs', 'jpegtran': 'libjpeg-turbo-progs',
    'tiffinfo': 'libtiff-tools', 'tiff2rgba': 'libtiff-tools', 'tiffcp': 'libtiff-tools',
    'pngcheck': 'pngcheck',
    'giftopnm': 'netpbm', 'ppmtoppm': 'netpbm', 'pnmtopng': 'netpbm', 'pngtopnm': 'netpbm', 'pamfile': 'netpbm',
    'ppmtogif': 'netpbm', 'pnmtotiff': 'netpbm', 'tifftopnm': 'netpbm', 'pnmtojpeg': 'netpbm',
    'bmptopnm': 'netpbm', 'ppmtobmp': 'netpbm', 'pamtogif': 'netpbm', 'pnminfo': 'netpbm',
    'icotool': 'icoutils', 'wrestool': 'icoutils',
    'gs': 'ghostscript', 'chromium': 'chromium',
    'hunspell': 'hunspell', 'sqlite3': 'sqlite3', 'git': 'git', 'npm': 'npm', 'ld.lld': 'lld',
    'taskset': 'util-linux', 'sudo': 'sudo', 'ps': 'procps', 'pgrep': 'procps', 'pkill': 'procps',
    'xxd': 'xxd', 'file': 'file', 'hexdump': 'bsdextrautils', 'column': 'bsdextrautils',
}
# Netpbm's converters: ppmtogif, giftopnm, ...
NETPBM = re.compile(r'^(p[bgpna]m\w*to\w+|\w+top[bgpna]m)$')

# What every Debian 12 system has: its Essential and required packages.
BASE = {
    'base-files', 'bash', 'bsdutils', 'coreutils', 'dash', 'debianutils', 'diffutils', 'findutils', 'grep',
    'gzip', 'hostname', 'libc-bin', 'login', 'ncurses-bin', 'perl-base', 'sed', 'tar', 'util-linux',
    'mawk', 'apt', 'dpkg',
}
# Commands of the base packages.
BASE_COMMANDS = set('''
basename cat chmod chown cp cut date dd df dirname du echo env expr false head id install join ln ls
mkdir mkfifo mktemp mv nice nl nohup nproc od paste pr printf pwd readlink realpath rm rmdir seq sha256sum sleep
sort split stat stdbuf sync tac tail tee test timeout touch tr true truncate tsort tty uname uniq wc yes
md5sum base64 whoami comm fold fmt shuf numfmt csplit expand unexpand
bash sh grep egrep fgrep sed find xargs cmp diff diff3 sdiff gzip gunzip zcat tar hostname
flock kill more getopt script logger setsid mount umount ionice renice whereis
which run-parts savelog perl tput clear
locale getconf
'''.split())
# Packages that setup.sh's packages bring in with them.
DEPENDS = {'gcc': 'g++', 'cpp': 'g++'}

KEYWORDS = set('''
if then else elif fi case esac for while until do done in function select time coproc { } [[ ]] ! ;;
'''.split())
BUILTINS = set('''
: . source alias bg bind break builtin caller cd command compgen complete compopt continue declare dirs
disown echo enable eval exec exit export fc fg getopts hash help history jobs kill let local logout
mapfile popd printf pushd pwd read readarray readonly return set shift shopt suspend test [ times
trap type typeset ulimit umask unalias unset wait true false
'''.split())
# Wrappers whose arguments after their own hold a command: how many
# arguments of their own come first.
WRAPPERS = {'exec': 0, 'command': 0, 'nice': 0, 'nohup': 0, 'time': 0, 'env': 0, 'sudo': 0, 'stdbuf': 0,
            'xargs': 0, 'timeout': 1, 'flock': 1, 'varnel_wait_for': 1, 'taskset': 2, 'xvfb-run': 0,
            'setsid': 0}

SKIP_DIRS = {'.git', 'build', 'fuzz-seeds', 'node_modules'}


def files(top, suffixes):
    for dirpath, dirs, names in os.walk(top):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith('build'))
        for n in sorted(names):
            if n.endswith(suffixes):
                yield os.path.join(dirpath, n)


def setup_packages(top):
    text = open(os.path.join(top, 'scripts', 'setup.sh')).read()
    found = set()
    for listed in re.findall(r'PACKAGES\+?=\((.*?)\)', text, re.S):
        found |= set(re.sub(r'#.*', '', listed).split())
    return found


# ---- shell: the words that stand where a command stands

class Shell:
    """Splits a script's text into pieces of code, each with its line: the
    plain text of a quoted string, an arithmetic expansion, a comment and a
    here-document's body are left out; the code within quotes (command
    substitutions, the code given to bash -c, trap, eval and to a test's
    check) comes back as pieces of its own."""

    def __init__(self, text, line=1):
        self.t, self.i, self.line = text, 0, line
        self.pieces = []

    def run(self):
        cur, start, heredocs, case = [], self.line, [], 0
        t, n = self.t, len(self.t)
        while self.i < n:
            c = t[self.i]
            if c == '\n':
                self.emit(cur, start)
                cur = []
                self.i += 1
                self.line += 1
                for end, strip in heredocs:
                    self.skip_heredoc(end, strip)
                heredocs = []
                start = self.line
                continue
            if c == '#' and (self.i == 0 or t[self.i - 1] in ' \t\n;(|&'):
                while self.i < n and t[self.i] != '\n':
                    self.i += 1
                continue
            if c == '\\':
                cur.append(' ' if t[self.i + 1:self.i + 2] == '\n' else '_q_')
                if t[self.i + 1:self.i + 2] == '\n':
                    self.line += 1
                self.i += 2
                continue
            if t.startswith('$((', self.i) or t.startswith('((', self.i):
                self.skip_balanced(self.i + (3 if c == '$' else 2), 2)
                cur.append(' _q_ ')
                continue
            if t.startswith('${', self.i):
                self.skip_braces(self.i + 2)
                cur.append('_q_')
                continue
            if t.startswith('=(', self.i):   # an array's words
                self.skip_balanced(self.i + 2, 1)
                cur.append('=_q_ ')
                continue
            if t.startswith('<<<', self.i):
                cur.append(' ')
                self.i += 3
                continue
            m = re.match(r"<<(-?)\s*['\"]?(\w+)['\"]?", t[self.i:])
            if m:
                heredocs.append((m.group(2), m.group(1) == '-'))
                self.i += m.end()
                continue
            if t.startswith('$(', self.i):
                line = self.line
                end = close_paren(t, self.i + 2)
                self.pieces.extend(Shell(t[self.i + 2:end], line).run())
                self.line += t.count('\n', self.i, end)
                self.i = end + 1
                cur.append('_q_')
                continue
            if c in '\'"':
                line = self.line
                body = self.quoted(c)
                before = SEPARATORS.split(''.join(cur))[-1].split()
                if before[-1:] in (['trap'], ['eval']) or before[-2:] in (['bash', '-c'], ['sh', '-c']) or \
                        before == ['check', '_q_']:
                    if c == '"':
                        body = re.sub(r'\\(["$`\\])', r'\1', body)
                    self.pieces.extend(Shell(body, line).run())
                elif c == '"':
                    for sub in substitutions(body):
                        self.pieces.extend(Shell(sub, line).run())
                cur.append('_q_')
                continue
            cur.append(c)
            self.i += 1
        self.emit(cur, start)
        return self.pieces

    def emit(self, cur, line):
        code = ''.join(cur)
        if code.strip():
            self.pieces.append((line, code))

    def quoted(self, q):
        t = self.t
        j = close_quote(t, self.i + 1, q)
        body = t[self.i + 1:j]
        self.line += body.count('\n')
        self.i = j + 1
        return body

    def skip_balanced(self, j, closing):
        depth = 1
        while j < len(self.t) and depth:
            ch = self.t[j]
            depth += {'(': 1, ')': -1}.get(ch, 0)
            if ch == '\n':
                self.line += 1
            j += 1
        self.i = j + closing - 1

    def skip_braces(self, j):
        depth = 1
        while j < len(self.t) and depth:
            depth += {'{': 1, '}': -1}.get(self.t[j], 0)
            j += 1
        self.i = j

    def skip_heredoc(self, end, strip):
        t = self.t
        while self.i < len(t):
            j = t.find('\n', self.i)
            j = len(t) if j < 0 else j
            row = t[self.i:j]
            self.i = j + 1
            self.line += 1
            if (row.strip() if strip else row) == end:
                return


def close_quote(t, j, q):
    """Where the quote q opened before j closes: in double quotes, past
    escapes and the command substitutions within."""
    while j < len(t) and t[j] != q:
        if q == '"' and t[j] == '\\':
            j += 2
        elif q == '"' and t.startswith('$(', j):
            j = close_paren(t, j + 2) + 1
        else:
            j += 1
    return j


def close_paren(t, j):
    """Where the parenthesis opened before j closes, past quoted text."""
    depth = 1
    while j < len(t):
        c = t[j]
        if c == '\\':
            j += 2
            continue
        if c in '\'"':
            j = close_quote(t, j + 1, c) + 1
            continue
        depth += {'(': 1, ')': -1}.get(c, 0)
        if depth == 0:
            return j
        j += 1
    return j


def substitutions(text):
    found, i = [], 0
    while True:
        i = text.find('$(', i)
        if i < 0:
            return found
        if text.startswith('$((', i):
            i += 3
            continue
        j = close_paren(text, i + 2)
        found.append(text[i + 2:j])
        i = j + 1


SEPARATORS = re.compile(r'\$\(|`|&&|\|\||;;|(?<![<>])&(?!>)|[;|(){}!]|\bthen\b|\bdo\b|\belse\b|\belif\b|\bif\b|'
                        r'\bwhile\b|\buntil\b')
CASE_ARM = re.compile(r'^\s*\(?[^()\s]+(\s*\|\s*[^()\s]+)*\)')


def commands_of(code, in_case):
    """The command words of a statement; in_case: the statement may start
    with a case pattern."""
    code = re.sub(r'\bcase\s+\S+\s+in\b', ';;', code)
    if in_case or ';;' in code:
        code = ';'.join(CASE_ARM.sub(' ', arm, count=1) for arm in code.split(';;'))
    names = []
    for part in SEPARATORS.split(code):
        words = part.split()
        # Assignments and redirections before a command are no command.
        while words and (re.match(r'^[A-Za-z_][\w$]*(\[[^]]*\])?\+?=', words[0]) or
                         re.match(r'^\d*[<>]', words[0])):
            words = words[2:] if re.match(r'^\d*[<>]+&?$', words[0]) else words[1:]
        names.extend(unwrap(words))
    return names


def unwrap(words):
    if not words:
        return []
    w = words[0]
    if w in ('case', 'for', 'select', 'in', 'esac', 'done', 'fi', '_q_', 'function') or w.endswith(')'):
        return []
    if w in WRAPPERS:
        skip = WRAPPERS[w]
        rest = words[1:]
        while rest and rest[0].startswith('-'):
            rest = rest[2:] if rest[0] in ('-c', '-n', '-s', '-k', '-o', '-e', '-i', '-L') and w == 'xargs' \
                else rest[1:]
        if w == 'command' and words[1:2] == ['-v']:
            return [w]
        return [w] + unwrap(rest[skip:])
    return [w]


def shell_functions(paths):
    names = set()
    for p in paths:
        for m in re.finditer(r'^\s*(?:function\s+)?([A-Za-z_][\w-]*)\s*\(\)', open(p, errors='replace').read(),
                             re.M):
            names.add(m.group(1))
    return names


def shell_calls(path):
    case = 0
    for no, code in Shell(open(path, errors='replace').read()).run():
        names = commands_of(code, case > 0)
        case += sum(1 for w in code.split() if w == 'case') - sum(1 for w in code.split() if w == 'esac')
        for name in names:
            yield no, name


# ---- Python and C++: the tools they run

def python_calls(path):
    text = open(path, errors='replace').read()
    for no, line in enumerate(text.split('\n'), 1):
        for m in re.finditer(r'''(?:which\(|run\(\[|Popen\(\[|call\(\[|\bcmd\s*=\s*\[)\s*['"]([\w.+-]+)['"]''', line):
            yield no, m.group(1)


def cpp_calls(path):
    """The tools named at the start of a command in the string literals of
    a C++ test (run through system(), popen() or a helper of the tests)."""
    text = open(path, errors='replace').read()
    if not re.search(r'\b(system|popen|Shell)\s*\(', text):
        return
    for no, line in enumerate(text.split('\n'), 1):
        for lit in re.findall(r'"((?:[^"\\]|\\.)*)"', line):
            for piece in re.split(r'\|\||&&|[|;]', lit):
                words = piece.split()
                if words[:2] == ['command', '-v']:
                    words = words[2:]
                if words:
                    name = re.sub(r'^/(usr/)?bin/', '', words[0])
                    if package_of(name):
                        yield no, name


def package_of(name):
    if name in TOOLS:
        return TOOLS[name]
    if NETPBM.match(name):
        return 'netpbm'
    return None


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    packages = setup_packages(top)
    scripts = list(files(top, ('.sh',)))
    functions = shell_functions(scripts)
    made = {os.path.splitext(n)[0] for p in files(top, ('.cpp',)) for n in [os.path.basename(p)]}
    bad = []

    def judge(path, no, name):
        name = re.sub(r'^/(usr/)?bin/', '', name.strip())
        if not name or name[0] in '$"\'-[=<>0123456789' or '/' in name or name in KEYWORDS or name in BUILTINS:
            return
        if name in functions or name in made or name in BASE_COMMANDS:
            return
        pkg = package_of(name)
        rel = os.path.relpath(path, top)
        if pkg is None:
            bad.append(f'{rel}:{no}: {name}: no package known for this command (add it to TOOLS in scripts/check_setup.py)')
        elif pkg not in packages and pkg not in BASE and DEPENDS.get(pkg) not in packages:
            bad.append(f'{rel}:{no}: {name}: its package {pkg} is not installed by scripts/setup.sh')

    for p in scripts:
        for no, name in shell_calls(p):
            judge(p, no, name)
    for p in files(top, ('.py',)):
        for no, name in python_calls(p):
            judge(p, no, name)
    for p in files(top, ('_test.cpp', '_bench.cpp', 'tooltest.h', 'pixtest_tool.h')):
        for no, name in cpp_calls(p):
            judge(p, no, name)
    for line in sorted(set(bad)):
        print(line)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
