// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit7.h"

#include "adif/AdifImport.h"
#include "adif/AdifImportSummary.h"
#include "core/QuorvelError.h"
#include "forms/desktop/AdifFileChoice.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/ReadOnlyLog.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/widgets/ImportOptionsBox.h"
#include "forms/widgets/ReadProgress.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lets the user name an ADIF file, preview what importing it would do, and import it into the log.
// Preview and import share one path: optionsForImport() settles the choices, runImport() does the
// work inside the log's applyBulkChange(), and summaryText() words the figures. showDownload()
// uses the same window for a fetched file held in m_fetched, and the shared steps treat it as a
// download only while Edit1 still names it.
constexpr QSize kWindowSize(460, 240);

// What the import does, as this window offers it; the error list named with its full path,
// which depends on how Quorvel runs.
QString helpText(const QString& errorListName) {
    return QStringLiteral(
               "Import danych z pliku ADIF:\nZ dowolnego logu należy wyeksportować dane w "
               "formacie ADIF, a następnie wskazać ten plik przyciskiem „Wybierz”.\n\n"
               "Importowane są łączności na pasmach 80, 40, 20, 15 i 10 m potwierdzone w sposób "
               "zaznaczony w ramce „Potwierdzenia”: kartą QSL (QSL_RCVD), przez LoTW "
               "(LOTW_QSL_RCVD) lub eQSL (EQSL_QSL_RCVD). Pasmo pochodzi z pola BAND, a gdy go "
               "brak - z częstotliwości (FREQ).\n\n"
               "Podmiot DXCC i strefa pochodzą z pól <DXCC:x> i <CQZ:x>. Gdy rekord ich nie ma, "
               "a zaznaczone jest „Podmiot i strefa ze znaku (cty.csv), gdy brak ich w "
               "rekordzie”, program ustala je ze znaku stacji według pliku cty.csv.\n\n"
               "Znak stacji trafia tylko do pustych miejsc: pierwsza potwierdzona łączność z "
               "danym podmiotem lub strefą na danym paśmie. Nic, co już jest w dzienniku, nie "
               "zostaje zastąpione.\n\n"
               "„Podgląd” pokazuje, co zrobiłby import, niczego nie zapisując. Import "
               "cofa polecenie Plik → „Cofnij ostatni import lub weryfikację”.\n\n"
               "Rekordy, których nie da się umieścić w dzienniku (brak lub błędny podmiot DXCC, "
               "strefa, pasmo albo znak), zostaną dopisane do pliku:\n%1")
        .arg(errorListName);
}

// The error list is named with its full path: where it lies depends on how Quorvel runs.
QString closingText(bool errorEntriesWritten, const QString& errorListPath) {
    QString text = QStringLiteral("Dane zostały zaimportowane.");
    if (errorEntriesWritten)
        text += QStringLiteral("\n\nRekordy nie zawierające informacji o podmiocie DXCC\nlub o "
                               "niezidentyfikowanym numerze podmiotu zostały\nzapisane w pliku\n") +
                QDir::toNativeSeparators(errorListPath) + QLatin1Char('.');
    return text;
}

} // namespace

// In native form, for text shown to the user: on Windows C:/log/x.txt reads C:\log\x.txt.
// closingText() makes this conversion itself, so it is given the plain path instead.
QString TForm7::errorListName() const {
    return QDir::toNativeSeparators(m_state.paths.errorListPath());
}

