// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleHome.h"
#include "cluster/ClusterChoiceStore.h"
#include "common/ScriptedDialogs.h"
#include "core/LogFile.h"
#include "core/Settings.h"
#include "forms/Unit1.h"
#include "forms/printing/BandListPrinting.h"
#include "forms/quorvel_user.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString kErrorCaption = QStringLiteral("Błąd");
const QString kNoticeCaption = QStringLiteral("Komunikat");
// Expected on a landscape page. The score sheet and the simplified lists stop after this error,
// while a normal list shows it and still prints, as the data rows below record.
const QString kLandscape = QStringLiteral("Ustaw pionową orientację papieru w drukarce!");
// The windows print to PDF files here: the notice says where each went.
QString savedTo(const QString& fileName) {
    // The notice shows the path with the platform's separators, while the printer's own
    // outputFileName() is compared with the unconverted path.
    return QStringLiteral("Wydruk został zapisany w pliku:\n") + QDir::toNativeSeparators(fileName);
}

// Counts page objects in the raw bytes of the PDF. A file that is missing or can't be opened gives
// 0, the same as one without pages, so a test can expect 0 where nothing was printed.
int pdfPages(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pdf = file.readAll();
    // The character after "/Page" has to be part of the match: the page tree node is written
    // "/Type /Pages" and would otherwise be counted too. A two-page file holds one "/Type /Pages"
    // and two "/Type /Page" entries and gives 2.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// Counts the times a widget is hidden.
class HideCounter : public QObject {
public:
    // Counting starts here, so hides that happened before construction are left out.
    explicit HideCounter(QWidget* widget) { widget->installEventFilter(this); }
    int hidden = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        hidden += event->type() == QEvent::Hide;
        // False passes the event on, so that the widget still handles its own hiding.
        return false;
    }
};

} // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scoreSheetAsksForTheCallOnce();
    void scoreSheetDialogCancelledOrLandscape();
    void theCallBoxProposesTheCallAlreadyKnown_data();
    void theCallBoxProposesTheCallAlreadyKnown();
    void bandListPrintouts_data();
    void bandListPrintouts();
    void bandListPrintDialogCancelled();
    void scoreSheetPreview();
    // The same rows serve both tests, which holds previews to the page counts and warnings of the
    // printouts.
    void bandListPreviews_data() { bandListPrintouts_data(); }
    void bandListPreviews();
    void printerSetUp();
    void eachBandListPrintoutProposesAFileOfItsOwn();

private:
    // Only the folder of this path should survive a print command: out.pdf becomes sample.pdf or a
    // band list name beside it.
    QString pdfPath() const { return m_dir->filePath(QStringLiteral("out.pdf")); }
    // Both windows print to a PDF file instead of a printer: first to pdfPath(), then to a
    // file of each printout's own name in its folder.
    void printToFile(QPrinter& printer, QPageLayout::Orientation orientation) const {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        printer.setPageOrientation(orientation);
    }
    // Column 1 builds a list of zones, any other value a list of entities.
    void openBandList(Band band, int column);
    // The part of a data row that is still needed once the window is open. Tests unpack it with
    // structured bindings, so the order of the fields matters.
    struct PrintRow {
        int command;
        bool warned;
        int pages;
        // Full path in the temporary folder, although the data row holds only the bare name.
        QString fileName;
    };
    // The list and the printer of a bandListPrintouts_data row, ready for its command.
    PrintRow openBandListForRow();

    // The windows refer to the state and the dialogs, so they are declared after them and, like
    // cleanup(), go first on destruction.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm10> m_form10;
};

void PrintCommandsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(!makeSampleHome(*m_dir).isEmpty());

    m_state = std::make_unique<AppState>();
    // Set before the windows are built, as their constructors already receive this state.
    m_state->paths = ProgramPaths::portable(m_dir->path());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_form1 = std::make_unique<TForm1>(*m_state, *m_dialogs);
    // Joined as the program joins them.
    m_form10 = std::make_unique<TForm10>(*m_state, *m_dialogs, m_form1.get());
    // The window only signals which printout is wanted; the printing is done by a free function.
    // The slot runs directly in the same thread, so the output can be checked as soon as the
    // action returns. The connection ends with the window, so a later init() doesn't add a second
    // one.
    connect(m_form10.get(), &TForm10::printRequested, this, [this](TForm10::PrintCommand command) {
        printBandList(*m_form10, *m_state, *m_dialogs, command);
    });
    connect(m_form10.get(), &TForm10::previewRequested, this,
            [this](TForm10::PrintCommand command) {
                previewBandList(*m_form10, *m_state, *m_dialogs, command);
            });
}

void PrintCommandsTest::cleanup() {
    // Users go before what they use: the band list window holds a pointer to the main one, and
    // both refer to the dialogs and the state. The folder goes last and takes the PDF files with
    // it.
    m_form10.reset();
    m_form1.reset();
    m_dialogs.reset();
    m_state.reset();
    m_dir.reset();
}

void PrintCommandsTest::scoreSheetAsksForTheCallOnce() {
    printToFile(m_form1->printer(), QPageLayout::Portrait);
    // The ż checks the limit of the upper-casing: it is stored as the single byte 0xBF, its
    // lower-case code in Windows-1250 and ISO 8859-2, while the letters before it become SP5XY.
    m_dialogs->answerText(QStringLiteral("sp5xyż"));
    m_dialogs->answerAccept();
    m_form1->ToolButtonPrint->click();
    // The call box, the print dialog and the closing notice, in that order.
    QCOMPARE(m_dialogs->shown().size(), size_t(3));
    QCOMPARE(m_dialogs->shown()[0].kind, QStringLiteral("input"));
    QCOMPARE(m_dialogs->shown()[0].caption, QStringLiteral("Identyfikacja stacji"));
    QCOMPARE(m_dialogs->shown()[0].text, QStringLiteral("Podaj znak:"));
    QCOMPARE(m_dialogs->shown()[1].kind, QStringLiteral("print"));
    const QString sheet = m_dir->filePath(QStringLiteral("sample.pdf"));
    QCOMPARE(m_form1->printer().outputFileName(), sheet);
    QCOMPARE(m_dialogs->last().caption, kNoticeCaption);
    QCOMPARE(m_dialogs->last().text, savedTo(sheet));
    QVERIFY(m_dialogs->last().icon == UserDialogs::Icon::Information);
    // Upper case, the letters a..z only.
    QCOMPARE(m_state->stationCall, std::string("SP5XY\xBF"));
    QCOMPARE(pdfPages(sheet), 1);

    // Known now: the menu command goes straight to the print dialog.
    QVERIFY(QFile::remove(sheet));
    m_dialogs->clearShown();
    m_dialogs->answerAccept();
    m_form1->MenuPrint->trigger();
    QCOMPARE(m_dialogs->shown().size(), size_t(2));
    QCOMPARE(m_dialogs->shown()[0].kind, QStringLiteral("print"));
    QCOMPARE(pdfPages(sheet), 1);
}

void PrintCommandsTest::theCallBoxProposesTheCallAlreadyKnown_data() {
    QTest::addColumn<QString>("clusterCall");
    QTest::newRow("nothing known") << QString();
    QTest::newRow("the cluster window's call") << QStringLiteral("SP3XYZ");
}

