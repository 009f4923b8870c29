// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTextBrowser;

// The program's own help window: the HTML help file in a browser with links.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file at the section `topic` (an anchor; empty: its beginning); the caller
    // has checked that the file exists.
    void showFile(const QString& fileName, const QString& topic = {});
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
