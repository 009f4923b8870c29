// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads against an HTTPS server on the loopback address that answers as LoTW and eQSL
// answer, with a certificate authority made for the run.
#include "services/ConfirmationDownload.h"
#include "common/HttpsTestServer.h"
#include "common/ServiceBodies.h"
#include "common/TestCertificates.h"
#include "services/CertificateFailure.h"
#include "services/DownloadFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// Characters that end a value or start another one in a query, and some that are not ASCII.
const QString kPassword = QStringLiteral("p+s&w=rd %41#ąż");

// Built on the first call and kept until the process ends, since Qt allows one application object
// at a time and keeps using argc and argv after the constructor returns. That is why those two are
// static as well.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "ConfirmationDownloadTest";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Every message Qt or the program logs while a download runs. The test server's thread logs
// too, so the list is shared under a lock.
struct LoggedMessages {
    // Held for every append, copy and clear of the list below, because a message is kept on
    // whichever thread logged it.
    std::mutex guard;
    QStringList messages;
};
// SetUp reaches this through forgetLoggedMessages() before it installs the handler, so the list
// exists by the time the first message of a test arrives.
LoggedMessages& loggedMessages() {
    static LoggedMessages logged;
    return logged;
}
// Has the signature qInstallMessageHandler() asks for. It does not pass the text on to the earlier
// handler, so messages logged while it is installed end up in the list alone.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    LoggedMessages& logged = loggedMessages();
    const std::lock_guard lock(logged.guard);
    logged.messages << text;
}
// Returns a copy, so a caller can walk the messages without the lock while the server's thread
// goes on adding to the shared list.
QStringList messagesLogged() {
    LoggedMessages& logged = loggedMessages();
    const std::lock_guard lock(logged.guard);
    return logged.messages;
}
void forgetLoggedMessages() {
    LoggedMessages& logged = loggedMessages();
    const std::lock_guard lock(logged.guard);
    logged.messages.clear();
}

// Made once, on the first call, and shared by the tests of this process. SetUp checks isValid()
// first, so a test body can use the files without checking again.
const TestCertificates& certificates() {
    static const TestCertificates made;
    return made;
}

// The target is what the server received, so its value is still percent-encoded. Decoding it fully
// lets a test compare it with the plain text and so proves that the characters of kPassword
// survived the trip. A missing key gives an empty string.
QString queryValue(const QString& target, const QString& key) {
    return QUrlQuery(QUrl(target).query()).queryItemValue(key, QUrl::FullyDecoded);
}

// Whether a sentence gives one of the program's own reasons for an untrusted certificate.
bool saysAPolishCertificateReason(const QString& sentence) {
    // Goes through the error codes from NoError, which is 0, up to OcspStatusUnknown;
    // UnspecifiedError is -1 and stays outside. The bracket before the reason and the ");" after
    // it make sure that a whole reason matches, not a piece of a longer text.
    for (int error = 0; error <= int(QSslError::OcspStatusUnknown); ++error)
        if (sentence.contains(QLatin1Char('(') + sslErrorReason(QSslError::SslError(error)) +
                              QStringLiteral(");")))
            return true;
    return false;
}

// What run() hands back once its download object is gone. Tests look at outcome first and print
// failure when it is empty.
struct Finished {
    std::optional<FetchOutcome> outcome;
    QString failure;
};

