// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/Sighting.h"
#include "cluster/WorkedContact.h"
#include "cluster/client/SightingSource.h"
#include "core/ProgramPaths.h"
#include "wsjtx/GridZones.h"
#include "wsjtx/WsjtxDecode.h"
#include "wsjtx/WsjtxListener.h"

#include <QByteArray>
#include <optional>

class SpotWatch;

inline constexpr const char* kGridZonesFileName = "cq-zones.geojson";

// The decodes of WSJT-X and JTDX as sightings of the live list: the station that transmits,
// its grid and the grid's zones, the band of the client's dial frequency, and the decode's
// fields as received in the payload, for a Reply. The source owns its listener.
class WsjtxSource : public SightingSource {
    Q_OBJECT
public:
    explicit WsjtxSource(QObject* parent = nullptr);

    // The zone outlines the grids are read against; without them a grid gives no zone.
    void setGridZones(GridZones zones);
    // The outlines of the program directory (kGridZonesFileName); none there is no error, a
    // file that cannot be read throws QuorvelError.
    void loadGridZones(const ProgramPaths& paths);
    WsjtxListener& listener() { return m_listener; }
    const WsjtxListener& listener() const { return m_listener; }

    // The watch takes this source's decodes, forgets those of a program that erased its band
    // activity (they can no longer be answered) or closed, and notes the contacts it logged.
    void attachTo(SpotWatch& watch);

signals:
    // The decodes of this client can no longer be answered.
    void withdrawn(const QByteArray& clientId);
    void logged(const WorkedContact& contact);

private:
    void onDecode(const WsjtxDecode& decode);
    void onQsoLogged(const QByteArray& clientId, const WsjtxQsoLogged& qso);
    void onAdifLogged(const QByteArray& clientId, const QByteArray& adif);
    QString sourceName(const QByteArray& clientId) const;

    std::vector<GridZone> zonesOfLoggedGrid(const std::string& grid) const;

    WsjtxListener m_listener;
    std::optional<GridZones> m_zones;
};

// A decode as the live list takes it; nullopt for a message that names no station.
std::optional<Sighting> sightingFromDecode(const WsjtxDecode& decode);
// The decode a sighting came from, when it came from one.
std::optional<WsjtxDecode> decodeOf(const Sighting& sighting);
// "FT8" for the mode a decode gives ("~"), else the text as it came.
QString decodeModeName(const QByteArray& mode);
// The contact of a QSO Logged, and of a Logged ADIF record (nullopt without a call or a band
// of the five).
WorkedContact workedFromQso(const WsjtxQsoLogged& qso, const QString& source);
std::optional<WorkedContact> workedFromAdif(const QByteArray& adif, const QString& source);
