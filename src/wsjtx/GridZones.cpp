// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/GridZones.h"

#include "core/QuorvelError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Works out from GeoJSON outlines which CQ zones, and for which entities, reach into each grid
// square of 2 by 1 degrees. fromGeoJson reads the rings of each polygon, and addRing cuts them
// into columns and rows and sums the areas in a Coverage map, with holes taken away. Squares
// covered well enough go into m_squares in the map's order. zonesOf finds a grid there by binary
// search, so both that order and the numbering of squares must stay the same on the two sides.
struct Vertex {
    double x; // longitude
    double y; // latitude
};
using Ring = std::vector<Vertex>;

// Sutherland-Hodgman against one side of a box; `inside` and `cut` describe the side. For a
// concave ring the result may run along the side and back, which adds no area.
template <typename Inside, typename Cut> Ring clipSide(const Ring& ring, Inside inside, Cut cut) {
    Ring result;
    // back() below needs at least one vertex, and an earlier cut may have left none.
    if (ring.empty())
        return result;
    result.reserve(ring.size() + 4);
    // Starting from the last vertex includes the edge that closes the ring. If the ring repeats
    // its first point at the end, that edge has no length and does no harm.
    Vertex previous = ring.back();
    for (const Vertex& current : ring) {
        const bool currentIn = inside(current);
        const bool previousIn = inside(previous);
        if (currentIn) {
            // On the way in, the crossing point goes before the vertex, so the result keeps the
            // order of the outline.
            if (!previousIn)
                result.push_back(cut(previous, current));
            result.push_back(current);
        } else if (previousIn) {
            result.push_back(cut(previous, current));
        }
        previous = current;
    }
    return result;
}

