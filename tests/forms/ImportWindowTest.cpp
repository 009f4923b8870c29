// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AltLetters.h"
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "forms/widgets/ImportOptionsBox.h"
#include "forms/Unit7.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Rows of the delivered template.
constexpr int kGermany = 94;
// Zone rows follow the entity slots in the same table, so zone n is at kEntitySlotCount + n.
// Confirmed contacts are expected both in an entity row and in a zone row.
constexpr int kZone14 = LogTable::kEntitySlotCount + 14;

// Fills the 20 m cell, call(3), of two rows: entity number 230 goes to row 94 and CQ zone 14 to
// kZone14. The row is not the entity number. The call is in small letters and the band in capitals
// on purpose: the cells must come out as "DL1AA".
const QByteArray kGoodRecord =
    "<CALL:5>dl1aa <BAND:3>20M <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>\r\n";
// Confirmed, but no entity has the number 999, so an import that reaches it has to report error
// entries.
const QByteArray kUnknownEntity =
    "<CALL:4>K2XX <BAND:3>40m <DXCC:3>999 <CQZ:1>5 <QSL_RCVD:1>Y <EOR>\r\n";

// The whole closing message when the import has no error entries.
const QString kImported = QStringLiteral("Dane zostały zaimportowane.");
// Ends with a line break because the path of the error list follows. Tests append that path and a
// full stop before they compare.
const QString kImportedWithErrors =
    QStringLiteral("Dane zostały zaimportowane.\n\nRekordy nie zawierające informacji o "
                   "podmiocie DXCC\nlub o niezidentyfikowanym numerze podmiotu zostały\n"
                   "zapisane w pliku\n");

} // namespace

// Drives a real TForm7 through mouse clicks, with ScriptedDialogs answering and recording its
// dialogs. init() gives each test function and data row a new state and window, and the tests then
// compare the recorded dialogs, the log's table and the files left in the temporary folder.
class ImportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLook();
    void chooseKeepsTheFileLastChosen();
    void importFillsTheLogAndCloses_data();
    void importFillsTheLogAndCloses();
    void progressFollowsTheBytesRead();
    void refusedImportKeepsTheWindowOpen_data();
    void refusedImportKeepsTheWindowOpen();
    void fileNameStaysForTheNextImport();
    void infoShowsTheHelpText();
    void shownModallyAndClosedByReturn();
    void chosenSourcesCountAndComeBackInTheNextRun();
    void previewShowsWhatTheImportThenDoes();
    void noSourceChosenIsRefused();
    void countryFileIsChosenUsedAndRemembered();
    void missingCountryFileIsReported();

private:
    // Names a file in the temporary folder. The name is read as Latin-1, so names with Polish
    // letters cannot go through here.
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Writes the bytes to log.adi, names that file in Edit1 and clicks the import button. The
    // click is handled before it returns, so callers can check the outcome at once.
    void importFile(const QByteArray& bytes);

    // One folder serves the whole run, because QtTest uses a single object for its test functions.
    // That is why init() has to remove what the previous test left.
    QTemporaryDir m_dir;
    // The window is built on references to the state and the dialogs. Members are destroyed in
    // reverse order, so m_form7 has to stay declared after both.
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TForm7> m_form7;
    // Imports that ran to their end, after which the window used to have the score
    // recomputed; the score now follows the document's table changes.
    int m_recomputed = 0;
    // Counts LogDocument::tableChanged since the end of init(), which lets tests tell a finished
    // import from one that changed cells.
    int m_tableChanges = 0;
};

