#pragma once

#include "fields/run_state.h"

#include <gtest/gtest.h>

// A test whose numbers read and print with "," grouping thousands and "."
// before the decimals, whatever the machine's locale; the separators are
// put back after it.
class Dot_Decimal_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::thousand_sep = QStringLiteral(",");
        Module1::decimal_sep = QStringLiteral(".");
    }
    void TearDown() override
    {
        Module1::thousand_sep = m_thousands;
        Module1::decimal_sep = m_point;
    }

private:
    QString m_thousands = Module1::thousand_sep;
    QString m_point = Module1::decimal_sep;
};
