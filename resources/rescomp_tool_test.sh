#!/usr/bin/env bash
# The resource tool as the build runs it: several sources per module, the
# modules of a test program's script in search order (the first module's
# copy kept, the later one's left out), a resource or a string-table
# string twice in one module refused, a table's later items from a source
# of their own ("table LIST FIRST"), a malformed definition source
# refused with its line, and numbers named in headers (#include, #define)
# with every way a name can go wrong refused with its line.
set -euo pipefail
tool=${1:?the resource tool}
export ASAN_OPTIONS=detect_leaks=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$dir/a.strl" <<'SRC'
table 2
"first"
list 7 5 packed
"A"
SRC
cat > "$dir/b.strl" <<'SRC'
table 2
"second"
"more"
list 7 5 packed
"B"
list 7 6 packed
"C"
SRC
printf 'cpan 5 rect 0 0 10 10\nend\n' > "$dir/a.uid"
printf 'cpan 5 rect 0 0 20 20\nend\n' > "$dir/b.uid"

mkdir "$dir/out"
"$tool" rc "$dir/out.rc" "$dir/out" "$dir/a.strl" "$dir/a.uid" -- "$dir/b.strl" "$dir/b.uid"
[ "$(grep -c '^5 1007 ' "$dir/out.rc")" = 1 ] || fail "list 7 5 once"
[ "$(grep -c '^5 1003 ' "$dir/out.rc")" = 1 ] || fail "panel 5 once"
grep -q '^6 1007 ' "$dir/out.rc" || fail "the later module's own list kept"
grep -q '129, L"first"' "$dir/out.rc" || fail "the first module's string"
grep -q '130, L"more"' "$dir/out.rc" || fail "the later module's own string"
grep -q 'second' "$dir/out.rc" && fail "a hidden string left in"
[ "$(od -An -tu1 -j4 -N1 "$dir/out/k7_5.bin" | tr -d ' ')" = 1 ] || fail "list 7 5 holds one item"
[ "$(od -An -tu1 -j7 -N1 "$dir/out/k7_5.bin" | tr -d ' ')" = 65 ] || fail "list 7 5 is the first module's"
[ "$(od -An -tu2 -j14 -N2 "$dir/out/k3_5.bin" | tr -d ' ')" = 10 ] || fail "panel 5 is the first module's"

if "$tool" rc "$dir/dup.rc" "$dir/out" "$dir/a.strl" "$dir/b.strl" 2> "$dir/err"; then fail "twice in a module"; fi
grep -q 'defined twice' "$dir/err" || fail "the duplicate is named: $(cat "$dir/err")"
printf 'table 2\n"again"\n' > "$dir/c.strl"
if "$tool" rc "$dir/dup2.rc" "$dir/out" "$dir/a.strl" "$dir/c.strl" 2> "$dir/err"; then fail "a table twice in a module"; fi
grep -q 'string 129 defined twice' "$dir/err" || fail "the twice-defined string is named: $(cat "$dir/err")"

# Items numbered from FIRST: item 5 of list 2 is string 133, beside item 1
# of another source of the module.
printf 'table 2 5\n"fifth"\n' > "$dir/later.strl"
"$tool" rc "$dir/later.rc" "$dir/out" "$dir/a.strl" "$dir/later.strl"
grep -q '129, L"first"' "$dir/later.rc" || fail "item 1 kept beside a later item"
grep -q '133, L"fifth"' "$dir/later.rc" || fail "item 5 numbered from FIRST: $(grep fifth "$dir/later.rc")"
printf 'table 2 1\n"again"\n' > "$dir/d.strl"
if "$tool" rc "$dir/dup3.rc" "$dir/out" "$dir/a.strl" "$dir/d.strl" 2> "$dir/err"; then fail "item 1 twice"; fi
grep -q 'string 129 defined twice' "$dir/err" || fail "FIRST 1 is item 1: $(cat "$dir/err")"
for first in 0 65; do
  printf 'table 2 %s\n"x"\n' "$first" > "$dir/e.strl"
  if "$tool" rc "$dir/e.rc" "$dir/out" "$dir/e.strl" 2> "$dir/err"; then fail "first item $first"; fi
  grep -q 'e.strl:1: bad first item' "$dir/err" || fail "first item $first named: $(cat "$dir/err")"
done

printf 'cpan 9 rect 0 0 10 10\n  butt rect 0 0 1\nend\n' > "$dir/bad.uid"
if "$tool" table "$dir/t.cpp" "$dir/bad.uid" 2> "$dir/err"; then fail "a malformed source"; fi
grep -q "bad.uid:2: 'rect' takes 4 number" "$dir/err" || fail "the line is named: $(cat "$dir/err")"