// Runs before every test function and every data row. A QVERIFY that fails here keeps that test
// from running on a half-built fixture.
void ImportWindowTest::init() {
    // QFile::copy does not overwrite, so the old quorvel.csv has to go before the copy below. A
    // bledy.txt left behind would break the tests which check that none was written, and the ini
    // file goes so that each test starts from the default choices.
    QFile::remove(path("bledy.txt"));
    QFile::remove(path("quorvel.csv"));
    QFile::remove(path("quorvel-import.ini"));
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), path("quorvel.csv")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_dir.path());
    // Puts the delivered template into the document before the tableChanged connection is made, so
    // this filling is not counted as a change by the import.
    setLogCells(m_state->log, [this](LogTable& table) {
        table = LoadLog(path("quorvel.csv"), path("quorvel.csv")).table;
    });
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_recomputed = 0;
    m_tableChanges = 0;
    m_form7 = std::make_unique<TForm7>(*m_state, *m_dialogs);
    // The signals are connected after the counters are set to zero and before anything is clicked,
    // so a test sees counts of its own actions.
    connect(m_form7.get(), &TForm7::imported, this, [this] { ++m_recomputed; });
    connect(&m_state->log, &LogDocument::tableChanged, this, [this] { ++m_tableChanges; });
    m_form7->show();
    // Several tests check isVisible(), so the window has to be on the screen before they begin.
    QVERIFY(QTest::qWaitForWindowExposed(m_form7.get()));
}

// The window goes first, while the state and dialogs it refers to still exist. The next init()
// replaces those two, and a window left alive until then would refer to destroyed objects.
void ImportWindowTest::cleanup() {
    m_form7.reset();
}

// A failed QVERIFY returns from this helper, not from the test that called it. The test is still
// marked as failed.
void ImportWindowTest::importFile(const QByteArray& bytes) {
    QVERIFY(writeFile(path("log.adi"), bytes));
    m_form7->Edit1->setText(path("log.adi"));
    QTest::mouseClick(m_form7->Button2, Qt::LeftButton);
}

void ImportWindowTest::windowLook() {
    QCOMPARE(m_form7->windowTitle(), QStringLiteral("Importowanie danych z pliku ADIF"));
    QCOMPARE(m_form7->Label1->text(), QStringLiteral("Nazwa pliku"));
    // The texts shown are the program's own; each has an Alt letter of its own.
    QCOMPARE(m_form7->Button1->text(), QStringLiteral("&Wybierz"));
    QCOMPARE(m_form7->Button2->text(), QStringLiteral("&Importuj"));
    QCOMPARE(m_form7->Button3->text(), QStringLiteral("&Powrót"));
    QCOMPARE(m_form7->Button4->text(), QStringLiteral("I&nfo"));
    // Goes through the window's own texts and gives two lists: those without an Alt letter and
    // those sharing one. Joining the lists into the failure message names the offenders, so a new
    // or reworded button is caught without editing this test.
    const AltLetterReport letters = altLetterReport(*m_form7);
    QVERIFY2(letters.without.isEmpty(), qPrintable(letters.without.join(", ")));
    QVERIFY2(letters.clashing.isEmpty(), qPrintable(letters.clashing.join(", ")));
    QVERIFY(m_form7->Label2->text().isEmpty());
    QVERIFY(m_form7->Edit1->text().isEmpty());
    QVERIFY(m_form7->ProgressBar1->isHidden());
    // The window may be minimized but not maximized.
    QVERIFY(m_form7->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(m_form7->windowFlags() & Qt::WindowMaximizeButtonHint));
}

