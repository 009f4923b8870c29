// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxListener.h"

#include "wsjtx/WsjtxMessageReader.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>

// Receives datagrams on one UDP socket and turns them into signals: onReadyRead empties the queue,
// onDatagram parses and counts the drops, and onMessage updates the client's entry before
// announcing the message. The entries in m_clients are shared with the send methods, which look up
// where to write and in which schema, so a program must have been heard before it can be sent
// anything. Closing or listening anew forgets the clients but keeps the counts.
void WsjtxDropCounts::count(WsjtxDrop drop) {
    switch (drop) {
    case WsjtxDrop::Garbage:
        ++garbage;
        break;
    case WsjtxDrop::Cut:
        ++cut;
        break;
    case WsjtxDrop::Oversized:
        ++oversized;
        break;
    case WsjtxDrop::UnknownType:
        ++unknownType;
        break;
    }
}

// The socket is a child of the listener, which deletes it.
WsjtxListener::WsjtxListener(QObject* parent) : QObject(parent), m_socket(new QUdpSocket(this)) {
    connect(m_socket, &QUdpSocket::readyRead, this, &WsjtxListener::onReadyRead);
}

WsjtxListener::~WsjtxListener() = default;

bool WsjtxListener::listen(const QHostAddress& address, quint16 port) {
    // Frees the socket for a new bind and forgets the clients of the old one, even if the bind
    // below then fails.
    close();
    if (!m_socket->bind(address, port)) {
        m_error = QStringLiteral("Nie można nasłuchiwać na %1:%2 (%3).")
                      .arg(address.toString())
                      .arg(port)
                      .arg(m_socket->errorString());
        return false;
    }
    onBound();
    return true;
}

