// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"
#include "common/TestFiles.h"
#include "core/QuorvelError.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    const Settings settings = parse("log\n\nFont\n\n  12 pt\n0\nitalic\n300\n400\n2\n");
    EXPECT_EQ(settings.fontSize, 12);
    EXPECT_EQ(settings.fontCharset, 0);
    EXPECT_EQ(settings.fontStyle, "italic");
    EXPECT_EQ(settings.windowWidth, 400);
    EXPECT_EQ(settings.scoreFilter, 2);
}

TEST(Settings, TextWhereANumberBelongsIsAnError) {
    for (const char* text :
         {"log\n\nFont\nten\n", "log\n\nFont\n10\n238\n\n12x\n", "l\n\nF\n-\n"}) {
        try {
            (void)parse(text);
            FAIL() << text;
        } catch (const QuorvelError& error) {
            EXPECT_EQ(error.kind(), QuorvelError::Kind::Format);
        }
    }
}

TEST(Settings, WritesWhatItReadsAndNoFileMeansDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("quorvel.ini");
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
    EXPECT_EQ(
        readBytes(file),
        "/home/sp/\xB3\xB9\x63zno\x9C\x63i.csv\r\n\r\nLiberation Mono\r\n11\r\n0\r\n\r\n468\r\n"
        "507\r\n2\r\n");
    EXPECT_EQ(ReadSettings(file), settings);
}

} // namespace
