// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxSource.h"

#include "adif/AdifReader.h"
#include "adif/AdifValues.h"
#include "cluster/SpotJudge.h"
#include "cluster/client/SpotWatch.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

namespace {

// Turns what the listener reports into sightings and worked contacts for the live list. A decode
// becomes a sighting that carries the whole decode in its payload, and decodeOf takes it out again
// when the sightings of a withdrawn client have to be found. Contacts arrive either as QSO Logged
// fields or as an ADIF record; both are reduced to a WorkedContact, given the zones of their grid
// and sent on through the same signal. The zone outlines are optional, and until they are set a
// logged grid yields no zones.
std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return upper;
}

QString isoUtc(const QDateTime& time) {
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

} // namespace

WsjtxSource::WsjtxSource(QObject* parent) : SightingSource(parent) {
    connect(&m_listener, &WsjtxListener::decodeReceived, this, &WsjtxSource::onDecode);
    // Clearing the band activity and closing the program end alike in withdrawn, one signal being
    // passed straight on to the other.
    connect(&m_listener, &WsjtxListener::cleared, this, &WsjtxSource::withdrawn);
    connect(&m_listener, &WsjtxListener::clientClosed, this, &WsjtxSource::withdrawn);
    connect(&m_listener, &WsjtxListener::qsoLogged, this, &WsjtxSource::onQsoLogged);
    connect(&m_listener, &WsjtxListener::adifLogged, this, &WsjtxSource::onAdifLogged);
}

void WsjtxSource::setGridZones(GridZones zones) {
    m_zones.emplace(std::move(zones));
    // The listener is given a pointer into m_zones, so m_zones must stay filled for as long as the
    // listener may use it.
    m_listener.setGridZones(&*m_zones);
}

void WsjtxSource::loadGridZones(const ProgramPaths& paths) {
    const QString file = paths.file(kGridZonesFileName);
    if (QFileInfo::exists(file))
        setGridZones(GridZones::load(file));
}

void WsjtxSource::attachTo(SpotWatch& watch) {
    watch.addSource(*this);
    // With the watch as context object the connection ends when the watch is destroyed, so the
    // lambda cannot run with a dangling reference.
    connect(this, &WsjtxSource::withdrawn, &watch, [&watch](const QByteArray& clientId) {
        watch.forget([&clientId](const Sighting& sighting) {
            // Sightings of other sources hold no decode, give nullopt here and so do not match.
            const std::optional<WsjtxDecode> decode = decodeOf(sighting);
            return decode && decode->clientId == clientId;
        });
    });
    connect(this, &WsjtxSource::logged, &watch,
            [&watch](const WorkedContact& contact) { (void)watch.noteWorked(contact); });
}

QString WsjtxSource::sourceName(const QByteArray& clientId) const {
    // A client the listener does not find is named as an Unknown program, from its id alone.
    const WsjtxClient* client = m_listener.client(clientId);
    return programName(client ? client->program : WsjtxProgram::Unknown, clientId);
}

void WsjtxSource::onDecode(const WsjtxDecode& decode) {
    if (std::optional<Sighting> sighting = sightingFromDecode(decode))
        emit sighted(*sighting);
}

void WsjtxSource::onQsoLogged(const QByteArray& clientId, const WsjtxQsoLogged& qso) {
    WorkedContact contact = workedFromQso(qso, sourceName(clientId));
    // workedFromQso returns a contact in every case, so the missing call or band is caught here;
    // workedFromAdif makes the same check itself and returns nullopt.
    if (contact.call.empty() || contact.band == 0)
        return;
    contact.zonesFromGrid = zonesOfLoggedGrid(contact.grid);
    emit logged(contact);
}

void WsjtxSource::onAdifLogged(const QByteArray& clientId, const QByteArray& adif) {
    std::optional<WorkedContact> contact = workedFromAdif(adif, sourceName(clientId));
    if (!contact)
        return;
    contact->zonesFromGrid = zonesOfLoggedGrid(contact->grid);
    emit logged(*contact);
}

std::vector<GridZone> WsjtxSource::zonesOfLoggedGrid(const std::string& grid) const {
    // A logged grid may be given to six places; the zone outlines are judged by the square.
    if (!m_zones || grid.size() < 4)
        return {};
    // "JO90XA" is looked up as "JO90".
    return m_zones->zonesOf(std::string_view(grid).substr(0, 4));
}

