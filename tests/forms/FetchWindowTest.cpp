// SPDX-License-Identifier: GPL-3.0-or-later
// "Pobierz potwierdzenia" offscreen, with scripted dialogs, against an HTTPS server on the
// loopback address answering as LoTW does, and a Secret Service of the test's own.
#include "forms/FetchWindow.h"
#include "common/AltLetters.h"
#include "common/HttpsTestServer.h"
#include "common/PrivateSecretService.h"
#include "common/ScriptedDialogs.h"
#include "common/ServiceBodies.h"
#include "common/TestCertificates.h"
#include "forms/ChaseWindow.h"
#include "forms/widgets/ImportOptionsBox.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit7.h"
#include "services/DownloadFiles.h"
#include "services/FetchSinceStore.h"
#include "services/PasswordStore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// Drives the fetch window from the click on its button to the changed log. A download goes from a
// local HTTPS server into the download folder, then through the import window's preview, and the
// day to ask from next time moves only if the user imports. Each test gets a new home folder,
// state and windows, while the certificates, the secret store and the server are made once and
// shared. Transfers run in the event loop, so a test starts one, waits with a time limit for a
// visible result and then checks it; the import window must have its answer arranged beforehand.
const QString kPassword = QStringLiteral("Okno+hasło&=1");
constexpr int kPoland = 233; // DXCC 269: SP7MJ on 80 m in the report
// With kPoland this picks the one cell of the log that the import fills and the tests read.
constexpr Band k80m = 1;

// Decodes the value completely, so %26 becomes & and %2B becomes +, while a bare + is left as it
// is and not read as a space. The test password has +, &, = and a Polish letter: sent unescaped,
// its & would end the value early and the server would refuse it.
QString queryValue(const QString& target, const char* key) {
    return QUrlQuery(QUrl(target).query())
        .queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

} // namespace

class FetchWindowTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before the tests; init and cleanup run around each of them.
    void initTestCase();
    void init();
    void cleanup();

    void openedFromTheMainWindowAndClosedByEscape();
    void downloadGoesThroughThePreviewIntoTheLogAndMovesTheDay();
    void returningFromTheImportKeepsTheDay();
    void aWrongPasswordIsSaidAndNothingIsKept();
    void cancelStopsTheTransfer();
    void progressShowsAPercentageAndPolishSizes();
    void everyControlHasAnAltLetterOfItsOwn();
    void eachMessagePutsTheFocusInTheFieldItNames();
    void switchingTheServiceClearsTheOtherServicesFailure();
    void aPasswordIsSavedOnlyWhenAskedAndForgottenWhenUnticked();
    void theChaseListReadsTheLatestDownload();

private:
    QString homeFile(const char* name) const { return m_home->filePath(QString::fromLatin1(name)); }
    // Returns as soon as the transfer has been started, so the caller has to wait for the outcome
    // itself.
    void fetchWith(const QString& password);
    // Presses "Importuj" in the import window once its preview has been shown, or "Powrót".
    void answerImportWindow(bool import);
    void expectPasswordInNoFile() const;

    std::unique_ptr<TestCertificates> m_certificates;
    // A secret service of the test's own, so that saved passwords do not go to the user's keyring.
    std::unique_ptr<PrivateSecretService> m_store;
    std::unique_ptr<HttpsTestServer> m_server;
    // The server reads this at the moment a request comes in, so a test can change the answer
    // before it fetches, with the server left running.
    TestReply m_lotwAnswer;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    // The forms keep working with this one object, so init clears it by assignment instead of
    // making another.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm7> m_form7;
    std::unique_ptr<FetchWindow> m_window;
};

void FetchWindowTest::initTestCase() {
    m_certificates = std::make_unique<TestCertificates>();
    // A skip in initTestCase skips the whole run, since nothing here works without the
    // certificates.
    if (!m_certificates->isValid())
        QSKIP(qPrintable(QStringLiteral("openssl could not make the test certificates: ") +
                         m_certificates->problem()));
    m_store = std::make_unique<PrivateSecretService>();
    // If the private service did not start, the bus address is pointed at a socket that does not
    // exist, so the real session's store is still out of reach. The test that needs a working
    // store skips itself.
    if (m_store->isRunning())
        m_store->useInThisProcess();
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-test-bus");
    // A wrong password is answered with status 200 and a login page in HTML, so the program can
    // tell the refusal only by what came back, not by the HTTP status.
    m_server = std::make_unique<HttpsTestServer>(*m_certificates, [this](const QUrl& target) {
        if (queryValue(target.toString(), "password") != kPassword)
            return TestReply{200, "text/html", lotwLoginPage()};
        return m_lotwAnswer;
    });
    QVERIFY(m_server->isListening());
}

