#include "adif/CallSign.h"

#include "adif/AdifValues.h"

std::string ExtractCallSign(std::string_view callValue) {
    std::string call;
    call.reserve(callValue.size());
    for (const char c : callValue) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || byte < 0x20 || byte == 0x7F)
            continue;
        call.push_back(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    }
    return std::string(trimAdifValue(call));
}
