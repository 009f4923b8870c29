// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliContext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <string_view>

// Every JSON object quorvel-cli prints carries the program's "version".
void writeJson(QTextStream& out, QJsonObject object,
               QJsonDocument::JsonFormat format = QJsonDocument::Compact);

// A name of the program's own ("20m", "lotw", "ready": ASCII) as a JSON or table text.
QString nameText(std::string_view name);

// "-" names the standard output in place of an output file.
bool isStandardOutput(const QString& fileName);

// Writes `bytes` to the file atomically, or unchanged to the standard output for "-".
void writeOutput(CliContext& context, const QString& fileName, const std::string& bytes);

// The success line of a command that wrote OUT: nothing when OUT was the standard output.
void reportWritten(CliContext& context, const QString& fileName, const QString& line);
