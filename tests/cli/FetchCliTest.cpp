// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-cli fetch against an HTTPS server on the loopback address answering as LoTW and eQSL.
#include "CliRunner.h"
#include "common/HttpsTestServer.h"
#include "common/PrivateSecretService.h"
#include "common/ServiceBodies.h"
#include "common/TestCertificates.h"
#include "common/TestFiles.h"
#include "services/CertificateFailure.h"
#include "services/PasswordStore.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Runs the built quorvel-cli as a child process against an HTTPS server inside the test, and
// checks three things after each run: the output and exit code, the requests the server received,
// and the files left in a temporary home directory. Every test gets its own home, log and server,
// while the certificates and the application object are shared by the whole process. The password
// holds a non-ASCII letter, '&' and '=', so it survives the trip through a URL query only if it is
// escaped: a bare '&' would end the value after "Ha$ło+".
const QString kPassword = QStringLiteral("Ha$ło+&=lotw");

// A function-local static: the certificates are made on the first call, not at program start, and
// all tests then share the one set.
const TestCertificates& certificates() {
    static const TestCertificates made;
    return made;
}

// Starts the tool with a chosen standard input and environment. The output is returned both as
// text, for comparing messages, and as raw bytes, for the JSON parser.
CliResult runWith(const QStringList& arguments, const QByteArray& input,
                  const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"), arguments);
    process.write(input);
    // Sends end-of-file once the input is written; without it a tool that reads its input to the
    // end would wait until the time limit.
    process.closeWriteChannel();
    // Blocks for up to two minutes without running an event loop, so the server must be able to
    // answer without this thread's loop.
    process.waitForFinished(120000);
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(out),
            QString::fromUtf8(process.readAllStandardError()), out};
}

// No secret store reachable: the tool must not find one of the machine's by chance.
QProcessEnvironment withoutSecretStore() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set to a socket that does not exist instead of being removed: with the variable unset, a
    // D-Bus library may look for the session bus in its default places and find the real one.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/quorvel-test-bus"));
    return environment;
}

// Fixture for the fetch tests. SetUp() prepares the home, an empty log and the server; lotwFetch()
// builds a complete command line, and fetch() runs it with a password on standard input and no
// secret store unless told otherwise.
class FetchCli : public testing::Test {
protected:
    void SetUp() override {
        // QCoreApplication keeps references to argc and argv, so they are static like the object
        // itself. A process may have only one, hence it is made in the first SetUp() and reused by
        // later tests.
        static int argc = 1;
        static char name[] = "FetchCliTest";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        // Skipping in SetUp() also skips the test body, so no test goes on to use the null
        // m_server.
        if (!certificates().isValid())
            GTEST_SKIP() << "openssl could not make the test certificates: "
                         << certificates().problem().toStdString();
        // Copied before the first run of the tool, which is given this directory as --home.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), path("quorvel.csv")));
        ASSERT_EQ(runCli(withHome({"new", path("log.csv")})).exitCode, 0);
        // Both bodies are loaded before the server is created, because its handler reads these
        // members whenever a request arrives.
        m_lotw = wholeLotwReport(fixtureBytes(QStringLiteral("lotw-qsl-details.adi")));
        m_eqsl = fixtureBytes(QStringLiteral("web-logger-cloudlog-eqsl.adi"));
        // Chooses the answer by the end of the path. A wrong LoTW password gets the login page
        // with status 200 as well, so the tool has to recognise the refusal by the content and not
        // by the status. The eQSL page is sent without checking the password, and any other path
        // gets the eQSL ADIF.
        m_server = std::make_unique<HttpsTestServer>(certificates(), [this](const QUrl& target) {
            if (target.path().endsWith(QStringLiteral("lotwreport.adi")))
                return queryValue(target, "password") == kPassword
                           ? TestReply{200, "text/plain", m_lotw}
                           : TestReply{200, "text/html", lotwLoginPage()};
            if (target.path().endsWith(QStringLiteral("DownloadInBox.cfm")))
                return TestReply{200, "text/html", eqslReadyPage("../downloadedfiles/in.adi")};
            return TestReply{200, "text/plain", m_eqsl};
        });
        ASSERT_TRUE(m_server->isListening());
    }

