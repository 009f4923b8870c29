#include "SampleHome.h"
#include "common/ScriptedDialogs.h"
#include "core/Cp1250.h"
#include "core/Settings.h"
#include "forms/BandListStatusBar.h"
#include "forms/Program.h"
#include "forms/TextGrid.h"
#include "forms/Unit1.h"
#include "forms/Unit8.h"
#include "forms/quorvel_user.h"
#include "forms/wprowadzanie_danych.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kZonesColumn = 1;
constexpr int kEntitiesColumn = 3;
constexpr Band k80m = 1;
constexpr Band k20m = 3;

const QString kErrorCaption = QStringLiteral("Błąd");
const QString kInformationCaption = QStringLiteral("Informacja");
const QString kSearchFinished = QStringLiteral("Szukanie zakończone!");
const QString kNothingFound = QStringLiteral("Nie znaleziono podmiotu!");
const QString kPrefixPrompt = QStringLiteral("Wprowadź prefiks szukanego podmiotu");
const QString kNextPrompt = QStringLiteral("ESC - szukanie następnego podmiotu");

// A double-click as the window system delivers it: press, release, press, double-click.
void doubleClick(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

int number(const QString& text) {
    return text.trimmed().toInt();
}

// The call column (positions 34..48) of a shown line.
QString callColumn(const QListWidget* list, int row) {
    return list->item(row)->text().mid(33, 15);
}

} // namespace

class BandListWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingFromTheGrid_data();
    void openingFromTheGrid();
    void enteringACallFollowsEverywhere();
    void clearingACall();
    void replacingACallMarksTheLog();
    void refusedOpenings();
    void escapeInTheEntryDialogChangesNothing();
    void anotherLineMovesTheShownDialog();
    void escapeClosesAndTheGridIsRecomputed();
    void prefixSearchAndDeletedEntities();
    void nameSearchWalksToTheEnd();
    void nameSearchFindingNothing();
    void dialogsCloseWithTheBandList();
    void statusBarHints();
    void fontCommandAndSettings();
    void printCommandsWaitForTheirHandler();

private:
    // Presses the score grid's cell and runs `scenario` while the band list is shown
    // modally; the band list is closed afterwards, whatever the scenario did.
    void openFromGrid(Band band, int column, const std::function<void()>& scenario);
    // Selects the list line whose prefix is `prefix` and returns its position.
    int selectPrefix(const QString& prefix);
    QString gridText(Band band, int column) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm10> m_form10;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm8> m_form8;
};

void BandListWindowTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Settings settings;
    settings.windowWidth = 560;
    settings.windowHeight = 420;
    const QString log = makeSampleHome(*m_dir, settings);
    QVERIFY(!log.isEmpty());

    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_dir->path());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_form1 = std::make_unique<TForm1>(*m_state, *m_dialogs);
    QCOMPARE(m_state->currentFileName, log);

    // Joined as the program joins them.
    m_form10 = std::make_unique<TForm10>(*m_state, *m_dialogs, m_form1.get());
    connect(m_form10.get(), &TForm10::logChanged, m_form1.get(), &TForm1::przeliczanie_danych);
    connect(m_form1.get(), &TForm1::bandListRequested, m_form10.get(), &TForm10::OpenBandList);
    connect(m_form1.get(), &TForm1::settingsCollecting, m_form10.get(), &TForm10::storeSettings);
    m_form2 = std::make_unique<TForm2>(*m_state, *m_dialogs, *m_form10);
    connect(m_form2.get(), &TForm2::logChanged, m_form1.get(), &TForm1::przeliczanie_danych);
    connectEntryDialog(*m_form10, *m_form2);
    m_form8 = std::make_unique<TForm8>(*m_state, *m_dialogs, *m_form10);
    connectSearchDialog(*m_form10, *m_form8);
    m_form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
}

void BandListWindowTest::cleanup() {
    m_form8.reset();
    m_form2.reset();
    m_form10.reset();
    m_form1.reset();
    m_dialogs.reset();
    m_state.reset();
    m_dir.reset();
}

