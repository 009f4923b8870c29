#include "forms/Program.h"

#include "core/ProgramPaths.h"
#include "forms/BandListPrinting.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit7.h"
#include "forms/Unit8.h"
#include "forms/quorvel_user.h"
#include "forms/wprowadzanie_danych.h"

#include <QApplication>

QuorvelProgram::QuorvelProgram(const QString& homeOption) {
    m_state.paths = resolveProgramPaths(homeOption);

    m_form1 = std::make_unique<TForm1>(m_state, m_dialogs);
    m_dialogs.setParent(m_form1.get());
    m_dialogs.setStartFolder([this] { return m_form1->logFolder(); });
    // The program ends only through the end-of-program check, never because the main
    // window was hidden behind the verification window.
    QApplication::setQuitOnLastWindowClosed(false);
    m_form1->hooks().endProgram = [] { QCoreApplication::quit(); };

    createBandListWindow();
    createDateDialog();
    createImportWindow();
    createEntryDialog();
    createSearchDialog();
    createVerificationWindow();
}

QuorvelProgram::~QuorvelProgram() = default;

void QuorvelProgram::start() {
    if (m_form1->startupAskedToEnd()) {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    m_form1->show();
}

void QuorvelProgram::createBandListWindow() {
    m_form10 = std::make_unique<TForm10>(m_state, m_dialogs, m_form1.get());
    m_form10->hooks().recomputeScore = [this] { m_form1->przeliczanie_danych(); };
    m_form1->hooks().openBandList = [this] { m_form10->OpenBandList(); };
    m_form10->setPrintHandler([this](TForm10::PrintCommand command) {
        printBandList(*m_form10, m_state, m_dialogs, command);
    });
    m_form1->hooks().collectBandListSettings = [this](Settings& settings) {
        m_form10->storeSettings(settings);
    };
}

void QuorvelProgram::createDateDialog() {
    m_form4 = std::make_unique<TForm4>(m_form1.get());
    // The band list's typed prefix starts anew after a verification date typed with Enter.
    m_form4->setEnterHandler([this] { m_state.typedPrefix.clear(); });
}

void QuorvelProgram::createImportWindow() {
    m_form7 = std::make_unique<TForm7>(m_state, m_dialogs, m_form1.get());
    m_form7->hooks().recomputeScore = [this] { m_form1->przeliczanie_danych(); };
    m_form1->hooks().showImport = [this] { m_form7->ShowModal(); };
}

void QuorvelProgram::createEntryDialog() {
    m_form2 = std::make_unique<TForm2>(m_state, m_dialogs, *m_form10);
    m_form2->hooks().recomputeScore = [this] { m_form1->przeliczanie_danych(); };
}

void QuorvelProgram::createSearchDialog() {
    m_form8 = std::make_unique<TForm8>(m_state, m_dialogs, *m_form10);
}

void QuorvelProgram::createVerificationWindow() {
    m_form3 = std::make_unique<TForm3>(m_state, m_dialogs, *m_form4);
    m_form3->hooks().recomputeScore = [this] { m_form1->przeliczanie_danych(); };
    m_form3->hooks().showAllEntries = [this] { m_form1->selectScoreFilter(ScoreFilter::All); };
    m_form3->hooks().showMainWindow = [this] { m_form1->show(); };
    m_form1->hooks().showVerification = [this] { m_form3->show(); };
}
