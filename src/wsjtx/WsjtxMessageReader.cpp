// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxMessageReader.h"

#include "wsjtx/WsjtxFieldReader.h"

namespace {

// Reads fields in order into a message, counting them, until one is missing.
class FieldSequence {
public:
    explicit FieldSequence(WsjtxFieldReader& reader) : m_reader(reader) {}

    // `read` is the reader's member function for the field's type. A missing field leaves `target`
    // at its default and stops the sequence, so later calls in a chain do nothing and count() is
    // the number of leading fields present.
    template <typename T, typename Read> FieldSequence& field(T& target, Read read) {
        if (m_stopped)
            return *this;
        auto value = (m_reader.*read)();
        if (!value) {
            m_stopped = true;
            return *this;
        }
        target = std::move(*value);
        ++m_count;
        return *this;
    }
    FieldSequence& text(QByteArray& target) { return field(target, &WsjtxFieldReader::utf8); }
    FieldSequence& flag(bool& target) { return field(target, &WsjtxFieldReader::boolean); }
    FieldSequence& u32(quint32& target) { return field(target, &WsjtxFieldReader::u32); }

    int count() const { return m_count; }

private:
    WsjtxFieldReader& m_reader;
    int m_count = 0;
    bool m_stopped = false;
};

WsjtxHeartbeat readHeartbeat(FieldSequence& fields) {
    WsjtxHeartbeat heartbeat;
    // Read into a local so that the count can tell an absent revision from an empty one.
    QByteArray revision;
    fields.u32(heartbeat.maxSchema).text(heartbeat.version).text(revision);
    // A Heartbeat that ends after its id is still accepted, and is taken to offer schema 2.
    if (fields.count() < 1)
        heartbeat.maxSchema = 2;
    if (fields.count() >= 3)
        heartbeat.revision = revision;
    return heartbeat;
}

WsjtxStatus readStatus(FieldSequence& fields) {
    WsjtxStatus s;
    // The calls follow the order of the fields in the datagram and must not be rearranged. A
    // Status that ends early keeps the defaults for the rest.
    fields.field(s.dialFrequencyHz, &WsjtxFieldReader::u64)
        .text(s.mode)
        .text(s.dxCall)
        .text(s.report)
        .text(s.txMode)
        .flag(s.txEnabled)
        .flag(s.transmitting)
        .flag(s.decoding)
        .u32(s.rxDf)
        .u32(s.txDf)
        .text(s.deCall)
        .text(s.deGrid)
        .text(s.dxGrid)
        .flag(s.txWatchdog)
        .text(s.subMode)
        .flag(s.fastMode)
        .field(s.specialOperationMode, &WsjtxFieldReader::u8)
        .u32(s.frequencyTolerance)
        .u32(s.trPeriod)
        .text(s.configurationName);
    return s;
}

WsjtxDecodeFields readDecode(FieldSequence& fields) {
    WsjtxDecodeFields d;
    // The message text is the seventh field; a decode without the two flags after it is still
    // accepted, with their defaults.
    fields.flag(d.isNew)
        .u32(d.timeMs)
        .field(d.snr, &WsjtxFieldReader::i32)
        .field(d.deltaTimeS, &WsjtxFieldReader::f64)
        .u32(d.deltaFrequencyHz)
        .text(d.mode)
        .text(d.message)
        .flag(d.lowConfidence)
        .flag(d.offAir);
    return d;
}

WsjtxQsoLogged readQsoLogged(FieldSequence& fields) {
    WsjtxQsoLogged q;
    // Kept apart until it is known to have been read, or a default time would pass for a real one.
    WsjtxDateTime timeOn;
    fields.field(q.timeOff, &WsjtxFieldReader::dateTime)
        .text(q.dxCall)
        .text(q.dxGrid)
        .field(q.txFrequencyHz, &WsjtxFieldReader::u64)
        .text(q.mode)
        .text(q.reportSent)
        .text(q.reportReceived)
        .text(q.txPower)
        .text(q.comments)
        .text(q.name)
        .field(timeOn, &WsjtxFieldReader::dateTime)
        .text(q.operatorCall)
        .text(q.myCall)
        .text(q.myGrid)
        .text(q.exchangeSent)
        .text(q.exchangeReceived);
    // The time on is the eleventh field, after the name; ten fields or fewer leave it unset.
    if (fields.count() >= 11)
        q.timeOn = timeOn;
    return q;
}

// Takes the reader itself, so the window is not counted in fieldsRead; that is harmless as Clear
// requires no fields. Without a window the default stays.
WsjtxClear readClear(WsjtxFieldReader& reader) {
    WsjtxClear clear;
    if (!reader.atEnd())
        if (const auto window = reader.u8())
            clear.window = *window;
    return clear;
}

// The fields after the id that a message needs to be of any use.
int requiredFields(WsjtxType type) {
    // These numbers count positions in the read chains above, so a field added or moved there may
    // change them.
    switch (type) {
    case WsjtxType::Status:
        return 1; // the dial frequency
    case WsjtxType::Decode:
        return 7; // up to the message text
    case WsjtxType::QsoLogged:
        return 4; // time off, call, grid, frequency
    case WsjtxType::LoggedAdif:
        return 1;
    default:
        return 0;
    }
}

} // namespace

WsjtxReadResult readWsjtxMessage(QByteArrayView datagram) {
    // Checked before anything is parsed, so an oversized datagram is reported as such whatever it
    // contains.
    if (datagram.size() > kWsjtxMaxDatagramSize)
        return WsjtxDrop::Oversized;
    WsjtxFieldReader reader(datagram);
    const auto magic = reader.u32();
    const auto schema = reader.u32();
    // The magic number is judged before the schema's presence: 3 bytes are Garbage, while 6 bytes
    // that start with the right number are Cut.
    if (!magic || *magic != kWsjtxMagic)
        return WsjtxDrop::Garbage;
    if (!schema)
        return WsjtxDrop::Cut;
    if (*schema < kWsjtxMinSchema)
        return WsjtxDrop::Garbage;
    const auto type = reader.u32();
    const auto id = reader.utf8();
    // An empty or null id passes; only one that is missing or runs past the end is Cut.
    if (!type || !id)
        return WsjtxDrop::Cut;

    WsjtxMessage message;
    message.schema = *schema;
    // The number comes straight from the datagram; one without a case below ends as UnknownType.
    message.type = WsjtxType(*type);
    message.id = *id;
    FieldSequence fields(reader);
    switch (message.type) {
    case WsjtxType::Heartbeat:
        message.payload = readHeartbeat(fields);
        break;
    case WsjtxType::Status:
        message.payload = readStatus(fields);
        break;
    case WsjtxType::Decode:
        message.payload = readDecode(fields);
        break;
    case WsjtxType::Clear:
        message.payload = readClear(reader);
        break;
    case WsjtxType::QsoLogged:
        message.payload = readQsoLogged(fields);
        break;
    case WsjtxType::Close:
        message.payload = WsjtxClose{};
        break;
    case WsjtxType::LoggedAdif: {
        WsjtxLoggedAdif adif;
        fields.text(adif.adif);
        message.payload = adif;
        break;
    }
    default:
        return WsjtxDrop::UnknownType;
    }
    message.fieldsRead = fields.count();
    // A Decode cut after its fifth field is dropped here, while one with eight of nine is kept.
    // Bytes beyond the known fields are ignored, so longer messages are still read.
    if (message.fieldsRead < requiredFields(message.type))
        return WsjtxDrop::Cut;
    return message;
}
