// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class HelpViewer;
class UserDialogs;
struct AppState;

// Sections of the help document, by their anchors.
namespace HelpTopic {
inline const QString kMainWindow = QStringLiteral("glowne");
inline const QString kBandList = QStringLiteral("lista");
inline const QString kEntry = QStringLiteral("wprowadzanie");
inline const QString kSearch = QStringLiteral("szukanie");
inline const QString kImport = QStringLiteral("import");
inline const QString kVerification = QStringLiteral("weryfikacja");
inline const QString kChase = QStringLiteral("punkty");
inline const QString kFetch = QStringLiteral("pobieranie");
inline const QString kCluster = QStringLiteral("pasma");
} // namespace HelpTopic

// Opens the help document at `topic` in a help window of `window`, or says that the file is
// missing. The window owns its help window, so a modal window never blocks its own help.
HelpViewer* showHelpTopic(QWidget* window, const AppState& state, UserDialogs& dialogs,
                          const QString& topic);

// F1 in `window` opens the help at `topic`.
void addHelpKey(QWidget* window, const AppState& state, UserDialogs& dialogs, const QString& topic);
