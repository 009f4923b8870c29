// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/ReadablePlaceholder.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPalette>

namespace {

// Gives a line edit a placeholder colour mixed from its own palette, and a child object that
// filters the edit's events mixes it again after a palette change.
QColor hintColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Three parts text to two parts background: 255 on 30 gives (765 + 60) / 5 = 165.
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return {mix(text.red(), base.red()), mix(text.green(), base.green()),
            mix(text.blue(), base.blue())};
}

void applyHintColour(QLineEdit& edit) {
    QPalette palette = edit.palette();
    const QColor wanted = hintColour(palette);
    // setPalette raises another PaletteChange, which the filter answers by coming back here. This
    // test ends that loop.
    if (palette.color(QPalette::PlaceholderText) == wanted)
        return;
    palette.setColor(QPalette::PlaceholderText, wanted);
    edit.setPalette(palette);
}

// Mixes the colour anew when the desktop's palette changes while the program runs.
class PaletteFollower : public QObject {
public:
    static constexpr const char* kName = "readablePlaceholder";

    // As a child of the edit, the follower is deleted with it. Its object name lets a second call
    // find it and add no other.
    explicit PaletteFollower(QLineEdit& edit) : QObject(&edit), m_edit(edit) {
        setObjectName(QString::fromLatin1(kName));
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_edit && event->type() == QEvent::PaletteChange)
            applyHintColour(m_edit);
        return false;
    }

private:
    QLineEdit& m_edit;
};

} // namespace

void showPlaceholderReadably(QLineEdit& edit) {
    applyHintColour(edit);
    if (!edit.findChild<QObject*>(QString::fromLatin1(PaletteFollower::kName),
                                  Qt::FindDirectChildrenOnly))
        new PaletteFollower(edit);
}