void PrintCommandsTest::theCallBoxProposesTheCallAlreadyKnown() {
    QFETCH(QString, clusterCall);
    // Written after init() has built the window, so the call must be looked up later than the
    // window's construction to be proposed.
    if (!clusterCall.isEmpty())
        QVERIFY(
            writeClusterChoice(m_state->paths, {QStringLiteral("127.0.0.1:7300"), clusterCall}));
    printToFile(m_form1->printer(), QPageLayout::Portrait);
    // The answer equals the proposal, so the stored call alone would not show that anything was
    // proposed; lastProposedText() does.
    m_dialogs->answerText(clusterCall);
    // Ends the command at the print dialog, as only the call box matters here.
    m_dialogs->answerCancel();
    m_form1->Wydruk1Click();
    const ScriptedDialogs::Shown& box = m_dialogs->shown().at(0);
    QCOMPARE(box.kind, QStringLiteral("input"));
    // The question stays as it is; only its answer is proposed.
    QCOMPARE(box.text, QStringLiteral("Podaj znak:"));
    QCOMPARE(m_dialogs->lastProposedText(), clusterCall);
    QCOMPARE(QString::fromStdString(m_state->stationCall), clusterCall);
}

void PrintCommandsTest::scoreSheetDialogCancelledOrLandscape() {
    printToFile(m_form1->printer(), QPageLayout::Portrait);
    // A cancelled call box leaves the call empty and goes on; a cancelled print dialog
    // ends the command without a word.
    m_dialogs->answerCancel();
    m_dialogs->answerCancel();
    m_form1->Wydruk1Click();
    QCOMPARE(m_dialogs->shown().size(), size_t(2));
    QVERIFY(m_state->stationCall.empty());
    // The printer is asked for the name because the command may have replaced out.pdf by now.
    QVERIFY(!QFile::exists(m_form1->printer().outputFileName()));

    // Asked again while empty; a landscape page is refused before anything is printed.
    m_dialogs->clearShown();
    printToFile(m_form1->printer(), QPageLayout::Landscape);
    m_dialogs->answerText(QStringLiteral("sp5xyz"));
    m_dialogs->answerAccept();
    m_form1->Wydruk1Click();
    // The call box, the accepted print dialog and the error: the orientation is checked only after
    // the print dialog.
    QCOMPARE(m_dialogs->shown().size(), size_t(3));
    QCOMPARE(m_dialogs->last().caption, kErrorCaption);
    QCOMPARE(m_dialogs->last().text, kLandscape);
    QVERIFY(m_dialogs->last().icon == UserDialogs::Icon::Error);
    QVERIFY(!QFile::exists(m_form1->printer().outputFileName()));
}

void PrintCommandsTest::openBandList(Band band, int column) {
    QVERIFY(m_form10->buildList(band, column == 1 ? SlotKind::Zone : SlotKind::Entity));
    m_form10->show();
    // The tests check visibility and count hide events, which mean little until the window is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form10.get()));
}

