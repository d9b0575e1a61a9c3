// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/expression_separator.h"
#include "files/graphs_file.h"

// Messages print as text, not as UTF-16 units. Found by argument lookup, so not in a namespace.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Each curve with its doubles as bits, so that a changed last bit or a lost sign shows, and a
// failure prints the curves side by side.
std::vector<std::string> Bits(const std::vector<Curve>& curves) {
    // One line per curve: the family's number, 16 hex digits for each coefficient and parameter,
    // the colour, the visibility and the expression in quotes. 0 and -0 are equal as doubles, but
    // here they give 0000000000000000 and 8000000000000000. Places a family does not use are
    // printed too, so an expected curve must hold there what the reader leaves there.
    std::vector<std::string> lines;
    for (const Curve& curve : curves) {
        std::string line = std::to_string(int(curve.source.family));
        // The spans give the coefficients and the parameters one type, so that a single loop can
        // go over both.
        for (const auto& values : {std::span<const double>(curve.source.coefficients),
                                   std::span<const double>(curve.source.parameters)}) {
            for (const double value : values) {
                // A space, 16 digits and the closing zero take 18 bytes.
                char bits[24];
                std::snprintf(bits, sizeof bits, " %016llx",
                              static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
                line += bits;
            }
        }
        // A space, 8 digits, a space and the closing zero take 11 bytes.
        char colour[16];
        std::snprintf(colour, sizeof colour, " %08x ", unsigned(curve.style.colour));
        line += colour;
        line += curve.style.visible ? "visible \"" : "hidden \"";
        line += curve.source.expression + '"';
        lines.push_back(line);
    }
    return lines;
}

// The parameters stand in the order a, b, c, k. Left out, they are the defaults, which the reader
// must also give to letters the file says nothing about.
Curve Make(Family family, Coefficients coefficients, Rgb colour, bool visible = true,
           std::string expression = {}, ParameterValues parameters = kDefaultParameterValues) {
    return {{family, coefficients, std::move(expression), parameters}, {colour, visible}};
}

// The list as a file gives it back: the expressions with '.' for either separator.
std::vector<Curve> AsWritten(std::vector<Curve> curves) {
    // Changes its own copy, so the caller's list still holds what was passed to the writer.
    for (Curve& curve : curves) {
        curve.source.expression = WithDecimalSeparator(curve.source.expression, '.');
    }
    return curves;
}

// Has a space and Cyrillic letters, so saving, opening and the messages are tried with a name
// beyond ASCII. The table of failed saves spells the same name out as a literal: the two must be
// changed together.
const QString kFileName = QStringLiteral("Мои графики.krivella");

constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr Rgb kGreen = MakeRgb(0, 128, 0);

// Draws lists that a file can hold and give back. Whatever the reader would refuse or drop is kept
// out while drawing, so that a difference found by a test lies in the writing or the reading. A
// fixed seed gives the same numbers on every run, and a failing round can be repeated.
class RandomCurves {
  public:
    explicit RandomCurves(unsigned seed) : random_(seed) {}

    std::vector<Curve> List() {
        // From 0 to 11 curves, so the empty list comes up as well.
        std::vector<Curve> curves(Below(12));
        for (Curve& curve : curves) {
            // The numbers run from 0 to kFamilyCount, both included. Expression alone is given a
            // text below, so a family whose text must read, such as Relation, would need a case of
            // its own here before the range may reach it.
            curve.source.family = Family(Below(kFamilyCount + 1));
            // Just the coefficients the family has are drawn. A sine's line in the file holds k
            // and nothing for the other two, so random values there would be lost and the
            // comparison would fail.
            for (int i = 0; i < CoefficientCount(curve.source.family); ++i) {
                curve.source.coefficients[std::size_t(i)] = Number();
            }
            // A file with a logarithm whose k is not positive is refused.
            while (curve.source.family == Family::Logarithm &&
                   !(curve.source.coefficients[0] > 0)) {
                // Drawn again until it is above 0. Zero is refused by the reader just as a
                // negative k is, so it must not get through either.
                curve.source.coefficients[0] = Number();
            }
            if (curve.source.family == Family::Expression) {
                // The text has to be drawn before the values, since the loop below looks up which
                // letters it uses.
                curve.source.expression = Text();
                // A file holds the values of the letters the text uses, and only those.
                for (const char letter : UsedParameters(curve.source.expression)) {
                    // The index can be dereferenced because the letter came from UsedParameters.
                    // Letters the text lacks keep their defaults, as they will after reading.
                    curve.source.parameters[*ParameterIndex(letter)] = Number();
                }
            }
            // "#rrggbb" has room for 24 bits, so just those are random. The top byte is fixed at
            // FF, which the reader must put back: 0xFF12ABEF is written as #12abef and has to
            // return as the same number.
            curve.style.colour = 0xFF000000u | Rgb(random_() & 0xFFFFFFu);
            curve.style.visible = Below(2) == 0;
        }
        return curves;
    }

  private:
    // n must not be 0, as the remainder would then be undefined. Where n does not divide 2^64 the
    // small results are slightly likelier, which does no harm when picking test cases.
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }

    // Every magnitude a double has, from subnormals to the largest, with integers past 2^53.
    double Number() {
        using Limits = std::numeric_limits<double>;
        const double sign = Below(2) ? -1.0 : 1.0;
        double value = 0;
        // Seven kinds of number with equal chances; a uniform draw over the bits alone would
        // hardly ever give a short decimal or a small whole number.
        switch (Below(7)) {
            case 0:  // any finite bits
                do {
                    // Bits whose exponent is all ones are an infinity or a NaN, which JSON has no
                    // number for. That is one draw in 2048, so the loop seldom goes round twice.
                    value = std::bit_cast<double>(random_());
                } while (!std::isfinite(value));
                break;
            case 1:  // subnormal
                // The mask keeps the 52 bits of the mantissa and clears the sign and the exponent,
                // which makes the value subnormal, or zero if no bit is left.
                value = std::bit_cast<double>(random_() & 0x000FFFFFFFFFFFFFu);
                break;
            case 2: {
                // The largest double and its neighbour, the smallest normal and the smallest
                // subnormal one, then plain values. 0.1 has no exact binary form, so it shows
                // whether enough digits are written.
                const double edges[] = {Limits::max(),
                                        std::nextafter(Limits::max(), 0.0),
                                        Limits::min(),
                                        Limits::denorm_min(),
                                        0.0,
                                        1.0,
                                        0.1};
                value = edges[Below(std::size(edges))];
                break;
            }
            case 3:  // integers from 2^53 on, where not every one is a double
                // The sum stays below 2^64, since 2^53 is added to something below 2^63, so it
                // cannot wrap round. Converting then rounds to the nearest double: 2^53 + 1
                // becomes 2^53.
                value = double((std::uint64_t(1) << 53) + Below(std::uint64_t(1) << 63));
                break;
            case 4:
                value = double(Below(1000));
                break;
            case 5:
                // Hundredths up to 999.99, such as a person would type; most of them are not exact
                // in binary.
                value = double(Below(100000)) / 100;
                break;
            default:
                value = std::uniform_real_distribution<double>(0, 1)(random_);
                break;
        }
        value *= sign;
        // A zero times the sign -1 is -0, which still equals 0 and so is swapped for the plain
        // zero. Bits would otherwise tell the two apart.
        return value == 0 ? 0.0 : value;  // the program never holds -0
    }

    // No letter but x, the parameters and an exponent's E stands in a file's text: "\\b" is an
    // escape if the backslash goes unescaped, "√½" and "𝟐" are two and four bytes of UTF-8, and
    // U+FEFF is what a reader may take for a byte order mark, above all at the text's start.
    std::string Text() {
        // Quotes, backslashes and control characters must be escaped in JSON, while braces,
        // commas, colons and "//" must pass through a string untouched. The letters are limited to
        // those the reader accepts; the E in "1E3" passes because it stands in a number, whereas
        // "E*x" is refused.
        static const char* const kPieces[] = {
            "x",  "^",  "2",  "/",  "(",    ")",    "\"",   "\\", "'",   "\\\"",        "\\b", "√½",
            "−²", "\t", "\n", "\r", "\x01", "\x1f", "\x7f", "€",  "𝟐",   " ",           "{",   "}",
            ",",  ":",  "//", ".",  "a",    "b",    "c",    "k",  "1E3", "\xEF\xBB\xBF"};
        std::string text;
        // From 0 to 9 pieces, so an empty text is drawn too.
        for (std::uint64_t n = Below(10); n > 0; --n) {
            // One index more than there are pieces; the extra one stands for the zero byte.
            const std::uint64_t i = Below(std::size(kPieces) + 1);
            if (i == std::size(kPieces)) {
                text += '\0';  // a C string above cannot hold it
            } else {
                text += kPieces[i];
            }
        }
        return text;
    }

    // Feeds every draw of this class, so adding or moving one changes all the cases after it for
    // the same seed.
    std::mt19937_64 random_;
};

