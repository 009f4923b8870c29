// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandList.h"
#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The search dialog: finds the band list's lines whose name holds a text, one "Znajdź" at
// a time. Modeless beside the band list window, it closes together with it.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    TForm8(AppState& state, UserDialogs& dialogs, BandList& bandList, QWidget& bandListWindow);

    // SpeedButton4 and "Szukanie" of the band list: a new search from the top.
    void SpeedButton4Click();
    // "Znajdź": one step.
    void Button1Click();

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void Edit1Change();
    void placeBesideBandList();
    void returnFocusToField();

    AppState& m_state;
    UserDialogs& m_dialogs;
    BandList& m_bandList;
    QWidget& m_bandListWindow;
};
