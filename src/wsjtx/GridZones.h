// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/GridZone.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// The CQ zones a 4-character Maidenhead grid square lies in, from outlines of the zones in
// GeoJSON (a FeatureCollection of Polygon or MultiPolygon features whose property
// "cq_zone_number" names the zone, and "dxcc", where given, the entity whose land it
// outlines). A zone counts for a square when its outlines of one entity cover at least 1 % of
// it, so that a line drawn along the square's edge does not add a neighbour. Outlines may
// cover only some zones: a square outside all of them has no zone here.
//
// Every square's zones are worked out once, when the outlines are read: outlines that follow
// real borders have thousands of vertices, and a busy band asks for hundreds of squares a
// minute.
class GridZones {
public:
    // Throws QuorvelError when the file cannot be read or is not such a collection.
    static GridZones load(const QString& fileName);
    static GridZones fromGeoJson(const QByteArray& json, const QString& fileName);

    // The zones with their entities, in ascending order; empty for no grid ("RR73", "ZZ99")
    // or no outline there.
    std::vector<GridZone> zonesOf(std::string_view grid) const;

    static constexpr int kColumns = 180; // 18 fields of 10 squares, 2 degrees of longitude each
    static constexpr int kRows = 180;    // 18 fields of 10 squares, 1 degree of latitude each

private:
    struct SquareZones {
        int square = 0; // column * kRows + row
        int dxcc = GridZone::kAnyEntity;
        std::uint64_t zones = 0; // bit z set: zone z covers enough of the square
    };

    std::vector<SquareZones> m_squares; // in the order of square, then entity
};
