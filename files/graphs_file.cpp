// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/graphs_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "calc/expression_separator.h"
#include "calc/number_text.h"
#include "calc/parameters.h"
#include "expr/relation_text.h"
#include "expr/school_reading.h"
#include "plot/curve_function.h"
#include "plot/derivative_rows.h"
#include "plot/curve_kinds.h"
#include "plot/families.h"

namespace {

QString Quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

// A JSON value as the toolkit writes it: numbers shortest and exact, strings escaped.
QByteArray JsonText(const QJsonValue& value) {
    // The value is wrapped in an array, which a document can hold, and the two brackets are then
    // cut off: "[2.5]" gives "2.5".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A UTF-8 text as a JSON string, every U+FEFF escaped. Qt reads a string without escapes through
// QString::fromUtf8, which drops a U+FEFF at its start as a byte order mark; escaped, it stays.
// Not through QString for the same reason.
QByteArray StringText(std::string_view utf8) {
    QByteArray json = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = utf8[i];
        if (c == '"' || c == '\\') {
            json += '\\';
            json += char(c);
        } else if (c < 0x20) {
            json += "\\u00" + QByteArray::number(c, 16).rightJustified(2, '0');
        } else if (utf8.substr(i, 3) == "\xEF\xBB\xBF") {
            json += "\\ufeff";
            i += 2;
        } else {
            json += char(c);
        }
    }
    return json + '"';
}

QString ColourText(Rgb rgb) {
    // The mask drops the top byte, which ParseColour sets again, and the padding keeps leading
    // zeros: 0xFF00000A gives "#00000a".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    // Setting bit 0x20 folds A-F onto a-f: 'B' is 0x42, becomes 0x62 and gives 11.
    if ((u | 0x20) >= 'a' && (u | 0x20) <= 'f') {
        return (u | 0x20) - 'a' + 10;
    }
    return -1;
}

// Takes '#' and exactly six hex digits in either case, so "#ff80" gives nothing. The digits are
// shifted in from the left, "#ff8000" making 0xFF8000, and the top byte, which the text does not
// carry, is set to FF.
std::optional<Rgb> ParseColour(const QString& text) {
    if (text.size() != 7 || text[0] != QLatin1Char('#')) {
        return std::nullopt;
    }
    Rgb rgb = 0;
    for (int i = 1; i < 7; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        rgb = rgb << 4 | Rgb(digit);
    }
    return 0xFF000000u | rgb;
}

// Both separators count, as the text is checked before WithDecimalSeparator settles on one. The
// test for c < 0x80 must come before the cast to char, which would cut a wider code point down to
// an unrelated character.
bool EndsMantissa(char32_t c) {
    return c == '.' || c == ',' || (c < 0x80 && IsDigit(char(c)));
}

// The first letter of an expression's text that stands for nothing: any but x, the parameters and
// an exponent's E right after a number's digits ("2E3").
std::optional<QString> UnknownLetter(const QString& text) {
    // Starting from 0 makes a leading E unknown: "E3" is reported while "2E3" passes. The walk
    // goes by code points, not UTF-16 units, so a letter that takes two units is tested and quoted
    // whole.
    char32_t before = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool known = !QChar::isLetter(c) || c == 'x' || c == 'X' ||
                           (c < 0x80 && ParameterIndex(char(c))) ||
                           ((c == 'E' || c == 'e') && EndsMantissa(before));
        if (!known) {
            return QString::fromUcs4(&c, 1);
        }
        before = c;
    }
    return std::nullopt;
}

// The values of the parameters an expression's text uses; a letter it does not use keeps its
// default, as the file it is written to again would have none.
std::optional<QString> ParseParameters(const QJsonValue& value, Curve& curve) {
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isObject()) {
        return QStringLiteral("параметры (parameters) — не объект JSON");
    }
    const std::vector<char> used = SourceParameters(curve.source);
    const QJsonObject parameters = value.toObject();
    for (auto entry = parameters.begin(); entry != parameters.end(); ++entry) {
        const QString letter = entry.key();
        const std::optional<std::size_t> index = letter.size() == 1 && letter[0].unicode() < 0x80
                                                     ? ParameterIndex(char(letter[0].unicode()))
                                                     : std::nullopt;
        if (!index) {
            return QStringLiteral("неизвестный параметр %1 (parameters): можно только a, b, c, k")
                .arg(Quoted(letter));
        }
        if (!entry.value().isDouble()) {
            return QStringLiteral("параметр %1 — не число").arg(Quoted(letter));
        }
        if (!std::isfinite(entry.value().toDouble())) {
            return QStringLiteral("параметр %1 — не конечное число").arg(Quoted(letter));
        }
        if (std::find(used.begin(), used.end(), kParameterLetters[*index]) != used.end()) {
            curve.source.parameters[*index] = entry.value().toDouble();
        }
    }
    return std::nullopt;
}

