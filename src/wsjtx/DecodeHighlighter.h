// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/Sighting.h"
#include "cluster/SpotJudge.h"
#include "wsjtx/WsjtxMessageWriter.h"

#include <QByteArray>
#include <QObject>
#include <map>
#include <optional>
#include <string>
#include <utility>

class SpotWatch;
class WsjtxListener;

// How a decoded call is marked in WSJT-X's band activity window.
enum class HighlightMark { None, Zone, Entity };

// A zone (one of the zones the grid allows counts) or only an entity on the band the client
// listens on now; None for anything else.
HighlightMark highlightMarkOf(const SpotValue& value);

// Both marks are dark with white text: they stand out on WSJT-X's light band activity window
// and are read at AAA contrast (8.8:1 and 8.6:1). Red against teal blue stays two colours for
// the common forms of colour blindness too.
inline constexpr WsjtxColor kZoneBackground{155, 0, 0};
inline constexpr WsjtxColor kEntityBackground{0, 83, 107};
inline constexpr WsjtxColor kHighlightText{255, 255, 255};

// Marks in WSJT-X the decoded stations that would add points on the band it listens on now,
// and takes each mark back (an invalid colour) as soon as its slot is filled, the program moves
// to another band, or highlighting is turned off. It follows the watch: every decode judged,
// and every judgement again after the log's table changed. JTDX reserves the message and is
// never sent it.
class DecodeHighlighter : public QObject {
    Q_OBJECT
public:
    DecodeHighlighter(WsjtxListener& listener, SpotWatch& watch, QObject* parent = nullptr);

    // Off takes back every mark sent.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Takes back every mark sent (before the link is closed).
    void clearAll();
    // The calls marked now.
    size_t markedCount() const;

private:
    struct Marked {
        Sighting sighting;
        HighlightMark mark = HighlightMark::None;
    };
    using Key = std::pair<QByteArray, std::string>;

    void onJudged(const Sighting& sighting, const SpotValue& value);
    void recheck();
    HighlightMark markNow(const Sighting& sighting, const SpotValue& value) const;
    void apply(const Key& key, const Sighting& sighting, HighlightMark mark);
    bool send(const Key& key, HighlightMark mark);

    WsjtxListener& m_listener;
    SpotWatch& m_watch;
    bool m_enabled = true;
    // Every call decoded by each client, with its last decode and the mark it has now.
    std::map<Key, Marked> m_marked;
    std::map<QByteArray, Band> m_bands; // each client's band as last seen
};