// QFETCH looks columns up by name and exact type in the current row, so this works only in a test
// whose data function declares all six. The command travels as an int and is cast back by the
// caller.
PrintCommandsTest::PrintRow PrintCommandsTest::openBandListForRow() {
    QFETCH(int, column);
    QFETCH(int, command);
    QFETCH(bool, landscape);
    QFETCH(bool, warned);
    QFETCH(int, pages);
    QFETCH(QString, fileName);
    // Band 3 is the one that appears as "20m" in the expected file names.
    openBandList(3, column);
    printToFile(m_form10->printer(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return {command, warned, pages, m_dir->filePath(fileName)};
}

// A file name is built from the log, the band, entities or zones, the selection and the layout.
// The rows cross these with the orientation: in landscape a normal list is warned about and still
// gives its 2 pages, while a simplified one is warned about and gives 0.
void PrintCommandsTest::bandListPrintouts_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("pages"); // 0: nothing printed
    QTest::addColumn<QString>("fileName");

    using Command = TForm10::PrintCommand;
    QTest::newRow("entities normal complete") << 3 << int(Command::CompleteNormal) << false << false
                                              << 2 << "sample_20m_podmioty_wszystkie_normalny.pdf";
    QTest::newRow("entities normal verified, landscape")
        << 3 << int(Command::VerifiedNormal) << true << true << 2
        << "sample_20m_podmioty_zweryfikowane_normalny.pdf";
    QTest::newRow("zones normal to verify") << 1 << int(Command::ToVerifyNormal) << false << false
                                            << 1 << "sample_20m_strefy_do_weryfikacji_normalny.pdf";
    // The complete entity list that takes 2 pages in the normal layout fits on 1 here.
    QTest::newRow("entities simplified complete")
        << 3 << int(Command::CompleteSimple) << false << false << 1
        << "sample_20m_podmioty_wszystkie_uproszczony.pdf";
    QTest::newRow("zones simplified verified, landscape")
        << 1 << int(Command::VerifiedSimple) << true << true << 0
        << "sample_20m_strefy_zweryfikowane_uproszczony.pdf";
    QTest::newRow("entities simplified to verify, landscape")
        << 3 << int(Command::ToVerifySimple) << true << true << 0
        << "sample_20m_podmioty_do_weryfikacji_uproszczony.pdf";
}

void PrintCommandsTest::bandListPrintouts() {
    const auto [command, warned, pages, fileName] = openBandListForRow();
    // An arbitrary selection, set before printing so that the end of the test can tell whether
    // hiding the list disturbed it.
    m_form10->selectIndex(7);
    const HideCounter listHidden(m_form10->ListBox1);
    m_dialogs->answerAccept();
    m_form10->printAction(TForm10::PrintCommand(command))->trigger();

    // Holds for the refused rows too: the name is set on the printer even when no page is printed.
    QCOMPARE(m_form10->printer().outputFileName(), fileName);
    QCOMPARE(pdfPages(fileName), pages);
    QCOMPARE(m_dialogs->shown()[0].kind, QStringLiteral("print"));
    // Only messages are gathered, as the print dialog was checked above. Order counts: a normal
    // list in landscape gives the error first and then the notice, a refused simplified list the
    // error alone.
    std::vector<std::pair<QString, QString>> messages;
    for (const ScriptedDialogs::Shown& shown : m_dialogs->shown())
        if (shown.kind == QStringLiteral("message"))
            messages.emplace_back(shown.caption, shown.text);
    std::vector<std::pair<QString, QString>> expected;
    if (warned)
        expected.emplace_back(kErrorCaption, kLandscape);
    if (pages > 0)
        expected.emplace_back(kNoticeCaption, savedTo(fileName));
    QVERIFY(messages == expected);
    // The list was hidden only while printing; its selection is as before.
    QCOMPARE(listHidden.hidden, pages > 0 ? 1 : 0);
    QVERIFY(m_form10->ListBox1->isVisible());
    QVERIFY(!m_form10->Label2->isVisible());
    QCOMPARE(m_form10->selectedIndex(), 7);
}

void PrintCommandsTest::bandListPrintDialogCancelled() {
    openBandList(3, 3);
    printToFile(m_form10->printer(), QPageLayout::Portrait);
    m_dialogs->answerCancel();
    m_form10->SpeedButton1->click();
    // The cancelled print dialog is the only one; no notice or error follows it.
    QCOMPARE(m_dialogs->shown().size(), size_t(1));
    QVERIFY(!QFile::exists(m_form10->printer().outputFileName()));
}

void PrintCommandsTest::scoreSheetPreview() {
    // The scripted preview paints on the window's printer, here a PDF file: the pages the
    // preview shows are the pages that would be printed, and nothing is sent to a printer.
    printToFile(m_form1->printer(), QPageLayout::Portrait);
    m_dialogs->answerText(QStringLiteral("sp5xyz"));
    QVERIFY(m_form1->MenuPrintPreview->isEnabled());
    m_form1->MenuPrintPreview->trigger();
    // The call box and the preview only: no print dialog comes before it and no notice after it.
    QCOMPARE(m_dialogs->shown().size(), size_t(2));
    QCOMPARE(m_dialogs->shown()[0].kind, QStringLiteral("input"));
    QCOMPARE(m_dialogs->last().kind, QStringLiteral("preview"));
    // Kept now, because printToFile() below puts the printer back to out.pdf.
    const QString sheet = m_form1->printer().outputFileName();
    QCOMPARE(pdfPages(sheet), 1);
    QCOMPARE(m_state->stationCall, std::string("SP5XYZ"));

    // A landscape page is refused before the preview opens.
    QVERIFY(QFile::remove(sheet));
    m_dialogs->clearShown();
    printToFile(m_form1->printer(), QPageLayout::Landscape);
    m_form1->printPreviewClick();
    // The call is known from the first preview, so the box isn't shown again and the error stands
    // alone.
    QCOMPARE(m_dialogs->shown().size(), size_t(1));
    QCOMPARE(m_dialogs->last().text, kLandscape);
    QVERIFY(!QFile::exists(sheet));
}

void PrintCommandsTest::bandListPreviews() {
    const auto [command, warned, pages, fileName] = openBandListForRow();
    QAction* preview = m_form10->previewAction(TForm10::PrintCommand(command));
    QVERIFY(preview->isEnabled());
    QCOMPARE(preview->text(), m_form10->printAction(TForm10::PrintCommand(command))->text());
    preview->trigger();

    // The same pages as the printout; the warning as printing gives it, no "sent" notice.
    QCOMPARE(pdfPages(fileName), pages);
    // Kind and text are joined so that one comparison covers both, and their order. A print dialog
    // would add an entry of its own and fail the test; a preview has no text, hence the bare
    // "preview:".
    QStringList kinds;
    for (const ScriptedDialogs::Shown& shown : m_dialogs->shown())
        kinds << shown.kind + QLatin1Char(':') + shown.text;
    QStringList expected;
    if (warned)
        expected << QStringLiteral("message:") + kLandscape;
    if (pages > 0)
        expected << QStringLiteral("preview:");
    QCOMPARE(kinds, expected);
}

void PrintCommandsTest::printerSetUp() {
    openBandList(3, 3);
    m_dialogs->answerAccept();
    m_form10->Konfiguracjadrukarki1->trigger();
    QCOMPARE(m_dialogs->shown().size(), size_t(1));
    QCOMPARE(m_dialogs->last().kind, QStringLiteral("setup"));
}

void PrintCommandsTest::eachBandListPrintoutProposesAFileOfItsOwn() {
    // Printed one after the other from the same list: each printout goes to a file of its
    // own name in the folder of the last one, never over the file printed before it.
    const QString log = m_dir->filePath(QStringLiteral("sp3xyz.2026.csv"));
    // Saving the current table under a new name and opening it gives the log a name with a dot
    // inside. The printouts turn that dot into an underscore: sp3xyz.2026.csv leads to
    // sp3xyz_2026_20m_...
    SaveLog(m_state->log.table(), log);
    m_state->log.openLogFile(log, *m_dialogs);
    QVERIFY(m_state->log.fileName() == log);
    openBandList(3, 3);
    // Called once, before the loop, so the second and third printouts start from the name the
    // previous one left on the printer. Calling it for each printout would hide a name that
    // wrongly builds on the last.
    printToFile(m_form10->printer(), QPageLayout::Portrait);
    using Command = TForm10::PrintCommand;
    const std::pair<Command, QString> printouts[] = {
        {Command::CompleteNormal, "sp3xyz_2026_20m_podmioty_wszystkie_normalny.pdf"},
        {Command::VerifiedNormal, "sp3xyz_2026_20m_podmioty_zweryfikowane_normalny.pdf"},
        {Command::ToVerifySimple, "sp3xyz_2026_20m_podmioty_do_weryfikacji_uproszczony.pdf"}};
    for (const auto& [command, name] : printouts) {
        m_dialogs->answerAccept();
        m_form10->printAction(command)->trigger();
        const QString fileName = m_dir->filePath(name);
        QCOMPARE(m_form10->printer().outputFileName(), fileName);
        QCOMPARE(m_dialogs->last().text, savedTo(fileName));
        QVERIFY(pdfPages(fileName) > 0);
    }
    // The preset name gave only the folder and was never printed to.
    QVERIFY(!QFile::exists(pdfPath()));
}

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(PrintCommandsTest)
#include "PrintCommandsTest.moc"
