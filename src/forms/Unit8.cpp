// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit8.h"

#include "core/Cp1250.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/widgets/PixelFont.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Where the dialog sits against the band list window's top-left corner.
constexpr QPoint kOffsetFromBandList(276, 15);

} // namespace

TForm8::TForm8(AppState& state, UserDialogs& dialogs, BandList& bandList, QWidget& bandListWindow)
    // A child of the band list window, so the band list's modality does not block it.
    : QDialog(&bandListWindow), m_state(state), m_dialogs(dialogs), m_bandList(bandList),
      m_bandListWindow(bandListWindow) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Szukanie podmiotu"));
    // A tool window of the band list stays above it while the user works in the list.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(false);
    setFixedSize(213, 23);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 2, 153, 21);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm8::Edit1Change);

    Button1 = new QPushButton(QStringLiteral("Znajdź"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setGeometry(156, 2, 57, 21);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);

    addHelpKey(this, m_state, m_dialogs, HelpTopic::kSearch);
    FormCreate();
}

void TForm8::FormCreate() {
    placeBesideBandList();
    Edit1->clear();
}

void TForm8::SpeedButton4Click() {
    m_bandList.startSearch();
    placeBesideBandList();
    show();
    returnFocusToField();
}

void TForm8::Edit1Change() {
    m_bandList.searchTextChanged();
}

void TForm8::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_bandList.clearTypedPrefix();
        Button1Click();
        return;
    }
    if (key == Qt::Key_Escape) {
        m_bandList.clearTypedPrefix();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm8::Button1Click() {
    const std::string text = toCp1250(Edit1->text());
    if (text.empty())
        return;
    const NameSearch::End end = m_bandList.searchStep(text);
    if (end == NameSearch::End::None)
        return;
    m_dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Informacja"),
                          NameSearch::endMessage(end));
    // After either message the next keys belong to the search field again, never to the
    // list's prefix search, where Enter would open the entry dialog on a line nobody chose.
    returnFocusToField();
    // A finished walk: the next typing is a new text, not more of the old one.
    if (end == NameSearch::End::Finished)
        Edit1->selectAll();
}

void TForm8::returnFocusToField() {
    raise();
    activateWindow();
    Edit1->setFocus();
}

void TForm8::placeBesideBandList() {
    move(m_bandListWindow.frameGeometry().topLeft() + kOffsetFromBandList);
}