"$tool" table "$dir/t.cpp" "$dir/a.uid" "$dir/b.uid"
[ "$(grep -c '{1003, 5, ' "$dir/t.cpp")" = 2 ] || fail "the native table keeps both, program first"
# Named numbers: a header beside the source, one found through -I and
# included by the first, and a name the source defines itself; the result
# is the same as with the numbers written out.
mkdir -p "$dir/inc" "$dir/src"
printf '// list numbers\n#pragma once\n#include "deeper.h"\n#define T_Two 2  // the table\n#define K_Seven 7\n' > "$dir/src/names.h"
printf '#pragma once\n#define L_Five 5\n' > "$dir/inc/deeper.h"
cat > "$dir/src/named.strl" <<'SRC'
#include "names.h"
#include "names.h"
#define L_Six 6
# a comment that is not a directive
table T_Two
"first"
list K_Seven L_Five packed
"A"
list 7 L_Six packed
"C"
SRC
printf 'table 2\n"first"\nlist 7 5 packed\n"A"\nlist 7 6 packed\n"C"\n' > "$dir/plain.strl"
mkdir "$dir/named" "$dir/plain"
"$tool" -I "$dir/inc" rc "$dir/named.rc" "$dir/named" "$dir/src/named.strl"
"$tool" rc "$dir/plain.rc" "$dir/plain" "$dir/plain.strl"
diff <(sed "s#$dir/named#X#" "$dir/named.rc") <(sed "s#$dir/plain#X#" "$dir/plain.rc") || fail "named numbers differ from plain ones"
for f in k7_5.bin k7_6.bin; do cmp "$dir/named/$f" "$dir/plain/$f" || fail "$f differs"; done
"$tool" -I "$dir/inc" table "$dir/named.cpp" "$dir/src/named.strl"
"$tool" table "$dir/plain.cpp" "$dir/plain.strl"
cmp "$dir/named.cpp" "$dir/plain.cpp" || fail "the native tables differ"

# Each error: the source's first line, the header files, the message.
printf '#include "c2.h"\n' > "$dir/src/c1.h"
printf '#include "c1.h"\n' > "$dir/src/c2.h"
printf '#include "names.h"\n#define T_Two 3\n' > "$dir/src/other.h"
printf '#define X 1\nint x;\n' > "$dir/src/code.h"
for i in 1 2 3 4 5 6 7 8 9 10; do printf '#include "d%s.h"\n' $((i + 1)) > "$dir/src/d$i.h"; done
printf '#define D 1\n' > "$dir/src/d11.h"
while IFS='|' read -r first want; do
  printf '%s\ntable 2\n"x"\n' "$first" > "$dir/src/bad.strl"
  if "$tool" -I "$dir/inc" rc "$dir/bad.rc" "$dir/out" "$dir/src/bad.strl" 2> "$dir/err"; then fail "accepted: $first"; fi
  grep -qF -- "$want" "$dir/err" || fail "$first: wanted '$want', got: $(cat "$dir/err")"
done <<'CASES'
#include "missing.h"|bad.strl:1: cannot find missing.h
#include missing.h|bad.strl:1: #include takes "FILE"
#include "c1.h"|c2.h:1: include cycle through
#include "d1.h"|includes nested too deep
#include "code.h"|code.h:2: a header for the resource tool holds only
#include "other.h"|other.h:2: T_Two defined again as 3 (was 2)
#define T_Two|bad.strl:1: #define takes a name and a number
#define 2x 2|bad.strl:1: #define takes a name and a number
#define T_Two 2 3|bad.strl:1: text after the #define's number
CASES
for line in 'table Nowhere|bad.strl:1: name not defined: Nowhere' 'list 7 Nowhere packed|bad.strl:1: name not defined: Nowhere' \
            'table 2x|bad.strl:1: bad number' 'list 7 5|bad.strl:1: bad number'; do
  printf '%s\n"x"\n' "${line%%|*}" > "$dir/src/bad.strl"
  if "$tool" rc "$dir/bad.rc" "$dir/out" "$dir/src/bad.strl" 2> "$dir/err"; then fail "accepted: ${line%%|*}"; fi
  grep -qF -- "${line#*|}" "$dir/err" || fail "${line%%|*}: wanted '${line#*|}', got: $(cat "$dir/err")"
done
echo "resource tool: all cases passed"
