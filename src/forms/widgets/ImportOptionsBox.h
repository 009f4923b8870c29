// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "core/ProgramPaths.h"
#include "forms/desktop/UserDialogs.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// How an ADIF file is read, as the import and the chase window share it: which confirmations
// count, whether entity and zone may come from the call sign, and which country file that
// uses. Shows the choice last kept and keeps the one taken, for the other window and the next
// run.
class ImportOptionsBox : public QWidget {
    Q_OBJECT
public:
    // Every control has an Alt letter, which the windows holding the box keep free.
    ImportOptionsBox(const ProgramPaths& paths, UserDialogs& dialogs, QWidget* parent);

    AdifImportOptions chosenOptions() const;
    void showChoice(const AdifImportOptions& options);
    // The choice shown, kept from now on; nullopt, after the user was told so, when it counts
    // no source.
    std::optional<AdifImportOptions> takeChoice();
    // A file dialog for the country file.
    void chooseCountryFile();

    QGroupBox* SourcesBox = nullptr;          // "Potwierdzenia"
    QCheckBox* QslBox = nullptr;              // paper card, QSL_RCVD
    QCheckBox* LotwBox = nullptr;             // LoTW, LOTW_QSL_RCVD
    QCheckBox* EqslBox = nullptr;             // eQSL, EQSL_QSL_RCVD
    QCheckBox* LookupBox = nullptr;           // entity and zone from the call sign
    QLabel* CountryFileLabel = nullptr;       // "Plik cty.csv"
    QLineEdit* CountryFileEdit = nullptr;     // the country file; empty: the usual places
    QPushButton* CountryFileButton = nullptr; // "Wybierz…"

private:
    const ProgramPaths& m_paths;
    UserDialogs& m_dialogs;
};
