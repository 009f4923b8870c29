// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/ClusterSpot.h"

#include <cstdint>
#include <string>
#include <string_view>

// Cuts what a cluster sends into lines, however the bytes arrive in pieces. Telnet commands
// (IAC ...) are taken out. A line longer than `maxLength` is dropped whole, up to its end, so
// that a line that never ends, a binary stream or a flood keeps the memory at one line.
class ClusterLineReader {
public:
    explicit ClusterLineReader(size_t maxLength = kMaxSpotLineLength) : m_maxLength(maxLength) {
        m_line.reserve(maxLength);
    }

    // Calls `onLine(std::string_view)` with each line completed by `bytes`, without its line end.
    template <typename OnLine> void feed(std::string_view bytes, OnLine&& onLine) {
        for (const char c : bytes) {
            if (!takeByte(static_cast<unsigned char>(c)))
                continue;
            if (c == '\n') {
                if (!m_dropping)
                    onLine(std::string_view(m_line));
                m_line.clear();
                m_dropping = false;
            }
        }
    }

    // The line begun and not yet ended: a login prompt waits there for the answer.
    std::string_view pending() const { return m_dropping ? std::string_view() : m_line; }
    // Forgets the line begun: a prompt answered is not the start of the next line.
    void dropPending() { m_line.clear(); }
    // Lines dropped for their length so far.
    long long droppedLines() const { return m_droppedLines; }
    size_t capacity() const { return m_line.capacity(); }
    void reset();

private:
    // Whether `byte` is text (a line end included) rather than part of a telnet command;
    // text other than a line end goes into the line.
    bool takeByte(unsigned char byte);
    void append(char c);

    enum class Telnet : std::uint8_t { Text, Command, Option, Subnegotiation, SubnegotiationIac };
    size_t m_maxLength;
    std::string m_line;
    bool m_dropping = false;
    long long m_droppedLines = 0;
    Telnet m_telnet = Telnet::Text;
};
