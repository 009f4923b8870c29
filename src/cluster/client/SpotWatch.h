// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/Sighting.h"
#include "cluster/SpotJudge.h"
#include "cluster/SpotStore.h"
#include "cluster/WorkedContact.h"
#include "cluster/client/ClusterClient.h"
#include "cluster/client/SightingSource.h"
#include "core/LogTable.h"
#include "core/ProgramPaths.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

// The live list of stations on the air that would add points to the open log: the one owner
// of the cluster connection, the judge and the store, for the window and the command line
// alike.
//
// Sightings come from the cluster client the watch owns (cluster()), from any SightingSource
// added with addSource (its `sighted` signal), or straight through take(). Each is judged at
// once against the log: `judged` tells every one of them; one that could add points is kept
// (one per call and band, the newest) for the store's hours, and `changed` tells that the
// rows may differ. When the log's table changes, tableChanged() judges every kept sighting
// again, so a slot filled drops its stations from the rows and an undo brings them back.
class SpotWatch : public QObject {
    Q_OBJECT
public:
    // `table` is the open log's, read whenever a sighting is judged; it outlives the watch.
    explicit SpotWatch(const LogTable& table, QObject* parent = nullptr);
    ~SpotWatch() override;

    // Loads the judge: the country file by the lookup's rule (`namedCountryFile`, else the
    // usual places), the template's entity numbers. Sightings already kept are placed again.
    // No country file, or one that cannot be read, throws QuorvelError and keeps the judge
    // there was.
    void prepare(const QString& namedCountryFile, const ProgramPaths& paths);
    bool isPrepared() const { return m_judge.has_value(); }

    ClusterClient& cluster() { return m_cluster; }
    const ClusterClient& cluster() const { return m_cluster; }
    // The watch takes what `source` sights for as long as both live.
    void addSource(SightingSource& source);

    // Judges a sighting against the log and keeps it when it could add points. Before
    // prepare() nothing can be judged and the sighting is passed over.
    void take(const Sighting& sighting);
    // The log's table changed (cells, or another log was opened).
    void tableChanged();
    // What a sighting would add to the log now (nothing before prepare()).
    SpotValue valueNow(const Sighting& sighting) const;
    // The empty slots a worked contact would fill once confirmed.
    SpotValue valueNow(const WorkedContact& contact) const;
    // Forgets the kept sightings `drop` returns true for (a source that can no longer stand
    // behind them: a program that cleared its decodes or closed).
    void forget(const std::function<bool(const Sighting&)>& drop);

    // A contact logged by the operator's program in this session, kept until the program ends
    // and never written to the log; false when the same one was already noted. Logged without
    // a grid, it takes the zones of the grid the station was heard with.
    bool noteWorked(WorkedContact contact);
    const std::vector<WorkedContact>& workedContacts() const { return m_worked; }
    bool isWorked(const std::string& call, Band band) const;

    // The kept sightings that add points now, newest first.
    std::vector<const StoredSpot*> addingRows();
    // Everything kept, adding points or not (their slots may be filled now).
    const SpotStore& store() const { return m_store; }

signals:
    // Every sighting judged: `value` empty when it adds nothing; `isNew` when no sighting
    // of that call on that band was kept.
    void judged(const Sighting& sighting, const SpotValue& value, bool isNew);
    // The rows may have changed.
    void changed();
    // Every kept sighting was judged again against a changed table.
    void rejudged();
    // A contact was noted as worked.
    void worked(const WorkedContact& contact);

private:
    std::int64_t now() const { return m_clock.elapsed(); }
    // The grid zones of the kept sighting of that call on that band, if any.
    std::vector<GridZone> heardZones(const std::string& call, Band band) const;

    const LogTable& m_table;
    ClusterClient m_cluster;
    std::optional<SpotJudge> m_judge;
    SpotStore m_store;
    std::vector<WorkedContact> m_worked;
    QElapsedTimer m_clock; // the store's time
};
