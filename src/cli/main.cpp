// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"
#include "cli/CliFailure.h"
#include "cli/CliOutput.h"
#include "cli/ConsoleText.h"
#include "commandline/CommandLineHelp.h"
#include "commandline/HelpText.h"
#include "core/ProgramInfo.h"
#include "core/ProgramPaths.h"
#include "core/QuorvelError.h"
#include "core/TemplateCheck.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <string_view>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const CliCommandEntry* findCommand(const QString& name) {
    for (const CliCommandEntry& command : cliCommands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

bool isHelpOption(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
           argument == QLatin1String("-help");
}

// Asked for JSON anywhere on the line, so that even a line that cannot be parsed fails
// as JSON.
bool wantsJson(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--json") || argument == QLatin1String("-json"))
            return true;
    }
    return false;
}

// Prints a failure: one sentence on stderr and, when JSON was asked for, the same as an
// object on stdout; the usage follows a wrong command line.
class FailureReport {
public:
    FailureReport(QTextStream& out, QTextStream& err, bool json)
        : m_out(out), m_err(err), m_json(json) {}

    int operator()(const QString& text, int status, const QString& usage = {}) const {
        const QString sentence = failureSentence(text);
        m_err << "quorvel-cli: " << sentence << "\n";
        if (!usage.isEmpty())
            m_err << usage;
        if (m_json)
            writeJson(m_out, {{"error", sentence}, {"exit", status}});
        return status;
    }

private:
    QTextStream& m_out;
    QTextStream& m_err;
    bool m_json;
};

QString shortUsage() {
    return QStringLiteral("Użycie: quorvel-cli [--home DIR] COMMAND [ARGS]\n"
                          "Pomoc: quorvel-cli --help albo quorvel-cli COMMAND --help\n");
}

QString commandUsage(const CommandHelp& command) {
    return QStringLiteral("Użycie: quorvel-cli [--home DIR] %1\nPomoc: quorvel-cli %2 --help\n")
        .arg(commandSynopsis(cliProgramHelp(), command), QString::fromLatin1(command.name));
}

int run(QStringList arguments, QTextStream& out, QTextStream& err) {
    const FailureReport fail(out, err, wantsJson(arguments));
    QString home;
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1Char('-'))) {
        const QString option = arguments.takeFirst();
        if (isHelpOption(option)) {
            out << programHelpText(cliProgramHelp());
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
        else if (option == QLatin1String("--home"))
            return fail(QStringLiteral("Opcja --home wymaga wartości DIR."), kExitUsage,
                        shortUsage());
        else
            return fail(QStringLiteral("Nieznana opcja %1.").arg(option), kExitUsage, shortUsage());
    }
    if (arguments.isEmpty())
        return fail(QStringLiteral("Nie podano polecenia."), kExitUsage, shortUsage());
    const QString name = arguments.takeFirst();
    const CliCommandEntry* command = findCommand(name);
    const CommandHelp* help = findCommandHelp(cliProgramHelp(), name);
    if (command == nullptr || help == nullptr)
        return fail(QStringLiteral("Nieznane polecenie %1.").arg(name), kExitUsage, shortUsage());
    if (std::any_of(arguments.begin(), arguments.end(), isHelpOption)) {
        out << commandHelpText(cliProgramHelp(), *help);
        return 0;
    }
    CliContext context{resolveProgramPaths(home), out, err};
    try {
        // Every command works with logs made from the template: a damaged one is refused
        // before anything is read or written. A missing one is reported by what needs it.
        if (QFileInfo::exists(context.paths.templatePath()))
            checkTemplate(context.paths.templatePath());
        return command->run(context, arguments);
    } catch (const CliUsageError& error) {
        return fail(QString::fromStdString(error.what()), kExitUsage, commandUsage(*help));
    } catch (const QuorvelError& error) {
        return fail(error.userText(), kExitFailure);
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
        // The tool never shows a window: on Linux it draws off screen unless told otherwise (no
        // display is needed). Windows' own platform needs no display and has the system's fonts,
        // which the off-screen one there would not find.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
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
    useUtf8Console();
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