void BandListWindowTest::openFromGrid(Band band, int column,
                                      const std::function<void()>& scenario) {
    bool ran = false;
    QTimer::singleShot(0, m_form10.get(), [&] {
        ran = m_form10->isVisible();
        if (ran)
            scenario();
        if (m_form10->isVisible())
            m_form10->close();
    });
    TextGrid* grid = m_form1->StringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(band, column)).center());
    QVERIFY2(ran, "the band list did not open modally");
    QVERIFY(!m_form10->isVisible());
}

int BandListWindowTest::selectPrefix(const QString& prefix) {
    for (int row = 0; row < m_form10->ListBox1->count(); ++row) {
        if (m_form10->ListBox1->item(row)->text().mid(2, 5).trimmed() == prefix) {
            m_form10->ListBox1->setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

QString BandListWindowTest::gridText(Band band, int column) const {
    return m_form1->StringGrid1->cellText(band, column);
}

void BandListWindowTest::openingFromTheGrid_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("20m entities") << k20m << kEntitiesColumn
                                  << QStringLiteral("Aktualizacja podmiotów DXCC - pasmo 20m")
                                  << kPrefixPrompt;
    QTest::newRow("80m zones") << k80m << kZonesColumn
                               << QStringLiteral("Aktualizacja stref - pasmo 80m") << QString();
}

void BandListWindowTest::openingFromTheGrid() {
    QFETCH(int, band);
    QFETCH(int, column);
    QFETCH(QString, title);
    QFETCH(QString, prompt);

    openFromGrid(band, column, [&] {
        QCOMPARE(m_form10->windowTitle(), title);
        int usedSlots = 0;
        for (int row = 1; row <= LogTable::kEntitySlotCount; ++row)
            usedSlots += m_state->table.row(row).isUsedSlot();
        QCOMPARE(m_form10->ListBox1->count(), column == kZonesColumn ? 40 : usedSlots);
        QCOMPARE(m_form10->Label1->text(), prompt);
        QCOMPARE(m_state->bandText, std::string(bandName(band)));
        for (int row = 0; row < m_form10->ListBox1->count(); ++row) {
            const QString line = m_form10->ListBox1->item(row)->text();
            QCOMPARE(line.size(), 60);
            QVERIFY(line.at(32) == u'|' && line.at(48) == u'|' && line.at(59) == u'|');
        }
        // Panel 1 counts the same contacts as the score grid (with deleted entities for
        // entities, so it is at least the grid's number).
        const QString worked = m_form10->panelText(1);
        if (column == kZonesColumn) {
            QCOMPARE(worked, QString::number(number(gridText(band, column))));
        } else {
            QVERIFY(worked.contains(u'/'));
            QVERIFY(number(worked.section(u'/', 1)) >= number(gridText(band, column)));
        }
        QVERIFY(m_form10->panelText(4).endsWith(QStringLiteral("sample.csv")));
        QCOMPARE(m_form10->selectedIndex(), -1);
    });
    QVERIFY(m_form1->StringGrid1->selectedItems().isEmpty());
}

void BandListWindowTest::enteringACallFollowsEverywhere() {
    const int entitiesBefore = number(gridText(k20m, kEntitiesColumn));
    QVERIFY(!m_state->isModified());
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const QString workedBefore = m_form10->panelText(1);
        const QString toVerifyBefore = m_form10->panelText(3);

        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3a"));
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3A"));
        QCOMPARE(m_form10->Label1->text(), kNextPrompt);
        const int monaco = m_form10->selectedIndex();
        QVERIFY(
            m_form10->ListBox1->item(monaco)->text().startsWith(QStringLiteral(" |3A   |Monaco")));

        QTest::keyClick(m_form10->ListBox1, Qt::Key_Return);
        QVERIFY(m_state->typedPrefix.empty());
        QVERIFY(m_form2->isVisible());
        QCOMPARE(m_form2->Label3->text(), QStringLiteral("3A   "));
        QCOMPARE(m_form2->Label4->text().trimmed(), QStringLiteral("Monaco"));
        QCOMPARE(m_form2->Edit1->text(), QString(15, u' '));

        // Upper case only, and never a field separator.
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("3a2;mw"));
        QCOMPARE(m_form2->Edit1->text(), QStringLiteral("3A2MW"));
        QTest::keyClick(m_form2->Edit1, Qt::Key_Return);

        QVERIFY(!m_form2->isVisible());
        QCOMPARE(callColumn(m_form10->ListBox1, monaco), QStringLiteral("3A2MW          "));
        QCOMPARE(m_form10->selectedIndex(), monaco);
        QCOMPARE(m_state->table.row(monaco + 1).call(k20m), std::string("3A2MW"));
        QCOMPARE(m_state->table.row(monaco + 1).verification(k20m), std::string());
        QCOMPARE(m_state->selectedBand, k20m);
        const auto plusOne = [](const QString& panel) {
            return QStringLiteral("%1/%2")
                .arg(number(panel.section(u'/', 0, 0)) + 1)
                .arg(number(panel.section(u'/', 1)) + 1);
        };
        QCOMPARE(m_form10->panelText(1), plusOne(workedBefore));
        QCOMPARE(m_form10->panelText(3), plusOne(toVerifyBefore));
        QVERIFY(m_state->isModified());
        QCOMPARE(m_form1->StatusPanel1->text(), QStringLiteral("Modyfikacja"));
        // The main window's score follows at once, while the list is still open.
        QCOMPARE(number(gridText(k20m, kEntitiesColumn)), entitiesBefore + 1);
    });
    QCOMPARE(number(gridText(k20m, kEntitiesColumn)), entitiesBefore + 1);
}

