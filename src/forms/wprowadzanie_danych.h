// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandList.h"
#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The entry dialog: the call sign of one line of the band list, typed by hand. Modeless
// above the band list window, it always writes back to the line, band and list it was
// opened for, and closes together with the band list window.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(AppState& state, UserDialogs& dialogs, BandList& bandList, QWidget& bandListWindow);

    // Opens the band list's selected line (SpeedButton2, a double-click or Enter in the
    // list). While the dialog is shown, another line moves it to that line.
    void SpeedButton2Click();
    // "Zatwierdź" and Enter in the field.
    void Button1Click();

    QLabel* Label1 = nullptr; // "Znak"
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr; // prefix
    QLabel* Label4 = nullptr; // name

private:
    void Edit1Changed(const QString& text);
    void placeOverMainWindow();

    AppState& m_state;
    UserDialogs& m_dialogs;
    BandList& m_bandList;
    QWidget& m_bandListWindow;
};
