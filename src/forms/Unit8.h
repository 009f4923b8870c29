// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/NameSearch.h"
#include "forms/AppState.h"
#include "forms/UserDialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TForm10;

// The search dialog: finds the band list's lines whose name holds a text, one "Znajdź" at
// a time. Modeless beside the band list, it closes together with it.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    TForm8(AppState& state, UserDialogs& dialogs, TForm10& bandList);

    // SpeedButton4 and "Szukanie" of the band list: a new search from the top.
    void SpeedButton4Click();
    // "Znajdź": one step.
    void Button1Click();

    const NameSearch& search() const { return m_search; }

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
    TForm10& m_bandList;
    NameSearch m_search;
};