TEST(GraphsFileTest, RandomListsComeBackBitForBit) {
    RandomCurves random(2024);
    // The way through memory, without a file. ASSERT ends the test at the first bad round and
    // prints that round's text. The expected list goes through AsWritten, because a comma in an
    // expression is written as a point.
    for (int round = 0; round < 500; ++round) {
        const std::vector<Curve> curves = random.List();
        const QByteArray text = FormatGraphs(curves);
        const GraphsReading reading = ParseGraphs(text);
        ASSERT_EQ(reading.message, QString()) << text.toStdString();
        ASSERT_EQ(Bits(reading.curves), Bits(AsWritten(curves))) << text.toStdString();
    }
}

TEST(GraphsFileTest, RandomListsComeBackThroughAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Saved again and again over the same file, as the program does.
    const QString path = dir.filePath(kFileName);
    RandomCurves random(7);
    // The lists differ in length, so a save that left the tail of a longer old file behind would
    // spoil the next reading.
    for (int round = 0; round < 50; ++round) {
        const std::vector<Curve> curves = random.List();
        // An empty optional means that the save worked; otherwise it holds the message.
        ASSERT_EQ(WriteGraphsFile(path, curves), std::nullopt);
        const GraphsReading reading = ReadGraphsFile(path);
        ASSERT_EQ(reading.message, QString());
        ASSERT_EQ(Bits(reading.curves), Bits(AsWritten(curves)));
    }
}