void FetchWindowTest::init() {
    // Put back before each test, because some of them shorten the body or make the server stall.
    m_lotwAnswer = TestReply{200, "text/plain",
                             wholeLotwReport(fixtureBytes(QStringLiteral("lotw-qsl-details.adi")))};
    m_home = std::make_unique<QTemporaryDir>();
    // The data file has to be in the home folder before the state and the forms are made on it.
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    // Drops the dialogs recorded by the previous test, so that shown() starts empty and captions
    // can be compared as a whole.
    m_dialogs = ScriptedDialogs{};
    m_form1 = std::make_unique<TForm1>(*m_state, m_dialogs);
    m_form1->NewLog();
    m_form7 = std::make_unique<TForm7>(*m_state, m_dialogs, m_form1.get());
    m_window = std::make_unique<FetchWindow>(*m_state, m_dialogs, m_form1.get());
    // Sends the LoTW request to the local server instead of the real service. The array is indexed
    // by the enum's value.
    m_window->serviceUrls[size_t(ConfirmationService::Lotw)] =
        m_server->url(QStringLiteral("/lotwuser/lotwreport.adi"));
    // The server's certificate comes from the test's own authority, so the window must be told to
    // accept it or the TLS handshake fails.
    m_window->caFile = m_certificates->caFile();
    // Links the main, fetch and import windows; the tests count on it both for the toolbar button
    // and for the way from a finished download to the import.
    connectFetchWindow(*m_form1, *m_window, *m_form7);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FetchWindowTest::cleanup() {
    // Windows first, the main one last, since the other two were built with it as an argument. The
    // state outlives them here and is replaced in the next init, when nothing refers to it any
    // more.
    m_window.reset();
    m_form7.reset();
    m_form1.reset();
    // The log lets go of its file before the folder is deleted with m_home.
    m_state->log.forgetFile();
    m_home.reset();
}

void FetchWindowTest::fetchWith(const QString& password) {
    m_window->UserEdit->setText(QStringLiteral("SP3XYZ"));
    m_window->PasswordEdit->setText(password);
    // Asks for everything, whatever day is remembered, so the request does not depend on an
    // earlier download in the same test.
    m_window->SinceAll->setChecked(true);
    QTest::mouseClick(m_window->FetchButton, Qt::LeftButton);
}

void FetchWindowTest::answerImportWindow(bool import) {
    // Has to be armed before fetchWith: the import window opens later, while the test is busy
    // waiting, and only a timer can press its button then.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, import] {
        const auto& shown = m_dialogs.shown();
        const bool previewShown =
            std::any_of(shown.begin(), shown.end(), [](const ScriptedDialogs::Shown& dialog) {
                return dialog.caption == QStringLiteral("Podgląd importu");
            });
        // Both are needed: the window becomes visible before its preview has been shown, and a
        // press at that point would come too early.
        if (!m_form7->isVisible() || !previewShown)
            return;
        poll->deleteLater();
        // Stopped before the click, because handling the click may run the event loop again, and
        // another timeout would then press the button a second time.
        poll->stop();
        QTest::mouseClick(import ? m_form7->Button2 : m_form7->Button3, Qt::LeftButton);
    });
    poll->start(20);
}

void FetchWindowTest::expectPasswordInNoFile() const {
    // Goes through subfolders and hidden files too, so settings, logs and downloads under the home
    // folder are all searched.
    QDirIterator files(m_home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // A failed check ends only this helper, not the test that called it, but the test still
        // counts as failed.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(kPassword.toUtf8()), qPrintable(file.fileName()));
    }
}

void FetchWindowTest::openedFromTheMainWindowAndClosedByEscape() {
    QCOMPARE(m_form1->MenuFetch->text(), QStringLiteral("Po&bierz potwierdzenia"));
    QCOMPARE(m_form1->ToolButtonFetch->toolTip(), QStringLiteral("Pobierz potwierdzenia"));
    QVERIFY(m_form1->MenuFetch->isEnabled());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Pobierz potwierdzenia"));
    QCOMPARE(m_window->RememberBox->text(), QStringLiteral("&Zapamiętaj hasło"));
    QCOMPARE(m_window->PasswordEdit->echoMode(), QLineEdit::Password);
    // init has already shown the window, so it is hidden first to let the toolbar button open it.
    m_window->hide();
    bool modalWhileShown = false;
    // Runs once an event loop is turning. The click below blocks in the modal window's loop, and
    // there this code looks at the window and presses Escape, which lets the click return. If the
    // click did not block, the flag would still be false at the check.
    QTimer::singleShot(0, this, [&] {
        modalWhileShown = m_window->isModal() && m_window->isVisible();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
    });
    QTest::mouseClick(m_form1->ToolButtonFetch, Qt::LeftButton);
    QVERIFY(modalWhileShown);
    QVERIFY(m_window->isHidden());
}

