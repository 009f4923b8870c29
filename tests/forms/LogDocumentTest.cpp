// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/LogDocument.h"
#include "common/ScriptedDialogs.h"
#include "core/LogFile.h"
#include "core/ProgramPaths.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using Answer = UserDialogs::Answer;

// Written to row 5 to make the log unsaved or to prepare an undo, away from the cells used by
// logWith() and run().
const QString kCall = QStringLiteral("JA1XX");

LogTable logWith(const char* call) {
    LogTable table;
    table.row(1).call(3) = call;
    return table;
}

// How often each signal came during one command.
struct Counts {
    // The order of the fields is the order used in the data rows: {0, 1, 0} means one fileChanged
    // and nothing else.
    int table = 0;
    int file = 0;
    int mark = 0;
    // QCOMPARE needs this comparison.
    bool operator==(const Counts&) const = default;
};

// QCOMPARE finds this function through the type's namespace and prints both counts on failure. The
// text is allocated by QTest::toString, and QtTest frees it.
char* toString(const Counts& counts) {
    return QTest::toString(QStringLiteral("table %1, file %2, mark %3")
                               .arg(counts.table)
                               .arg(counts.file)
                               .arg(counts.mark));
}

} // namespace

// Lets Counts be a column of test data. It has to stand outside the unnamed namespace, since it
// specializes a Qt template.
Q_DECLARE_METATYPE(Counts)

// The open log's document: which of its signals each command gives, by the user's answers.
// Every command says each change once, after it has finished, and nothing it did not change.
class LogDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalsOfEachCommand_data();
    void signalsOfEachCommand();
    void openStartsInTheLogsFolder_data();
    void openStartsInTheLogsFolder();

private:
    QString homeFile(const QString& name) const { return m_home->filePath(name); }
    // Queues one scripted reply. Replies are used up by the dialogs in the order they were queued.
    void answer(const QString& script);
    // Runs one command by its name in the data table and lets a QuorvelError through to the
    // caller.
    void run(const QString& command);

    // Made anew for every data row, so files and settings written by one row cannot reach the
    // next.
    std::unique_ptr<QTemporaryDir> m_home;
    ProgramPaths m_paths;
    ScriptedDialogs m_dialogs;
    // Declared last, so it is also destroyed first if cleanup() did not get that far.
    std::unique_ptr<LogDocument> m_log;
};

// The files are laid out before the document is made, because it is built on the paths of this
// folder. Both logs are saved without a document, so they cause no signals.
void LogDocumentTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    m_paths = ProgramPaths::portable(m_home->path());
    SaveLog(logWith("DL1AA"), homeFile(QStringLiteral("first.csv")));
    SaveLog(logWith("F5BB"), homeFile(QStringLiteral("second.csv")));
    // A fresh object drops replies which a failed row may have left unused.
    m_dialogs = ScriptedDialogs{};
    m_log = std::make_unique<LogDocument>(m_paths);
}

void LogDocumentTest::cleanup() {
    m_log.reset(); // its lock goes before its folder
    m_home.reset();
}

// "yes", "no", "cancel", "call:TEXT" (an input box) or "file:NAME" (a file dialog).
void LogDocumentTest::answer(const QString& script) {
    static const std::map<QString, Answer> answers{{QStringLiteral("yes"), Answer::Yes},
                                                   {QStringLiteral("no"), Answer::No},
                                                   {QStringLiteral("cancel"), Answer::Cancel}};
    // Both prefixes have five characters, hence mid(5): "call:SP9ABC" gives "SP9ABC" and
    // "file:copy.csv" gives copy.csv in the home folder. "cancel" has no colon and falls through
    // to the map, where an unknown word throws.
    if (script.startsWith(QLatin1String("call:")))
        m_dialogs.answerText(script.mid(5));
    else if (script.startsWith(QLatin1String("file:")))
        m_dialogs.answerText(homeFile(script.mid(5)));
    else
        m_dialogs.answer(answers.at(script));
}

