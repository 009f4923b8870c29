// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PreviousVersionConversion.h"

#include "core/FixedText.h"
#include "core/LogFileSize.h"
#include "core/LogHeader.h"
#include "core/QuorvelError.h"
#include "core/TemplateLine.h"
#include "core/TextFile.h"

#include <QFile>

#include <vector>

namespace {

// Rewrites a log of the previous version in the current layout, with a backup taken first. The old
// lines are read whole, then the old entity rows lose their labels and dates while the template
// gives the new labels. The two are joined through the row map, which is expanded from ranges that
// each tie a run of new rows to an equally long run of old ones. What follows the named rows is
// appended after them in its old order. Rows are numbered from 1, so they match line indexes, with
// the header at index 0.
struct RowRange {
    int firstNew;
    int lastNew;
    int firstOld; // 0: the new rows start empty
};

// Both ends are included and the old row advances with the new one: {4, 24, 3} gives new row 4 old
// row 3 and new row 24 old row 23. The ranges cover 1 to 395 without a gap and use each old row
// from 1 to 393 exactly once; a repeated old row would mean that another one's data is lost. Rows
// 213 and 368 have no old row.
constexpr RowRange kRowRanges[] = {
    {1, 1, 2},       {2, 2, 339},     {3, 3, 1},       {4, 24, 3},      {25, 25, 386},
    {26, 29, 24},    {30, 30, 379},   {31, 40, 28},    {41, 41, 341},   {42, 42, 38},
    {43, 43, 340},   {44, 49, 39},    {50, 51, 342},   {52, 61, 45},    {62, 62, 344},
    {63, 63, 55},    {64, 64, 345},   {65, 74, 56},    {75, 76, 346},   {77, 77, 66},
    {78, 78, 69},    {79, 80, 67},    {81, 86, 70},    {87, 87, 348},   {88, 89, 76},
    {90, 90, 79},    {91, 91, 78},    {92, 92, 82},    {93, 93, 349},   {94, 94, 81},
    {95, 95, 83},    {96, 98, 350},   {99, 107, 84},   {108, 108, 353}, {109, 116, 93},
    {117, 117, 355}, {118, 129, 101}, {130, 130, 356}, {131, 131, 113}, {132, 132, 115},
    {133, 134, 357}, {135, 135, 114}, {136, 138, 116}, {139, 139, 359}, {140, 141, 119},
    {142, 142, 122}, {143, 143, 121}, {144, 144, 123}, {145, 145, 360}, {146, 146, 126},
    {147, 148, 124}, {149, 171, 127}, {172, 173, 361}, {174, 182, 150}, {183, 184, 363},
    {185, 186, 159}, {187, 187, 338}, {188, 199, 161}, {200, 200, 365}, {201, 201, 80},
    {202, 207, 175}, {208, 208, 182}, {209, 209, 181}, {210, 212, 183}, {213, 213, 0},
    {214, 219, 186}, {220, 222, 366}, {223, 234, 192}, {235, 235, 369}, {236, 246, 204},
    {247, 250, 372}, {251, 257, 215}, {258, 258, 257}, {259, 266, 222}, {267, 267, 376},
    {268, 269, 230}, {270, 271, 233}, {272, 272, 232}, {273, 279, 235}, {280, 280, 174},
    {281, 295, 242}, {296, 299, 258}, {300, 300, 377}, {301, 313, 262}, {314, 314, 371},
    {315, 317, 275}, {318, 318, 370}, {319, 320, 278}, {321, 321, 378}, {322, 333, 280},
    {334, 334, 380}, {335, 335, 292}, {336, 336, 381}, {337, 337, 336}, {338, 339, 382},
    {340, 340, 293}, {341, 342, 384}, {343, 344, 387}, {345, 347, 294}, {348, 348, 173},
    {349, 355, 297}, {356, 356, 354}, {357, 362, 304}, {363, 363, 337}, {364, 367, 310},
    {368, 368, 0},   {369, 375, 314}, {376, 378, 389}, {379, 392, 321}, {393, 393, 392},
    {394, 394, 335}, {395, 395, 393}};

// As many separators as reshapePreviousVersionRow takes from a full row: two in each of four
// groups, and one more.
constexpr std::string_view kEmptyBandFields = ";;;;;;;;;";

// A field is the text up to and including the next ";"; with no ";" left it is empty and
// removing it removes nothing.
std::string_view takeField(std::string_view& text) {
    // The result points into the caller's text, which must outlive it. "A;B;" gives "A;" and
    // leaves "B;".
    const size_t separator = text.find(';');
    if (separator == std::string_view::npos)
        return {};
    const std::string_view field = text.substr(0, separator + 1);
    text.remove_prefix(separator + 1);
    return field;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out.append(line).append("\r\n");
    return out;
}

// An empty label marks an unused slot. A line with no characters at all is not one, so it does not
// end the scans below.
bool startsWithSeparator(std::string_view line) {
    return !line.empty() && line.front() == ';';
}

// The reshaped data of the named entity rows, in file order, up to the first empty slot.
std::vector<std::string> collectOldRows(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (size_t i = 1; i < lines.size() && !startsWithSeparator(lines[i]); ++i) {
        std::string_view rest = lines[i];
        // The old label is dropped, because the converted row takes its label from the template.
        takeField(rest);
        rows.push_back(reshapePreviousVersionRow(rest));
    }
    return rows;
}

// The labels of the template's named entity rows, each with its ";".
std::vector<std::string> collectTemplateLabels(const std::vector<std::string>& lines) {
    std::vector<std::string> labels;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view rest = TemplateLine::logLine(lines[i]);
        if (startsWithSeparator(rest))
            break;
        const size_t separator = rest.find(';');
        labels.emplace_back(separator == std::string_view::npos ? rest
                                                                : rest.substr(0, separator + 1));
    }
    return labels;
}