    // Takes one parameter out of a request and undoes the percent-escapes, so "%26" comes back as
    // "&" and the result can be compared with plain text. A missing key gives an empty string.
    static QString queryValue(const QUrl& target, const char* key) {
        return QUrlQuery(target.query())
            .queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    }
    QString path(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    // Puts --home before the command, since it is an option of the program and not of a command.
    QStringList withHome(QStringList arguments) const {
        return QStringList{QStringLiteral("--home"), m_home.path()} + arguments;
    }
    // The options in `more` come last, so a test can repeat --user or --service-url after the
    // value given here and rely on the later one counting. Two tests instead replace a value in
    // the returned list, finding it by its exact text.
    QStringList lotwFetch(QStringList more) const {
        return withHome(
            QStringList{"fetch", "lotw", path("log.csv"), "--user", "SP3XYZ", "--service-url",
                        m_server->url(QStringLiteral("/lotwuser/lotwreport.adi")).toString(),
                        "--ca-file", certificates().caFile()} +
            more);
    }
    // By default the password is offered on standard input, which matters only when `more` has
    // --password-stdin. Tests of the other password sources pass an empty input, so that it cannot
    // come from there.
    CliResult fetch(QStringList more, const QByteArray& input = kPassword.toUtf8() + "\n",
                    const QProcessEnvironment& environment = withoutSecretStore()) const {
        return runWith(lotwFetch(more), input, environment);
    }
    // Opens the settings file afresh on each call and so sees what the last run wrote: group
    // "lotw", key "SP3XYZ". Gives an empty string when nothing is remembered.
    QString rememberedSince() const {
        return QSettings(path("quorvel-fetch.ini"), QSettings::IniFormat)
            .value(QStringLiteral("lotw/SP3XYZ"))
            .toString();
    }
    // No file the tool wrote holds the password, and neither does what it printed.
    void expectPasswordNowhere(const CliResult& result) const {
        EXPECT_FALSE(result.out.contains(kPassword));
        EXPECT_FALSE(result.err.contains(kPassword));
        // Goes into subdirectories too, to cover the fetched reports under "pobrane". It cannot be
        // used by a test that puts a password file in the home itself, as the eQSL one does.
        QDirIterator files(m_home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(kPassword.toUtf8()))
                << file.fileName().toStdString();
        }
    }

    QTemporaryDir m_home;
    QByteArray m_lotw;
    QByteArray m_eqsl;
    // Declared last and therefore destroyed first, while the bodies its handler reads still exist.
    std::unique_ptr<HttpsTestServer> m_server;
};

