// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/ClusterSpot.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>

namespace {

// Parses a cluster's "DX de" lines into spots and decodes their texts for showing. The parser
// works inwards from both ends: spotter, frequency and call are cut off the front, the time off
// the back, and what remains is the comment. The token helpers shorten the view they are given, so
// the order of the calls matters. Any part that fails its check makes the whole line no spot.
constexpr size_t kMaxCallLength = 20;
constexpr size_t kMaxSpotterLength = 20;
// What DXSpider may write after the time: a 4-character locator, a state or a zone.
constexpr size_t kMaxTimeSuffix = 4;

// The cast makes bytes above 127 count as text; as negative chars they would be taken for control
// characters and break UTF-8 comments.
bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiAlnum(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts the first blank-separated token off `text`.
std::string_view takeToken(std::string_view& text) {
    text = trimmed(text);
    const auto end = std::find_if(text.begin(), text.end(), isBlankOrControl);
    const std::string_view token = text.substr(0, size_t(end - text.begin()));
    text.remove_prefix(token.size());
    return token;
}

// The last blank-separated token of `text`, which keeps what stands before it.
std::string_view takeLastToken(std::string_view& text) {
    text = trimmed(text);
    const auto start = std::find_if(text.rbegin(), text.rend(), isBlankOrControl);
    const size_t length = size_t(start - text.rbegin());
    const std::string_view token = text.substr(text.size() - length);
    text.remove_suffix(length);
    return token;
}

// Setting bit 0x20 folds ASCII case: "D" (0x44) becomes "d" (0x64), while a blank (0x20) stays as
// it is.
bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

bool isSpotTime(std::string_view token) {
    if (token.size() != 5 || token[4] != 'Z' ||
        !std::all_of(token.begin(), token.begin() + 4, isDigit))
        return false;
    const int hours = (token[0] - '0') * 10 + (token[1] - '0');
    const int minutes = (token[2] - '0') * 10 + (token[3] - '0');
    return hours < 24 && minutes < 60;
}

// Only digits and dots pass, which keeps out the signs, exponents, "inf" and "nan" that from_chars
// can read. It stops at a second dot, so "7.064.6" fails the check on the end; zero is refused
// too.
std::optional<double> kilohertz(std::string_view token) {
    if (token.empty() ||
        !std::all_of(token.begin(), token.end(), [](char c) { return isDigit(c) || c == '.'; }))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !(value > 0))
        return std::nullopt;
    return value;
}

// A token of slashes alone is no call.
std::optional<std::string> callOf(std::string_view token) {
    if (token.empty() || token.size() > kMaxCallLength ||
        !std::all_of(token.begin(), token.end(),
                     [](char c) { return isAsciiAlnum(c) || c == '/'; }) ||
        std::none_of(token.begin(), token.end(), isAsciiAlnum))
        return std::nullopt;
    std::string call(token);
    for (char& c : call)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return call;
}

std::string commentOf(std::string_view text) {
    std::string comment(trimmed(text));
    std::replace_if(comment.begin(), comment.end(), isBlankOrControl, ' ');
    return comment;
}

} // namespace

// "DX de SP3ABC: 7064.6 KL7SB ufb sig 0302Z JO91" gives spotter SP3ABC, 7064.6 kHz, call KL7SB,
// comment "ufb sig" and time 0302Z.
std::optional<ClusterSpot> parseSpotLine(std::string_view line) {
    line = trimmed(line);
    constexpr std::string_view kLead = "DX de ";
    if (line.size() > kMaxSpotLineLength || !startsWithIgnoringCase(line, kLead))
        return std::nullopt;
    line.remove_prefix(kLead.size());
    line = trimmed(line);
    const size_t colon = line.find(':');
    // The colon's position is also the spotter's length, so this refuses an empty or overlong
    // spotter.
    if (colon == 0 || colon == std::string_view::npos || colon > kMaxSpotterLength)
        return std::nullopt;
    const std::string_view spotter = line.substr(0, colon);
    if (std::any_of(spotter.begin(), spotter.end(), isBlankOrControl))
        return std::nullopt;
    std::string_view rest = line.substr(colon + 1);
    const std::optional<double> frequency = kilohertz(takeToken(rest));
    const std::optional<std::string> call = callOf(takeToken(rest));
    if (!frequency || !call)
        return std::nullopt;
    std::string_view time = takeLastToken(rest);
    // One short token after the time is skipped: "JO91" is no time but fits in 4 characters, so
    // the token before it is tried. A second one makes the line no spot.
    if (!isSpotTime(time) && time.size() <= kMaxTimeSuffix &&
        std::all_of(time.begin(), time.end(), isAsciiAlnum))
        time = takeLastToken(rest);
    if (!isSpotTime(time))
        return std::nullopt;
    return ClusterSpot{std::string(spotter), *frequency, *call, commentOf(rest), std::string(time)};
}

QString spotText(const std::string& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of something kept for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    // The decoding happens in this assignment, so hasError() may only be asked after it.
    QString text = utf8(view);
    return utf8.hasError() ? QString::fromLatin1(view) : text;
}
