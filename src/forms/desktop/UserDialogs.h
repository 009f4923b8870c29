// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

// Every question, message, input box and file, font or print dialog of the windows goes
// through this interface: the program shows real dialogs, tests answer from a script.
class UserDialogs {
public:
    enum class Icon { Information, Warning, Error };
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;

    // A modal message box with an OK button.
    virtual void showMessage(Icon icon, const QString& caption, const QString& text) = 0;
    // The error message box every window shows, captioned "Błąd".
    void showError(const QString& text) { showMessage(Icon::Error, QStringLiteral("Błąd"), text); }
    // A message box with more lines shown below its text (an import's figures).
    virtual void showReport(Icon icon, const QString& caption, const QString& text,
                            const QString& details) = 0;
    // A question with the warning icon: Yes/No, or Yes/No/Cancel when `withCancel`.
    virtual Answer ask(const QString& caption, const QString& text, bool withCancel,
                       Answer defaultAnswer) = 0;
    // A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                             const QString& defaultText) = 0;
    // File dialogs; an empty name when cancelled. `filters` are Qt filter strings such as
    // "Pliki CSV (*.csv)", `selectedFilter` one of them.
    virtual QString openFileName(const QString& caption, const QString& fileName,
                                 const QStringList& filters, const QString& selectedFilter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& proposedName,
                                 const QStringList& filters, const QString& selectedFilter) = 0;
    // A font dialog limited to fixed-pitch fonts; nullopt when cancelled.
    virtual std::optional<QFont> chooseFixedFont(const QFont& current) = 0;
    // The print dialog (false when cancelled) and the printer set-up dialog.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    virtual bool setUpPrinter(QPrinter& printer) = 0;
    // The print preview over `printer`: `paint` draws the printout on the printer it is
    // handed, each time the preview needs the pages (and once more when printed from it).
    virtual void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};
