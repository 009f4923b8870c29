// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/qt/QtPrintRenderer.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

// An A4 portrait PDF drawn in memory as on a printer page, so the caller can write it
// atomically once the printout has ended.
class QtPdfPrintout {
public:
    QtPdfPrintout();
    QtPdfPrintout(const QtPdfPrintout&) = delete;
    QtPdfPrintout& operator=(const QtPdfPrintout&) = delete;

    Printer& printer() { return m_renderer; }
    // The document, complete once the printer has ended it.
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer{&m_bytes};
    QPdfWriter m_writer{&m_buffer};
    QtPrintRenderer m_renderer{m_writer};
};
