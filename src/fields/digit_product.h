#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace NumberText {

// The product of two whole numbers written as decimal digits ('0'-'9', the
// most significant first), every digit of it, leading zeros and all: its
// size is the sum of theirs. Short by long is a long multiplication, whose
// work grows with the long one; long by long goes through a number-theoretic
// transform, whose work grows as n log n, so that two numbers of an import's
// size (tens of millions of digits) multiply in seconds, not in days.
// steps, when given, counts the multiply-adds done.
QByteArray Digits_Product(QByteArrayView a, QByteArrayView b, qint64* steps = nullptr);

} // namespace NumberText
