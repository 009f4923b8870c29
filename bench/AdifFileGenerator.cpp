// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdifFileGenerator.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t N> const T& pick(const std::array<T, N>& items) {
        return items[size_t(below(int(N)))];
    }

private:
    std::uint64_t m_state;
};

struct Entity {
    int dxcc;
    int zone;
    int ituZone;
    std::string_view callPrefix;
    std::string_view country;
};

constexpr std::array<Entity, 44> kEntities{{
    {230, 14, 28, "DL", "Fed. Rep. of Germany"},
    {291, 5, 8, "K", "United States"},
    {503, 15, 28, "OK", "Czech Republic"},
    {339, 25, 45, "JA", "Japan"},
    {150, 30, 59, "VK", "Australia"},
    {462, 38, 57, "ZS", "South Africa"},
    {108, 11, 15, "PY", "Brazil"},
    {100, 13, 14, "LU", "Argentina"},
    {15, 17, 30, "UA9", "Asiatic Russia"},
    {54, 16, 29, "UA", "European Russia"},
    {29, 33, 36, "EA8", "Canary Islands"},
    {281, 14, 37, "EA", "Spain"},
    {336, 20, 39, "4X", "Israel"},
    {1, 5, 9, "VE", "Canada"},
    {223, 14, 27, "G", "England"},
    {287, 14, 28, "HB", "Switzerland"},
    {245, 14, 27, "EI", "Ireland"},
    {327, 28, 54, "YB", "Indonesia"},
    {112, 12, 14, "CE", "Chile"},
    {242, 40, 17, "TF", "Iceland"},
    {269, 15, 28, "SP", "Poland"},
    {248, 15, 28, "I", "Italy"},
    {227, 14, 27, "F", "France"},
    {263, 14, 27, "PA", "Netherlands"},
    {209, 14, 27, "ON", "Belgium"},
    {206, 15, 28, "OE", "Austria"},
    {284, 14, 18, "SM", "Sweden"},
    {266, 14, 18, "LA", "Norway"},
    {221, 14, 18, "OZ", "Denmark"},
    {224, 15, 18, "OH", "Finland"},
    {497, 15, 28, "9A", "Croatia"},
    {499, 15, 28, "S5", "Slovenia"},
    {239, 15, 28, "HA", "Hungary"},
    {275, 20, 28, "YO", "Romania"},
    {212, 20, 28, "LZ", "Bulgaria"},
    {236, 20, 28, "SV", "Greece"},
    {390, 20, 39, "TA", "Turkey"},
    {318, 24, 44, "BY", "China"},
    {137, 25, 44, "HL", "Republic of Korea"},
    {170, 32, 60, "ZL", "New Zealand"},
    {50, 6, 10, "XE", "Mexico"},
    {116, 9, 12, "HK", "Colombia"},
    {136, 10, 12, "OA", "Peru"},
    {446, 33, 37, "CN", "Morocco"},
}};

struct BandInfo {
    std::string_view name; // lower case; the generator mixes the case
    std::string_view frequency;
    bool contest;
};

constexpr std::array<BandInfo, 16> kBands{{
    {"80m", "3.525", true},
    {"40m", "7.025", true},
    {"20m", "14.025", true},
    {"15m", "21.025", true},
    {"10m", "28.025", true},
    {"80m", "3.780", true},
    {"40m", "7.150", true},
    {"20m", "14.205", true},
    {"15m", "21.300", true},
    {"160m", "1.830", false},
    {"30m", "10.120", false},
    {"17m", "18.080", false},
    {"12m", "24.900", false},
    {"6m", "50.150", false},
    {"2m", "144.300", false},
    {"70cm", "432.200", false},
}};
constexpr std::array<BandInfo, 2> kRareBands{
    {{"1.25m", "222.100", false}, {"23cm", "1296.200", false}}};

constexpr std::array<std::string_view, 6> kModes{"SSB", "CW", "FT8", "RTTY", "FM", "FT4"};
// Windows-1250: Łukasz, Paweł, Józef, Wojciech, Michał, Grzegorz, Jarosław, Zbigniew
constexpr std::array<std::string_view, 8> kNames{"\xA3ukasz",
                                                 "Pawe\xB3",
                                                 "J\xF3zef",
                                                 "Wojciech",
                                                 "Micha\xB3",
                                                 "Grzegorz",
                                                 "Jaros\xB3"
                                                 "aw",
                                                 "Zbigniew"};
// Kraków, Gdańsk, Zielona Góra, Bielsko-Biała, Łódź, Poznań
constexpr std::array<std::string_view, 6> kPlaces{"Krak\xF3w",
                                                  "Gda\xF1sk",
                                                  "Zielona G\xF3ra",
                                                  "Bielsko-Bia\xB3"
                                                  "a",
                                                  "\xA3\xF3"
                                                  "d\x9F",
                                                  "Pozna\xF1"};
constexpr std::array<std::string_view, 6> kComments{"TNX <5W> QRP",
                                                    "pse QSL via buro",
                                                    "a<b test",
                                                    "73 de <SP3QRV>",
                                                    "n\xB3"
                                                    "adna pogoda",
                                                    "loop < 10m"};
constexpr std::array<std::string_view, 3> kQslReceived{"Y", "N", "R"};

class RecordWriter {
public:
    RecordWriter(std::string& out, Random& random, bool multiLine)
        : m_out(out), m_random(random), m_multiLine(multiLine) {}

