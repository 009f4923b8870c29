// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// Whether a cluster asks for the call sign with this text: "login:", "Please enter your
// call:", "Please enter your callsign:" and the like, with or without a line end after it.
bool isLoginPrompt(std::string_view text);

// A call sign that may be sent to a cluster: letters, digits, "/" and "-" (an SSID), at most
// 20 characters. Anything else could end the line early and send the cluster commands.
bool isAcceptableLoginCall(const QString& call);
