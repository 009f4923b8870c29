// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit7.h"

#include "adif/AdifImport.h"
#include "adif/AdifImportSummary.h"
#include "adif/ImportChoiceStore.h"
#include "core/QuorvelError.h"
#include "forms/AdifFileChoice.h"
#include "forms/HelpTopic.h"
#include "forms/ReadProgress.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr QSize kWindowSize(460, 240);

QStringList countryFileFilters() {
    return {QStringLiteral("Plik prefiksów (cty.csv)"), QStringLiteral("Pliki CSV (*.csv *.CSV)"),
            QStringLiteral("Wszystkie pliki (*)")};
}

QString helpText() {
    return QStringLiteral(
        "Import danych z pliku ADIF:\nZ dowolnego logu należy wyeksportować dane w formacie "
        "ADIF, a następnie plik zawierające te dane należy wskazać jako plik źródłowy."
        "W pliku ADIF muszą znajdować się rekordy zawierające numery podmiotów DXCC (<DXCC:x>) "
        "i rekordy zawierające numery stref (<CQZ:x>).\n Podczas importu danych do programu "
        "QUORVEL zostaną dodane do listy pierwsze potwierdzone łączność ze stacją z danego "
        "podmiotu/strefy.\nJeśli któryś z rekordów importowanego pliku ADIF nie zawierał "
        "informacji o podmiocie DXCC lub była ona błędna (co może wystąpić dla nowych "
        "podmiotów), rekordy te zostaną zapisane w pliku BLEDY.TXT");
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

QString TForm7::errorListName() const {
    return QDir::toNativeSeparators(m_state.paths.errorListPath());
}

TForm7::TForm7(AppState& state, UserDialogs& dialogs, QWidget* centreOn)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_state(state), m_dialogs(dialogs), m_centreOn(centreOn) {
    setWindowTitle(QStringLiteral("Importowanie danych z pliku ADIF"));

    Label1 = new QLabel(QStringLiteral("Nazwa pliku"), this);
    Edit1 = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral("Wybierz"), this);
    Button2 = new QPushButton(QStringLiteral("Importuj"), this);
    Button3 = new QPushButton(QStringLiteral("Powrót"), this);
    Button4 = new QPushButton(QStringLiteral("Info"), this);
    Label2 = new QLabel(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Potwierdzenia"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("karta QSL (QSL_RCVD)"), GroupBox1);
    CheckBox2 = new QCheckBox(QStringLiteral("LoTW (LOTW_QSL_RCVD)"), GroupBox1);
    CheckBox3 = new QCheckBox(QStringLiteral("eQSL (EQSL_QSL_RCVD)"), GroupBox1);
    auto* sources = new QHBoxLayout(GroupBox1);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3})
        sources->addWidget(box);
    CheckBox4 = new QCheckBox(
        QStringLiteral("Podmiot i strefa ze znaku (cty.csv), gdy brak ich w rekordzie"), this);
    Label3 = new QLabel(QStringLiteral("Plik cty.csv"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setPlaceholderText(QStringLiteral("katalog programu albo pakiet hamradio-files"));
    Button6 = new QPushButton(QStringLiteral("Wybierz…"), this);
    Button5 = new QPushButton(QStringLiteral("Podgląd"), this);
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
    fields->addWidget(GroupBox1, 2, 0, 1, 2);
    fields->addWidget(CheckBox4, 3, 0, 1, 2);
    auto* countryFile = new QHBoxLayout;
    countryFile->addWidget(Label3);
    countryFile->addWidget(Edit2, 1);
    fields->addLayout(countryFile, 4, 0);
    fields->addWidget(Button6, 4, 1);
    fields->addLayout(buttons, 5, 0, 1, 2);
    fields->addWidget(Label2, 6, 0, 1, 2);
    fields->setRowStretch(6, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(fields, 1);
    layout->addWidget(ProgressBar1);
    resize(kWindowSize);

    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm7::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm7::Button6Click);
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kImport);
    FormCreate();
}

void TForm7::FormCreate() {
    Label2->clear();
    Edit1->clear();
    ProgressBar1->hide();
    showChoice(readImportChoice(m_state.paths));
}

void TForm7::showChoice(const AdifImportOptions& options) {
    CheckBox1->setChecked(options.counts(ConfirmationSource::Qsl));
    CheckBox2->setChecked(options.counts(ConfirmationSource::Lotw));
    CheckBox3->setChecked(options.counts(ConfirmationSource::Eqsl));
    CheckBox4->setChecked(options.callLookup);
    Edit2->setText(options.ctyFile);
}