// A person reads and edits the file: one curve a line, keys in the order of the formula, the
// expressions' decimal separator a point whatever the list held.
TEST(GraphsFileTest, WrittenOneCurveALine) {
    // Has the kinds of curve with their own keys, a hidden one, a text with both separators and a
    // text with parameters, where a is 5 but is not used.
    const std::vector<Curve> curves = {
        Make(Family::Line, {1, 0, 0}, kRed),
        Make(Family::Parabola, {0.5, 0, -6}, kBlue, false),
        Make(Family::Hyperbola, {2, 0, 0}, MakeRgb(0x12, 0xab, 0xef)),
        Make(Family::Sine, {-1.5, 0, 0}, kRed),
        Make(Family::Cosine, {3, 0, 0}, kRed),
        Make(Family::Logarithm, {0.25, 0, 0}, kRed),
        Make(Family::Exponent, {1e-7, 0, 0}, kRed),
        Make(Family::Expression, {}, kGreen, true, "x^2/4-3"),
        Make(Family::Expression, {}, kRed, true, "0,25x+1.5"),
        // Only the letters the text uses, in their order, whatever the others hold.
        Make(Family::Expression, {}, kBlue, true, "k/(x-b)+c*x", {5, 2, -0.5, -1}),
    };
    // "visible" is written just where it is false, and "parameters" just where the text uses
    // letters. Hex digits of a colour are small, 1e-7 gets an exponent of two digits, and the
    // closing brackets stay on the last curve's line.
    EXPECT_EQ(
        FormatGraphs(curves).toStdString(),
        "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n"
        "  {\"family\": \"line\", \"k\": 1, \"b\": 0, \"colour\": \"#ff0000\"},\n"
        "  {\"family\": \"parabola\", \"a\": 0.5, \"b\": 0, \"c\": -6, \"colour\": "
        "\"#0000ff\", \"visible\": false},\n"
        "  {\"family\": \"hyperbola\", \"k\": 2, \"colour\": \"#12abef\"},\n"
        "  {\"family\": \"sine\", \"k\": -1.5, \"colour\": \"#ff0000\"},\n"
        "  {\"family\": \"cosine\", \"k\": 3, \"colour\": \"#ff0000\"},\n"
        "  {\"family\": \"logarithm\", \"k\": 0.25, \"colour\": \"#ff0000\"},\n"
        "  {\"family\": \"exponent\", \"k\": 1e-07, \"colour\": \"#ff0000\"},\n"
        "  {\"family\": \"expression\", \"text\": \"x^2/4-3\", \"colour\": \"#008000\"},\n"
        "  {\"family\": \"expression\", \"text\": \"0.25x+1.5\", \"colour\": \"#ff0000\"},\n"
        "  {\"family\": \"expression\", \"text\": \"k/(x-b)+c*x\", \"parameters\": {\"b\": 2, "
        "\"c\": -0.5, \"k\": -1}, \"colour\": \"#0000ff\"}]}\n");
    // With no curves the brackets close at once, with no line break between them.
    EXPECT_EQ(FormatGraphs({}).toStdString(),
              "{\"format\": \"krivella\", \"version\": 1, \"curves\": []}\n");
}

// Puts the wrapper of a good file round the given text, which is not looked at, so it may be
// broken on purpose.
QByteArray WithCurves(const QByteArray& curves) {
    return R"({"format": "krivella", "version": 1, "curves": [)" + curves + "]}";
}

