// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification/VerificationReport.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "core/Score.h"
#include "core/ScoreTexts.h"
#include "core/TextFile.h"

namespace {

// Builds the verification report as Windows-1250 lines and writes them to a file.
// BuildVerificationReport puts down a heading, then three score tables that differ only in their
// filter, then the detail list. One DetailList serves all bands, appending to the same vector of
// lines and reporting progress as it goes. The lines stay without ends until reportFileBytes joins
// them.
constexpr size_t kNumberFieldWidth = 7;
constexpr size_t kCallFieldWidth = 15;
constexpr size_t kDetailRuleWidth = 49;
constexpr const char* kTableSeparator = "+--------+--------+--------+--------+--------+";

std::string cp1250(const QString& text) {
    return toCp1250(text);
}

// A score text is right-aligned in its cell; its last 7 characters are the report's field.
std::string figuresLine(const std::string& label, const std::array<std::string, 4>& cells) {
    // Each cell takes 7 characters and " |", 9 in all, like one "--------+" of the separator. With
    // a 10-character label such as "| Razem  |" the line is 10 + 4 * 9 = 46 characters wide, as
    // the separator is.
    std::string line = label;
    for (const std::string& cell : cells)
        line += rightAlign(cell, kNumberFieldWidth) + " |";
    return line;
}

void appendBandTable(std::vector<std::string>& lines, const LogTable& table, ScoreFilter filter) {
    // The score is computed anew for each table, because the filter decides which entries count.
    const ScoreTexts texts = formatScore(computeScore(table, filter));
    lines.emplace_back(45, '-');
    lines.emplace_back("| Pasmo  | Strefy | Punkty |Podmioty| Razem  |");
    lines.emplace_back("|        |        | strefy |(punkty)|        |");
    lines.emplace_back(kTableSeparator);
    for (const Band band : kAllBands) {
        const std::string label = "|   " + std::string(bandName(band)) + "  |";
        // Bands are numbered from 1 and the grid's rows from 0.
        lines.push_back(figuresLine(label, texts.grid[size_t(band - 1)]));
        lines.emplace_back(kTableSeparator);
    }
    lines.push_back(figuresLine("| Razem  |", texts.totals));
    lines.emplace_back(kTableSeparator);
}

std::string entryLine(const LogRow& row, Band band) {
    // Padding or cutting the call to 15 characters keeps the closing bar in one column for labels
    // of equal width.
    return row.label() + "|" + padCut(row.call(band), kCallFieldWidth) + "|";
}

// Keeps references only, so the table, the lines and the progress function must outlive it. The
// count of examined pairs runs on from section to section, which is why one object has to serve
// the whole report.
class DetailList {
public:
    DetailList(const LogTable& table, std::vector<std::string>& lines,
               const ReportProgress& progress)
        : m_table(table), m_lines(lines), m_progress(progress) {}

    void appendSection(Band band, const char* title, int firstRow, int lastRow) {
        m_lines.emplace_back();
        // The title brings the closing bracket itself, as in " - strefy]".
        m_lines.push_back("[" + std::string(bandName(band)) + title);
        m_lines.emplace_back(kDetailRuleWidth, '-');
        for (int number = firstRow; number <= lastRow; ++number) {
            const LogRow& row = m_table.row(number);
            if (row.isUnverified(band))
                m_lines.push_back(entryLine(row, band));
            // Counted for every row, listed or not, so the final count does not depend on how many
            // entries wait.
            ++m_examined;
            // The default argument is an empty function, and calling that would throw.
            if (m_progress)
                m_progress(m_examined);
        }
    }

private:
    const LogTable& m_table;
    std::vector<std::string>& m_lines;
    const ReportProgress& m_progress;
    int m_examined = 0;
};

} // namespace

std::vector<std::string> BuildVerificationReport(const LogTable& table,
                                                 std::string_view stationCall,
                                                 std::string_view dateText,
                                                 const ReportProgress& progress) {
    std::vector<std::string> lines;
    lines.emplace_back("Quorvel");
    lines.push_back(cp1250(QStringLiteral("Zestawienie podmiotów dla ")) +
                    toUpperAscii(stationCall));
    lines.push_back("Data weryfikacji: " + std::string(dateText));
    lines.emplace_back();
    lines.push_back(cp1250(QStringLiteral("Aktualny stan podmiotów i stref zweryfikowanych:")));
    appendBandTable(lines, table, ScoreFilter::Verified);
    lines.emplace_back();
    lines.push_back(cp1250(QStringLiteral("Podmioty i strefy do zweryfikowania:")));
    appendBandTable(lines, table, ScoreFilter::Unverified);
    lines.emplace_back();
    lines.push_back(cp1250(QStringLiteral("Stan podmiotów i stref po weryfikacji:")));
    appendBandTable(lines, table, ScoreFilter::All);
    lines.emplace_back();
    lines.emplace_back();
    const std::string heading =
        cp1250(QStringLiteral("Szczegółowy wykaz podmiotów i stref do zweryfikowania:"));
    lines.push_back(heading);
    // In Windows-1250 each character is one byte, so the size gives an underline exactly as long
    // as the heading. In UTF-8 the Polish letters would make it too long.
    lines.emplace_back(heading.size(), '=');

    DetailList details(table, lines, progress);
    // Each band gets both section headings, even when no entry under them is waiting.
    for (const Band band : kAllBands) {
        details.appendSection(band, " - podmioty DXCC]", 1, LogTable::kEntitySlotCount);
        details.appendSection(band, " - strefy]", LogTable::kFirstZoneRow, LogTable::kRowCount);
    }
    return lines;
}

std::string reportFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

void writeVerificationReport(const QString& fileName, const std::vector<std::string>& lines) {
    // The whole content is put together in memory first, so the atomic write receives it in one
    // piece.
    writeFileAtomically(fileName, reportFileBytes(lines));
}
