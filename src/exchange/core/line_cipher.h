#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>

// The line cipher of enciphered transfer files. Every line is enciphered on
// its own under a line key that comes from a random salt; the salt travels
// in the file's first line, itself enciphered under a fixed text. This
// hides the lines from a casual look and nothing more: anyone with the
// program reads the file.
namespace modTOOLS {

// The fixed key of the salt line.
inline constexpr QStringView kSalt_Key = u"TQM584#902";
inline constexpr QStringView kSalt_Prefix = u"SALT:";

// The cipher's walk with its key scheduled once, so that a file's lines do
// not each pay for the schedule: every call starts from that state afresh.
class Line_Cipher
{
public:
    Line_Cipher() = default;
    // The key array holds each character's code point modulo 256, the key's
    // characters repeated to fill 256 places. An empty key gives no cipher.
    explicit Line_Cipher(QStringView key);

    bool Active() const { return m_active; }

    // Standard RC4 with one change that stored files depend on: each output
    // byte is also XORed with the value S[i] held before the swap. The same
    // call enciphers and deciphers; the result has as many bytes as the data.
    QByteArray Apply(QByteArrayView data) const;

    // A plain line as its UTF-8 bytes, enciphered, as Base64 without breaks.
    QByteArray Encipher_Line(QStringView line) const;
    // The bytes of an enciphered line (Base64) back to the plain line.
    QString Decipher_Line(QByteArrayView base64) const;

private:
    std::array<unsigned char, 256> m_scheduled{};
    bool m_active = false;
};

// The cipher in one call.
QByteArray RC4(QByteArrayView data, QStringView key);

// A new salt from the operating system's random source: the decimal text of
// a number from 12345678 to 99999999, always 8 digits.
QString Draw_Salt();
// "SALT:" and the Base64 of the salt enciphered under the salt key: 17
// characters for an 8-digit salt.
QString Salt_Line(const QString& salt);
// Whether a trimmed line is a salt line ("SALT:" in any case).
bool Is_Salt_Line(QByteArrayView trimmed_line);
// The salt that a trimmed salt line carries (meaningless for a damaged one).
QString Salt_Of_Line(QByteArrayView trimmed_line);
// The line key of a salt; the same salt gives the same key everywhere.
QString Line_Key(const QString& salt);

} // namespace modTOOLS
