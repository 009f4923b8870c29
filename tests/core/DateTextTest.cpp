// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DateText.h"
#include "common/CaseName.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char* locale;
    QDate date;
    const char* text;
};

class DateTextTest : public testing::TestWithParam<DateCase> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale))); }
    void TearDown() override { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

// Day, month and year in ASCII digits under any default locale: one with month names in its
// short date (C), one with another order (US), one with digits of its own (Arabic).
TEST_P(DateTextTest, DayMonthYearInDigits) {
    EXPECT_EQ(dateText(GetParam().date), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Locales, DateTextTest,
                         testing::Values(DateCase{"C", QDate(2003, 3, 5), "05-03-2003"},
                                         DateCase{"en_US", QDate(2026, 12, 17), "17-12-2026"},
                                         DateCase{"pl_PL", QDate(2024, 12, 31), "31-12-2024"},
                                         DateCase{"ar_EG", QDate(2026, 1, 9), "09-01-2026"}),
                         [](const testing::TestParamInfo<DateCase>& info) {
                             return caseName(info.param.locale);
                         });

TEST(DateText, TodayIsTodaysDateText) {
    const QDate before = QDate::currentDate();
    const QString today = todayDateText();
    // A run across midnight may see the next day.
    EXPECT_TRUE(today == dateText(before) || today == dateText(before.addDays(1)))
        << today.toStdString();
}

} // namespace