// A test calls serve() first, then request(), which needs the server's address, and then run().
// The folder and the server belong to one test, so files and received requests do not carry over
// to the next.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        // Skipping leaves SetUp before the handler is installed, yet TearDown still runs. It then
        // passes the null m_previousHandler, which Qt takes as a return to its default handler.
        if (!certificates().isValid())
            GTEST_SKIP() << "openssl could not make the test certificates: "
                         << certificates().problem().toStdString();
        ASSERT_TRUE(m_home.isValid());
        forgetLoggedMessages();
        m_previousHandler = qInstallMessageHandler(keepMessage);
    }
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    // Must come before request(). The assertion leaves only this function, not the test that
    // called it.
    void serve(TestHandler handler) {
        m_server = std::make_unique<HttpsTestServer>(certificates(), std::move(handler));
        ASSERT_TRUE(m_server->isListening());
    }

    // Fills in what every download here needs and trusts the authority that the run made. The day
    // and the idle limit keep the defaults of FetchRequest; a test that needs others sets them on
    // the returned copy.
    FetchRequest request(ConfirmationService service, const QString& path) const {
        FetchRequest request;
        request.service = service;
        request.user = QStringLiteral("SP3XYZ");
        request.password = kPassword;
        request.serviceUrl = m_server->url(path);
        request.caFile = certificates().caFile();
        request.targetFile = target();
        return request;
    }

    // The folder "pobrane" is not made by the fixture, so a download that succeeds has had to
    // create it.
    QString target() const { return m_home.filePath(QStringLiteral("pobrane/lotw-SP3XYZ.adi")); }

    // Runs one download to its end on this thread by turning the event loop here. The callback
    // gets the running download itself, so a test can act on it in the middle of a transfer.
    Finished run(FetchRequest request,
                 const std::function<void(ConfirmationDownload&)>& onProgress = {}) {
        ConfirmationDownload download;
        bool done = false;
        // Connected before start(), so a signal sent early is not missed.
        QObject::connect(&download, &ConfirmationDownload::finished, [&] { done = true; });
        if (onProgress)
            QObject::connect(&download, &ConfirmationDownload::progress,
                             [&] { onProgress(download); });
        download.start(std::move(request));
        QElapsedTimer clock;
        clock.start();
        // Two minutes is the limit for a download that never reports its end. The test then fails
        // at the check below instead of hanging the whole run.
        while (!done && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_TRUE(done) << "the download never finished";
        return {download.outcome(), download.failure()};
    }

    // Nothing of the download, not even a temporary file, is left in its folder.
    void expectNothingKept() const {
        // Also holds when the folder was never created, because listing a folder that does not
        // exist gives an empty list. Hidden files are asked for by name, since a temporary file
        // starting with a dot would otherwise be left out.
        EXPECT_FALSE(QFile::exists(target()));
        const QDir folder(QFileInfo(target()).absolutePath());
        EXPECT_TRUE(folder.entryList(QDir::Files | QDir::Hidden).isEmpty())
            << folder.entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
    }

    // Looks in the given text and in every message logged since SetUp. A test with no failure
    // sentence passes an empty string, and then only the log is searched.
    void expectPasswordNowhere(const QString& text) const {
        EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
        for (const QString& message : messagesLogged())
            EXPECT_FALSE(message.contains(kPassword)) << message.toStdString();
    }

    QTemporaryDir m_home;
    std::unique_ptr<HttpsTestServer> m_server;
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(DownloadTest, LotwAsksForConfirmationsWithDetailsSinceTheDayAndKeepsTheWholeReport) {
    // The excerpt announces more records than it holds. The helper makes a complete report of it,
    // with a count of 6 and the end marker, so that the download has nothing to object to.
    const QByteArray body = wholeLotwReport(fixtureBytes(QStringLiteral("lotw-qsl-details.adi")));
    serve([&](const QUrl&) { return TestReply{200, "application/x-arrl-adif", body}; });
    FetchRequest asked =
        request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi"));
    asked.since = QDate(2018, 1, 10);
    const Finished finished = run(asked);

    ASSERT_TRUE(finished.outcome) << finished.failure.toStdString();
    const QStringList targets = m_server->receivedTargets();
    // An assertion, not an expectation, because first() below needs an entry to exist.
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(QUrl(targets.first()).path(), QStringLiteral("/lotwuser/lotwreport.adi"));
    const std::map<QString, QString> expected{
        {QStringLiteral("login"), QStringLiteral("SP3XYZ")},
        {QStringLiteral("password"), kPassword},
        {QStringLiteral("qso_query"), QStringLiteral("1")},
        {QStringLiteral("qso_qsl"), QStringLiteral("yes")},
        {QStringLiteral("qso_qsldetail"), QStringLiteral("yes")},
        {QStringLiteral("qso_mydetail"), QStringLiteral("yes")},
        {QStringLiteral("qso_qslsince"), QStringLiteral("2018-01-10")}};
    // Each parameter is looked up by name, so their order in the address does not matter.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(queryValue(targets.first(), key), value) << key.toStdString();

    EXPECT_EQ(finished.outcome->records, 6);
    // The next download starts on the day of the newest confirmation the report names.
    EXPECT_EQ(finished.outcome->nextSince, QDate(2018, 1, 19));
    // The file is compared byte for byte, so the header and the end marker must be kept along with
    // the records.
    QFile kept(finished.outcome->file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), body);
    expectPasswordNowhere(QString());
}