void FetchWindowTest::downloadGoesThroughThePreviewIntoTheLogAndMovesTheDay() {
    answerImportWindow(true);
    fetchWith(kPassword);
    // The field does not keep the password once the download has it.
    QVERIFY(m_window->PasswordEdit->text().isEmpty());
    // The stored day is the last result waited for; what follows is read at once, so the import
    // must have filled the log before the day moved.
    QTRY_VERIFY_WITH_TIMEOUT(readFetchSince(m_state->paths, ConfirmationService::Lotw,
                                            QStringLiteral("SP3XYZ")) == QDate(2018, 1, 19),
                             20000);

    QCOMPARE(QString::fromStdString(m_state->log.table().row(kPoland).call(k80m)),
             QStringLiteral("SP7MJ"));
    QVERIFY(m_state->log.isModified());
    // The undo point of any import: taking it back empties the cell again.
    QVERIFY(m_state->log.undo());
    QVERIFY(m_state->log.table().row(kPoland).call(k80m).empty());
    // First the preview with what the options that are off would add, then the import's own
    // closing message.
    QStringList captions;
    for (const auto& dialog : m_dialogs.shown())
        captions << dialog.caption;
    // The whole list is compared, so an extra dialog fails the test as much as a missing one.
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Podgląd importu"), QStringLiteral("Komunikat")}));
    // The report's LoTW confirmations counted for this import, said in one line, no option of
    // the command line named; the kept choice stays the paper card alone.
    const QString summary = m_dialogs.lastReportDetails();
    QVERIFY2(summary.startsWith(
                 QStringLiteral("Pobrane z LoTW: ten import liczy potwierdzenia LoTW.\n")),
             qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("(liczone: karta QSL, LoTW)")), qPrintable(summary));
    QVERIFY(!summary.contains(QStringLiteral("--")));
    // LoTW counted for this import only: the options in the window must still hold the choice made
    // before.
    QVERIFY(m_form7->Options->chosenOptions().counts(ConfirmationSource::Qsl));
    QVERIFY(!m_form7->Options->chosenOptions().counts(ConfirmationSource::Lotw));
    QVERIFY(m_window->ProgressLabel->text().contains(QStringLiteral("2018-01-19")));
    QVERIFY(m_window->SinceRemembered->text().contains(QStringLiteral("2018-01-19")));
    // The date the server received when everything is asked for, which shows that SinceAll reached
    // the request.
    QCOMPARE(queryValue(m_server->receivedTargets().last(), "qso_qslsince"),
             QStringLiteral("1900-01-01"));
    expectPasswordInNoFile();
}

void FetchWindowTest::returningFromTheImportKeepsTheDay() {
    answerImportWindow(false);
    fetchWith(kPassword);
    // The import window is hidden before it opens as well as after, so the recorded dialog is
    // needed to tell the two apart.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialogs.shown().empty() && m_form7->isHidden(), 20000);
    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Podgląd importu"));
    // Without an import the day must not move, or the next download would leave out confirmations
    // that never reached the log.
    QVERIFY(!readFetchSince(m_state->paths, ConfirmationService::Lotw, QStringLiteral("SP3XYZ")));
    QVERIFY(m_state->log.table().row(kPoland).call(k80m).empty());
    // The download itself stays, for the chase list or a later import.
    QVERIFY(!latestDownload(m_state->paths).isEmpty());
}

void FetchWindowTest::aWrongPasswordIsSaidAndNothingIsKept() {
    fetchWith(QStringLiteral("wrong"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialogs.shown().empty(), 20000);
    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("LoTW nie przyjął nazwy użytkownika lub hasła."));
    QVERIFY(m_form7->isHidden());
    QVERIFY(latestDownload(m_state->paths).isEmpty());
    // Either no file of days was written at all, or it has no entry for this user.
    QVERIFY(!QFile::exists(fetchSincePath(m_state->paths)) ||
            !readFetchSince(m_state->paths, ConfirmationService::Lotw, QStringLiteral("SP3XYZ")));
    QVERIFY(m_window->FetchButton->isEnabled());
}

