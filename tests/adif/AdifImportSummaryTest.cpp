// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImportSummary.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// What the summary says of a file without DXCC or CQZ fields: only what would change the result.
struct MissingFieldsCase {
    const char* name;
    bool anyDxccField;
    bool anyZoneField;
    bool callLookup;
    long long errorsForMissingFields;
    QString text;
};

class MissingFields : public testing::TestWithParam<MissingFieldsCase> {};

TEST_P(MissingFields, AdviseOnlyWhatWouldChangeTheResult) {
    const MissingFieldsCase& c = GetParam();
    AdifImportResult result;
    result.records = 3;
    result.anyDxccField = c.anyDxccField;
    result.anyZoneField = c.anyZoneField;
    result.callLookup = c.callLookup;
    result.errorsForMissingFields = c.errorsForMissingFields;
    EXPECT_EQ(missingFieldsText(result), c.text);
    AdifImportOptions options;
    options.callLookup = c.callLookup;
    const QString summary = importSummaryText(result, options, QStringLiteral("bledy.txt"));
    EXPECT_EQ(summary.contains(QStringLiteral("włącz")), !c.callLookup && !c.text.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, MissingFields,
    testing::Values(
        MissingFieldsCase{"LookupOff", false, false, false, 2,
                          QStringLiteral("Plik nie ma pól DXCC i CQZ: pobierz raport ze "
                                         "szczegółami QSL (w LoTW: „Include QSL details”) albo "
                                         "włącz „Podmiot i strefa ze znaku” (--call-lookup).")},
        MissingFieldsCase{"LookupPlacedEverything", false, false, true, 0,
                          QStringLiteral("Plik nie ma pól DXCC i CQZ: podmiot i strefa są "
                                         "ustalane ze znaku.")},
        MissingFieldsCase{"LookupLeftSomeUnplaced", false, false, true, 2,
                          QStringLiteral("Plik nie ma pól DXCC i CQZ: pobierz raport ze "
                                         "szczegółami QSL (w LoTW: „Include QSL details”).")},
        MissingFieldsCase{"OnlyZonesMissingWithLookup", true, false, true, 0,
                          QStringLiteral("Plik nie ma pól CQZ: podmiot i strefa są ustalane ze "
                                         "znaku.")},
        MissingFieldsCase{"FieldsPresent", true, true, true, 0, QString()}),
    namedBy(&MissingFieldsCase::name));

} // namespace
