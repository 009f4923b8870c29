#include "bandlist/BandListStatusHint.h"

std::optional<std::string> bandListStatusHint(int x) {
    if (x < 50)
        return "Liczba wszystkich podmiot\xF3w/liczba wszystkich podmiot\xF3w "
               "\xB3\xB9"
               "cznie z Deleted";
    if (x > 50 && x < 100)
        return "Liczba zweryfikowanych podmiot\xF3w/liczba zweryfikowanych podmiot\xF3w "
               "\xB3\xB9"
               "cznie z Deleted";
    if (x > 100 && x < 150)
        return "Liczba podmiot\xF3w do weryfikacji/liczba podmiot\xF3w do weryfikacji "
               "\xB3\xB9"
               "cznie z Deleted";
    if (x > 150)
        return std::string();
    return std::nullopt;
}
