// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/ClusterChoiceStore.h"
#include "cluster/ClusterLineReader.h"
#include "cluster/ClusterSpot.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QTcpSocket;

// A DX cluster connection as users' programs make it: TCP to the cluster, the call sign
// answered to its log-in prompt, then every spot line handed on as it comes; everything else
// the cluster writes is passed over. A dropped connection is made again after a pause that
// grows with every failed attempt (unless reconnecting is off, as for the command line).
class ClusterClient : public QObject {
    Q_OBJECT
public:
    enum class State {
        Stopped,    // not started, stopped, or ended without reconnecting
        Connecting, // the TCP connection is being made
        Connected,  // lines are read
        Waiting,    // the connection dropped: the next attempt after a pause
    };

    explicit ClusterClient(QObject* parent = nullptr);
    ~ClusterClient() override;

    void setReconnecting(bool on) { m_reconnecting = on; }
    // The first pause after a drop and the longest one (the pause doubles up to it).
    void setRetryPauses(int firstMs, int longestMs);
    // How long making the TCP connection may take before it counts as failed.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }

    // Connects as `call`, which must be acceptable (isAcceptableLoginCall); false otherwise.
    bool start(const ClusterAddress& address, const QString& call);
    void stop();

    State state() const { return m_state; }
    // The reason the last attempt failed or the connection dropped, in Polish; empty when none.
    const QString& lastError() const { return m_lastError; }
    int secondsToRetry() const;
    // The pause of the wait now running (or the last one), in milliseconds.
    int currentPauseMs() const { return m_currentPauseMs; }
    // "Połączono z …", "Ponowna próba za N s" and the like.
    QString statusText() const;
    long long droppedLines() const { return m_reader.droppedLines(); }
    const ClusterLineReader& lineReader() const { return m_reader; }

signals:
    void spotReceived(const ClusterSpot& spot);
    // The state, the error or the seconds to the next attempt changed.
    void statusChanged();
    // The connection ended and no further attempt follows.
    void finished();

private:
    void connectNow();
    void onConnected();
    void onReadyRead();
    void onLine(std::string_view line);
    void onConnectionLost(const QString& reason);
    void setState(State state);

    QTcpSocket* m_socket;
    QTimer m_retryTimer;
    QTimer m_tickTimer;
    QTimer m_connectTimer;
    QElapsedTimer m_waitingSince;
    ClusterLineReader m_reader;
    std::vector<char> m_buffer;
    ClusterAddress m_address;
    QByteArray m_call;
    State m_state = State::Stopped;
    QString m_lastError;
    bool m_reconnecting = true;
    bool m_loggedIn = false;
    int m_firstPauseMs = 2000;
    int m_longestPauseMs = 5 * 60 * 1000;
    int m_pauseMs = 2000;
    int m_currentPauseMs = 0;
    int m_connectTimeoutMs = 20000;
};

// The Polish reason for a socket error.
QString clusterSocketErrorText(QAbstractSocket::SocketError error);
