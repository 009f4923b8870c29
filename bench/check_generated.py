#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Differential check of the import on generated files.

Reads an ADIF file with an independent, plain reading of the import rules, starting from a
new log made by `quorvel-cli new`, and compares the log and the error list that
`quorvel-cli import` writes with the ones this script expects, byte for byte.

    bench/check_generated.py BUILD/bin/quorvel-cli FILE.adi [FILE.adi ...]
"""
import os
import re
import subprocess
import sys
import tempfile

MAX_TAG = 256
INTEGER = re.compile(rb"[+-]?[0-9]+\Z")
DECIMAL = re.compile(rb"[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\Z")
BANDS = {80: 1, 40: 2, 20: 3, 15: 4, 10: 5}
HEADER = ("Błędy związane z niewłaściwym numerem podmiotu DXCC lub jego brakiem,\r\n"
          "a także niewłaściwą strefą CQZ:\r\n").encode("cp1250")


def white(c):
    return c <= 0x20


def tag_at(data, j):
    """(kind, size, name, length) of the tag at data[j] == '<', or None."""
    limit = min(len(data), j + MAX_TAG)
    k = j + 1
    while k < limit and data[k] not in b"<>:":
        k += 1
    if k >= limit or data[k] == ord("<") or k == j + 1:
        return None
    name = data[j + 1:k]
    if data[k] == ord(">"):
        kind = {b"EOR": "eor", b"EOH": "eoh"}.get(name.upper(), "skip")
        return kind, k + 1 - j, name, 0
    k += 1
    digits = k
    while k < limit and 0x30 <= data[k] <= 0x39:
        k += 1
    if k >= limit or k == digits:
        return None
    length = int(data[digits:k])
    if data[k] == ord(":"):
        while k < limit and data[k] not in b"<>":
            k += 1
        if k >= limit:
            return None
    if data[k] != ord(">"):
        return None
    return "field", k + 1 - j, name, length


def records(data):
    """(text, fields) of each record; fields as (upper-case name, value) in file order."""
    i = begin = 0
    header_done = False
    fields = []
    while True:
        j = data.find(b"<", i)
        if j < 0:
            break
        tag = tag_at(data, j)
        if tag is None:
            i = j + 1
            continue
        kind, size, name, length = tag
        i = j + size
        if kind == "eoh" and not header_done:
            header_done, begin, fields = True, i, []
        elif kind == "eor":
            header_done = True
            if fields:
                yield data[begin:i].strip(bytes(range(33))), fields
            begin, fields = i, []
        elif kind == "field":
            fields.append((name.upper(), data[i:i + length]))
            i += length
    if fields:
        yield data[begin:].strip(bytes(range(33))), fields


def first(fields, name):
    for field, value in fields:
        if field == name:
            return value.strip(bytes(range(33)))
    return None


def integer(value):
    if value is None or not INTEGER.match(value):
        return None
    return int(value)


def entry_text(text):
    text = text.replace(b"\r\n", b" ").replace(b"\n", b" ").replace(b"\r", b" ")
    return b" " + bytes(c + 32 if 65 <= c <= 90 else c for c in text)


def expected(log_lines, keys, data):
    """The log's lines and the error list entries the rules give."""
    rows = [line.split(b";") for line in log_lines[1:441]]
    prefix_row = {}
    for number in range(400, 0, -1):
        prefix_row[rows[number - 1][0].ljust(32)[2:7]] = number
    entity_row = {n: prefix_row.get(key, 0) for n, key in keys.items()}
    entries = []
    for text, fields in records(data):
        if first(fields, b"QSL_RCVD") not in (b"Y", b"y"):
            continue
        band_value = first(fields, b"BAND")
        if band_value is None:
            continue
        band_text = band_value.lower()
        if b"cm" in band_text:
            band_text = band_text.replace(b"cm", b"", 1)
        else:
            band_text = band_text.replace(b"m", b"", 1)
        band_text = band_text.strip(bytes(range(33)))
        metres = integer(band_text)
        if metres is None:
            if not DECIMAL.match(band_text):
                entries.append(b"Pasmo: " + entry_text(text))
            continue
        band = BANDS.get(metres)
        if band is None:
            continue
        call_value = first(fields, b"CALL")
        call = b""
        if call_value is not None:
            call = bytes(c for c in call_value if c >= 0x20 and c != 0x7F and c != ord(";"))
            call = call.upper().strip(bytes(range(33)))
        if not call:
            entries.append(b"Znak: " + entry_text(text))
            continue
        dxcc = integer(first(fields, b"DXCC"))
        row = entity_row.get(dxcc, 0) if dxcc is not None and 0 <= dxcc <= 550 else 0
        if row == 0:
            entries.append(b"DXCC  : " + entry_text(text))
        elif rows[row - 1][2 * band - 1] == b"":
            rows[row - 1][2 * band - 1] = call
        zone = integer(first(fields, b"CQZ"))
        if zone is None or not 1 <= zone <= 40:
            entries.append(b"Strefa: " + entry_text(text))
        elif rows[400 + zone - 1][2 * band - 1] == b"":
            rows[400 + zone - 1][2 * band - 1] = call
    return [log_lines[0]] + [b";".join(r) for r in rows], entries


def template_keys(template):
    keys = {}
    for line in template.split(b"\r\n")[1:401]:
        if len(line) > 4 and line[4:5] == b";":
            continue
        number = integer(line[:3].strip(bytes(range(33))))
        if number is not None and 0 <= number <= 550:
            keys[number] = line[6:11]
    return keys


def check(cli, adif):
    with tempfile.TemporaryDirectory() as home:
        data_dir = os.path.join(os.path.dirname(cli))
        template = open(os.path.join(data_dir, "quorvel.csv"), "rb").read()
        open(os.path.join(home, "quorvel.csv"), "wb").write(template)
        log = os.path.join(home, "log.csv")
        subprocess.run([cli, "--home", home, "new", log], check=True, capture_output=True)
        start = open(log, "rb").read().split(b"\r\n")
        subprocess.run([cli, "--home", home, "import", log, adif], check=True,
                       capture_output=True)
        lines, entries = expected(start, template_keys(template), open(adif, "rb").read())
        want_log = b"\r\n".join(lines) + b"\r\n"
        want_errors = HEADER + b"".join(e + b"\r\n\r\n" for e in entries)
        got_log = open(log, "rb").read()
        got_errors = open(os.path.join(home, "bledy.txt"), "rb").read()
        filled = sum(a != b for a, b in zip(start, lines))
        same = got_log == want_log and got_errors == want_errors
        print(f"{os.path.basename(adif)}: {'same' if same else 'DIFFERENT'} "
              f"({filled} log lines changed, {len(entries)} error entries)")
        return same


if __name__ == "__main__":
    results = [check(sys.argv[1], adif) for adif in sys.argv[2:]]
    sys.exit(0 if results and all(results) else 1)
