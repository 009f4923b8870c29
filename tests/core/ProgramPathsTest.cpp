// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramPaths.h"
#include "common/TestFiles.h"
#include "core/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets an environment variable for the lifetime of the object, then puts the old value back.
class ScopedEnv {
public:
    // A variable that was not set leaves m_old empty, which is different from one set to an empty
    // text. The destructor relies on this to remove the variable instead of leaving it there
    // empty.
    ScopedEnv(const char* name, const std::optional<QString>& value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name))
            m_old = qEnvironmentVariable(name);
        set(value);
    }
    ~ScopedEnv() { set(m_old); }
    // A copy would put the old value back a second time, possibly after another object had changed
    // the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<QString>& value) {
        if (value)
            qputenv(m_name, value->toLocal8Bit());
        else
            qunsetenv(m_name);
    }
    // The pointer is kept, not the text, so the name must outlive the object. The string literals
    // used here do.
    const char* m_name;
    std::optional<QString> m_old;
};

// A scratch machine: an install prefix with bin/ and share/quorvel/, a user's home, XDG
// config and data homes and a folder for --home, all under one temporary directory.
class ProgramPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        for (const char* dir : {"prefix/bin", "prefix/share/quorvel", "home", "elsewhere"})
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QLatin1String(dir)));
#ifdef Q_OS_WIN
        // Windows has no XDG variables: the user's application data folder is Qt's test one.
        QStandardPaths::setTestModeEnabled(true);
        // Qt's test folder lies outside m_root and outlives a run, so files left there would look
        // like the user's own. It is emptied before and after each test.
        QDir(windowsUserFolder()).removeRecursively();
    }
    void TearDown() override {
        QDir(windowsUserFolder()).removeRecursively();
    }
    // The closing brace after the #endif ends this function on Windows and SetUp() elsewhere. Code
    // added between the two directives has to keep that balance.
    static QString windowsUserFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/quorvel");
#endif
    }

    // Cleaned because the tests compare paths as text: a doubled separator or a "./" would make
    // two names of one folder differ.
    QString path(const char* relative) const {
        return QDir::cleanPath(m_root.filePath(QLatin1String(relative)));
    }
    // The contents hardly matter for the layout; it is the presence of the template in a folder
    // that decides which one is chosen.
    void putTemplate(const char* dir) const {
        writeBytes(QDir(path(dir)).filePath(QLatin1String(kTemplateFileName)), "header\r\n");
    }
    // An empty option is passed on as an empty string, meaning that no --home was given. Running
    // it through path() would turn it into the root of the scratch machine.
    ProgramPaths resolve(const char* homeOption = "") const {
        const QString home = *homeOption ? path(homeOption) : QString();
        return resolveProgramPaths(home, path("prefix/bin"));
    }

    // Must stay the first member: the variables below are set from path(), which reads m_root
    // while the object is still being built. Members go in reverse order, so the environment is
    // put back before the folder is removed.
    QTemporaryDir m_root;
    ScopedEnv m_home{"HOME", path("home")};
    ScopedEnv m_config{"XDG_CONFIG_HOME", path("xdg-config")};
    ScopedEnv m_data{"XDG_DATA_HOME", path("xdg-data")};
};

enum class Where { Bin, Share, Elsewhere, XdgConfig, XdgData, WindowsUser };

struct LayoutCase {
    const char* name;
    bool templateBeside;  // bin/quorvel.csv
    bool templateInShare; // share/quorvel/quorvel.csv
    const char* homeOption;
    // The folders expected for the program's data, for the settings and for the files written for
    // the user. The values in the table follow this order.
    Where data, config, userData;
};

