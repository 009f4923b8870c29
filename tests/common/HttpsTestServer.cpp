// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HttpsTestServer.h"

#include "common/TestCertificates.h"

#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace {

// Blocks are written while less than this waits in the socket: the server never holds the
// body, however long.
constexpr qint64 kWriteAhead = 256 * 1024;

// A status not listed here still gets a well-formed status line, so 429 goes out as "HTTP/1.1 429
// Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// Does the serving in the server thread: acceptAll() hooks up each connection, readRequest()
// collects the header and calls the handler, answer() writes the reply. The test's thread calls
// only targets() and closed() directly, so the data behind those two is guarded by m_mutex.
class HttpsTestServer::Worker : public QObject {
public:
    Worker(const TestCertificates& certificates, TestHandler handler)
        : m_handler(std::move(handler)) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificateChain(
            QSslCertificate::fromPath(certificates.serverCertificate(), QSsl::Pem));
        QFile keyFile(certificates.serverKey());
        // The key is read as EC because TestCertificates makes it with "-newkey ec"; the two must
        // change together.
        if (keyFile.open(QIODevice::ReadOnly))
            ssl.setPrivateKey(QSslKey(&keyFile, QSsl::Ec, QSsl::Pem));
        // Clients are not asked for a certificate of their own.
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(ssl);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this,
                         [this] { acceptAll(); });
    }

    // With no port given the system picks a free one. 0 stands for failure, and isListening()
    // relies on that.
    quint16 listen() {
        return m_server.listen(QHostAddress::LocalHost) ? m_server.serverPort() : 0;
    }

    QStringList targets() const {
        QMutexLocker lock(&m_mutex);
        return m_targets;
    }
    int closed() const {
        QMutexLocker lock(&m_mutex);
        return m_closed;
    }

private:
    void acceptAll() {
        // Drains the queue, since several connections may be waiting by the time the slot runs.
        while (m_server.hasPendingConnections()) {
            auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
            if (socket == nullptr)
                continue;
            // Owned by the readyRead connection, so the buffer lives as long as the socket does.
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QSslSocket::readyRead, socket,
                             [this, socket, request] { readRequest(socket, *request); });
            // Counts a close from either side, so a reply the server ended itself is counted too.
            QObject::connect(socket, &QSslSocket::disconnected, socket, [this, socket] {
                {
                    QMutexLocker lock(&m_mutex);
                    ++m_closed;
                }
                // Deleted later because the socket is still emitting its signal here.
                socket->deleteLater();
            });
        }
    }

    // May run several times for one request, as the header can arrive in pieces; nothing is
    // answered before its blank line is in.
    void readRequest(QSslSocket* socket, QByteArray& request) {
        if (request.endsWith("\r\n\r\n"))
            return; // answered already; whatever else comes is ignored
        request.append(socket->readAll());
        if (!request.contains("\r\n\r\n"))
            return;
        // "GET /a?b=1 HTTP/1.1" splits into three parts, and part 1, "/a?b=1", is the target.
        const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
        const QByteArray target = firstLine.size() >= 2 ? firstLine.at(1) : QByteArray("/");
        {
            // The lock is released before the handler runs, so a handler may call
            // receivedTargets() without blocking on it.
            QMutexLocker lock(&m_mutex);
            m_targets << QString::fromLatin1(target);
        }
        // Cutting off whatever followed the blank line makes the buffer end with it, which is how
        // the check at the top knows the request was answered.
        request = request.left(request.indexOf("\r\n\r\n") + 4);
        answer(socket, m_handler(QUrl(QString::fromLatin1(target))));
    }

    void answer(QSslSocket* socket, TestReply reply) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                          reasonPhrase(reply.status) + "\r\nContent-Type: " + reply.contentType +
                          "\r\nConnection: close\r\n";
        if (!reply.blocks) {
            // A body of 5 bytes that is to fall short is announced as 1005, so the client goes on
            // expecting 1000 more.
            const qint64 length =
                reply.body.size() + (reply.end == TestReply::End::Complete ? 0 : 1000);
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        }
        socket->write(head + "\r\n");
        if (reply.blocks) {
            // Shared because the lambda is copied into the connection below; both copies must draw
            // from one generator, or blocks could repeat.
            auto blocks = std::make_shared<std::function<QByteArray()>>(std::move(reply.blocks));
            const auto more = [socket, blocks] {
                // The limit is checked before a write, so it can be passed by one block: with 100
                // KiB blocks and nothing sent yet, writing stops at 300 KiB.
                while (socket->bytesToWrite() + socket->encryptedBytesToWrite() < kWriteAhead) {
                    const QByteArray block = (*blocks)();
                    // At the end the generator is replaced by one that returns nothing, so later
                    // write signals do not call the test's function again.
                    if (block.isEmpty()) {
                        *blocks = [] { return QByteArray(); };
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->write(block);
                }
            };
            QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
            more();
            return;
        }
        socket->write(reply.body);
        // disconnectFromHost() sends what is still buffered before it closes.
        if (reply.end != TestReply::End::Stall)
            socket->disconnectFromHost();
    }

    QSslServer m_server{this}; // a child, so that it moves to the server thread with its owner
    TestHandler m_handler;
    mutable QMutex m_mutex;
    QStringList m_targets;
    int m_closed = 0;
};

// The worker is made without a parent, since an object with a parent cannot be moved to another
// thread. The thread must be running before the blocking call, which would otherwise wait forever;
// once it returns, m_port is final.
HttpsTestServer::HttpsTestServer(const TestCertificates& certificates, TestHandler handler) {
    m_worker = new Worker(certificates, std::move(handler));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_worker, [this] { return m_worker->listen(); }, Qt::BlockingQueuedConnection, &m_port);
}

// Waiting lets the worker be deleted in its own thread first, so no handler runs after this
// returns.
HttpsTestServer::~HttpsTestServer() {
    m_thread.quit();
    m_thread.wait();
}

QUrl HttpsTestServer::url(const QString& path) const {
    // The path goes in last, so a "%20" in it is not taken for a place marker.
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QStringList HttpsTestServer::receivedTargets() const {
    return m_worker->targets();
}

int HttpsTestServer::closedConnections() const {
    return m_worker->closed();
}