TEST_F(DownloadTest, LotwWithoutADayAsksForEverything) {
    const QByteArray body =
        wholeLotwReport(fixtureBytes(QStringLiteral("lotw-satellite-13cm.adi")));
    serve([&](const QUrl&) { return TestReply{200, "text/plain", body}; });
    const Finished finished =
        run(request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi")));
    ASSERT_TRUE(finished.outcome) << finished.failure.toStdString();
    // With no day set the parameter is still sent, with a date older than any contact could have.
    // If no request came, value(0) gives an empty string and the comparison fails instead of
    // reading past the list.
    EXPECT_EQ(queryValue(m_server->receivedTargets().value(0), QStringLiteral("qso_qslsince")),
              QStringLiteral("1900-01-01"));
    EXPECT_EQ(finished.outcome->nextSince, QDate(2026, 1, 27));
}

TEST_F(DownloadTest, EqslFetchesTheFileItsPageNamesAndRemembersTheDayOfTheDownload) {
    const QByteArray file = fixtureBytes(QStringLiteral("web-logger-cloudlog-eqsl.adi"));
    // Plays both steps of the service: the page that names a file, then the file itself. Any other
    // path gets a 404, so a wrongly built link makes the download fail.
    serve([&](const QUrl& target) {
        if (target.path() == QStringLiteral("/qslcard/DownloadInBox.cfm"))
            return TestReply{200, "text/html", eqslReadyPage("../downloadedfiles/sp3xyz1a2b.adi")};
        if (target.path() == QStringLiteral("/downloadedfiles/sp3xyz1a2b.adi"))
            return TestReply{200, "application/octet-stream", file};
        return TestReply{404, "text/plain", "no such file"};
    });
    FetchRequest asked =
        request(ConfirmationService::Eqsl, QStringLiteral("/qslcard/DownloadInBox.cfm"));
    asked.since = QDate(2026, 3, 1);
    const Finished finished = run(asked);

    ASSERT_TRUE(finished.outcome) << finished.failure.toStdString();
    const QStringList targets = m_server->receivedTargets();
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(queryValue(targets.at(0), QStringLiteral("UserName")), QStringLiteral("SP3XYZ"));
    EXPECT_EQ(queryValue(targets.at(0), QStringLiteral("Password")), kPassword);
    // The day is sent with a time of midnight after it: 2026-03-01 becomes 202603010000.
    EXPECT_EQ(queryValue(targets.at(0), QStringLiteral("RcvdSince")),
              QStringLiteral("202603010000"));
    // The page gave a relative link. Taken from /qslcard/DownloadInBox.cfm, "../downloadedfiles/"
    // climbs out of /qslcard and leads to /downloadedfiles/.
    EXPECT_EQ(targets.at(1), QStringLiteral("/downloadedfiles/sp3xyz1a2b.adi"));
    EXPECT_EQ(finished.outcome->records, recordCount(file));
    // The day comes from the clock and is counted in UTC, unlike LoTW, where it is read from the
    // report.
    EXPECT_EQ(finished.outcome->nextSince, QDateTime::currentDateTimeUtc().date());
    QFile kept(finished.outcome->file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), file);
}

TEST_F(DownloadTest, EqslWithNothingNewWritesNoFile) {
    serve([](const QUrl&) {
        return TestReply{200, "text/html",
                         "<HTML><BODY><H3>You have no log entries</H3></BODY></HTML>"};
    });
    const Finished finished =
        run(request(ConfirmationService::Eqsl, QStringLiteral("/qslcard/DownloadInBox.cfm")));
    ASSERT_TRUE(finished.outcome) << finished.failure.toStdString();
    // Having nothing new is a success: there is an outcome, and this flag tells it from a download
    // that produced a file. The single request below shows that no file was asked for.
    EXPECT_TRUE(finished.outcome->noEntries);
    EXPECT_EQ(m_server->receivedTargets().size(), 1);
    expectNothingKept();
}