void BandListWindowTest::clearingACall() {
    const int entitiesBefore = number(gridText(k20m, kEntitiesColumn));
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int spratly = selectPrefix(QStringLiteral("1S"));
        QCOMPARE(callColumn(m_form10->ListBox1, spratly), QStringLiteral("1S6PIZ         "));
        const int workedBefore = number(m_form10->panelText(1).section(u'/', 0, 0));
        const QString verifiedBefore = m_form10->panelText(2);

        m_form10->SpeedButton2->click();
        QVERIFY(m_form2->isVisible());
        QCOMPARE(m_form2->Edit1->selectedText(), QStringLiteral("1S6PIZ         "));
        QTest::keyClick(m_form2->Edit1, Qt::Key_Delete);
        m_form2->Button1->click();

        const QString line = m_form10->ListBox1->item(spratly)->text();
        QCOMPARE(line.mid(33, 15), QString(15, u' '));
        QCOMPARE(line.size(), 60);
        QCOMPARE(line.back(), u'|');
        QCOMPARE(m_state->table.row(spratly + 1).call(k20m), std::string());
        QCOMPARE(number(m_form10->panelText(1).section(u'/', 0, 0)), workedBefore - 1);
        QCOMPARE(m_form10->panelText(2), verifiedBefore);
        QVERIFY(m_state->isModified());
        QCOMPARE(number(gridText(k20m, kEntitiesColumn)), entitiesBefore - 1);
    });
}

void BandListWindowTest::replacingACallMarksTheLog() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int spratly = selectPrefix(QStringLiteral("1S"));
        const QString worked = m_form10->panelText(1);

        // Confirming the same call changes nothing that would need saving.
        m_form10->SpeedButton2->click();
        m_form2->Button1->click();
        QVERIFY(!m_state->isModified());

        m_form10->SpeedButton2->click();
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("1s0x"));
        m_form2->Button1->click();
        QCOMPARE(m_state->table.row(spratly + 1).call(k20m), std::string("1S0X"));
        QCOMPARE(m_form10->panelText(1), worked);
        QVERIFY(m_state->isModified());
    });
}

void BandListWindowTest::refusedOpenings() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        m_form10->SpeedButton2->click();
        QVERIFY(!m_form2->isVisible());
        QCOMPARE(m_dialogs->last().caption, kErrorCaption);
        QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Error);
        QCOMPARE(m_dialogs->last().text, QStringLiteral("Wybierz podmiot DXCC do aktualizacji!"));

        const int georgia = selectPrefix(QStringLiteral("4L"));
        QCOMPARE(m_form10->ListBox1->item(georgia)->text().mid(49, 10),
                 QStringLiteral("12-03-2025"));
        doubleClick(m_form10->ListBox1, georgia);
        QVERIFY(!m_form2->isVisible());
        QCOMPARE(m_dialogs->last().caption, kErrorCaption);
        QCOMPARE(m_dialogs->last().text,
                 QStringLiteral("Nie można zmieniać zweryfikowanych danych!"));
        QCOMPARE(m_state->table.row(georgia + 1).call(k20m), std::string("4L7PRV"));
    });
}

