// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"
#include "countryfile/CallKeyTable.h"

#include <QIODevice>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The country file cty.csv (from country-files.com, shipped by the Debian package
// hamradio-files): one line per entity, "primary prefix,name,DXCC,continent,CQ zone,ITU zone,
// latitude,longitude,time offset,aliases;" where the aliases are prefixes and "=CALL" exact
// calls, each optionally followed by "(nn)" (another CQ zone), "[nn]" (another ITU zone) and
// other overrides in <>, {} and ~~.
class CountryFile {
public:
    static CountryFile parse(QIODevice& device, const QString& fileNameForErrors);
    // A missing or unreadable file, or one without any entity, throws QuorvelError.
    static CountryFile load(const QString& fileName);

    const CallLocation* exactCall(std::string_view call) const;
    // The entry of the longest prefix that `call` begins with, or null.
    const CallLocation* longestPrefix(std::string_view call) const;
    size_t entryCount() const { return m_exact.size() + m_prefixes.size(); }
    // Every CQ zone the file places some call of the entity in, ascending: one for most
    // entities, several for those that span zones (United States, Canada, Australia, ...).
    std::vector<int> entityZones(int dxcc) const;

private:
    CallKeyTable m_exact;
    CallKeyTable m_prefixes;
    std::unordered_map<int, std::vector<int>> m_entityZones;
};

inline constexpr const char* kCountryFileName = "cty.csv";
inline constexpr const char* kSystemCountryFile = "/usr/share/hamradio-files/cty.csv";

// What the call-sign lookup says when findCountryFile finds no file.
QString countryFileMissingText();

// The country file to use: the one the user named, else a copy in the program directory,
// else the one of the hamradio-files package. Empty when there is none.
QString findCountryFile(const QString& namedFile, const ProgramPaths& paths,
                        const QString& systemFile = QLatin1String(kSystemCountryFile));

// The country file findCountryFile finds, for a user of the lookup: none throws QuorvelError
// with countryFileMissingText().
QString requireCountryFile(const QString& namedFile, const ProgramPaths& paths,
                           const QString& systemFile = QLatin1String(kSystemCountryFile));
