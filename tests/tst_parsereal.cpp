/*
 * Checks the conversion of text to an extended number and the narrowing of such a number to
 * double. Qt Test calls a slot ending in _data first, then runs the slot without that ending once
 * for each row, and QFETCH reads the columns by name. ParseReal is expected to end in one of three
 * ways: ErrorPos 0 with the value, a position with the digits read so far, or a FloatOverflow
 * exception. Some expected values need a long double with a 64-bit mantissa.
 */
#include "parse_real.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

Q_DECLARE_METATYPE(long double)

namespace {

const long double inf = std::numeric_limits<long double>::infinity();

// The C library's correctly rounded conversion, in the "C" locale whatever the environment says.
long double cStrtold(const std::string &text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c);
}

bool sameValue(long double x, long double y)
{
    // 0.0 == -0.0 is true, so the signs are compared as well; otherwise the rows that expect -0.0
    // would accept plain zero. A NaN never counts as the same.
    return x == y && std::signbit(x) == std::signbit(y);
}

QByteArray hex(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

} // namespace

class tst_ParseReal : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void overflowWhileConverting_data();
    void overflowWhileConverting();
    void storeDouble_data();
    void storeDouble();
    void tablesHoldNearestExtended_data();
    void tablesHoldNearestExtended();
    void megabyteOfDigitsReturnsAtOnce();
};

void tst_ParseReal::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("value");
    // Counts bytes from 1, and 0 means the whole text was accepted. Text that ends too early
    // reports its length plus one, so "" gives 1 and "1e+" gives 4.
    QTest::addColumn<int>("errorPos");

    // Plain numbers and the failures a user meets.
    QTest::newRow("whole number") << QByteArray("20") << 20.0L << 0;
    QTest::newRow("blanks then negative fraction") << QByteArray("  -2.5") << -2.5L << 0;
    QTest::newRow("exponent") << QByteArray("1.5e2") << 150.0L << 0;
    QTest::newRow("trailing full stop") << QByteArray("5.") << 5.0L << 0;
    QTest::newRow("leading full stop") << QByteArray(".5") << 0.5L << 0;
    QTest::newRow("plus sign and capital E") << QByteArray("+25E-1") << 2.5L << 0;
    QTest::newRow("empty") << QByteArray("") << 0.0L << 1;
    QTest::newRow("three blanks fail at the end") << QByteArray("   ") << 0.0L << 4;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0L << 2;
    QTest::newRow("decimal comma stops at 2") << QByteArray("2,5") << 2.0L << 2;
    // The digits gather as a whole number, here 15; point, sign and exponent take effect only once
    // the whole text is accepted. Hence also 3 for "-3x" and 1 for "1e5x".
    QTest::newRow("failure keeps fraction digits unscaled") << QByteArray("1.5x") << 15.0L << 4;
    QTest::newRow("failure drops the sign") << QByteArray("-3x") << 3.0L << 3;
    QTest::newRow("trailing blank") << QByteArray("12 ") << 12.0L << 3;
    QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0L << 3;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 1.0L << 4;
    QTest::newRow("letters") << QByteArray("abc") << 0.0L << 1;
    QTest::newRow("tab is not skipped") << QByteArray("\t5") << 0.0L << 1;
    QTest::newRow("junk after exponent keeps mantissa") << QByteArray("1e5x") << 1.0L << 4;
    QTest::newRow("second full stop") << QByteArray("1.2.3") << 12.0L << 4;
    QTest::newRow("non-ASCII byte") << QByteArray("4\xe8") << 4.0L << 2;

    // Empty mantissas.
    QTest::newRow("lone full stop") << QByteArray(".") << 0.0L << 0;
    QTest::newRow("exponent alone") << QByteArray("e5") << 0.0L << 0;
    QTest::newRow("negative lone full stop") << QByteArray("-.") << -0.0L << 0;

    // The limits of the combined exponent decide before the digits do.
    QTest::newRow("zero at the upper limit is infinite") << QByteArray("0e5120") << inf << 0;
    QTest::newRow("sign applied after the limit") << QByteArray("-0e5120") << -inf << 0;
    QTest::newRow("lower limit gives zero") << QByteArray("1e-5120") << 0.0L << 0;
    QTest::newRow("negative below the lower limit") << QByteArray("-99e-6000") << -0.0L << 0;
    // The combined exponent is the written one minus the count of fraction digits: 5120 - 1 = 5119
    // is under the limit, so the zero mantissa stays zero.
    QTest::newRow("a fraction digit keeps zero below the limit")
        << QByteArray("0.0e5120") << 0.0L << 0;
    QTest::newRow("huge exponent saturates") << QByteArray("1e99999999999999999999") << inf << 0;
    QTest::newRow("huge negative exponent saturates")
        << QByteArray("1e-99999999999999999999") << 0.0L << 0;
    // The 1 is fraction digit 301, so the combined exponent is 250 - 301 = -51 and the result is
    // 1e-51.
    QTest::newRow("many fraction digits with an exponent")
        << QByteArray("0." + QByteArray(300, '0') + "1e250") << 0xBF8FDB78849A5F97p-233L << 0;

    // Exact results that a wrong table entry or a wrong order of scaling would change.
    QTest::newRow("1e27 is exact") << QByteArray("1e27") << 0xCECB8F27F4200F3Ap+26L << 0;
    // 1e27 fits because 5^27 needs 63 bits and the factor 2^27 goes into the exponent; 5^28 needs
    // 66 bits, so 1e28 has to be rounded to 64.
    QTest::newRow("1e28 is the nearest extended")
        << QByteArray("1e28") << 0x813F3978F8940984p+30L << 0;
    QTest::newRow("scaled in the order 1e6, 1e160, 1e1536")
        << QByteArray("705350408714529833e2199") << 0x9428990B87745EE1p+7301L << 0;
    QTest::newRow("fraction digits shift the combined exponent")
        << QByteArray("186230789.054785698e1371") << 0xE47B4D110C6C57F4p+4518L << 0;
    QTest::newRow("divided in the order 1e14, 1e64, 1e2560")
        << QByteArray("900416880091005889e-2606") << 0x33F077CAB91D0C7Dp-8659L << 0;
}