std::optional<Sighting> sightingFromDecode(const WsjtxDecode& decode) {
    if (decode.call.empty())
        return std::nullopt;
    Sighting sighting;
    sighting.source = programName(decode.program, decode.clientId);
    sighting.time = decode.timeText().toStdString();
    sighting.call = decode.call;
    sighting.band = decode.band;
    sighting.frequencyKhz = decode.frequencyKhz();
    sighting.comment = decode.fields.message.toStdString();
    sighting.spotter = decode.clientId.toStdString();
    sighting.zonesFromGrid = decode.gridZones;
    sighting.payload = QVariant::fromValue(decode);
    return sighting;
}

std::optional<WsjtxDecode> decodeOf(const Sighting& sighting) {
    // The type is compared first because value() gives a default-built decode for a payload of
    // another type, which would pass for a real one.
    if (sighting.payload.metaType() != QMetaType::fromType<WsjtxDecode>())
        return std::nullopt;
    return sighting.payload.value<WsjtxDecode>();
}

QString decodeModeName(const QByteArray& mode) {
    // The one-character names of the band activity window.
    static const std::pair<const char*, const char*> kNames[] = {
        {"~", "FT8"}, {"+", "FT4"}, {"#", "JT65"}, {"@", "JT9"},  {"&", "MSK144"},
        {"$", "JT4"}, {":", "Q65"}, {"`", "FST4"}, {"%", "WSPR"},
    };
    // The whole text must equal the symbol: "~" gives "FT8", while a mode already spelled out,
    // such as "FT8", falls through and is returned as it came.
    for (const auto& [symbol, name] : kNames)
        if (mode == symbol)
            return QString::fromLatin1(name);
    return QString::fromUtf8(mode);
}

WorkedContact workedFromQso(const WsjtxQsoLogged& qso, const QString& source) {
    WorkedContact contact;
    contact.call = upperAscii(std::string_view(qso.dxCall.constData(), size_t(qso.dxCall.size())));
    // The QSO gives hertz and spotBand is passed kilohertz: 14074000 becomes 14074.0.
    contact.band = spotBand(double(qso.txFrequencyHz) / 1000);
    const WsjtxDateTime& off = qso.timeOff;
    if (off.timeBasis == 1 || off.timeBasis == 0) {
        // The remainder keeps the time within one day of 86400000 ms, which also fits the int that
        // QTime takes.
        const QDateTime time(QDate::fromJulianDay(off.julianDay),
                             QTime::fromMSecsSinceStartOfDay(int(off.timeMs % 86400000)), Qt::UTC);
        contact.timeOff = isoUtc(time);
    }
    contact.mode = QString::fromUtf8(qso.mode);
    contact.grid = upperAscii(std::string_view(qso.dxGrid.constData(), size_t(qso.dxGrid.size())));
    contact.source = source;
    return contact;
}

std::optional<WorkedContact> workedFromAdif(const QByteArray& adif, const QString& source) {
    // QBuffer needs a byte array it may change, so the const argument is copied; the copy must
    // outlive the reader. Only the first record is used.
    QByteArray bytes = adif;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    AdifReader reader(buffer);
    AdifRecord record;
    if (!reader.next(record))
        return std::nullopt;
    // A missing field and an empty one look the same to the code below. The views may point into
    // the record, which therefore must not be read anew while they are in use.
    const auto field = [&record](std::string_view name) {
        const AdifField* found = record.find(name);
        return found ? found->value : std::string_view();
    };
    WorkedContact contact;
    contact.call = upperAscii(field("CALL"));
    // BAND decides when it names a contest band; otherwise FREQ is tried. A record without BAND
    // but with FREQ 14.074 is placed on band 3.
    AdifBand band = readAdifBand(field("BAND"));
    if (band.kind != AdifBand::Kind::Contest)
        band = bandFromFrequency(field("FREQ"));
    if (contact.call.empty() || band.kind != AdifBand::Kind::Contest)
        return std::nullopt;
    contact.band = band.band;
    const std::string_view date =
        field("QSO_DATE_OFF").empty() ? field("QSO_DATE") : field("QSO_DATE_OFF");
    const std::string_view time = field("TIME_OFF");
    const QDate day = QDate::fromString(QString::fromLatin1(date), QStringLiteral("yyyyMMdd"));
    // A time given as HHmm is filled up with zero seconds, "1405" to "140500", so that one format
    // reads both lengths.
    const QString hhmmss = QString::fromLatin1(time).leftJustified(6, u'0');
    const QTime clock = QTime::fromString(hhmmss, QStringLiteral("HHmmss"));
    // A date or time that cannot be read leaves timeOff unset, but the contact still counts.
    if (day.isValid() && clock.isValid())
        contact.timeOff = isoUtc(QDateTime(day, clock, Qt::UTC));
    contact.mode = QString::fromLatin1(field("MODE"));
    contact.grid = upperAscii(field("GRIDSQUARE"));
    contact.source = source;
    return contact;
}
