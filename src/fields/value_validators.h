#pragma once

#include <QString>
#include <QStringView>

// Validators for numbers, currency amounts, integers, phone numbers, zip
// codes, e-mail addresses and web links. Those that rewrite take the text by
// reference and, on success, leave it in its canonical form; each sets
// Module1::ERROR_MESSAGE for the error bubble of the field.
namespace Module1 {

bool IsValidFloat(QString& text);
bool isValidCurrency(QString& text);
bool IsValidInteger(QString& text);
bool isValidPhone(QString& text);
bool IsValidZipcode(QString& text);

// These two also switch the entry page's send-e-mail and web-link buttons.
bool IsValidEmail(const QString& text);
bool IsValidURL(const QString& text);

// The checks alone, without message or button, for importers and exporters.
bool Is_Email_Address(QStringView text);
bool Contains_Web_Link(QStringView text);

// The title case of names and of the title-case text columns: capitalises
// the first letter of each blank-separated word and the letter after any of
// "\".(_-*)[]/&'`", and lowers nothing; with mc_mac set, a leading Mc or Mac
// also capitalises the letter after it.
QString myTITLECASE(const QString& text, bool mc_mac);
// Each blank-separated word with a capital first and small letters after,
// for names made from column names ("BANK_NAME" shown as "Bank Name").
QString Title_Case_Words(const QString& text);

} // namespace Module1