// The cases show the order of choice: --home comes before anything else, then a template beside
// the executable, then one in share/quorvel. With no template at all the executable's folder is
// used, as for a portable copy.
const LayoutCase kLayouts[] = {
    {"BuildTreeOrPortableFolder", true, false, "", Where::Bin, Where::Bin, Where::Bin},
    {"PortableWinsOverAnInstall", true, true, "", Where::Bin, Where::Bin, Where::Bin},
#ifdef Q_OS_WIN
    // An installed Windows program keeps all of its files in the user's application data.
    {"Installed", false, true, "", Where::WindowsUser, Where::WindowsUser, Where::WindowsUser},
#else
    {"Installed", false, true, "", Where::Share, Where::XdgConfig, Where::XdgData},
#endif
    {"NoTemplateAnywhereStaysBesideTheExecutable", false, false, "", Where::Bin, Where::Bin,
     Where::Bin},
    {"HomeOverridesAnInstall", false, true, "elsewhere", Where::Elsewhere, Where::Elsewhere,
     Where::Elsewhere},
    {"HomeOverridesAPortableFolder", true, false, "elsewhere", Where::Elsewhere, Where::Elsewhere,
     Where::Elsewhere},
};

class ProgramPathsLayout : public ProgramPathsTest,
                           public ::testing::WithParamInterface<LayoutCase> {
protected:
    QString dir(Where where) const {
        switch (where) {
        case Where::Bin:
            return path("prefix/bin");
        case Where::Share:
            return path("prefix/share/quorvel");
        case Where::Elsewhere:
            return path("elsewhere");
        case Where::XdgConfig:
            return path("xdg-config/quorvel");
        case Where::XdgData:
            return path("xdg-data/quorvel");
        // Off Windows no row of the table uses this value; it leaves the switch and gives an empty
        // path.
        case Where::WindowsUser:
#ifdef Q_OS_WIN
            return windowsUserFolder();
#else
            break;
#endif
        }
        return {};
    }
};

