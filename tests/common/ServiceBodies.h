// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

// The bodies the test servers answer with, made from the real reports in tests/fixtures/adif-real.

inline QByteArray fixtureBytes(const QString& name) {
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/adif-real/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline qsizetype recordCount(const QByteArray& adif) {
    return adif.toLower().count("<eor>");
}

// The fixtures are excerpts of whole LoTW reports: a few records kept, the rest and LoTW's
// closing tag cut off. A whole report of the records kept announces as many as it holds and
// ends with <APP_LoTW_EOF>, as every LoTW report does.
inline QByteArray wholeLotwReport(const QByteArray& excerpt, bool withEof = true) {
    QString text = QString::fromLatin1(excerpt);
    const QString count = QString::number(recordCount(excerpt));
    text.replace(QRegularExpression(QStringLiteral("<APP_LoTW_NUMREC:\\d+>\\d+")),
                 QStringLiteral("<APP_LoTW_NUMREC:%1>%2").arg(count.size()).arg(count));
    QByteArray report = text.toLatin1();
    if (withEof)
        report += "<APP_LoTW_EOF>\n";
    return report;
}

// LoTW's answer to a login it does not accept: its web page, not a report. Its words
// "<I>Username/password incorrect</I>" and the login form posting back to lotwreport.adi are
// LoTW's own, as the clients that read them quote them (n1kdo's AdifResult.java, Cloudlog's
// LoTW controller, KLog's LoTWUtilities.cpp); the page around them is reduced.
inline QByteArray lotwLoginPage() {
    return "<!DOCTYPE html>\n<html><head><title>Logbook of The World</title></head>\n"
           "<body><P><I>Username/password incorrect</I></P>\n"
           "<FORM ACTION=\"/lotwuser/lotwreport.adi\" METHOD=\"post\">"
           "<input type=\"password\" name=\"password\"></FORM></body></html>\n";
}

// Another page LoTW may send for a good login: a notice, no report and no refusal. The
// "Page Request Limit!" wording is quoted by clients that read LoTW's answers (k0swe's
// lotw-qsl tests); the notice around it is made up.
inline QByteArray lotwMaintenancePage() {
    return "<!DOCTYPE html>\n<html><head><title>Logbook of The World</title></head>\n"
           "<body><B>Page Request Limit!</B><P>Please try again later.</P></body></html>\n";
}

// eQSL's inbox page naming the ADIF file, as its documentation and the clients quoted in
// the closing notes describe it: a relative link under downloadedfiles.
inline QByteArray eqslReadyPage(const QByteArray& link) {
    return "<HTML><HEAD><TITLE>eQSL.cc DownloadInBox</TITLE></HEAD><BODY>\n"
           "<H2>Your ADIF log file has been built</H2>\n<LI><A HREF=\"" +
           link +
           "\">.ADI file</A>\n<LI><A HREF=\"../downloadedfiles/x.txt\">.TXT file</A>\n"
           "</BODY></HTML>\n";
}
