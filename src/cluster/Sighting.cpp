// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/Sighting.h"

// Copies a cluster spot into the common sighting value; band stays 0, so the judge derives it from
// the frequency.
Sighting sightingFromSpot(const ClusterSpot& spot) {
    Sighting sighting;
    sighting.source = QString::fromLatin1(kClusterSourceName);
    sighting.time = spot.time;
    sighting.call = spot.call;
    sighting.frequencyKhz = spot.frequencyKhz;
    sighting.comment = spot.comment;
    sighting.spotter = spot.spotter;
    return sighting;
}
