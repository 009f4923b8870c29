// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/client/ClusterClient.h"

#include "cluster/ClusterLogin.h"

#include <QTcpSocket>
#include <algorithm>

namespace {

// Qt's own buffer is kept small: what it holds is read and cut into lines at once, and a
// flood waits in the kernel instead of in this program.
constexpr qint64 kSocketBufferSize = 64 * 1024;

} // namespace

// Runs a cluster session as a state machine over one socket and its timers. start() and the retry
// timer enter connectNow(); once connected, onReadyRead() feeds the line reader, whose lines reach
// onLine(), which answers the prompt or emits a spot. Errors, closures and the connect timeout all
// meet in onConnectionLost(), which either schedules the next attempt or stops. It acts only while
// connecting or connected, so the second signal of one failure is passed over.
QString clusterSocketErrorText(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("serwer odmówił połączenia");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("serwer zamknął połączenie");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("nie znaleziono serwera o tej nazwie");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("serwer nie odpowiada");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("błąd sieci");
    default:
        return QStringLiteral("błąd połączenia");
    }
}

ClusterClient::ClusterClient(QObject* parent)
    : QObject(parent), m_socket(new QTcpSocket(this)), m_buffer(size_t(kSocketBufferSize)) {
    m_socket->setReadBufferSize(kSocketBufferSize);
    m_retryTimer.setSingleShot(true);
    m_connectTimer.setSingleShot(true);
    m_tickTimer.setInterval(1000);
    connect(&m_retryTimer, &QTimer::timeout, this, &ClusterClient::connectNow);
    // Emitted every second of a wait, so that a shown countdown follows secondsToRetry().
    connect(&m_tickTimer, &QTimer::timeout, this, &ClusterClient::statusChanged);
    // An attempt that takes too long is ended here and reported the same way as a socket error.
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        m_socket->abort();
        onConnectionLost(clusterSocketErrorText(QAbstractSocket::SocketTimeoutError));
    });
    connect(m_socket, &QTcpSocket::connected, this, &ClusterClient::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &ClusterClient::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        onConnectionLost(clusterSocketErrorText(error));
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        onConnectionLost(clusterSocketErrorText(QAbstractSocket::RemoteHostClosedError));
    });
}

// The socket is a child, deleted by QObject's destructor after this class's own members are gone;
// a slot run then would use them.
ClusterClient::~ClusterClient() {
    // Nothing is reported any more while the socket goes away with this object.
    m_socket->disconnect(this);
}

// Keeps 1 <= first <= longest: pauses of 5000 and 1000 both become 5000.
void ClusterClient::setRetryPauses(int firstMs, int longestMs) {
    m_firstPauseMs = std::max(1, firstMs);
    m_longestPauseMs = std::max(m_firstPauseMs, longestMs);
    m_pauseMs = m_firstPauseMs;
}

// A refused start leaves a running session as it was; an accepted one ends it first.
bool ClusterClient::start(const ClusterAddress& address, const QString& call) {
    if (!isAcceptableLoginCall(call) || address.host.isEmpty() || address.port == 0)
        return false;
    stop();
    m_address = address;
    m_call = call.toUpper().toLatin1();
    m_pauseMs = m_firstPauseMs;
    m_lastError.clear();
    connectNow();
    return true;
}

// Emits statusChanged() but not finished(), which is kept for a connection that ended by itself.
void ClusterClient::stop() {
    m_retryTimer.stop();
    m_tickTimer.stop();
    m_connectTimer.stop();
    // The socket's signals while it closes are not a lost connection.
    m_state = State::Stopped;
    m_socket->abort();
    m_reader.reset();
    m_lastError.clear();
    emit statusChanged();
}

void ClusterClient::connectNow() {
    m_tickTimer.stop();
    m_reader.reset();
    m_loggedIn = false;
    // Comes before the state turns to Connecting: in Stopped or Waiting, a signal from closing the
    // old socket is not taken for a new loss.
    m_socket->abort();
    setState(State::Connecting);
    m_connectTimer.start(m_connectTimeoutMs);
    m_socket->connectToHost(m_address.host, m_address.port);
}

