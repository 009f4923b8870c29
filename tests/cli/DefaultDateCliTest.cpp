// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleLogCli.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the tool runs of one test, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Today, or tomorrow for a run across midnight, as the date question proposes it.
bool isTodayText(const QByteArray& text) {
    const QDate today = QDate::currentDate();
    return text == today.toString(QStringLiteral("dd-MM-yyyy")).toLatin1() ||
           text == today.addDays(1).toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
}

class DefaultDateCli : public SampleLogCli, public testing::WithParamInterface<const char*> {};

// Without --date, the report and the printouts carry today's date in digits, as the
// desktop's date question proposes it, not in the locale's short format.
TEST_P(DefaultDateCli, ReportAndPrintoutUseTheProgramsDateWhateverTheLocale) {
    const ScopedEnvironment locale("LC_ALL", GetParam());

    ASSERT_EQ(run({"report", home("log.csv"), home("r.txt")}).exitCode, 0);
    const QList<QByteArray> reportLines = readFile(home("r.txt")).split('\n');
    ASSERT_GT(reportLines.size(), 3);
    const QByteArray dateLine = reportLines.at(2).trimmed();
    const QByteArray reportLabel = "Data weryfikacji: ";
    ASSERT_TRUE(dateLine.startsWith(reportLabel)) << dateLine.data();
    EXPECT_TRUE(isTodayText(dateLine.mid(reportLabel.size()))) << dateLine.data();

    ASSERT_EQ(run({"print", home("log.csv"), home("out.jsonl"), "--ops", "--sheet"}).exitCode, 0);
    const QByteArray ops = readFile(home("out.jsonl"));
    const QByteArray printLabel = "\"text\":\"Data: ";
    const qsizetype at = ops.indexOf(printLabel);
    ASSERT_GE(at, 0);
    const qsizetype start = at + printLabel.size();
    EXPECT_TRUE(isTodayText(ops.mid(start, ops.indexOf('"', start) - start)))
        << ops.mid(at, 40).data();
}

// C writes "17 Dec 2026" as its short date, English (US) "12/17/26".
INSTANTIATE_TEST_SUITE_P(Locales, DefaultDateCli,
                         testing::Values("C", "en_US.UTF-8", "pl_PL.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return caseName(info.param);
                         });

} // namespace