void LogDocumentTest::run(const QString& command) {
    // Row 10 is used neither by the saved logs nor by the preparation in row 5, so this always
    // changes the table.
    const auto setCall = [](LogTable& table) { table.row(10).call(3) = "K1ABC"; };
    // Built anew on each call because the functions refer to local variables. They are used before
    // run() returns.
    const std::map<QString, std::function<void()>> commands{
        {QStringLiteral("new"), [&] { m_log->newLog(m_dialogs); }},
        {QStringLiteral("open"), [&] { m_log->openLog(m_dialogs); }},
        {QStringLiteral("recent"),
         [&] { m_log->openRecentLog(homeFile(QStringLiteral("second.csv")), m_dialogs); }},
        {QStringLiteral("save"), [&] { m_log->save(m_dialogs); }},
        {QStringLiteral("save as"), [&] { m_log->saveAs(m_dialogs); }},
        {QStringLiteral("exit check"), [&] { m_log->exitCheck(m_dialogs); }},
        {QStringLiteral("forget"), [&] { m_log->forgetFile(); }},
        {QStringLiteral("undo"), [&] { m_log->undo(); }},
        {QStringLiteral("bulk"), [&] { m_log->applyBulkChange(setCall); }},
        {QStringLiteral("bulk changing nothing"),
         [&] { m_log->applyBulkChange([](LogTable&) {}); }},
        {QStringLiteral("marking finding nothing"),
         [&] { m_log->applyBulkChange([](LogTable&) {}, LogDocument::Marking::Always); }},
        {QStringLiteral("bulk throwing halfway"),
         [&] {
             // Changes a cell first and throws afterwards, to show what happens to work already
             // done. The next command throws before touching anything.
             m_log->applyBulkChange([&](LogTable& table) {
                 setCall(table);
                 throw QuorvelError(QuorvelError::Kind::Format, QStringLiteral("halfway"));
             });
         }},
        {QStringLiteral("bulk throwing at once"),
         [&] {
             m_log->applyBulkChange([](LogTable&) {
                 throw QuorvelError(QuorvelError::Kind::Format, QStringLiteral("at once"));
             });
         }},
        {QStringLiteral("cell edit"),
         [&] {
             // Returning true reports that the edit took place.
             m_log->editCells([&](LogTable& table) {
                 setCall(table);
                 return true;
             });
         }},
    };
    // A mistyped command name throws here instead of passing as a command that gave no signals.
    commands.at(command)();
}