// A whole number from 1 to 2³² − 1 under the key, 0 when the key is not there; nothing when it is
// there and no such number.
std::optional<std::uint32_t> IdNumber(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        return 0;
    }
    const double number = value.toDouble(-1);
    if (!(number >= 1 && number <= 4294967295.0) || number != std::floor(number)) {
        return std::nullopt;
    }
    return std::uint32_t(number);
}

// The curve's id, and for a derivative row its source's id and the order.
std::optional<QString> ParseReferences(const QJsonObject& object, Curve& curve) {
    const std::optional<std::uint32_t> id = IdNumber(object, "id");
    if (!id) {
        return QStringLiteral("номер графика (id) — не целое число от 1");
    }
    curve.source.id = *id;
    const std::optional<std::uint32_t> of = IdNumber(object, "of");
    if (!of) {
        return QStringLiteral("номер исходного графика (of) — не целое число от 1");
    }
    if (*of == 0) {
        return std::nullopt;
    }
    const QJsonValue order = object.value(QLatin1String("order"));
    if (curve.source.family != Family::Function || (order.toInt() != 1 && order.toInt() != 2)) {
        return QStringLiteral("у производной (of) должны быть text и order, равный 1 или 2");
    }
    curve.source.derivative_of = *of;
    curve.source.derivative_order = order.toInt();
    return std::nullopt;
}

// One curve of the list, or the message for what is wrong with it.
std::optional<QString> ParseCurve(const QJsonValue& value, Curve& curve) {
    if (!value.isObject()) {
        return QStringLiteral("это не объект JSON");
    }
    const QJsonObject object = value.toObject();
    const QJsonValue family = object.value(QLatin1String("family"));
    if (!family.isString()) {
        return QStringLiteral("не указано семейство (family)");
    }
    const CurveKind* kind = KindNamed(family.toString().toStdString());
    if (!kind) {
        return QStringLiteral("неизвестное семейство %1").arg(Quoted(family.toString()));
    }
    curve.source.family = kind->family;
    for (std::size_t i = 0; kind->letters[i] != '\0'; ++i) {
        const QString key = QChar::fromLatin1(kind->letters[i]);
        const QJsonValue number = object.value(key);
        if (number.isUndefined()) {
            return QStringLiteral("нет коэффициента %1").arg(Quoted(key));
        }
        if (!number.isDouble()) {
            return QStringLiteral("коэффициент %1 — не число").arg(Quoted(key));
        }
        if (!std::isfinite(number.toDouble())) {
            return QStringLiteral("коэффициент %1 — не конечное число").arg(Quoted(key));
        }
        curve.source.coefficients[i] = number.toDouble();
    }
    // A curve its page would not draw is refused as the page refuses it.
    if (const BuildRefusal refusal =
            CoefficientsRefusal(curve.source.family, curve.source.coefficients)) {
        QString message = QString::fromStdString(*refusal);
        message[0] = message[0].toLower();  // it follows the curve's number
        return message;
    }
    if (curve.source.family == Family::Expression) {
        const QJsonValue text = object.value(QLatin1String("text"));
        if (!text.isString()) {
            return QStringLiteral("нет текста выражения (text)");
        }
        if (const std::optional<QString> letter = UnknownLetter(text.toString())) {
            return QStringLiteral(
                       "неизвестная буква %1 в выражении (text): кроме x, можно только a, b, c, k")
                .arg(Quoted(*letter));
        }
        // Files written before the separator was fixed hold the writer's locale's, ',' or '.'.
        curve.source.expression =
            WithDecimalSeparator(text.toString().toStdString(), kKeptDecimalSeparator);
        if (const std::optional<QString> fault =
                ParseParameters(object.value(QLatin1String("parameters")), curve)) {
            return fault;
        }
        ReadCurveText(curve.source);
    }
    if (curve.source.family == Family::Relation) {
        const QJsonValue text = object.value(QLatin1String("text"));
        if (!text.isString()) {
            return QStringLiteral("нет текста отношения (text)");
        }
        // Its sides read as school functions are: with '.', whatever the locale.
        curve.source.expression = text.toString().toStdString();
        if (const std::string error = RelationError(curve.source.expression); !error.empty()) {
            QString message = QString::fromStdString(error);
            message[0] = message[0].toLower();  // it follows the curve's number
            return message;
        }
        const RelationText cut = *CutRelation(curve.source.expression);
        for (const std::string* side : {&cut.left, &cut.right}) {
            if (cut.in_y && side == &cut.left) {
                continue;
            }
            const SchoolReading reading = ReadSchoolText(*side, kKeptDecimalSeparator);
            if (reading.refusal) {
                return QStringLiteral("отношение %1 (text) не читается: %2")
                    .arg(Quoted(text.toString()), QString::fromStdString(reading.refusal->message));
            }
        }
        if (const std::optional<QString> fault =
                ParseParameters(object.value(QLatin1String("parameters")), curve)) {
            return fault;
        }
        ReadCurveText(curve.source);
    }
    if (curve.source.family == Family::Function) {
        const QJsonValue text = object.value(QLatin1String("text"));
        if (!text.isString()) {
            return QStringLiteral("нет текста функции (text)");
        }
        // Always with '.', whatever the locale of the program that wrote it.
        curve.source.expression = text.toString().toStdString();
        const SchoolReading reading =
            ReadSchoolText(curve.source.expression, kKeptDecimalSeparator);
        if (reading.refusal) {
            return QStringLiteral("функция %1 (text) не читается: %2")
                .arg(Quoted(text.toString()), QString::fromStdString(reading.refusal->message));
        }
        if (const std::optional<QString> fault =
                ParseParameters(object.value(QLatin1String("parameters")), curve)) {
            return fault;
        }
        ReadCurveText(curve.source);
    }
    const QJsonValue colour = object.value(QLatin1String("colour"));
    const std::optional<Rgb> rgb =
        colour.isString() ? ParseColour(colour.toString()) : std::nullopt;
    if (!rgb) {
        return colour.isUndefined()
                   ? QStringLiteral("не указан цвет (colour)")
                   : QStringLiteral("неверный цвет %1: нужен вид #rrggbb")
                         .arg(Quoted(colour.isString() ? colour.toString()
                                                       : QString::fromUtf8(JsonText(colour))));
    }
    curve.style.colour = *rgb;
    const QJsonValue visible = object.value(QLatin1String("visible"));
    if (!visible.isUndefined() && !visible.isBool()) {
        return QStringLiteral("visible должно быть true или false");
    }
    curve.style.visible = visible.toBool(true);
    return ParseReferences(object, curve);
}