void BandListWindowTest::escapeInTheEntryDialogChangesNothing() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int spratly = selectPrefix(QStringLiteral("1S"));
        const QString line = m_form10->ListBox1->item(spratly)->text();
        const QString worked = m_form10->panelText(1);
        m_form10->SpeedButton2->click();
        QTest::keyClick(m_form2->Edit1, Qt::Key_Delete);
        QTest::keyClick(m_form2->Edit1, Qt::Key_Escape);
        QVERIFY(!m_form2->isVisible());
        QCOMPARE(m_form10->ListBox1->item(spratly)->text(), line);
        QCOMPARE(m_form10->panelText(1), worked);
        QCOMPARE(m_state->table.row(spratly + 1).call(k20m), std::string("1S6PIZ"));
        QVERIFY(!m_state->isModified());
    });
}

void BandListWindowTest::anotherLineMovesTheShownDialog() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int monaco = selectPrefix(QStringLiteral("3A"));
        m_form10->SpeedButton2->click();
        QVERIFY(m_form2->isVisible());
        const int spratly = selectPrefix(QStringLiteral("1S"));
        doubleClick(m_form10->ListBox1, spratly);
        QCOMPARE(m_form2->edit().editIndex, spratly);
        QCOMPARE(m_form2->Label3->text(), QStringLiteral("1S   "));

        // What is selected meanwhile does not matter: the dialog writes to its own line.
        m_form10->selectIndex(monaco);
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("1S1A"));
        m_form2->Button1->click();
        QCOMPARE(m_state->table.row(spratly + 1).call(k20m), std::string("1S1A"));
        QCOMPARE(m_state->table.row(monaco + 1).call(k20m), std::string());
        QCOMPARE(m_form10->selectedIndex(), spratly);
    });
}

void BandListWindowTest::escapeClosesAndTheGridIsRecomputed() {
    const QString before = gridText(k20m, kEntitiesColumn);
    QString afterEscape;
    openFromGrid(k20m, kEntitiesColumn, [&] {
        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3"));
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3"));
        // A change the grid has not seen yet; closing the list must show it.
        m_state->table.row(1).call(k20m) = "1A0KM";
        QTest::keyClick(m_form10->ListBox1, Qt::Key_Escape);
        QVERIFY(!m_form10->isVisible());
        afterEscape = gridText(k20m, kEntitiesColumn);
    });
    QCOMPARE(number(afterEscape), number(before) + 1);
    QVERIFY(m_state->typedPrefix.empty());
    QVERIFY(m_form10->Label3->text().isEmpty());
    QCOMPARE(m_form10->Label1->text(), kPrefixPrompt);
    QVERIFY(m_form1->StringGrid1->selectedItems().isEmpty());

    // The other ways of closing recompute as well.
    const std::function<void()> closers[] = {
        [this] { m_form10->SpeedButton5->click(); },
        [this] { m_form10->Powrot1->trigger(); },
        [this] { m_form10->close(); },
    };
    int call = 0;
    for (const auto& closeList : closers) {
        QString shown;
        openFromGrid(k20m, kEntitiesColumn, [&] {
            m_state->table.row(3 + call).call(k20m) = "X" + std::to_string(call);
            closeList();
            shown = gridText(k20m, kEntitiesColumn);
        });
        ++call;
        QCOMPARE(number(shown), number(before) + 1 + call);
    }
}

