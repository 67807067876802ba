/*
 * Scoped guard for the global separators and the date-format, currency and last-name-first
 * options. The constructor records their current values and sets known ones, and the destructor
 * writes the records back, so a test may change them freely. Copying is deleted so that one saved
 * set is restored exactly once.
 */
#pragma once

#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"

#include <QString>

// The options and locale separators the converters read, set for one test
// and put back afterwards.
class FieldSettings
{
public:
    FieldSettings(const QString& thousand_sep = QStringLiteral(","), const QString& decimal_sep = QStringLiteral("."))
        : m_thousand(Module1::thousand_sep),
          m_decimal(Module1::decimal_sep),
          m_dateFormat(modOPTIONS::optionDATEFMT),
          m_currency(modOPTIONS::optionCURRENCY),
          m_lastNameFirst(modOPTIONS::optionLASTNAME_FIRST)
    {
        Module1::thousand_sep = thousand_sep;
        Module1::decimal_sep = decimal_sep;
        // Date format 0 and currency option 1 are the settings the tests' expected strings assume,
        // such as 03/05/2024 and $7.00.
        modOPTIONS::optionDATEFMT = 0;
        modOPTIONS::optionCURRENCY = 1;
        modOPTIONS::optionLASTNAME_FIRST = false;
    }

    ~FieldSettings()
    {
        Module1::thousand_sep = m_thousand;
        Module1::decimal_sep = m_decimal;
        modOPTIONS::optionDATEFMT = m_dateFormat;
        modOPTIONS::optionCURRENCY = m_currency;
        modOPTIONS::optionLASTNAME_FIRST = m_lastNameFirst;
    }

    FieldSettings(const FieldSettings&) = delete;
    FieldSettings& operator=(const FieldSettings&) = delete;

private:
    QString m_thousand;
    QString m_decimal;
    int m_dateFormat;
    int m_currency;
    bool m_lastNameFirst;
};