// Each row holds the state before, the command, the replies and the exact number of each signal. A
// dialog without a queued reply counts as cancelled, which is what the rows named "cancelled" rely
// on.
void LogDocumentTest::signalsOfEachCommand_data() {
    QTest::addColumn<QString>("before"); // "": first.csv as saved; "unsaved"; "bulk change"
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<Counts>("expected");
    QTest::addColumn<bool>("throws");

    const auto row = [](const char* name, const char* before, const char* command,
                        const QStringList& answers, Counts expected, bool throws = false) {
        QTest::newRow(name) << QString::fromLatin1(before) << QString::fromLatin1(command)
                            << answers << expected << throws;
    };
    row("new", "", "new", {}, {1, 1, 0});
    row("new, unsaved, cancel", "unsaved", "new", {"cancel"}, {0, 0, 0});
    // The mark signal is added because the log stops being unsaved. The plain "new" above starts
    // without the mark, so its last count is 0.
    row("new, unsaved, no", "unsaved", "new", {"no"}, {1, 1, 1});
    row("new, unsaved, yes", "unsaved", "new", {"yes"}, {1, 1, 1});
    row("open, cancelled", "", "open", {}, {0, 0, 0});
    row("open", "", "open", {"file:second.csv"}, {1, 1, 0});
    row("open, unsaved, cancel", "unsaved", "open", {"cancel"}, {0, 0, 0});
    row("open, unsaved, no", "unsaved", "open", {"no", "file:second.csv"}, {1, 1, 1});
    // The file cannot be loaded, so the cells stay as they are and tableChanged does not come,
    // though fileChanged does.
    row("open, missing file", "", "open", {"file:missing.csv"}, {0, 1, 0});
    row("recent, unsaved, yes", "unsaved", "recent", {"yes"}, {1, 1, 1});
    row("save, nothing unsaved", "", "save", {}, {0, 0, 0});
    row("save", "unsaved", "save", {}, {0, 0, 1});
    // Asks for the call first and for the file second, so the replies have to stand in this order.
    row("save as", "unsaved", "save as", {"call:SP9ABC", "file:copy.csv"}, {0, 1, 1});
    row("save as, cancelled", "unsaved", "save as", {"call:SP9ABC"}, {0, 0, 0});
    // Refusing to overwrite leads back to the file dialog. The second time the overwrite question
    // is cancelled, which ends the command with nothing changed.
    row("save as over a log, no, cancel", "unsaved", "save as",
        {"call:SP9ABC", "file:second.csv", "no", "file:second.csv", "cancel"}, {0, 0, 0});
    row("exit check, unsaved, cancel", "unsaved", "exit check", {"cancel"}, {0, 0, 0});
    row("exit check, unsaved, yes", "unsaved", "exit check", {"yes"}, {0, 0, 1});
    // Answering no lets the program exit but does not clear the mark, unlike "new" and "open",
    // which go on to another log.
    row("exit check, unsaved, no", "unsaved", "exit check", {"no"}, {0, 0, 0});
    row("forget the file", "", "forget", {}, {0, 1, 0});
    row("bulk change", "", "bulk", {}, {1, 0, 1});
    row("bulk change changing nothing", "", "bulk changing nothing", {}, {0, 0, 0});
    // Marking::Always sets the mark even though no cell changed, which is the difference from the
    // row above.
    row("marking that finds nothing", "", "marking finding nothing", {}, {0, 0, 1});
    row("bulk change throwing halfway", "", "bulk throwing halfway", {}, {1, 0, 1}, true);
    row("bulk change throwing at once", "", "bulk throwing at once", {}, {0, 0, 0}, true);
    // Undoing takes the table back to first.csv as saved, so the mark changes along with the
    // cells.
    row("undo", "bulk change", "undo", {}, {1, 0, 1});
    row("undo without a bulk change", "", "undo", {}, {0, 0, 0});
    row("cell edit", "", "cell edit", {}, {1, 0, 1});
}

void LogDocumentTest::signalsOfEachCommand() {
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(Counts, expected);
    QFETCH(bool, throws);
    // Opening and preparing come before the signals are connected, so they are not counted.
    m_log->openLogFile(homeFile(QStringLiteral("first.csv")), m_dialogs);
    QCOMPARE(m_log->fileName(), homeFile(QStringLiteral("first.csv")));
    if (before == QLatin1String("unsaved"))
        m_log->editCells([](LogTable& table) {
            table.row(5).call(1) = kCall.toStdString();
            return true;
        });
    else if (before == QLatin1String("bulk change"))
        m_log->applyBulkChange([](LogTable& table) { table.row(5).call(1) = kCall.toStdString(); });
    // Forgets the dialogs recorded so far, leaving those of the command itself.
    m_dialogs.clearShown();

    Counts counts;
    // Each signal comes once the command has finished: what it says is already true (the
    // mark is set before the table's change is said, not after).
    struct State {
        LogTable table;
        QString fileName;
        bool modified = false;
        bool operator==(const State&) const = default;
    };
    const auto state = [this] {
        return State{m_log->table(), m_log->fileName(), m_log->isModified()};
    };
    // One snapshot for each signal, taken at the moment it arrives.
    std::vector<State> seen;
    const auto count = [&](int& signal) {
        ++signal;
        seen.push_back(state());
    };
    connect(m_log.get(), &LogDocument::tableChanged, this, [&] { count(counts.table); });
    connect(m_log.get(), &LogDocument::fileChanged, this, [&] { count(counts.file); });
    connect(m_log.get(), &LogDocument::markChanged, this, [&] { count(counts.mark); });
    // All replies have to be queued before the command starts, since its dialogs are answered
    // while it runs.
    for (const QString& script : answers)
        answer(script);
    bool thrown = false;
    try {
        run(command);
    } catch (const QuorvelError&) {
        thrown = true;
    }
    // The connected functions refer to local variables, while the document lives on until
    // cleanup(). The connections are cut before the checks, as a failing check returns at once.
    disconnect(m_log.get(), nullptr, this, nullptr);

    QCOMPARE(thrown, throws);
    QCOMPARE(counts, expected);
    // A reply left over means that a dialog the row expected was never shown.
    QCOMPARE(m_dialogs.pendingAnswers(), size_t(0));
    // Each snapshot must equal the final state. For a bulk change, both the table and the mark
    // signal must already see K1ABC in row 10 and a modified log, so a signal given halfway fails
    // here.
    for (const State& then : seen)
        QVERIFY(then == state());
    if (command.startsWith(QLatin1String("bulk throwing halfway"))) {
        // What was changed before the failure stays, can be taken back, and is marked.
        QCOMPARE(m_log->table().row(10).call(3), std::string("K1ABC"));
        QVERIFY(m_log->canUndo());
        QVERIFY(m_log->isModified());
    }
}