// ", "parameters": {...}" with the letters the text uses, in their order; nothing when it uses
// none.
QByteArray ParametersText(const Curve& curve) {
    const std::vector<char> used = SourceParameters(curve.source);
    if (used.empty()) {
        return {};
    }
    QByteArray text = ", \"parameters\": {";
    for (std::size_t i = 0; i < used.size(); ++i) {
        const std::size_t index = *ParameterIndex(used[i]);
        text += (i == 0 ? "\"" : ", \"") + QByteArray(1, used[i]) +
                "\": " + JsonText(curve.source.parameters[index]);
    }
    return text + '}';
}

// A write cut short says why only when the rest is tried again.
bool WriteWhole(QSaveFile& file, const QByteArray& text) {
    // A pass offers what is left after the bytes already taken. A result of 0 counts as failure
    // too, as the loop would otherwise make no progress and might not end.
    for (qsizetype done = 0; done < text.size();) {
        const qint64 written = file.write(text.constData() + done, text.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Leaves the curves empty, which keeps the rule that a message never comes together with curves.
GraphsReading Failure(QString message) {
    return {{}, std::move(message)};
}

// Shows the file's name without its folders. The text in what must come without a full stop, as
// one is added here.
QString InFile(const QString& path, const QString& what) {
    return QStringLiteral("Файл %1: %2.").arg(Quoted(QFileInfo(path).fileName()), what);
}

}  // namespace

GraphsReading ParseGraphs(const QByteArray& contents) {
    if (contents.size() > kGraphsFileMaxBytes) {
        return Failure(QStringLiteral("файл больше 16 МБ"));
    }
    QByteArray text = contents;
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);  // the byte order mark some editors write
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8.decode(text));
    if (utf8.hasError()) {
        return Failure(QStringLiteral("это не текст в кодировке UTF-8"));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt's offset is in bytes, just past the one at fault; a person counts characters from 1.
        const auto end = text.cbegin() + std::min(qsizetype(error.offset), text.size());
        const auto at =
            std::count_if(text.cbegin(), end, [](char c) { return (c & 0xC0) != 0x80; });
        return Failure(
            QStringLiteral("это не JSON (ошибка в знаке %1)").arg(std::max<qsizetype>(at, 1)));
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("format")) != QLatin1String("krivella")) {
        return Failure(
            QStringLiteral("это не файл графиков Кривеллы (нет \"format\": \"krivella\")"));
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.toDouble(-1) != 1) {
        return Failure(
            QStringLiteral("версия формата %1 не поддерживается, эта программа читает версию 1")
                .arg(QString::fromUtf8(JsonText(version))));
    }
    const QJsonValue list = root.value(QLatin1String("curves"));
    if (!list.isArray()) {
        return Failure(QStringLiteral("нет списка графиков (curves)"));
    }
    const QJsonArray array = list.toArray();
    if (array.size() > kGraphsFileMaxCurves) {
        return Failure(QStringLiteral("графиков больше 100 000"));
    }
    GraphsReading reading;
    reading.curves.reserve(std::size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        Curve curve;
        if (const std::optional<QString> fault = ParseCurve(array.at(i), curve)) {
            return Failure(QStringLiteral("график %1: %2").arg(i + 1).arg(*fault));
        }
        reading.curves.push_back(std::move(curve));
    }
    // A derivative's source is in the same file, or the file is refused whole.
    for (std::size_t i = 0; i < reading.curves.size(); ++i) {
        const std::uint32_t of = reading.curves[i].source.derivative_of;
        if (of != 0 &&
            std::none_of(reading.curves.begin(), reading.curves.end(), [&](const Curve& c) {
                return c.source.id == of && &c != &reading.curves[i];
            })) {
            return Failure(
                QStringLiteral("график %1: производная графика %2, которого нет в файле (of)")
                    .arg(i + 1)
                    .arg(of));
        }
    }
    // Drawn, studied and exported in step with their sources, as the window has them.
    FollowSources(reading.curves);
    return reading;
}

