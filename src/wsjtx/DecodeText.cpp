// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/DecodeText.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> result;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const size_t end = std::min(text.find(' ', start), text.size());
        result.push_back(text.substr(start, end - start));
        at = end;
    }
    return result;
}

bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "CQ DX", "CQ POTA", "CQ NA", "CQ 290": what stands between CQ and the caller.
bool isCqDirective(std::string_view token) {
    const bool letters = token.size() >= 1 && token.size() <= 4 &&
                         std::all_of(token.begin(), token.end(), isUpperLetter);
    const bool digits = token.size() == 3 && std::all_of(token.begin(), token.end(), isDigit);
    return letters || digits;
}

// A call as it stands in a message: plain, or hashed in brackets ("<K1ABC/P>"); nullopt for
// anything else, including the unresolved hash "<...>".
std::optional<std::string_view> callOf(std::string_view token) {
    if (token.size() >= 2 && token.front() == '<' && token.back() == '>')
        token = token.substr(1, token.size() - 2);
    if (!looksLikeCallSign(token))
        return std::nullopt;
    return token;
}

std::string gridAfter(const std::vector<std::string_view>& words, size_t index) {
    if (index < words.size() && isFourCharacterGrid(words[index]))
        return std::string(words[index]);
    return {};
}

} // namespace

bool looksLikeCallSign(std::string_view token) {
    // Two letters and two digits are a grid or RR73, never a call.
    if (token.size() == 4 && isUpperLetter(token[0]) && isUpperLetter(token[1]) &&
        isDigit(token[2]) && isDigit(token[3]))
        return false;
    if (token.size() < 3 || token.size() > 13 || token.front() == '/' || token.back() == '/')
        return false;
    bool letter = false;
    bool digit = false;
    for (const char c : token) {
        if (isUpperLetter(c))
            letter = true;
        else if (isDigit(c))
            digit = true;
        else if (c != '/')
            return false;
    }
    return letter && digit;
}

bool isFourCharacterGrid(std::string_view token) {
    return token.size() == 4 && token[0] >= 'A' && token[0] <= 'R' && token[1] >= 'A' &&
           token[1] <= 'R' && isDigit(token[2]) && isDigit(token[3]) && token != "RR73";
}

std::optional<DecodeStation> transmittingStation(std::string_view message) {
    const std::vector<std::string_view> words = tokens(message);
    if (words.size() < 2)
        return std::nullopt;
    if (words[0] == "CQ" || words[0] == "QRZ") {
        size_t callAt = 1;
        if (isCqDirective(words[1]) && words.size() > 2)
            callAt = 2;
        const auto call = callOf(words[callAt]);
        if (!call)
            return std::nullopt;
        return DecodeStation{std::string(*call), gridAfter(words, callAt + 1)};
    }
    // "TO FROM [EXTRA]": the addressee must be a call (or a hash) for this to be an exchange.
    const bool addressee =
        callOf(words[0]).has_value() || (words[0].size() >= 2 && words[0].front() == '<');
    const auto sender = callOf(words[1]);
    if (!addressee || !sender)
        return std::nullopt;
    return DecodeStation{std::string(*sender), gridAfter(words, 2)};
}