AdifImportOptions TForm7::chosenOptions() const {
    AdifImportOptions options;
    options.setCounts(ConfirmationSource::Qsl, CheckBox1->isChecked());
    options.setCounts(ConfirmationSource::Lotw, CheckBox2->isChecked());
    options.setCounts(ConfirmationSource::Eqsl, CheckBox3->isChecked());
    options.callLookup = CheckBox4->isChecked();
    options.ctyFile = Edit2->text().trimmed();
    return options;
}

void TForm7::ShowModal() {
    ProgressBar1->hide();
    const QRect area = m_centreOn ? m_centreOn->frameGeometry()
                       : screen() ? screen()->availableGeometry()
                                  : QRect();
    if (area.isValid())
        move(area.center() - rect().center());
    exec();
}

void TForm7::ShowDownload(const QString& fileName) {
    Edit1->setText(fileName);
    QTimer::singleShot(0, this, &TForm7::Button5Click);
    ShowModal();
}

void TForm7::Button1Click() {
    const QString chosen = chooseAdifFile(m_dialogs, m_chosenFileName);
    if (!chosen.isEmpty())
        m_chosenFileName = chosen;
    // A cancelled dialog still hands over the file it last returned.
    Edit1->setText(m_chosenFileName);
}

void TForm7::Button6Click() {
    const QStringList filters = countryFileFilters();
    const QString chosen = m_dialogs.openFileName(QStringLiteral("Plik prefiksów cty.csv"),
                                                  Edit2->text(), filters, filters.at(0));
    if (!chosen.isEmpty())
        Edit2->setText(chosen);
}

bool TForm7::runImport(const AdifImportOptions& options, AdifImportResult& result) {
    const bool anySource = std::any_of(options.confirmedBy.begin(), options.confirmedBy.end(),
                                       [](bool on) { return on; });
    if (!anySource) {
        m_dialogs.showMessage(UserDialogs::Icon::Error, QStringLiteral("Błąd"),
                              QStringLiteral("Zaznacz co najmniej jedno źródło potwierdzeń!"));
        return false;
    }
    // The choice is kept even when the import then fails: it is what the user asked for.
    (void)writeImportChoice(m_state.paths, options);
    AppState::UndoPoint before = m_state.currentPoint();
    // Whatever the import changed, even when it then failed, can be taken back.
    const auto keepUndoPoint = [&] {
        if (result.modified() && !options.dryRun)
            m_state.undoPoint = std::move(before);
    };
    try {
        ImportAdifFile(
            m_state.table, Edit1->text(), m_state.paths, result,
            [this](qint64 bytesRead, qint64 totalBytes) { showProgress(bytesRead, totalBytes); },
            options);
    } catch (const QuorvelError& error) {
        resetProgress();
        keepUndoPoint();
        // What was filled before the failure stays filled: the log must show it.
        if (result.modified() && !options.dryRun) {
            m_state.markModified();
            emit logChanged();
        }
        m_dialogs.showMessage(UserDialogs::Icon::Error, QStringLiteral("Błąd"), error.userText());
        return false;
    }
    resetProgress();
    keepUndoPoint();
    return true;
}

void TForm7::Button2Click() {
    const AdifImportOptions options = chosenOptions();
    AdifImportResult result;
    if (!runImport(options, result))
        return;
    if (result.modified())
        m_state.markModified();
    emit logChanged();
    m_dialogs.showReport(UserDialogs::Icon::Information, QStringLiteral("Komunikat"),
                         closingText(result.errorEntries > 0, m_state.paths.errorListPath()),
                         importSummaryText(result, options, errorListName()));
    emit imported(Edit1->text());
    close();
}

// The same figures as the import would give, with nothing written: the window stays open.
void TForm7::Button5Click() {
    AdifImportOptions options = chosenOptions();
    options.dryRun = true;
    AdifImportResult result;
    if (!runImport(options, result))
        return;
    m_dialogs.showReport(UserDialogs::Icon::Information, QStringLiteral("Podgląd importu"),
                         QStringLiteral("Podgląd: nic nie zostało zapisane."),
                         importSummaryText(result, options, errorListName()));
}

void TForm7::Button3Click() {
    close();
}

void TForm7::Button4Click() {
    m_dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Informacja"), helpText());
}

void TForm7::showProgress(qint64 bytesRead, qint64 totalBytes) {
    showReadProgress(*ProgressBar1, bytesRead, totalBytes);
}

void TForm7::resetProgress() {
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
}
