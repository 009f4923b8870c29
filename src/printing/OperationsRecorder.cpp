// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/OperationsRecorder.h"

#include "core/Cp1250.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A JSON string literal with Qt's escaping (non-ASCII characters stay as UTF-8).
QByteArray jsonString(const std::string& cp1250) {
    // QJsonDocument writes whole arrays or objects, not a bare string, so the text is wrapped in
    // an array and the brackets are cut off: ["abc"] becomes "abc", quotes included. The compact
    // format adds no spaces or line end, which makes it exactly one byte at each end.
    const QByteArray array =
        QJsonDocument(QJsonArray{toUnicode(cp1250)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray number(int value) {
    return QByteArray::number(value);
}

} // namespace

void OperationsRecorder::begin() {
    // Calls are stored in the order they come, with no check that begin() is first or end() last.
    // Fields not named keep the defaults of PrintOperation.
    m_operations.push_back({.kind = PrintOperation::Kind::Begin});
}

void OperationsRecorder::setFont(const std::string& name, int pointSize, bool bold) {
    m_operations.push_back(
        {.kind = PrintOperation::Kind::Font, .fontName = name, .size = pointSize, .bold = bold});
}

void OperationsRecorder::text(int x, int y, const std::string& text) {
    // The text is stored in Windows-1250 as received; it becomes UTF-8 only when the JSON is
    // written.
    m_operations.push_back({.kind = PrintOperation::Kind::Text, .x = x, .y = y, .text = text});
}

void OperationsRecorder::newPage() {
    m_operations.push_back({.kind = PrintOperation::Kind::NewPage});
}

void OperationsRecorder::end() {
    m_operations.push_back({.kind = PrintOperation::Kind::End});
}

// Gives one object per line, the last one also ended by a newline. Nothing is cleared, so
// recording can go on and a later call returns the earlier lines again.
QByteArray OperationsRecorder::jsonLines() const {
    QByteArray lines;
    for (const PrintOperation& operation : m_operations)
        lines += toJsonLine(operation) + '\n';
    return lines;
}

// The objects are put together by hand, which fixes the order of their fields; QJsonObject would
// sort them by key. Only the font name and the text can need escaping. A text "Data" at 100, 440
// gives {"op":"text","x":100,"y":440,"text":"Data"}.
QByteArray toJsonLine(const PrintOperation& operation) {
    switch (operation.kind) {
    case PrintOperation::Kind::Begin:
        return R"({"op":"begin"})";
    case PrintOperation::Kind::Font:
        return R"({"op":"font","name":)" + jsonString(operation.fontName) + R"(,"size":)" +
               number(operation.size) + R"(,"bold":)" + (operation.bold ? "true" : "false") + "}";
    case PrintOperation::Kind::Text:
        return R"({"op":"text","x":)" + number(operation.x) + R"(,"y":)" + number(operation.y) +
               R"(,"text":)" + jsonString(operation.text) + "}";
    case PrintOperation::Kind::NewPage:
        return R"({"op":"newpage"})";
    case PrintOperation::Kind::End:
        return R"({"op":"end"})";
    }
    // Reached only with a kind outside the enumeration; jsonLines() would then write an empty
    // line.
    return {};
}
