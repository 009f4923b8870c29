#pragma once

#include <QDialog>
#include <functional>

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

    // Receives the confirmed text once the dialog has hidden itself.
    void setConfirmHandler(std::function<void(const QString&)> handler) {
        m_confirmed = std::move(handler);
    }

    // Runs when the text is confirmed with Enter in the field (not with "OK").
    void setEnterHandler(std::function<void()> handler) { m_enter = std::move(handler); }

    // Shows the dialog, without blocking other windows, with `text` in place of any
    // earlier text and the focus on "OK".
    void propose(const QString& text);

    void Button1Click();
    void Edit1KeyPress();

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_centreOn;
    std::function<void(const QString&)> m_confirmed;
    std::function<void()> m_enter;
};