void tst_ParseReal::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(long double, value);
    QFETCH(int, errorPos);

    const ParseResult r = ParseReal(std::string_view(text.constData(), text.size()));
    QCOMPARE(r.ErrorPos, errorPos);
    QVERIFY2(sameValue(r.value, value), hex(r.value) + " instead of " + hex(value));
}

void tst_ParseReal::overflowWhileConverting_data()
{
    QTest::addColumn<QByteArray>("text");

    // The largest extended value is about 1.19e4932. These rows pass it without their combined
    // exponent reaching 5120, where infinity would be returned instead of an exception.
    QTest::newRow("just above the extended range") << QByteArray("1.2e4932");
    QTest::newRow("combined exponent below the infinity limit") << QByteArray("1e5119");
    // The combined exponent is 5119, so 15 is really scaled by 10^5119 and leaves the range.
    QTest::newRow("fraction makes it finite, then too large") << QByteArray("1.5e5120");
    QTest::newRow("digits alone leave the range") << QByteArray(4933, '9');
    QTest::newRow("too many digits before a bad character") << QByteArray(4933, '9') + "x";
}

void tst_ParseReal::overflowWhileConverting()
{
    QFETCH(QByteArray, text);
    QVERIFY_THROWS_EXCEPTION(FloatOverflow, ParseReal(text.toStdString()));
}

void tst_ParseReal::storeDouble_data()
{
    QTest::addColumn<long double>("extended");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<double>("stored");

    const double maxDouble = std::numeric_limits<double>::max();
    // The largest double is 2^1024 - 2^971 and its neighbour below is 2^971 away. Adding half that
    // step gives the tie 2^1024 - 2^970, which an extended number holds exactly.
    const long double firstOverflow = static_cast<long double>(maxDouble) + 0x1p970L;
    QTest::newRow("ordinary value rounds") << 0.1L << false << 0.1;
    QTest::newRow("largest double") << static_cast<long double>(maxDouble) << false << maxDouble;
    // Extended values of this size are 2^960 apart, so this is the nearest one below the tie.
    QTest::newRow("rounds down to the largest double")
        << firstOverflow - 0x1p960L << false << maxDouble;
    // The largest double has an odd mantissa, so rounding the tie to even goes up to 2^1024,
    // outside the range of double.
    QTest::newRow("halfway rounds up and overflows") << firstOverflow << true << 0.0;
    QTest::newRow("1e400 overflows") << cStrtold("1e400") << true << 0.0;
    QTest::newRow("-1e400 overflows") << cStrtold("-1e400") << true << 0.0;
    QTest::newRow("infinity passes") << inf << false << std::numeric_limits<double>::infinity();
    QTest::newRow("tiny value underflows quietly") << cStrtold("1e-400") << false << 0.0;
}

void tst_ParseReal::storeDouble()
{
    QFETCH(long double, extended);
    QFETCH(bool, overflows);
    QFETCH(double, stored);

    if (overflows) {
        QVERIFY_THROWS_EXCEPTION(FloatOverflow, StoreDouble(extended));
    } else {
        QCOMPARE(StoreDouble(extended), stored);
    }
}

void tst_ParseReal::tablesHoldNearestExtended_data()
{
    QTest::addColumn<int>("power");

    for (int i = 0; i < 32; ++i)
        QTest::addRow("1e%d", i) << i;
    // Starts at 1 because 32 * 0 would repeat 1e0. With steps of 1, 32 and 512, an exponent under
    // 5120 needs at most one entry of each size, such as 700 = 28 + 160 + 512.
    for (int j = 1; j < 16; ++j)
        QTest::addRow("1e%d", 32 * j) << 32 * j;
    for (int k = 1; k < 10; ++k)
        QTest::addRow("1e%d", 512 * k) << 512 * k;
}

// "1e<n>" for a power that sits in one table multiplies 1 by that one entry, which must equal the
// C library's correctly rounded value.
void tst_ParseReal::tablesHoldNearestExtended()
{
    QFETCH(int, power);
    const std::string text = "1e" + std::to_string(power);
    const ParseResult r = ParseReal(text);
    QCOMPARE(r.ErrorPos, 0);
    QVERIFY(r.value == cStrtold(text));
}

void tst_ParseReal::megabyteOfDigitsReturnsAtOnce()
{
    const std::string digits(1 << 20, '7');
    QVERIFY_THROWS_EXCEPTION(FloatOverflow, ParseReal(digits));
    // Zeros never overflow, however many there are, so the scan gets to the x behind them, at
    // position 2^20 + 1.
    const std::string zeros = std::string(1 << 20, '0') + "x";
    const ParseResult r = ParseReal(zeros);
    QCOMPARE(r.ErrorPos, (1 << 20) + 1);
    QVERIFY(r.value == 0);
}

QTEST_GUILESS_MAIN(tst_ParseReal)
#include "tst_parsereal.moc"
