// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <vector>

// The one description of both programs' command lines. The parsers are built from it, the
// --help texts are printed from it and the manual pages are generated from it at build time,
// so none of the three can say something the others do not. An option of a command is one
// line in its command's list.

struct OptionHelp {
    const char* name;        // the long name without the dashes
    const char* valueName;   // nullptr for a switch
    const char* description; // Polish, one sentence without the final full stop
};

struct ArgumentHelp {
    const char* name;
    const char* description;
};

struct CommandHelp {
    const char* name;
    std::vector<ArgumentHelp> arguments;
    const char* summary;              // what the command does, one sentence
    std::vector<OptionHelp> options;  // the command's own options
    std::vector<const char*> details; // further paragraphs of the manual page
};

struct ProgramHelp {
    const char* name;
    const char* summary;           // the manual page's NAME line
    const char* description;       // the first paragraph of --help and of the page
    const char* argumentsSynopsis; // what follows the program's options in the synopsis
    std::vector<ArgumentHelp> arguments;
    std::vector<OptionHelp> options;       // options before the command
    std::vector<OptionHelp> commonOptions; // options every command takes
    std::vector<CommandHelp> commands;
    std::vector<const char*> exitStatus; // one paragraph per status
    std::vector<const char*> files;      // paragraphs of the FILES section
    std::vector<const char*> seeAlso;    // other manual pages, "name(section)"
};

const ProgramHelp& desktopProgramHelp();
const ProgramHelp& cliProgramHelp();

// The command of `program` called `name`, or nullptr.
const CommandHelp* findCommandHelp(const ProgramHelp& program, const QString& name);
// The option of `command` (or one every command takes) called `name`, or nullptr.
const OptionHelp* findCommandOption(const ProgramHelp& program, const CommandHelp& command,
                                    const QString& name);

// Declares `options` to Qt's parser: a switch, or an option with a value.
void addOptions(QCommandLineParser& parser, const std::vector<OptionHelp>& options);