// Empty slots after the first one, and the zone rows, follow the named rows unmoved.
std::vector<std::string> carriedOverRows(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    size_t i = 0;
    while (i < lines.size() && !startsWithSeparator(lines[i]))
        ++i;
    // Skips the first empty slot and the line after it, making room for the two entities the
    // current list has more. With 393 named rows the first empty slot is at index 394 and copying
    // resumes at 396, right after the 395 rows of the new list, so later rows keep their numbers.
    for (i += 2; i < lines.size(); ++i) {
        if (startsWithSeparator(lines[i])) {
            rows.push_back(lines[i]);
            continue;
        }
        // Zone rows keep their own label. It is split off first because the reshaping counts
        // fields from the first call.
        std::string_view rest = lines[i];
        const std::string label(takeField(rest));
        rows.push_back(label + reshapePreviousVersionRow(rest));
    }
    return rows;
}

// Every line of a previous-version log, whole: a line longer than the reader keeps would
// lose its tail in the converted log, so the conversion is refused instead.
std::vector<std::string> readWholeLines(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    checkFileSize(file, kMaxLogFileSize);
    std::vector<std::string> lines;
    std::string line;
    bool cut = false;
    while (readTextLine(file, line, &cut)) {
        // The cut line is not in the list yet, so the size plus one is its number counted from 1.
        if (cut)
            throw QuorvelError::badFormat(
                fileName, QStringLiteral("wiersz %1 jest dłuższy niż %2 znaków, więc dziennika "
                                         "poprzedniej wersji nie przekonwertowano")
                              .arg(lines.size() + 1)
                              .arg(kMaxLineLength));
        lines.push_back(line);
    }
    // Tells a read error from the end of the file, so that a partly read log is not converted as
    // if it were whole.
    checkReadSucceeded(file);
    return lines;
}

} // namespace

// The mark may stand anywhere in the header, and lowering the case first makes the search ignore
// case.
bool isPreviousVersionHeader(std::string_view header) {
    return toLowerAscii(header).find("date-80m") != std::string::npos;
}

bool isPreviousVersionLog(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    std::string header;
    (void)readTextLine(file, header);
    // A read error is thrown here instead of passing for a header without the mark.
    checkReadSucceeded(file);
    return isPreviousVersionHeader(header);
}