QByteArray FormatGraphs(const std::vector<Curve>& curves) {
    QByteArray text = "{\"format\": \"krivella\", \"version\": 1, \"curves\": [";
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve& curve = curves[i];
        const CurveKind& kind = KindOf(curve.source.family);
        text += i == 0 ? "\n  {" : ",\n  {";
        text += "\"family\": \"" + QByteArray(kind.file_name) + '"';
        for (std::size_t k = 0; kind.letters[k] != '\0'; ++k) {
            text += ", \"" + QByteArray(1, kind.letters[k]) +
                    "\": " + JsonText(curve.source.coefficients[k]);
        }
        if (IsTyped(curve.source.family)) {
            text += ", \"text\": " + StringText(WithDecimalSeparator(curve.source.expression,
                                                                     kKeptDecimalSeparator));
            text += ParametersText(curve);
        }
        if (curve.source.id != 0) {
            text += ", \"id\": " + QByteArray::number(curve.source.id);
        }
        if (curve.source.derivative_of != 0) {
            text += ", \"of\": " + QByteArray::number(curve.source.derivative_of) +
                    ", \"order\": " + QByteArray::number(curve.source.derivative_order);
        }
        text += ", \"colour\": \"" + ColourText(curve.style.colour).toLatin1() + '"';
        if (!curve.style.visible) {
            text += ", \"visible\": false";
        }
        text += '}';
    }
    text += "]}\n";
    return text;
}

GraphsReading ReadGraphsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure(
            InFile(path, QStringLiteral("не удалось открыть (%1)").arg(file.errorString())));
    }
    // Saves reading a file whose reported size is already too large.
    if (file.size() > kGraphsFileMaxBytes) {
        return Failure(InFile(path, QStringLiteral("файл больше 16 МБ")));
    }
    // One byte more than allowed tells a file that grew meanwhile, or has no size, from one that
    // fits.
    const QByteArray contents = file.read(kGraphsFileMaxBytes + 1);
    // A read that fails midway can still return some bytes, so the error is looked at before they
    // are parsed; otherwise a disk fault would be reported as bad JSON.
    if (file.error() != QFileDevice::NoError) {
        return Failure(
            InFile(path, QStringLiteral("не удалось прочитать (%1)").arg(file.errorString())));
    }
    GraphsReading reading = ParseGraphs(contents);
    // An empty message is the sign of success and must stay empty, since InFile would turn it into
    // a failure.
    if (!reading.message.isEmpty()) {
        reading.message = InFile(path, reading.message);
    }
    return reading;
}

std::optional<QString> WriteGraphsFile(const QString& path, const std::vector<Curve>& curves) {
    QSaveFile file(path);
    const QByteArray text = FormatGraphs(curves);
    // Unbuffered: QSaveFile commits even when flushing its buffer fell short (a full disk), which
    // would put a cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteWhole(file, text) ||
        !file.commit()) {
        // The steps above stop at the first that fails, so errorString tells of that one. Without
        // a commit, QSaveFile discards its temporary file when it is destroyed.
        return QStringLiteral("Не удалось сохранить файл %1: %2.")
            .arg(Quoted(QFileInfo(path).fileName()), file.errorString());
    }
    return std::nullopt;
}