// Three rounds at the same button: cancelled with nothing chosen yet, a file chosen, and cancelled
// again after a name was typed by hand.
void ImportWindowTest::chooseKeepsTheFileLastChosen() {
    m_dialogs->answerCancel();
    QTest::mouseClick(m_form7->Button1, Qt::LeftButton);
    QVERIFY(m_form7->Edit1->text().isEmpty());
    const auto& open = m_dialogs->last();
    QCOMPARE(open.kind, QStringLiteral("open"));
    QCOMPARE(open.filters, (QStringList{"Pliki ADIF (*.ADI *.adi *.ADIF *.adif)",
                                        QStringLiteral("Wszystkie pliki (*)")}));
    // The ADIF filter is the one preselected, and "all files" stays the second choice.
    QCOMPARE(open.selectedFilter, open.filters.at(0));

    m_dialogs->answerText(path("first.adi"));
    QTest::mouseClick(m_form7->Button1, Qt::LeftButton);
    QCOMPARE(m_form7->Edit1->text(), path("first.adi"));

    // A typed name does not replace the remembered choice. After the cancelled dialog the field
    // goes from "typed.adi" back to the path of first.adi, which is also what the dialog proposed.
    m_form7->Edit1->setText(QStringLiteral("typed.adi"));
    m_dialogs->answerCancel();
    QTest::mouseClick(m_form7->Button1, Qt::LeftButton);
    QCOMPARE(m_dialogs->last().text, path("first.adi")); // proposed again
    QCOMPARE(m_form7->Edit1->text(), path("first.adi"));
}

// The modified column drives several checks at once: the table signal, the unsaved mark and the
// expected cells.
void ImportWindowTest::importFillsTheLogAndCloses_data() {
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<QString>("closingText");
    QTest::addColumn<bool>("modified");
    QTest::newRow("clean") << QByteArray("<EOH>\r\n" + kGoodRecord) << kImported << true;
    // The good record comes first, so this row also shows that an entry for the error list does
    // not keep the other cells from being filled.
    QTest::newRow("with error entries")
        << QByteArray("<EOH>\r\n" + kGoodRecord + kUnknownEntity) << kImportedWithErrors << true;
    // There is no <EOH> in front and the contact is not confirmed. The import still succeeds with
    // the plain closing text, but leaves the log unmodified.
    QTest::newRow("nothing confirmed")
        << QByteArray("<CALL:2>K1 <QSL_RCVD:1>N <EOR>") << kImported << false;
}

void ImportWindowTest::importFillsTheLogAndCloses() {
    QFETCH(QByteArray, adif);
    QFETCH(QString, closingText);
    QFETCH(bool, modified);
    // The error list is named by its full path, which only the test's home knows.
    if (closingText.endsWith(u'\n'))
        closingText += QDir::toNativeSeparators(m_state->paths.errorListPath()) + u'.';
    importFile(adif);

    // Exactly one dialog: error entries are told in the closing message and not in a second box.
    QCOMPARE(m_dialogs->shown().size(), size_t(1));
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Komunikat"));
    QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Information);
    QCOMPARE(m_dialogs->last().text, closingText);
    // The imported signal comes once for each finished import, even when no cell was filled. The
    // table signal on the next line depends on a real change, as the "nothing confirmed" row shows
    // with 1 and 0.
    QCOMPARE(m_recomputed, 1);
    QCOMPARE(m_tableChanges, modified ? 1 : 0);
    QCOMPARE(m_state->log.isModified(), modified);
    // call(3) is the 20 m column. In the unconfirmed case both rows must still hold the template's
    // empty cell.
    QCOMPARE(m_state->log.table().row(kGermany).call(3), std::string(modified ? "DL1AA" : ""));
    QCOMPARE(m_state->log.table().row(kZone14).call(3), std::string(modified ? "DL1AA" : ""));
    // A finished import leaves the error list file in every row of the data, also when it has no
    // entries to report.
    QVERIFY(QFile::exists(path("bledy.txt")));
    QVERIFY(m_form7->isHidden());
    QVERIFY(m_form7->ProgressBar1->isHidden());
    QCOMPARE(m_form7->ProgressBar1->value(), 0);
}

