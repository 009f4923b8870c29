// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/CommandLineHelp.h"
#include "commandline/HelpText.h"
#include "forms/Program.h"
#include "forms/desktop/PolishQtTranslation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <string_view>

namespace {

constexpr int kExitUsage = 2;

// --help and --version answer before the application exists, so they need no display.
bool answeredWithoutWindow(int argc, char* argv[], QTextStream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            out << programHelpText(desktopProgramHelp());
            return true;
        }
        if (argument == "--version") {
            out << "quorvel " << QUORVEL_VERSION << "\n";
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QTextStream out(stdout);
    if (answeredWithoutWindow(argc, argv, out))
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Qt's own file, print, page and font dialogs in Polish, as the rest of the program.
    installPolishQtTranslation(&app);

    // QApplication has taken its own options (-platform, -style, ...) off the line.
    QCommandLineParser parser;
    addOptions(parser, desktopProgramHelp().options);
    if (!parser.parse(QApplication::arguments()) || parser.positionalArguments().size() > 1) {
        const QStringList unknown = parser.unknownOptionNames();
        QTextStream err(stderr);
        err << "quorvel: "
            << (unknown.isEmpty() ? QStringLiteral("Błędny wiersz poleceń.")
                                  : QStringLiteral("Nieznana opcja %1.").arg(unknown.first()))
            << "\nPomoc: quorvel --help\n";
        return kExitUsage;
    }

    QuorvelProgram program(parser.value(QStringLiteral("home")),
                           parser.positionalArguments().value(0));
    program.start();
    return QApplication::exec();
}