    void field(std::string_view name, std::string_view value, std::string_view type = {}) {
        if (m_multiLine && m_fields > 0 && m_random.chance(25))
            m_out += "\r\n";
        else if (m_fields > 0)
            m_out += ' ';
        m_out += '<';
        m_out += name;
        m_out += ':';
        m_out += std::to_string(value.size());
        if (!type.empty()) {
            m_out += ':';
            m_out += type;
        }
        m_out += '>';
        m_out += value;
        ++m_fields;
    }

private:
    std::string& m_out;
    Random& m_random;
    bool m_multiLine;
    int m_fields = 0;
};

std::string mixedCase(std::string_view text, Random& random) {
    std::string result(text);
    if (random.chance(50))
        for (char& c : result)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
    return result;
}

std::string twoDigits(int n) {
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

std::string callSign(const Entity& entity, Random& random) {
    std::string call(entity.callPrefix);
    if (call.back() < '0' || call.back() > '9')
        call += char('0' + random.below(10));
    const int letters = 2 + random.below(2);
    for (int i = 0; i < letters; ++i)
        call += char('A' + random.below(26));
    if (random.chance(3))
        call += "/P";
    return call;
}

void writeRecord(std::string& out, Random& random, const AdifFileOptions& options) {
    const Entity& entity = random.pick(kEntities);
    const BandInfo& band = options.allErrors  ? kBands[size_t(random.below(5))]
                           : random.chance(2) ? random.pick(kRareBands)
                                              : random.pick(kBands);
    const bool multiLine = !options.oneLine && random.chance(3);
    RecordWriter record(out, random, multiLine);

    const std::string date = "20" + twoDigits(10 + random.below(15)) +
                             twoDigits(1 + random.below(12)) + twoDigits(1 + random.below(28));
    const std::string time =
        twoDigits(random.below(24)) + twoDigits(random.below(60)) + twoDigits(random.below(60));
    const std::string_view mode = random.pick(kModes);

    record.field("CALL", callSign(entity, random));
    record.field("QSO_DATE", date, random.chance(30) ? "D" : "");
    record.field("TIME_ON", time);
    record.field("TIME_OFF", time);
    record.field("BAND", mixedCase(band.name, random));
    if (random.chance(10))
        record.field("BAND_RX", mixedCase(band.name, random));
    record.field("FREQ", band.frequency, random.chance(30) ? "N" : "");
    record.field("MODE", mode);
    if (mode == "SSB" && random.chance(50))
        record.field("SUBMODE", random.chance(50) ? "USB" : "LSB");
    record.field("RST_SENT", mode == "CW" || mode == "RTTY" ? "599" : "59");
    record.field("RST_RCVD", mode == "CW" || mode == "RTTY" ? "579" : "57");
    if (options.allErrors)
        record.field("DXCC", "999");
    else if (!random.chance(1) && !options.withoutEntityAndZone)
        record.field("DXCC", std::to_string(entity.dxcc));
    if (!random.chance(1) && !options.withoutEntityAndZone)
        record.field("CQZ", std::to_string(entity.zone));
    if (random.chance(60))
        record.field("ITUZ", std::to_string(entity.ituZone));
    record.field("COUNTRY", entity.country);
    if (random.chance(30))
        record.field("NAME", random.pick(kNames));
    if (random.chance(20))
        record.field("QTH", random.pick(kPlaces));
    if (random.chance(40)) {
        std::string grid;
        grid += char('A' + random.below(18));
        grid += char('A' + random.below(18));
        grid += char('0' + random.below(10));
        grid += char('0' + random.below(10));
        record.field("GRIDSQUARE", grid);
    }
    record.field("QSL_SENT", random.chance(70) ? "Y" : "N");
    if (options.allErrors)
        record.field("QSL_RCVD", "Y");
    else if (!random.chance(20))
        record.field("QSL_RCVD", random.pick(kQslReceived));
    if (random.chance(50))
        record.field("LOTW_QSL_RCVD", random.chance(50) ? "Y" : "N");
    if (random.chance(20))
        record.field("EQSL_QSL_RCVD", random.chance(50) ? "Y" : "N");
    record.field("MY_DXCC", "269");
    record.field("STATION_CALLSIGN", "SP3QRV");
    record.field("TX_PWR", random.chance(50) ? "100" : "5", "N");
    if (random.chance(15))
        record.field("COMMENT", random.pick(kComments));
    out += options.oneLine ? "<EOR>" : " <EOR>\r\n";
}

} // namespace

long long writeAdifFile(std::ostream& out, const AdifFileOptions& options) {
    Random random(options.seed);
    std::string chunk =
        "ADIF export of the station log SP3QRV\r\n<ADIF_VER:5>3.1.4\r\n<PROGRAMID:10>"
        "StationLog\r\n<PROGRAMVERSION:3>2.7\r\n<CREATED_TIMESTAMP:15>20250301 101500\r\n<EOH>"
        "\r\n\r\n";
    long long written = 0;
    for (long long i = 0; i < options.records; ++i) {
        writeRecord(chunk, random, options);
        if (chunk.size() >= (1u << 20)) {
            out.write(chunk.data(), std::streamsize(chunk.size()));
            written += (long long)chunk.size();
            chunk.clear();
        }
    }
    if (options.oneLine)
        chunk += "\r\n";
    out.write(chunk.data(), std::streamsize(chunk.size()));
    written += (long long)chunk.size();
    return written;
}