// A good line goes first, so the curve under test is the second. The messages must therefore say
// "график 2", and the good curve must not be handed out when its neighbour is refused.
QByteArray WithCurve(const QByteArray& curve) {
    return WithCurves(R"({"family": "line", "k": 1, "b": 0, "colour": "#ff0000"}, )" + curve);
}

QByteArray ManyCurves(int count) {
    QByteArray curves;
    for (int i = 0; i < count; ++i) {
        curves += R"({"family": "sine", "k": 1, "colour": "#000000"},)";
    }
    // Takes off the comma after the last curve, which JSON does not allow.
    curves.chop(1);
    return WithCurves(curves);
}

// A good file padded with spaces to the given size.
QByteArray Padded(qsizetype size) {
    // The size must be no less than the wrapper's own length. JSON allows spaces after the closing
    // brace, so nothing but the size can make the reader refuse the result.
    QByteArray text = WithCurves({});
    return text + QByteArray(size - text.size(), ' ');
}

// A file that must be refused. ParseGraphs gives the fault by itself; ReadGraphsFile sets it in a
// sentence with the file's name.
struct BadFile {
    const char* name;
    std::optional<QByteArray> contents;  // none: the file is not there
    QString fault;                       // what the message says after the file's name
};

void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

class BadFileTest : public testing::TestWithParam<BadFile> {};

// Positions count characters from 1. In MissingCommaAfterCyrillic the stray quote before version
// is character 38; the seven Cyrillic letters before it take two bytes each, so counting bytes
// would give 45. CutShort stops at 48, its full length. In HugeCoefficient the wrapper and the
// good line take 105 characters, and 134 is the last digit of 1e999. Where a row quotes a value in
// its message, it is quoted as the file has it, as with «255» for a colour that is a number.
const BadFile kBadFiles[] = {
    {"NotJson", QByteArray("curves: line"), QStringLiteral("это не JSON (ошибка в знаке 1)")},
    {"CutShort", QByteArray(R"({"format": "krivella", "version": 1, "curves": [)"),
     QStringLiteral("это не JSON (ошибка в знаке 48)")},
    // Counted in characters, not in the bytes of the Cyrillic ones.
    {"MissingCommaAfterCyrillic",
     QByteArray(R"({"format": "krivella", "автор": "Ёж" "version": 1})"),
     QStringLiteral("это не JSON (ошибка в знаке 38)")},
    {"Empty", QByteArray(), QStringLiteral("это не JSON (ошибка в знаке 1)")},
    {"Latin1Byte",
     WithCurve(R"({"family": "expression", "text": "x)"
               "\xE9"
               R"(", "colour": "#000000"})"),
     QStringLiteral("это не текст в кодировке UTF-8")},
    {"SurrogateInUtf8",
     WithCurve(R"({"family": "expression", "text": ")"
               "\xED\xA0\x80"
               R"(", "colour": "#000000"})"),
     QStringLiteral("это не текст в кодировке UTF-8")},
    {"OverlongUtf8",
     QByteArray(R"({"format": "krivella", "version": 1, "curves": [)"
                "\xC0\xAF]}"),
     QStringLiteral("это не текст в кодировке UTF-8")},
    {"AnotherFormat", QByteArray(R"({"format": "graphs", "version": 1, "curves": []})"),
     QStringLiteral("это не файл графиков Кривеллы (нет \"format\": \"krivella\")")},
    {"NoFormat", QByteArray(R"({"version": 1, "curves": []})"),
     QStringLiteral("это не файл графиков Кривеллы (нет \"format\": \"krivella\")")},
    {"ArrayAtTop", QByteArray(R"([{"format": "krivella", "version": 1, "curves": []}])"),
     QStringLiteral("это не файл графиков Кривеллы (нет \"format\": \"krivella\")")},
    {"Version2", QByteArray(R"({"format": "krivella", "version": 2, "curves": []})"),
     QStringLiteral("версия формата 2 не поддерживается, эта программа читает версию 1")},
    {"VersionText", QByteArray(R"({"format": "krivella", "version": "1", "curves": []})"),
     QStringLiteral("версия формата \"1\" не поддерживается, эта программа читает версию 1")},
    {"NoVersion", QByteArray(R"({"format": "krivella", "curves": []})"),
     QStringLiteral("версия формата null не поддерживается, эта программа читает версию 1")},
    {"CurvesNotArray", QByteArray(R"({"format": "krivella", "version": 1, "curves": {}})"),
     QStringLiteral("нет списка графиков (curves)")},
    {"NoCurves", QByteArray(R"({"format": "krivella", "version": 1})"),
     QStringLiteral("нет списка графиков (curves)")},
    {"CurveNotObject", WithCurve("[]"), QStringLiteral("график 2: это не объект JSON")},
    {"NoFamily", WithCurve(R"({"k": 1, "colour": "#000000"})"),
     QStringLiteral("график 2: не указано семейство (family)")},
    {"UnknownFamily", WithCurve(R"({"family": "circle", "k": 1, "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестное семейство «circle»")},
    {"FamilyInCapitals", WithCurve(R"({"family": "Sine", "k": 1, "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестное семейство «Sine»")},
    {"MissingCoefficient", WithCurve(R"({"family": "line", "k": 1, "colour": "#000000"})"),
     QStringLiteral("график 2: нет коэффициента «b»")},
    {"MissingThirdCoefficient",
     WithCurve(R"({"family": "parabola", "a": 1, "b": 2, "colour": "#000000"})"),
     QStringLiteral("график 2: нет коэффициента «c»")},
    {"StringCoefficient", WithCurve(R"({"family": "sine", "k": "1", "colour": "#000000"})"),
     QStringLiteral("график 2: коэффициент «k» — не число")},
    {"NullCoefficient", WithCurve(R"({"family": "sine", "k": null, "colour": "#000000"})"),
     QStringLiteral("график 2: коэффициент «k» — не число")},
    // Qt's parser itself refuses a number past the doubles' range, before any curve is looked at.
    {"HugeCoefficient", WithCurve(R"({"family": "sine", "k": 1e999, "colour": "#000000"})"),
     QStringLiteral("это не JSON (ошибка в знаке 134)")},
    {"ColourTooShort", WithCurve(R"({"family": "sine", "k": 1, "colour": "#12345"})"),
     QStringLiteral("график 2: неверный цвет «#12345»: нужен вид #rrggbb")},
    {"ColourName", WithCurve(R"({"family": "sine", "k": 1, "colour": "red"})"),
     QStringLiteral("график 2: неверный цвет «red»: нужен вид #rrggbb")},
    {"ColourNotHex", WithCurve(R"({"family": "sine", "k": 1, "colour": "#gggggg"})"),
     QStringLiteral("график 2: неверный цвет «#gggggg»: нужен вид #rrggbb")},
    {"ColourLastDigitNotHex", WithCurve(R"({"family": "sine", "k": 1, "colour": "#12345g"})"),
     QStringLiteral("график 2: неверный цвет «#12345g»: нужен вид #rrggbb")},
    {"ColourNumber", WithCurve(R"({"family": "sine", "k": 1, "colour": 255})"),
     QStringLiteral("график 2: неверный цвет «255»: нужен вид #rrggbb")},
    {"NoColour", WithCurve(R"({"family": "sine", "k": 1})"),
     QStringLiteral("график 2: не указан цвет (colour)")},
    {"VisibleText",
     WithCurve(R"({"family": "sine", "k": 1, "colour": "#000000", "visible": "no"})"),
     QStringLiteral("график 2: visible должно быть true или false")},
    {"VisibleNumber", WithCurve(R"({"family": "sine", "k": 1, "colour": "#000000", "visible": 0})"),
     QStringLiteral("график 2: visible должно быть true или false")},
    {"NoExpressionText", WithCurve(R"({"family": "expression", "colour": "#000000"})"),
     QStringLiteral("график 2: нет текста выражения (text)")},
    {"ExpressionTextNumber",
     WithCurve(R"({"family": "expression", "text": 1, "colour": "#000000"})"),
     QStringLiteral("график 2: нет текста выражения (text)")},
    {"UnknownLetterInText",
     WithCurve(R"({"family": "expression", "text": "a*x+d", "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестная буква «d» в выражении (text): кроме x, можно только "
                    "a, b, c, k")},
    {"FunctionName",
     WithCurve(R"_({"family": "expression", "text": "sin(x)", "colour": "#000000"})_"),
     QStringLiteral("график 2: неизвестная буква «s» в выражении (text): кроме x, можно только "
                    "a, b, c, k")},
    {"CapitalParameter",
     WithCurve(R"({"family": "expression", "text": "A*x", "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестная буква «A» в выражении (text): кроме x, можно только "
                    "a, b, c, k")},
    // Looks like x, and is no x.
    {"CyrillicLetter",
     WithCurve(R"({"family": "expression", "text": "2х+1", "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестная буква «х» в выражении (text): кроме x, можно только "
                    "a, b, c, k")},
    {"ExponentLetterAlone",
     WithCurve(R"({"family": "expression", "text": "E*x", "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестная буква «E» в выражении (text): кроме x, можно только "
                    "a, b, c, k")},
    {"UnknownParameter",
     WithCurve(R"({"family": "expression", "text": "a*x", "parameters": {"a": 2, "z": 1}, )"
               R"("colour": "#000000"})"),
     QStringLiteral("график 2: неизвестный параметр «z» (parameters): можно только a, b, c, k")},
    {"ParameterOfTwoLetters",
     WithCurve(R"({"family": "expression", "text": "a*b", "parameters": {"ab": 2}, )"
               R"("colour": "#000000"})"),
     QStringLiteral("график 2: неизвестный параметр «ab» (parameters): можно только a, b, c, k")},
    {"ParameterText",
     WithCurve(R"({"family": "expression", "text": "a*x", "parameters": {"a": "2"}, )"
               R"("colour": "#000000"})"),
     QStringLiteral("график 2: параметр «a» — не число")},
    {"ParametersNotObject",
     WithCurve(R"({"family": "expression", "text": "a*x", "parameters": [2], )"
               R"("colour": "#000000"})"),
     QStringLiteral("график 2: параметры (parameters) — не объект JSON")},
    // Its page refuses them, as it would draw nothing.
    {"LogarithmNegative", WithCurve(R"({"family": "logarithm", "k": -1, "colour": "#000000"})"),
     QStringLiteral("график 2: коэффициент k должен быть положительным")},
    {"LogarithmZero", WithCurve(R"({"family": "logarithm", "k": -0, "colour": "#000000"})"),
     QStringLiteral("график 2: коэффициент k должен быть положительным")},
    {"RelationWithoutSign",
     WithCurve(R"({"family": "relation", "text": "x^2-4", "colour": "#000000"})"),
     QStringLiteral("график 2: в записи нет знака =, <, >, ≤, ≥ или ≠")},
    {"RelationWithTwoSigns",
     WithCurve(R"({"family": "relation", "text": "1<x<3", "colour": "#000000"})"),
     QStringLiteral("график 2: в записи должен быть один знак отношения, а их 2")},
    // Its sides read as school functions are.
    {"RelationWithUnknownLetter",
     WithCurve(R"({"family": "relation", "text": "z>1", "colour": "#000000"})"),
     QStringLiteral("график 2: отношение «z>1» (text) не читается: Буква «z» в формуле: можно x, "
                    "a, b, c, k")},
    {"RelationWithComma",
     WithCurve(R"({"family": "relation", "text": "0,5x ≥ 1,5", "colour": "#000000"})"),
     QStringLiteral("график 2: отношение «0,5x ≥ 1,5» (text) не читается: В числе «0,5» дробная "
                    "часть отделяется точкой: 0.5")},
    {"RelationWithoutText", WithCurve(R"({"family": "relation", "colour": "#000000"})"),
     QStringLiteral("график 2: нет текста отношения (text)")},
    {"ExpressionWithY",
     WithCurve(R"({"family": "expression", "text": "y+1", "colour": "#000000"})"),
     QStringLiteral("график 2: неизвестная буква «y» в выражении (text): кроме x, можно только "
                    "a, b, c, k")},
    // A school function's text reads with '.' whatever the locale, or the file is refused.
    {"FunctionWithoutText", WithCurve(R"({"family": "function", "colour": "#000000"})"),
     QStringLiteral("график 2: нет текста функции (text)")},
    {"FunctionUnread",
     WithCurve(R"({"family": "function", "text": "sinn x", "colour": "#000000"})"),
     QStringLiteral("график 2: функция «sinn x» (text) не читается: Неизвестное имя «sinn»")},
    {"FunctionWithComma",
     WithCurve(R"({"family": "function", "text": "0,5x", "colour": "#000000"})"),
     QStringLiteral("график 2: функция «0,5x» (text) не читается: В числе «0,5» дробная часть "
                    "отделяется точкой: 0.5")},
    {"TooManyCurves", ManyCurves(kGraphsFileMaxCurves + 1),
     QStringLiteral("графиков больше 100 000")},
    {"TooLarge", Padded(kGraphsFileMaxBytes + 1), QStringLiteral("файл больше 16 МБ")},
    {"Missing", std::nullopt, QStringLiteral("не удалось открыть (No such file or directory)")},
};

TEST_P(BadFileTest, RefusedWithItsMessage) {
    const BadFile& file = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(kFileName);
    // The Missing row has no contents: no file is made and there is nothing to parse, but the
    // reading below still runs and must report the failed opening.
    if (file.contents) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(*file.contents), file.contents->size());
        // Writing is buffered, so the file must be closed before ReadGraphsFile opens it by its
        // path.
        out.close();
        // The same bytes are tried without a file too, so each check, the one on size included,
        // has to work in ParseGraphs as well.
        const GraphsReading parsed = ParseGraphs(*file.contents);
        EXPECT_EQ(parsed.message, file.fault);
        EXPECT_TRUE(parsed.curves.empty());
    }
    const GraphsReading read = ReadGraphsFile(path);
    // Both arguments go into one call to arg, which fills the two places at once; a % in the file
    // name would not be taken for a place in a second pass.
    EXPECT_EQ(read.message, QStringLiteral("Файл «%1»: %2.").arg(kFileName, file.fault));
    // A refused file gives no curves at all, not the ones before the fault.
    EXPECT_TRUE(read.curves.empty());
}

// The prefix is left empty, so a test is called BadFileTest.RefusedWithItsMessage/NotJson. The
// rows' names must be unique and hold no signs but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, BadFileTest, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct GoodFile {
    const char* name;
    QByteArray contents;
    // The whole of each curve as the reader must give it, defaults included.
    std::vector<Curve> curves;
};

void PrintTo(const GoodFile& file, std::ostream* out) {
    *out << file.name;
}

class GoodFileTest : public testing::TestWithParam<GoodFile> {};

// Parameters are listed as a, b, c, k whatever their order in the file: with k = 2 and b = 1 the
// list is {1, 1, 0, 2}, where a = 1 and c = 0 are defaults. In UnknownKeysIgnored the key c means
// nothing to a line, so its third coefficient stays 0. AtSizeLimit is the largest size allowed;
// the TooLarge row above is one byte more.
const GoodFile kGoodFiles[] = {
    {"UnknownKeysIgnored",
     QByteArray(
         R"({"format": "krivella", "version": 1, "author": "5 Б", "curves": [)"
         R"({"family": "line", "k": 2, "b": -3, "c": 7, "width": 3, "colour": "#ff0000"}]})"),
     {Make(Family::Line, {2, -3, 0}, kRed)}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF" + WithCurves(R"({"family": "sine", "k": 1, "colour": "#0000ff"})"),
     {Make(Family::Sine, {1, 0, 0}, kBlue)}},
    {"VisibleLeftOut",
     WithCurves(R"({"family": "cosine", "k": 1, "colour": "#0000ff"})"),
     {Make(Family::Cosine, {1, 0, 0}, kBlue, true)}},
    {"VisibleTrue",
     WithCurves(R"({"family": "cosine", "k": 1, "colour": "#0000ff", "visible": true})"),
     {Make(Family::Cosine, {1, 0, 0}, kBlue, true)}},
    {"ColourInCapitals",
     WithCurves(R"({"family": "exponent", "k": 1, "colour": "#00FF0A"})"),
     {Make(Family::Exponent, {1, 0, 0}, MakeRgb(0, 255, 10))}},
    {"KeysInAnyOrderAndSpacing",
     WithCurves("\n\t{ \"colour\":\"#008000\",\"text\" : \"2x-1\" ,\"family\":\"expression\"}\r\n"),
     {Make(Family::Expression, {}, kGreen, true, "2x-1")}},
    {"NumbersWrittenOtherwise",
     WithCurves(
         R"({"family": "parabola", "a": 1.0, "b": -2.5E+2, "c": 1e-3, "colour": "#000000"})"),
     {Make(Family::Parabola, {1, -250, 0.001}, MakeRgb(0, 0, 0))}},
    // Written under a locale whose separator is ',', before files held '.' whatever the locale.
    {"ExpressionWithCommas",
     WithCurves(R"({"family": "expression", "text": "0,5x^2-1,25", "colour": "#008000"})"),
     {Make(Family::Expression, {}, kGreen, true, "0.5x^2-1.25")}},
    {"Parameters",
     WithCurves(R"({"family": "expression", "text": "a*(x-b)^2+c", "parameters": )"
                R"({"a": -1, "b": 2, "c": 3}, "colour": "#0000ff"})"),
     {Make(Family::Expression, {}, kBlue, true, "a*(x-b)^2+c", {-1, 2, 3, 1})}},
    {"ParametersLeftOut",
     WithCurves(R"({"family": "expression", "text": "a*(x-b)^2+c", "colour": "#0000ff"})"),
     {Make(Family::Expression, {}, kBlue, true, "a*(x-b)^2+c")}},
    {"ParameterMissing",
     WithCurves(R"({"family": "expression", "text": "kx+b", "parameters": {"k": 0.5}, )"
                R"("colour": "#0000ff"})"),
     {Make(Family::Expression, {}, kBlue, true, "kx+b", {1, 0, 0, 0.5})}},
    // Kept as the file it is written to would keep it: without it.
    {"ParameterTheTextDoesNotUse",
     WithCurves(R"({"family": "expression", "text": "k/x", "parameters": {"a": 3, "k": 2}, )"
                R"("colour": "#0000ff"})"),
     {Make(Family::Expression, {}, kBlue, true, "k/x", {1, 0, 0, 2})}},
    {"ExponentLetters",
     WithCurves(R"({"family": "expression", "text": "2E3x+1.5e-2", "colour": "#0000ff"})"),
     {Make(Family::Expression, {}, kBlue, true, "2E3x+1.5e-2")}},
    {"Relation",
     WithCurves(R"({"family": "relation", "text": "x^2-4>0", "colour": "#0000ff"})"),
     {Make(Family::Relation, {}, kBlue, true, "x^2-4>0")}},
    {"RegionWithParameters",
     WithCurves(R"({"family": "relation", "text": "y <= k*x+b", "parameters": {"k": 2, "b": 1}, )"
                R"("colour": "#0000ff"})"),
     {Make(Family::Relation, {}, kBlue, true, "y <= k*x+b", {1, 1, 0, 2})}},
    {"RelationAsAPupilWritesIt",
     WithCurves(R"-({"family": "relation", "text": "√(x + 3) ≤ |x − 1|", "colour": "#0000ff"})-"),
     {Make(Family::Relation, {}, kBlue, true, "√(x + 3) ≤ |x − 1|")}},
    {"Function",
     WithCurves(R"-({"family": "function", "text": "2sin(x-pi/3)+1", "colour": "#0000ff"})-"),
     {Make(Family::Function, {}, kBlue, true, "2sin(x-pi/3)+1")}},
    {"FunctionAsAPupilWritesIt",
     WithCurves(R"-({"family": "function", "text": "√(x + 3) − log₂x", "colour": "#0000ff"})-"),
     {Make(Family::Function, {}, kBlue, true, "√(x + 3) − log₂x")}},
    // "abs" and "cbrt" hold no parameter: only k is kept.
    {"FunctionParameters",
     WithCurves(R"-({"family": "function", "text": "abs x + cbrt(kx)", "parameters": )-"
                R"({"a": 3, "k": 2}, "colour": "#0000ff"})"),
     {Make(Family::Function, {}, kBlue, true, "abs x + cbrt(kx)", {1, 0, 0, 2})}},
    {"NoCurves", WithCurves({}), {}},
    {"AtSizeLimit", Padded(kGraphsFileMaxBytes), {}},
};

// Reads through a real file, so the bytes, a leading byte order mark among them, take the path
// they take when a person opens one.
TEST_P(GoodFileTest, Read) {
    const GoodFile& file = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(kFileName);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(file.contents), file.contents.size());
    // Sends the buffered bytes to the file before it is read by its path.
    out.close();
    const GraphsReading reading = ReadGraphsFile(path);
    EXPECT_EQ(reading.message, QString());
    // Compares bits, so 1e-3 in the file must give the very double that 0.001 gives here.
    EXPECT_EQ(Bits(reading.curves), Bits(file.curves));
}

INSTANTIATE_TEST_SUITE_P(, GoodFileTest, testing::ValuesIn(kGoodFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever reads is written so that it reads back the same: saving and opening a file again loses
// nothing. U+FEFF is what readers take for a byte order mark.
struct ReadBack {
    const char* name;
    QByteArray contents;
};

void PrintTo(const ReadBack& file, std::ostream* out) {
    *out << file.name;
}

class ReadBackTest : public testing::TestWithParam<ReadBack> {};

const ReadBack kReadBacks[] = {
    // As fuzzing found it: the mark, then an escape.
    {"MarkThenEscape",
     QByteArray::fromBase64(
         "eyJmb3JtYXQiOiAia3JpdmVsbGEiLCJ2ZXJzaW9uIjogMSwiY3VydmVzIjpbeyJmYW1pbHkiOiJleHByZXNzaW9u"
         "IiwidGV4dCI6ICLvu79cYyIsImNvbG91ciI6IiNlMDgwMDAifV19")},
    {"EscapedMark",
     WithCurves(R"({"family": "expression", "text": "\ufeffx", "colour": "#e08000"})")},
    {"TwoMarks", WithCurves(R"({"family": "expression", "text": "\ufeff\uFEFFx", )"
                            R"("colour": "#e08000"})")},
    {"MarkAlone", WithCurves("{\"family\": \"expression\", \"text\": \"\xEF\xBB\xBF\", "
                             "\"colour\": \"#e08000\"}")},
    {"MarkBeforeText", WithCurves("{\"family\": \"expression\", \"text\": \"\xEF\xBB\xBFx+1\", "
                                  "\"colour\": \"#e08000\"}")},
    {"MarkAfterText", WithCurves("{\"family\": \"expression\", \"text\": \"x\xEF\xBB\xBF\", "
                                 "\"colour\": \"#e08000\"}")},
    {"MarkWithNulCommaAndBackslash",
     WithCurves(R"({"family": "expression", "text": "\ufeff\u0000,\\x", "colour": "#e08000"})")},
    {"RelationsOfEverySign",
     WithCurves(R"({"family": "relation", "text": "x<=1", "colour": "#e08000"},)"
                R"({"family": "relation", "text": "x ≠ 1", "colour": "#e08000"},)"
                R"({"family": "relation", "text": "y > a*x^2", "parameters": {"a": -0.5}, )"
                R"("colour": "#e08000", "visible": false})")},
    {"Function", WithCurves(R"-({"family": "function", "text": "a sin(kx) + |x − 2|", )-"
                            R"("parameters": {"a": -0.5, "k": 3}, "colour": "#e08000"})")},
    {"MarkAsParameterLetter",
     WithCurves(R"({"family": "expression", "text": "\ufeffa*x", "parameters": {"a": 2}, )"
                R"("colour": "#e08000"})")},
};

// No expected list is needed: the first reading is the measure for the second. A mark lost at the
// first reading would go unnoticed here, which is why the next test starts from curves made in the
// code.
TEST_P(ReadBackTest, WrittenReadsBackTheSame) {
    const GraphsReading reading = ParseGraphs(GetParam().contents);
    ASSERT_EQ(reading.message, QString());
    const QByteArray written = FormatGraphs(reading.curves);
    const GraphsReading again = ParseGraphs(written);
    EXPECT_EQ(again.message, QString());
    // The curves are compared and not the two texts, as spacing, the order of keys and the escapes
    // may rightly differ.
    EXPECT_EQ(Bits(again.curves), Bits(reading.curves)) << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, ReadBackTest, testing::ValuesIn(kReadBacks),
                         [](const auto& info) { return std::string(info.param.name); });

// The files this program writes keep every U+FEFF of a text, at its start too.
TEST(GraphsFileTest, MarksInATextComeBack) {
    // The last literal is broken before the 1, because a hex escape takes in each hex digit that
    // follows: "\xBF1" would be read as one escape and not as the byte BF and a 1.
    const std::vector<Curve> curves = {
        Make(Family::Expression, {}, kRed, true, "\xEF\xBB\xBFx"),
        Make(Family::Expression, {}, kRed, true, "\xEF\xBB\xBF\xEF\xBB\xBF"),
        Make(Family::Expression, {}, kRed, true,
             "x\xEF\xBB\xBF+\xEF\xBB\xBF"
             "1")};
    const QByteArray written = FormatGraphs(curves);
    const GraphsReading reading = ParseGraphs(written);
    ASSERT_EQ(reading.message, QString());
    EXPECT_EQ(Bits(reading.curves), Bits(curves)) << written.toStdString();
}

TEST(GraphsFileTest, AsManyCurvesAsAllowed) {
    // Exactly the limit is read; the TooManyCurves row has one more and is refused. Together they
    // pin the bound to the curve.
    const GraphsReading reading = ParseGraphs(ManyCurves(kGraphsFileMaxCurves));
    EXPECT_EQ(reading.message, QString());
    EXPECT_EQ(reading.curves.size(), std::size_t(kGraphsFileMaxCurves));
}

// The tests run as root, for whom a read-only folder is no obstacle, so a save is made to fail in
// ways permissions do not decide: a folder that is really a file, and writes cut short by the file
// size limit, which binds root as well and stands in for a full disk.
struct FailedSave {
    const char* name;
    const char* file_name;  // the old file's name, or a name inside it as if it were a folder
    // Decides the size of the new file. A curve takes more than 60 characters, so 100 of them are
    // well past the 4096 bytes of the limit.
    int curves;
    bool size_limited;
    // The system's own text for the error, which the message must pass on.
    const char* reason;
};

void PrintTo(const FailedSave& save, std::ostream* out) {
    *out << save.name;
}

class FailedSaveTest : public testing::TestWithParam<FailedSave> {};

const FailedSave kFailedSaves[] = {
    {"FolderIsAFile", "Мои графики.krivella/Новые.krivella", 10, false, "Not a directory"},
    // Fits in the buffer that Qt would have flushed only when committing.
    {"CutShortSmallFile", "Мои графики.krivella", 100, true, "File too large"},
    {"CutShortLargeFile", "Мои графики.krivella", 1000, true, "File too large"},
};

TEST_P(FailedSaveTest, LeavesOldFileWhole) {
    const FailedSave& save = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old_path = dir.filePath(kFileName);
    // The old file is written first, before the limit is set. It is what must survive, and in the
    // FolderIsAFile row it is also the file that stands where a folder is needed.
    ASSERT_EQ(WriteGraphsFile(old_path, {Make(Family::Sine, {2, 0, 0}, kRed)}), std::nullopt);
    QFile old_file(old_path);
    ASSERT_TRUE(old_file.open(QIODevice::ReadOnly));
    // The bytes as they were, to be compared with those on disk after the failed save.
    const QByteArray old_contents = old_file.readAll();
    old_file.close();

    std::vector<Curve> curves;
    for (int i = 0; i < save.curves; ++i) {
        // The values differ from curve to curve, and fractions such as -1/3 need many digits,
        // which keeps the lines long.
        curves.push_back(Make(Family::Parabola, {i + 0.5, -1.0 / (i + 3), 1e10}, kBlue));
    }
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit limit = old_limit;
    // Just the soft limit is lowered. The hard one stays as it was, so the old value can be put
    // back without special rights.
    limit.rlim_cur = save.size_limited ? 4096 : old_limit.rlim_cur;
    // Past the limit a write fails with EFBIG instead of the signal ending the process.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Set after the signal is ignored: in the other order, a write past the limit in between would
    // end the process.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::optional<QString> message =
        WriteGraphsFile(dir.filePath(QString::fromUtf8(save.file_name)), curves);
    // The limit and the signal's handling belong to the whole process, so both are put back before
    // any check can leave the test; otherwise later tests could not write their files either.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    // The message names the last part of the path alone: for the FolderIsAFile row that is
    // "Новые.krivella" without the part before the slash.
    EXPECT_EQ(message, QStringLiteral("Не удалось сохранить файл «%1»: %2.")
                           .arg(QFileInfo(QString::fromUtf8(save.file_name)).fileName(),
                                QString::fromUtf8(save.reason)));
    // Opened anew by its path, so it shows whatever file now bears the old name, even if the save
    // had put another in its place.
    ASSERT_TRUE(old_file.open(QIODevice::ReadOnly));
    EXPECT_EQ(old_file.readAll().toStdString(), old_contents.toStdString());
    // Nor is a temporary file left beside it.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{kFileName});
}

// As above, the empty prefix leaves the suite's own name at the front, and the row's name ends it.
INSTANTIATE_TEST_SUITE_P(, FailedSaveTest, testing::ValuesIn(kFailedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
