// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/client/SpotWatch.h"

#include "countryfile/CountryFile.h"

#include <algorithm>

// Joins the cluster client, the judge and the store. Cluster spots and added sources all end in
// take(), which judges a sighting, stores it with its place and value, and emits the result.
// prepare() renews both places and values of what is kept, tableChanged() only the values. The
// store's times all come from the one monotonic clock started here. Worked contacts sit in a list
// of their own and change neither the log nor the store.
SpotWatch::SpotWatch(const LogTable& table, QObject* parent) : QObject(parent), m_table(table) {
    m_clock.start();
    connect(&m_cluster, &ClusterClient::spotReceived, this,
            [this](const ClusterSpot& spot) { take(sightingFromSpot(spot)); });
}

// Members die in reverse order, the store and the judge before the client, so its signals must be
// cut off first.
SpotWatch::~SpotWatch() {
    m_cluster.disconnect(this);
}

void SpotWatch::prepare(const QString& namedCountryFile, const ProgramPaths& paths) {
    SpotJudge judge(CountryFile::load(requireCountryFile(namedCountryFile, paths)),
                    LoadEntityKeys(paths.templatePath()));
    judge.readLog(m_table);
    // Whatever throws does so above, while the new judge is still a local.
    m_judge.emplace(std::move(judge));
    m_store.placeAgain([this](const Sighting& sighting) { return m_judge->place(sighting); });
    // Values follow from places, so they are judged after the placing.
    tableChanged();
}

void SpotWatch::addSource(SightingSource& source) {
    connect(&source, &SightingSource::sighted, this, &SpotWatch::take);
}

void SpotWatch::take(const Sighting& sighting) {
    if (!m_judge)
        return;
    SpotPlace place = m_judge->place(sighting);
    // Judged before the place is moved into the store.
    const SpotValue value = m_judge->value(place, m_table);
    // One that can never add points is not kept, and never heard before.
    const bool isNew =
        !place.canAddPoints() || m_store.add(sighting, std::move(place), now(), value);
    emit judged(sighting, value, isNew);
    emit changed();
}

void SpotWatch::tableChanged() {
    if (!m_judge)
        return;
    // Another log may bring other row labels: the entity rows are read again.
    m_judge->readLog(m_table);
    // Places are left alone: they do not depend on the log.
    m_store.valueAgain([this](const SpotPlace& place) { return m_judge->value(place, m_table); });
    emit rejudged();
    emit changed();
}

SpotValue SpotWatch::valueNow(const Sighting& sighting) const {
    return m_judge ? m_judge->value(m_judge->place(sighting), m_table) : SpotValue{};
}

// No frequency is copied, so the band has to come from the contact.
SpotValue SpotWatch::valueNow(const WorkedContact& contact) const {
    Sighting sighting;
    sighting.source = contact.source;
    sighting.call = contact.call;
    sighting.band = contact.band;
    sighting.zonesFromGrid = contact.zonesFromGrid;
    return valueNow(sighting);
}

void SpotWatch::forget(const std::function<bool(const Sighting&)>& drop) {
    const size_t before = m_store.size();
    m_store.removeIf([&drop](const StoredSpot& stored) { return drop(stored.sighting); });
    if (m_store.size() != before)
        emit changed();
}

bool SpotWatch::noteWorked(WorkedContact contact) {
    // A session's contacts are few; a program that floods the link is held at this many.
    constexpr size_t kMaxWorked = 10000;
    // WSJT-X tells one contact twice (QSO Logged, Logged ADIF), the second maybe without
    // the grid the first had.
    const auto sameContact = [&contact](const WorkedContact& noted) {
        return noted.call == contact.call && noted.band == contact.band &&
               noted.timeOff == contact.timeOff;
    };
    // The same call and band with another end time is a new contact; of two equal ones the first
    // noted stays.
    if (contact.call.empty() || std::any_of(m_worked.begin(), m_worked.end(), sameContact))
        return false;
    // Looked up now, because the sighting may have left the store later.
    if (contact.zonesFromGrid.empty())
        contact.zonesFromGrid = heardZones(contact.call, contact.band);
    // When full, the oldest contact makes room.
    if (m_worked.size() >= kMaxWorked)
        m_worked.erase(m_worked.begin());
    m_worked.push_back(std::move(contact));
    emit worked(m_worked.back());
    emit changed();
    return true;
}

// Compares the placed band, since a sighting's own may be 0, as a cluster spot's is.
std::vector<GridZone> SpotWatch::heardZones(const std::string& call, Band band) const {
    for (const StoredSpot& stored : m_store.spots())
        if (stored.sighting.call == call && stored.place.band == band)
            return stored.sighting.zonesFromGrid;
    return {};
}

bool SpotWatch::isWorked(const std::string& call, Band band) const {
    return std::any_of(m_worked.begin(), m_worked.end(), [&](const WorkedContact& contact) {
        return contact.call == call && contact.band == band;
    });
}

// Trims by age first, as otherwise only add() does. The pointers lead into the store and hold only
// until it drops or replaces those sightings, so use them before the next one is taken.
std::vector<const StoredSpot*> SpotWatch::addingRows() {
    m_store.dropOld(now());
    std::vector<const StoredSpot*> rows;
    for (const StoredSpot& stored : m_store.spots())
        if (stored.value.addsPoints())
            rows.push_back(&stored);
    return rows;
}
