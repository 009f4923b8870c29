// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/CommandLineHelp.h"
#include "manpage/ManPage.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

// Writes the manual pages of both programs at build time:
//   quorvel-manpage DIR DATE
// gives DIR/quorvel.1 and DIR/quorvel-cli.1.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    // The program's own name counts as the first argument, hence three. Wrong usage exits with 2,
    // a file error with 1.
    if (arguments.size() != 3) {
        err << "Użycie: quorvel-manpage DIR DATE\n";
        return 2;
    }
    // The first failure ends the run, and a page already committed stays in place.
    for (const ProgramHelp* program : {&desktopProgramHelp(), &cliProgramHelp()}) {
        QSaveFile file(arguments.at(1) + QLatin1Char('/') + QString::fromUtf8(program->name) +
                       QStringLiteral(".1"));
        if (!file.open(QIODevice::WriteOnly)) {
            err << "quorvel-manpage: " << file.errorString() << "\n";
            return 1;
        }
        // The result of write() needs no check here: QSaveFile remembers a write error and
        // commit() then fails. Until the commit, an existing page under that name is left
        // untouched.
        file.write(manPage(*program, QStringLiteral(QUORVEL_VERSION), arguments.at(2)).toUtf8());
        if (!file.commit()) {
            err << "quorvel-manpage: " << file.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}