// A download that is not what the service sends for a good request, or is not whole, is one
// Polish sentence and leaves nothing behind.
struct FailureCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits, or underscores.
    const char* name;
    ConfirmationService service;
    std::function<TestReply(const QUrl&)> answer;
    // The whole sentence in UTF-8, compared exactly, so a change of wording in the program has to
    // be made here too.
    const char* expected;
    // Stands last with a default, so that only a case about waiting has to give it. A minute is
    // long enough not to end the other cases.
    std::chrono::milliseconds idleTimeout = 1min;
};

// Answers the two eQSL requests: the .cfm page always succeeds and names a file, and whatever is
// asked next gets the given reply. A case built on it therefore fails in the second step, not the
// first.
TestReply eqslPageThen(const QUrl& target, const TestReply& file) {
    if (target.path().endsWith(QStringLiteral(".cfm")))
        return {200, "text/html", eqslReadyPage("/downloadedfiles/f.adi")};
    return file;
}

// Read from disk once, at the first call. That call may come from the server's thread, which is
// fine because a function's static is initialised under a lock.
const QByteArray& lotwExcerpt() {
    static const QByteArray bytes = fixtureBytes(QStringLiteral("lotw-qsl-details.adi"));
    return bytes;
}

// Most refusals here arrive with status 200, so the program has to judge them by their body. Each
// case spoils one thing and leaves the rest in order, which ties the expected sentence to a single
// cause.
const FailureCase kFailures[] = {
    {"LotwWrongPassword", ConfirmationService::Lotw,
     [](const QUrl&) {
         return TestReply{200, "text/html", lotwLoginPage()};
     },
     "LoTW nie przyjął nazwy użytkownika lub hasła."},
    // Any other page says nothing of the password: the user must not be sent to change it.
    {"LotwPageThatIsNoReport", ConfirmationService::Lotw,
     [](const QUrl&) {
         return TestReply{200, "text/plain", "Service temporarily unavailable\n"};
     },
     "LoTW odesłał stronę zamiast raportu, ale nie odmowę logowania; spróbuj ponownie później."},
    {"LotwMaintenancePage", ConfirmationService::Lotw,
     [](const QUrl&) {
         return TestReply{200, "text/html", lotwMaintenancePage()};
     },
     "LoTW odesłał stronę zamiast raportu, ale nie odmowę logowania; spróbuj ponownie później."},
    {"LotwWithoutEof", ConfirmationService::Lotw,
     [](const QUrl&) {
         // The false leaves out the end marker while the count stays right, so the marker is the
         // only thing missing.
         return TestReply{200, "text/plain", wholeLotwReport(lotwExcerpt(), false)};
     },
     "Raport LoTW jest niepełny: brak znacznika końca <APP_LoTW_EOF>."},
    // The excerpt as found: it announces the 485 records of the whole report, and holds 6.
    {"LotwFewerRecordsThanAnnounced", ConfirmationService::Lotw,
     [](const QUrl&) {
         return TestReply{200, "text/plain", lotwExcerpt() + "<APP_LoTW_EOF>\n"};
     },
     "Raport LoTW jest niepełny: zapowiada 485 rekordów, a zawiera 6."},
    // A report holding more than it announces is not the report LoTW meant to send either.
    {"LotwMoreRecordsThanAnnounced", ConfirmationService::Lotw,
     [](const QUrl&) {
         QByteArray report = wholeLotwReport(lotwExcerpt());
         // Only the digit changes. The new value is still one character long, so the length of 1
         // in the tag stays correct and the field can be read.
         report.replace("<APP_LoTW_NUMREC:1>6", "<APP_LoTW_NUMREC:1>5");
         return TestReply{200, "text/plain", report};
     },
     "Raport LoTW jest uszkodzony: zapowiada 5 rekordów, a zawiera 6."},
    {"LotwConnectionClosedMidBody", ConfirmationService::Lotw,
     [](const QUrl&) {
         // The 900 bytes lack the end marker too, but the broken connection is what has to be
         // reported, because it is the cause.
         return TestReply{200, "text/plain", lotwExcerpt().left(900), TestReply::End::CloseEarly};
     },
     "Serwer 127.0.0.1 zamknął połączenie przed końcem danych."},
    {"LotwServerError", ConfirmationService::Lotw,
     [](const QUrl&) {
         return TestReply{500, "text/html", "<html>Internal error</html>"};
     },
     "Serwer 127.0.0.1 odpowiedział błędem HTTP 500."},
    {"LotwStalledServer", ConfirmationService::Lotw,
     [](const QUrl&) {
         // The sentence gives the limit in whole seconds, so the 300 ms of this case appear as 0
         // s.
         return TestReply{200, "text/plain", lotwExcerpt().left(900), TestReply::End::Stall};
     },
     "Serwer 127.0.0.1 nie przysłał danych przez 0 s; pobieranie przerwano.", 300ms},
    {"EqslWrongPassword", ConfirmationService::Eqsl,
     [](const QUrl&) {
         return TestReply{200, "text/html",
                          "<HTML><BODY><DIV ALIGN=\"CENTER\"><H3>Error: No such Username/Password "
                          "found</H3></DIV></BODY></HTML>"};
     },
     "eQSL nie przyjął nazwy użytkownika lub hasła."},
    {"EqslOtherError", ConfirmationService::Eqsl,
     [](const QUrl&) {
         // The text between "Error:" and the next tag is carried into the sentence, so the user
         // reads the service's own reason.
         return TestReply{200, "text/html",
                          "<HTML><BODY>Error: Missing eQSL_User<BR></BODY></HTML>"};
     },
     "eQSL odrzucił zapytanie: Missing eQSL_User."},
    {"EqslUnknownPage", ConfirmationService::Eqsl,
     [](const QUrl&) {
         return TestReply{200, "text/html", "<HTML><BODY>Maintenance</BODY></HTML>"};
     },
     "Odpowiedź eQSL nie jest stroną z plikiem ADIF."},
    {"EqslFileCutShort", ConfirmationService::Eqsl,
     [](const QUrl& target) {
         const QByteArray file = fixtureBytes(QStringLiteral("web-logger-cloudlog-eqsl.adi"));
         // Cuts the file where its last tag begins. The closing <EOR> goes and the fields of the
         // last record stay, so the file looks complete except for that end.
         return eqslPageThen(target, {200, "text/plain", file.left(file.lastIndexOf('<'))});
     },
     "Plik z eQSL jest niepełny: ostatni rekord nie ma końca <EOR>."},
    {"EqslFileMissing", ConfirmationService::Eqsl,
     [](const QUrl& target) {
         return eqslPageThen(target, {404, "text/html", "<html/>"});
     },
     "Serwer 127.0.0.1 odpowiedział błędem HTTP 404."},
};

