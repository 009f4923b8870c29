// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImportSummary.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// What the summary says of a file without DXCC or CQZ fields: only what would change the result.
struct MissingFieldsCase {
    // Becomes part of the test's name through namedBy, so it must be unique in the suite and hold
    // no blanks or punctuation.
    const char* name;
    bool anyDxccField;
    bool anyZoneField;
    bool callLookup;
    // With the lookup on, a count above 0 means that some call signs could not be placed either; 0
    // means the lookup managed without the fields.
    long long errorsForMissingFields;
    // The whole expected text; empty when there is nothing to say.
    QString text;
    // Has a default so that cases for a command-line reader of an ordinary file can leave it out.
    // The first member tells of a window, the second names the source the file was fetched from,
    // if any.
    SummaryReader reader = {};
};

class MissingFields : public testing::TestWithParam<MissingFieldsCase> {};

// Builds the result by hand, without an import, and checks the advice on its own and then inside
// the full summary.
TEST_P(MissingFields, AdviseOnlyWhatWouldChangeTheResult) {
    const MissingFieldsCase& c = GetParam();
    AdifImportResult result;
    result.records = 3;
    result.anyDxccField = c.anyDxccField;
    result.anyZoneField = c.anyZoneField;
    result.callLookup = c.callLookup;
    result.errorsForMissingFields = c.errorsForMissingFields;
    EXPECT_EQ(missingFieldsText(result, c.reader), c.text);
    AdifImportOptions options;
    // The setting stands in both the result and the options, and the summary takes both, so they
    // are kept equal.
    options.callLookup = c.callLookup;
    const QString summary =
        importSummaryText(result, options, QStringLiteral("bledy.txt"), c.reader);
    // "Włącz" (turn on) may stand in the summary just when the lookup is off and there is advice
    // to give. Searching the whole summary also catches such a word in some other line.
    EXPECT_EQ(summary.contains(QStringLiteral("włącz")), !c.callLookup && !c.text.isEmpty());
    // A window names its own controls; a command-line option means nothing there.
    if (c.reader.window) {
        EXPECT_FALSE(summary.contains(QStringLiteral("--"))) << summary.toStdString();
    }
}

// The advice follows from three things. With the lookup off, both remedies are named: a fuller
// report or the lookup. With it on and 0 errors, the text just states where entity and zone come
// from; with 2 errors, the fuller report is the one remedy left. A file from eQSL gets no advice
// about reports, but once the lookup has placed everything it gets the same sentence as any other
// file.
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
        MissingFieldsCase{"FieldsPresent", true, true, true, 0, QString()},
        MissingFieldsCase{"InAWindowLookupOff", false, false, false, 2,
                          QStringLiteral("Plik nie ma pól DXCC i CQZ: pobierz raport ze "
                                         "szczegółami QSL (w LoTW: „Include QSL details”) albo "
                                         "włącz „Podmiot i strefa ze znaku”."),
                          SummaryReader{true, std::nullopt}},
        // eQSL never sends the fields: LoTW's report option is no advice for its file.
        MissingFieldsCase{"FetchedFromEqslLookupOff", false, false, false, 2,
                          QStringLiteral("Plik z eQSL nie ma pól DXCC i CQZ (eQSL ich nie "
                                         "podaje): włącz „Podmiot i strefa ze znaku”."),
                          SummaryReader{true, ConfirmationSource::Eqsl}},
        MissingFieldsCase{"FetchedFromEqslLookupLeftSomeUnplaced", false, false, true, 2,
                          QStringLiteral("Plik z eQSL nie ma pól DXCC i CQZ (eQSL ich nie "
                                         "podaje): znaków, których nie ma w pliku cty.csv, nie "
                                         "da się umieścić."),
                          SummaryReader{false, ConfirmationSource::Eqsl}},
        MissingFieldsCase{"FetchedFromEqslLookupPlacedEverything", false, false, true, 0,
                          QStringLiteral("Plik nie ma pól DXCC i CQZ: podmiot i strefa są "
                                         "ustalane ze znaku."),
                          SummaryReader{true, ConfirmationSource::Eqsl}}),
    namedBy(&MissingFieldsCase::name));

} // namespace
