// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/DecodeHighlighter.h"

#include "cluster/client/SpotWatch.h"
#include "wsjtx/WsjtxListener.h"
#include "wsjtx/WsjtxSource.h"

#include <algorithm>

HighlightMark highlightMarkOf(const SpotValue& value) {
    if (value.fills(SlotKind::Zone))
        return HighlightMark::Zone;
    return value.fills(SlotKind::Entity) ? HighlightMark::Entity : HighlightMark::None;
}

DecodeHighlighter::DecodeHighlighter(WsjtxListener& listener, SpotWatch& watch, QObject* parent)
    : QObject(parent), m_listener(listener), m_watch(watch) {
    connect(
        &watch, &SpotWatch::judged, this,
        [this](const Sighting& sighting, const SpotValue& value) { onJudged(sighting, value); });
    connect(&watch, &SpotWatch::rejudged, this, &DecodeHighlighter::recheck);
    // A Status comes every few seconds; only a move to another band changes the marks.
    connect(&listener, &WsjtxListener::statusReceived, this, [this](const QByteArray& clientId) {
        const WsjtxClient* client = m_listener.client(clientId);
        const Band band = client && client->lastStatus
                              ? spotBand(double(client->lastStatus->dialFrequencyHz) / 1000)
                              : Band(0);
        const auto [at, added] = m_bands.try_emplace(clientId, band);
        if (!added && at->second == band)
            return;
        at->second = band;
        recheck();
    });
    // A program known from its Heartbeat at last gets the marks it could not be sent.
    connect(&listener, &WsjtxListener::clientsChanged, this, &DecodeHighlighter::recheck);
    // A program gone took its marks with it.
    connect(&listener, &WsjtxListener::clientClosed, this, [this](const QByteArray& clientId) {
        std::erase_if(m_marked, [&](const auto& entry) { return entry.first.first == clientId; });
        m_bands.erase(clientId);
    });
}

void DecodeHighlighter::setEnabled(bool enabled) {
    if (!enabled)
        clearAll();
    m_enabled = enabled;
}

void DecodeHighlighter::clearAll() {
    for (const auto& [key, marked] : m_marked)
        if (marked.mark != HighlightMark::None)
            (void)send(key, HighlightMark::None);
    m_marked.clear();
}

size_t DecodeHighlighter::markedCount() const {
    return size_t(std::count_if(m_marked.begin(), m_marked.end(), [](const auto& entry) {
        return entry.second.mark != HighlightMark::None;
    }));
}

HighlightMark DecodeHighlighter::markNow(const Sighting& sighting, const SpotValue& value) const {
    const std::optional<WsjtxDecode> decode = decodeOf(sighting);
    if (!decode)
        return HighlightMark::None;
    const WsjtxClient* client = m_listener.client(decode->clientId);
    if (client == nullptr || !client->lastStatus)
        return HighlightMark::None;
    // Only the band the program listens on now: a mark is for its band activity window.
    const Band current = spotBand(double(client->lastStatus->dialFrequencyHz) / 1000);
    return value.band == current ? highlightMarkOf(value) : HighlightMark::None;
}

void DecodeHighlighter::onJudged(const Sighting& sighting, const SpotValue& value) {
    if (!m_enabled)
        return;
    const std::optional<WsjtxDecode> decode = decodeOf(sighting);
    if (!decode)
        return;
    apply({decode->clientId, sighting.call}, sighting, markNow(sighting, value));
}

void DecodeHighlighter::recheck() {
    if (!m_enabled)
        return;
    std::vector<std::pair<Key, Sighting>> marked;
    for (const auto& [key, entry] : m_marked)
        marked.emplace_back(key, entry.sighting);
    for (const auto& [key, sighting] : marked)
        apply(key, sighting, markNow(sighting, m_watch.valueNow(sighting)));
}

void DecodeHighlighter::apply(const Key& key, const Sighting& sighting, HighlightMark mark) {
    const auto found = m_marked.find(key);
    const HighlightMark before = found == m_marked.end() ? HighlightMark::None : found->second.mark;
    // A mark that could not be sent (the program not yet known from its Heartbeat) is kept
    // as not sent, and tried again when the program becomes known.
    if (mark != before && !send(key, mark))
        mark = HighlightMark::None;
    // Calls not marked are kept too, so that an undo marks them again; a busy band for
    // hours stays well within this many.
    constexpr size_t kMaxKept = 5000;
    if (m_marked.size() >= kMaxKept && found == m_marked.end())
        std::erase_if(m_marked,
                      [](const auto& entry) { return entry.second.mark == HighlightMark::None; });
    m_marked[key] = {sighting, mark};
}

bool DecodeHighlighter::send(const Key& key, HighlightMark mark) {
    const QByteArray call = QByteArray::fromStdString(key.second);
    switch (mark) {
    case HighlightMark::Zone:
        return m_listener.sendHighlight(key.first, call, kZoneBackground, kHighlightText);
    case HighlightMark::Entity:
        return m_listener.sendHighlight(key.first, call, kEntityBackground, kHighlightText);
    case HighlightMark::None:
        break;
    }
    return m_listener.sendHighlight(key.first, call, std::nullopt, std::nullopt);
}