bool WsjtxListener::listenMulticast(const QHostAddress& group, quint16 port,
                                    const QNetworkInterface& interface) {
    close();
    if (!group.isMulticast()) {
        m_error = QStringLiteral("%1 nie jest adresem grupy multicast.").arg(group.toString());
        return false;
    }
    // The socket must be bound in the group's own address family; an IPv4 group cannot be joined
    // from a dual-mode or IPv6 socket.
    const QHostAddress any = group.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QHostAddress(QHostAddress::AnyIPv6)
                                 : QHostAddress(QHostAddress::AnyIPv4);
    // Other programs may listen to the same group and port.
    const bool bound =
        m_socket->bind(any, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    // The join is tried only after a successful bind, so `joined` is false for either failure and
    // one error path serves both.
    const bool joined =
        bound && (interface.isValid() ? m_socket->joinMulticastGroup(group, interface)
                                      : m_socket->joinMulticastGroup(group));
    if (!joined) {
        m_error = QStringLiteral("Nie można dołączyć do grupy %1 na porcie %2 (%3).")
                      .arg(group.toString())
                      .arg(port)
                      .arg(m_socket->errorString());
        // The bind may have succeeded where the join failed, so the port is released; the error
        // text is taken first, as closing resets it.
        m_socket->close();
        return false;
    }
    onBound();
    return true;
}

// Runs after each successful bind, since the buffer option needs an open socket and does not carry
// over to the next one.
void WsjtxListener::onBound() {
    m_error.clear();
    // WSJT-X sends the decodes of a period at once; room for a few hundred of them (as far
    // as the system allows).
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
}

void WsjtxListener::close() {
    m_socket->close();
    // Signals only when there was a client to forget, so closing an idle listener is silent.
    if (!m_clients.empty()) {
        m_clients.clear();
        emit clientsChanged();
    }
}

bool WsjtxListener::isListening() const {
    return m_socket->state() == QAbstractSocket::BoundState;
}

quint16 WsjtxListener::localPort() const {
    return m_socket->localPort();
}

// The pointer leads into m_clients: other clients coming and going leave it valid, but it dangles
// once this client sends Close or the listener closes.
const WsjtxClient* WsjtxListener::client(const QByteArray& id) const {
    const auto found = m_clients.find(id);
    return found == m_clients.end() ? nullptr : &found->second;
}

void WsjtxListener::onReadyRead() {
    // Reads until the queue is empty, because readyRead is not emitted again while a datagram is
    // left waiting.
    while (m_socket->hasPendingDatagrams()) {
        // A datagram too large for the link is taken whole (so that it leaves the queue)
        // and passed over unread.
        const qint64 size = m_socket->pendingDatagramSize();
        const QNetworkDatagram datagram = m_socket->receiveDatagram(size > 0 ? size : 0);
        ++m_datagrams;
        onDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void WsjtxListener::onDatagram(const QByteArray& bytes, const QHostAddress& from, quint16 port) {
    WsjtxReadResult result = readWsjtxMessage(bytes);
    // A dropped datagram returns before onMessage, so it neither creates a client nor refreshes
    // the address of a known one.
    if (const WsjtxDrop* drop = std::get_if<WsjtxDrop>(&result)) {
        m_drops.count(*drop);
        emit datagramDropped(*drop);
        return;
    }
    onMessage(std::move(std::get<WsjtxMessage>(result)), from, port);
}

void WsjtxListener::onMessage(WsjtxMessage message, const QHostAddress& from, quint16 port) {
    // Asked before the next line, whose operator[] inserts the missing client.
    const bool isNew = !m_clients.contains(message.id);
    WsjtxClient& client = m_clients[message.id];
    client.id = message.id;
    // Taken from every message, so a program restarted on another port gets its answers there from
    // its first datagram on.
    client.address = from;
    client.port = port;
    client.lastDatagramUtc = QDateTime::currentDateTimeUtc();
    bool changed = isNew;

    if (const auto* heartbeat = std::get_if<WsjtxHeartbeat>(&message.payload)) {
        // The highest schema both sides read; never more than the client's.
        const quint32 schema = std::clamp(heartbeat->maxSchema, kWsjtxMinSchema, kWsjtxMaxSchema);
        const WsjtxProgram program = programOfHeartbeat(message.id, *heartbeat);
        // Compared before the new values are stored; a repeated Heartbeat with the same schema and
        // program raises no signal.
        changed = changed || schema != client.schema || program != client.program;
        client.schema = schema;
        client.program = program;
        client.version = heartbeat->version;
        // Addressed to the client's own id, which is the key it answers to.
        sendTo(client, writeWsjtxHeartbeat(client.id, schema, schema,
                                           QByteArrayLiteral(QUORVEL_VERSION), QByteArray("")));
    }
    // Emitted ahead of the message's own signal, so that a receiver learns of a new client before
    // its first decode or status.
    if (changed)
        emit clientsChanged();

    // The reader fills the payload to match the type, which the std::get calls rely on. Heartbeat
    // was dealt with above and falls to the default.
    switch (message.type) {
    case WsjtxType::Status:
        // Stored before the signal, so a slot that asks for the client sees the new status; later
        // decodes take their dial frequency from it.
        client.lastStatus = std::get<WsjtxStatus>(message.payload);
        emit statusReceived(client.id);
        break;
    case WsjtxType::Decode:
        emit decodeReceived(
            describeDecode(client, std::get<WsjtxDecodeFields>(message.payload), m_zones));
        break;
    case WsjtxType::Clear:
        emit cleared(client.id);
        break;
    case WsjtxType::QsoLogged:
        emit qsoLogged(client.id, std::get<WsjtxQsoLogged>(message.payload));
        break;
    case WsjtxType::LoggedAdif:
        emit adifLogged(client.id, std::get<WsjtxLoggedAdif>(message.payload).adif);
        break;
    case WsjtxType::Close: {
        // Copied because erasing destroys `client` and its id, while the signals still need the
        // id. Slots find the client already gone.
        const QByteArray id = client.id;
        m_clients.erase(id);
        emit clientClosed(id);
        emit clientsChanged();
        break;
    }
    default:
        break;
    }
}

// True means the whole datagram was handed to the system, not that the program received it.
bool WsjtxListener::sendTo(const WsjtxClient& client, const QByteArray& datagram) {
    return m_socket->writeDatagram(datagram, client.address, client.port) == datagram.size();
}

bool WsjtxListener::sendReply(const WsjtxDecode& decode, quint8 modifiers) {
    const WsjtxClient* target = client(decode.clientId);
    if (target == nullptr)
        return false;
    // Sends the decode's fields as they were received, with the client's present address, schema
    // and program rather than those at the time of the decode.
    return sendTo(*target, writeWsjtxReply(target->id, target->schema, decode.fields, modifiers,
                                           target->program));
}

bool WsjtxListener::sendReplay(const QByteArray& clientId) {
    const WsjtxClient* target = client(clientId);
    return target != nullptr && sendTo(*target, writeWsjtxReplay(target->id, target->schema));
}

bool WsjtxListener::sendHighlight(const QByteArray& clientId, const QByteArray& call,
                                  std::optional<WsjtxColor> background,
                                  std::optional<WsjtxColor> foreground, bool highlightLast) {
    const WsjtxClient* target = client(clientId);
    // Unknown is refused too, so highlights start only after a Heartbeat has shown the program to
    // be WSJT-X.
    if (target == nullptr || target->program != WsjtxProgram::WsjtX)
        return false;
    return sendTo(*target, writeWsjtxHighlight(target->id, target->schema, call, background,
                                               foreground, highlightLast));
}
