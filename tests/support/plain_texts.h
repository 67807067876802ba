/*
 * Turns a list of UTF-8 C string literals into a QStringList, keeping their order.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Texts written as plain literals.
inline QStringList Texts(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}
