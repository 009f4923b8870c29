// SPDX-License-Identifier: GPL-3.0-or-later
// A previous-version log of any shape converts or is refused; the template is fixed.
#include "FuzzInput.h"
#include "core/PreviousVersionConversion.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

namespace {

// Builds 395 + 5 + 40 = 440 rows behind the header, so with the header at index 0, row n sits at
// index n.
std::vector<std::string> makeTemplateLines() {
    std::vector<std::string> lines{"header"};
    for (int n = 1; n <= 395; ++n)
        lines.push_back("  1; |P" + std::to_string(n) + "|Entity;;;;;;;;;;");
    for (int n = 0; n < 5; ++n)
        lines.emplace_back("   ;;;;;;;;;;;");
    for (int z = 1; z <= 40; ++z)
        lines.push_back("   ; |" + std::to_string(z) + "|zone;;;;;;;;;;");
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call and shared by later ones, as it does not depend on the input.
    static const std::vector<std::string> templateLines = makeTemplateLines();
    FuzzInput input(data, size);
    // Reading stands outside the try, so a QuorvelError is accepted from the conversion alone.
    const std::vector<std::string> oldLines = readTextLines(input.device());
    try {
        (void)convertPreviousVersionLines(oldLines, templateLines, QStringLiteral("log.csv"),
                                          QStringLiteral("quorvel.csv"));
    } catch (const QuorvelError&) {
    }
    return 0;
}
