/*
 * Resolves a program file's name against the directory in programDir.
 */
#include "core/AppState.h"

#include "core/ProgramInfo.h"

QString AppState::programFile(const char* name) const {
    return programFilePath(programDir, name);
}