// Records each value the bar takes during one large import and checks the sequence afterwards,
// since the import is over when importFile() returns.
void ImportWindowTest::progressFollowsTheBytesRead() {
    QByteArray adif = "<EOH>\r\n";
    // Three mebibytes are enough for the bar to move in steps. One record has 67 bytes, which
    // makes about 47,000 of them. The confirmation is turned to N, so the unknown entity number
    // does not fill the error list with entries.
    while (adif.size() < 3 * 1024 * 1024)
        adif += kUnknownEntity.left(kUnknownEntity.indexOf("<QSL")) + "<QSL_RCVD:1>N <EOR>\r\n";
    QList<int> values;
    bool visibleWhileRunning = true;
    // valueChanged comes only when the value differs from the last one, so the list has no
    // repeats. A zero is accepted with the bar hidden, because setting it back may follow the
    // hiding.
    connect(m_form7->ProgressBar1, &QProgressBar::valueChanged, this, [&](int value) {
        values << value;
        visibleWhileRunning =
            visibleWhileRunning && (value == 0 || m_form7->ProgressBar1->isVisible());
    });
    importFile(adif);
    // A step on the way, the maximum and the final zero make at least three. This check also
    // protects the index size() - 2 below.
    QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
    QCOMPARE(values.at(values.size() - 2), m_form7->ProgressBar1->maximum());
    QCOMPARE(values.last(), 0); // set back after the import
    // The last value is left out, as the return to zero would break the rising order.
    QVERIFY(std::is_sorted(values.begin(), values.end() - 1));
    QVERIFY(visibleWhileRunning);
}

// Empty contents mean that no file is written. A "%1" in the message stands for the full file
// name, which is known only once the temporary folder exists.
void ImportWindowTest::refusedImportKeepsTheWindowOpen_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << QString() << QByteArray()
                             << QStringLiteral("Wybierz plik z danymi!");
    QTest::newRow("missing file") << QStringLiteral("nie ma.adi") << QByteArray()
                                  << QStringLiteral("Plik \"%1\" nie został znaleziony!");
    // The file exists and can be read, but holds no ADIF tags, so the refusal has to come from its
    // contents.
    QTest::newRow("no ADIF data") << QStringLiteral("text.adi") << QByteArray("plain text\r\n")
                                  << QStringLiteral("Plik nie zawiera danych w formacie ADIF!");
}

void ImportWindowTest::refusedImportKeepsTheWindowOpen() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, adif);
    QFETCH(QString, message);
    // An empty name has to stay empty. Run through filePath() it would become a path in the
    // folder, and the "no name" case would not be tested.
    const QString fullName = fileName.isEmpty() ? QString() : m_dir.filePath(fileName);
    if (!adif.isEmpty())
        QVERIFY(writeFile(fullName, adif));
    // A copy of the whole table, so a change in any cell is noticed later, not just in the rows
    // the good record would fill.
    const LogTable before = m_state->log.table();
    m_form7->Edit1->setText(fullName);
    QTest::mouseClick(m_form7->Button2, Qt::LeftButton);

    QCOMPARE(m_dialogs->shown().size(), size_t(1));
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Error);
    QCOMPARE(m_dialogs->last().text,
             message.contains(QLatin1String("%1")) ? message.arg(fullName) : message);
    QVERIFY(m_form7->isVisible());
    QVERIFY(m_form7->ProgressBar1->isHidden());
    QCOMPARE(m_recomputed, 0);
    QCOMPARE(m_tableChanges, 0);
    QVERIFY(m_state->log.table() == before);
    QVERIFY(!m_state->log.isModified());
    // A refused import must not create the error list, unlike a finished one, which leaves the
    // file even without entries.
    QVERIFY(!QFile::exists(path("bledy.txt")));
}

// The window is hidden after an import and not destroyed, so the same object is shown again with
// its field untouched.
void ImportWindowTest::fileNameStaysForTheNextImport() {
    importFile("<EOH>\r\n" + kGoodRecord);
    QVERIFY(m_form7->isHidden());
    m_form7->show();
    QCOMPARE(m_form7->Edit1->text(), path("log.adi"));
}

