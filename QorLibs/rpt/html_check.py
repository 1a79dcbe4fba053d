#!/usr/bin/env python3
"""Checks the exported fixture report (rpt_export.html, written by the report
tests beside its expected cells in rpt_export.json): Python's html.parser and
html5lib must both find the same cell texts and title, no script element may
come out of the texts, only the first row holds header cells, and headless
Chromium renders it to rpt_export.png. The page built from a text handed over
in pieces (rpt_pieces.html, beside rpt_pieces.json) is parsed the same way."""
import html.parser
import json
import os
import shutil
import subprocess
import sys

import html5lib


def norm(text):
    # What a browser makes of the cell texts: CR LF and CR become LF, an
    # empty cell holds a no-break space.
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    return text


class Cells(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell, self.title, self.in_title, self.scripts = [], None, "", False, 0

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""
        elif tag == "title":
            self.in_title = True
        elif tag == "script":
            self.scripts += 1

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None
        elif tag == "title":
            self.in_title = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        elif self.in_title:
            self.title += data


def expected_rows(fixture):
    return [[norm(c) if c else "\u00a0" for c in row] for row in fixture["rows"]]


def check_page(out_dir, base):
    """The failures of page base.html against base.json, by both parsers."""
    page_path = os.path.join(out_dir, base + ".html")
    with open(page_path, "rb") as f:
        raw = f.read()
    with open(os.path.join(out_dir, base + ".json"), encoding="ascii") as f:
        fixture = json.load(f)
    raw.decode("ascii")   # everything outside ASCII is a character reference
    want = expected_rows(fixture)
    failures = []

    p = Cells()
    p.feed(raw.decode("ascii"))
    p.close()
    # html.parser leaves the input stream's CR LF as it is; HTML turns it to LF.
    p.rows = [[norm(c) for c in row] for row in p.rows]
    if p.rows != want:
        failures.append("html.parser cells %r != %r" % (p.rows, want))
    if norm(p.title.strip("\r\n")) != fixture["title"]:
        failures.append("html.parser title %r" % p.title)
    if p.scripts:
        failures.append("html.parser found a script element")

    doc = html5lib.parse(raw, treebuilder="etree", namespaceHTMLElements=False, transport_encoding="ascii")
    rows = [["".join(c.itertext()) for c in tr if c.tag in ("td", "th")] for tr in doc.iter("tr")]
    if rows != want:
        failures.append("html5lib cells %r != %r" % (rows, want))
    title = "".join(doc.find(".//title").itertext())
    if title.strip("\n") != fixture["title"]:
        failures.append("html5lib title %r" % title)
    if list(doc.iter("script")):
        failures.append("html5lib found a script element")
    kinds = [[c.tag for c in tr if c.tag in ("td", "th")] for tr in doc.iter("tr")]
    if kinds[0] != ["th"] * len(want[0]):
        failures.append("first row is not header cells: %r" % kinds[0])
    if any("th" in row for row in kinds[1:]):
        failures.append("header cells after the first row: %r" % kinds)
    print("%s: checked %d rows with html.parser and html5lib" % (base, len(want)))
    return [base + ": " + f for f in failures]


def main(out_dir):
    failures = check_page(out_dir, "rpt_export") + check_page(out_dir, "rpt_pieces")
    page_path = os.path.join(out_dir, "rpt_export.html")
    browser = shutil.which("chromium") or "/usr/bin/chromium"
    png = os.path.join(out_dir, "rpt_export.png")
    if os.path.exists(png):
        os.remove(png)
    cmd = [browser, "--headless", "--disable-gpu", "--hide-scrollbars", "--screenshot=" + png,
           "--window-size=900,700", "file://" + os.path.abspath(page_path)]
    if os.geteuid() == 0:
        cmd.insert(1, "--no-sandbox")
    try:
        subprocess.run(cmd, check=True, timeout=90, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except (OSError, subprocess.SubprocessError) as e:
        failures.append("chromium: %s" % e)
    if not os.path.exists(png) or os.path.getsize(png) < 1000:
        failures.append("no screenshot at %s" % png)

    for f in failures:
        print(f)
    print("screenshot %s" % png)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
