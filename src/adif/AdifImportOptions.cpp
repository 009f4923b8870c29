// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImportOptions.h"

// Case, blanks around names and empty parts do not matter: " QSL,,lotw" chooses both sources. One
// unknown name refuses the whole list instead of being passed over.
std::optional<ConfirmationSources> parseConfirmationList(const QString& list) {
    ConfirmationSources chosen;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.trimmed().toLower();
        bool known = false;
        for (const ConfirmationSource source : kAllConfirmationSources) {
            const std::string_view sourceName = confirmationSourceName(source);
            if (name == QLatin1String(sourceName.data(), qsizetype(sourceName.size()))) {
                chosen.set(source);
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    // A list such as "," has no parts at all and gets here with nothing chosen.
    if (!chosen.isChoice())
        return std::nullopt;
    return chosen;
}

// The names come in the order of kAllConfirmationSources, whatever order they were typed in:
// "lotw,qsl" and "qsl,lotw" give the same text.
QString confirmationListText(ConfirmationSources confirmedBy) {
    QStringList names;
    for (const ConfirmationSource source : kAllConfirmationSources)
        if (confirmedBy.has(source)) {
            const std::string_view name = confirmationSourceName(source);
            names << QLatin1String(name.data(), qsizetype(name.size()));
        }
    return names.join(QLatin1Char(','));
}