void ImportWindowTest::infoShowsTheHelpText() {
    QTest::mouseClick(m_form7->Button4, Qt::LeftButton);
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Informacja"));
    QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Information);
    // What the window offers now: the confirmation sources, the lookup, the preview, the
    // undo, and the error list where it really is.
    const QString text = m_dialogs->last().text;
    QVERIFY(text.startsWith(QStringLiteral("Import danych z pliku ADIF:\n")));
    // The names come from the live widgets where there is one, so renaming a button or box without
    // updating the help text fails here.
    for (QString named :
         {m_form7->Options->SourcesBox->title(), QStringLiteral("QSL_RCVD"),
          QStringLiteral("LOTW_QSL_RCVD"), QStringLiteral("EQSL_QSL_RCVD"),
          m_form7->Options->LookupBox->text(), m_form7->Button5->text(), m_form7->Button1->text(),
          QStringLiteral("Cofnij ostatni import lub weryfikację")}) {
        // "&Importuj" on a button is "Importuj" in running text. The loop variable is a copy, so
        // the widgets keep their Alt letters.
        named.remove(QLatin1Char('&')); // Alt letters are not part of the name
        QVERIFY2(text.contains(named), qPrintable(named));
    }
    QVERIFY(text.endsWith(QDir::toNativeSeparators(m_state->paths.errorListPath())));
    QVERIFY(m_form7->isVisible());
}

// The bar is made visible beforehand to prove that showModal() hides it again.
void ImportWindowTest::shownModallyAndClosedByReturn() {
    m_form7->hide();
    m_form7->ProgressBar1->show();
    bool modalWhileShown = false;
    // showModal() blocks until the window closes, so the checks and the closing click have to be
    // queued first. The timer fires once the modal event loop runs.
    QTimer::singleShot(0, this, [&] {
        modalWhileShown = m_form7->isModal() && m_form7->isVisible();
        QVERIFY(m_form7->ProgressBar1->isHidden());
        QTest::mouseClick(m_form7->Button3, Qt::LeftButton);
    });
    m_form7->showModal();
    // Stays false if the queued function never ran or found the window not modal, so the test
    // cannot pass without its checks.
    QVERIFY(modalWhileShown);
    QVERIFY(m_form7->isHidden());
}

namespace {

// Confirmed by LoTW only: Poland (row 233) in zone 15 on 20 m.
const QByteArray kLotwRecord =
    "<CALL:5>SP3AA <BAND:3>20m <DXCC:3>269 <CQZ:2>15 <QSL_RCVD:1>N <LOTW_QSL_RCVD:1>Y <EOR>\r\n";
// The table row, which again differs from the entity number: the record says 269.
constexpr int kPoland = 233;
constexpr int kZone15 = LogTable::kEntitySlotCount + 15;

} // namespace

// The first four checks fix the defaults: paper QSL counts, while LoTW, eQSL and the lookup are
// off. LoTW is then added to QSL and does not replace it, so both records count.
void ImportWindowTest::chosenSourcesCountAndComeBackInTheNextRun() {
    QVERIFY(m_form7->Options->QslBox->isChecked());
    QVERIFY(!m_form7->Options->LotwBox->isChecked());
    QVERIFY(!m_form7->Options->EqslBox->isChecked());
    QVERIFY(!m_form7->Options->LookupBox->isChecked());
    m_form7->Options->LotwBox->setChecked(true);
    m_form7->Options->LookupBox->setChecked(true);
    importFile("<EOH>\r\n" + kGoodRecord + kLotwRecord);

    QCOMPARE(m_dialogs->shown().size(), size_t(1));
    QCOMPARE(m_dialogs->last().text, kImported);
    // Two entities are filled, Germany and Poland. None comes from the call sign although the
    // lookup is on, because both records carry a DXCC number of their own.
    QVERIFY2(
        m_dialogs->lastReportDetails().contains(QStringLiteral("Wypełnione podmioty: 2 (w tym ze "
                                                               "znaku: 0)")),
        qPrintable(m_dialogs->lastReportDetails()));
    QCOMPARE(m_state->log.table().row(kPoland).call(3), std::string("SP3AA"));
    QCOMPARE(m_state->log.table().row(kZone15).call(3), std::string("SP3AA"));

    // The next run's window starts with the same choice.
    TForm7 next(*m_state, *m_dialogs);
    // A second window on the same state picks up the choice without any explicit saving by the
    // test. Unticked boxes have to come back unticked too.
    QVERIFY(next.Options->QslBox->isChecked());
    QVERIFY(next.Options->LotwBox->isChecked());
    QVERIFY(!next.Options->EqslBox->isChecked());
    QVERIFY(next.Options->LookupBox->isChecked());
}

