// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVector>
#include <memory>

// A cluster node on 127.0.0.1 that replays a recorded session to each user who connects: the
// bytes up to and including its log-in prompt, then, once the user has sent a line (the call
// sign), the rest of the recording and whatever the test adds. It can drop a user after the
// replay, as a node that goes down does.
class ClusterReplayServer {
public:
    explicit ClusterReplayServer(QByteArray session, QByteArray prompt = "login: ")
        : m_session(std::move(session)), m_prompt(std::move(prompt)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_listening = m_server.listen(QHostAddress::LocalHost, 0);
    }

    static QByteArray recording(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool isListening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    // Sent after the recording to every user from now on.
    void setAfterLogin(QByteArray bytes) { m_afterLogin = std::move(bytes); }
    // Close each connection once the replay is written.
    void setDropAfterReplay(bool drop) { m_drop = drop; }
    // Send to every connected user now.
    void sendToAll(const QByteArray& bytes) {
        for (QTcpSocket* socket : m_sockets)
            if (socket)
                socket->write(bytes);
    }
    void dropAll() {
        for (QTcpSocket* socket : m_sockets)
            if (socket)
                socket->disconnectFromHost();
    }

    int connections() const { return m_connections; }
    // The lines users sent (their call signs first), in order.
    const QList<QByteArray>& received() const { return m_received; }

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            m_sockets.push_back(socket);
            const qsizetype promptEnd = m_session.indexOf(m_prompt);
            const qsizetype split = promptEnd < 0 ? 0 : promptEnd + m_prompt.size();
            socket->write(m_session.left(split));
            auto buffer = std::make_shared<QByteArray>();
            auto loggedIn = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
                buffer->append(socket->readAll());
                qsizetype end = 0;
                while ((end = buffer->indexOf('\n')) >= 0) {
                    m_received.append(buffer->left(end).trimmed());
                    buffer->remove(0, end + 1);
                    if (*loggedIn)
                        continue;
                    *loggedIn = true;
                    socket->write(m_session.mid(split));
                    socket->write(m_afterLogin);
                    if (m_drop)
                        socket->disconnectFromHost();
                }
            });
        }
    }

    QTcpServer m_server;
    QByteArray m_session;
    QByteArray m_prompt;
    QByteArray m_afterLogin;
    bool m_listening = false;
    bool m_drop = false;
    int m_connections = 0;
    QList<QByteArray> m_received;
    QVector<QPointer<QTcpSocket>> m_sockets;
};
