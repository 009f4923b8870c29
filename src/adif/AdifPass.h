// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "adif/EntityKeys.h"
#include "adif/LotwReport.h"
#include "core/LogTable.h"
#include "core/ProgramPaths.h"
#include "countryfile/CountryFile.h"

#include <QFile>
#include <QString>
#include <concepts>
#include <functional>
#include <optional>

// Told how far a pass has read: bytes so far and the file's size.
using AdifProgress = std::function<void(qint64 bytesRead, qint64 totalBytes)>;

// The file name itself is shown in the user's message, exactly as typed.
QString adifFileNotFoundText(const QString& fileName);

// Opens the named ADIF file for reading, block by block; a missing or unreadable file throws
// QuorvelError with the user's message.
void openAdifFile(QFile& file);

class AdifPass;

// One record's contact as a pass hands it on, with the pass's two answers: whether it counts
// under the chosen sources, and where it goes. Where it goes is worked out when first asked,
// once for everyone who asks.
class AdifPassContact {
public:
    AdifPassContact(const AdifPass& pass, const AdifRecord& record, const AdifContact& contact,
                    ContactLookup& lookup)
        : m_pass(pass), m_record(record), m_contact(contact), m_lookup(lookup) {}

    const AdifRecord& record() const { return m_record; }
    const AdifContact& contact() const { return m_contact; }
    bool counts() const;
    // With the call-sign lookup as the options choose it.
    const AdifPlacement& placement();
    // With the call-sign lookup on, whatever the options say; without a country file the same
    // as without the lookup.
    const AdifPlacement& placementWithLookup();

private:
    const AdifPass& m_pass;
    const AdifRecord& m_record;
    const AdifContact& m_contact;
    ContactLookup& m_lookup;
    std::optional<AdifPlacement> m_placement;
    std::optional<AdifPlacement> m_placementWithLookup;
};

// What a pass hands each record's contact to: an object with `take(AdifPassContact&)`, called
// once per record in file order, and `kReading`, how much of a contact it needs read.
template <typename T>
concept AdifContactConsumer = requires(T& consumer, AdifPassContact& contact) {
    { T::kReading } -> std::convertible_to<AdifContactReading>;
    consumer.take(contact);
};

// One pass over an ADIF file against a log: the refusals, the entity rows of the log, the
// country file, the reading of every record and the progress. The import, its preview and
// what-if figures, and the chase list are what it hands the contacts to.
class AdifPass {
public:
    // Refuses before anything is read or changed, throwing QuorvelError: no file name, no
    // source chosen, a missing template or ADIF file, the call-sign lookup without a country
    // file, or a country file named or needed that cannot be read.
    AdifPass(const LogTable& table, const QString& fileName, const ProgramPaths& paths,
             const AdifImportOptions& options);
    AdifPass(const AdifPass&) = delete;
    AdifPass& operator=(const AdifPass&) = delete;

    const AdifImportOptions& options() const { return m_options; }
    const EntityRowTable& entityRows() const { return m_entityRows; }
    // The lookup's country file; with the lookup off, one found in the usual places, for
    // telling what the lookup would add (null when there is none or it cannot be read).
    const CountryFile* countryFile();
    // What the file's QSL_RCVD means, known from its header once the pass has run.
    QslRcvdMeaning qslRcvd() const { return m_qslRcvd; }

    // Reads the whole file, handing every record's contact to each consumer in turn. A read
    // error, or a file holding no ADIF field at all, throws QuorvelError.
    template <AdifContactConsumer... Consumers>
    void run(const AdifProgress& progress, Consumers&... consumers);

private:
    void report(const AdifProgress& progress, qint64 bytesRead) const;
    // Throws when the file turned out to hold no ADIF field.
    void finish(const AdifReader& reader, const AdifProgress& progress);

    AdifImportOptions m_options;
    EntityRowTable m_entityRows;
    QFile m_file;
    qint64 m_fileSize = 0;
    QString m_countryFileName;
    std::optional<CountryFile> m_countries;
    bool m_countriesTried = false;
    QslRcvdMeaning m_qslRcvd = QslRcvdMeaning::PaperCard;
};

inline bool AdifPassContact::counts() const {
    return m_contact.countsFor(m_pass.options().confirmedBy);
}

inline const AdifPlacement& AdifPassContact::placement() {
    if (!m_placement)
        m_placement = placeAdifContact(m_contact, m_pass.options().callLookup ? &m_lookup : nullptr,
                                       m_pass.entityRows());
    return *m_placement;
}

inline const AdifPlacement& AdifPassContact::placementWithLookup() {
    if (m_pass.options().callLookup)
        return placement();
    if (!m_placementWithLookup)
        m_placementWithLookup = placeAdifContact(m_contact, &m_lookup, m_pass.entityRows());
    return *m_placementWithLookup;
}

// Inline, so that each consumer's work joins the reading of the record without a call
// between them.
template <AdifContactConsumer... Consumers>
void AdifPass::run(const AdifProgress& progress, Consumers&... consumers) {
    constexpr AdifContactReading reading =
        ((Consumers::kReading == AdifContactReading::Every) || ...)
            ? AdifContactReading::Every
            : AdifContactReading::ConfirmedOnly;
    report(progress, 0);
    AdifReader reader(m_file);
    AdifRecord record;
    ContactLookup lookup(m_countries ? &*m_countries : nullptr);
    bool headerRead = false;
    qint64 reported = 0;
    while (reader.next(record)) {
        // The header has been read whole once the first record comes.
        if (!headerRead) {
            m_qslRcvd = qslRcvdMeaning(reader.header());
            headerRead = true;
        }
        const AdifContact contact = readAdifContact(record, reading, m_qslRcvd);
        lookup.reset();
        AdifPassContact passed(*this, record, contact, lookup);
        (consumers.take(passed), ...);
        if (reader.bytesRead() != reported)
            report(progress, reported = reader.bytesRead());
    }
    finish(reader, progress);
}
