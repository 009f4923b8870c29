// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/EntityKeys.h"
#include "core/LogFile.h"

#include <QString>

// A fresh log from the delivered template and the rows its entity numbers name: what an
// import fills.
struct ImportFixture {
    LogTable table;
    EntityRowTable rows{};
};

inline ImportFixture loadImportFixture() {
    ImportFixture fixture;
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    fixture.table = LoadLog(templatePath, templatePath).table;
    fixture.rows = entityRows(LoadEntityKeys(templatePath), fixture.table);
    return fixture;
}
