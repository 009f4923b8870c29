#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/cq-zones.geojson: outlines of the CQ zones of the entities that span several
zones (United States 3/4/5, Canada 1/2/3/4/5, Australia 29/30, European and Asiatic Russia
16/17/18/19/23, China 23/24). See data/cq-zones.md for where each line comes from.

Each zone of each entity is the union of the states, provinces or federal subjects that lie in
it (SUBJECT_ZONES), as the Digital Chart of the World draws them in GMT (Debian packages gmt
and gmt-dcw; the unions and cuts need python3-shapely); four Canadian provinces and territories
are cut by the zone 1 / zone 2 lines below. Every outline names its entity (property "dxcc",
the DXCC number), so that a square on a border between two entities gives each of them only
the zones of its own land. Land only; coordinates are [longitude, latitude].
"""
import json
import pathlib
import subprocess
import tempfile

from shapely.geometry import Polygon
from shapely.affinity import translate
from shapely.ops import unary_union

# Zone 1 / zone 2 in the Canadian Arctic, and zone 2's southern and eastern line, as the
# MIT-licensed outlines of HB9HIL draw them.
ARCTIC_1_2 = [[-102, 60], [-102, 68], [-99.29, 70.61], [-103.45, 72.38], [-103.26, 75.28],
              [-109, 77.5], [-109, 85]]
ZONE_2_SOUTH = [[-102, 60], [-85, 60], [-80.87, 54.52], [-79.78, 51.85], [-79.52, 51.46],
                [-79.52, 50], [-60, 50], [-55.95, 51.75], [-55.40, 51.76], [-49, 53]]
ZONE_2_EAST = [[-49, 53], [-52.24, 59.58], [-57.81, 67.14], [-67.85, 74.23], [-74.03, 75.50],
               [-74.86, 77.42], [-73.58, 78.56], [-69.88, 79.50], [-68.29, 80.44],
               [-60.0, 82.27], [-60, 85]]

def ring(*parts):
    points = [point for part in parts for point in part]
    deduplicated = [p for i, p in enumerate(points) if i == 0 or p != points[i - 1]]
    if deduplicated[0] != deduplicated[-1]:
        deduplicated.append(deduplicated[0])
    return deduplicated


def reverse(line):
    return list(reversed(line))


# Zone 1 west of the Arctic line, zone 2 east of it and north of zone 2's southern line: they
# divide the provinces that two zones share.
ZONE_OUTLINES = {
    1: ring([[-170, 60]], ARCTIC_1_2, [[-170, 85]]),
    2: ring(ZONE_2_SOUTH, ZONE_2_EAST, [[-109, 85]], reverse(ARCTIC_1_2)),
}


US, CANADA, AUSTRALIA = 291, 1, 150
EUROPEAN_RUSSIA, ASIATIC_RUSSIA, CHINA = 54, 15, 318

# Which state, province, federal subject lies in which zone, by entity (DXCC number). Codes
# are GMT's (country.subdivision). North America and Australia: the zone list of the CQ World
# Wide DX Contest rules. Russia and China: the country file's zone for the regional letters of
# the calls issued there, checked against HB9HIL's outlines (see data/cq-zones.md).
SUBJECT_ZONES = {
    US: {
        3: ["US.AZ", "US.CA", "US.ID", "US.NV", "US.OR", "US.UT", "US.WA"],
        4: ["US.AL", "US.AR", "US.CO", "US.IA", "US.IL", "US.IN", "US.KS", "US.KY", "US.LA",
            "US.MI", "US.MN", "US.MO", "US.MS", "US.MT", "US.ND", "US.NE", "US.NM", "US.OH",
            "US.OK", "US.SD", "US.TN", "US.TX", "US.WI", "US.WY"],
        5: ["US.CT", "US.DC", "US.DE", "US.FL", "US.GA", "US.MA", "US.MD", "US.ME", "US.NC",
            "US.NH", "US.NJ", "US.NY", "US.PA", "US.RI", "US.SC", "US.VA", "US.VT", "US.WV"],
    },
    CANADA: {
        1: ["CA.YT"],
        3: ["CA.BC"],
        4: ["CA.AB", "CA.SK", "CA.MB", "CA.ON"],
        5: ["CA.NB", "CA.NS", "CA.PE"],
    },
    AUSTRALIA: {
        29: ["AU.WA", "AU.NT"],
        30: ["AU.SA", "AU.QLD", "AU.NSW", "AU.VIC", "AU.TAS", "AU.ACT"],
    },
    EUROPEAN_RUSSIA: {
        16: ["RU.AD", "RU.ARK", "RU.AST", "RU.BEL", "RU.BRY", "RU.CE", "RU.CU", "RU.DA", "RU.IN",
             "RU.IVA", "RU.KB", "RU.KC", "RU.KDA", "RU.KIR", "RU.KL", "RU.KLU", "RU.KOS", "RU.KR",
             "RU.KRS", "RU.LEN", "RU.LIP", "RU.ME", "RU.MO", "RU.MOS", "RU.MOW", "RU.MUR",
             "RU.NEN", "RU.NGR", "RU.NIZ", "RU.ORL", "RU.PNZ", "RU.PSK", "RU.ROS", "RU.RYA",
             "RU.SAM", "RU.SAR", "RU.SE", "RU.SMO", "RU.SPE", "RU.STA", "RU.TA", "RU.TAM",
             "RU.TUL", "RU.TVE", "RU.UD", "RU.ULY", "RU.VGG", "RU.VLA", "RU.VLG", "RU.VOR",
             "RU.YAR"],
        17: ["RU.KO", "RU.PER"],
    },
    ASIATIC_RUSSIA: {
        16: ["RU.ORE", "RU.BA"],
        17: ["RU.CHE", "RU.SVE", "RU.KGN", "RU.TYU", "RU.KHM", "RU.YAN", "RU.OMS"],
        18: ["RU.TOM", "RU.NVS", "RU.KEM", "RU.ALT", "RU.AL", "RU.KK", "RU.KYA", "RU.IRK",
             "RU.BU", "RU.ZAB"],
        19: ["RU.SA", "RU.AMU", "RU.YEV", "RU.KHA", "RU.PRI", "RU.SAK", "RU.MAG", "RU.CHU",
             "RU.KAM"],
        23: ["RU.TY"],
    },
    CHINA: {
        23: ["CN.XJ", "CN.XZ", "CN.QH", "CN.GS", "CN.NX", "CN.NM"],
        24: ["CN.AH", "CN.BJ", "CN.CQ", "CN.FJ", "CN.GD", "CN.GX", "CN.GZ", "CN.HA", "CN.HB",
             "CN.HE", "CN.HI", "CN.HL", "CN.HN", "CN.JL", "CN.JS", "CN.JX", "CN.LN", "CN.SC",
             "CN.SD", "CN.SH", "CN.SN", "CN.SX", "CN.TJ", "CN.YN", "CN.ZJ"],
    },
}

# Canada's provinces and territories that two zones share: the part inside the first zone's
# outline (ZONE_OUTLINES) is in that zone, the rest in the second.
SPLIT_SUBJECTS = {
    CANADA: {"CA.QC": (2, 5), "CA.NL": (2, 5), "CA.NU": (1, 2), "CA.NT": (1, 2)},
}

# Entities of their own, of one zone each: not drawn.
NOT_DRAWN = {"RU.KGD", "CN.HK", "CN.MO", "CN.TW", "US.AK", "US.HI"}

# The Digital Chart gives Ohio the United States' waters of Lake Erie as far as Buffalo; Ohio
# ends at Pennsylvania's line, 80 31' W.
OHIO_EAST = -80.519

# Franz Josef Land belongs to Arkhangelsk oblast but is an entity of its own.
FRANZ_JOSEF_LAND_SOUTH = 79.5

# Islands smaller than 1 % of a grid square (0.02 square degrees) are left out: alone they
# cannot give a square its zone.
SMALLEST_AREA = 0.02
SIMPLIFY_DEGREES = 0.01


def subject_polygons(code):
    """The land polygons of one country or subject, as GMT draws it from the Digital Chart of
    the World."""
    # GMT leaves a gmt.history in its working folder: not in the source tree.
    text = subprocess.run(["gmt", "coast", "-E" + code, "-M"], check=True, capture_output=True,
                          text=True, cwd=tempfile.gettempdir()).stdout
    polygons, points = [], []
    for line in text.splitlines() + [">"]:
        if line.startswith(">"):
            polygon = Polygon(points).buffer(0) if len(points) >= 3 else None
            if polygon is not None and not polygon.is_empty:
                polygons.append(polygon)
            points = []
        else:
            lon, lat = map(float, line.split()[:2])
            points.append((lon, lat))
    # GMT gives the Americas from 180 to 360 E; the zone lines above are drawn west of 0.
    polygons = [translate(p, xoff=-360) if p.bounds[0] > 180 else p for p in polygons]
    if not polygons:
        raise SystemExit(f"gmt gave no outline for {code}")
    if code == "RU.ARK":
        polygons = [p for p in polygons if p.bounds[1] < FRANZ_JOSEF_LAND_SOUTH]
    if code == "US.OH":
        west = Polygon([(-90, 30), (OHIO_EAST, 30), (OHIO_EAST, 50), (-90, 50)])
        polygons = [p.intersection(west) for p in polygons]
    return polygons


def polygons_of(geometry):
    if isinstance(geometry, Polygon):
        return [geometry]
    if hasattr(geometry, "geoms"):  # a multi-polygon, or a cut that also left lines and points
        return [p for part in geometry.geoms for p in polygons_of(part)]
    return []


def rounded(geometry):
    coordinates = []
    for part in polygons_of(geometry):
        if part.area < SMALLEST_AREA:
            continue
        rings = [part.exterior] + list(part.interiors)
        coordinates.append([[[round(x, 3), round(y, 3)] for x, y in ring.coords] for ring in rings
                            if Polygon(ring).area >= SMALLEST_AREA or ring is part.exterior])
    return {"type": "MultiPolygon", "coordinates": coordinates}


def check_every_subject_has_a_zone():
    """A subject left out would leave a hole where a neighbour's zone wins."""
    listed = subprocess.run(["gmt", "coast", "-E+L"], capture_output=True, text=True,
                            cwd=tempfile.gettempdir())
    countries = {code.split(".")[0] for zones in SUBJECT_ZONES.values()
                 for codes in zones.values() for code in codes}
    known = {line.split()[0] for line in (listed.stdout + listed.stderr).splitlines()
             if line.split(".")[0] in countries}
    placed = [code for zones in SUBJECT_ZONES.values() for codes in zones.values()
              for code in codes]
    placed += [code for split in SPLIT_SUBJECTS.values() for code in split]
    missing = known - set(placed) - NOT_DRAWN
    twice = {code for code in placed if placed.count(code) > 1}
    if missing or twice or set(placed) - known:
        raise SystemExit(f"subjects without a zone: {sorted(missing)}; in two zones: "
                         f"{sorted(twice)}; unknown to gmt: {sorted(set(placed) - known)}")


def land_of(codes):
    return unary_union([p for code in codes for p in subject_polygons(code)])


def feature(zone, dxcc, land):
    outline = rounded(land.simplify(SIMPLIFY_DEGREES, preserve_topology=True))
    if not outline["coordinates"]:
        return None
    return {"type": "Feature", "properties": {"cq_zone_number": zone, "dxcc": dxcc},
            "geometry": outline}


def entity_features(dxcc, zones):
    lands = {zone: [land_of(codes)] for zone, codes in zones.items()}
    for code, (inside, outside) in SPLIT_SUBJECTS.get(dxcc, {}).items():
        land = land_of([code])
        line = Polygon(ZONE_OUTLINES[inside])
        lands.setdefault(inside, []).append(land.intersection(line))
        lands.setdefault(outside, []).append(land.difference(line))
    return [feature(zone, dxcc, unary_union(parts)) for zone, parts in sorted(lands.items())]


def main():
    check_every_subject_has_a_zone()
    features = [f for dxcc, zones in SUBJECT_ZONES.items() for f in entity_features(dxcc, zones)
                if f]
    document = {"type": "FeatureCollection",
                "source": "see cq-zones.md", "features": features}
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "cq-zones.geojson"
    out.write_text(json.dumps(document, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
