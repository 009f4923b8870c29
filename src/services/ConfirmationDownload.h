// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifStreamScanner.h"
#include "core/QuorvelError.h"
#include "services/FetchRequest.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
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
    // Stops the transfer at once; finished() follows with "Pobieranie przerwano." (kind
    // Refused: the user's own choice, no failure).
    void cancel();
    bool isRunning() const { return !m_reply.isNull(); }
    bool wasCancelled() const { return m_cancelled; }

    // After finished(): the complete download, or the error saying in one sentence why there is
    // none (kind Format for an answer that is not what the service sends for a good request).
    const std::optional<FetchOutcome>& outcome() const { return m_outcome; }
    const std::optional<QuorvelError>& error() const { return m_error; }
    QString failure() const { return m_error ? m_error->userText() : QString(); }

signals:
    // `totalBytes`: the size the server announced, or -1 when it announced none.
    void progress(qint64 bytes, qint64 totalBytes, long long records);
    void finished();

private:
    void get(const QUrl& url);
    void onReadyRead();
    void onReplyFinished();
    void startFile();
    void finishPage();
    void finishFile();
    void fail(const QuorvelError& error);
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
    Step m_step = Step::Idle;
    std::unique_ptr<QSaveFile> m_file;
    AdifStreamScanner m_scanner;
    QByteArray m_page; // eQSL's inbox page, or the start of LoTW's answer until its header ends
    qint64 m_bytes = 0;
    QString m_sslFailure;
    bool m_cancelled = false;
    bool m_tooLarge = false;
    std::optional<FetchOutcome> m_outcome;
    std::optional<QuorvelError> m_error;
};

// Runs a download to its end: for the command line. A failure throws QuorvelError.
FetchOutcome runDownload(FetchRequest request);
