// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleHome.h"
#include "common/AltLetters.h"
#include "common/ScriptedDialogs.h"
#include "forms/FetchWindow.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit7.h"
#include "forms/desktop/PolishQtTranslation.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/quorvel_user.h"
#include "forms/widgets/ImportOptionsBox.h"
#include "forms/widgets/ReadableColor.h"
#include "forms/widgets/ScoreView.h"
#include "forms/widgets/TextGrid.h"
#include "forms/wprowadzanie_danych.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Checks the program's behaviour on a desktop through real windows and, for the command line, a
// real child process. The colour tests install a palette, build the forms under it and compare the
// contrast of text and background with a minimum; a translucent hint colour is first mixed with
// the field behind it. Other tests look up Polish texts, collect Alt letters window by window,
// place windows beside an owner, or run the installed binary with no display set. Style, palette,
// translators and environment belong to the whole process, so what one test sets there can reach
// the next.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(42, 42, 46));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(52, 52, 56));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 70));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 180));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Mixes each channel by the colour's alpha and takes the background as opaque. The 0.5 turns the
// truncation of int() into rounding: at alpha 0.25, 200 over 100 gives 50 + 75 + 0.5 = 125.5, so
// 125. Without this step a contrast check would measure the hint as if it were painted at full
// strength.
QColor shownOver(const QColor& color, const QColor& background) {
    const double a = color.alphaF();
    const auto mix = [a](int front, int back) { return int(front * a + back * (1 - a) + 0.5); };
    return QColor(mix(color.red(), background.red()), mix(color.green(), background.green()),
                  mix(color.blue(), background.blue()));
}

// Reads the two roles from the palette the widget ends up with; nothing is painted. Alpha is not
// mixed in here, so a translucent colour has to go through shownOver first.
double textContrast(const QWidget* widget, QPalette::ColorRole text = QPalette::WindowText,
                    QPalette::ColorRole background = QPalette::Window) {
    return contrastRatio(widget->palette().color(text), widget->palette().color(background));
}

} // namespace

// How the program sits on a Linux desktop: Qt's own dialogs in Polish, colours that read on
// dark and light themes, and a command line that answers without a display.
class DesktopConventionsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the slots in the order declared, and fills a test's table from the slot of the
    // same name ending in _data before running it once for each row.
    void qtDialogsSpeakPolish_data();
    void qtDialogsSpeakPolish();
    void colouredTextsReadOnBothPalettes_data();
    void colouredTextsReadOnBothPalettes();
    void everyPlaceholderReadsOnBothPalettes_data();
    void everyPlaceholderReadsOnBothPalettes();
    void noWindowGivesOneAltLetterTwice();
    void readableColourKeepsLightDesignsAsTheyAre();
    void childWindowsOpenBesideTheirOwnerOrWhereTheyWereLeft();
    void helpAndVersionWithoutDisplay_data();
    void helpAndVersionWithoutDisplay();
};

void DesktopConventionsTest::qtDialogsSpeakPolish_data() {
    // The column names and types must match the QFETCH lines of the test that reads this table.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("polish");
    // Qt's own translation.
    QTest::newRow("file dialog") << "QFileDialog"
                                 << "Look in:" << QStringLiteral("Szukaj w:");
    QTest::newRow("button") << "QPlatformTheme"
                            << "Cancel" << QStringLiteral("Anuluj");
    // The program's own, for what Qt 6.4's leaves in English in the print dialog.
    QTest::newRow("pages") << "QPrintSettingsOutput"
                           << "Pages" << QStringLiteral("Strony");
    QTest::newRow("duplex") << "QPrintSettingsOutput"
                            << "Double Sided Printing" << QStringLiteral("Druk dwustronny");
    QTest::newRow("duplex off") << "QPrintSettingsOutput"
                                << "Off" << QStringLiteral("Wyłączony");
    QTest::newRow("long side") << "QPrintSettingsOutput"
                               << "Long side binding"
                               << QStringLiteral("Oprawa wzdłuż dłuższego boku");
    QTest::newRow("short side") << "QPrintSettingsOutput"
                                << "Short side binding"
                                << QStringLiteral("Oprawa wzdłuż krótszego boku");
    QTest::newRow("advanced") << "QPrintPropertiesWidget"
                              << "Advanced" << QStringLiteral("Zaawansowane");
}

void DesktopConventionsTest::qtDialogsSpeakPolish() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, polish);
    // Being static, the installation runs for the first row alone, and the later rows reuse its
    // result. A second run would install the translators again.
    static const bool installed = installPolishQtTranslation(qApp);
    QVERIFY2(installed, "qtbase_pl.qm is not installed or the program's own texts are missing");
    // translate() hands back the source text when no translator knows it, so a missing entry shows
    // up here as English against the expected Polish.
    QCOMPARE(
        QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData()),
        polish);
}

