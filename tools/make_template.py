#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build the log template data/quorvel.csv from a DXCC country list.

Usage: make_template.py CTYFILES_DIR [OUTPUT]

CTYFILES_DIR holds Country.tab (current entities) and CountryDel.tab (deleted
entities), lines of the form
    prefix|name|continent|utc|lat|lon|itu zone|cq zone|dxcc|D|validity
OUTPUT defaults to data/quorvel.csv beside this tools/ folder.

The template has 400 entity slots and 40 zone rows; the program relies on its
shape (see tools/README.md), so the script refuses to write a template that
breaks it.
"""

import os
import re
import sys

ENTITY_SLOTS = 400
USED_SLOTS = 395
ZONES = 40
NAME_WIDTH = 24
HEADER = ("Proszę nie poprawiac tego recznie;Call-80m;Weryf-80m;call-40m;"
          "Weryf-40m;Call-20m;Weryf-20m;Call-15m;Weryf-15m;Call-10m;Weryf-10m")
BAND_CELLS = ";" * 10

# Keys are ADIF entity codes. The source writes sub-entities as "3D2(C)";
# these overrides give the prefix a DXCC list or a logging program shows,
# and separate entities that would otherwise share a 5-character key.
PREFIX_OVERRIDES = {
    # current entities
    246: "1A0",    # Sovereign Military Order of Malta (source "1A")
    117: "4U1I",   # ITU HQ (4U1ITU)
    289: "4U1U",   # UN HQ (4U1UN)
    506: "BS7",    # Scarborough Reef (source "BS7H")
    47: "CE0Y",    # Easter Island
    217: "CE0X",   # San Felix & San Ambrosio
    125: "CE0Z",   # Juan Fernandez
    149: "CU",     # Azores (source "CT8")
    256: "CT3",    # Madeira (source "CT9")
    191: "E5/N",   # North Cook Islands (source "E51(N)")
    234: "E5/S",   # South Cook Islands
    225: "IS0",    # Sardinia (source "IS")
    138: "KH7K",   # Kure Island
    56: "PY0F",    # Fernando de Noronha
    253: "PY0S",   # St. Peter & St. Paul Rocks
    273: "PY0T",   # Trindade & Martim Vaz
    61: "R1FJ",    # Franz Josef Land
    54: "UA",      # European Russia (source "UA(EU)")
    126: "UA2",    # Kaliningrad (source "UA(K)")
    15: "UA9",     # Asiatic Russia (source "UA(AS)")
    38: "VK9C",
    147: "VK9L",
    171: "VK9M",
    189: "VK9N",
    303: "VK9W",
    35: "VK9X",
    141: "VP8",    # Falkland Islands (source "VP8(F) VP8")
    11: "VU4",     # Andaman & Nicobar
    142: "VU7",    # Lakshadweep
    152: "XX9",    # Macao (source "XX")
    233: "ZB2",    # Gibraltar (source "ZB")
    201: "ZS8",    # Prince Edward & Marion (source "ZS(M)")
    # deleted entities
    194: "7J1",    # Okino Tori-shima
    81: "DJ-DL",   # Germany until 1973; "DL" is the current entity
    113: "EA9/I",  # Ifni; "EA9" is Ceuta & Melilla
    39: "FH8",     # Comoros until 1975; "FH" is Mayotte
    134: "KH5K",   # Kingman Reef
    193: "KR6",    # Okinawa
    261: "KS4",    # Swan Island
    218: "OK-OL",  # Czechoslovakia; "OK" is the Czech Republic
    198: "VK9/P",  # Papua Territory; "P2" is Papua New Guinea
    267: "VK9/G",  # Territory of New Guinea
    85: "PJ2-4",   # Netherlands Antilles; "PJ2" is Curacao
    255: "PJ5-8",  # Sint Maarten, Saba, St. Eustatius; "PJ7" is Sint Maarten
    151: "R1MV",   # Malyj Vysotskij Island
    493: "ZS0",    # Penguin Islands
    488: "ZS9",    # Walvis Bay
}

# Names that stay too long or read badly after the generic shortening.
NAME_OVERRIDES = {
    173: "Fed. St. of Micronesia",
    283: "UK Sov. Bases on Cyprus",
    253: "St. Peter & Paul Rocks",
    226: "Saudi/Iraq Neutral Zone",
    68: "Kuwait/Saudi Neutr. Zone",
    243: "Peoples Dem. Rep. Yemen",
}

# Tried in turn on a name longer than the field, until it fits.
ABBREVIATIONS = [
    (" Islands", " Is."),
    (" Island", " I."),
    ("Saint ", "St. "),
    ("Republic", "Rep."),
    ("Democratic", "Dem."),
    ("Sovereign Military", "Sov. Mil."),
]

# The source gives one CQ zone per entity; these large entities reach
# into further zones, which the zone labels should show.
EXTRA_ZONES = {
    291: [3, 4],                    # United States
    1: [1, 2, 3, 5],                # Canada
    15: [17, 19, 23],               # Asiatic Russia
    150: [29],                      # Australia
    318: [23],                      # China
    13: [12, 29, 30, 32, 38, 39],   # Antarctica
}


# Prefixes of the busiest countries on the air, busiest first; a zone label
# names them before the rarer entities of the zone.
WELL_KNOWN = """
    W VE JA DL SP I G F EA OK OM UA UA9 UA2 UT EU HA YO LZ YU 9A S5 OE HB
    ON PA OZ SM LA OH ES YL LY ER SV TA 4X 5B GM GW GI EI CT EA8 TF
    PY LU CE CX HK YV OA HC ZP XE CO KL KH6 VK ZL ZS BY BV VR HL VU JT UN
    DU YB HS 9M2 CN SU A6 EP AP
