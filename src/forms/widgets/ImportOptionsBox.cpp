// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/ImportOptionsBox.h"

#include "forms/desktop/ImportChoiceStore.h"
#include "forms/widgets/ReadablePlaceholder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds the controls for the import options and converts between them and an AdifImportOptions
// value. The constructor fills the controls from the stored choice through showChoice, and
// chosenOptions reads them back. Ticking a box stores nothing by itself: takeChoice is the step
// that checks the choice, writes it to the store and hands it to the caller.
QStringList countryFileFilters() {
    return {QStringLiteral("Plik prefiksów (cty.csv)"), QStringLiteral("Pliki CSV (*.csv *.CSV)"),
            QStringLiteral("Wszystkie pliki (*)")};
}

} // namespace

// The box keeps references to the paths and the dialogs, so both must outlive it.
ImportOptionsBox::ImportOptionsBox(const ProgramPaths& paths, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_paths(paths), m_dialogs(dialogs) {
    SourcesBox = new QGroupBox(QStringLiteral("Potwierdzenia"), this);
    QslBox = new QCheckBox(QStringLiteral("karta &QSL (QSL_RCVD)"), SourcesBox);
    LotwBox = new QCheckBox(QStringLiteral("&LoTW (LOTW_QSL_RCVD)"), SourcesBox);
    EqslBox = new QCheckBox(QStringLiteral("&eQSL (EQSL_QSL_RCVD)"), SourcesBox);
    auto* sources = new QHBoxLayout(SourcesBox);
    for (QCheckBox* box : {QslBox, LotwBox, EqslBox})
        sources->addWidget(box);
    LookupBox = new QCheckBox(
        QStringLiteral("Podmiot i strefa ze &znaku (cty.csv), gdy brak ich w rekordzie"), this);
    CountryFileLabel = new QLabel(QStringLiteral("Plik c&ty.csv"), this);
    CountryFileEdit = new QLineEdit(this);
    CountryFileEdit->setPlaceholderText(
        QStringLiteral("katalog programu albo pakiet hamradio-files"));
    showPlaceholderReadably(*CountryFileEdit);
    // A label has no focus of its own, so its Alt letter works through the buddy and moves the
    // focus to the edit field.
    CountryFileLabel->setBuddy(CountryFileEdit);
    CountryFileButton = new QPushButton(QStringLiteral("Wy&bierz…"), this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SourcesBox, 0, 0, 1, 2);
    layout->addWidget(LookupBox, 1, 0, 1, 2);
    auto* countryFile = new QHBoxLayout;
    countryFile->addWidget(CountryFileLabel);
    countryFile->addWidget(CountryFileEdit, 1);
    layout->addLayout(countryFile, 2, 0);
    layout->addWidget(CountryFileButton, 2, 1);

    connect(CountryFileButton, &QPushButton::clicked, this, &ImportOptionsBox::chooseCountryFile);
    // This comes after the controls are built, because showChoice uses their pointers unchecked.
    showChoice(readImportChoice(m_paths));
}

AdifImportOptions ImportOptionsBox::chosenOptions() const {
    AdifImportOptions options;
    options.setCounts(ConfirmationSource::Qsl, QslBox->isChecked());
    options.setCounts(ConfirmationSource::Lotw, LotwBox->isChecked());
    options.setCounts(ConfirmationSource::Eqsl, EqslBox->isChecked());
    options.callLookup = LookupBox->isChecked();
    // Trimming makes a field holding nothing but spaces count as empty.
    options.ctyFile = CountryFileEdit->text().trimmed();
    return options;
}

void ImportOptionsBox::showChoice(const AdifImportOptions& options) {
    QslBox->setChecked(options.counts(ConfirmationSource::Qsl));
    LotwBox->setChecked(options.counts(ConfirmationSource::Lotw));
    EqslBox->setChecked(options.counts(ConfirmationSource::Eqsl));
    LookupBox->setChecked(options.callLookup);
    CountryFileEdit->setText(options.ctyFile);
}

std::optional<AdifImportOptions> ImportOptionsBox::takeChoice() {
    const AdifImportOptions options = chosenOptions();
    // The check stands before the write, so a choice without a source does not replace the one
    // stored earlier. The controls stay as the user left them.
    if (!options.confirmedBy.isChoice()) {
        m_dialogs.showError(noSourceChosenText());
        return std::nullopt;
    }
    // Kept even when the reading then fails: it is what the user asked for.
    (void)writeImportChoice(m_paths, options);
    return options;
}

void ImportOptionsBox::chooseCountryFile() {
    const QStringList filters = countryFileFilters();
    // The field's text goes in as the dialog's starting point, and the first filter, the one for
    // cty.csv, as the selected one.
    const QString chosen = m_dialogs.openFileName(QStringLiteral("Plik prefiksów cty.csv"),
                                                  CountryFileEdit->text(), filters, filters.at(0));
    // An empty answer means no file was picked, and the path already in the field is kept.
    if (!chosen.isEmpty())
        CountryFileEdit->setText(chosen);
}
