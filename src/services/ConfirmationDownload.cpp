// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ConfirmationDownload.h"

#include "core/QuorvelError.h"
#include "services/CertificateFailure.h"
#include "services/ServiceAnswer.h"
#include "services/ServiceQuery.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>

namespace {

// eQSL's inbox page is a short HTML page; anything larger is not it.
constexpr qint64 kLargestPage = 1 << 20;
// What the network may hold ahead of the file: with no limit Qt reads as fast as the server
// sends and keeps everything the disk has not taken yet.
constexpr qint64 kReadAhead = 1 << 20;

QSslConfiguration sslConfigurationWith(const QString& caFile) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (caFile.isEmpty())
        return ssl;
    if (!QFileInfo(caFile).isFile())
        throw QuorvelError::missingFile(caFile);
    const QList<QSslCertificate> authorities = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (authorities.isEmpty())
        throw QuorvelError::badFormat(caFile, QStringLiteral("brak certyfikatu PEM"));
    ssl.addCaCertificates(authorities);
    return ssl;
}

// What the service sent before its answer turned out to be no report: enough of a page to
// tell LoTW's own words from any other page.
constexpr qsizetype kLargestPageHead = 64 << 10;

QuorvelError transferError(const QString& sentence) {
    return QuorvelError(QuorvelError::Kind::Io, sentence);
}

// Overwrites the password's characters before letting the string go.
void forget(QString& secret) {
    secret.fill(QLatin1Char(' '));
    secret.clear();
    secret.squeeze();
}

} // namespace

ConfirmationDownload::ConfirmationDownload(QObject* parent) : QObject(parent) {}

ConfirmationDownload::~ConfirmationDownload() {
    if (m_reply)
        m_reply->abort();
}

void ConfirmationDownload::start(FetchRequest request) {
    m_ssl = sslConfigurationWith(request.caFile);
    m_request = std::move(request);
    m_serviceUrl = m_request.serviceUrl.isEmpty() ? defaultServiceUrl(m_request.service)
                                                  : m_request.serviceUrl;
    // The password travels in the address: never over a connection anyone may read.
    if (m_serviceUrl.scheme() != QLatin1String("https")) {
        forget(m_request.password);
        throw QuorvelError(QuorvelError::Kind::Usage,
                           QStringLiteral("Adres serwisu musi zaczynać się od https://."));
    }
    m_startDay = QDateTime::currentDateTimeUtc().date();
    m_outcome.reset();
    m_error.reset();
    m_cancelled = m_tooLarge = false;
    m_sslFailure.clear();
    m_bytes = 0;
    m_scanner = {};
    m_page.clear();
    const bool lotw = m_request.service == ConfirmationService::Lotw;
    const QUrl url =
        lotw ? lotwReportUrl(m_serviceUrl, m_request.user, m_request.password, m_request.since)
             : eqslInboxUrl(m_serviceUrl, m_request.user, m_request.password, m_request.since);
    forget(m_request.password);
    if (lotw) {
        try {
            startFile();
        } catch (const QuorvelError& error) {
            fail(error);
            return;
        }
    } else {
        m_step = Step::Page;
    }
    get(url);
}

void ConfirmationDownload::cancel() {
    if (!m_reply)
        return;
    m_cancelled = true;
    m_reply->abort();
}

void ConfirmationDownload::get(const QUrl& url) {
    QNetworkRequest request(url);
    request.setSslConfiguration(m_ssl);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quorvel"));
    // Given up when no data came for this long; a slow but moving transfer goes on.
    request.setTransferTimeout(int(m_request.idleTimeout.count()));
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(kReadAhead);
    connect(m_reply, &QNetworkReply::readyRead, this, &ConfirmationDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &ConfirmationDownload::onReplyFinished);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        if (!errors.isEmpty() && m_sslFailure.isEmpty())
            m_sslFailure = sslErrorReason(errors.first().error());
    });
}

void ConfirmationDownload::startFile() {
    const QString target = m_request.targetFile;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw QuorvelError::cannotWrite(target, QStringLiteral("nie można utworzyć folderu"));
    m_file = std::make_unique<QSaveFile>(target);
    if (!m_file->open(QIODevice::WriteOnly))
        throw QuorvelError::cannotWrite(target, m_file->errorString());
    m_step = Step::File;
}