// Joins the helpers of DownloadTest with a parameter, so every case gets a server, a folder and a
// message list of its own.
class DownloadFailureTest : public DownloadTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, SaysWhichInOneSentenceAndKeepsNothing) {
    const FailureCase& failureCase = GetParam();
    serve(failureCase.answer);
    // The path decides how the answers behave: eqslPageThen() tells the first request from the
    // second by its .cfm ending.
    FetchRequest asked =
        request(failureCase.service, failureCase.service == ConfirmationService::Lotw
                                         ? QStringLiteral("/lotwuser/lotwreport.adi")
                                         : QStringLiteral("/qslcard/DownloadInBox.cfm"));
    asked.idleTimeout = failureCase.idleTimeout;
    const Finished finished = run(asked);
    EXPECT_FALSE(finished.outcome);
    EXPECT_EQ(finished.failure.toStdString(), failureCase.expected);
    expectNothingKept();
    expectPasswordNowhere(finished.failure);
}

INSTANTIATE_TEST_SUITE_P(Answers, DownloadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, ACertificateNoTrustedAuthoritySignedIsRefused) {
    // The reply never matters here, as the connection must fail before a request is sent.
    serve([](const QUrl&) { return TestReply{200, "text/plain", "<eoh><APP_LoTW_EOF>"}; });
    for (const QString& caFile : {certificates().otherCaFile(), QString()}) {
        FetchRequest asked =
            request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi"));
        asked.caFile = caFile;
        const Finished finished = run(asked);
        EXPECT_FALSE(finished.outcome);
        // Only the start is compared, because the reason that follows may differ between the two
        // rounds.
        EXPECT_TRUE(finished.failure.startsWith(
            QStringLiteral("Certyfikat serwera 127.0.0.1 nie jest zaufany")))
            << finished.failure.toStdString();
        // The reason in Polish, as every other message: none of Qt's English texts.
        EXPECT_TRUE(saysAPolishCertificateReason(finished.failure))
            << finished.failure.toStdString();
        expectNothingKept();
        expectPasswordNowhere(finished.failure);
    }
    // The password never left: no request reached the server.
    EXPECT_TRUE(m_server->receivedTargets().isEmpty());
}

