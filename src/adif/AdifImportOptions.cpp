// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImportOptions.h"

std::string_view confirmationSourceName(ConfirmationSource source) {
    constexpr std::array<std::string_view, 3> names{"qsl", "lotw", "eqsl"};
    return names[size_t(source)];
}

std::string_view confirmationFieldName(ConfirmationSource source) {
    constexpr std::array<std::string_view, 3> names{"QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD"};
    return names[size_t(source)];
}

std::optional<std::array<bool, 3>> parseConfirmationList(const QString& list) {
    std::array<bool, 3> chosen{};
    bool any = false;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.trimmed().toLower();
        bool known = false;
        for (const ConfirmationSource source : kAllConfirmationSources) {
            const std::string_view sourceName = confirmationSourceName(source);
            if (name == QLatin1String(sourceName.data(), qsizetype(sourceName.size()))) {
                chosen[size_t(source)] = known = any = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    if (!any)
        return std::nullopt;
    return chosen;
}

QString confirmationListText(const std::array<bool, 3>& confirmedBy) {
    QStringList names;
    for (const ConfirmationSource source : kAllConfirmationSources)
        if (confirmedBy[size_t(source)]) {
            const std::string_view name = confirmationSourceName(source);
            names << QLatin1String(name.data(), qsizetype(name.size()));
        }
    return names.join(QLatin1Char(','));
}
