// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

// The CQ zones a 4-character Maidenhead grid square lies in, from outlines of the zones in
// GeoJSON (a FeatureCollection of Polygon or MultiPolygon features whose property
// "cq_zone_number" names the zone). A zone counts for a square when it covers at least 1 % of
// it, so that a line drawn along the square's edge does not add a neighbour. Outlines may
// cover only some zones: a square outside all of them has no zone here.
class GridZones {
public:
    // Throws QuorvelError when the file cannot be read or is not such a collection.
    static GridZones load(const QString& fileName);
    static GridZones fromGeoJson(const QByteArray& json, const QString& fileName);

    // The zones in ascending order; empty for no grid ("RR73", "ZZ99") or no outline there.
    std::vector<int> zonesOf(std::string_view grid) const;

    size_t polygonCount() const { return m_polygons.size(); }

private:
    struct Point {
        double lon = 0;
        double lat = 0;
    };
    using Ring = std::vector<Point>;
    struct Polygon {
        int zone = 0;
        Ring outer;
        std::vector<Ring> holes;
        double west = 0, east = 0, south = 0, north = 0;
    };
    struct Box {
        double west, east, south, north;
    };

    static double coveredArea(const Polygon& polygon, const Box& box);

    std::vector<Polygon> m_polygons;
};
