#include "exchange/core/line_cipher.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace modTOOLS;

namespace {

// Plain RC4 written out on its own, giving the key stream and, beside it,
// the value S[i] held before each swap.
struct Reference
{
    QByteArray stream;
    QByteArray old;
};

Reference referenceRc4(const QByteArray& key, qsizetype length)
{
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) % 256;
        std::swap(s[i], s[j]);
    }
    Reference out;
    int i = 0;
    j = 0;
    for (qsizetype n = 0; n < length; ++n) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        out.old += char(s[i]);
        std::swap(s[i], s[j]);
        out.stream += char(s[(s[i] + s[j]) % 256]);
    }
    return out;
}

QByteArray xorOf(QByteArray a, const QByteArray& b)
{
    for (qsizetype n = 0; n < a.size(); ++n)
        a[n] = char(a[n] ^ b[n]);
    return a;
}

} // namespace

// The reference is plain RC4: it must give the published vector before
// the cipher is measured against it.
TEST(LineCipher, ReferenceGivesThePublishedRc4Vector)
{
    const QByteArray plain("Plaintext");
    EXPECT_EQ(xorOf(plain, referenceRc4("Key", plain.size()).stream).toHex().toUpper(), "BBF316E8D940AF0AD3");
}

// Vectors worked out step by step from the walk; stored files depend on
// every one of them.
TEST(LineCipher, GoldenVectors)
{
    EXPECT_EQ(RC4("Plaintext", u"Key").toHex().toUpper(), "88778B28115D074020");
    // Key characters count by code point modulo 256: é 233, € 0x20AC -> 172.
    EXPECT_EQ(RC4(QStringLiteral("Zoë 日本 😀").toUtf8(), u"kéy€").toHex(), "e7e4c94ac82b13b9930427a5ff3e777d");
    EXPECT_EQ(RC4("Plaintext", u"\u0100K\u0165y"), RC4("Plaintext", QStringView(u"\0Key", 4)));
    EXPECT_EQ(RC4("Plaintext", u"\U0001F600a"), RC4("Plaintext", QStringView(u"\0a", 2)));

    EXPECT_EQ(Salt_Line(QStringLiteral("12345678")), QStringLiteral("SALT:PwSzlEd/6iw="));
    EXPECT_EQ(Salt_Line(QStringLiteral("99999999")), QStringLiteral("SALT:Nw+5mUtw5C0="));
    EXPECT_EQ(Line_Key(QStringLiteral("12345678")).toLatin1().toHex(),
              "bdb55658e671ea1ed48426e8aa8ed77aba8e178dfc6cd0881021ec0f621dd5ab");
    EXPECT_EQ(Line_Cipher(Line_Key(QStringLiteral("12345678"))).Encipher_Line(u"<XML name='Holdvex'>"),
              "zOdX3LDTJzUlxBpPyxyc0Am87x0=");
}

// For any key and data the cipher is plain RC4 XORed with the old S[i]
// values, and applying it twice gives the data back.
TEST(LineCipher, DiffersFromRc4ByTheOldValuesAndUndoesItself)
{
    QRandomGenerator random(20250117);
    for (int round = 0; round < 200; ++round) {
        QByteArray key(random.bounded(1, 40), Qt::Uninitialized);
        for (char& c : key)
            c = char(random.bounded(256));
        QByteArray data(random.bounded(600), Qt::Uninitialized);
        for (char& c : data)
            c = char(random.bounded(256));
        const Reference reference = referenceRc4(key, data.size());
        const QByteArray out = RC4(data, QString::fromLatin1(key));
        ASSERT_EQ(out, xorOf(xorOf(data, reference.stream), reference.old)) << round;
        ASSERT_EQ(RC4(out, QString::fromLatin1(key)), data) << round;
    }
    EXPECT_EQ(RC4("", u"Key"), QByteArray());
    const QString nonAscii = QStringLiteral("Ærøskøbing – 東京 🙂");
    EXPECT_EQ(RC4(nonAscii.toUtf8(), u"Key").size(), nonAscii.toUtf8().size());
}

TEST(LineCipher, SaltsAndSaltLines)
{
    for (int round = 0; round < 500; ++round) {
        const QString salt = Draw_Salt();
        ASSERT_EQ(salt.size(), 8) << salt.toStdString();
        const qlonglong value = salt.toLongLong();
        ASSERT_GE(value, 12345678);
        ASSERT_LE(value, 99999999);
        const QString line = Salt_Line(salt);
        ASSERT_EQ(line.size(), 17);
        ASSERT_TRUE(line.endsWith(u'='));
        ASSERT_TRUE(Is_Salt_Line(line.toLatin1()));
        ASSERT_EQ(Salt_Of_Line(line.toLatin1()), salt);
        ASSERT_EQ(Salt_Of_Line(QByteArray("salt:") + line.sliced(5).toLatin1()), salt);
    }
    EXPECT_TRUE(Is_Salt_Line("salt:PwSzlEd/6iw="));
    EXPECT_FALSE(Is_Salt_Line("SALT"));
    EXPECT_EQ(Line_Key(QStringLiteral("12345678")), Line_Key(QStringLiteral("12345678")));
    EXPECT_NE(Line_Key(QStringLiteral("12345678")), Line_Key(QStringLiteral("12345679")));
}

// Every line starts the cipher afresh: the same line gives the same text,
// and no enciphered line looks like a salt line.
TEST(LineCipher, LinesEncipherAloneAndComeBack)
{
    const Line_Cipher cipher(Line_Key(QStringLiteral("55555555")));
    const QString lines[] = {QString(), QStringLiteral("<RECORD>"), QStringLiteral("a\tb & 'c' \"d\" <e> Zoë 日本 😀"),
                             QString(100000, u'x')};
    for (const QString& line : lines) {
        const QByteArray once = cipher.Encipher_Line(line);
        EXPECT_EQ(once, cipher.Encipher_Line(line));
        EXPECT_FALSE(once.contains(':'));
        EXPECT_FALSE(once.contains('\n'));
        EXPECT_EQ(cipher.Decipher_Line(once), line);
    }
    EXPECT_FALSE(Line_Cipher(u"").Active());
}