void BandListWindowTest::prefixSearchAndDeletedEntities() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        QListWidget* list = m_form10->ListBox1;
        QTest::keyClicks(list, QStringLiteral("zzz"));
        QCOMPARE(m_form10->selectedIndex(), list->count() - 1);
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("ZZZ"));
        QCOMPARE(m_form10->Label1->text(), kNextPrompt);
        // The fifth character still searches, then the prefix starts afresh.
        QTest::keyClicks(list, QStringLiteral("ab"));
        QVERIFY(m_state->typedPrefix.empty());
        QVERIFY(m_form10->Label3->text().isEmpty());
        QCOMPARE(m_form10->Label1->text(), kPrefixPrompt);

        QTest::keyClicks(list, QStringLiteral("3d"));
        const int found = m_form10->selectedIndex();
        QCOMPARE(list->item(found)->text().mid(2, 2), QStringLiteral("3D"));
        QVERIFY(list->item(found - 1)->text().mid(2, 2) < QStringLiteral("3D"));
        // The found line shows with lines after it.
        const QRect shownArea = list->viewport()->rect();
        QVERIFY(shownArea.contains(list->visualItemRect(list->item(found))));
        QVERIFY(shownArea.contains(list->visualItemRect(list->item(found + 5))));

        QTest::keyClicks(list, QStringLiteral("g"));
        QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
        const int deleted = m_form10->selectedIndex();
        QVERIFY(list->item(deleted)->text().startsWith(u'D'));
        QVERIFY(!list->item(deleted - 1)->text().startsWith(u'D'));
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3DG"));
        QCOMPARE(m_form10->Label1->text(), kNextPrompt);
        QVERIFY(m_state->typedPrefix.empty());
    });

    // The zone list has no prefix search: typed characters leave the prompt alone.
    openFromGrid(k80m, kZonesColumn, [&] {
        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3"));
        QVERIFY(m_state->typedPrefix.empty());
        QVERIFY(m_form10->Label1->text().isEmpty());
    });
}

void BandListWindowTest::nameSearchWalksToTheEnd() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        QVector<int> expected;
        for (int row = 0; row < m_form10->ListBox1->count(); ++row)
            if (m_form10->ListBox1->item(row)->text().mid(8, 25).contains(QStringLiteral("island"),
                                                                          Qt::CaseInsensitive))
                expected << row;
        QVERIFY(expected.size() > 3);

        m_form10->SpeedButton4->click();
        QVERIFY(m_form8->isVisible());
        QCOMPARE(m_form8->pos(), m_form10->frameGeometry().topLeft() + QPoint(276, 15));
        QTest::keyClicks(m_form8->Edit1, QStringLiteral("ISland"));

        QVector<int> found;
        m_dialogs->clearShown();
        for (int step = 0; step <= expected.size() + 1 && m_dialogs->shown().empty(); ++step) {
            m_form8->Button1->click();
            found << m_form10->selectedIndex();
        }
        // The last match is not on the last line, so one more step reaches the end.
        QCOMPARE(found.mid(0, expected.size()), expected);
        QCOMPARE(found.size(), expected.size() + 1);
        QCOMPARE(m_dialogs->last().text, kSearchFinished);
        QCOMPARE(m_dialogs->last().caption, kInformationCaption);
        QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Information);

        // Then the walk starts again at the top; Enter in the field does the same step.
        m_state->typedPrefix = "3D";
        QTest::keyClick(m_form8->Edit1, Qt::Key_Return);
        QCOMPARE(m_form10->selectedIndex(), expected.front());
        QVERIFY(m_state->typedPrefix.empty());
    });
}

void BandListWindowTest::nameSearchFindingNothing() {
    openFromGrid(k80m, kZonesColumn, [&] {
        m_form10->Szukanie1->trigger();
        QVERIFY(m_form8->isVisible());
        m_form8->Edit1->setText(QStringLiteral("no such name"));
        m_form8->Button1->click();
        QCOMPARE(m_dialogs->last().text, kNothingFound);
        QCOMPARE(m_form10->selectedIndex(), -1);

        // In the zone list the prefixes are searched: a prefix finds its zone.
        m_form8->Edit1->setText(QStringLiteral("vk"));
        m_form8->Button1->click();
        const int zone = m_form10->selectedIndex();
        QVERIFY(zone >= 0);
        QVERIFY(m_form10->ListBox1->item(zone)->text().mid(8, 24).contains(QStringLiteral("VK")));

        m_dialogs->clearShown();
        m_form8->Edit1->clear();
        m_form8->Button1->click();
        QVERIFY(m_dialogs->shown().empty());
        QCOMPARE(m_form10->selectedIndex(), zone);

        QTest::keyClick(m_form8->Edit1, Qt::Key_Escape);
        QVERIFY(!m_form8->isVisible());
        QVERIFY(m_form10->isVisible());
    });
}