const std::array<int, kConvertedEntityRows>& PreviousVersionRowMap() {
    // Built once, on the first call; later calls return the same array.
    static const std::array<int, kConvertedEntityRows> map = [] {
        std::array<int, kConvertedEntityRows> rows{};
        // The index is the new row less one, while the stored value stays 1-based so that 0 can
        // mean no old row. For {50, 51, 342}, index 50 gets 342 + 51 - 50 = 343. A range ending
        // past 395 would write outside the array.
        for (const RowRange& range : kRowRanges)
            for (int n = range.firstNew; n <= range.lastNew; ++n)
                rows[size_t(n - 1)] = range.firstOld == 0 ? 0 : range.firstOld + n - range.firstNew;
        return rows;
    }();
    return map;
}

// Walks the fields strictly by position: "c1;d1;v1;" becomes "c1;v1;" four times over, then the
// fifth call is kept and its date dropped.
std::string reshapePreviousVersionRow(std::string_view fields) {
    std::string out;
    for (int group = 1; group <= 4; ++group) {
        out += takeField(fields); // call
        takeField(fields);        // date
        out += takeField(fields); // verification
    }
    out += takeField(fields);
    takeField(fields);
    // The rest goes over untouched, since the last field may have no ";" after it and takeField
    // would then return nothing.
    out += fields;
    return out;
}

std::string convertPreviousVersionLines(const std::vector<std::string>& oldLines,
                                        const std::vector<std::string>& templateLines,
                                        const QString& fileName, const QString& templatePath) {
    const std::vector<std::string> oldRows = collectOldRows(oldLines);
    const std::vector<std::string> labels = collectTemplateLabels(templateLines);
    // The map refers to old rows up to 393, so fewer rows would make the lookup below read past
    // the end of oldRows.
    if (oldRows.size() < size_t(kPreviousVersionEntityRows))
        throw QuorvelError::badFormat(
            fileName, QStringLiteral("Plik poprzedniej wersji ma %1 wierszy podmiotów zamiast %2.")
                          .arg(oldRows.size())
                          .arg(kPreviousVersionEntityRows));
    // Old data is spread over new rows up to 395; with fewer labels some of it would have no row
    // to go to.
    if (labels.size() < size_t(kConvertedEntityRows))
        throw QuorvelError::badFormat(templatePath,
                                      QStringLiteral("Wzorzec ma %1 podmiotów zamiast %2.")
                                          .arg(labels.size())
                                          .arg(kConvertedEntityRows));

    std::vector<std::string> newLines{convertedLogHeader()};
    const auto& rowMap = PreviousVersionRowMap();
    for (size_t n = 0; n < labels.size(); ++n) {
        if (n >= rowMap.size()) {
            newLines.push_back(labels[n]);
            continue;
        }
        // New row 2 has n = 1 and maps to old row 339, found at oldRows[338]. New row 213 maps to
        // 0 and gets empty fields.
        const int oldRow = rowMap[n];
        newLines.push_back(labels[n] + (oldRow == 0 ? std::string(kEmptyBandFields)
                                                    : oldRows[size_t(oldRow - 1)]));
    }
    for (std::string& row : carriedOverRows(oldLines))
        newLines.push_back(std::move(row));
    return joinLines(newLines);
}

QString conversionBackupFileName(const QString& logFileName) {
    return logFileName + QLatin1Char('~');
}

void ConvertPreviousVersionLog(const QString& fileName, const QString& templatePath) {
    const std::vector<std::string> oldLines = readWholeLines(fileName);
    copyFileAtomically(fileName, conversionBackupFileName(fileName), kMaxLogFileSize);
    // The new text is an argument, so it is complete before any writing starts: a missing or too
    // short template throws while the log still has its old content, though the backup already
    // exists.
    writeFileAtomically(fileName,
                        convertPreviousVersionLines(oldLines, readTextFileLines(templatePath),
                                                    fileName, templatePath));
}
