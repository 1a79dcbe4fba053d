#!/usr/bin/env bash
# The release zip (scripts/package.sh) as a Windows user installs it, under
# Wine on the virtual display the test run started:
# package_ui_test.sh SCENARIO VARNEL.EXE OUTDIR, VARNEL.EXE being the
# build's (its folder holds the fixture programs; the zip is the build's
# version's in dist/). The zip is unzipped into the prefix's
# "C:\Program Files\Varnel Ü\" and started from there, from a working
# folder elsewhere.
#   files  the zip holds exactly what the program needs: every file a new
#          user's first start opens in its folder (Wine's trace of the
#          start, kept as release_start_files.txt of OUTDIR) is in it, each
#          other file is named by a module it ships (a library loaded on
#          demand, the lexicons), and each module imports only its fellows
#          and the system's libraries; the start writes nothing there; the
#          version record of the program and of its two libraries carries
#          the build's version, the resource library keeps its own
#   road   a new user's first start: the New File chooser makes a document,
#          a field and a report are set up, a record is typed and saved in
#          My Documents; the document opened by its file type (`wine start`,
#          as a double click opens it) shows the record and the recent
#          files, the about box shows the build's version, and a fresh
#          process reads the record back. Nothing is written beside the
#          program; what it writes goes to the user's folder
#          (%USERPROFILE%\QorSoft\Vrnl30) and to the registry keys
#          HKCU\Software\Qor Software and the document type's under
#          HKEY_CLASSES_ROOT (.vrn, Varnel.File), listed in
#          release_written.txt of OUTDIR.
# What the program did is read from its log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" "release_$scenario"
bin=$(dirname "$exe")
mkdir -p "$out"
version=$(head -n 1 "$bin/../version/version.txt" 2>/dev/null)
[ -n "$version" ] || fail "no version in $bin/../version"
zip="$top/dist/Varnel-$version-win64.zip"
[ -s "$zip" ] || fail "no release $zip: scripts/package.sh makes it"
user=$(whoami)
users="$WINEPREFIX/drive_c/users/$user"
inst="$WINEPREFIX/drive_c/Program Files/Varnel Ü"
prog='C:\Program Files\Varnel Ü\Varnel.exe'
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"

# The prefix's My Documents links to the home folder of whoever runs the
# tests; the test writes into a folder of the prefix's own instead, and
# puts the link back at the end.
docs="$users/Documents"
docs_link=$(readlink "$docs" 2>/dev/null || true)
release_cleanup() {
  rm -rf "$inst"
  if [ -n "$docs_link" ]; then rm -rf "$docs" && ln -s "$docs_link" "$docs"; fi
  ui_reg delete 'HKCR\.vrn' /f >/dev/null 2>&1
  ui_reg delete 'HKCR\Varnel.File' /f >/dev/null 2>&1
}
trap 'release_cleanup; cleanup' EXIT

install() {
  rm -rf "$inst"
  mkdir -p "$inst"
  python3 -m zipfile -e "$zip" "$inst" || fail "the zip did not unzip"
}
# listing FOLDER: every file and folder in it, a tab, its type, size and time
listing() { (cd "$1" && find . -mindepth 1 -printf '%P\t%y %s %T@\n' | sort); }

# start_installed NAME ARGS...: the installed program started from the
# working folder elsewhere, logging to $work/NAME.log; sets $pid.
start_installed() {
  local name=$1
  shift
  VARNEL_LOG=$(winpath "$work/$name.log") ui_start "$work/$name.log" -C "$elsewhere" "$prog" "$@" \
    >>"$work/$name.wine.txt" 2>&1
  pid=$ui_pid
  pids+=("$pid")
  [ "$tips_quiet" = 1 ] && { generator_tip_off >/dev/null 2>&1 & }
  return 0
}