void FetchWindowTest::cancelStopsTheTransfer() {
    // The server sends 700 bytes and then goes silent with the connection open, so the transfer
    // cannot finish by itself before the cancel.
    m_lotwAnswer = TestReply{200, "text/plain", m_lotwAnswer.body.left(700), TestReply::End::Stall};
    // The server is shared by the tests, so its count is compared with the value at the start, not
    // with zero.
    const int closedBefore = m_server->closedConnections();
    fetchWith(kPassword);
    QVERIFY(m_window->CancelButton->isEnabled());
    QVERIFY(!m_window->FetchButton->isEnabled());
    // Waits until the received bytes show in the window, so that the cancel interrupts a transfer
    // already under way.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->ProgressLabel->text().contains(QStringLiteral("700")),
                             20000);
    QTest::mouseClick(m_window->CancelButton, Qt::LeftButton);
    // The user's own choice: said in the status line, no error box.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->ProgressLabel->text(),
                              QStringLiteral("Pobieranie przerwano."), 10000);
    QVERIFY(m_dialogs.shown().empty());
    QVERIFY(m_window->FetchButton->isEnabled());
    QVERIFY(!m_window->CancelButton->isEnabled());
    QVERIFY(latestDownload(m_state->paths).isEmpty());
    // The cancel must also close the connection, not just reset the buttons. The server may notice
    // this a little later, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->closedConnections(), closedBefore + 1, 10000);
}

// LoTW's report announces its length: the bar shows how much of it came; sizes are written with
// a Polish decimal comma.
void FetchWindowTest::progressShowsAPercentageAndPolishSizes() {
    m_lotwAnswer =
        TestReply{200, "text/plain", m_lotwAnswer.body.left(2000), TestReply::End::Stall};
    fetchWith(kPassword);
    // 2000 / 1024 = 1.953, shown with two decimals and a comma as 1,95.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->ProgressLabel->text().contains(QStringLiteral("1,95 KiB")),
                             20000);
    // A maximum of 0 would make the bar a busy indicator without a percentage.
    QCOMPARE(m_window->ProgressBar->maximum(), 100);
    // 2000 of the 3000 bytes announced.
    QCOMPARE(m_window->ProgressBar->value(), 66);
    QVERIFY(m_window->ProgressBar->isTextVisible());
    QVERIFY(!m_window->ProgressLabel->text().contains(QStringLiteral("rekordów: ")));
    // Ends the stalled transfer and waits for the window to be idle, so that cleanup does not meet
    // a download still running.
    QTest::mouseClick(m_window->CancelButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->FetchButton->isEnabled(), 10000);
}

void FetchWindowTest::everyControlHasAnAltLetterOfItsOwn() {
    const AltLetterReport letters = altLetterReport(*m_window);
    // Stricter than the check of all the program's windows: besides clashes, a control with no
    // letter at all fails here.
    QVERIFY2(letters.clashing.isEmpty(), qPrintable(letters.clashing.join(u'\n')));
    QVERIFY2(letters.without.isEmpty(), qPrintable(letters.without.join(u'\n')));
}

void FetchWindowTest::eachMessagePutsTheFocusInTheFieldItNames() {
    // No user name: the focus goes to the user name.
    m_window->UserEdit->clear();
    // The focus starts in the other field, so the check passes only if the window really moves it.
    // Nothing has been typed as a password either, so this also settles that the user name is
    // asked for first.
    m_window->PasswordEdit->setFocus();
    QTest::mouseClick(m_window->FetchButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.last().text, QStringLiteral("Podaj nazwę użytkownika."));
    // focusWidget() names the window's own focused child even when the window is not the active
    // one, so the result does not depend on the desktop's activation.
    QCOMPARE(m_window->focusWidget(), m_window->UserEdit);
    // No password: the focus goes to the password, so that what is typed next is hidden.
    m_window->UserEdit->setText(QStringLiteral("SP3XYZ"));
    m_window->PasswordEdit->clear();
    m_window->UserEdit->setFocus();
    QTest::mouseClick(m_window->FetchButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.last().text, QStringLiteral("Podaj hasło."));
    QCOMPARE(m_window->focusWidget(), m_window->PasswordEdit);
    // A password LoTW did not take: the password again.
    m_window->UserEdit->setFocus();
    fetchWith(QStringLiteral("wrong"));
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.last().text,
                              QStringLiteral("LoTW nie przyjął nazwy użytkownika lub hasła."),
                              20000);
    QCOMPARE(m_window->focusWidget(), m_window->PasswordEdit);
}

