// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program directory of its own holding the delivered template and the sample log as
// log.csv; the tool runs with it as its home.
class SampleLogCli : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), home("quorvel.csv")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), home("log.csv")));
    }
    QString home(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    CliResult run(QStringList arguments) const {
        return runCli(QStringList{QStringLiteral("--home"), m_home.path()} + arguments);
    }
    // What `score --json` says about log.csv under the filter.
    QJsonObject score(const char* filter) const {
        const CliResult result = run({"score", home("log.csv"), "--filter", filter, "--json"});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8()).object();
    }

    QTemporaryDir m_home;
};
