// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Implements the program's dialogs with Qt's modal ones and translates their results into the
// interface's own types. Each method builds its dialog over parentWidget(), runs it, and returns
// only once the user has closed it. Cancelling is reported as an empty name, nullopt, false or the
// Answer that Esc stands for, depending on the method. File dialogs fall back on startFolder()
// when the caller gives no folder.
QMessageBox::Icon messageIcon(UserDialogs::Icon icon) {
    switch (icon) {
    case UserDialogs::Icon::Warning:
        return QMessageBox::Warning;
    case UserDialogs::Icon::Error:
        return QMessageBox::Critical;
    case UserDialogs::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

QWidget* QtDialogs::parentWidget() const {
    // Over the window the user works in, so the focus goes back to it when the box closes
    // (the search dialog's field after "Szukanie zakończone!", not the list behind it).
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // With no active window of this program, the configured parent is used, which may be null.
    return m_parent;
}

QString QtDialogs::startFolder() const {
    // The function is asked at each call, so the folder follows later changes; without a function
    // the result is empty.
    return m_startFolder ? m_startFolder() : QString();
}

void QtDialogs::showMessage(Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(messageIcon(icon), caption, text, QMessageBox::Ok, parentWidget());
    box.exec();
}

void QtDialogs::showReport(Icon icon, const QString& caption, const QString& text,
                           const QString& details) {
    QMessageBox box(messageIcon(icon), caption, text, QMessageBox::Ok, parentWidget());
    box.setInformativeText(details);
    box.exec();
}

UserDialogs::Answer QtDialogs::ask(const QString& caption, const QString& text, bool withCancel,
                                   Answer defaultAnswer) {
    // No standard buttons are requested, because the ones added below carry Polish labels whatever
    // translation is loaded.
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parentWidget());
    QPushButton* yes = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    QPushButton* cancel =
        withCancel ? box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole) : nullptr;
    // Esc answers Cancel where there is one, else No.
    box.setEscapeButton(cancel ? cancel : no);
    switch (defaultAnswer) {
    case Answer::Yes:
        box.setDefaultButton(yes);
        break;
    case Answer::No:
        box.setDefaultButton(no);
        break;
    case Answer::Cancel:
        // A default of Cancel without a Cancel button falls to No, the same button that Esc
        // presses.
        box.setDefaultButton(cancel ? cancel : no);
        break;
    }
    box.exec();
    // Added buttons are told apart by pointer. Closing the box with Esc counts as clicking the
    // escape button set above, so it takes the same path.
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    return cancel ? Answer::Cancel : Answer::No;
}

std::optional<QString> QtDialogs::inputText(const QString& caption, const QString& prompt,
                                            const QString& defaultText) {
    QInputDialog dialog(parentWidget());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    // An empty text that was accepted differs from a cancelled box, hence nullopt rather than an
    // empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtDialogs::openFileName(const QString& caption, const QString& fileName,
                                const QStringList& filters, const QString& selectedFilter) {
    // Qt writes the filter the user ends on into this variable, so a local copy is passed; the
    // final filter is not reported back.
    QString selected = selectedFilter;
    return QFileDialog::getOpenFileName(parentWidget(), caption,
                                        fileName.isEmpty() ? startFolder() : fileName,
                                        filters.join(QStringLiteral(";;")), &selected);
}

QString QtDialogs::saveFileName(const QString& caption, const QString& proposedName,
                                const QStringList& filters, const QString& selectedFilter) {
    // The overwrite question is the caller's own, with its own answers.
    QFileDialog dialog(parentWidget(), caption, QString(), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    // Only a bare or relative name needs the start folder: "log.csv" is proposed there, while
    // "/tmp/log.csv" brings its own folder. The directory is set before selectFile, so that the
    // name is placed in it.
    if (QFileInfo(proposedName).isRelative() && !startFolder().isEmpty())
        dialog.setDirectory(startFolder());
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QFont> QtDialogs::chooseFixedFont(const QFont& current) {
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, current, parentWidget(), QString(),
                                            QFontDialog::MonospacedFonts);
    // On cancel getFont still returns a font, the initial one, so only the flag tells the two
    // cases apart.
    if (!accepted)
        return std::nullopt;
    return font;
}

bool QtDialogs::choosePrinter(QPrinter& printer) {
    // The dialog works on the caller's printer, so the settings accepted here are in place when
    // that printer is used for printing.
    QPrintDialog dialog(&printer, parentWidget());
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parentWidget());
    // Capturing paint by reference is sound because the dialog, and with it the connection, ends
    // before this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* pages) { paint(*pages); });
    dialog.exec();
}

bool QtDialogs::setUpPrinter(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parentWidget());
    return dialog.exec() == QDialog::Accepted;
}