// A wrong password is a refused answer, not a failed transfer: its kind goes with it.
TEST_F(DownloadTest, ARefusedLoginKeepsItsKindOfError) {
    serve([](const QUrl&) { return TestReply{200, "text/html", lotwLoginPage()}; });
    FetchRequest asked =
        request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi"));
    // Calls runDownload() directly, since run() passes on only a sentence, while the exception
    // also carries the kind. Reaching the line after the call means that nothing was thrown.
    try {
        (void)runDownload(asked);
        ADD_FAILURE() << "a refused login was taken";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), QuorvelError::Kind::Format);
        EXPECT_EQ(error.userText(),
                  QStringLiteral("LoTW nie przyjął nazwy użytkownika lub hasła."));
    }
}

// The password travels in the address: a service address that is not https:// is refused
// before anything is sent.
TEST_F(DownloadTest, AnAddressWithoutTlsIsRefusedBeforeAnythingIsSent) {
    serve([](const QUrl&) { return TestReply{200, "text/plain", "<eoh><APP_LoTW_EOF>"}; });
    FetchRequest asked =
        request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi"));
    // Only the scheme changes. Host and port still lead to the listening server, so a request sent
    // by mistake could show up in its list.
    asked.serviceUrl.setScheme(QStringLiteral("http"));
    ConfirmationDownload download;
    // The refusal comes out of start() itself as an exception, not through the finished signal,
    // which is why run() is not used here.
    EXPECT_THROW(download.start(asked), QuorvelError);
    EXPECT_FALSE(download.isRunning());
    // Gives a request that was queued in spite of the refusal a chance to go out before the
    // server's list is checked.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_TRUE(m_server->receivedTargets().isEmpty());
    expectNothingKept();
}

// The idle limit is for a server that sends nothing: a report that keeps coming, slowly, for
// longer than the limit in all is taken whole.
TEST_F(DownloadTest, ASlowButMovingDownloadIsNotCut) {
    const QByteArray report = wholeLotwReport(lotwExcerpt());
    // The 5 is the length of "<eor>", so this is the position just after the first record: left()
    // gives the header with that record, mid() the other five.
    const qsizetype firstRecord = report.indexOf("<eor>") + 5;
    // Rounds 1 to 7 each wait 250 ms, which makes 1750 ms in all. That is longer than the 1000 ms
    // limit, while no single gap comes near it.
    constexpr int kPauses = 6;
    const QByteArray blanks(300 * 1024, ' '); // more than the server sends ahead of the client
    // Owned by the server's handler: a transfer cut short leaves it asking after the test.
    struct Trickle {
        std::mutex guard;
        // Raised before use, so the first block asked for is round 0.
        int round = -1;
    };
    const auto trickle = std::make_shared<Trickle>();
    // Captures by value, so the handler has its own report, blanks and share of the counter and
    // does not depend on the variables of the test.
    serve([=](const QUrl&) {
        TestReply reply;
        reply.blocks = [=]() -> QByteArray {
            std::lock_guard lock(trickle->guard);
            const int round = ++trickle->round;
            if (round > 0 && round <= kPauses + 1)
                QThread::msleep(250);
            // Round 0 sends the header and the first record, rounds 1 to 6 blanks, round 7 the
            // remaining records, and round 8 an empty block, which ends the reply. Blanks between
            // records add none, so the count stays 6.
            return round == 0             ? report.left(firstRecord)
                   : round <= kPauses     ? blanks
                   : round == kPauses + 1 ? report.mid(firstRecord)
                                          : QByteArray();
        };
        return reply;
    });
    FetchRequest asked =
        request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi"));
    asked.idleTimeout = 1000ms;
    const Finished finished = run(asked);
    ASSERT_TRUE(finished.outcome) << finished.failure.toStdString();
    EXPECT_EQ(finished.outcome->records, 6);
}

