// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifPass.h"

#include "core/QuorvelError.h"

QString adifFileNotFoundText(const QString& fileName) {
    return QStringLiteral("Plik \"%1\" nie został znaleziony!").arg(fileName);
}

void openAdifFile(QFile& file) {
    // Tested apart from opening, so that a missing file gets its own kind and message and other
    // failures carry the system's reason.
    if (!file.exists())
        throw QuorvelError(QuorvelError::Kind::MissingFile, adifFileNotFoundText(file.fileName()),
                           file.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

AdifPass::AdifPass(const LogTable& table, const QString& fileName, const ProgramPaths& paths,
                   const AdifImportOptions& options)
    : m_options(options), m_file(fileName) {
    if (fileName.isEmpty())
        throw QuorvelError(QuorvelError::Kind::Usage, QStringLiteral("Wybierz plik z danymi!"));
    options.confirmedBy.requireChoice();
    // The leading :: is needed: inside the class, the member entityRows() hides the free function
    // of that name.
    m_entityRows = ::entityRows(LoadEntityKeys(paths.templatePath()), table);
    openAdifFile(m_file);
    m_fileSize = m_file.size();
    // The lookup needs its file; a file the user named must be readable whatever it is for.
    m_countryFileName = options.callLookup ? requireCountryFile(options.ctyFile, paths)
                                           : findCountryFile(options.ctyFile, paths);
    // A country file that was merely found is not loaded here; that waits for countryFile(), where
    // a damaged one does no harm. One that is named or needed is loaded now, and a failure ends
    // the constructor.
    if (options.callLookup || !options.ctyFile.isEmpty()) {
        m_countries = CountryFile::load(m_countryFileName);
        m_countriesTried = true;
    }
}

const CountryFile* AdifPass::countryFile() {
    if (!m_countriesTried) {
        // Set before loading, so a file that failed is not read again at the next call.
        m_countriesTried = true;
        // Only for telling what the lookup would add: a damaged file then says nothing.
        if (!m_countryFileName.isEmpty()) {
            try {
                m_countries = CountryFile::load(m_countryFileName);
            } catch (const QuorvelError&) {
            }
        }
    }
    // Points into this pass, so it must not be kept longer than the pass lives.
    return m_countries ? &*m_countries : nullptr;
}

void AdifPass::report(const AdifProgress& progress, qint64 bytesRead) const {
    // Calling an empty std::function would throw.
    if (progress)
        progress(bytesRead, m_fileSize);
}

void AdifPass::finish(const AdifReader& reader, const AdifProgress& progress) {
    if (!reader.foundField())
        throw QuorvelError(QuorvelError::Kind::Format,
                           QStringLiteral("Plik nie zawiera danych w formacie ADIF!"),
                           m_file.fileName());
    // run() sets this at the first record; a file with a header and no records gets it only here.
    m_qslRcvd = qslRcvdMeaning(reader.header());
    // Sent even if the last record already reported the same count, so the progress ends on the
    // final figure.
    report(progress, reader.bytesRead());
}
