// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at twice the scale on a 1280 × 1024 screen, which leaves them 640 × 512: each
// fits the screen, the main window with its first and last menus in sight and every command
// still on its Alt letter, the chase list with room for its slots.
#include "SampleHome.h"
#include "common/ScriptedDialogs.h"
#include "forms/ChaseWindow.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr QSize kScreen(1280, 1024);
constexpr qreal kScale = 2;

// The menu bar of `window` that shows `title` in sight, or none.
const QMenuBar* barShowing(const QWidget& window, const QString& title) {
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (action->text() == title && !place.isEmpty() && bar->rect().contains(place) &&
                window.rect().contains(QRect(bar->mapTo(&window, place.topLeft()), place.size())))
                return bar;
        }
    }
    return nullptr;
}

} // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theScreenIsSmallAndScaled();
    void mainWindowFitsWithItsMenusInSight();
    void chaseListHasRoomForItsSlots();

private:
    QRect availableGeometry() const {
        return QGuiApplication::primaryScreen()->availableGeometry();
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
};

void ScaledScreenTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(!makeSampleHome(*m_home).isEmpty());
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    m_dialogs = ScriptedDialogs{};
}

void ScaledScreenTest::cleanup() {
    m_state.reset();
    m_home.reset();
}

void ScaledScreenTest::theScreenIsSmallAndScaled() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), kScale);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreen / kScale);
}

void ScaledScreenTest::mainWindowFitsWithItsMenusInSight() {
    TForm1 form(*m_state, m_dialogs);
    QVERIFY(m_dialogs.shown().empty());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY2(availableGeometry().contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1 px wide at x = %2")
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().x())));
    QVERIFY(barShowing(form, QStringLiteral("&Plik")));
    QVERIFY(barShowing(form, QStringLiteral("P&omoc")));

    // A command that found no room in the bar keeps its Alt letter.
    QVERIFY(form.MenuChase->isEnabled());
    QSignalSpy chase(&form, &TForm1::chaseRequested);
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(chase.count(), 1);
}

void ScaledScreenTest::chaseListHasRoomForItsSlots() {
    ChaseWindow window(*m_state, m_dialogs);
    window.FileEdit->setText(QStringLiteral(QUORVEL_DATA_DIR "/sample.adi"));
    QVERIFY(window.readFile());
    QVERIFY(window.SlotTable->rowCount() > 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(availableGeometry().contains(window.frameGeometry()));
    const int rowsInSight = window.SlotTable->viewport()->height() / window.SlotTable->rowHeight(0);
    QVERIFY2(rowsInSight >= 5, qPrintable(QString::number(rowsInSight)));
    // The contacts of the chosen slot keep a row or two of their own.
    QVERIFY(window.ContactTable->viewport()->height() >= window.ContactTable->rowHeight(0));
}

// The screen is set before the application starts, as a user's desktop would have it.
int main(int argc, char** argv) {
    QTemporaryDir config(QStringLiteral("screens-XXXXXX")); // in the working folder
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, )"
                                  R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                       .arg(kScreen.width())
                       .arg(kScreen.height())
                       .toUtf8()) < 0)
        return 1;
    file.close();
    // Named by a path relative to the working folder: the platform's options are split at
    // colons, and a Windows path has one after its drive letter.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") +
                                   QDir::current().relativeFilePath(screens).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ScaledScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScaledScreenTest.moc"