TEST_F(DownloadTest, CancelClosesTheConnectionAndKeepsNothing) {
    // The server sends a part and then goes quiet, so the transfer cannot finish before the cancel
    // takes effect.
    serve([](const QUrl&) {
        return TestReply{200, "text/plain", lotwExcerpt().left(900), TestReply::End::Stall};
    });
    // Cancels from inside the progress signal, so cancel() has to work while the download is still
    // in the middle of reporting.
    const Finished finished =
        run(request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi")),
            [](ConfirmationDownload& download) { download.cancel(); });
    EXPECT_FALSE(finished.outcome);
    EXPECT_EQ(finished.failure, QStringLiteral("Pobieranie przerwano."));
    expectNothingKept();
    // The server sees its connection closed: the transfer really stopped.
    QElapsedTimer clock;
    clock.start();
    // The server notices the closed connection on its own thread and a little later, so the test
    // waits for it, up to ten seconds.
    while (m_server->closedConnections() == 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(m_server->closedConnections(), 1);
}

// Peak resident memory of this process, in bytes.
qint64 peakResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   20480 kB" loses its first six characters and the blanks, and the
    // number left is in units of 1024 bytes: 20480 gives 20971520. Without such a line the result
    // is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

TEST_F(DownloadTest, AHundredThousandRecordsGoStraightToTheFile) {
    // The records of a real report, over and over, in a report that announces them all.
    const QByteArray excerpt = lotwExcerpt();
    const qsizetype firstRecord = excerpt.indexOf("<eoh>") + 5;
    const QByteArray records = excerpt.mid(firstRecord);
    // Made from the header alone, so the helper writes a count of 0, which is replaced by 100000
    // together with its length of 6. The end marker is left out here because it has to follow the
    // last record.
    const QByteArray header = wholeLotwReport(excerpt.left(firstRecord), false)
                                  .replace("<APP_LoTW_NUMREC:1>0", "<APP_LoTW_NUMREC:6>100000");
    // Whole division gives 16666 rounds of six records, which is 99996. The four still missing are
    // sent as lastFour.
    constexpr int kRounds = 100000 / 6;
    const int perRound = int(recordCount(records));
    ASSERT_EQ(perRound, 6);
    const QByteArray lastFour = [&] {
        QByteArray four;
        qsizetype at = 0;
        for (int i = 0; i < 4; ++i) {
            // Each turn takes one record, from the end of the one before through its own "<eor>".
            const qsizetype end = records.indexOf("<eor>", at) + 5;
            four += records.mid(at, end - at);
            at = end;
        }
        return four;
    }();
    std::mutex guard;
    int round = -1;
    qint64 served = 0;
    serve([&](const QUrl&) {
        TestReply reply;
        // Builds one block at a time, so the server does not hold the whole report either; it runs
        // in this process and would count in the peak. Round 0 is the header, 1 to 16666 the
        // records, 16667 the last four with the marker, and 16668 the empty end.
        reply.blocks = [&]() -> QByteArray {
            std::lock_guard lock(guard);
            ++round;
            QByteArray block = round == 0             ? header
                               : round <= kRounds     ? records
                               : round == kRounds + 1 ? lastFour + "<APP_LoTW_EOF>\n"
                                                      : QByteArray();
            served += block.size();
            return block;
        };
        return reply;
    });
    // The peak never falls, so the difference is how far this download rose above everything the
    // process had used before.
    const qint64 before = peakResidentBytes();
    const Finished finished =
        run(request(ConfirmationService::Lotw, QStringLiteral("/lotwuser/lotwreport.adi")));
    const qint64 growth = peakResidentBytes() - before;

    ASSERT_TRUE(finished.outcome) << finished.failure.toStdString();
    EXPECT_EQ(finished.outcome->records, 100000);
    // Equal sizes show that nothing was dropped or added on the way to the file.
    EXPECT_EQ(QFileInfo(finished.outcome->file).size(), served);
    ASSERT_GT(served, 50'000'000);
    // Held whole, the report alone would add its size; streamed, the peak hardly moves.
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine: the peak says nothing about what is held.
    GTEST_SKIP() << "peak memory is not measured under AddressSanitizer (" << growth
                 << " bytes of quarantine and shadow)";
#endif
    // With more than 50 million bytes served, a quarter is over 12.5 million: room for buffers,
    // but too little for the report.
    EXPECT_LT(growth, served / 4) << "peak memory grew by " << growth << " bytes for " << served
                                  << " bytes downloaded";
}

} // namespace