// Runs the preview and then the import on the same file and expects the same report from both,
// with nothing changed by the preview.
void ImportWindowTest::previewShowsWhatTheImportThenDoes() {
    QVERIFY(writeFile(path("log.adi"), "<EOH>\r\n" + kGoodRecord + kUnknownEntity + kLotwRecord));
    m_form7->Edit1->setText(path("log.adi"));
    const LogTable before = m_state->log.table();
    QTest::mouseClick(m_form7->Button5, Qt::LeftButton);

    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Podgląd importu"));
    const QString preview = m_dialogs->lastReportDetails();
    // LoTW is not ticked here, so the Polish record is left out and the preview tells what it
    // would add. Its two cells are the 20 m cells of Poland and of zone 15.
    QVERIFY2(preview.contains(QStringLiteral("Z potwierdzeniami LoTW byłoby więcej: komórki +2, "
                                             "punkty +16")),
             qPrintable(preview));
    QVERIFY(m_state->log.table() == before);
    QVERIFY(!m_state->log.isModified());
    // The file holds an unknown entity, yet the preview writes no error list. Only the import
    // below does.
    QVERIFY(!QFile::exists(path("bledy.txt")));
    QVERIFY(m_form7->isVisible());
    QCOMPARE(m_recomputed, 0);
    QCOMPARE(m_tableChanges, 0);

    QTest::mouseClick(m_form7->Button2, Qt::LeftButton);
    QCOMPARE(m_dialogs->last().text,
             kImportedWithErrors + QDir::toNativeSeparators(m_state->paths.errorListPath()) + u'.');
    // If the preview had altered the log, the import would meet cells already filled and its
    // report would differ.
    QCOMPARE(m_dialogs->lastReportDetails(), preview);
    QCOMPARE(m_state->log.table().row(kGermany).call(3), std::string("DL1AA"));
}

// QSL is the only source ticked by default, so clearing it leaves none. The file itself is good,
// which makes the missing source the one reason for the refusal.
void ImportWindowTest::noSourceChosenIsRefused() {
    m_form7->Options->QslBox->setChecked(false);
    importFile("<EOH>\r\n" + kGoodRecord);
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs->last().text,
             QStringLiteral("Zaznacz co najmniej jedno źródło potwierdzeń!"));
    QVERIFY(m_form7->isVisible());
    QVERIFY(m_state->log.table().row(kGermany).call(3).empty());
}

namespace {

// A country file of its own, which the system's would not give: "DL" calls are Polish here, so
// a filled Polish cell shows that the named file was read.
const QByteArray kOwnCountryFile = "SP,Poland,269,EU,15,28,52.28,-18.67,-1.0,SP DL;\r\n";
// Has neither an entity number nor a zone, so its cells can be filled only by looking up the call
// sign. With the file above, DL1AB gives entity 269 and zone 15.
const QByteArray kRecordWithoutEntity = "<CALL:5>DL1AB <BAND:3>20m <QSL_RCVD:1>Y <EOR>\r\n";

} // namespace