// Four runs share one home and one server, and their order matters: each LoTW fetch makes one
// request, so request n belongs to run n, counted from 0. The last two are dry runs, which leave
// the remembered day as the first two set it.
TEST_F(FetchCli, ImportsTheReportRemembersItsDayAndAsksFromThereNextTime) {
    const CliResult first = fetch({"--password-stdin", "--since", "2018-01-10", "--json"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(first.outBytes).object();
    EXPECT_EQ(summary.value("records").toInt(), 6);
    EXPECT_GT(summary.value("filled_entities").toInt(), 0);
    const QJsonObject fetched = summary.value("fetch").toObject();
    EXPECT_EQ(fetched.value("service").toString(), QStringLiteral("lotw"));
    EXPECT_EQ(fetched.value("user").toString(), QStringLiteral("SP3XYZ"));
    EXPECT_EQ(fetched.value("since").toString(), QStringLiteral("2018-01-10"));
    // Later than the --since that was asked for, so the day to remember cannot simply be a copy of
    // the option.
    EXPECT_EQ(fetched.value("next_since").toString(), QStringLiteral("2018-01-19"));
    EXPECT_EQ(fetched.value("records").toInt(), 6);
    const QString kept = fetched.value("file").toString();
    EXPECT_TRUE(kept.startsWith(m_home.filePath(QStringLiteral("pobrane/lotw-SP3XYZ-"))))
        << kept.toStdString();
    // The kept file must be byte for byte what the server sent. Only the beginning of its name is
    // checked above, as the rest is not fixed here.
    EXPECT_EQ(readFile(kept), m_lotw);
    // SP7MJ: Poland (DXCC 269) on 80m, the log's first band.
    EXPECT_TRUE(readFile(path("log.csv")).contains(";SP7MJ;"));
    EXPECT_EQ(rememberedSince(), QStringLiteral("2018-01-19"));

    const CliResult second = fetch({"--password-stdin"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QStringList targets = m_server->receivedTargets();
    ASSERT_EQ(targets.size(), 2);
    // No --since was given this time, so the day can only come from the settings the first run
    // left.
    EXPECT_EQ(queryValue(QUrl(targets.at(1)), "qso_qslsince"), QStringLiteral("2018-01-19"));
    EXPECT_EQ(queryValue(QUrl(targets.at(1)), "password"), kPassword);
    expectPasswordNowhere(first);
    expectPasswordNowhere(second);

    // The user name as the service takes it: in any case, the same remembered day.
    const CliResult otherCase = fetch({"--password-stdin", "--user", "sp3xyz", "--dry-run"});
    ASSERT_EQ(otherCase.exitCode, 0) << otherCase.err.toStdString();
    // value() gives an empty string if the request never came, so the comparison fails instead of
    // the test crashing on a bad index.
    EXPECT_EQ(queryValue(QUrl(m_server->receivedTargets().value(2)), "qso_qslsince"),
              QStringLiteral("2018-01-19"));
    // --all asks for everything, whatever day is remembered.
    const CliResult all = fetch({"--password-stdin", "--all", "--dry-run"});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_EQ(queryValue(QUrl(m_server->receivedTargets().value(3)), "qso_qslsince"),
              QStringLiteral("1900-01-01"));
}

// The day may be stored only after the import has succeeded. If it moved forward on a failure, the
// next fetch would start after confirmations that never reached the log.
TEST_F(FetchCli, AFailedImportKeepsTheRememberedDay) {
    QStringList arguments = lotwFetch({"--password-stdin"});
    arguments[arguments.indexOf(path("log.csv"))] = path("no-such-log.csv");
    const CliResult result = runWith(arguments, kPassword.toUtf8() + "\n", withoutSecretStore());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("no-such-log.csv"))) << result.err.toStdString();
    // The report had been requested by then, so it is the import that failed and not the fetch.
    EXPECT_EQ(m_server->receivedTargets().size(), 1);
    EXPECT_FALSE(QFile::exists(path("quorvel-fetch.ini")));
}

// The fetched service's confirmations count for this import, and the output says so once.
TEST_F(FetchCli, TheFetchedServicesConfirmationsCountAndTheOutputSaysSo) {
    // No --confirmed-by is given: LoTW has to be counted because it was the service fetched, next
    // to the paper QSL card.
    const CliResult result = fetch({"--password-stdin", "--dry-run"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.count(QStringLiteral("Pobrane z LoTW: ten import liczy potwierdzenia "
                                              "LoTW.")),
              1)
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("(liczone: karta QSL, LoTW)")))
        << result.out.toStdString();
}

// A dry run still sends a real request, checked at the end; what must stay untouched is the log,
// the error list and the remembered day.
TEST_F(FetchCli, DryRunWritesNothingAndKeepsTheRememberedDay) {
    const QByteArray before = readFile(path("log.csv"));
    const CliResult result = fetch({"--password-stdin", "--all", "--dry-run"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Pobrano 6 rekordów z LoTW")))
        << result.out.toStdString();
    EXPECT_EQ(readFile(path("log.csv")), before);
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
    EXPECT_FALSE(QFile::exists(path("quorvel-fetch.ini")));
    EXPECT_EQ(queryValue(QUrl(m_server->receivedTargets().value(0)), "qso_qslsince"),
              QStringLiteral("1900-01-01"));
}

// The server answers with its login page, and the tool must report that as a refused login and not
// try to import the HTML.
TEST_F(FetchCli, AWrongPasswordChangesNothing) {
    const QByteArray before = readFile(path("log.csv"));
    const CliResult result = fetch({"--password-stdin"}, "not-the-password\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              QStringLiteral("quorvel-cli: LoTW nie przyjął nazwy użytkownika lub hasła.\n"))
        << result.err.toStdString();
    EXPECT_EQ(readFile(path("log.csv")), before);
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
    EXPECT_FALSE(QFile::exists(path("quorvel-fetch.ini")));
    // Hidden files are listed too, so a partial download under a dotted name would be noticed. A
    // directory that does not exist also gives an empty list.
    EXPECT_TRUE(QDir(path("pobrane")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FetchCli, AnUntrustedCertificateFailsBeforeThePasswordIsSent) {
    QStringList arguments = lotwFetch({"--password-stdin"});
    // Swaps the authority that signed the server's certificate for a different one; the rest of
    // the command line stays valid.
    arguments[arguments.indexOf(certificates().caFile())] = certificates().otherCaFile();
    const CliResult result = runWith(arguments, kPassword.toUtf8() + "\n", withoutSecretStore());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(
        QStringLiteral("quorvel-cli: Certyfikat serwera 127.0.0.1 nie jest zaufany")))
        << result.err.toStdString();
    // Its reason in Polish too: one of the program's own, none of Qt's English texts.
    bool polishReason = false;
    // Tries the program's text for every error code in the range, in the form "(reason); nic nie
    // pobrano.", because the test does not fix which code is reported for an unknown issuer.
    for (int error = 0; error <= int(QSslError::OcspStatusUnknown); ++error)
        polishReason =
            polishReason ||
            result.err.contains(QLatin1Char('(') + sslErrorReason(QSslError::SslError(error)) +
                                QStringLiteral("); nic nie pobrano."));
    EXPECT_TRUE(polishReason) << result.err.toStdString();
    // The password travels in the request's address, so no request received means it was not sent.
    EXPECT_TRUE(m_server->receivedTargets().isEmpty());
}

TEST_F(FetchCli, EqslFromAPasswordFileKeepsTheAdifWhereAsked) {
    // Only the first line is the password, without its CR LF; the value the server received,
    // checked below, would show either the "\r" or the second line.
    ASSERT_TRUE(writeFile(path("password.txt"), kPassword.toUtf8() + "\r\nsecond line\r\n"));
    const CliResult result =
        runWith(withHome({"fetch", "eqsl", path("log.csv"), "--user", "SP3XYZ", "--password-file",
                          path("password.txt"), "--service-url",
                          m_server->url(QStringLiteral("/qslcard/DownloadInBox.cfm")).toString(),
                          "--ca-file", certificates().caFile(), "--save-adif", path("inbox.adi"),
                          "--confirmed-by", "eqsl", "--json"}),
                {}, withoutSecretStore());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList targets = m_server->receivedTargets();
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(queryValue(QUrl(targets.at(0)), "Password"), kPassword);
    // The page links to "../downloadedfiles/in.adi"; resolved against /qslcard/DownloadInBox.cfm,
    // this gives /downloadedfiles/in.adi.
    EXPECT_EQ(targets.at(1), QStringLiteral("/downloadedfiles/in.adi"));
    EXPECT_EQ(readFile(path("inbox.adi")), m_eqsl);
    const QJsonObject summary = QJsonDocument::fromJson(result.outBytes).object();
    // A null that is really present: value() gives Undefined for a missing key, which does not
    // equal Null.
    EXPECT_EQ(summary.value("fetch").toObject().value("since"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(summary.value("confirmed").toObject().value("eqsl").toInt(), 1);
}

TEST_F(FetchCli, WithoutAPasswordAndWithoutASecretStoreSaysHowToGiveOne) {
    // No password option, an empty input and an unreachable store leave no source at all. The exit
    // code is 1, as for a failed fetch, and not the 2 of a wrong command line.
    const CliResult result = fetch({}, {});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvel-cli: Brak hasła")))
        << result.err.toStdString();
    EXPECT_TRUE(m_server->receivedTargets().isEmpty());
}

TEST_F(FetchCli, ThePasswordTheDesktopProgramSavedIsUsed) {
    const PrivateSecretService store;
    if (!store.isRunning())
        GTEST_SKIP() << "no Secret Service could be started: " << store.problem().toStdString();
    // Must come before savePassword(), so that the password goes into the private store and not
    // into the one of the user running the tests.
    store.useInThisProcess();
    savePassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ"), kPassword);
    // The tool gets the same store through its environment and nothing on standard input, so the
    // right password in the request can only have come from there.
    const CliResult result = fetch({"--all"}, {}, store.environment());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(queryValue(QUrl(m_server->receivedTargets().value(0)), "password"), kPassword);
    expectPasswordNowhere(result);
}

TEST_F(FetchCli, ABadCommandLineIsAUsageError) {
    for (const QStringList& more :
         {QStringList{"--password-stdin", "--since", "17.12.2026"},
          QStringList{"--password-stdin", "--since", "2026-01-01", "--all"},
          QStringList{"--password-stdin", "--password-file", "x"},
          // The password goes in the address: never over plain HTTP.
          QStringList{"--password-stdin", "--service-url", "http://127.0.0.1:9/lotwreport.adi"}}) {
        // Each line is wrong in one way: a date that is not year-month-day, --since together with
        // --all, two password sources, and an address that is not HTTPS.
        const CliResult result = fetch(more);
        EXPECT_EQ(result.exitCode, 2) << more.join(u' ').toStdString();
    }
    const CliResult noService = runCli(withHome({"fetch", "qrz", path("log.csv"), "--user", "X"}));
    EXPECT_EQ(noService.exitCode, 2);
    // Checked once after all the runs. The plain HTTP case points at another port, so for that one
    // the exit code is the evidence.
    EXPECT_TRUE(m_server->receivedTargets().isEmpty());
}

} // namespace