void DesktopConventionsTest::colouredTextsReadOnBothPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void DesktopConventionsTest::colouredTextsReadOnBothPalettes() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    // The style comes before the palette because the light row takes its colours from the style in
    // force. Both rows are thus measured under Fusion, whatever the desktop's own style is.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

    QTemporaryDir home;
    QVERIFY(!makeSampleHome(home).isEmpty());
    AppState state;
    state.paths = ProgramPaths::portable(home.path());
    ScriptedDialogs dialogs;
    {
        // The forms are built once the palette is in place and are gone, at the end of this block,
        // before the old palette returns. They also have to go before the state and dialogs they
        // were given, which live outside the block.
        TForm1 form1(state, dialogs);
        TForm10 form10(state, dialogs, &form1);
        TForm2 form2(state, dialogs, form10.bandList(), form10);

        QVERIFY(textContrast(form1.scoreView->Label2) >= 4.5);
        QVERIFY(textContrast(form1.Label3) >= 4.5);
        // The filter is chosen first, so that the radio button and the table below are measured as
        // this choice leaves them.
        form1.selectScoreFilter(ScoreFilter::Unverified);
        QVERIFY(textContrast(form1.scoreView->RadioButton2) >= 4.5);
        // A table item carries brushes of its own, so its colours are read from the item and not
        // from a widget's palette. item() gives null for a cell without an item, so the filter
        // must leave something in row 0, column 1.
        const QTableWidgetItem* total = form1.scoreView->StringGrid2->item(0, 1);
        QVERIFY(contrastRatio(total->foreground().color(), total->background().color()) >= 4.5);
        QVERIFY(textContrast(form2.Label3) >= 4.5);
        QVERIFY(textContrast(form2.Label4) >= 4.5);
        QVERIFY(textContrast(form2.Edit1, QPalette::Text, QPalette::Base) >= 4.5);
        QVERIFY(textContrast(form10.Label2) >= 4.5);
        QVERIFY(textContrast(form10.Label3) >= 3.0); // large bold text
        // The country-file hint, as it shows over the field (a translucent colour mixed in).
        TForm7 form7(state, dialogs, &form1);
        const QPalette field = form7.Options->CountryFileEdit->palette();
        QVERIFY(contrastRatio(
                    shownOver(field.color(QPalette::PlaceholderText), field.color(QPalette::Base)),
                    field.color(QPalette::Base)) >= 4.5);
    }
    QApplication::setPalette(before);
}

void DesktopConventionsTest::everyPlaceholderReadsOnBothPalettes_data() {
    // The same dark and light rows as the test above, so both tests cover the same two palettes.
    colouredTextsReadOnBothPalettes_data();
}

void DesktopConventionsTest::everyPlaceholderReadsOnBothPalettes() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    // No secret store: the fetch window's password field says so in its hint.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-test-bus");

    QTemporaryDir home;
    QVERIFY(!makeSampleHome(home).isEmpty());
    {
        // Every window of the program, as it creates them.
        QuorvelProgram program(home.path());
        // The fetch window is found as a child of the main window; findChild gives null if there
        // is none, hence the check before it is used.
        auto* fetch = program.mainWindow().findChild<FetchWindow*>();
        QVERIFY(fetch);
        // setText does not emit editingFinished, so the signal is sent by hand, as leaving the
        // field would do. It has to come before the hints are collected, so that whatever the
        // window does on it already shows.
        fetch->UserEdit->setText(QStringLiteral("SP3XYZ"));
        emit fetch->UserEdit->editingFinished();

        QStringList hints;
        // topLevelWidgets lists hidden windows too, so nothing has to be opened. findChildren goes
        // down through child windows as well, so a field may be met twice; that does no harm, as
        // the check is the same and the list is only searched.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
                if (field->placeholderText().isEmpty())
                    continue;
                hints << field->placeholderText();
                // As the hint shows over the field (a translucent colour mixed in).
                const QPalette colours = field->palette();
                const QColor base = colours.color(QPalette::Base);
                const double contrast =
                    contrastRatio(shownOver(colours.color(QPalette::PlaceholderText), base), base);
                QVERIFY2(contrast >= 4.5,
                         qPrintable(QStringLiteral("%1 in %2: %3")
                                        .arg(field->placeholderText(), window->windowTitle())
                                        .arg(contrast)));
            }
        }
        // Without these known hints the loop could pass by finding no field with a hint at all.
        // They show that it reached the fields it is meant to measure.
        QStringList expected{QStringLiteral("katalog programu albo pakiet hamradio-files"),
                             QStringLiteral("np. dxc.example.net:7300")};
