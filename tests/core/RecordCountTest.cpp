// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordCount.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    long long count;
    const char* text;
};

// The teens take the "many" form whatever their last digit; 22-24 take the "few" form again.
const CountCase kCounts[] = {
    {0, "0 rekordów"},     {1, "1 rekord"},       {2, "2 rekordy"},     {4, "4 rekordy"},
    {5, "5 rekordów"},     {11, "11 rekordów"},   {12, "12 rekordów"},  {14, "14 rekordów"},
    {21, "21 rekordów"},   {22, "22 rekordy"},    {24, "24 rekordy"},   {25, "25 rekordów"},
    {101, "101 rekordów"}, {112, "112 rekordów"}, {122, "122 rekordy"}, {485, "485 rekordów"},
};

class RecordCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(RecordCountTest, TakesThePolishPluralOfTheCount) {
    EXPECT_EQ(recordCountText(GetParam().count).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counts, RecordCountTest, ::testing::ValuesIn(kCounts));

} // namespace
