// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"

#include <QString>
#include <optional>

// A cluster's address as the user writes it: "HOST:PORT" ("dxc.example.net:7300",
// "[::1]:7300").
struct ClusterAddress {
    QString host;
    quint16 port = 0;

    QString text() const;
    bool operator==(const ClusterAddress&) const = default;
};

// nullopt when there is no host, no port, or a port outside 1..65535.
std::optional<ClusterAddress> parseClusterAddress(const QString& text);

// What the "Na pasmach teraz" window remembers between runs, in a small key file of its own,
// "quorvel-cluster.ini", beside the settings file (whose nine lines are fixed by position).
struct ClusterChoice {
    QString address;           // as typed: "HOST:PORT"
    QString call;              // the call sign to log in with
    bool notifications = true; // a desktop notification for a spot worth a zone
    // The link to WSJT-X and JTDX: the UDP port they send to, the multicast group to join
    // (empty: this computer only, 127.0.0.1), and whether decodes are marked in WSJT-X.
    quint16 udpPort = 2237;
    QString multicastGroup{};
    bool highlight = true;

    bool operator==(const ClusterChoice&) const = default;
};

inline constexpr const char* kClusterChoiceFileName = "quorvel-cluster.ini";

QString clusterChoicePath(const ProgramPaths& paths);
// The choice last kept; the defaults when there is none.
ClusterChoice readClusterChoice(const ProgramPaths& paths);
// False when the file could not be written.
[[nodiscard]] bool writeClusterChoice(const ProgramPaths& paths, const ClusterChoice& choice);
