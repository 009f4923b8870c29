// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/desktop/UserDialogs.h"

#include <QVariant>
#include <deque>
#include <vector>

// Answers every dialog from a queue prepared by a test, and records what was shown.
// An empty queue answers as a cancelled dialog would (and Cancel/No to questions).
struct PrintToFile {
    QString fileName;
};
Q_DECLARE_METATYPE(PrintToFile)

class ScriptedDialogs : public UserDialogs {
public:
    struct Shown {
        QString kind; // "message", "ask", "input", "open", "save", "font", "print", "setup",
                      // "preview" (the pages are painted on the printer once, as shown)
        QString caption;
        QString text; // message or prompt text, or the proposed file name
        Icon icon = Icon::Information;
        QStringList filters;
        QString selectedFilter;
    };

    // Queue the next answers, in the order the dialogs will appear.
    void answer(Answer answer) { m_answers.emplace_back(QVariant::fromValue(int(answer))); }
    void answerText(const QString& text) { m_answers.emplace_back(text); }
    void answerCancel() { m_answers.emplace_back(QVariant()); }
    void answerFont(const QFont& font) { m_answers.emplace_back(font); }
    void answerAccept() { m_answers.emplace_back(true); }
    // The print dialog's "print to file", naming the PDF file to write.
    void answerPrintToFile(const QString& fileName) {
        m_answers.emplace_back(QVariant::fromValue(PrintToFile{fileName}));
    }

    const std::vector<Shown>& shown() const { return m_shown; }
    // The text the last input box proposed.
    const QString& lastProposedText() const { return m_lastProposedText; }
    const Shown& last() const { return m_shown.back(); }
    size_t pendingAnswers() const { return m_answers.size(); }
    void clearShown() { m_shown.clear(); }

    void showMessage(Icon icon, const QString& caption, const QString& text) override;
    // Shown as a message; the lines below its text are kept apart.
    void showReport(Icon icon, const QString& caption, const QString& text,
                    const QString& details) override;
    const QString& lastReportDetails() const { return m_reportDetails; }
    Answer ask(const QString& caption, const QString& text, bool withCancel,
               Answer defaultAnswer) override;
    std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                     const QString& defaultText) override;
    QString openFileName(const QString& caption, const QString& fileName,
                         const QStringList& filters, const QString& selectedFilter) override;
    QString saveFileName(const QString& caption, const QString& proposedName,
                         const QStringList& filters, const QString& selectedFilter) override;
    std::optional<QFont> chooseFixedFont(const QFont& current) override;
    bool choosePrinter(QPrinter& printer) override;
    bool setUpPrinter(QPrinter& printer) override;
    void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    QVariant nextAnswer();

    std::deque<QVariant> m_answers;
    std::vector<Shown> m_shown;
    QString m_lastProposedText;
    QString m_reportDetails;
};