// Ctrl+O's file dialog starts in the open log's folder, else in the folder of the log used
// last, never in the folder the program was started from.
void LogDocumentTest::openStartsInTheLogsFolder_data() {
    // A small script: the first word selects how the log is opened, and the ending ", new" adds a
    // new log after it. One row can therefore match two of the conditions in the test.
    QTest::addColumn<QString>("before"); // how the log came to be what it is
    QTest::addColumn<QString>("folder"); // under the home; "-": none
    const auto row = [](const char* name, const char* before, const char* folder) {
        QTest::newRow(name) << QString::fromLatin1(before) << QString::fromLatin1(folder);
    };
    row("the open log's", "open logs/a.csv", "logs");
    row("after a new log, the last log's", "open logs/a.csv, new", "logs");
    // The folder "gone" is never created, yet it is still the one proposed.
    row("the last log at start, not loadable", "start with gone/a.csv", "gone");
    row("the first of the recent logs", "recent logs/a.csv", "logs");
    row("no log ever", "", "-");
}

void LogDocumentTest::openStartsInTheLogsFolder() {
    QFETCH(QString, before);
    QFETCH(QString, folder);
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("logs")));
    const QString log = homeFile(QStringLiteral("logs/a.csv"));
    SaveLog(logWith("DL1AA"), log);
    if (before.startsWith(QLatin1String("open")))
        m_log->openLogFile(log, m_dialogs);
    if (before.endsWith(QLatin1String(", new")))
        m_log->newLog(m_dialogs);
    // No such log exists, so nothing is opened at the start. The path is remembered all the same,
    // as the folder expected below shows.
    if (before.startsWith(QLatin1String("start")))
        QCOMPARE(m_log->openAtStart(homeFile(QStringLiteral("gone/a.csv")), m_dialogs),
                 LogDocument::StartLog::None);
    if (before.startsWith(QLatin1String("recent"))) {
        m_log->openLogFile(log, m_dialogs);
        // The old document has to be gone before the new one is built. Assigning directly would
        // build the new one while the old one still held its lock.
        m_log.reset(); // the next run
        m_log = std::make_unique<LogDocument>(m_paths);
    }
    m_dialogs.clearShown();

    // No reply is queued, so the dialog counts as cancelled. What matters is the folder it was
    // given to start in, recorded as its text.
    m_log->openLog(m_dialogs);
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("open"));
    // With no log ever used, the dialog gets an empty start folder.
    QCOMPARE(m_dialogs.last().text, folder == QLatin1String("-") ? QString() : homeFile(folder));
}

// Runs each slot once for every row of its _data function, with init() and cleanup() around each
// row.
QTEST_MAIN(LogDocumentTest)
#include "LogDocumentTest.moc"