// Called only for an edge with one end inside and one outside, so a.x and b.x differ and the
// division is defined. From (0, 0) to (4, 2), the cut at x = 2 gives y = 0 + 2 * 2 / 4 = 1. The
// same holds for atY with latitudes.
Vertex atX(const Vertex& a, const Vertex& b, double x) {
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}
Vertex atY(const Vertex& a, const Vertex& b, double y) {
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

Ring betweenLongitudes(const Ring& ring, double west, double east) {
    const Ring eastOfWest = clipSide(
        ring, [west](const Vertex& p) { return p.x >= west; },
        [west](const Vertex& a, const Vertex& b) { return atX(a, b, west); });
    return clipSide(
        eastOfWest, [east](const Vertex& p) { return p.x <= east; },
        [east](const Vertex& a, const Vertex& b) { return atX(a, b, east); });
}

Ring betweenLatitudes(const Ring& ring, double south, double north) {
    const Ring northOfSouth = clipSide(
        ring, [south](const Vertex& p) { return p.y >= south; },
        [south](const Vertex& a, const Vertex& b) { return atY(a, b, south); });
    return clipSide(
        northOfSouth, [north](const Vertex& p) { return p.y <= north; },
        [north](const Vertex& a, const Vertex& b) { return atY(a, b, north); });
}

double area(const Ring& ring) {
    if (ring.size() < 3)
        return 0;
    double twice = 0;
    // The shoelace formula, with j one vertex behind i and starting at the last to close the ring.
    // The corners (0,0), (2,0), (2,1), (0,1) add up to 4, so the area is 2. Taking the absolute
    // value makes the ring's direction irrelevant; holes are told apart by the sign passed to
    // addRing.
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        twice += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
    return std::abs(twice) / 2;
}

constexpr int kColumns = GridZones::kColumns;
constexpr int kRows = GridZones::kRows;
constexpr double kSquareWidth = 2.0;
constexpr double kEnough = 0.01 * 2.0 * 1.0; // 1 % of a square's 2 x 1 degrees

// Area of each zone in each square, by square, entity and zone: in that order, so that one
// square's entities and their zones come together.
using Coverage = std::map<std::tuple<int, int, int>, double>;

// Adds (sign +1) or takes away (sign -1, a hole) the ring's area in every square it touches.
// Outlines may run past the date line (to -190 or 190): such columns wrap round.
void addRing(const Ring& ring, int zone, int dxcc, double sign, Coverage& coverage) {
    const auto [west, east] = std::minmax_element(
        ring.begin(), ring.end(), [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
    const int firstColumn = int(std::floor((west->x + 180) / kSquareWidth));
    // An outline that ends exactly on a column's border does not open the next one: east = 10
    // gives 190 / 2 - 1 = 94, the column from 8 to 10 degrees.
    const int lastColumn = int(std::ceil((east->x + 180) / kSquareWidth)) - 1;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const double stripWest = -180 + column * kSquareWidth;
        const Ring strip = betweenLongitudes(ring, stripWest, stripWest + kSquareWidth);
        // Less than a triangle has no area, and an empty strip would have the end iterators
        // dereferenced below.
        if (strip.size() < 3)
            continue;
        const auto [south, north] = std::minmax_element(
            strip.begin(), strip.end(), [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
        // Row 0 begins at latitude -90 and each row is one degree high. A strip from 50.5 to 52
        // takes rows 140 and 141.
        const int firstRow = std::max(0, int(std::floor(south->y + 90)));
        const int lastRow = std::min(kRows - 1, int(std::ceil(north->y + 90)) - 1);
        // The remainder of a negative column is negative in C++, hence the second step. Longitude
        // -190 gives column -5, which becomes kColumns - 5.
        const int wrapped = ((column % kColumns) + kColumns) % kColumns;
        for (int row = firstRow; row <= lastRow; ++row) {
            const double covered = area(betweenLatitudes(strip, row - 90.0, row - 89.0));
            if (covered > 0)
                coverage[{wrapped * kRows + row, dxcc, zone}] += sign * covered;
        }
    }
}

QuorvelError badOutlines(const QString& fileName) {
    return QuorvelError::badFormat(fileName, QStringLiteral("obrysy stref CQ"));
}

// toArray gives an empty array for a value that is no array, so such input ends at the size check.
// Numbers after the first two of a point are ignored.
Ring readRing(const QJsonValue& value, const QString& fileName) {
    Ring ring;
    for (const QJsonValue& point : value.toArray()) {
        const QJsonArray pair = point.toArray();
        if (pair.size() < 2 || !pair[0].isDouble() || !pair[1].isDouble())
            throw badOutlines(fileName);
        const Vertex vertex{pair[0].toDouble(), pair[1].toDouble()};
        // Past the date line once at most; a stray coordinate would have the squares counted
        // for ever.
        if (std::abs(vertex.x) > 360 || std::abs(vertex.y) > 90)
            throw badOutlines(fileName);
        ring.push_back(vertex);
    }
    if (ring.size() < 3)
        throw badOutlines(fileName);
    return ring;
}

// Each polygon of a feature as a list of rings, the outer one first.
QJsonArray polygonsOf(const QJsonObject& geometry, const QString& fileName) {
    // A MultiPolygon is nested one level deeper than a Polygon. Any other type, or a feature
    // without geometry, makes the load fail.
    const QString type = geometry.value(QStringLiteral("type")).toString();
    const QJsonArray coordinates = geometry.value(QStringLiteral("coordinates")).toArray();
    if (type == QStringLiteral("Polygon"))
        return QJsonArray{coordinates};
    if (type == QStringLiteral("MultiPolygon"))
        return coordinates;
    throw badOutlines(fileName);
}

} // namespace

GridZones GridZones::load(const QString& fileName) {
    QFile file(fileName);
    // Checked apart from opening, so that a missing file and an unreadable one give different
    // errors.
    if (!file.exists())
        throw QuorvelError::missingFile(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw QuorvelError::cannotRead(fileName, file.errorString());
    return fromGeoJson(file.readAll(), fileName);
}

GridZones GridZones::fromGeoJson(const QByteArray& json, const QString& fileName) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        throw badOutlines(fileName);
    Coverage coverage;
    bool anyPolygon = false;
    for (const QJsonValue& feature :
         document.object().value(QStringLiteral("features")).toArray()) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value(QStringLiteral("properties")).toObject();
        // A missing or non-numeric zone reads as 0 and is refused below, while a missing dxcc
        // stands for any entity.
        const int zone = properties.value(QStringLiteral("cq_zone_number")).toInt();
        const int dxcc = properties.value(QStringLiteral("dxcc")).toInt(GridZone::kAnyEntity);
        if (zone < 1 || zone > 40 || dxcc < GridZone::kAnyEntity)
            throw badOutlines(fileName);
        const QJsonObject geometry = object.value(QStringLiteral("geometry")).toObject();
        for (const QJsonValue& rings : polygonsOf(geometry, fileName)) {
            const QJsonArray list = rings.toArray();
            if (list.isEmpty())
                throw badOutlines(fileName);
            addRing(readRing(list[0], fileName), zone, dxcc, +1, coverage);
            for (qsizetype i = 1; i < list.size(); ++i)
                addRing(readRing(list[i], fileName), zone, dxcc, -1, coverage);
            anyPolygon = true;
        }
    }
    // A document without "features" gives an empty loop and is refused here, instead of yielding a
    // table that knows no zones.
    if (!anyPolygon)
        throw badOutlines(fileName);
    GridZones zones;
    for (const auto& [key, covered] : coverage) {
        // Compared only now, when all rings are summed: an outline covering 2.0 with a hole of
        // 1.99 leaves 0.01, less than the 0.02 needed.
        if (covered < kEnough)
            continue;
        const auto [square, dxcc, zone] = key;
        // The map is sorted by square, entity and zone, so entries that belong together are
        // neighbours and comparing with the last one is enough.
        if (zones.m_squares.empty() || zones.m_squares.back().square != square ||
            zones.m_squares.back().dxcc != dxcc)
            zones.m_squares.push_back({square, dxcc, 0});
        // The zone's number is its bit, with bit 0 unused: zones 5 and 8 give 32 + 256 = 288. Zone
        // 40 needs the 64-bit type.
        zones.m_squares.back().zones |= std::uint64_t(1) << zone;
    }
    return zones;
}

std::vector<GridZone> GridZones::zonesOf(std::string_view grid) const {
    // "RR73" has the form of a grid, but in a message it is a sign-off.
    if (grid.size() != 4 || grid == "RR73")
        return {};
    const auto letter = [](char c) { return c >= 'A' && c <= 'R' ? c - 'A' : -1; };
    const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : -1; };
    const int field0 = letter(grid[0]), field1 = letter(grid[1]);
    const int square0 = digit(grid[2]), square1 = digit(grid[3]);
    if (field0 < 0 || field1 < 0 || square0 < 0 || square1 < 0)
        return {};
    // Must match the key built in addRing. "JO91" gives column 9 * 10 + 9 = 99 and row 14 * 10 + 1
    // = 141, the square whose south-west corner is 18 east, 51 north.
    const int square = (field0 * 10 + square0) * kRows + field1 * 10 + square1;
    const auto first =
        std::partition_point(m_squares.begin(), m_squares.end(),
                             [square](const SquareZones& s) { return s.square < square; });
    std::vector<GridZone> found;
    for (auto at = first; at != m_squares.end() && at->square == square; ++at)
        for (int zone = 1; zone <= 40; ++zone)
            if (at->zones & (std::uint64_t(1) << zone))
                found.push_back({zone, at->dxcc});
    // Collected by entity first and zone second; the sort puts them into GridZone's own order.
    std::sort(found.begin(), found.end());
    return found;
}
