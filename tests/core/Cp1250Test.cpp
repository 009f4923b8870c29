// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own Windows-1250 table against the system's converter (ICU, where Qt has it),
// so that the program reads and writes the same bytes on every system.
#include "core/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

std::string byte(int value) {
    return std::string(1, char(value));
}

TEST(Cp1250, EveryByteReadsAndWritesBackAsItWas) {
    for (int value = 0; value < 256; ++value) {
        const QString text = toUnicode(byte(value));
        ASSERT_EQ(text.size(), 1) << value;
        EXPECT_EQ(toCp1250(text), byte(value)) << value;
    }
}

TEST(Cp1250, PolishLettersHaveTheirCodePageBytes) {
    EXPECT_EQ(toCp1250(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")),
              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(toUnicode("\x80\x84\x96"), QStringLiteral("€„–"));
}

TEST(Cp1250, WhatTheCodePageCannotHoldIsAQuestionMarkAndInvisibleMarksGo) {
    EXPECT_EQ(toCp1250(QStringLiteral("Ж SP\u200B9XYZ \uFEFF\u00E5")), "? SP9XYZ ?");
    EXPECT_EQ(toCp1250(QString::fromUcs4(U"a\U0001F600b\U000E0041c")), "a?bc");
    const QChar lone[] = {QChar(char16_t(0xD800)), QChar(u'x')};
    EXPECT_EQ(toCp1250(QString(lone, 2)), "?x");
}

// The system's converter, where there is one, agrees on every byte and on every character of
// the Basic Multilingual Plane, except that it writes SUB (0x1A) where the program promises "?".
TEST(Cp1250, AgreesWithTheSystemConverter) {
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1250 converter of its own";
    for (int value = 0; value < 256; ++value) {
        const std::string bytes = byte(value);
        EXPECT_EQ(toUnicode(bytes),
                  QStringDecoder("windows-1250").decode(QByteArray::fromStdString(bytes)))
            << value;
    }
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint < 0xE000)
            continue;
        const QString text = QString::fromUcs4(&codePoint, 1);
        QByteArray expected = QStringEncoder("windows-1250").encode(text);
        if (expected == "\x1A" && codePoint != 0x1A)
            expected = "?";
        ASSERT_EQ(toCp1250(text), expected.toStdString()) << std::hex << uint32_t(codePoint);
    }
}

} // namespace