void BandListWindowTest::dialogsCloseWithTheBandList() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        selectPrefix(QStringLiteral("3A"));
        m_form10->SpeedButton2->click();
        m_form10->SpeedButton4->click();
        QVERIFY(m_form2->isVisible() && m_form8->isVisible());
    });
    QVERIFY(!m_form2->isVisible());
    QVERIFY(!m_form8->isVisible());
    QVERIFY(!m_state->isModified());
}

void BandListWindowTest::statusBarHints() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        BandListStatusBar* bar = m_form10->StatusBar1;
        const auto moveTo = [bar](int x) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), bar->mapToGlobal(QPointF(x, 5)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            return bar->toolTip();
        };
        QVERIFY(moveTo(10).startsWith(QStringLiteral("Liczba wszystkich podmiotów/")));
        QCOMPARE(moveTo(50), moveTo(10));
        QVERIFY(moveTo(75).startsWith(QStringLiteral("Liczba zweryfikowanych podmiotów/")));
        QVERIFY(moveTo(120).startsWith(QStringLiteral("Liczba podmiotów do weryfikacji/")));
        QVERIFY(moveTo(150).startsWith(QStringLiteral("Liczba podmiotów do weryfikacji/")));
        QVERIFY(moveTo(200).isEmpty());
    });
}

void BandListWindowTest::fontCommandAndSettings() {
    // The settings' "Fixedsys" does not exist here: a fixed-pitch font stands in for it.
    const QFontInfo shown(m_form10->ListBox1->font());
    QVERIFY(shown.fixedPitch());
    QCOMPARE(m_form10->size(), QSize(560, 420));

    m_dialogs->answerCancel();
    m_form10->SpeedButton3->click();
    QCOMPARE(m_dialogs->last().kind, QStringLiteral("font"));
    QCOMPARE(m_dialogs->last().text, m_form10->ListBox1->font().family());
    Settings kept;
    m_form10->storeSettings(kept);
    QCOMPARE(kept.fontName, std::string("Fixedsys"));

    QFont chosen(QStringLiteral("DejaVu Sans Mono"), 12);
    chosen.setItalic(true);
    m_dialogs->answerFont(chosen);
    m_form10->SpeedButton3->click();
    QCOMPARE(m_form10->ListBox1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    m_form10->resize(600, 300);

    Settings written;
    m_form10->storeSettings(written);
    QCOMPARE(written.fontName, std::string("DejaVu Sans Mono"));
    QCOMPARE(written.fontSize, 12);
    QCOMPARE(written.fontStyle, std::string("italic"));
    QCOMPARE(written.windowWidth, 600);
    QCOMPARE(written.windowHeight, 300);

    // A window made from those settings takes them back.
    m_state->settings = written;
    TForm10 again(*m_state, *m_dialogs, nullptr);
    QCOMPARE(again.ListBox1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(again.ListBox1->font().italic());
    QCOMPARE(again.size(), QSize(600, 300));

    // Too small a window is raised to its least size.
    m_state->settings.windowWidth = 0;
    m_state->settings.windowHeight = 0;
    TForm10 small(*m_state, *m_dialogs, nullptr);
    QCOMPARE(small.size(), QSize(425, 260));
}

void BandListWindowTest::printCommandsWaitForTheirHandler() {
    QVERIFY(!m_form10->SpeedButton1->isEnabled());
    QVERIFY(!m_form10->printAction(TForm10::PrintCommand::ToVerifySimple)->isEnabled());

    std::vector<TForm10::PrintCommand> run;
    connect(m_form10.get(), &TForm10::printRequested, this,
            [&](TForm10::PrintCommand command) { run.push_back(command); });
    QVERIFY(m_form10->SpeedButton1->isEnabled());
    m_form10->SpeedButton1->click();
    m_form10->Listapodmiotwdoweryfikacji2->trigger();
    QCOMPARE(run.size(), size_t(2));
    QVERIFY(run[0] == TForm10::PrintCommand::CompleteNormal);
    QVERIFY(run[1] == TForm10::PrintCommand::ToVerifySimple);
}

QTEST_MAIN(BandListWindowTest)
#include "BandListWindowTest.moc"
