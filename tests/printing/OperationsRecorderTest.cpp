// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/OperationsRecorder.h"

#include <gtest/gtest.h>

namespace {

// Pins down the recorder's two promises: its operations come out as JSON lines in call order, and
// it reports the design grid as its page. Font names keep the case they were given, and
// single-byte Polish letters become UTF-8.
TEST(OperationsRecorder, WritesOneJsonObjectALineInUtf8) {
    OperationsRecorder recorder;
    recorder.begin();
    recorder.setFont("Courier New", 10, false);
    recorder.setFont("courier new", 16, true);
    recorder.text(200, 125, "Quorvel - zestawienie podmiot\xF3w DXCC dla: ");
    // Quotes and backslashes must be escaped to keep the line valid JSON, while the byte B9
    // becomes the two bytes C4 85.
    recorder.text(5, 6, "say \"\\\" \xB9");
    recorder.newPage();
    recorder.end();
    EXPECT_EQ(recorder.jsonLines().toStdString(),
              "{\"op\":\"begin\"}\n"
              "{\"op\":\"font\",\"name\":\"Courier New\",\"size\":10,\"bold\":false}\n"
              "{\"op\":\"font\",\"name\":\"courier new\",\"size\":16,\"bold\":true}\n"
              "{\"op\":\"text\",\"x\":200,\"y\":125,\"text\":\"Quorvel - zestawienie "
              "podmiot\xC3\xB3w DXCC dla: \"}\n"
              "{\"op\":\"text\",\"x\":5,\"y\":6,\"text\":\"say \\\"\\\\\\\" \xC4\x85\"}\n"
              "{\"op\":\"newpage\"}\n"
              "{\"op\":\"end\"}\n");
}

TEST(OperationsRecorder, PageIsTheDesignGrid) {
    EXPECT_EQ(OperationsRecorder().pageWidth(), kDesignWidth);
    EXPECT_EQ(OperationsRecorder(PageOrientation::Landscape).orientation(),
              PageOrientation::Landscape);
}

} // namespace
