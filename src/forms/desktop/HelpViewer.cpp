// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/HelpViewer.h"

#include "forms/desktop/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Shows an HTML help file in a text browser above a row of three buttons. The constructor builds
// the window once and wires the buttons to the browser's own slots, so navigation needs no code
// here. After that, showFile may be called repeatedly: it loads a file only when it differs from
// the one on view, then scrolls and brings the window forward.
HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Quorvel - pomoc"));
    m_browser->setOpenExternalLinks(true);
    // The help document is drawn for a light page (its navy headings and grey key boxes):
    // it keeps that page on a dark desktop theme rather than vanish into it.
    QPalette page = m_browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    page.setColor(QPalette::Link, QColor(0, 0, 160));
    page.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    m_browser->setPalette(page);

    auto* back = new QPushButton(QStringLiteral("Wstecz"), this);
    auto* home = new QPushButton(QStringLiteral("Spis treści"), this);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    // Nothing has been visited yet, so this starts disabled; from here on the browser's
    // backwardAvailable signal alone switches it.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);
    resize(fittedToScreen(*this, QSize(640, 560)));
}

void HelpViewer::showFile(const QString& fileName, const QString& topic) {
    const QUrl file = QUrl::fromLocalFile(fileName);
    // Following a link inside the page adds a fragment to the source, so it is stripped before
    // comparing; otherwise the same file would be loaded again.
    if (m_browser->source().adjusted(QUrl::RemoveFragment) != file) {
        m_browser->setSource(file);
        // Back must not lead into the file shown before this one.
        m_browser->clearHistory();
    }
    show();
    // An already loaded file keeps its old scroll position, so an empty topic has to go back to
    // the top explicitly.
    if (topic.isEmpty())
        m_browser->verticalScrollBar()->setValue(0);
    else
        m_browser->scrollToAnchor(topic);
    raise();
    activateWindow();
}
