#include "adif/AdifErrorList.h"

#include "core/Cp1250.h"
#include "core/QuorvelError.h"

namespace {

constexpr size_t kFlushSize = size_t(1) << 20;

void appendRecordText(std::string& out, std::string_view text) {
    out.push_back(' ');
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.push_back(' ');
        } else if (c == '\n') {
            out.push_back(' ');
        } else {
            out.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        }
    }
}

std::string header() {
    return toCp1250(QStringLiteral("Błędy związane z niewłaściwym numerem podmiotu DXCC lub jego "
                                   "brakiem,\r\na także niewłaściwą strefą CQZ:\r\n"));
}

} // namespace

std::string errorListRecordText(std::string_view recordText) {
    std::string text;
    appendRecordText(text, recordText);
    return text;
}

AdifErrorList::AdifErrorList(QString fileName) : m_file(std::move(fileName)) {}

AdifErrorList::~AdifErrorList() {
    if (!isOpen())
        return;
    try {
        writePending();
    } catch (const QuorvelError&) {
        // Already failing: the first failure is the one reported.
    }
}

void AdifErrorList::open() {
    const bool exists = m_file.exists();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw QuorvelError::cannotWrite(m_file.fileName(), m_file.errorString());
    if (!exists) {
        m_pending = header();
        writePending();
    }
}

void AdifErrorList::append(std::string_view prefix, std::string_view recordText) {
    m_pending.append(prefix);
    appendRecordText(m_pending, recordText);
    m_pending.append("\r\n\r\n");
    ++m_entryCount;
    if (m_pending.size() >= kFlushSize)
        writePending();
}

void AdifErrorList::close() {
    if (!isOpen())
        return;
    writePending();
    m_file.close();
}

void AdifErrorList::writePending() {
    if (m_pending.empty())
        return;
    const qint64 size = qint64(m_pending.size());
    const qint64 written = m_file.write(m_pending.data(), size);
    m_pending.clear();
    if (written != size)
        throw QuorvelError::cannotWrite(m_file.fileName(), m_file.errorString());
}
