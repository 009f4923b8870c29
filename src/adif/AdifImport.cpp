#include "adif/AdifImport.h"

#include "adif/AdifErrorList.h"
#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "adif/EntityKeys.h"
#include "core/ProgramPaths.h"
#include "core/QuorvelError.h"

#include <QFile>

QString adifFileNotFoundText(const QString& fileName) {
    return QStringLiteral("Plik \"%1\" nie został znaleziony!").arg(fileName);
}

void ImportAdifFile(LogTable& table, const QString& fileName, const ProgramPaths& paths,
                    AdifImportResult& result, const AdifProgress& progress) {
    result = {};
    if (fileName.isEmpty())
        throw QuorvelError(QuorvelError::Kind::Usage, QStringLiteral("Wybierz plik z danymi!"));
    const EntityKeyTable keys = LoadEntityKeys(paths.templatePath());
    QFile file(fileName);
    if (!file.exists())
        throw QuorvelError(QuorvelError::Kind::MissingFile, adifFileNotFoundText(fileName),
                           fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw QuorvelError::cannotRead(fileName, file.errorString());

    const qint64 totalBytes = file.size();
    const auto report = [&](qint64 bytesRead) {
        if (progress)
            progress(bytesRead, totalBytes);
    };
    report(0);
    const EntityRowTable rows = entityRows(keys, table);
    AdifErrorList errorList(paths.errorListPath());
    AdifReader reader(file);
    AdifRecord record;
    qint64 reported = 0;
    while (reader.next(record)) {
        if (!errorList.isOpen()) {
            errorList.open();
            result.errorListSizeBefore = errorList.sizeBefore();
        }
        ++result.records;
        const AdifRecordOutcome outcome = ImportAdifRecord(record, rows, table);
        result.filledEntities += outcome.entityFilled;
        result.filledZones += outcome.zoneFilled;
        for (const std::string_view prefix : outcome.errorPrefixes()) {
            errorList.append(prefix, record.text);
            ++result.errorEntries;
        }
        if (reader.bytesRead() != reported)
            report(reported = reader.bytesRead());
    }
    if (!reader.foundField())
        throw QuorvelError(QuorvelError::Kind::Format,
                           QStringLiteral("Plik nie zawiera danych w formacie ADIF!"), fileName);
    if (!errorList.isOpen()) {
        errorList.open(); // a file with a header and no records still gets its error list
        result.errorListSizeBefore = errorList.sizeBefore();
    }
    errorList.close();
    report(reader.bytesRead());
}
