// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/ClusterSpot.h"
#include "cluster/GridZone.h"
#include "core/Band.h"

#include <QString>
#include <QVariant>
#include <string>
#include <vector>

// A station heard on the air, from whichever source: a cluster's spot or a decode of a
// digital-mode program. Every source hands the live list the same value, so that one judge,
// one store and one table serve them all.
struct Sighting {
    QString source;   // as the list's "Źródło" column shows it: "klaster", "WSJT-X", "JTDX"
    std::string time; // UTC as the source writes it: "1234Z" (a spot), "123415" (a decode)
    std::string call; // upper case
    Band band = 0;    // 0: taken from the frequency by the import's band limits
    double frequencyKhz = 0; // where the station was heard
    std::string comment;     // the spot's comment, or the decode's message text
    std::string spotter;     // who spotted it, or the program that decoded it
    // The CQ zones the station's grid locator lies in, each with the entity whose land it is.
    // None of the station's entity: the zone comes from the country file; one: that zone; more
    // than one: the zone is one of them, and its points are not sure.
    std::vector<GridZone> zonesFromGrid;
    // Whatever the source needs again later (a decode's fields for answering it); the live
    // list keeps it and never reads it.
    QVariant payload;
};

inline constexpr const char* kClusterSourceName = "klaster";

// A cluster's spot as the live list takes it.
Sighting sightingFromSpot(const ClusterSpot& spot);
