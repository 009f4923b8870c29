/*
 * Shows a local help file in a dialog built around one text browser, with its buttons wired
 * straight to the browser's and the dialog's own slots. The browser keeps the page history, and
 * web links open in the desktop's own application.
 */
#include "forms/HelpViewer.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Quorvel - pomoc"));
    m_browser->setOpenExternalLinks(true);

    auto* back = new QPushButton(QStringLiteral("Wstecz"), this);
    auto* home = new QPushButton(QStringLiteral("Spis treści"), this);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    // There is no page to go back to yet; from here on backwardAvailable alone switches the
    // button.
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
    resize(640, 560);
}

void HelpViewer::showFile(const QString& fileName) {
    m_browser->setSource(QUrl::fromLocalFile(fileName));
    m_browser->home();
    show();
    // show() does nothing for a dialog already open behind another window, so it is brought
    // forward as well.
    raise();
    activateWindow();
}
