#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build the sample log data/sample.csv and the sample ADIF file
data/sample.adi from the log template data/quorvel.csv.

Usage: make_sample.py [TEMPLATE [OUTPUT_DIR]]

The output is deterministic: every "random" choice comes from a hash of
its purpose, so running the script again gives the same bytes.
"""

import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BANDS = ["80m", "40m", "20m", "15m", "10m"]
# How likely a worked entity shows up on each band: 20 m is the workhorse.
BAND_CHANCE = [0.30, 0.50, 0.85, 0.60, 0.45]
MARK_DATES = ["21-06-2023", "05-11-2024", "12-03-2025"]
VERIFIED_CHANCE = 0.6

# Entities nearly every station has in the log.
COMMON = """
    DL SP OK OM I G F EA HA YO LZ YU 9A S5 OE HB ON PA OZ SM LA OH ES YL LY
    UA UA2 UA9 UT EU SV TA 4X GM EI CT EA8 W VE JA PY LU VK ZS
""".split()
EXTRA_CHANCE = 0.07
# The log keeps fewer zones than it could: not every contact was entered.
ZONE_CHANCE = 0.7
# Deleted entities from an old paper log carried over by hand.
DELETED_WORKED = {"DM": [1, 3], "OK-OL": [2]}
# Prefix fields that are not the start of a call sign.
FULL_CALLS = {"4U1I": "4U1ITU", "4U1U": "4U1UN"}
# Call districts of the big countries that span several CQ zones.
ZONE_DIGITS = {
    ("W", 3): "67", ("W", 4): "05789", ("W", 5): "1234",
    ("VE", 1): "8", ("VE", 2): "2", ("VE", 3): "7", ("VE", 4): "3456",
    ("VE", 5): "19", ("UA", 16): "1346", ("UA9", 17): "9", ("UA9", 18): "9",
    ("UA9", 19): "0", ("UA9", 23): "0", ("VK", 29): "68", ("VK", 30): "12357",
    ("BY", 23): "9", ("BY", 24): "14",
}
COUNTRY_DIGITS = {"UA": "1346", "VE": "13456", "UA9": "9", "VK": "1234567"}
US_PREFIXES = ["W", "K", "N", "AA", "KB", "WA"]


def chance(*parts):
    """A stable number in [0, 1) for the given purpose."""
    digest = hashlib.sha256("/".join(map(str, parts)).encode()).digest()
    return int.from_bytes(digest[:8], "big") / 2**64


def pick(seq, *parts):
    return seq[int(chance(*parts) * len(seq))]


def letters(n, *parts):
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    return "".join(pick(alphabet, *parts, i) for i in range(n))


def call_sign(prefix, *parts, digits="0123456789"):
    if prefix in FULL_CALLS:
        return FULL_CALLS[prefix]
    base = prefix.split("/")[0].split("-")[0]
    if base == "W":
        base = pick(US_PREFIXES, "us", *parts)
    suffix = letters(2 + int(chance("len", *parts) * 2), *parts)
    digit = pick(digits, "digit", *parts)
    if len(base) > 2 and base[-1].isdigit() and len(digits) < 10:
        base = base[:-1] + digit    # "UA9" worked in zone 19 is a UA0 station
        digit = ""
    if base[-1].isdigit():
        # "A5", "S5": the digit is part of the prefix, a district digit follows
        call = base + (digit if len(base) == 2 else "") + suffix
    elif any(c.isdigit() for c in base[1:]):
        call = base + suffix[:-1]   # "VK9C", "BV9P": already a full prefix
    else:
        call = base + digit + suffix
    assert len(call) <= 15 and ";" not in call
    return call


def read_template(path):
    with open(path, "rb") as f:
        lines = f.read().decode("cp1250").split("\r\n")
    rows = [line[4:] for line in lines[1:441]]
    labels = [row.split(";")[0] for row in rows]
    numbers = [line[:3].strip() for line in lines[1:401]]
    return lines[0], labels, numbers


def prefix_of(label):
    return label.ljust(32)[2:7].rstrip()


def worked_entities(labels):
    """Row index -> {band index: call} for the worked entity rows."""
    worked = {}
    for row, label in enumerate(labels[:400]):
        if not label:
            continue
        prefix = prefix_of(label)
        deleted = label.startswith("D")
        if deleted:
            bands = DELETED_WORKED.get(prefix, [])
        elif prefix in COMMON or chance("extra", prefix) < EXTRA_CHANCE:
            bands = [b for b in range(5)
                     if chance("band", prefix, b) < BAND_CHANCE[b]
                     + (0.1 if prefix in COMMON else 0)]
            bands = bands or [2]
        else:
            bands = []
        if bands:
            worked[row] = {b: call_sign(prefix, prefix, b,
                                        digits=COUNTRY_DIGITS.get(prefix, "0123456789"))
                           for b in bands}
    return worked


def verification(row, band):
    if chance("verified", row, band) >= VERIFIED_CHANCE:
        return ""
    return pick(MARK_DATES, "date", row, band).ljust(10)[:10]


def build_log(labels):
    cells = [[""] * 10 for _ in labels]
    worked = worked_entities(labels)
    by_prefix = {prefix_of(labels[r]): r for r in worked}
    for row, calls in worked.items():
        for band, call in calls.items():
            cells[row][2 * band] = call
            cells[row][2 * band + 1] = verification(row, band)
    # A zone counts through a contact with an entity in it: take the first
    # prefix of the zone label worked on the band. A country spread over
    # several zones needs a station of another call district for each.
    for z in range(40):
        row = 400 + z
        if chance("zone", z) >= ZONE_CHANCE:
            continue
        zone_prefixes = labels[row].ljust(32)[8:].split()
        for band in range(5):
            for prefix in zone_prefixes:
                source = by_prefix.get(prefix)
                if source is None or band not in worked[source]:
                    continue
                if (prefix, z + 1) in ZONE_DIGITS:
                    call = call_sign(prefix, "zone", z, band,
                                     digits=ZONE_DIGITS[(prefix, z + 1)])
                    cells[row][2 * band] = call
                    cells[row][2 * band + 1] = verification(row, band)
                else:
                    cells[row][2 * band] = cells[source][2 * band]
                    cells[row][2 * band + 1] = cells[source][2 * band + 1]
                break
    return cells, worked


def write_log(path, header, labels, cells):
    lines = [header]
    for label, row in zip(labels, cells):
        lines.append(label.rstrip() + "".join(";" + c for c in row))
    with open(path, "wb") as f:
        f.write(b"".join(line.encode("cp1250") + b"\r\n" for line in lines))


# (call, date, time, band, mode, dxcc, cqz, qsl_rcvd, lotw_qsl_rcvd)
# None leaves the field out. Kept by hand so that the file tells a story:
# confirmed contacts on contest bands, others on 160/30/17 m, unconfirmed
# ones, a bad band, a maritime-mobile contact without an entity, a LoTW
# confirmation written before the paper QSL field, a repeated entity.
ADIF_QSOS = [
    ("DL1ABC", "20240312", "143200", "20M", "SSB", "230", "14", "Y", "Y"),
    ("OK2PBG", "20240313", "051500", "40m", "CW", "503", "15", "Y", "N"),
    ("W1AW", "20240402", "221000", "20M", "CW", "291", "5", "Y", "Y"),
    ("JA1XYZ", "20240417", "074400", "15M", "SSB", "339", "25", "Y", None),
    ("VK2IO", "20240503", "081200", "20M", "FT8", "150", "30", "Y", "Y"),
    ("ZS6XL", "20240519", "124500", "10M", "SSB", "462", "38", "Y", "N"),
    ("PY2SEX", "20240602", "201100", "15M", "CW", "108", "11", "Y", "Y"),
    ("LU1FAM", "20240602", "213000", "10m", "SSB", "100", "13", "Y", "N"),
    ("UA9CDC", "20240711", "033000", "20M", "CW", "15", "17", "Y", "Y"),
    ("EA8AH", "20240803", "190500", "40M", "SSB", "29", "33", "Y", None),
    ("4X6TT", "20240815", "160000", "15m", "CW", "336", "20", "Y", "Y"),
    ("VE3EJ", "20240901", "023000", "80M", "CW", "1", "4", "Y", "N"),
    ("G4BUO", "20240914", "201500", "80m", "SSB", "223", "14", "Y", "N"),
    ("HB9ARF", "20241005", "181200", "40M", "FT8", "287", "14", "Y", "Y"),
    ("UA2FZ", "20241012", "172000", "40M", "CW", "126", "15", "Y", "Y"),
    ("EI7M", "20241019", "210000", "80M", "CW", "245", "14", "Y", None),
    ("YB0ECT", "20241102", "094500", "10m", "SSB", "327", "28", "Y", "Y"),
    ("CE3CT", "20241109", "231500", "15M", "CW", "112", "12", "Y", "N"),
    ("TF3ML", "20241116", "153000", "20M", "SSB", "242", "40", "Y", "Y"),
    ("KH6LC", "20241123", "063000", "15m", "CW", "110", "31", "Y", "Y"),
    ("E51DWC", "20241130", "071500", "10M", "FT8", "191", "32", "Y", "Y"),
    ("DK5WL", "20241207", "120000", "20M", "SSB", "230", "14", "Y", "Y"),
    ("9A2AA", "20241214", "200000", "160M", "CW", "497", "15", "Y", "Y"),
    ("OH2BH", "20241221", "141500", "30M", "CW", "224", "15", "Y", "Y"),
    ("JT1CO", "20250104", "111100", "17M", "FT8", "363", "23", "Y", "Y"),
    ("K1ABC", "20250111", "201000", "20M", "SSB", "291", "5", "N", "N"),
    ("5B4AHJ", "20250118", "154500", "20M", "CW", "215", "20", "R", "N"),
    ("ZL2IFB", "20250125", "081000", "20M", "SSB", "170", "32", None, None),
    ("CN8KD", "20250201", "190000", "2OM", "SSB", "446", "33", "Y", "N"),
    ("DL2MM/MM", "20250208", "130000", "20M", "CW", "0", "33", "Y", None),
    ("HS0ZIA", "20250215", "120500", "15M", "FT8", "387", "26", "N", "Y"),
    ("VK9XX", "20250222", "131500", "10M", "CW", "35", "29", "Y", "Y"),
]
ADIF_HEADER = [
    "ADIF export of the station log SP3QRV",
    "<ADIF_VER:5>3.1.4",
    "<PROGRAMID:10>StationLog",
    "<PROGRAMVERSION:3>2.7",
    "<CREATED_TIMESTAMP:15>20250301 101500",
    "<EOH>",
]
FREQ = {"160M": "1.825", "80M": "3.525", "40M": "7.025", "30M": "10.125",
        "20M": "14.025", "17M": "18.085", "15M": "21.025", "10M": "28.025"}


def field(name, value):
    return f"<{name}:{len(value)}>{value}"


def adif_record(i, qso):
    call, date, time, band, mode, dxcc, cqz, qsl, lotw = qso
    rst = "59" if mode == "SSB" else ("-10" if mode == "FT8" else "599")
    main = [field("CALL", call), field("QSO_DATE", date), field("TIME_ON", time),
            field("BAND", band)]
    if band.upper() in FREQ:
        main.append(field("FREQ", FREQ[band.upper()]))
    main += [field("MODE", mode), field("RST_SENT", rst), field("RST_RCVD", rst)]
    qsl_fields = [field("QSL_SENT", "Y")]
    if qsl is not None:
        qsl_fields.append(field("QSL_RCVD", qsl))
    if lotw is not None:
        lotw_field = field("LOTW_QSL_RCVD", lotw)
        # This exporter writes its confirmation fields in alphabetical order
        # for contacts confirmed through LoTW only.
        if qsl != "Y" and lotw == "Y":
            qsl_fields.insert(0, lotw_field)
        else:
            qsl_fields.append(lotw_field)
    tail = [field("DXCC", dxcc), field("CQZ", cqz)] + qsl_fields + [
        field("MY_DXCC", "269"), field("STATION_CALLSIGN", "SP3QRV")]
    # Every fourth record is spread over two lines, as some exporters do.
    if i % 4 == 3:
        return [" ".join(main), " ".join(tail) + " <EOR>"]
    return [" ".join(main + tail) + " <EOR>"]


def write_adif(path):
    lines = list(ADIF_HEADER) + [""]
    for i, qso in enumerate(ADIF_QSOS):
        lines += adif_record(i, qso)
    with open(path, "wb") as f:
        f.write(b"".join(line.encode("cp1250") + b"\r\n" for line in lines))


def main(argv):
    template = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "data", "quorvel.csv")
    out_dir = argv[2] if len(argv) > 2 else os.path.dirname(template)
    header, labels, numbers = read_template(template)
    cells, worked = build_log(labels)
    write_log(os.path.join(out_dir, "sample.csv"), header, labels, cells)
    known = {n for n, label in zip(numbers, labels) if label}
    missing = [q[0] for q in ADIF_QSOS if q[5] not in known and q[5] != "0"]
    if missing:
        sys.exit(f"ADIF contacts outside the template: {missing}")
    write_adif(os.path.join(out_dir, "sample.adi"))
    zones = sum(1 for row in cells[400:] if any(row[0::2]))
    print(f"sample.csv: {len(worked)} entities, {zones} zones worked; "
          f"sample.adi: {len(ADIF_QSOS)} records")


if __name__ == "__main__":
    main(sys.argv)
