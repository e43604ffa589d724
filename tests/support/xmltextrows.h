#pragma once

// The texts both XML files must write byte for byte: markup, quotes, characters outside
// ASCII, characters XML cannot hold and line breaks, with the bytes each is written as
// and what it reads back as.
#include <QByteArray>
#include <QString>
#include <QTest>

inline void AddXmlTextRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("empty") << QString() << QByteArray() << QString();
    QTest::newRow("ampersand") << "Tom & Jerry" << QByteArray("Tom &amp; Jerry")
                               << QString("Tom & Jerry");
    QTest::newRow("entity stays text") << "&amp;" << QByteArray("&amp;amp;") << QString("&amp;");
    QTest::newRow("angle brackets")
        << "<b>bold</b> a>b" << QByteArray("&lt;b&gt;bold&lt;/b&gt; a&gt;b")
        << QString("<b>bold</b> a>b");
    QTest::newRow("end of a CDATA section") << "]]>" << QByteArray("]]&gt;") << QString("]]>");
    QTest::newRow("quotes") << "say \"hi\"" << QByteArray("say \"hi\"") << QString("say \"hi\"");
    QTest::newRow("apostrophe") << "it's" << QByteArray("it's") << QString("it's");
    QTest::newRow("outside ASCII")
        << QString::fromUtf8("Zürich – 東京 😀")
        << QByteArray("Z\xC3\xBCrich \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC "
                      "\xF0\x9F\x98\x80")
        << QString(QString::fromUtf8("Zürich – 東京 😀"));
    QTest::newRow("byte-order mark as text")
        << QString(QChar(0xFEFF)) + u'x' << QByteArray("\xEF\xBB\xBFx")
        << QString(QString(QChar(0xFEFF)) + u'x');
    QTest::newRow("spaces and tab kept")
        << "  a\tb  " << QByteArray("  a\tb  ") << QString("  a\tb  ");
    QTest::newRow("control character left out") << QString(u'a') + QChar(1) + u'b' + QChar(0x1f)
                                                << QByteArray("ab") << QStringLiteral("ab");
    // U+FFFE is no character at all; a lone half of a surrogate pair is taken as
    // the replacement character.
    QTest::newRow("not a character")
        << QString(QChar(0xFFFE)) + u'x' + QChar(0xD800) << QByteArray("x\xEF\xBF\xBD")
        << QString(u'x') + QChar(QChar::ReplacementCharacter);
    // A line break inside a text ends in CR LF like the lines around it; it reads
    // back as the same line feed.
    QTest::newRow("line feed") << "a\nb" << QByteArray("a\r\nb") << QStringLiteral("a\nb");
    QTest::newRow("lone CR") << "a\rb" << QByteArray("a\r\nb") << QStringLiteral("a\nb");
    QTest::newRow("CR LF") << "a\r\nb" << QByteArray("a\r\nb") << QStringLiteral("a\nb");
}
