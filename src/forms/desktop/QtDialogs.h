// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/desktop/UserDialogs.h"

#include <functional>

// Declares the Qt-backed dialogs, which hold just two pieces of state: the window to fall back on
// as parent and a function that supplies a start folder. Both can be set after construction, so
// the object may exist before the main window or the log does.
class QWidget;

// The real dialogs of the program, shown modally over `parent` (or the active window).
class QtDialogs : public UserDialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    // The widget is not owned: it has to outlive its use here or be replaced through this call.
    void setParent(QWidget* parent) { m_parent = parent; }
    // Where file dialogs start when the caller names no folder: the current log's folder.
    void setStartFolder(std::function<QString()> folder) { m_startFolder = std::move(folder); }

    void showMessage(Icon icon, const QString& caption, const QString& text) override;
    void showReport(Icon icon, const QString& caption, const QString& text,
                    const QString& details) override;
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
    // Prefers the active window over m_parent, so m_parent matters only when none is active.
    QWidget* parentWidget() const;
    QString startFolder() const;

    QWidget* m_parent;
    // May be empty, in which case file dialogs get no start folder.
    std::function<QString()> m_startFolder;
};
