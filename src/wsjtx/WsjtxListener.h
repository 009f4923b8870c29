// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wsjtx/WsjtxClient.h"
#include "wsjtx/WsjtxDecode.h"
#include "wsjtx/WsjtxMessageWriter.h"
#include "wsjtx/WsjtxMessages.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <map>
#include <optional>

class GridZones;
class QUdpSocket;

// Datagrams passed over, by reason.
struct WsjtxDropCounts {
    long long garbage = 0;
    long long cut = 0;
    long long oversized = 0;
    long long unknownType = 0;

    long long total() const { return garbage + cut + oversized + unknownType; }
    void count(WsjtxDrop drop);
};

// Listens for WSJT-X and JTDX on a UDP port (by default 127.0.0.1:2237, their default
// target), or joins a multicast group so that several programs hear one WSJT-X. Keeps each
// client from its own datagrams, answers its Heartbeat in the agreed schema, and sends
// Reply, Replay and Highlight Callsign back to the address and port it writes from.
class WsjtxListener : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 2237;

    explicit WsjtxListener(QObject* parent = nullptr);
    ~WsjtxListener() override;

    // The grid zones decodes are described with; not owned, may be null.
    void setGridZones(const GridZones* zones) { m_zones = zones; }

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = kDefaultPort);
    // Joins `group` on `port` (any local address), on `interface` or the system's choice.
    bool listenMulticast(const QHostAddress& group, quint16 port,
                         const QNetworkInterface& interface = QNetworkInterface());
    void close();
    bool isListening() const;
    quint16 localPort() const;
    // Why the last listen failed, in Polish.
    const QString& errorString() const { return m_error; }

    const std::map<QByteArray, WsjtxClient>& clients() const { return m_clients; }
    const WsjtxClient* client(const QByteArray& id) const;

    // false when the client is not known (or, for Highlight, is not WSJT-X: JTDX reserves
    // the message type, and a program not yet known is not sent it either).
    bool sendReply(const WsjtxDecode& decode, quint8 modifiers = 0);
    bool sendReplay(const QByteArray& clientId);
    bool sendHighlight(const QByteArray& clientId, const QByteArray& call,
                       std::optional<WsjtxColor> background, std::optional<WsjtxColor> foreground,
                       bool highlightLast = false);

    long long datagramsRead() const { return m_datagrams; }
    const WsjtxDropCounts& drops() const { return m_drops; }

signals:
    void decodeReceived(const WsjtxDecode& decode);
    void statusReceived(const QByteArray& clientId);
    // The client's band activity was erased: its earlier decodes can no longer be replied to.
    void cleared(const QByteArray& clientId);
    void clientClosed(const QByteArray& clientId);
    void qsoLogged(const QByteArray& clientId, const WsjtxQsoLogged& qso);
    void adifLogged(const QByteArray& clientId, const QByteArray& adif);
    // A client appeared, went, or its program or schema became known.
    void clientsChanged();
    void datagramDropped(WsjtxDrop reason);

private:
    void onBound();
    void onReadyRead();
    void onDatagram(const QByteArray& bytes, const QHostAddress& from, quint16 port);
    void onMessage(WsjtxMessage message, const QHostAddress& from, quint16 port);
    bool sendTo(const WsjtxClient& client, const QByteArray& datagram);

    QUdpSocket* m_socket;
    const GridZones* m_zones = nullptr;
    std::map<QByteArray, WsjtxClient> m_clients;
    WsjtxDropCounts m_drops;
    long long m_datagrams = 0;
    QString m_error;
};
