// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/AdifStreamScanner.h"
#include "services/FetchRequest.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <memory>
#include <optional>

class QNetworkReply;

// Downloads the confirmations a service holds for a user over HTTPS, straight into a file of
// the user's data folder, checking on the way that it is what the service sends for a good
// request and that it is whole. Only a complete download is left on disk. Certificates are
// always verified; the request's CA file is trusted for this download only.
class ConfirmationDownload : public QObject {
    Q_OBJECT
public:
    explicit ConfirmationDownload(QObject* parent = nullptr);
    ~ConfirmationDownload() override;

    // Starts the download; a CA file that holds no certificate throws QuorvelError at once.
    // The request's password is emptied here.
    void start(FetchRequest request);
    // Stops the transfer at once; finished() follows with "Pobieranie przerwano.".
    void cancel();
    bool isRunning() const { return !m_reply.isNull(); }

    // After finished(): the complete download, or the one sentence saying why there is none.
    const std::optional<FetchOutcome>& outcome() const { return m_outcome; }
    const QString& failure() const { return m_failure; }

signals:
    void progress(qint64 bytes, long long records);
    void finished();

private:
    void get(const QUrl& url);
    void onReadyRead();
    void onReplyFinished();
    void onIdle();
    void startFile();
    void finishPage();
    void finishFile();
    void fail(const QString& sentence);
    void succeed(FetchOutcome outcome);
    void announceEnd();
    QString transferFailure() const;

    enum class Step { Idle, Page, File };
    FetchRequest m_request;
    QUrl m_serviceUrl;
    QDate m_startDay; // UTC: eQSL's answer names no date of its own
    QNetworkAccessManager m_network;
    QSslConfiguration m_ssl;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    Step m_step = Step::Idle;
    std::unique_ptr<QSaveFile> m_file;
    AdifStreamScanner m_scanner;
    QByteArray m_page;
    qint64 m_bytes = 0;
    QString m_sslFailure;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_tooLarge = false;
    std::optional<FetchOutcome> m_outcome;
    QString m_failure;
};

// Runs a download to its end: for the command line. A failure throws QuorvelError.
FetchOutcome runDownload(FetchRequest request);
