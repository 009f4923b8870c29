// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/GridZones.h"

#include "core/QuorvelError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

struct Vertex {
    double x;
    double y;
};

// Sutherland-Hodgman against one side of the box; `inside` and `cut` describe the side.
template <typename Inside, typename Cut>
std::vector<Vertex> clipSide(const std::vector<Vertex>& ring, Inside inside, Cut cut) {
    std::vector<Vertex> result;
    if (ring.empty())
        return result;
    result.reserve(ring.size() + 4);
    Vertex previous = ring.back();
    for (const Vertex& current : ring) {
        const bool currentIn = inside(current);
        const bool previousIn = inside(previous);
        if (currentIn) {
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

Vertex atX(const Vertex& a, const Vertex& b, double x) {
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}
Vertex atY(const Vertex& a, const Vertex& b, double y) {
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

double area(const std::vector<Vertex>& ring) {
    double twice = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        twice += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
    return std::abs(twice) / 2;
}

QuorvelError badOutlines(const QString& fileName) {
    return QuorvelError::badFormat(fileName, QStringLiteral("obrysy stref CQ"));
}

} // namespace

double GridZones::coveredArea(const Polygon& polygon, const Box& box) {
    const auto clipped = [&box](const Ring& ring) {
        std::vector<Vertex> v;
        v.reserve(ring.size());
        for (const Point& p : ring)
            v.push_back({p.lon, p.lat});
        v = clipSide(
            v, [&](const Vertex& p) { return p.x >= box.west; },
            [&](const Vertex& a, const Vertex& b) { return atX(a, b, box.west); });
        v = clipSide(
            v, [&](const Vertex& p) { return p.x <= box.east; },
            [&](const Vertex& a, const Vertex& b) { return atX(a, b, box.east); });
        v = clipSide(
            v, [&](const Vertex& p) { return p.y >= box.south; },
            [&](const Vertex& a, const Vertex& b) { return atY(a, b, box.south); });
        v = clipSide(
            v, [&](const Vertex& p) { return p.y <= box.north; },
            [&](const Vertex& a, const Vertex& b) { return atY(a, b, box.north); });
        return v.size() < 3 ? 0.0 : area(v);
    };
    double covered = clipped(polygon.outer);
    for (const Ring& hole : polygon.holes)
        covered -= clipped(hole);
    return covered;
}

GridZones GridZones::load(const QString& fileName) {
    QFile file(fileName);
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
    const auto readRing = [&](const QJsonValue& value) {
        Ring ring;
        for (const QJsonValue& point : value.toArray()) {
            const QJsonArray pair = point.toArray();
            if (pair.size() < 2 || !pair[0].isDouble() || !pair[1].isDouble())
                throw badOutlines(fileName);
            ring.push_back({pair[0].toDouble(), pair[1].toDouble()});
        }
        if (ring.size() < 3)
            throw badOutlines(fileName);
        return ring;
    };
    GridZones zones;
    for (const QJsonValue& feature :
         document.object().value(QStringLiteral("features")).toArray()) {
        const QJsonObject object = feature.toObject();
        const int zone =
            object.value(QStringLiteral("properties")).toObject().value("cq_zone_number").toInt();
        if (zone < 1 || zone > 40)
            throw badOutlines(fileName);
        const QJsonObject geometry = object.value(QStringLiteral("geometry")).toObject();
        const QString type = geometry.value(QStringLiteral("type")).toString();
        QJsonArray polygons = geometry.value(QStringLiteral("coordinates")).toArray();
        if (type == QStringLiteral("Polygon"))
            polygons = QJsonArray{polygons};
        else if (type != QStringLiteral("MultiPolygon"))
            throw badOutlines(fileName);
        for (const QJsonValue& rings : polygons) {
            const QJsonArray list = rings.toArray();
            if (list.isEmpty())
                throw badOutlines(fileName);
            Polygon polygon;
            polygon.zone = zone;
            polygon.outer = readRing(list[0]);
            for (qsizetype i = 1; i < list.size(); ++i)
                polygon.holes.push_back(readRing(list[i]));
            const auto [west, east] =
                std::minmax_element(polygon.outer.begin(), polygon.outer.end(),
                                    [](const Point& a, const Point& b) { return a.lon < b.lon; });
            const auto [south, north] =
                std::minmax_element(polygon.outer.begin(), polygon.outer.end(),
                                    [](const Point& a, const Point& b) { return a.lat < b.lat; });
            polygon.west = west->lon;
            polygon.east = east->lon;
            polygon.south = south->lat;
            polygon.north = north->lat;
            zones.m_polygons.push_back(std::move(polygon));
        }
    }
    if (zones.m_polygons.empty())
        throw badOutlines(fileName);
    return zones;
}

std::vector<int> GridZones::zonesOf(std::string_view grid) const {
    if (grid.size() != 4 || grid == "RR73")
        return {};
    const auto letter = [](char c) { return c >= 'A' && c <= 'R' ? c - 'A' : -1; };
    const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : -1; };
    const int field0 = letter(grid[0]), field1 = letter(grid[1]);
    const int square0 = digit(grid[2]), square1 = digit(grid[3]);
    if (field0 < 0 || field1 < 0 || square0 < 0 || square1 < 0)
        return {};
    const double west = -180.0 + field0 * 20 + square0 * 2;
    const double south = -90.0 + field1 * 10 + square1;
    constexpr double kSquareArea = 2.0 * 1.0;
    constexpr double kEnough = 0.01 * kSquareArea;
    std::vector<int> found;
    for (const Polygon& polygon : m_polygons) {
        if (std::find(found.begin(), found.end(), polygon.zone) != found.end())
            continue;
        // Outlines may run past the date line (to -190): the square is tried a turn away too.
        for (const double shift : {0.0, -360.0, 360.0}) {
            const Box box{west + shift, west + shift + 2, south, south + 1};
            if (box.east <= polygon.west || box.west >= polygon.east ||
                box.north <= polygon.south || box.south >= polygon.north)
                continue;
            if (coveredArea(polygon, box) >= kEnough) {
                found.push_back(polygon.zone);
                break;
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
