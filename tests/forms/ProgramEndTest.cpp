// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleHome.h"
#include "core/LogLock.h"
#include "forms/Program.h"
#include "forms/Unit1.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The whole program as main() runs it: closing the main window ends the event loop, and the
// log is free by then, before anything else winds down.
class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void closingFreesTheLogBeforeTheEventLoopEnds();
};

void ProgramEndTest::closingFreesTheLogBeforeTheEventLoopEnds() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString log = makeSampleHome(home);
    QVERIFY(!log.isEmpty());
    const QString lockFile = lockFileNameFor(log);

    QuorvelProgram program(home.path(), log);
    program.start();
    QVERIFY(QFile::exists(lockFile));
    QVERIFY(!program.state().log.isModified()); // no question stands between close and end

    // What is still there when the event loop is about to return: before the fix the lock
    // lived on until the program object was destroyed after it.
    bool lockedAtEnd = true;
    const QMetaObject::Connection atEnd = connect(qApp, &QCoreApplication::aboutToQuit, this,
                                                  [&] { lockedAtEnd = QFile::exists(lockFile); });
    QTimer::singleShot(0, &program.mainWindow(), [&] { program.mainWindow().close(); });
    // Returns only because closing the main window ended the event loop.
    QCOMPARE(QCoreApplication::exec(), 0);
    disconnect(atEnd);

    QVERIFY(program.mainWindow().isHidden());
    QVERIFY(!lockedAtEnd);
    QVERIFY(!QFile::exists(lockFile));
}

QTEST_MAIN(ProgramEndTest)
#include "ProgramEndTest.moc"
