// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/ImportChoiceStore.h"

#include "core/PreferenceFile.h"

namespace {

// Keeps the import window's choice as three keys in its own preference file. Reading starts from
// default options and overlays what is stored, while writing sets all three keys and then commits
// them together. Both directions share these key names, so renaming one loses the value already
// kept under it.
const QString kConfirmedByKey = QStringLiteral("import/confirmed_by");
const QString kCallLookupKey = QStringLiteral("import/call_lookup");
const QString kCtyFileKey = QStringLiteral("import/cty_file");

} // namespace

QString importChoicePath(const ProgramPaths& paths) {
    return PreferenceFile::pathFor(paths, kImportChoiceFileName);
}

AdifImportOptions readImportChoice(const ProgramPaths& paths) {
    AdifImportOptions options;
    const PreferenceFile store(paths, kImportChoiceFileName);
    // Text that does not parse yields no value, and the default confirmations then stay in force.
    if (const auto sources = parseConfirmationList(store.value(kConfirmedByKey).toString()))
        options.confirmedBy = *sources;
    options.callLookup = store.value(kCallLookupKey, false).toBool();
    options.ctyFile = store.value(kCtyFileKey).toString();
    return options;
}

bool writeImportChoice(const ProgramPaths& paths, const AdifImportOptions& options) {
    PreferenceFile store(paths, kImportChoiceFileName);
    store.setValue(kConfirmedByKey, confirmationListText(options.confirmedBy));
    store.setValue(kCallLookupKey, options.callLookup);
    store.setValue(kCtyFileKey, options.ctyFile);
    // The result of the write is known only here, so it is passed on to the caller.
    return store.commit();
}

QString chosenCountryFile(const ProgramPaths& paths) {
    return readImportChoice(paths).ctyFile;
}
