#pragma once

#include "exchange/vcard_lines_taken.h"

#include "exchange/core/left_out.h"
#include "exchange/core/transfer_file.h"
#include "exchange/core/vcard_lines.h"
#include "fields/message_details.h"
#include "fields/person_names.h"

#include <QBuffer>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

// What the card reader makes of the people of a vCard file, checked from
// the file's lines apart from the reader's cards: a contact stored empty
// was a card whole and empty in the file (its BEGIN where no card was
// open, its END, and no line but a version between them); every line that
// gives a name (N or FN) is in a card stored or in a card left out, never
// in lines not understood; every person of the cards left out is named by
// the name the file gives them; and every card left out is counted.
class Vcard_Persons_Named
{
public:
    Vcard_Persons_Named(const QByteArray& file, bool last_name_first)
        : m_lines(file)
    {
        QBuffer device;
        device.setData(file);
        device.open(QIODevice::ReadOnly);
        modTOOLS::Vcard_Line_Reader reader(device);
        while (const std::optional<modTOOLS::Vcard_Property> property = reader.Next()) {
            Line line{reader.Line(), reader.Last_Line(), property->name, false, !property->Parameter(u"ALTID").isEmpty(),
                      {}};
            const bool vcard = property->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
            line.end = property->name == QLatin1String("END") && vcard && !property->value_dropped;
            if (property->name == QLatin1String("BEGIN") && vcard)
                line.name = QStringLiteral("BEGIN:VCARD");
            // A version line holds nothing else when its value is a version.
            static const QRegularExpression version(QStringLiteral("^\\s*[0-9.]+\\s*$"));
            if (property->name == QLatin1String("VERSION") && !version.match(property->value).hasMatch())
                line.name = QStringLiteral("VERSION holding more");
            if (property->name == QLatin1String("N")) {
                QStringList parts = modTOOLS::Vcard_Components(property->value);
                for (QString& part : parts)
                    part.replace(QLatin1Char(';'), QLatin1Char(' '));
                line.shown = modTOOLS::Vcard_Name_to_String(parts.join(QLatin1Char(';')), last_name_first);
            } else if (property->name == QLatin1String("FN")) {
                line.shown = modTOOLS::Name_In_Option_Order(modTOOLS::Vcard_Unescape(property->value).trimmed());
            }
            m_properties << line;
        }
    }

    // What the reader told of the file before a card, or after the last;
    // answers what is wrong with it, empty when nothing is.
    QString Left_Out(const modTOOLS::File_Left_Out& left_out)
    {
        int records = 0;
        for (qsizetype i = 0; i < left_out.told.size(); ++i) {
            const QString told = left_out.told[i];
            const auto lines = m_lines.Named(told);
            if (!lines)
                continue;
            const bool record = !told.endsWith(QLatin1String(" not understood"));
            records += record;
            const qsizetype of = told.indexOf(QLatin1String(": the whole record left out"));
            m_told << Told{lines->first, lines->second, record, record && of > 0 ? told.first(of) : QString()};
        }
        return records == left_out.records ? QString() : QStringLiteral("a card left out is not counted");
    }

    // A card given as a record, with its lines and the values left out of it.
    QString Record(const modTOOLS::Transfer_Record& record, std::pair<qint64, qint64> lines,
                   const Module1::Message_Details& values)
    {
        m_stored << lines;
        if (record.fields.size() > 2)
            return QString();
        const QString not_whole = QStringLiteral("a contact stored empty that the file did not hold whole and empty");
        qsizetype begin = 0;
        while (begin < m_properties.size() && m_properties[begin].first < lines.first)
            ++begin;
        if (begin == m_properties.size() || m_properties[begin].first != lines.first
            || m_properties[begin].name != QLatin1String("BEGIN:VCARD") || !values.isEmpty())
            return not_whole;
        if (begin > 0 && !m_properties[begin - 1].end && !In_Not_Understood(m_properties[begin - 1].first))
            return not_whole;
        qsizetype end = begin + 1;
        for (; end < m_properties.size() && m_properties[end].last < lines.second; ++end)
            if (m_properties[end].name != QLatin1String("VERSION"))
                return not_whole;
        return end < m_properties.size() && m_properties[end].end && m_properties[end].last == lines.second ? QString()
                                                                                                           : not_whole;
    }

    // Once the file is read: every name given outside the cards stored is
    // in a card left out, each person named.
    QString Finish() const
    {
        // Which card stored or told covers each line of the file.
        QList<qsizetype> told_at(m_lines.Lines() + 2, -1);
        QList<bool> stored_at(m_lines.Lines() + 2, false);
        for (qsizetype i = 0; i < m_told.size(); ++i)
            for (qint64 line = m_told[i].first; line <= std::min(m_told[i].last, m_lines.Lines() + 1); ++line)
                told_at[line] = i;
        for (const auto& [first, last] : m_stored)
            for (qint64 line = first; line <= std::min(last, m_lines.Lines() + 1); ++line)
                stored_at[line] = true;
        // A card that gives an N with a name is named by it, not by its FN.
        QList<bool> named_by_n(m_told.size(), false);
        for (const Line& line : m_properties)
            if (line.name == QLatin1String("N") && !line.shown.isEmpty() && told_at.value(line.first, -1) >= 0)
                named_by_n[told_at[line.first]] = true;
        QSet<QString> named;
        for (const Told& told : m_told)
            if (told.record)
                named << told.contact.toCaseFolded();
        for (const Line& line : m_properties) {
            if (!Is_Name(line) || stored_at.value(line.first))
                continue;
            const qsizetype card = told_at.value(line.first, -1);
            if (card < 0 || !m_told[card].record)
                return QStringLiteral("a line of a name outside the cards stored is in no card left out");
            if (line.altid || line.shown.isEmpty() || (line.name == QLatin1String("FN") && named_by_n[card]))
                continue;
            if (!named.contains(modTOOLS::Contact_Record(line.shown).toCaseFolded()))
                return QStringLiteral("a person of the cards left out is not named: ") + line.shown;
        }
        return QString();
    }

private:
    struct Line
    {
        qint64 first;
        qint64 last;
        QString name;   // BEGIN:VCARD for a card's BEGIN
        bool end;       // an END:VCARD
        bool altid;     // given with an ALTID
        QString shown;  // of N or FN: the name it gives
    };
    struct Told
    {
        qint64 first;
        qint64 last;
        bool record;
        QString contact;   // as the summary names it
    };

    static bool Is_Name(const Line& line) { return line.name == QLatin1String("N") || line.name == QLatin1String("FN"); }

    bool In_Not_Understood(qint64 line) const
    {
        for (const Told& told : m_told)
            if (!told.record && told.first <= line && line <= told.last)
                return true;
        return false;
    }

    Vcard_Lines_Taken m_lines;
    QList<Line> m_properties;
    QList<Told> m_told;
    QList<std::pair<qint64, qint64>> m_stored;
};