// Follows one country file through its whole life: chosen in the dialog, used by an import,
// offered again by a new window, and finally cleared.
void ImportWindowTest::countryFileIsChosenUsedAndRemembered() {
    QVERIFY(m_form7->Options->CountryFileEdit->text().isEmpty());
    QCOMPARE(m_form7->Options->CountryFileLabel->text(), QStringLiteral("Plik c&ty.csv"));
    QCOMPARE(m_form7->Options->CountryFileButton->text(), QStringLiteral("Wy&bierz…"));
    m_dialogs->answerCancel();
    QTest::mouseClick(m_form7->Options->CountryFileButton, Qt::LeftButton);
    QCOMPARE(m_dialogs->last().kind, QStringLiteral("open"));
    QCOMPARE(m_dialogs->last().filters, (QStringList{QStringLiteral("Plik prefiksów (cty.csv)"),
                                                     QStringLiteral("Pliki CSV (*.csv *.CSV)"),
                                                     QStringLiteral("Wszystkie pliki (*)")}));
    QCOMPARE(m_dialogs->last().selectedFilter, m_dialogs->last().filters.at(0));
    QVERIFY(m_form7->Options->CountryFileEdit->text().isEmpty()); // cancelled: nothing named

    QVERIFY(writeFile(path("own-cty.csv"), kOwnCountryFile));
    m_dialogs->answerText(path("own-cty.csv"));
    QTest::mouseClick(m_form7->Options->CountryFileButton, Qt::LeftButton);
    QCOMPARE(m_form7->Options->CountryFileEdit->text(), path("own-cty.csv"));
    // The named file matters only with the lookup on, and the lookup is off by default.
    m_form7->Options->LookupBox->setChecked(true);
    importFile("<EOH>\r\n" + kRecordWithoutEntity);

    QCOMPARE(m_dialogs->last().text, kImported);
    QCOMPARE(m_state->log.table().row(kPoland).call(3), std::string("DL1AB"));
    QCOMPARE(m_state->log.table().row(kZone15).call(3), std::string("DL1AB"));
    // An ordinary country file would have put this call into the German row, so the empty cell
    // shows that the named file was used alone.
    QVERIFY(m_state->log.table().row(kGermany).call(3).empty());

    // The next run's window names the same file; emptied, it goes back to the usual places.
    auto next = std::make_unique<TForm7>(*m_state, *m_dialogs);
    QCOMPARE(next->Options->CountryFileEdit->text(), path("own-cty.csv"));
    // The field and the options built from it are checked separately, because the import works
    // from the options.
    QCOMPARE(next->Options->chosenOptions().ctyFile, path("own-cty.csv"));
    next->Options->CountryFileEdit->clear();
    next->Edit1->setText(path("log.adi"));
    // A preview is run instead of an import. It is enough for the emptied field to be remembered,
    // and it leaves the log alone.
    QTest::mouseClick(next->Button5, Qt::LeftButton);
    next.reset();
    TForm7 afterEmptied(*m_state, *m_dialogs);
    QVERIFY(afterEmptied.Options->CountryFileEdit->text().isEmpty());
    QVERIFY(afterEmptied.Options->chosenOptions().ctyFile.isEmpty());
}

// A named file that is not there stops the import, and no other country file takes its place. Both
// rows are checked: the Polish one for the test's own file, the German one for an ordinary file
// used in its stead.
void ImportWindowTest::missingCountryFileIsReported() {
    m_form7->Options->CountryFileEdit->setText(path("no-such-cty.csv"));
    m_form7->Options->LookupBox->setChecked(true);
    importFile("<EOH>\r\n" + kRecordWithoutEntity);

    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Błąd"));
    QVERIFY2(m_dialogs->last().text.contains(QStringLiteral("no-such-cty.csv")),
             qPrintable(m_dialogs->last().text));
    QVERIFY(m_form7->isVisible());
    QVERIFY(m_state->log.table().row(kPoland).call(3).empty());
    QVERIFY(m_state->log.table().row(kGermany).call(3).empty());
}

// Supplies main() and runs the private slots. As the class is declared in a .cpp file, its
// generated .moc file has to be included after it.
QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
