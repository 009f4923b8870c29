// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/ClusterChoiceStore.h"

#include "core/PreferenceFile.h"

namespace {

// Turns cluster addresses into text and back, and keeps the user's cluster and WSJT-X choices in a
// preference file. Reading and writing share these keys, so renaming one loses the value saved
// under the old name. The address is stored as plain text and is not checked here; only the UDP
// port is checked on reading.
const QString kAddressKey = QStringLiteral("cluster/address");
const QString kCallKey = QStringLiteral("cluster/call");
const QString kNotificationsKey = QStringLiteral("cluster/notifications");
const QString kUdpPortKey = QStringLiteral("wsjtx/port");
const QString kMulticastGroupKey = QStringLiteral("wsjtx/group");
const QString kHighlightKey = QStringLiteral("wsjtx/highlight");

} // namespace

// An IPv6 host gets its brackets back, so that the last colon is again the one before the port:
// "::1" and 7300 give "[::1]:7300".
QString ClusterAddress::text() const {
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return shownHost + u':' + QString::number(port);
}

std::optional<ClusterAddress> parseClusterAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    // The last colon separates the port, as an IPv6 host has colons of its own. Both no colon (-1)
    // and an empty host (0) are refused.
    const qsizetype colon = trimmed.lastIndexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    QString host = trimmed.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool isNumber = false;
    // Read as a wide number and narrowed only after the range check: 70000 cut to 16 bits would
    // pass as port 4464.
    const uint port = trimmed.mid(colon + 1).toUInt(&isNumber);
    if (host.isEmpty() || host.contains(u' ') || !isNumber || port == 0 || port > 65535)
        return std::nullopt;
    return ClusterAddress{host, quint16(port)};
}

QString clusterChoicePath(const ProgramPaths& paths) {
    return PreferenceFile::pathFor(paths, kClusterChoiceFileName);
}

ClusterChoice readClusterChoice(const ProgramPaths& paths) {
    const PreferenceFile store(paths, kClusterChoiceFileName);
    ClusterChoice choice;
    choice.address = store.value(kAddressKey).toString();
    choice.call = store.value(kCallKey).toString();
    choice.notifications = store.value(kNotificationsKey, true).toBool();
    const uint port = store.value(kUdpPortKey, choice.udpPort).toUInt();
    // A port that is not a number reads as 0, so it keeps the default 2237, as does one out of
    // range.
    if (port >= 1 && port <= 65535)
        choice.udpPort = quint16(port);
    choice.multicastGroup = store.value(kMulticastGroupKey).toString();
    choice.highlight = store.value(kHighlightKey, true).toBool();
    return choice;
}

bool writeClusterChoice(const ProgramPaths& paths, const ClusterChoice& choice) {
    PreferenceFile store(paths, kClusterChoiceFileName);
    store.setValue(kAddressKey, choice.address);
    store.setValue(kCallKey, choice.call);
    store.setValue(kNotificationsKey, choice.notifications);
    store.setValue(kUdpPortKey, choice.udpPort);
    store.setValue(kMulticastGroupKey, choice.multicastGroup);
    store.setValue(kHighlightKey, choice.highlight);
    return store.commit();
}
