// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/ClusterLineReader.h"

namespace {

// RFC 854: IAC introduces a command; WILL, WONT, DO and DONT carry one option byte; SB opens a
// subnegotiation that IAC SE closes; IAC IAC is a data byte 255.
constexpr unsigned char kIac = 255;
constexpr unsigned char kSubnegotiationBegin = 250;
constexpr unsigned char kSubnegotiationEnd = 240;
constexpr unsigned char kWill = 251;

} // namespace

void ClusterLineReader::reset() {
    m_line.clear();
    m_dropping = false;
    m_telnet = Telnet::Text;
}

bool ClusterLineReader::takeByte(unsigned char byte) {
    switch (m_telnet) {
    case Telnet::Text:
        if (byte == kIac) {
            m_telnet = Telnet::Command;
            return false;
        }
        break;
    case Telnet::Command:
        m_telnet = byte == kSubnegotiationBegin    ? Telnet::Subnegotiation
                   : byte >= kWill && byte != kIac ? Telnet::Option
                                                   : Telnet::Text;
        if (byte != kIac)
            return false;
        break;
    case Telnet::Option:
        m_telnet = Telnet::Text;
        return false;
    case Telnet::Subnegotiation:
        // A line end closes a subnegotiation that never ended, so that stray bytes cannot
        // swallow the lines after them.
        if (byte == '\n')
            m_telnet = Telnet::Text;
        else if (byte == kIac)
            m_telnet = Telnet::SubnegotiationIac;
        if (byte != '\n')
            return false;
        break;
    case Telnet::SubnegotiationIac:
        m_telnet = byte == kSubnegotiationEnd ? Telnet::Text : Telnet::Subnegotiation;
        return false;
    }
    if (byte != '\n')
        append(char(byte));
    return true;
}

void ClusterLineReader::append(char c) {
    if (m_dropping)
        return;
    if (m_line.size() >= m_maxLength) {
        m_line.clear();
        m_dropping = true;
        ++m_droppedLines;
        return;
    }
    m_line.push_back(c);
}
