#include "forms/AppState.h"

QString AppState::programFile(const char* name) const {
    return paths.file(name);
}
