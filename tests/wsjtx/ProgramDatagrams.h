// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wsjtx/DatagramBytes.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string_view>

// More datagrams of a session, field by field as the published format lists them, and the
// Highlight Callsign the program is expected to send back.
namespace datagrams {

inline QByteArray clear(uint32_t schema, std::string_view id = "WSJT-X") {
    return DatagramBytes().header(schema, 3, id).bytes();
}

inline QByteArray close(uint32_t schema, std::string_view id = "WSJT-X") {
    return DatagramBytes().header(schema, 6, id).bytes();
}

// WSJT-X's QSO Logged: time off 2026-12-18 12:35:00 UTC (Julian day 2461393).
inline QByteArray qsoLogged(uint32_t schema, std::string_view call, uint64_t txHz,
                            std::string_view id = "WSJT-X") {
    return DatagramBytes()
        .header(schema, 5, id)
        .utcDateTime(2461393, 45300000)
        .utf8(call)
        .utf8("")
        .u64(txHz)
        .utf8("FT8")
        .utf8("-12")
        .utf8("-08")
        .utf8("100")
        .utf8("")
        .utf8("")
        .utcDateTime(2461393, 45240000)
        .utf8("")
        .utf8("SP3XYZ")
        .utf8("JO82")
        .utf8("")
        .utf8("")
        .bytes();
}

inline QByteArray loggedAdif(uint32_t schema, std::string_view adif,
                             std::string_view id = "WSJT-X") {
    return DatagramBytes().header(schema, 12, id).utf8(adif).bytes();
}

struct Rgb {
    uint8_t red, green, blue;
};

// Highlight Callsign: the call, background and foreground QColor (colour model 1, RGB, with 16-bit
// channels c * 0x101, or colour model 0 for the invalid colour that clears), "highlight last".
inline QByteArray highlight(uint32_t schema, std::string_view call, std::optional<Rgb> background,
                            std::optional<Rgb> foreground, std::string_view id = "WSJT-X") {
    DatagramBytes bytes;
    bytes.header(schema, 13, id).utf8(call);
    for (const std::optional<Rgb>& colour : {background, foreground}) {
        if (colour)
            bytes.u8(1)
                .u16(0xffff)
                .u16(uint16_t(colour->red * 0x101))
                .u16(uint16_t(colour->green * 0x101))
                .u16(uint16_t(colour->blue * 0x101))
                .u16(0);
        else
            bytes.u8(0).u16(0xffff).u16(0).u16(0).u16(0).u16(0);
    }
    return bytes.boolean(false).bytes();
}

} // namespace datagrams
