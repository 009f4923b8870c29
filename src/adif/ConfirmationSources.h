// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Where a contact's confirmation comes from: the ADIF field that says it was received.
enum class ConfirmationSource { Qsl, Lotw, Eqsl };

inline constexpr std::array<ConfirmationSource, 3> kAllConfirmationSources{
    ConfirmationSource::Qsl, ConfirmationSource::Lotw, ConfirmationSource::Eqsl};

// "qsl", "lotw", "eqsl": the names on the command line, in the JSON summary and in the store.
std::string_view confirmationSourceName(ConfirmationSource source);
// "QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD"
std::string_view confirmationFieldName(ConfirmationSource source);

// A set of confirmation sources: the ones the user counts, or the ones a record is confirmed
// by. A contact counts when the two sets share a source; a choice of what counts must name at
// least one, or nothing could ever count.
class ConfirmationSources {
public:
    constexpr ConfirmationSources() = default;
    constexpr ConfirmationSources(std::initializer_list<ConfirmationSource> sources) {
        for (const ConfirmationSource source : sources)
            set(source);
    }

    constexpr bool has(ConfirmationSource source) const { return (m_bits & bit(source)) != 0; }
    constexpr void set(ConfirmationSource source, bool on = true) {
        m_bits = on ? std::uint8_t(m_bits | bit(source)) : std::uint8_t(m_bits & ~bit(source));
    }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr bool shares(ConfirmationSources other) const { return (m_bits & other.m_bits) != 0; }
    constexpr ConfirmationSources with(ConfirmationSource source) const {
        ConfirmationSources more = *this;
        more.set(source);
        return more;
    }
    // One flag per source, in the order of ConfirmationSource.
    constexpr std::array<bool, 3> flags() const {
        return {has(ConfirmationSource::Qsl), has(ConfirmationSource::Lotw),
                has(ConfirmationSource::Eqsl)};
    }

    // The at-least-one rule of a choice of what counts.
    constexpr bool isChoice() const { return !empty(); }
    // Throws QuorvelError with noSourceChosenText() when the set is no choice.
    void requireChoice() const;

    constexpr bool operator==(const ConfirmationSources&) const = default;

private:
    static constexpr std::uint8_t bit(ConfirmationSource source) {
        return std::uint8_t(1U << unsigned(source));
    }
    std::uint8_t m_bits = 0;
};

// What the user is told when no source is chosen.
QString noSourceChosenText();
