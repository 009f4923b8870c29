// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// The CQ zones a 4-character Maidenhead grid square lies in, from outlines of the zones in
// GeoJSON (a FeatureCollection of Polygon or MultiPolygon features whose property
// "cq_zone_number" names the zone). A zone counts for a square when its outlines cover at
// least 1 % of it, so that a line drawn along the square's edge does not add a neighbour.
// Outlines may cover only some zones: a square outside all of them has no zone here.
//
// Every square's zones are worked out once, when the outlines are read: outlines that follow
// real borders have thousands of vertices, and a busy band asks for hundreds of squares a
// minute.
class GridZones {
public:
    // Throws QuorvelError when the file cannot be read or is not such a collection.
    static GridZones load(const QString& fileName);
    static GridZones fromGeoJson(const QByteArray& json, const QString& fileName);

    // The zones in ascending order; empty for no grid ("RR73", "ZZ99") or no outline there.
    std::vector<int> zonesOf(std::string_view grid) const;

    static constexpr int kColumns = 180; // 18 fields of 10 squares, 2 degrees of longitude each
    static constexpr int kRows = 180;    // 18 fields of 10 squares, 1 degree of latitude each

private:
    GridZones() : m_zonesBySquare(size_t(kColumns) * kRows, 0) {}

    std::vector<std::uint64_t> m_zonesBySquare; // bit z set: zone z covers enough of the square
};