# The start-up's file accesses in the install folder, from Wine's trace of
# the start (trace+file): one path a line, relative to the folder, "/"
# between names (a folder listed by its name).
touched() {
  python3 - "$1" <<'PY'
import re, sys
found = set()
for line in open(sys.argv[1], encoding='utf-8', errors='replace'):
    if ':trace:file:' not in line:
        continue
    for text in re.findall(r'L"((?:[^"\\]|\\.)*)"', line):
        # Wine writes a 2-byte text's backslash as \\ and a letter outside
        # ASCII as \ and four hex digits.
        path = re.sub(r'\\([0-9a-f]{4})|\\(.)',
                      lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), text)
        path = re.sub(r'^\\\?\?\\', '', path)
        m = re.match(r'(?i)(?:C:\\)?Program Files\\Varnel \u00dc\\(.+)', path)
        if m:
            found.add(re.sub(r'/\*?$', '', m.group(1).replace('\\', '/')))
print('\n'.join(sorted(found)))
PY
}
# named_by NAME: true when a module of the install other than NAME itself
# names it (in 1- or 2-byte characters): a library or data file the
# program finds by its name when it needs it.
named_by() {
  python3 - "$inst" "$1" <<'PY'
import os, sys
top, name = sys.argv[1], sys.argv[2]
want = os.path.basename(name).lower()
for d, _, files in os.walk(top):
    for f in files:
        rel = os.path.relpath(os.path.join(d, f), top).replace(os.sep, '/')
        if rel == name or not f.lower().endswith(('.exe', '.dll')):
            continue
        data = open(os.path.join(d, f), 'rb').read().lower()
        if want.encode() in data or want.encode('utf-16-le') in data:
            print(rel)
            sys.exit(0)
sys.exit(1)
PY
}
in_system() { [ -n "$(find "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$1" -print -quit)" ]; }
# ver_has FILE LINE: the version record of the installed FILE has LINE
# (the record read once a file).
ver_has() {
  local f="$work/ver-${1//\//_}.txt"
  [ -s "$f" ] || python3 "$top/scripts/versioninfo.py" "$inst/$1" >"$f" 2>&1 || fail "$1: $(cat "$f")"
  grep -qxF -- "$2" "$f" || fail "$1: no '$2' in its version record: $(cat "$f")"
}

# reg_export KEY: KEY and the keys below it as `reg export` writes them
# (2-byte text, exact where `reg query` prints the console's code page),
# into $work/export.reg.
reg_export() {
  local f="$work/export.reg" tries
  for tries in 1 2 3; do
    rm -f "$f"
    wine reg export "$1" "$(winpath "$f")" /y >/dev/null 2>&1
    [ -s "$f" ] && return 0
  done
  fail "reg export $1 wrote nothing"
}
# reg_keys KEY: the names of KEY and the keys below it, sorted.
reg_keys() {
  reg_export "$1"
  python3 -c 'import sys; [print(l[1:-1]) for l in open(sys.argv[1], encoding="utf-16").read().splitlines() if l.startswith("[")]' \
    "$work/export.reg" | sort
}
# reg_value KEY: the default value of KEY.
reg_value() {
  reg_export "$1"
  python3 -c '
import re, sys
for l in open(sys.argv[1], encoding="utf-16").read().splitlines():
    if l.startswith("@=\""):
        print(re.sub(r"\\(.)", r"\1", l[3:-1]))' "$work/export.reg"
}