void FetchWindowTest::switchingTheServiceClearsTheOtherServicesFailure() {
    fetchWith(QStringLiteral("wrong"));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->ProgressLabel->text(),
                              QStringLiteral("LoTW nie przyjął nazwy użytkownika lub hasła."),
                              20000);
    // Looked up by the service's value, so the order of the entries in the list does not matter.
    m_window->ServiceBox->setCurrentIndex(
        m_window->ServiceBox->findData(int(ConfirmationService::Eqsl)));
    QVERIFY(m_window->ProgressLabel->text().isEmpty());
}

void FetchWindowTest::aPasswordIsSavedOnlyWhenAskedAndForgottenWhenUnticked() {
    if (!m_store->isRunning())
        QSKIP(qPrintable(QStringLiteral("no Secret Service could be started: ") +
                         m_store->problem()));
    // Not ticked: nothing saved.
    answerImportWindow(false);
    fetchWith(kPassword);
    // The file in the download folder tells a finished download from one not yet through; the
    // other two conditions say that the windows are ready again.
    QTRY_VERIFY_WITH_TIMEOUT(m_form7->isHidden() && m_window->FetchButton->isEnabled() &&
                                 !latestDownload(m_state->paths).isEmpty(),
                             20000);
    // NotFound means that the store was asked and had nothing. Comparing the status keeps this
    // apart from a store that could not answer.
    QCOMPARE(readSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ")).status,
             SavedPassword::Status::NotFound);

    // Ticked: saved once LoTW accepted it, and used the next time with the field left empty.
    m_window->RememberBox->setChecked(true);
    answerImportWindow(false);
    fetchWith(kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(
        readSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ")).password ==
            kPassword,
        20000);
    // The password may be saved while the import is still open, so the window must be idle before
    // the next fetch.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->FetchButton->isEnabled() && m_form7->isHidden(), 20000);
    QVERIFY(m_window->RememberBox->isChecked());
    // Counted before the next fetch, so that exactly one more request can be expected and the last
    // target is surely the new one.
    const int requests = m_server->receivedTargets().size();
    answerImportWindow(false);
    // An empty field, so the correct password the server receives can come only from the store.
    fetchWith(QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->receivedTargets().size(), requests + 1, 20000);
    QCOMPARE(queryValue(m_server->receivedTargets().last(), "password"), kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->FetchButton->isEnabled() && m_form7->isHidden(), 20000);

    // Unticked: forgotten after the next download.
    m_window->RememberBox->setChecked(false);
    answerImportWindow(false);
    // The password is typed again, and a successful download with the box unticked must remove the
    // saved copy, not just leave it unused.
    fetchWith(kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(
        readSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ")).status,
        SavedPassword::Status::NotFound, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->FetchButton->isEnabled() && m_form7->isHidden(), 20000);
    expectPasswordInNoFile();
}

void FetchWindowTest::theChaseListReadsTheLatestDownload() {
    ChaseWindow chase(*m_state, m_dialogs, m_form1.get());
    // No download has been made in this home yet, so the button can only say so.
    QTest::mouseClick(chase.LatestButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Nie ma jeszcze żadnego pliku pobranego z LoTW ani eQSL."));

    const QByteArray report = wholeLotwReport(fixtureBytes(QStringLiteral("lotw-qsl-details.adi")));
    // The files are written by hand here, without a download before them, so the folder has to be
    // made first.
    QDir().mkpath(downloadFolder(m_state->paths));
    const QString older =
        downloadFileName(m_state->paths, ConfirmationService::Eqsl, QStringLiteral("SP3XYZ"),
                         QDateTime(QDate(2026, 1, 1), {}));
    const QString newer =
        downloadFileName(m_state->paths, ConfirmationService::Lotw, QStringLiteral("SP3XYZ"),
                         QDateTime(QDate(2026, 2, 1), {}));
    // The newer by its time on disk, whatever the names say.
    for (const auto& [name, age] : {std::pair{newer, 0}, std::pair{older, -3}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(report);
        // Buffered bytes written after setFileTime would give the file a new modification time and
        // undo the back-dating, so they go to disk first.
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(age),
                                 QFileDevice::FileModificationTime));
    }
    QTest::mouseClick(chase.LatestButton, Qt::LeftButton);
    // The same button as before, now with files to choose from: it must take the one with the
    // later modification time.
    QCOMPARE(chase.FileEdit->text(), newer);
    // The six records of the sample report show that the file was also read, not only named in the
    // field.
    QCOMPARE(chase.list().records, 6);
}

// As in any test kept in a .cpp, the class's meta-object code is generated into the .moc file
// included below; without it the slots could not be found or linked.
QTEST_MAIN(FetchWindowTest)
#include "FetchWindowTest.moc"
