#include "forms/Program.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorvel: punktacja zawodów DX"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption home(
        QStringLiteral("home"),
        QStringLiteral("Katalog programu (wzorzec, ustawienia, pomoc, lista błędów)."),
        QStringLiteral("DIR"));
    parser.addOption(home);
    parser.process(app);

    QuorvelProgram program(parser.value(home));
    program.start();
    return QApplication::exec();
}
