#pragma once

#include <QString>
#include <QStringList>

// Texts that try to end a literal early or run a statement of their own.
inline const char* const kHostile[] = {
    "'",
    "x'); DROP TABLE KEEP; --",
    "') OR 1=1",
    "1; DELETE FROM KEEP",
    "1 -- comment",
    "-- 5",
    "5); INSERT INTO KEEP VALUES ('x'",
    "12:30'); DROP TABLE KEEP; --pm",
    "1/5/2010'); DROP TABLE KEEP; --",
    "ann' || (SELECT NAME FROM KEEP) || '",
    "\"; DELETE FROM KEEP; \"",
    "x\\'; DELETE FROM KEEP; --",
};

// Texts that every converter and both ways of storing must take: empty,
// apostrophes and NUL, numbers at and past every limit, separators alone,
// times, dates and names as typed, and the hostile texts.
inline QStringList Awkward_Texts()
{
    const QString nul(1, QChar(u'\0'));
    QStringList texts = {
        QString(),
        QStringLiteral("it's"),
        QStringLiteral("a") + nul + QStringLiteral("b'") + nul,
        QStringLiteral("4"),
        QStringLiteral("012"),
        QStringLiteral("-0042"),
        QStringLiteral("1,234"),
        QStringLiteral("1,234.50"),
        QStringLiteral("1.234,50"),
        QStringLiteral("-$1,234.50"),
        QStringLiteral("€12"),
        QStringLiteral("$"),
        QStringLiteral(" , "),
        QStringLiteral("-"),
        QStringLiteral("0.1"),
        QStringLiteral("-0"),
        QStringLiteral("-0.0"),
        QStringLiteral("5."),
        QStringLiteral(".5"),
        QStringLiteral("0.00001"),
        QStringLiteral("10000000000000000000"),
        QStringLiteral("9223372036854775807"),
        QStringLiteral("9223372036854775808"),
        QStringLiteral("-9223372036854775808"),
        QStringLiteral("12345678901234567890"),
        QStringLiteral("12345678901234567.89"),
        QString(400, QLatin1Char('9')),
        QStringLiteral("1e300:00"),
        QStringLiteral("12:30pm"),
        QStringLiteral("24:00"),
        QStringLiteral("1/5/2010 2:30 PM"),
        QStringLiteral("Mar 05,2024 01:45pm"),
        QStringLiteral("03/2024"),
        QStringLiteral("01234-5678"),
        QStringLiteral("ann o'neil"),
    };
    for (const char* hostile : kHostile)
        texts << QString::fromUtf8(hostile);
    return texts;
}
