// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification/ReportFileName.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks the name proposed for a saved report and the extension added to a chosen path. Two tables
// of rows drive it: each row holds the inputs and the exact text expected, and one parameterised
// test per table compares them. The rows cover ordinary input as well as empty and awkward text.
struct FileNameCase {
    const char* call;
    const char* date;
    const char* proposed;
};

class ProposedReportFileNameTest : public testing::TestWithParam<FileNameCase> {};

// Slashes turn into hyphens in both parts, so "SP9XYZ/P" and "3/5/03" give "sp9xyz-p_3-5-03.txt".
TEST_P(ProposedReportFileNameTest, CallInLowerCaseAndSafeDate) {
    EXPECT_EQ(proposedReportFileName(GetParam().call, QString::fromUtf8(GetParam().date)),
              QString::fromUtf8(GetParam().proposed));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProposedReportFileNameTest,
    testing::Values(FileNameCase{"SP9XYZ", "05.03.2003", "sp9xyz_05.03.2003.txt"},
                    FileNameCase{"", "2003-03-05", "_2003-03-05.txt"},
                    FileNameCase{"SP9XYZ/P", "3/5/03", "sp9xyz-p_3-5-03.txt"},
                    FileNameCase{"K1AB", "a\\b:c*d?e\"f<g>h|i", "k1ab_a-b-c-d-e-f-g-h-i.txt"},
                    FileNameCase{"..K1AB", "1.1.25", "k1ab_1.1.25.txt"},
                    FileNameCase{".", "x", "_x.txt"}),
    [](const testing::TestParamInfo<FileNameCase>& info) {
        // Googletest needs a unique, non-empty name per row; joining call and date leaves text to
        // work with when the call is empty.
        return caseName(std::string(info.param.call) + " " + info.param.date);
    });

struct ExtensionCase {
    const char* what;
    const char* chosen;
    const char* written;
};

class ReportExtensionTest : public testing::TestWithParam<ExtensionCase> {};

// The whole path is searched, so "/home/a.b/raport" gets no extension.
TEST_P(ReportExtensionTest, TxtOnlyWhenThePathHasNoFullStop) {
    EXPECT_EQ(withReportExtension(QString::fromUtf8(GetParam().chosen)),
              QString::fromUtf8(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReportExtensionTest,
    testing::Values(ExtensionCase{"no full stop", "/tmp/raport", "/tmp/raport.txt"},
                    ExtensionCase{"upper-case extension", "/tmp/raport.TXT", "/tmp/raport.TXT"},
                    ExtensionCase{"full stop in a folder", "/home/a.b/raport", "/home/a.b/raport"},
                    ExtensionCase{"trailing full stop", "/tmp/raport.", "/tmp/raport."}),
    namedBy(&ExtensionCase::what));

} // namespace
