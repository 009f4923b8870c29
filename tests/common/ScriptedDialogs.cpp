// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScriptedDialogs.h"

#include <QPrinter>

// Stands in for the user in tests: a dialog call records what it would have shown, and those that
// need a reply then take the front of one queue. Messages, reports and previews take nothing from
// it. Nothing ties an answer to a kind of dialog, so a test must queue answers in the order the
// dialogs come. An empty queue and a queued cancel both give an invalid QVariant, which each
// caller turns into its own form of "cancelled".
QVariant ScriptedDialogs::nextAnswer() {
    if (m_answers.empty())
        return {};
    QVariant next = m_answers.front();
    m_answers.pop_front();
    return next;
}

void ScriptedDialogs::showMessage(Icon icon, const QString& caption, const QString& text) {
    m_shown.push_back({QStringLiteral("message"), caption, text, icon, {}, {}});
}

void ScriptedDialogs::showReport(Icon icon, const QString& caption, const QString& text,
                                 const QString& details) {
    // Recorded with the kind "message"; the details stay until the next report replaces them.
    showMessage(icon, caption, text);
    m_reportDetails = details;
}

// The default answer is ignored: without a queued one the result is Cancel if that button is
// offered, otherwise No.
UserDialogs::Answer ScriptedDialogs::ask(const QString& caption, const QString& text,
                                         bool withCancel, Answer) {
    m_shown.push_back({QStringLiteral("ask"), caption, text, Icon::Warning, {}, {}});
    const QVariant next = nextAnswer();
    if (!next.isValid())
        return withCancel ? Answer::Cancel : Answer::No;
    return static_cast<Answer>(next.toInt());
}

std::optional<QString> ScriptedDialogs::inputText(const QString& caption, const QString& prompt,
                                                  const QString& proposed) {
    m_shown.push_back({QStringLiteral("input"), caption, prompt, Icon::Information, {}, {}});
    m_lastProposedText = proposed;
    const QVariant next = nextAnswer();
    // Only an invalid answer cancels; a queued empty text is valid and comes back as an empty
    // string.
    if (!next.isValid())
        return std::nullopt;
    return next.toString();
}

QString ScriptedDialogs::openFileName(const QString& caption, const QString& fileName,
                                      const QStringList& filters, const QString& selectedFilter) {
    m_shown.push_back(
        {QStringLiteral("open"), caption, fileName, Icon::Information, filters, selectedFilter});
    // A cancel becomes an empty string here, as an invalid QVariant converts to one.
    return nextAnswer().toString();
}

QString ScriptedDialogs::saveFileName(const QString& caption, const QString& proposedName,
                                      const QStringList& filters, const QString& selectedFilter) {
    m_shown.push_back({QStringLiteral("save"), caption, proposedName, Icon::Information, filters,
                       selectedFilter});
    return nextAnswer().toString();
}

std::optional<QFont> ScriptedDialogs::chooseFixedFont(const QFont& current) {
    m_shown.push_back({QStringLiteral("font"), {}, current.family(), Icon::Information, {}, {}});
    const QVariant next = nextAnswer();
    if (!next.isValid())
        return std::nullopt;
    return next.value<QFont>();
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer) {
    m_shown.push_back({QStringLiteral("print"), {}, {}, Icon::Information, {}, {}});
    const QVariant next = nextAnswer();
    // A plain accept is a bool, which does not convert to PrintToFile; it falls through to
    // toBool() and leaves the printer's settings alone. A cancel ends there too, as false.
    if (next.canConvert<PrintToFile>()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(next.value<PrintToFile>().fileName);
        return true;
    }
    return next.toBool();
}

bool ScriptedDialogs::setUpPrinter(QPrinter&) {
    m_shown.push_back({QStringLiteral("setup"), {}, {}, Icon::Information, {}, {}});
    return nextAnswer().toBool();
}

void ScriptedDialogs::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    m_shown.push_back({QStringLiteral("preview"), {}, {}, Icon::Information, {}, {}});
    // Runs before this returns, so the test can look at the output straight after.
    paint(printer);
}