TEST_P(ProgramPathsLayout, PlacesEachKindOfFile) {
    const LayoutCase& c = GetParam();
    // The templates have to be in place before resolve() runs, since it looks for them to tell a
    // portable folder from an install.
    if (c.templateBeside)
        putTemplate("prefix/bin");
    if (c.templateInShare)
        putTemplate("prefix/share/quorvel");

    const ProgramPaths paths = resolve(c.homeOption);

    EXPECT_EQ(paths.dataDir, dir(c.data));
    EXPECT_EQ(paths.configDir, dir(c.config));
    EXPECT_EQ(paths.userDataDir, dir(c.userData));
    EXPECT_EQ(paths.templatePath(), dir(c.data) + QStringLiteral("/quorvel.csv"));
    EXPECT_EQ(paths.helpPath(), dir(c.data) + QStringLiteral("/quorvel.html"));
    EXPECT_EQ(paths.settingsPath(), dir(c.config) + QStringLiteral("/quorvel.ini"));
    EXPECT_EQ(paths.errorListPath(), dir(c.userData) + QStringLiteral("/bledy.txt"));
    // Portable means that everything sits in one folder. That covers --home and also an installed
    // Windows program, whose three folders are all the user's one.
    EXPECT_EQ(paths.isPortable(), c.config != Where::XdgConfig);
    // The user's directories exist for the first write, and only when they are used.
    EXPECT_EQ(QFileInfo(path("xdg-config/quorvel")).isDir(), c.config == Where::XdgConfig);
    EXPECT_EQ(QFileInfo(path("xdg-data/quorvel")).isDir(), c.userData == Where::XdgData);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramPathsLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef Q_OS_WIN
TEST_F(ProgramPathsTest, InstalledWithoutXdgVariablesUsesTheHomeDefaults) {
    putTemplate("prefix/share/quorvel");
    // Takes away the values set by the fixture for this test only. These objects end before the
    // fixture's members, so the variables return to the fixture's values first and then to the
    // ones from outside.
    ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv noData("XDG_DATA_HOME", std::nullopt);

    const ProgramPaths paths = resolve();

    EXPECT_EQ(paths.configDir, path("home/.config/quorvel"));
    EXPECT_EQ(paths.userDataDir, path("home/.local/share/quorvel"));
    EXPECT_TRUE(QFileInfo(paths.configDir).isDir());
    EXPECT_TRUE(QFileInfo(paths.userDataDir).isDir());
}
#endif

TEST_F(ProgramPathsTest, RelativeHomeOptionBecomesAbsolute) {
    const QString previous = QDir::currentPath();
    // The relative name is resolved against the current folder, which belongs to the whole
    // process. It is put back before the comparison, so a failed check does not leave the other
    // tests in a folder about to be deleted.
    ASSERT_TRUE(QDir::setCurrent(m_root.path()));
    const ProgramPaths paths = resolveProgramPaths(QStringLiteral("elsewhere"), path("prefix/bin"));
    QDir::setCurrent(previous);
    EXPECT_EQ(paths, ProgramPaths::portable(path("elsewhere")));
}

#ifdef Q_OS_WIN
// The install's files are copied into the user's folder at the start: the template only when
// the user has none (it is the user's own from then on), the read-only ones when newer.
TEST_F(ProgramPathsTest, InstalledOnWindowsSeedsTheUsersFolderAndKeepsTheUsersTemplate) {
    putTemplate("prefix/share/quorvel");
    writeBytes(path("prefix/share/quorvel/quorvel.html"), "help 1");
    const ProgramPaths first = resolve();
    const QString user = windowsUserFolder();
    EXPECT_EQ(first, ProgramPaths::portable(user));
    EXPECT_EQ(readBytes(user + "/quorvel.csv"), "header\r\n");
    EXPECT_EQ(readBytes(user + "/quorvel.html"), "help 1");

    // The user's template now differs from the installed one, so a copy over it would show in the
    // contents.
    writeBytes(user + "/quorvel.csv", "mine\r\n");
    writeBytes(path("prefix/share/quorvel/quorvel.csv"), "header 2\r\n");
    writeBytes(path("prefix/share/quorvel/quorvel.html"), "help 2");
    for (const char* file :
         {"prefix/share/quorvel/quorvel.csv", "prefix/share/quorvel/quorvel.html"}) {
        QFile newer(path(file));
        ASSERT_TRUE(newer.open(QIODevice::ReadWrite));
        // Two minutes ahead makes both installed files clearly newer than the copies made a moment
        // ago, even where file times are coarse. The template is then kept because it is the
        // user's, not because of its age.
        ASSERT_TRUE(newer.setFileTime(QDateTime::currentDateTime().addSecs(120),
                                      QFileDevice::FileModificationTime));
    }
    (void)resolve();
    // The help follows the install, the template does not.
    EXPECT_EQ(readBytes(user + "/quorvel.csv"), "mine\r\n");
    EXPECT_EQ(readBytes(user + "/quorvel.html"), "help 2");
}
#endif

// file() has to give the same place as the named methods. In an install the template and help are
// in the shared folder, the settings in the config home and the error list in the data home; on
// Windows all four are in the user's folder.
TEST_F(ProgramPathsTest, ProgramFilesAreRoutedByKind) {
    putTemplate("prefix/share/quorvel");
    const ProgramPaths paths = resolve();
#ifdef Q_OS_WIN
    const QString user = windowsUserFolder();
    for (const char* name :
         {kTemplateFileName, kHelpFileName, kSettingsFileName, kErrorListFileName})
        EXPECT_EQ(paths.file(name), user + u'/' + QLatin1String(name));
#else
    EXPECT_EQ(paths.templatePath(), path("prefix/share/quorvel/quorvel.csv"));
    EXPECT_EQ(paths.file(kHelpFileName), path("prefix/share/quorvel/quorvel.html"));
    EXPECT_EQ(paths.settingsPath(), path("xdg-config/quorvel/quorvel.ini"));
    EXPECT_EQ(paths.file(kSettingsFileName), paths.settingsPath());
    EXPECT_EQ(paths.file(kErrorListFileName), path("xdg-data/quorvel/bledy.txt"));
#endif
}

} // namespace
