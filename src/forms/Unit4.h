// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The date dialog of the verification marking: shows the proposed mark text, and on "OK"
// or Enter hides itself and hands the text on. It has no frame button and Esc does nothing,
// so it ends only through "OK".
class TForm4 : public QDialog {
    Q_OBJECT
public:
    // `centreOn` is the window the dialog appears centred on (the main window).
    explicit TForm4(QWidget* centreOn = nullptr);

    // Shows the dialog, without blocking other windows, with `text` in place of any
    // earlier text and the focus on "OK".
    void propose(const QString& text);

    void Button1Click();
    void Edit1KeyPress();

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;

signals:
    // The confirmed text, once the dialog has hidden itself.
    void confirmed(const QString& text);
    // The text was confirmed with Enter in the field (not with "OK"); sent before confirmed.
    void enterPressed();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_centreOn;
};
