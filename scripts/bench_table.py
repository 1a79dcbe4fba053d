#!/usr/bin/env python3
"""One table of every benchmark that runs beside a peer.

bench_table.py DIR [WIN_DIR] reads the JSON files that scripts/bench.sh wrote
(one per benchmark program, each run with repetitions; WIN_DIR holds those of
the win tree's programs run under Wine) and prints, for each pair, our time,
the peer's and the ratio peer / ours (higher is better) of each tree, the
Windows ratio as a share of the native one, and the aim. A
time is the minimum processor time over the repetitions; the spread beside it
is max / min, since a shared machine moves a single run by a factor of two.
The keys timed under Wine (keybench.txt, keybench_prog's figures) have no
peer: their rows give the median of the keys, from the fastest to the
slowest, beside the time the aim allows.
"""
import json
import os
import sys

# (work, program, ours, peer, aim): names as the programs report them.
PAIRS = [
    ("60,000 records: build, save, open, read", "db_bench",
     "BM_Varnel_Build_Save_Open_Read", "BM_SQLite_File_Insert_Read", 3.0),
    ("edit 1% and recalculate a chain", "db_bench",
     "BM_Varnel_Edit_Recalc_Chain", "BM_SQLite_Edit_Recalc_Chain", 1.0),
    ("Report Setup Apply, search, two-key sort", "rptsetup_bench",
     "BM_RptSetup_Apply_Search_Sort", "BM_SQLite_Where_OrderBy", 1.5),
    ("TSV import, 60,000 x 10", "impexp_bench", "BM_Import", "BM_SQLite_Import", 1.2),
    ("TSV import with the monitor", "impexp_bench", "BM_Import_Monitored", "BM_SQLite_Import", None),
    ("text export", "impexp_bench", "BM_Export", "BM_SQLite_Export", 1.2),
    ("text export into a file (flushed, both)", "impexp_bench", "BM_Text_Export_File/1", "BM_SQLite_Text_File/1",
     None),
    ("HTML export", "impexp_bench", "BM_Html_Export", "BM_SQLite_Html/0", None),
    ("form Enter: store and place", "fldvalfm_bench", "BM_FldValFm_Enter", "BM_SQLite_Update_And_Place", None),
    ("PNG encode, drawing", "codec_bench", "BM_Ours_Png_Encode/1", "BM_Lpng_Png_Encode/1", 1.0),
    ("PNG encode, photo", "codec_bench", "BM_Ours_Png_Encode/0", "BM_Lpng_Png_Encode/0", None),
    ("PNG decode, drawing", "codec_bench", "BM_Ours_Png_Decode/1", "BM_Lpng_Png_Decode/1", None),
    ("JPEG decode, photo", "codec_bench", "BM_Ours_Jpeg_Decode/0", "BM_Turbo_Jpeg_Decode/0", 1.5),
    ("JPEG encode, photo", "codec_bench", "BM_Ours_Jpeg_Encode/0", "BM_Turbo_Jpeg_Encode/0", None),
]

# (work, keybench_prog's kind, the aim in ms): a key has a frame's time.
KEYS = [
    ("key in a 60,000-record report: a letter typed, to its drawing", "type", 16.0),
    ("key: Tab, to the value stored and the cell drawn again", "enter", 16.0),
    ("Page Down: a screen scrolled and drawn (60 a second)", "page", 1000.0 / 60),
]


def base_name(run):
    """A run's benchmark name without the suffixes the options add."""
    name = run.get("run_name") or run["name"]
    for suffix in ("/iterations:", "/min_time:", "/repeats:", "/real_time"):
        at = name.find(suffix)
        if at >= 0:
            name = name[:at]
    return name


def load(directory):
    """{program: {benchmark: [cpu ms of each repetition]}}."""
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    times = {}
    for entry in sorted(os.listdir(directory)):
        if not entry.endswith(".json"):
            continue
        try:
            with open(os.path.join(directory, entry), encoding="utf-8") as f:
                runs = json.load(f).get("benchmarks", [])
        except (OSError, ValueError) as err:
            print(f"{entry}: unreadable ({err})", file=sys.stderr)
            continue
        program = entry[:-len(".json")]
        for run in runs:
            if run.get("run_type") != "iteration" or run.get("error_occurred"):
                continue
            ms = run["cpu_time"] * scale.get(run.get("time_unit", "ns"), 1e-6)
            times.setdefault(program, {}).setdefault(base_name(run), []).append(ms)
    return times


def load_keys(directory):
    """{kind: (min, median, max) ms} from keybench_prog's "<kind> ms" lines."""
    keys = {}
    try:
        with open(os.path.join(directory, "keybench.txt"), encoding="utf-8") as f:
            for line in f:
                words = line.split()
                if len(words) == 5 and words[1] == "ms":
                    try:
                        keys[words[0]] = tuple(float(w) for w in words[2:])
                    except ValueError:
                        continue
    except OSError:
        pass
    return keys


def cell(samples):
    if not samples:
        return "-", None
    low = min(samples)
    return f"{low:.3g} ms (x{max(samples) / low:.2f}, n={len(samples)})", low


def pair(times, program, ours, peer):
    """(ours text, peer text, ratio text, ratio) of one pair in one tree."""
    got = times.get(program, {})
    ours_text, ours_ms = cell(got.get(ours, []))
    peer_text, peer_ms = cell(got.get(peer, []))
    ratio = peer_ms / ours_ms if ours_ms and peer_ms else None
    return ours_text, peer_text, f"{ratio:.2f}" if ratio else "-", ratio


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: bench_table.py DIR [WIN_DIR]")
    times = load(sys.argv[1])
    win = load(sys.argv[2]) if len(sys.argv) == 3 and os.path.isdir(sys.argv[2]) else {}
    print("| work | native: ours | peer | peer / ours | Wine: ours | peer | peer / ours | Wine / native | aim |")
    print("|---|---|---|---|---|---|---|---|---|")
    for work, program, ours, peer, aim in PAIRS:
        n_ours, n_peer, n_ratio_text, n_ratio = pair(times, program, ours, peer)
        w_ours, w_peer, w_ratio_text, w_ratio = pair(win, program, ours, peer)
        # The Windows build's ratio against the native one's: the aim is 80%.
        share = f"{100 * w_ratio / n_ratio:.0f}%" if w_ratio and n_ratio else "-"
        aim_text = f">= {aim}" if aim else "-"
        print(f"| {work} | {n_ours} | {n_peer} | {n_ratio_text} | {w_ours} | {w_peer} | {w_ratio_text} | {share} |"
              f" {aim_text} |")
    keys = load_keys(sys.argv[1])
    for work, kind, aim in KEYS:
        got = keys.get(kind)
        ours_text = f"{got[1]:.3g} ms ({got[0]:.3g}-{got[2]:.3g})" if got else "-"
        met = "" if not got else " met" if got[1] < aim else " not met"
        print(f"| {work} | - | - | - | {ours_text} | - | - | - | < {aim:.3g} ms{met} |")


if __name__ == "__main__":
    main()
