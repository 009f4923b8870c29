// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// A parameterised test's name from its row's own description, so that the name stays the
// same from build to build: every run of characters other than ASCII letters and digits
// becomes one underscore ("worked and verified" -> "worked_and_verified").
inline std::string caseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::string("empty") : name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for rows that carry their description in
// `field`.
template <class Row, class Field> auto namedBy(Field Row::*field) {
    return [field](const testing::TestParamInfo<Row>& info) { return caseName(info.param.*field); };
}
