#pragma once

#include "exchange/core/vcard_contacts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <vector>

#include "support/plain_texts.h"

// What the card tests and the long card fuzz run start from: the sample
// files beside this header and cards as the export writes them.

inline QString Vcard_Sample_Path(const char* name)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("data/") + QString::fromLatin1(name));
}

// The bytes of a sample file, none when it cannot be read.
inline QByteArray Vcard_Sample(const char* name)
{
    QFile file(Vcard_Sample_Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The card of a contact as the export writes it, each line ended by a
// line feed.
inline QByteArray Card_Bytes(const modTOOLS::Vcard_Contact& contact)
{
    QByteArray bytes;
    for (const QString& line : modTOOLS::Vcard_Card_Lines(contact))
        bytes += line.toUtf8() + '\n';
    return bytes;
}
