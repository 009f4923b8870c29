// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"
#include "core/QuorvelError.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the settings file, a plain list of lines whose meaning depends on their position: log
// file, an unused line, font name, size, charset, style, window height, width and score filter.
// Most tests pass text through parse(), which wraps it in a memory device for parseSettings(); the
// last one goes through a real file with WriteSettings() and ReadSettings(). The text is handed
// over by its length, so NUL bytes inside it reach the parser.
Settings parse(const std::string& text) {
    QByteArray bytes(text.data(), qsizetype(text.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return parseSettings(buffer, QStringLiteral("quorvel.ini"));
}

TEST(Settings, ReadsNineLines) {
    const Settings settings = parse("C:\\logi\\sp1abc_quorvel.csv\r\n\r\nCourier "
                                    "New\r\n10\r\n238\r\nbold\r\n500\r\n600\r\n3\r\n");
    EXPECT_EQ(settings.logFileName, QStringLiteral("C:\\logi\\sp1abc_quorvel.csv"));
    EXPECT_EQ(settings.fontName, "Courier New");
    EXPECT_EQ(settings.fontSize, 10);
    EXPECT_EQ(settings.fontCharset, 238);
    EXPECT_EQ(settings.fontStyle, "bold");
    EXPECT_EQ(settings.windowHeight, 500);
    EXPECT_EQ(settings.windowWidth, 600);
    EXPECT_EQ(settings.scoreFilter, 3);
}

TEST(Settings, ShortFileReadsZerosAndEmptyTexts) {
    // Lines missing at the end read as zero or empty text, not as the defaults of a new Settings:
    // the height is 0 here, not 468.
    const Settings settings = parse("log.csv\n\nFixedsys\n");
    EXPECT_EQ(settings.fontName, "Fixedsys");
    EXPECT_EQ(settings.fontSize, 0);
    EXPECT_EQ(settings.fontCharset, 0);
    EXPECT_EQ(settings.fontStyle, "");
    EXPECT_EQ(settings.windowHeight, 0);
    EXPECT_EQ(settings.windowWidth, 0);
    EXPECT_EQ(settings.scoreFilter, 0);
}

TEST(Settings, NumbersSkipEmptyLinesAndTheRestOfTheirLine) {
    // The empty line before "12 pt" is skipped and " pt" is dropped. Texts are taken by position
    // instead, so an empty style line stays an empty style.
    const Settings settings = parse("log\n\nFont\n\n  12 pt\n0\nitalic\n300\n400\n2\n");
    EXPECT_EQ(settings.fontSize, 12);
    EXPECT_EQ(settings.fontCharset, 0);
    EXPECT_EQ(settings.fontStyle, "italic");
    EXPECT_EQ(settings.windowWidth, 400);
    EXPECT_EQ(settings.scoreFilter, 2);
}

struct TextCase {
    const char* name;
    std::string bytes;
    bool readable; // gives values; otherwise the format error
};

class SettingsText : public testing::TestWithParam<TextCase> {};

TEST_P(SettingsText, GivesValuesOrTheFormatError) {
    try {
        (void)parse(GetParam().bytes);
        EXPECT_TRUE(GetParam().readable) << "read";
    } catch (const QuorvelError& error) {
        EXPECT_FALSE(GetParam().readable) << error.what();
        EXPECT_EQ(error.kind(), QuorvelError::Kind::Format);
    }
}

// A number must be followed by white space or the end of the file: "12x" is refused although "12
// pt" is read, and a file cut off after "1" is fine. The UTF-16 case gives its length, 10, because
// the string would otherwise end at its first NUL; it runs out before any number is due, so it is
// readable.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsText,
    testing::Values(TextCase{"WordWhereTheFontSizeBelongs", "log\n\nFont\nten\n", false},
                    TextCase{"LetterRightAfterTheWindowHeight", "log\n\nFont\n10\n238\n\n12x\n",
                             false},
                    TextCase{"LoneMinus", "l\n\nF\n-\n", false},
                    TextCase{"HugeNumber", "l\n\nF\n99999999999999999999\n", false},
                    TextCase{"Binary", randomBytes(4096, 2), false}, TextCase{"Empty", "", true},
                    TextCase{"Truncated", "log\r\n\r\nFont\r\n1", true},
                    TextCase{"Utf16", std::string("\xFF\xFEl\0o\0g\0\n\0", 10), true}),
    namedBy(&TextCase::name));

TEST(Settings, WritesWhatItReadsAndNoFileMeansDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("quorvel.ini");
    // A missing file gives no value rather than an error, which leaves the defaults to the caller.
    EXPECT_FALSE(ReadSettings(file).has_value());
    EXPECT_EQ(Settings{}.fontName, "Fixedsys");
    EXPECT_EQ(Settings{}.windowHeight, 468);
    EXPECT_EQ(Settings{}.windowWidth, 507);

    Settings settings;
    settings.logFileName = QStringLiteral("/home/sp/łączności.csv");
    settings.fontName = "Liberation Mono";
    settings.fontSize = 11;
    settings.scoreFilter = 2;
    WriteSettings(file, settings);
    // The file is Windows-1250: \xB3, \xB9 and \x9C are the three Polish letters of the name. The
    // plain "c" after two of them is written \x63, since a literal c would be read as one more hex
    // digit of the escape.
    EXPECT_EQ(
        readBytes(file),
        "/home/sp/\xB3\xB9\x63zno\x9C\x63i.csv\r\n\r\nLiberation Mono\r\n11\r\n0\r\n\r\n468\r\n"
        "507\r\n2\r\n");
    EXPECT_EQ(ReadSettings(file), settings);
}

} // namespace
