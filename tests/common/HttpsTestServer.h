// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <functional>
#include <memory>

class TestCertificates;

// What the test server answers to one request.
struct TestReply {
    enum class End {
        Complete,   // the whole body, then the connection closes
        CloseEarly, // a Content-Length larger than the body: the connection closes short of it
        Stall,      // the same, but the connection stays open and silent
    };
    TestReply() = default;
    TestReply(int status, QByteArray contentType, QByteArray body, End end = End::Complete)
        : status(status), contentType(std::move(contentType)), body(std::move(body)), end(end) {}

    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    // Instead of `body`: the body in blocks, asked for while the client takes them in (empty:
    // the end), sent without a length and ended by closing the connection.
    std::function<QByteArray()> blocks;
    End end = End::Complete;
};

using TestHandler = std::function<TestReply(const QUrl& target)>;

// An HTTPS server on 127.0.0.1, on a port of its own, in a thread of its own (so that a test
// may wait for a child process while the server answers it). It answers every request with
// what the handler says and remembers every request target it received.
class HttpsTestServer {
public:
    HttpsTestServer(const TestCertificates& certificates, TestHandler handler);
    ~HttpsTestServer();

    bool isListening() const { return m_port != 0; }
    // "https://127.0.0.1:PORT" + path
    QUrl url(const QString& path) const;
    QStringList receivedTargets() const;
    // Connections the client closed (or that ended) since the start.
    int closedConnections() const;

private:
    class Worker;
    QThread m_thread;
    Worker* m_worker = nullptr;
    quint16 m_port = 0;
};
