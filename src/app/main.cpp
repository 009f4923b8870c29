#include "forms/PolishQtTranslation.h"
#include "forms/Program.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

struct ProgramOptions {
    QCommandLineParser parser;
    QCommandLineOption home{QStringLiteral("home"),
                            QStringLiteral("Katalog programu (wzorzec, ustawienia, pomoc, lista "
                                           "błędów)."),
                            QStringLiteral("DIR")};

    ProgramOptions() {
        parser.setApplicationDescription(QStringLiteral("Quorvel: punktacja zawodów DX"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(home);
        parser.addPositionalArgument(QStringLiteral("PLIK"),
                                     QStringLiteral("Dziennik do otwarcia zamiast ostatniego."),
                                     QStringLiteral("[PLIK]"));
    }
};

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    // --help and --version answer before the application object, which needs a display.
    {
        ProgramOptions early;
        // Qt's own options (-platform, -style …) are not known yet: only these two matter.
        (void)early.parser.parse(argumentList(argc, argv));
        if (early.parser.isSet(QStringLiteral("help")))
            early.parser.showHelp(0);
        if (early.parser.isSet(QStringLiteral("version")))
            early.parser.showVersion();
    }

    QApplication app(argc, argv);
    installPolishQtTranslation(&app);

    ProgramOptions options;
    options.parser.process(app);

    QuorvelProgram program(options.parser.value(options.home));
    const QStringList files = options.parser.positionalArguments();
    if (!files.isEmpty() && !program.mainWindow().startupAskedToEnd())
        program.mainWindow().openNamedLog(files.constFirst());
    program.start();
    return QApplication::exec();
}
