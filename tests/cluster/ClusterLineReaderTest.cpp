// SPDX-License-Identifier: GPL-3.0-or-later
// Lines out of a byte stream in any pieces; telnet commands taken out; a line longer than any
// spot, binary bytes or a flood keep the memory at one line.
#include "cluster/ClusterLineReader.h"
#include "cluster/ClusterLogin.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Feeds ClusterLineReader directly, with no socket, and checks the lines it hands to its callback.
// linesOf() cuts the input into pieces and copies each line out of the callback's view; what is
// unfinished stays in the reader, so a test can go on with a second call. Beside the lines, the
// tests look at the pending text, the count of dropped lines and the buffer's capacity. The rest
// covers the two checks used for the log-in, one on the node's prompt and one on the call to be
// sent.
std::vector<std::string> linesOf(ClusterLineReader& reader, std::string_view bytes,
                                 size_t piece = SIZE_MAX) {
    std::vector<std::string> lines;
    // With SIZE_MAX the first step already passes the end, so everything goes in as one piece;
    // substr() shortens the last piece by itself.
    for (size_t at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.substr(at, piece),
                    [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// Without a line end, so that each test can add its own.
const std::string kSpot =
    "DX de S53M:       7064.6  KL7SB        rtty, ufb sig                  0302Z";

TEST(ClusterLineReader, LinesDoNotDependOnHowTheBytesArrive) {
    const std::string bytes = "Hello\r\n" + kSpot + "\r\nDX de N6DW: 3586.4 KE0L WW 0306Z\n";
    // Pieces of one byte split every CR LF, while 2 and 7 break the lines at changing places.
    for (const size_t piece : {size_t(1), size_t(2), size_t(7), SIZE_MAX}) {
        ClusterLineReader reader;
        // Lines are cut at LF alone, so the CR stays as the last character of the line.
        EXPECT_EQ(
            linesOf(reader, bytes, piece),
            (std::vector<std::string>{"Hello\r", kSpot + "\r", "DX de N6DW: 3586.4 KE0L WW 0306Z"}))
            << "pieces of " << piece;
    }
}

TEST(ClusterLineReader, PromptWithoutLineEndWaitsInThePendingLine) {
    ClusterLineReader reader;
    // WILL ECHO, WILL SUPPRESS-GO-AHEAD and a subnegotiation before the prompt.
    const std::string bytes = "\xff\xfb\x01\xff\xfb\x03\xff\xfa\x18\x01\xff\xf0login: ";
    // Pieces of three cut the subnegotiation in half, so the reader has to remember between feeds
    // that it is inside a command.
    EXPECT_TRUE(linesOf(reader, bytes, 3).empty());
    EXPECT_EQ(reader.pending(), "login: ");
    EXPECT_TRUE(isLoginPrompt(reader.pending()));
}

TEST(ClusterLineReader, DoubledIacIsTheByte255) {
    ClusterLineReader reader;
    // The literal is split because "\xffb" would be read as one hexadecimal escape.
    EXPECT_EQ(linesOf(reader, "a\xff\xff"
                              "b\n"),
              (std::vector<std::string>{"a\xff"
                                        "b"}));
}

TEST(ClusterLineReader, LineOfOneMegabyteIsDroppedAndTheNextOneRead) {
    ClusterLineReader reader;
    const size_t capacity = reader.capacity();
    const std::string huge(1024 * 1024, 'x');
    std::vector<std::string> lines = linesOf(reader, huge, 4096);
    EXPECT_TRUE(lines.empty());
    // The start of the line was already discarded, not kept as pending text.
    EXPECT_TRUE(reader.pending().empty());
    // "tail of it" still belongs to the long line and goes with it; reading resumes after its line
    // end.
    lines = linesOf(reader, "tail of it\r\n" + kSpot + "\n");
    EXPECT_EQ(lines, std::vector<std::string>{kSpot});
    EXPECT_EQ(reader.droppedLines(), 1);
    // The buffer has the size it started with, so 1,048,576 bytes did not make it grow.
    EXPECT_EQ(reader.capacity(), capacity);
}

TEST(ClusterLineReader, BinaryBytesNeitherGrowTheLineNorHideTheNextSpot) {
    ClusterLineReader reader;
    const size_t capacity = reader.capacity();
    // A fixed seed, so that each run sees the same bytes.
    std::mt19937 random(22);
    std::string noise(4 * 1024 * 1024, '\0');
    for (char& c : noise)
        c = char(random() & 0xff);
    size_t count = 0;
    reader.feed(noise, [&](std::string_view line) {
        ++count;
        EXPECT_LE(line.size(), kMaxSpotLineLength);
    });
    // Without any line the length check in the callback would have proved nothing.
    EXPECT_GT(count, 0U);
    // Whatever telnet command the noise left open ends with a line end at the latest.
    std::vector<std::string> lines = linesOf(reader, "\n\n" + kSpot + "\n");
    ASSERT_FALSE(lines.empty());
    // The last line and not the only one, since the end of the noise may come out as a line first.
    EXPECT_EQ(lines.back(), kSpot);
    EXPECT_EQ(reader.capacity(), capacity);
}

struct PromptCase {
    const char* text;
    bool isPrompt;
};

class LoginPrompt : public testing::TestWithParam<PromptCase> {};

TEST_P(LoginPrompt, IsRecognised) {
    EXPECT_EQ(isLoginPrompt(GetParam().text), GetParam().isPrompt);
}

// The false cases include near misses: a node's command prompt and a spot with the word "call" in
// it.
INSTANTIATE_TEST_SUITE_P(
    Texts, LoginPrompt,
    testing::Values(PromptCase{"login: ", true}, PromptCase{"Please enter your call: ", true},
                    PromptCase{"Please enter your callsign:\r", true}, PromptCase{"Login:", true},
                    PromptCase{"Welcome to the cluster", false}, PromptCase{"Hello SP3XYZ", false},
                    PromptCase{"MY1CALL de MY1CALL-2  4-Oct-2018 0918Z "
                               "dxspider >",
                               false},
                    PromptCase{"DX de S53M: 7064.6 KL7SB call 0302Z", false}));

// Beside forbidden characters, these are refused: an empty call, one of permitted characters
// without a letter or digit, and one of 21 characters. Lower case, a suffix and a stroke are
// accepted.
TEST(LoginCall, OnlyCallSignCharactersMayBeSent) {
    EXPECT_TRUE(isAcceptableLoginCall(QStringLiteral("SP3XYZ")));
    EXPECT_TRUE(isAcceptableLoginCall(QStringLiteral("sp3xyz-2")));
    EXPECT_TRUE(isAcceptableLoginCall(QStringLiteral("SP3XYZ/P")));
    EXPECT_FALSE(isAcceptableLoginCall(QString()));
    EXPECT_FALSE(isAcceptableLoginCall(QStringLiteral("SP3XYZ\r\nsh/dx")));
    EXPECT_FALSE(isAcceptableLoginCall(QStringLiteral("SP3 XYZ")));
    EXPECT_FALSE(isAcceptableLoginCall(QStringLiteral("---")));
    EXPECT_FALSE(isAcceptableLoginCall(QString(21, u'A')));
}

} // namespace
