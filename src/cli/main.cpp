#include "cli/CliCommands.h"
#include "core/ProgramInfo.h"
#include "core/ProgramPaths.h"
#include "core/QuorvelError.h"
#include "core/TemplateCheck.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void printUsage(QTextStream& stream) {
    stream << "Usage: quorvel-cli [--home DIR] COMMAND ARGS...\n"
              "       quorvel-cli --help | --version\n\nCommands:\n";
    for (const CliCommandEntry& command : cliCommands())
        stream << "  " << command.synopsis << "\n";
    stream << "\n--home DIR  the program directory (log template, error list); default: the\n"
              "            executable's directory when it holds the template, else the\n"
              "            installed share/quorvel with the error list in ~/.local/share/quorvel\n";
}

const CliCommandEntry* findCommand(const QString& name) {
    for (const CliCommandEntry& command : cliCommands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

int usageError(QTextStream& err, const QString& message) {
    err << "quorvel-cli: " << message << "\n";
    printUsage(err);
    return kExitUsage;
}

int run(QStringList arguments, QTextStream& out, QTextStream& err) {
    QString home;
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1Char('-'))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            printUsage(out);
            return 0;
        }
        if (option == QLatin1String("--version")) {
            out << "quorvel-cli " << programVersion() << "\n";
            return 0;
        }
        if (option == QLatin1String("--home") && !arguments.isEmpty())
            home = arguments.takeFirst();
        else if (option.startsWith(QLatin1String("--home=")))
            home = option.mid(7);
        else
            return usageError(err, QStringLiteral("unknown option %1").arg(option));
    }
    if (arguments.isEmpty())
        return usageError(err, QStringLiteral("no command given"));
    const QString name = arguments.takeFirst();
    const CliCommandEntry* command = findCommand(name);
    if (command == nullptr)
        return usageError(err, QStringLiteral("unknown command %1").arg(name));
    CliContext context{resolveProgramPaths(home), out, err};
    try {
        // Every command works with logs made from the template: a damaged one is refused
        // before anything is read or written. A missing one is reported by what needs it.
        if (QFileInfo::exists(context.paths.templatePath()))
            checkTemplate(context.paths.templatePath());
        return command->run(context, arguments);
    } catch (const CliUsageError& error) {
        return usageError(err, QString::fromStdString(error.what()));
    } catch (const QuorvelError& error) {
        err << "quorvel-cli: "
            << QString(error.userText()).replace(QLatin1Char('\n'), QLatin1String(": ")) << "\n";
        return kExitFailure;
    }
}

// Only printing draws text, which needs the fonts of a GUI application.
bool commandDrawsText(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--home")
            ++i;
        else if (!argument.starts_with('-'))
            return argument == "print";
    }
    return false;
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    if (!commandDrawsText(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // The tool never shows a window: it draws off screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The tool's own output is its one line on stderr: Qt's notes about the session it runs in
// (such as a missing XDG_RUNTIME_DIR when printing) are not for its users. Critical
// messages still go through.
void dropLibraryChatter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(dropLibraryChatter);
    const auto app = makeApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = run(arguments, out, err);
    out.flush();
    err.flush();
    return status;
}
