// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImport.h"

#include "adif/AdifErrorList.h"
#include "adif/AdifPass.h"
#include "adif/AdifRecordImport.h"
#include "adif/AdifWhatIf.h"

#include <optional>

namespace {

// The import itself: fills the empty call cells, counts what it did and writes the error
// list (none in a preview).
class AdifImportConsumer {
public:
    // The lesser reading is enough here; AdifPass::run still reads every contact when another
    // consumer of the same pass asks for it.
    static constexpr AdifContactReading kReading = AdifContactReading::ConfirmedOnly;

    // `errorList` is null in a preview. All three are borrowed and must outlive the consumer.
    AdifImportConsumer(LogTable& table, AdifImportResult& result, AdifErrorList* errorList)
        : m_table(table), m_result(result), m_errorList(errorList) {}

    // The error list is opened before anything is counted or filled, so a list that cannot be
    // opened stops the import with the log unchanged.
    void take(AdifPassContact& passed) {
        // Opened with the first record: a file that turns out to hold no ADIF data leaves none.
        if (m_errorList && !m_errorList->isOpen())
            openErrorList();
        ++m_result.records;
        const AdifContact& contact = passed.contact();
        m_result.anyDxccField = m_result.anyDxccField || contact.hasDxccField;
        m_result.anyZoneField = m_result.anyZoneField || contact.hasZoneField;
        // Counted before the choice of sources is looked at, so sources not chosen show up too. A
        // record confirmed by two sources adds one to each, and the three counts may sum to more
        // than `records`.
        for (const ConfirmationSource source : kAllConfirmationSources)
            m_result.confirmed[size_t(source)] += contact.confirmedBy.has(source);
        // The placement is asked for only past this point, which spares working it out here for
        // contacts that do not count.
        if (!passed.counts()) {
            ++m_result.notConfirmed;
            return;
        }
        const AdifPlacement& placement = passed.placement();
        if (placement.kind == AdifPlacement::Kind::OtherBand)
            ++m_result.otherBand;
        const AdifRecordOutcome outcome = applyAdifPlacement(placement, contact.call.call, m_table);
        m_result.filledEntities += outcome.entityFilled;
        m_result.filledZones += outcome.zoneFilled;
        m_result.alreadyFilled += outcome.entityAlreadyFilled + outcome.zoneAlreadyFilled;
        // Counted only when the cell was filled by this very record, so the lookup counts are a
        // part of the filled counts.
        m_result.entitiesFromLookup += outcome.entityFilled && placement.entityByLookup;
        m_result.zonesFromLookup += outcome.zoneFilled && placement.zoneByLookup;
        // One record can give several entries, one for each prefix.
        for (const std::string_view prefix : placement.errorPrefixes())
            writeErrorEntry(prefix, passed.record(), contact);
    }

    // A file with a header and no records still gets its error list.
    void closeErrorList() {
        if (!m_errorList)
            return;
        if (!m_errorList->isOpen())
            openErrorList();
        m_errorList->close();
    }

private:
    void openErrorList() {
        m_errorList->open();
        // Stored as soon as the list is open, so a caller catching a later failure already has the
        // size to cut back to.
        m_result.errorListSizeBefore = m_errorList->sizeBefore();
    }

    void writeErrorEntry(std::string_view prefix, const AdifRecord& record,
                         const AdifContact& contact) {
        // Only UTF-8 text needs converting; in the other encodings the bytes are already those of
        // Windows-1250 and go in as they are.
        if (m_errorList) {
            if (record.encoding == AdifTextEncoding::Utf8)
                m_errorList->append(prefix, valueInCp1250(record.text, record.encoding));
            else
                m_errorList->append(prefix, record.text);
        }
        // Outside the test for a list, so that a preview counts the entries it would have written.
        ++m_result.errorEntries;
        // The prefix decides which field matters: an entity entry for a record that has DXCC but
        // lacks CQZ is not counted.
        if ((prefix == kEntityErrorPrefix && contact.dxccMissing) ||
            (prefix == kZoneErrorPrefix && contact.zoneMissing))
            ++m_result.errorsForMissingFields;
    }

    LogTable& m_table;
    AdifImportResult& m_result;
    AdifErrorList* m_errorList;
};

} // namespace

void ImportAdifFile(LogTable& logTable, const QString& fileName, const ProgramPaths& paths,
                    AdifImportResult& result, const AdifProgress& progress,
                    const AdifImportOptions& options) {
    // Figures of an earlier import in the same object would otherwise be added to.
    result = {};
    result.callLookup = options.callLookup;
    // The constructor makes its refusals before the log is copied or the error list set up.
    AdifPass pass(logTable, fileName, paths, options);

    // A preview works on a copy and writes no error list: the caller's log stays as it is.
    std::optional<LogTable> preview;
    std::optional<AdifErrorList> errorList;
    if (options.dryRun)
        preview.emplace(logTable);
    else
        errorList.emplace(paths.errorListPath());
    // Both consumers work on this one table, the copy in a preview and the caller's log otherwise.
    LogTable& table = preview ? *preview : logTable;

    AdifImportConsumer import(table, result, errorList ? &*errorList : nullptr);
    // countryFile() must be called before run(): with the lookup off it may load the country file
    // only now, and run() builds its ContactLookup from what is loaded by then.
    AdifWhatIfCounter whatIf(options, table, pass.countryFile() != nullptr);
    // Consumers are served in this order, so a contact's cells are filled before the what-if
    // counter is handed the same contact.
    pass.run(progress, import, whatIf);
    result.lotwReport = pass.qslRcvd() == QslRcvdMeaning::Lotw;
    // Worked out before the list is closed, so a failing last write still leaves these figures in
    // `result`.
    result.whatIf =
        whatIf.figures(result.filledEntities + result.filledZones, result.pointsAdded());
    import.closeErrorList();
}