#ifndef Q_OS_WIN // Windows always has its credential store: the password field needs no hint.
        expected << QStringLiteral("brak magazynu haseł: podaj za każdym razem");
#endif
        for (const QString& hint : expected)
            QVERIFY2(hints.contains(hint), qPrintable(hints.join(QStringLiteral(" | "))));
    }
    QApplication::setPalette(before);
}

// Alt and a letter reaches one control in each window of the program, as it creates them.
void DesktopConventionsTest::noWindowGivesOneAltLetterTwice() {
    QTemporaryDir home;
    QVERIFY(!makeSampleHome(home).isEmpty());
    QuorvelProgram program(home.path());
    int windows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Each window gets a report of its own, so the same letter may serve in two different
        // windows.
        const AltLetterReport report = altLetterReport(*window);
        QVERIFY2(report.clashing.isEmpty(),
                 qPrintable(window->windowTitle() + QStringLiteral(": ") +
                            report.clashing.join(QStringLiteral(" | "))));
        ++windows;
    }
    // Keeps the loop from passing on too few windows: at least six must have been looked at,
    // hidden ones included.
    QVERIFY(windows > 5);
}

void DesktopConventionsTest::readableColourKeepsLightDesignsAsTheyAre() {
    const QColor window(239, 239, 239);
    // These colours are dark enough for the light window, so they must come back exactly as given,
    // not merely close.
    for (const QColor design :
         {QColor(Qt::blue), QColor(0x80, 0, 0x80), QColor(0x80, 0, 0), QColor(0, 0, 128)})
        QCOMPARE(readableOn(design, window), design);
    // On a dark window the hue stays, only lighter.
    const QColor lighter = readableOn(Qt::blue, QColor(42, 42, 46));
    QVERIFY(lighter != QColor(Qt::blue));
    // Pure blue has the HSL hue 240, and the lighter colour must still have it, so that a blue
    // text stays blue.
    QCOMPARE(lighter.hslHue(), QColor(Qt::blue).hslHue());
    QVERIFY(contrastRatio(lighter, QColor(42, 42, 46)) >= 4.5);
}

void DesktopConventionsTest::helpAndVersionWithoutDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    // The help text is recognised by one option it must list, the version by the program's name
    // followed by the version number built into the test.
    QTest::newRow("help") << "--help"
                          << "--home";
    QTest::newRow("version") << "--version" << QStringLiteral("quorvel " QUORVEL_VERSION);
}

void DesktopConventionsTest::helpAndVersionWithoutDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, shows);
    // The variables are taken out of a copy, so only the child process loses them. QT_QPA_PLATFORM
    // goes too: a test run may set it to a platform that needs no display, and the child would
    // then start even if it built its windows first.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel"), {option});
    // False after 30 seconds, and also when the program could not be started.
    QVERIFY(program.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QString::fromUtf8(program.readAllStandardOutput()).contains(shows));
}

void DesktopConventionsTest::childWindowsOpenBesideTheirOwnerOrWhereTheyWereLeft() {
    QTemporaryDir home;
    // The folder is new and empty, so there is no earlier position for the first restore to find.
    const WindowPlacement placement(ProgramPaths::portable(home.path()));
    QWidget owner;
    owner.setGeometry(20, 20, 200, 150);
    owner.show();
    QWidget window;
    window.resize(120, 80);

    // Nothing remembered: beside the owner, which stays in sight.
    placement.restore(window, QStringLiteral("list"), &owner);
    QVERIFY(!window.frameGeometry().intersects(owner.frameGeometry()));
    // right() is the last column inside the rectangle, so the next free one is right() + 1. With
    // no frame around it, an owner at 20 and 200 wide ends at 219, and the window starts at 220.
    QCOMPARE(window.frameGeometry().left(), owner.frameGeometry().right() + 1);

    // Where the user put it, the next time.
    window.move(300, 260);
    placement.remember(window, QStringLiteral("list"));
    // A window that was never moved: its position can come only from what was remembered under the
    // same key.
    QWidget reopened;
    reopened.resize(120, 80);
    placement.restore(reopened, QStringLiteral("list"), &owner);
    QCOMPARE(reopened.pos(), QPoint(300, 260));

    // A place on a screen that is gone counts for nothing.
    window.move(-50000, -50000);
    // Replaces the position kept under "list"; the window reopened at (300, 260) must then go back
    // beside the owner.
    placement.remember(window, QStringLiteral("list"));
    placement.restore(reopened, QStringLiteral("list"), &owner);
    QCOMPARE(reopened.frameGeometry().left(), owner.frameGeometry().right() + 1);
}

// Supplies main() with a QApplication that exists before the first slot runs, which the widgets
// and qApp above need.
QTEST_MAIN(DesktopConventionsTest)
#include "DesktopConventionsTest.moc"
