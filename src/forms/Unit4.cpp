// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit4.h"

#include "forms/desktop/WindowPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Asks for the text of the verification mark without blocking: propose() fills and shows the
// dialog, and the answer comes back through confirmed, sent by Button1Click, which Enter also
// reaches by way of Edit1KeyPress.
constexpr QSize kClientSize(169, 24);

} // namespace

TForm4::TForm4(QWidget* centreOn)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_centreOn(centreOn) {
    setWindowTitle(QStringLiteral("Data weryfikacji"));
    setModal(false);

    Edit1 = new QLineEdit(this);
    QFont bold = Edit1->font();
    bold.setBold(true);
    Edit1->setFont(bold);
    Button1 = new QPushButton(QStringLiteral("OK"), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    layout->addWidget(Edit1, 1);
    layout->addWidget(Button1);
    // Takes the larger of each dimension: a layout needing 150 by 30 gives 169 by 30, so the
    // contents always fit.
    setFixedSize(kClientSize.expandedTo(layout->sizeHint()));

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    // returnPressed consumes the key: nothing is typed into the field.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm4::Edit1KeyPress);
}

void TForm4::propose(const QString& text) {
    Edit1->setText(text);
    centreWindow(*this, m_centreOn);
    show();
    raise();
    activateWindow();
    Button1->setFocus();
}

void TForm4::Button1Click() {
    // Copied before anything is sent, so a slot that calls propose() again cannot change the text
    // going out.
    const QString text = Edit1->text();
    hide();
    emit confirmed(text);
}

void TForm4::Edit1KeyPress() {
    emit enterPressed();
    Button1Click();
}

void TForm4::reject() {
    // Esc must not close the dialog: only "OK" ends it.
}

void TForm4::closeEvent(QCloseEvent* event) {
    // hide() sends no close event, so Button1Click can still end the dialog.
    event->ignore();
}