TForm7::TForm7(AppState& state, UserDialogs& dialogs, QWidget* centreOn)
    : QDialog(centreOn, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint),
      m_state(state), m_dialogs(dialogs), m_centreOn(centreOn) {
    setWindowTitle(QStringLiteral("Importowanie danych z pliku ADIF"));

    Label1 = new QLabel(QStringLiteral("Nazwa pliku"), this);
    Edit1 = new QLineEdit(this);
    // Alt letters for the keyboard; the texts shown are the program's own.
    Button1 = new QPushButton(QStringLiteral("&Wybierz"), this);
    Button2 = new QPushButton(QStringLiteral("&Importuj"), this);
    Button3 = new QPushButton(QStringLiteral("&Powrót"), this);
    Button4 = new QPushButton(QStringLiteral("I&nfo"), this);
    Label2 = new QLabel(this);
    Options = new ImportOptionsBox(m_state.paths, m_dialogs, this);
    Button5 = new QPushButton(QStringLiteral("Po&dgląd"), this);
    ProgressBar1 = makeReadProgressBar(this);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(8, 8, 8, 8);
    fields->addWidget(Label1, 0, 0, 1, 2);
    fields->addWidget(Edit1, 1, 0);
    fields->addWidget(Button1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button5);
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button4);
    fields->addWidget(Options, 2, 0, 1, 2);
    fields->addLayout(buttons, 3, 0, 1, 2);
    fields->addWidget(Label2, 4, 0, 1, 2);
    // The note's row takes the spare height, so the fields and buttons stay together at the top
    // when the window is made taller.
    fields->setRowStretch(4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(fields, 1);
    layout->addWidget(ProgressBar1);
    resize(kWindowSize);

    // Enter in the file name field presses "Importuj". While showModal() has that button disabled,
    // Enter there imports nothing.
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm7::Button5Click);
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kImport);
    // Comes last because it writes to widgets created above.
    FormCreate();
}

// Runs once, from the constructor. showModal() does not repeat it, which is why the file name
// survives from one opening to the next.
void TForm7::FormCreate() {
    Label2->clear();
    Edit1->clear();
    ProgressBar1->hide();
}

void TForm7::showModal() {
    ProgressBar1->hide();
    // A download fetched for a log open read-only can be previewed, not imported.
    const bool readOnly = m_state.log.isReadOnly();
    // Set both ways at each opening, since the same window serves again and the log may have
    // changed its state in between.
    Button2->setEnabled(!readOnly);
    Button2->setToolTip(readOnly ? readOnlyLogReason() : QString());
    // Beside the score, or where the user last put the window.
    const WindowPlacement placement(m_state.paths);
    placement.restore(*this, QStringLiteral("import"), m_centreOn);
    // Returns only when the window has been closed, so the place remembered next is the one the
    // user left it in.
    exec();
    placement.remember(*this, QStringLiteral("import"));
}

void TForm7::showDownload(const FetchedImport& fetched) {
    // The user's own choice is read before the download's options overwrite the box, and goes back
    // once the window has closed. importOptions() also starts from it.
    const AdifImportOptions kept = Options->chosenOptions();
    m_fetched = fetched;
    Edit1->setText(fetched.outcome().file);
    Options->showChoice(fetched.importOptions(kept));
    Label2->setText(fetched.importNote());
    // A zero timer waits for the event loop, which here is the one exec() runs inside showModal().
    // The preview therefore opens over a window already on screen; a direct call would come before
    // the window was shown.
    QTimer::singleShot(0, this, &TForm7::Button5Click);
    showModal();
    // From here the name left in Edit1 counts as an ordinary file, so a later import of it goes
    // through takeChoice() like any other.
    m_fetched.reset();
    Options->showChoice(kept);
    Label2->clear();
}

const FetchedImport* TForm7::fetchedFile() const {
    // An exact comparison of the text: typing or choosing another name drops the download's note
    // and one-off options, and restoring the name brings them back while m_fetched is set. The
    // pointer looks into m_fetched, so it must not be kept past the reset in showDownload().
    return m_fetched && Edit1->text() == m_fetched->outcome().file ? &*m_fetched : nullptr;
}

// An empty result tells both callers to stop before the file is read.
std::optional<AdifImportOptions> TForm7::optionsForImport() {
    if (fetchedFile() == nullptr)
        return Options->takeChoice();
    // A download bypasses takeChoice(), so that its options are not kept for the next import. The
    // check that at least one kind of confirmation is chosen therefore has to be made here.
    AdifImportOptions options = Options->chosenOptions();
    if (!options.confirmedBy.isChoice()) {
        m_dialogs.showError(noSourceChosenText());
        return std::nullopt;
    }
    return options;
}

