// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/ClusterLogin.h"

#include <algorithm>
#include <string>

namespace {

// Recognises a cluster's request for a call sign and decides which call signs may be sent in
// answer.
constexpr size_t kMaxPromptLength = 80;
constexpr qsizetype kMaxLoginCall = 20;

} // namespace

bool isLoginPrompt(std::string_view text) {
    // Prompts often end in a blank or a line end. The cast keeps bytes above 127 from counting as
    // negative, and so as blanks.
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    if (text.empty() || text.size() > kMaxPromptLength || text.back() != ':')
        return false;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower.find("login") != std::string::npos || lower.find("call") != std::string::npos;
}

// At least one letter or digit is required, so "/-" alone is refused.
bool isAcceptableLoginCall(const QString& call) {
    return !call.isEmpty() && call.size() <= kMaxLoginCall &&
           std::all_of(call.begin(), call.end(),
                       [](QChar c) {
                           // The ranges are spelled out because Qt's isLetter() also accepts
                           // letters outside ASCII.
                           return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                                  (c >= u'0' && c <= u'9') || c == u'/' || c == u'-';
                       }) &&
           std::any_of(call.begin(), call.end(), [](QChar c) { return c.isLetterOrNumber(); });
}