case $scenario in
files)
  install
  (cd "$inst" && find . -type f | sed 's|^\./||' | sort) >"$work/shipped.txt"
  grep -qx 'Varnel.exe' "$work/shipped.txt" || fail "no Varnel.exe at the zip's top"

  # ---- the version records: the program's and its libraries' carry the
  # build's version, its numbers those of the VERSION file; the resource
  # library keeps its own.
  nums=$(sed -n '1s/^\([0-9]*\)\.\([0-9]*\)\.\([0-9]*\)$/\1.\2.\3.0/p' "$top/VERSION")
  [ -n "$nums" ] || fail "VERSION holds no MAJOR.MINOR.PATCH"
  flags=2
  [ "$version" = "$(head -n 1 "$top/VERSION")" ] && flags=0
  for f in Varnel.exe:Varnel:1 pixvane.dll:"Varnel imaging library":2 tarrowin.dll:"Varnel LZW plug-in":2; do
    IFS=: read -r name desc type <<<"$f"
    for want in "fixed FileVersion $nums" "fixed ProductVersion $nums" "fixed FileFlags $flags" \
      "fixed FileType $type" "040904B0 FileVersion = $version" "040904B0 ProductVersion = $version" \
      "040904B0 ProductName = Varnel" "040904B0 CompanyName = Qor Software, Inc." \
      "040904B0 FileDescription = $desc" "040904B0 OriginalFilename = $name"; do
      ver_has "$name" "$want"
    done
  done
  ver_has Bin/Tovel.dll "040904B0 FileVersion = 1.0"
  ver_has Bin/Tovel.dll "040904B0 ProductName = Qor Software"

  # ---- each module imports only its fellows and the system's libraries
  while read -r f; do
    case "$f" in *.exe | *.dll) ;; *) continue ;; esac
    x86_64-w64-mingw32-objdump -p "$inst/$f" | sed -n 's/^\s*DLL Name: //p' | tr -d '\r' >"$work/imports.txt"
    [ -s "$work/imports.txt" ] || fail "$f imports nothing"
    while read -r dll; do
      grep -qix "$dll" "$work/shipped.txt" || in_system "$dll" || fail "$f imports $dll, neither shipped nor the system's"
    done <"$work/imports.txt"
  done <"$work/shipped.txt"

  # ---- a new user's first start, traced: the New File chooser shows,
  # Escape closes it, Exit ends the program
  fresh_settings
  listing "$inst" >"$work/install_before.txt"
  WINEDEBUG=trace+file start_installed traced
  log="$work/traced.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^file type registered$' 10 || fail "the document type was not registered"
  box=$(ui_window 'New File' 30) || fail "no New File chooser"
  ui_focus "$box"
  key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the chooser stayed"
  quit "$win" "$pid"
  listing "$inst" >"$work/install_after.txt"
  diff "$work/install_before.txt" "$work/install_after.txt" >"$work/install.diff" ||
    fail "the start wrote beside the program: $(cat "$work/install.diff")"
  touched "$work/traced.wine.txt" >"$work/touched.txt"
  cp "$work/touched.txt" "$out/release_start_files.txt"
  grep -qx 'Varnel.exe' "$work/touched.txt" || fail "no trace of the start: $(head -c 300 "$work/traced.wine.txt")"
  # What the start looked for is shipped; or it is the system's library
  # that the loader looks for beside the program first, or what a user
  # may add: a side-by-side manifest, the shared templates' folder.
  while read -r p; do
    [ -e "$inst/$p" ] && continue
    case "$p" in */*) ;; *.dll | *.drv) in_system "$p" && continue ;; esac
    case "$p" in Varnel.exe.manifest | Templates | Template) continue ;; esac
    fail "the start looked for $p, which the zip lacks"
  done <"$work/touched.txt"
  # What ships and the start leaves alone is named by a shipped module:
  # loaded or read when it is first needed.
  while read -r f; do
    grep -qx -- "$f" "$work/touched.txt" && continue
    by=$(named_by "$f") || fail "$f ships, but the start does not open it and no module names it"
    echo "$f: named by $by" >>"$out/release_start_files.txt"
  done <"$work/shipped.txt"
  grep -qx 'Bin/Tovel.dll' "$work/touched.txt" || fail "the start did not load Bin/Tovel.dll"
  ;;

road)
  install
  listing "$inst" >"$work/install_before.txt"
  # My Documents a folder of the prefix's own (see release_cleanup).
  [ -L "$docs" ] && rm -f "$docs"
  mkdir -p "$docs"
  doc="$docs/Release test.vrn"
  doc_win="C:\\users\\$user\\Documents\\Release test.vrn"
  fresh_settings
  ui_reg delete 'HKCR\.vrn' /f >/dev/null 2>&1
  ui_reg delete 'HKCR\Varnel.File' /f >/dev/null 2>&1
  # What is in the prefix before, to find what the program wrote.
  listing "$WINEPREFIX/drive_c" | cut -f1 >"$work/drive_before.txt"
  reg_keys 'HKCU\Software' >"$work/hkcu_before.txt"
  reg_keys 'HKLM\Software\Classes' >"$work/classes_before.txt"

  # ---- the first start: the New File chooser's Return makes Untitled 1
  fgeo="$work/flddef.log" rgeo="$work/rptsetup.log"
  read -r fx fy <<<"$(geometry flddef_prog.exe 'Define Fields' "$fgeo" "Z:$fgeo" "Z:$work/geo1.vrn" edit)"
  read -r rx ry <<<"$(geometry rptsetup_prog.exe 'Report Setup' "$rgeo" make "Z:$rgeo" "Z:$work/geo2.vrn")"
  [ -n "$fy" ] && [ -n "$ry" ] || fail "no geometry of the windows"
  rel_cell() { grep -a "^cell $1 " "$rgeo" | tail -n 1 | awk -v x="$rx" -v y="$ry" '{split($5, p, ","); print p[1] - x, p[2] - y}'; }
  fld_item() { at "$dfw" "$(rel "$fgeo" "$fx" "$fy" "$1")" "$1" "${2:-}"; }
  rpt_item() { at "$dlg" "$(rel "$rgeo" "$rx" "$ry" "item $1")" "item $1"; }
  rpt_cell() { at "$dlg" "$(rel_cell "$1")" "cell $1"; }
  start_installed main
  log="$work/main.log"
  main=$pid
  win=$(frame "$log")
  ui_wait_log "$log" '^file type registered$' 10 || fail "the document type was not registered"
  box=$(ui_window 'New File' 30) || fail "no New File chooser"
  ui_focus "$box"
  key Return
  ui_wait_log "$log" '^steps page 1$' 20 || fail "no new document"
  win=$(ui_window 'Varnel - \[Untitled 1\]' 20) || fail "no window for Untitled 1"

  # ---- File > Define Fields: the offered field named "Name"
  n=$(lines "$log")
  menu_cmd "$win" "$log" f 507
  after "$log" "$n" '^define fields open$' 30
  dfw=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
  ui_focus "$dfw"
  xdotool type --delay 40 "Name"
  fld_item "item 6 5"                                       # Enter Changes
  after "$log" "$n" '^entered 1 ' 20
  n=$(lines "$log")
  fld_item "main 6 1"                                       # Done
  after "$log" "$n" '^define fields done$' 20
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dfw >/dev/null 2>&1" || fail "Define Fields stayed"

  # ---- Report > New with Name as its column, and a record typed
  n=$(lines "$log")
  menu_cmd "$win" "$log" r 529
  after "$log" "$n" '^dialog opened: Report Setup$' 30
  dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
  ui_focus "$dlg"
  rpt_cell "316 1 2"
  rpt_item "315 6 1"
  rpt_item "300 6 1"                                        # OK
  after "$log" "$n" '^report first cell ' 30
  read -r _ _ _ X Y _ <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$X" "$Y" click 1
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 0$' 20
  xdotool type --delay 40 "Alpha"
  key Return
  after "$log" "$n" '^report record stored 1 1 0$' 20

  # ---- File > Save As into My Documents
  n=$(lines "$log")
  menu_cmd "$win" "$log" f 505
  sas=$(ui_window 'Save As' 30) || fail "no Save As dialog"
  ui_focus "$sas"
  key ctrl+a
  xdotool type --delay 30 "$doc_win"
  key Return
  after "$log" "$n" '^saved as: ' 30
  quit "$win" "$main"
  [ -s "$doc" ] || fail "no document in My Documents"

  # ---- the document opened by its type, as a double click opens it:
  # the record, the recent files, and the about box with the version
  cmd=$(reg_value 'HKCR\Varnel.File\shell\open\command')
  [ "$cmd" = "\"$prog\" %1" ] || fail "the open command is $cmd"
  log="$work/again.log"
  VARNEL_LOG=$(winpath "$log") ui_start "$log" -C "$elsewhere" start /wait "$doc_win" >>"$work/again.wine.txt" 2>&1
  pid=$ui_pid
  pids+=("$pid")
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: ' 30 || fail "the document's report was not shown"
  ui_wait_log "$log" '^status pane: 1 of 1 Records$' 30 || fail "the document has not its record"
  grep -aqixF "recent path: $doc_win" "$log" || fail "not among the recent files: $(grep -a '^recent path' "$log")"
  n=$(count "$log" '^about shown ')
  menu_cmd "$win" "$log" h 766
  more_than "$log" '^about shown ' "$n" 20 || fail "the about box did not open"
  box=$(ui_window 'About Varnel' 20) || fail "no About window"
  ui_wait_log "$log" "^about version $version\$" 20 || fail "the about box shows $(grep -a '^about version' "$log")"
  ui_shot "$box" "$out/release_about.png"
  ui_focus "$box"
  key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the about box stayed"
  quit "$win" "$pid"

  # ---- a fresh process reads the record back
  fixture_out "$bin/docfix_prog.exe" dump "$doc_win" >"$work/dump.txt"
  grep -qx 'f1.fld1.r1 = Alpha' "$work/dump.txt" || fail "not stored: $(grep '^f1' "$work/dump.txt")"

  # ---- nothing beside the program; what it wrote, and where
  listing "$inst" >"$work/install_after.txt"
  diff "$work/install_before.txt" "$work/install_after.txt" >"$work/install.diff" ||
    fail "written beside the program: $(cat "$work/install.diff")"
  listing "$WINEPREFIX/drive_c" | cut -f1 >"$work/drive_after.txt"
  reg_keys 'HKCU\Software' >"$work/hkcu_after.txt"
  reg_keys 'HKLM\Software\Classes' >"$work/classes_after.txt"
  # New files and folders: the user's settings folder and the document
  # (the tips file is this test's own: generator_tip_off).
  comm -13 "$work/drive_before.txt" "$work/drive_after.txt" | grep -v '/AppD4080\.ApD$' >"$work/made.txt"
  comm -13 "$work/hkcu_before.txt" "$work/hkcu_after.txt" >"$work/keys.txt"
  comm -13 "$work/classes_before.txt" "$work/classes_after.txt" >>"$work/keys.txt"
  { echo "Files and folders made in C:"; cat "$work/made.txt"
    echo "Registry keys made"; cat "$work/keys.txt"; } >"$out/release_written.txt"
  while read -r f; do
    case "$f" in "users/$user/QorSoft" | "users/$user/QorSoft/"* | "users/$user/Documents/Release test.vrn") ;;
      *) fail "written outside the user's folder: C:/$f" ;; esac
  done <"$work/made.txt"
  for f in QorSoft/Vrnl30/AppD400.ApD QorSoft/Vrnl30/Templates; do
    grep -qx "users/$user/$f" "$work/made.txt" || fail "no $f in the user's folder: $(cat "$work/made.txt")"
  done
  # New keys: the program's own, the document type's, and those of the
  # system (its Save As dialog's folders, Wine's own settings).
  while read -r k; do
    case "$k" in
      'HKEY_CURRENT_USER\Software\Qor Software'*) ;;
      'HKEY_LOCAL_MACHINE\Software\Classes\.vrn'* | 'HKEY_LOCAL_MACHINE\Software\Classes\Varnel.File'*) ;;
      'HKEY_CURRENT_USER\Software\Microsoft\'* | 'HKEY_CURRENT_USER\Software\Wine\'*) ;;
      *) fail "a registry key written outside the program's own: $k" ;; esac
  done <"$work/keys.txt"
  reg_export 'HKCU\Software\Qor Software\Varnel\3.0'
  python3 -c 'import sys; print(open(sys.argv[1], encoding="utf-16").read())' "$work/export.reg" >"$work/placement.txt"
  grep -q '^"MainWindPos"=hex:' "$work/placement.txt" || fail "no MainWindPos: $(cat "$work/placement.txt")"
  ;;
*) fail "unknown scenario $scenario" ;;
esac
echo "PASS $scenario"
