// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification/ReportFileName.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"

namespace {

QString fileNameSafe(QString text) {
    for (QChar& c : text)
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    return text;
}

} // namespace

QString proposedReportFileName(std::string_view stationCall, const QString& dateText) {
    // A portable call such as "SP9XYZ/P" must not turn into a folder either.
    QString name = fileNameSafe(toUnicode(toLowerAscii(stationCall))) + QLatin1Char('_') +
                   fileNameSafe(dateText) + QLatin1String(".txt");
    // A call such as "..X" must not make a hidden file.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString withReportExtension(const QString& path) {
    if (path.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1String(".txt");
}
