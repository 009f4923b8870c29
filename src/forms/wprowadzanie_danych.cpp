// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/wprowadzanie_danych.h"

#include "core/Cp1250.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/ReadOnlyLog.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/widgets/BandListFont.h"
#include "forms/widgets/PixelFont.h"
#include "forms/widgets/ReadableColor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void setTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// What the field may hold: a call sign's characters, A-Z, 0-9 and "/", in upper case. Anything
// else typed or pasted (";", blanks, national letters) is refused as it comes.
QString acceptedFieldText(const QString& text) {
    QString accepted;
    for (const QChar c : text.toUpper())
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'/')
            accepted += c;
    return accepted;
}

// The field shows a call without the blanks that pad it in the line, so a click or End
// lands after the call and the field has room for typing however it is reached.
QString fieldText(const std::string& paddedCall) {
    QString text = toUnicode(paddedCall);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

TForm2::TForm2(AppState& state, UserDialogs& dialogs, BandList& bandList, QWidget& bandListWindow)
    // A child of the band list window, so the band list's modality does not block it.
    : QDialog(&bandListWindow), m_state(state), m_dialogs(dialogs), m_bandList(bandList),
      m_bandListWindow(bandListWindow) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Wprowadzanie danych"));
    // A tool window of the band list stays above it while the user works in the list.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(false);
    setFixedSize(281, 105);

    Label1 = new QLabel(QStringLiteral("Znak"), this);
    Label1->move(24, 8);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(int(kCallFieldWidth));
    Edit1->setFont(pixelFont(substituteFixedFamily(), 12));
    setTextColor(Edit1, QPalette::Text,
                 readableOn(QColor(128, 0, 0), Edit1->palette().color(QPalette::Base)));
    Edit1->setGeometry(24, 24, 137, 24);
    connect(Edit1, &QLineEdit::textEdited, this, &TForm2::Edit1Changed);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm2::Button1Click);

    Button1 = new QPushButton(QStringLiteral("Zatwierdź"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter in the field confirms through returnPressed only, never twice.
    Button1->setAutoDefault(false);
    Button1->setGeometry(176, 24, 81, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(24, 64, 233, 25);
    const QFont panelFont = pixelFont(QStringLiteral("MS Sans Serif"), 11, true);
    Label3 = new QLabel(Panel1);
    Label3->setGeometry(9, 4, 45, 17);
    Label4 = new QLabel(Panel1);
    Label4->setGeometry(56, 4, 175, 17);
    for (QLabel* label : {Label3, Label4}) {
        label->setFont(panelFont);
        setTextColor(label, QPalette::WindowText,
                     readableOn(Qt::blue, label->palette().color(QPalette::Window)));
    }

    addHelpKey(this, m_state, m_dialogs, HelpTopic::kEntry);
}

void TForm2::SpeedButton2Click() {
    // A refused opening leaves an edit already in progress as it was.
    const auto opened = m_bandList.startEdit();
    if (const auto* refusal = std::get_if<EntryRefusal>(&opened)) {
        m_dialogs.showError(entryRefusalMessage(*refusal));
        return;
    }
    const EntryEdit& edit = std::get<EntryEdit>(opened);
    Label3->setText(toUnicode(edit.prefixText()));
    Label4->setText(toUnicode(edit.nameText()));
    Edit1->setText(fieldText(edit.callText()));
    const bool readOnly = m_state.log.isReadOnly();
    Button1->setEnabled(!readOnly);
    Button1->setToolTip(readOnly ? readOnlyLogReason() : QString());

    if (!isVisible())
        placeOverMainWindow();
    show();
    raise();
    activateWindow();
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm2::Button1Click() {
    // Enter reaches here too: a log open read-only takes no entry, and says why.
    if (m_state.log.isReadOnly()) {
        m_dialogs.showError(readOnlyLogReason());
        return;
    }
    std::optional<EntryResult> result;
    m_state.log.editCells([&](LogTable& table) {
        result = m_bandList.confirmEdit(table, toCp1250(Edit1->text()));
        return result && result->setsModifiedMark;
    });
    if (!result)
        return;
    Edit1->setText(fieldText(result->fieldText));
    close();
}

void TForm2::Edit1Changed(const QString& text) {
    const QString accepted = acceptedFieldText(text);
    if (accepted == text)
        return;
    const int cursor = acceptedFieldText(text.left(Edit1->cursorPosition())).size();
    Edit1->setText(accepted);
    Edit1->setCursorPosition(cursor);
}

void TForm2::placeOverMainWindow() {
    const QWidget* over =
        m_bandListWindow.parentWidget() ? m_bandListWindow.parentWidget() : &m_bandListWindow;
    centreWindow(*this, over);
}
