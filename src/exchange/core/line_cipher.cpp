/*
 * Enciphers each line of a transfer file on its own with a byte-stream cipher whose key comes from
 * a per-file salt. Line_Cipher turns a key into a 256-byte permutation once, and Apply runs the
 * keystream from a fresh copy of that permutation. Every call therefore starts from the same
 * state, and applying it twice restores the input. A salt line carries the salt enciphered under
 * kSalt_Key, and Line_Key derives each line's key from that salt.
 */
#include "exchange/core/line_cipher.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

namespace modTOOLS {

Line_Cipher::Line_Cipher(QStringView key)
{
    const QList<uint> code_points = key.toUcs4();
    // With an empty key the constructor returns before m_active is set.
    if (code_points.isEmpty())
        return;
    std::array<unsigned char, 256> k{};
    for (int i = 0; i < 256; ++i) {
        // Only the low byte of each code point counts, and a key of three code points repeats
        // every three bytes.
        k[i] = static_cast<unsigned char>(code_points[i % code_points.size()] & 0xFF);
        m_scheduled[i] = static_cast<unsigned char>(i);
    }
    unsigned char j = 0;
    for (int i = 0; i < 256; ++i) {
        // The unsigned char wraps j modulo 256.
        j = static_cast<unsigned char>(j + m_scheduled[i] + k[i]);
        std::swap(m_scheduled[i], m_scheduled[j]);
    }
    m_active = true;
}

QByteArray Line_Cipher::Apply(QByteArrayView data) const
{
    QByteArray out(data.size(), Qt::Uninitialized);
    // The copy keeps Apply const and gives each call the same starting state.
    std::array<unsigned char, 256> state = m_scheduled;
    unsigned char* const s = state.data();   // indexed plainly: a value can be megabytes long
    unsigned char i = 0;
    unsigned char j = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(data.data());
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    for (qsizetype n = 0; n < data.size(); ++n) {
        i = static_cast<unsigned char>(i + 1);
        j = static_cast<unsigned char>(j + s[i]);
        const unsigned char t = static_cast<unsigned char>(s[i] + s[j]);
        const unsigned char old = s[i];
        std::swap(s[i], s[j]);
        // Each output byte is the input byte XORed with s[t] and with the value s[i] held before
        // the swap.
        to[n] = static_cast<unsigned char>(in[n] ^ s[t] ^ old);
    }
    return out;
}

QByteArray Line_Cipher::Encipher_Line(QStringView line) const
{
    return Apply(line.toUtf8()).toBase64();
}

QString Line_Cipher::Decipher_Line(QByteArrayView base64) const
{
    // fromRawData makes no copy, so the caller's bytes must outlive this call.
    const QByteArray encoded = QByteArray::fromRawData(base64.data(), base64.size());
    return QString::fromUtf8(Apply(QByteArray::fromBase64(encoded)));
}

QByteArray RC4(QByteArrayView data, QStringView key)
{
    return Line_Cipher(key).Apply(data);
}

QString Draw_Salt()
{
    // The value falls in [12345678, 99999999], so the salt always has eight digits.
    return QString::number(QRandomGenerator::system()->bounded(12345678, 100000000));
}

QString Salt_Line(const QString& salt)
{
    return kSalt_Prefix.toString() + QString::fromLatin1(RC4(salt.toUtf8(), kSalt_Key).toBase64());
}

bool Is_Salt_Line(QByteArrayView trimmed_line)
{
    // The prefix match ignores case.
    return trimmed_line.size() >= kSalt_Prefix.size()
           && qstrnicmp(trimmed_line.data(), "SALT:", static_cast<size_t>(kSalt_Prefix.size())) == 0;
}

QString Salt_Of_Line(QByteArrayView trimmed_line)
{
    // This requires Is_Salt_Line to be true first, or the slice runs past the end.
    const QByteArrayView rest = trimmed_line.sliced(kSalt_Prefix.size());
    const QByteArray encoded = QByteArray::fromRawData(rest.data(), rest.size());
    // The salt is read back as Latin-1, and the digits from Draw_Salt read the same in UTF-8.
    return QString::fromLatin1(RC4(QByteArray::fromBase64(encoded), kSalt_Key));
}

// The line key is the SHA-256 digest of the salt's UTF-8 bytes followed by
// the fixed text below, each digest byte one character (code points 0 to
// 255), so the cipher's key array is the 32 digest bytes repeated. Files
// already written depend on this: never change it.
QString Line_Key(const QString& salt)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt.toUtf8());
    hash.addData(QByteArrayView("|holdvex transfer line key|1"));
    return QString::fromLatin1(hash.result());
}

} // namespace modTOOLS
