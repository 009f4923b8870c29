// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListDocumentName.h"
#include "common/CaseName.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the part of a printout's file name that tells band, list, kind and layout, in two ways. A
// table of cases, run through the parameterized fixture, fixes the exact Polish wording, and a
// loop over all combinations proves that no two give the same text. A row holds the four arguments
// and the name expected for them.
struct NameCase {
    Band band;
    SlotKind list;
    PrintKind kind;
    BandListLayout layout;
    const char* detail;
};

class BandListDocumentNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(BandListDocumentNameTest, NamesBandListKindAndLayout) {
    const NameCase& row = GetParam();
    EXPECT_EQ(bandListDocumentDetail(row.band, row.list, row.kind, row.layout),
              QString::fromLatin1(row.detail));
}

// The six rows use each pair of kind and layout once, and between them both lists; the expected
// name also serves as the name of the case.
INSTANTIATE_TEST_SUITE_P(
    Printouts, BandListDocumentNameTest,
    testing::Values(NameCase{3, SlotKind::Entity, PrintKind::Complete, BandListLayout::Normal,
                             "20m_podmioty_wszystkie_normalny"},
                    NameCase{3, SlotKind::Entity, PrintKind::Verified, BandListLayout::Normal,
                             "20m_podmioty_zweryfikowane_normalny"},
                    NameCase{1, SlotKind::Zone, PrintKind::ToVerify, BandListLayout::Normal,
                             "80m_strefy_do_weryfikacji_normalny"},
                    NameCase{5, SlotKind::Entity, PrintKind::Complete, BandListLayout::Simplified,
                             "10m_podmioty_wszystkie_uproszczony"},
                    NameCase{2, SlotKind::Zone, PrintKind::Verified, BandListLayout::Simplified,
                             "40m_strefy_zweryfikowane_uproszczony"},
                    NameCase{4, SlotKind::Entity, PrintKind::ToVerify, BandListLayout::Simplified,
                             "15m_podmioty_do_weryfikacji_uproszczony"}),
    [](const testing::TestParamInfo<NameCase>& info) { return caseName(info.param.detail); });

// Every printout of every list of every band proposes a file of its own.
TEST(BandListDocumentName, NoTwoPrintoutsShareAName) {
    // A set drops duplicates, so its size equals the number of calls just when all names differ. A
    // band contributes 2 lists x 3 kinds x 2 layouts = 12 names.
    QSet<QString> names;
    int printouts = 0;
    for (const Band band : kAllBands)
        for (const SlotKind list : {SlotKind::Entity, SlotKind::Zone})
            for (const PrintKind kind :
                 {PrintKind::Complete, PrintKind::Verified, PrintKind::ToVerify})
                for (const BandListLayout layout :
                     {BandListLayout::Normal, BandListLayout::Simplified}) {
                    names.insert(bandListDocumentDetail(band, list, kind, layout));
                    ++printouts;
                }
    EXPECT_EQ(names.size(), printouts);
}

} // namespace