// The retry pause is not reset here: a server that accepts and drops at once still meets growing
// pauses.
void ClusterClient::onConnected() {
    m_connectTimer.stop();
    m_lastError.clear();
    setState(State::Connected);
}

void ClusterClient::onReadyRead() {
    // The state is checked on every turn because a receiver of spotReceived may call stop().
    while (m_state == State::Connected && m_socket->bytesAvailable() > 0) {
        const qint64 read = m_socket->read(m_buffer.data(), qint64(m_buffer.size()));
        if (read <= 0)
            break;
        m_reader.feed(std::string_view(m_buffer.data(), size_t(read)),
                      [this](std::string_view line) { onLine(line); });
        // The prompt ends without a line end: it waits in the line begun, and what the node
        // writes after the answer starts a line of its own.
        if (!m_loggedIn && m_state == State::Connected && isLoginPrompt(m_reader.pending())) {
            m_reader.dropPending();
            // Set by whichever path answers first, here or in onLine(), so the call is sent once
            // per connection.
            m_loggedIn = true;
            m_socket->write(m_call + "\r\n");
        }
    }
}

void ClusterClient::onLine(std::string_view line) {
    // One block can hold many lines: after a receiver stops the client, the rest of the block is
    // ignored.
    if (m_state != State::Connected)
        return;
    // The prompt can also arrive as a complete line. Answering it returns early, so it does not
    // reset the pause.
    if (!m_loggedIn && isLoginPrompt(line)) {
        m_loggedIn = true;
        m_socket->write(m_call + "\r\n");
        return;
    }
    // A session that delivers lines works: the next drop starts with a short pause again.
    m_pauseMs = m_firstPauseMs;
    if (std::optional<ClusterSpot> spot = parseSpotLine(line))
        emit spotReceived(*spot);
}

void ClusterClient::onConnectionLost(const QString& reason) {
    if (m_state != State::Connecting && m_state != State::Connected)
        return;
    m_connectTimer.stop();
    m_lastError = reason;
    if (!m_reconnecting) {
        // The state is Stopped before finished() goes out, and m_lastError stays for statusText().
        setState(State::Stopped);
        emit finished();
        return;
    }
    // This wait uses the current pause and the doubled one is kept for the next: by default 2, 4,
    // 8 seconds and so on to 256, then 300.
    m_currentPauseMs = m_pauseMs;
    m_pauseMs = std::min(m_pauseMs * 2, m_longestPauseMs);
    // Started before setState(), whose listeners may ask for secondsToRetry() at once.
    m_waitingSince.start();
    m_retryTimer.start(m_currentPauseMs);
    m_tickTimer.start();
    setState(State::Waiting);
}

void ClusterClient::setState(State state) {
    m_state = state;
    emit statusChanged();
}

int ClusterClient::secondsToRetry() const {
    if (m_state != State::Waiting)
        return 0;
    const qint64 left = std::max<qint64>(0, m_currentPauseMs - m_waitingSince.elapsed());
    // Rounds up: 1500 ms left shows as 2 seconds, and 0 shows only when the wait is over.
    return int((left + 999) / 1000);
}

QString ClusterClient::statusText() const {
    const QString where = m_address.text();
    switch (m_state) {
    case State::Connecting:
        return QStringLiteral("Łączenie z %1…").arg(where);
    case State::Connected:
        return QStringLiteral("Połączono z %1 jako %2.").arg(where, QString::fromLatin1(m_call));
    case State::Waiting:
        return QStringLiteral("Błąd: %1 (%2). Ponowna próba za %3 s.")
            .arg(m_lastError, where)
            .arg(secondsToRetry());
    case State::Stopped:
        break;
    }
    // After stop() the error is empty and the plain text shows; after a loss without reconnecting,
    // the reason does.
    return m_lastError.isEmpty() ? QStringLiteral("Rozłączono.")
                                 : QStringLiteral("Błąd: %1 (%2).").arg(m_lastError, where);
}
