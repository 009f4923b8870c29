// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/HelpTopic.h"

#include "core/QuorvelError.h"
#include "forms/AppState.h"
#include "forms/desktop/HelpViewer.h"
#include "forms/desktop/UserDialogs.h"

#include <QFileInfo>
#include <QShortcut>

HelpViewer* showHelpTopic(QWidget* window, const AppState& state, UserDialogs& dialogs,
                          const QString& topic) {
    const QString fileName = state.paths.helpPath();
    if (!QFileInfo::exists(fileName)) {
        dialogs.showError(QuorvelError::missingFile(fileName).userText());
        return nullptr;
    }
    auto* viewer = window->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(window);
    viewer->showFile(fileName, topic);
    return viewer;
}

void addHelpKey(QWidget* window, const AppState& state, UserDialogs& dialogs,
                const QString& topic) {
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    // Only while the focus is in this very window: the entry and search dialogs are tool
    // windows, whose keys would otherwise go to the band list's own F1.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, &state, &dialogs, topic] {
        showHelpTopic(window, state, dialogs, topic);
    });
}
