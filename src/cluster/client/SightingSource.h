// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/Sighting.h"

#include <QObject>

// A source of sightings for the live list besides the cluster connection the list owns: the
// decodes of a digital-mode program, for one. A source emits `sighted` for each station it
// hears, on the thread of the SpotWatch it was added to; the watch judges, keeps and lists
// them with the cluster's spots. The source stays the owner of its connection and of whatever
// it puts in a sighting's payload.
class SightingSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void sighted(const Sighting& sighting);
};
