/*
 * Collects lines from a device until readTextLine reports that none is left.
 */
#include "FuzzInput.h"

#include "core/LogFile.h"

std::vector<std::string> splitLines(QIODevice& device) {
    std::vector<std::string> lines;
    std::string line;
    while (readTextLine(device, line))
        lines.push_back(line);
    return lines;
}