""".split()
RANK = {prefix: i for i, prefix in enumerate(WELL_KNOWN)}


class Entity:
    def __init__(self, number, prefix, name, zones, deleted, deleted_on):
        self.number = number
        self.prefix = prefix
        self.name = name
        self.zones = zones
        self.deleted = deleted
        self.deleted_on = deleted_on  # "YYYY/MM/DD" or "" for a current one


def default_prefix(field):
    """First prefix of the source field, with "X(Y)" written "X/Y"."""
    first = field.split()[0]
    return re.sub(r"\((\w+)\)$", r"/\1", first)


def last_end_date(validity):
    """Latest end date of the validity ranges ("-1975/07/01",
    "1976/05/30-1980/11/30", "-1976/06/28 1976/06/29-=379")."""
    ends = re.findall(r"-(\d{4}/\d{2}/\d{2})", validity)
    return max(ends) if ends else ""


def fit_name(number, name):
    if number in NAME_OVERRIDES:
        return NAME_OVERRIDES[number]
    name = " ".join(name.split())
    if len(name) > NAME_WIDTH:
        name = re.sub(r"\s*[\(\[][^\)\]]*[\)\]]", "", name).strip(" ,")
    if len(name) > NAME_WIDTH and "," in name:
        name = name[:name.rindex(",")].strip()
    for long, short in ABBREVIATIONS:
        if len(name) <= NAME_WIDTH:
            break
        name = name.replace(long, short)
    if len(name) > NAME_WIDTH:
        cut = name[:NAME_WIDTH]
        if name[NAME_WIDTH] != " " and " " in cut:
            cut = cut[:cut.rindex(" ")]
        name = cut.rstrip(" ,&")
    name.encode("cp1250")  # only text the program can hold
    return name


def read_table(path, deleted):
    entities = []
    with open(path, encoding="latin-1", newline="") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\r\n")
            if not line.strip():
                continue
            fields = line.split("|")
            if len(fields) < 11:
                sys.exit(f"{path}:{lineno}: expected 11 fields, got {len(fields)}")
            prefix_field, name, _, _, _, _, _, cq, number, flag, validity = fields[:11]
            number = int(number)
            if (flag == "D") != deleted:
                sys.exit(f"{path}:{lineno}: unexpected deletion flag {flag!r}")
            zones = sorted({int(z) for z in re.split(r"[;-]", cq) if z.strip()})
            prefix = PREFIX_OVERRIDES.get(number, default_prefix(prefix_field))
            entities.append(Entity(number, prefix, fit_name(number, name), zones,
                                   deleted, last_end_date(validity) if deleted else ""))
    return entities


def key(prefix):
    return prefix.ljust(5).encode("cp1250")


def choose_entities(current, deleted):
    seen = {e.number for e in current}
    if len(seen) != len(current):
        sys.exit("duplicate entity numbers among current entities")
    # A number listed twice among the deleted ones (the source has Okinawa
    # twice) is kept in its latest form.
    latest = {}
    for e in deleted:
        if e.number in seen:
            continue
        if e.number not in latest or e.deleted_on > latest[e.number].deleted_on:
            latest[e.number] = e
    room = USED_SLOTS - len(current)
    if room < 0:
        sys.exit(f"{len(current)} current entities do not fit {USED_SLOTS} slots")
    recent = sorted(latest.values(), key=lambda e: e.deleted_on, reverse=True)
    if len(recent) < room:
        sys.exit(f"only {len(recent)} deleted entities for {room} free slots")
    chosen_deleted = recent[:room]
    return (sorted(current, key=lambda e: key(e.prefix)),
            sorted(chosen_deleted, key=lambda e: key(e.prefix)),
            recent[room:])


def entity_line(e):
    if len(e.prefix) > 5:
        sys.exit(f"prefix {e.prefix!r} of entity {e.number} is longer than 5")
    if len(e.name) > NAME_WIDTH:
        sys.exit(f"name {e.name!r} of entity {e.number} is longer than {NAME_WIDTH}")
    label = ("D" if e.deleted else " ") + "|" + e.prefix.ljust(5) + "|" + e.name
    return f"{e.number:>3};{label.rstrip()}{BAND_CELLS}"


def zone_prefixes(entities, zone):
    inside = [e for e in entities
              if zone in e.zones or zone in EXTRA_ZONES.get(e.number, [])]
    # Well-known countries first, then short prefixes (mostly the larger
    # countries) before the longer ones of islands and rare entities.
    inside.sort(key=lambda e: (RANK.get(e.prefix, len(RANK)), len(e.prefix),
                               key(e.prefix)))
    text = ""
    for e in inside:
        candidate = (text + " " + e.prefix) if text else e.prefix
        if len(candidate) > NAME_WIDTH:
            continue
        text = candidate
    return text


def zone_line(entities, zone):
    label = " |" + f"{zone:02d}".ljust(5) + "|" + zone_prefixes(entities, zone)
    return "   ;" + label.rstrip() + BAND_CELLS


def check(current, deleted):
    used = current + deleted
    numbers = [e.number for e in used]
    keys = [key(e.prefix) for e in used]
    if len(set(numbers)) != len(numbers):
        sys.exit("entity numbers are not unique")
    if len(set(keys)) != len(keys):
        dup = sorted({k for k in keys if keys.count(k) > 1})
        sys.exit(f"prefix fields are not unique: {dup}")
    if any(not 0 <= n <= 550 for n in numbers):
        sys.exit("entity number outside 0..550")


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    src = argv[1]
    out = argv[2] if len(argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "quorvel.csv")
    current = read_table(os.path.join(src, "Country.tab"), deleted=False)
    deleted = read_table(os.path.join(src, "CountryDel.tab"), deleted=True)
    current, chosen, left_out = choose_entities(current, deleted)
    check(current, chosen)

    lines = [HEADER]
    lines += [entity_line(e) for e in current + chosen]
    lines += ["   ;" + BAND_CELLS] * (ENTITY_SLOTS - USED_SLOTS)
    lines += [zone_line(current, z) for z in range(1, ZONES + 1)]
    assert len(lines) == 1 + ENTITY_SLOTS + ZONES

    with open(out, "wb") as f:
        f.write(b"".join(l.encode("cp1250") + b"\r\n" for l in lines))
    print(f"{out}: {len(current)} current, {len(chosen)} deleted entities; "
          f"left out: " + ", ".join(f"{e.prefix} {e.name} ({e.deleted_on})"
                                    for e in left_out))


if __name__ == "__main__":
    main(sys.argv)
