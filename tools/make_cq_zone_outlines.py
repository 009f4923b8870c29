#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/cq-zones.geojson: outlines of the CQ zones of the entities that span several
zones (United States 3/4/5, Canada 1/2/3/4/5, Australia 29/30, European and Asiatic Russia
16/17/18/19/23, China 23/24). See data/cq-zones.md for where each line comes from.

North America and Australia are drawn here by hand and are generous towards the sea and the
neighbouring entities: a grid square is given the zones of its entity's land, and a square at
a border with another entity keeps only its own entity's zone. Russia and China are the
outlines of their federal subjects and provinces from the Digital Chart of the World as GMT
ships it (Debian packages gmt and gmt-dcw; the union per zone needs python3-shapely), land
only. Coordinates are [longitude, latitude].
"""
import json
import pathlib
import subprocess
import tempfile

from shapely.geometry import MultiPolygon, Polygon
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

# Zone 3 / zone 4, north to south: the British Columbia - Alberta border (120 W, then the
# Continental Divide), 49 N between British Columbia and Montana, the Idaho - Montana border
# (Bitterroot Range, Continental Divide), Idaho - Wyoming, Utah - Wyoming, then Utah and
# Arizona against Colorado and New Mexico, carried on south across Mexico.
LINE_3_4 = [[-120, 60], [-120, 53.8], [-119.15, 53.15], [-118.46, 52.89], [-118.18, 52.38],
            [-117.3, 52.2], [-116.8, 51.8], [-116.29, 51.45], [-115.6, 50.9], [-115.0, 50.4],
            [-114.69, 49.63], [-114.4, 49.3], [-114.07, 49.0], [-116.05, 49.0],
            [-116.05, 47.98], [-115.70, 47.46], [-115.3, 47.26], [-114.58, 46.63],
            [-114.45, 46.5], [-114.35, 46.0], [-114.55, 45.56], [-113.95, 45.70],
            [-113.45, 44.95], [-112.85, 44.38], [-112.3, 44.56], [-111.5, 44.55],
            [-111.05, 44.48], [-111.05, 41.0], [-109.05, 41.0], [-109.05, 24.0]]

# Zone 4 / zone 5, north to south: Ontario - Quebec (79 31' W, Lake Timiskaming, the Ottawa
# River), Ontario - New York (St. Lawrence, Lake Ontario, Niagara, Lake Erie), Ohio -
# Pennsylvania, the Ohio River (Ohio - West Virginia), the Tug Fork (Kentucky - West
# Virginia), Kentucky and Tennessee against Virginia, Tennessee - North Carolina, Tennessee -
# Georgia, Alabama - Georgia (the Chattahoochee), Alabama - Florida (31 N, the Perdido).
LINE_4_5 = [[-79.52, 51.46], [-79.52, 50], [-79.52, 47.5], [-79.43, 47.25], [-79.1, 46.8],
            [-78.7, 46.32], [-77.9, 46.1], [-77.1, 45.83], [-76.3, 45.5], [-75.7, 45.42],
            [-74.9, 45.6], [-74.38, 45.56], [-74.68, 45.0], [-75.49, 44.70], [-75.92, 44.33],
            [-76.4, 43.95], [-77.5, 43.6], [-78.7, 43.6], [-79.2, 43.45], [-79.06, 43.26],
            [-79.05, 43.1], [-78.92, 42.9], [-79.2, 42.65], [-79.76, 42.5], [-80.52, 42.4],
            [-80.52, 40.64], [-80.60, 40.62], [-80.67, 40.19], [-80.72, 40.06],
            [-80.88, 39.63], [-81.23, 39.39], [-81.56, 39.27], [-81.77, 38.93],
            [-82.14, 38.84], [-82.18, 38.6], [-82.45, 38.42], [-82.6, 38.41], [-82.6, 38.1],
            [-82.28, 37.67], [-81.97, 37.54], [-82.3, 37.3], [-82.72, 37.12],
            [-83.07, 36.85], [-83.68, 36.6], [-81.68, 36.59], [-81.93, 36.3], [-82.13, 36.1],
            [-82.6, 35.97], [-82.83, 35.9], [-83.1, 35.77], [-83.5, 35.56], [-83.95, 35.47],
            [-84.29, 35.23], [-84.32, 34.99], [-85.61, 34.98], [-85.18, 32.86],
            [-85.0, 31.0], [-87.6, 31.0], [-87.5, 30.3], [-87.5, 24.0]]


def ring(*parts):
    points = [point for part in parts for point in part]
    deduplicated = [p for i, p in enumerate(points) if i == 0 or p != points[i - 1]]
    if deduplicated[0] != deduplicated[-1]:
        deduplicated.append(deduplicated[0])
    return deduplicated


def reverse(line):
    return list(reversed(line))


ZONES = {
    1: ring([[-170, 60]], ARCTIC_1_2, [[-170, 85]]),
    2: ring(ZONE_2_SOUTH, ZONE_2_EAST, [[-109, 85]], reverse(ARCTIC_1_2)),
    3: ring([[-141, 60]], LINE_3_4, [[-128, 24], [-135, 45], [-138, 54], [-141, 58]]),
    4: ring([[-120, 60], [-85, 60], [-80.87, 54.52], [-79.78, 51.85]], LINE_4_5,
            reverse(LINE_3_4)),
    5: ring(LINE_4_5[1:], [[-75, 24], [-50, 35]], reverse(ZONE_2_SOUTH[5:])),
    # Australia: Western Australia and the Northern Territory (129 E, 26 S, 138 E) are
    # zone 29, the other states zone 30.
    29: ring([[110, -45], [129, -45], [129, -26], [138, -26], [138, -9], [110, -9]]),
    30: ring([[129, -45], [160, -45], [160, -9], [138, -9], [138, -26], [129, -26]]),
}


# Which federal subject or province lies in which zone: the country file's zone for the
# regional letters of the calls issued there, checked against HB9HIL's outlines (see
# data/cq-zones.md). Codes are GMT's (country.subdivision).
SUBJECT_ZONES = {
    16: ["RU.AD", "RU.ARK", "RU.AST", "RU.BA", "RU.BEL", "RU.BRY", "RU.CE", "RU.CU", "RU.DA",
         "RU.IN", "RU.IVA", "RU.KB", "RU.KC", "RU.KDA", "RU.KIR", "RU.KL", "RU.KLU", "RU.KOS",
         "RU.KR", "RU.KRS", "RU.LEN", "RU.LIP", "RU.ME", "RU.MO", "RU.MOS", "RU.MOW", "RU.MUR",
         "RU.NEN", "RU.NGR", "RU.NIZ", "RU.ORE", "RU.ORL", "RU.PNZ", "RU.PSK", "RU.ROS", "RU.RYA",
         "RU.SAM", "RU.SAR", "RU.SE", "RU.SMO", "RU.SPE", "RU.STA", "RU.TA", "RU.TAM", "RU.TUL",
         "RU.TVE", "RU.UD", "RU.ULY", "RU.VGG", "RU.VLA", "RU.VLG", "RU.VOR", "RU.YAR"],
    17: ["RU.KO", "RU.PER", "RU.CHE", "RU.SVE", "RU.KGN", "RU.TYU", "RU.KHM", "RU.YAN",
         "RU.OMS"],
    18: ["RU.TOM", "RU.NVS", "RU.KEM", "RU.ALT", "RU.AL", "RU.KK", "RU.KYA", "RU.IRK", "RU.BU",
         "RU.ZAB"],
    19: ["RU.SA", "RU.AMU", "RU.YEV", "RU.KHA", "RU.PRI", "RU.SAK", "RU.MAG", "RU.CHU", "RU.KAM"],
    23: ["RU.TY", "CN.XJ", "CN.XZ", "CN.QH", "CN.GS", "CN.NX", "CN.NM"],
    24: ["CN.AH", "CN.BJ", "CN.CQ", "CN.FJ", "CN.GD", "CN.GX", "CN.GZ", "CN.HA", "CN.HB", "CN.HE",
         "CN.HI", "CN.HL", "CN.HN", "CN.JL", "CN.JS", "CN.JX", "CN.LN", "CN.SC", "CN.SD", "CN.SH",
         "CN.SN", "CN.SX", "CN.TJ", "CN.YN", "CN.ZJ"],
}

# Entities of their own, of one zone each: not drawn.
NOT_DRAWN = {"RU.KGD", "CN.HK", "CN.MO", "CN.TW"}

# Franz Josef Land belongs to Arkhangelsk oblast but is an entity of its own.
FRANZ_JOSEF_LAND_SOUTH = 79.5

# Islands smaller than 1 % of a grid square (0.02 square degrees) are left out: alone they
# cannot give a square its zone.
SMALLEST_AREA = 0.02
SIMPLIFY_DEGREES = 0.01


def subject_polygons(code):
    """The land polygons of one subject, as GMT draws it from the Digital Chart of the World."""
    # GMT leaves a gmt.history in its working folder: not in the source tree.
    text = subprocess.run(["gmt", "coast", "-E" + code, "-M"], check=True, capture_output=True,
                          text=True, cwd=tempfile.gettempdir()).stdout
    polygons, points = [], []
    for line in text.splitlines() + [">"]:
        if line.startswith(">"):
            if len(points) >= 3:
                polygons.append(Polygon(points).buffer(0))
            points = []
        else:
            lon, lat = map(float, line.split()[:2])
            points.append((lon, lat))
    if not polygons:
        raise SystemExit(f"gmt gave no outline for {code}")
    if code == "RU.ARK":
        polygons = [p for p in polygons if p.bounds[1] < FRANZ_JOSEF_LAND_SOUTH]
    return polygons


def rounded(geometry):
    parts = geometry.geoms if isinstance(geometry, MultiPolygon) else [geometry]
    coordinates = []
    for part in parts:
        if part.area < SMALLEST_AREA:
            continue
        rings = [part.exterior] + list(part.interiors)
        coordinates.append([[[round(x, 3), round(y, 3)] for x, y in ring.coords] for ring in rings
                            if Polygon(ring).area >= SMALLEST_AREA or ring is part.exterior])
    return {"type": "MultiPolygon", "coordinates": coordinates}


def check_every_subject_has_a_zone():
    """A subject left out of SUBJECT_ZONES would leave a hole where a neighbour's zone wins."""
    listed = subprocess.run(["gmt", "coast", "-E+L"], capture_output=True, text=True,
                            cwd=tempfile.gettempdir())
    known = {line.split()[0] for line in (listed.stdout + listed.stderr).splitlines()
             if line.startswith(("RU.", "CN."))}
    placed = [code for codes in SUBJECT_ZONES.values() for code in codes]
    missing = known - set(placed) - NOT_DRAWN
    twice = {code for code in placed if placed.count(code) > 1}
    if missing or twice or set(placed) - known:
        raise SystemExit(f"subjects without a zone: {sorted(missing)}; in two zones: "
                         f"{sorted(twice)}; unknown to gmt: {sorted(set(placed) - known)}")


def subject_zone_features():
    check_every_subject_has_a_zone()
    features = []
    for zone, codes in SUBJECT_ZONES.items():
        land = unary_union([p for code in codes for p in subject_polygons(code)])
        outline = rounded(land.simplify(SIMPLIFY_DEGREES, preserve_topology=True))
        features.append({"type": "Feature", "properties": {"cq_zone_number": zone},
                         "geometry": outline})
    return features


def main():
    features = [{"type": "Feature", "properties": {"cq_zone_number": zone},
                 "geometry": {"type": "Polygon", "coordinates": [outline]}}
                for zone, outline in ZONES.items()]
    features += subject_zone_features()
    document = {"type": "FeatureCollection",
                "source": "see cq-zones.md", "features": features}
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "cq-zones.geojson"
    out.write_text(json.dumps(document, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