void ConfirmationDownload::onReadyRead() {
    const QByteArray block = m_reply->readAll();
    m_bytes += block.size();
    if (m_step == Step::Page) {
        if (m_page.size() + block.size() > kLargestPage) {
            m_tooLarge = true;
            m_reply->abort();
            return;
        }
        m_page.append(block);
    } else {
        if (!m_scanner.facts().headerEnded && m_page.size() < kLargestPageHead)
            m_page.append(block.left(kLargestPageHead - m_page.size()));
        m_scanner.feed(block);
        if (m_file->write(block) != block.size()) {
            // The reason is kept by the file; the transfer ends here.
            m_reply->abort();
            return;
        }
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit progress(m_bytes, length.isValid() ? length.toLongLong() : -1, m_scanner.facts().records);
}

// One sentence for a transfer that did not end well. Qt's own texts are not shown: they quote
// the whole address, and with it the password.
QString ConfirmationDownload::transferFailure() const {
    const QString host = m_reply->url().host();
    if (m_cancelled)
        return QStringLiteral("Pobieranie przerwano.");
    const bool timedOut = !m_tooLarge && !(m_file && m_file->error() != QFileDevice::NoError) &&
                          (m_reply->error() == QNetworkReply::OperationCanceledError ||
                           m_reply->error() == QNetworkReply::TimeoutError);
    if (timedOut)
        return QStringLiteral("Serwer %1 nie przysłał danych przez %2 s; pobieranie przerwano.")
            .arg(host)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(m_request.idleTimeout).count());
    if (m_tooLarge)
        return QStringLiteral("Odpowiedź eQSL nie jest stroną z plikiem ADIF.");
    if (m_file && m_file->error() != QFileDevice::NoError)
        return QuorvelError::cannotWrite(m_file->fileName(), m_file->errorString()).userText();
    if (!m_sslFailure.isEmpty() || m_reply->error() == QNetworkReply::SslHandshakeFailedError)
        return QStringLiteral("Certyfikat serwera %1 nie jest zaufany (%2); nic nie pobrano.")
            .arg(host, m_sslFailure.isEmpty() ? QStringLiteral("uzgadnianie TLS nie powiodło się")
                                              : m_sslFailure);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return QStringLiteral("Serwer %1 odpowiedział błędem HTTP %2.").arg(host).arg(status);
    switch (m_reply->error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Serwer %1 odmówił połączenia.").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Nie znaleziono serwera %1.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Serwer %1 zamknął połączenie przed końcem danych.").arg(host);
    default:
        return QStringLiteral("Połączenie z serwerem %1 nie powiodło się (błąd sieci %2).")
            .arg(host)
            .arg(int(m_reply->error()));
    }
}

void ConfirmationDownload::onReplyFinished() {
    const QString failure = transferFailure();
    m_reply->deleteLater();
    QNetworkReply* reply = m_reply;
    if (!failure.isEmpty()) {
        m_reply = nullptr;
        fail(m_cancelled ? QuorvelError(QuorvelError::Kind::Refused, failure)
                         : transferError(failure));
        return;
    }
    // A body Qt took in after the last readyRead still belongs to the download.
    if (reply->bytesAvailable() > 0)
        onReadyRead();
    m_reply = nullptr;
    try {
        if (m_step == Step::Page)
            finishPage();
        else
            finishFile();
    } catch (const QuorvelError& error) {
        fail(error);
    }
}

void ConfirmationDownload::finishPage() {
    const EqslInboxAnswer answer = readEqslInboxPage(m_page, m_serviceUrl);
    if (answer.noEntries) {
        FetchOutcome outcome;
        outcome.noEntries = true;
        outcome.bytes = m_bytes;
        succeed(outcome);
        return;
    }
    m_bytes = 0;
    m_page.clear();
    startFile();
    get(answer.adifFile);
}

void ConfirmationDownload::finishFile() {
    m_scanner.finish();
    const AdifStreamFacts& facts = m_scanner.facts();
    std::optional<QDate> nextSince;
    if (m_request.service == ConfirmationService::Lotw) {
        checkLotwReport(facts, m_page);
        nextSince = lotwNextSince(facts);
    } else {
        checkEqslFile(facts);
        nextSince = m_startDay;
    }
    if (!m_file->commit())
        throw QuorvelError::cannotWrite(m_file->fileName(), m_file->errorString());
    FetchOutcome outcome;
    outcome.records = facts.records;
    outcome.bytes = m_bytes;
    outcome.file = m_file->fileName();
    // An empty report names no date: the next download starts where this one did.
    outcome.nextSince = nextSince ? nextSince : m_request.since;
    m_file.reset();
    succeed(outcome);
}

void ConfirmationDownload::fail(const QuorvelError& error) {
    // Nothing of an incomplete download stays on disk.
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    m_step = Step::Idle;
    m_error = error;
    announceEnd();
}

void ConfirmationDownload::succeed(FetchOutcome outcome) {
    m_step = Step::Idle;
    m_outcome = std::move(outcome);
    announceEnd();
}

// Queued: the end arrives once the network code has returned, so a receiver may run an event
// loop of its own (the secret store does) without the finished reply being deleted under it.
void ConfirmationDownload::announceEnd() {
    QMetaObject::invokeMethod(this, &ConfirmationDownload::finished, Qt::QueuedConnection);
}

FetchOutcome runDownload(FetchRequest request) {
    ConfirmationDownload download;
    QEventLoop loop;
    QObject::connect(&download, &ConfirmationDownload::finished, &loop, &QEventLoop::quit);
    download.start(std::move(request));
    if (download.isRunning())
        loop.exec();
    if (download.error())
        throw *download.error();
    return *download.outcome();
}