QString TForm7::summaryText(const AdifImportResult& result,
                            const AdifImportOptions& options) const {
    // Asks Edit1 again, so the file name must not change between the run and its summary. For a
    // download the note stands on its own line above the figures.
    const FetchedImport* fetched = fetchedFile();
    const QString summary =
        importSummaryText(result, options, errorListName(),
                          fetched ? fetched->summaryReader(true) : SummaryReader{true, {}});
    return fetched ? fetched->importNote() + QLatin1Char('\n') + summary : summary;
}

void TForm7::Button1Click() {
    const QString chosen = chooseAdifFile(m_dialogs, m_chosenFileName);
    // Cancelling gives an empty string, which must not erase the remembered name. Example: after
    // choosing a.adi and then typing b.adi by hand, a cancelled dialog puts a.adi back in the
    // field; if no file was ever chosen, the field becomes empty.
    if (!chosen.isEmpty())
        m_chosenFileName = chosen;
    // A cancelled dialog still hands over the file it last returned.
    Edit1->setText(m_chosenFileName);
}

// Fills the caller's result in place while the file is read. After false the callers show no
// summary, as the figures may cover only part of the file.
bool TForm7::runImport(const AdifImportOptions& options, AdifImportResult& result) {
    try {
        // Whatever the import changed, even when it then failed, can be taken back.
        m_state.log.applyBulkChange([&](LogTable& table) {
            ImportAdifFile(
                table, Edit1->text(), m_state.paths, result,
                [this](qint64 bytesRead, qint64 totalBytes) {
                    showProgress(bytesRead, totalBytes);
                },
                options);
        });
    } catch (const QuorvelError& error) {
        // What was filled before the failure stays filled: the document has said so.
        resetProgress();
        m_dialogs.showError(error.userText());
        return false;
    }
    resetProgress();
    return true;
}

void TForm7::Button2Click() {
    // Asked again at the moment of the press, before the options are taken or the file is read, so
    // the import does not rest on the button's state alone.
    if (m_state.log.isReadOnly()) {
        m_dialogs.showError(readOnlyLogReason());
        return;
    }
    const std::optional<AdifImportOptions> options = optionsForImport();
    AdifImportResult result;
    // The order matters: options is dereferenced only once it is known to hold a value.
    if (!options || !runImport(*options, result))
        return;
    m_dialogs.showReport(UserDialogs::Icon::Information, QStringLiteral("Komunikat"),
                         closingText(result.errorEntries > 0, m_state.paths.errorListPath()),
                         summaryText(result, *options));
    // Sent for a finished import only, not for a preview, and before close(), so directly
    // connected slots run while the window is still open.
    emit imported(Edit1->text());
    close();
}

// The same figures as the import would give, with nothing written: the window stays open.
void TForm7::Button5Click() {
    std::optional<AdifImportOptions> options = optionsForImport();
    if (!options)
        return;
    // Set on this method's own copy after the choice was taken, so neither the options box nor a
    // later "Importuj" inherits the dry run.
    options->dryRun = true;
    AdifImportResult result;
    if (!runImport(*options, result))
        return;
    m_dialogs.showReport(UserDialogs::Icon::Information, QStringLiteral("Podgląd importu"),
                         QStringLiteral("Podgląd: nic nie zostało zapisane."),
                         summaryText(result, *options));
}

void TForm7::Button3Click() {
    // Ends the exec() in showModal(), which then stores the window's place.
    close();
}

void TForm7::Button4Click() {
    m_dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Informacja"),
                          helpText(errorListName()));
}

void TForm7::showProgress(qint64 bytesRead, qint64 totalBytes) {
    // The counts stay 64-bit up to this call because a QProgressBar holds plain int values, too
    // small for the byte count of a file over 2 GB.
    showReadProgress(*ProgressBar1, bytesRead, totalBytes);
}

void TForm7::resetProgress() {
    ProgressBar1->hide();
    // Back to zero, so the next run does not begin with the bar showing where the last one
    // stopped.
    ProgressBar1->setValue(0);
}
