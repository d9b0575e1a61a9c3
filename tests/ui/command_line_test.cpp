// SPDX-License-Identifier: GPL-3.0-or-later
// The built program run without a display, as a script or a pupil's terminal runs it: what it
// prints, how it exits and which files it leaves.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <vector>

#include "picture/plot_picture.h"
#include "tests/support/picture_inspection.h"

namespace {

// The Cyrillic name also puts non-ASCII arguments and file names through the program.
const QString kGraphs = QStringLiteral("графики.krivella");
// exportDrawsWhatItIsAskedFor() and exportLineWidth() read single pixels of this picture. Their
// coordinates rest on y = x and y = x²/4 - 3, so another curve here means working them out again.
const QByteArray kGraphsText =
    "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n"
    "  {\"family\": \"line\", \"k\": 1, \"b\": 0, \"colour\": \"#ff0000\"},\n"
    "  {\"family\": \"expression\", \"text\": \"x^2/4-3\", \"colour\": \"#008000\"}]}\n";
const QString kBadGraphs = QStringLiteral("плохой.krivella");
// The text breaks off inside the open array. It is 49 characters long with its line end, and the
// runs that read it expect the error to be reported at character 49, so a change here changes
// those messages.
const QByteArray kBadGraphsText = "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n";
// An earlier picture that a failed export must leave as it was.
const QString kOldPicture = QStringLiteral("old.png");
// Begins as a PNG does but holds no picture. It is compared byte for byte after a failed export,
// while a successful export over it must leave a PNG that decodes to the expected size.
const QByteArray kOldPictureBytes = "\x89PNG\r\n\x1a\n an earlier picture";

// Puts the header and the closing brackets around the text. Several curves can be passed at once
// when the caller writes the commas between them, as the inputs with two or three curves do.
QByteArray OneCurve(const QByteArray& curve) {
    return "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n  " + curve + "]}\n";
}

// The same curve as files hold it now, and as a locale with a comma wrote it before.
const QString kFractions = QStringLiteral("дроби.krivella");
// Holds the curve of kFractions with "0,5" and "1,5" typed with commas.
// exportSameUnderEitherLocale() requires both files to give the same picture.
const QString kOldFractions = QStringLiteral("дроби-запятые.krivella");
// The "#0000ff" of both fraction files as QImage::pixel() returns it, with full alpha in the top
// byte. It must change together with the colour in those files.
constexpr QRgb kFractionsColour = 0xFF0000FF;

// A curve with parameters, and the same curve written out as the calculator reads it.
const QString kParameters = QStringLiteral("параметры.krivella");
// Putting in a = -0.5, b = 2 and c = 3 gives -0.5*(x-2)^2+3, the text of kWrittenOutCurve.
// parametersPutIn() compares the two pictures byte for byte, so the values, the written-out text
// and the shared colour have to change together.
const QByteArray kParametersCurve =
    "{\"family\": \"expression\", \"text\": \"a*(x-b)^2+c\", \"parameters\": {\"a\": -0.5, "
    "\"b\": 2, \"c\": 3}, \"colour\": \"#0000ff\"}";
const QString kWrittenOut = QStringLiteral("выписанная.krivella");
const QByteArray kWrittenOutCurve =
    "{\"family\": \"expression\", \"text\": \"-0.5*(x-2)^2+3\", \"colour\": \"#0000ff\"}";

// A line and a sine to study.
const QString kStudied = QStringLiteral("исследование.krivella");

// Their study as --study prints it, "{.}" standing for the decimal separator. A run's output
// "{study .}" or "{study ,}" is this text with that separator.
const char kStudyOfLineAndSine[] =
    "y=2x-3\n"
    "Область определения: x ∈ (-∞; +∞)\n"
    "Область значений: y ∈ (-∞; +∞)\n"
    "Чётность: ни чётная, ни нечётная\n"
    "Периодичность: нет\n"
    "Нули: x = 1{.}5\n"
    "Пересечение с осью Oy: (0; -3)\n"
    "Знакопостоянство: y > 0 при x ∈ (1{.}5; +∞); y < 0 при x ∈ (-∞; 1{.}5)\n"
    "Производная: y′ = 2\n"
    "Монотонность: возрастает на (-∞; +∞)\n"
    "Экстремумы: нет\n"
    "Выпуклость: нет\n"
    "Точки перегиба: нет\n"
    "Асимптоты: нет\n"
    "\n"
    "y=sin(2x)\n"
    "Область определения: x ∈ (-∞; +∞)\n"
    "Область значений: y ∈ [-1; 1]\n"
    "Чётность: нечётная\n"
    "Периодичность: T = π\n"
    "Нули: x = πn/2, n ∈ ℤ\n"
    "Пересечение с осью Oy: (0; 0)\n"
    "Знакопостоянство: y > 0 при x ∈ (πn; π/2 + πn); y < 0 при x ∈ (-π/2 + πn; πn), n ∈ ℤ\n"
    "Производная: y′ = 2cos 2x\n"
    "Монотонность: возрастает на [-π/4 + πn; π/4 + πn]; убывает на [π/4 + πn; 3π/4 + πn], n ∈ ℤ\n"
    "Экстремумы: максимум y = 1 при x = π/4 + πn; минимум y = -1 при x = -π/4 + πn\n"
    "Выпуклость: вниз на (-π/2 + πn; πn); вверх на (πn; π/2 + πn), n ∈ ℤ\n"
    "Точки перегиба: x = πn/2, n ∈ ℤ\n"
    "Асимптоты: нет\n";

// The relations of неравенства.txt solved as --solve prints them, "{.}" standing for the decimal
// separator; a run's output "{solve .}" or "{solve ,}" is this text with that separator.
const char kSolvedRelations[] =
    "x² − 4 > 0\n"
    "f(x) > 0, где f(x) = x² − 4\n"
    "Область определения: x — любое число\n"
    "Нули f(x): x = -2; x = 2\n"
    "f(x) не определена при: нет\n"
    "Знаки f(x): + ○ -2 − ○ 2 +\n"
    "Ответ: x ∈ (-∞; -2) ∪ (2; +∞)\n"
    "\n"
    "(x − 1)/(x + 2) ≥ 0\n"
    "f(x) ≥ 0, где f(x) = (x − 1)/(x + 2)\n"
    "Область определения: x ∈ (-∞; -2) ∪ (-2; +∞)\n"
    "Нули f(x): x = 1\n"
    "f(x) не определена при: x = -2\n"
    "Знаки f(x): + ○ -2 − ● 1 +\n"
    "Ответ: x ∈ (-∞; -2) ∪ [1; +∞)\n"
    "\n"
    "x² = 2\n"
    "f(x) = 0, где f(x) = x² − 2\n"
    "Область определения: x — любое число\n"
    "Нули f(x): x = -√2 (≈ -1{.}414); x = √2 (≈ 1{.}414)\n"
    "f(x) не определена при: нет\n"
    "Знаки f(x): + ● -√2 − ● √2 +\n"
    "Ответ: x = -√2 (≈ -1{.}414); x = √2 (≈ 1{.}414)\n";

// One file of the run's folder, written before the program starts. run() also expects to find the
// name there afterwards, whatever the program did.
struct Input {
    QString name;
    // Bytes and not a QString, because one input is deliberately no valid UTF-8. A literal is
    // taken up to its first zero byte, so these texts cannot contain one.
    QByteArray bytes;
};

// What every run finds in its folder.
const Input kInputs[] = {
    {kGraphs, kGraphsText},
    {kBadGraphs, kBadGraphsText},
    {kOldPicture, kOldPictureBytes},
    {kFractions, OneCurve("{\"family\": \"expression\", \"text\": \"0.5x^2-1.5\", \"colour\": "
                          "\"#0000ff\"}")},
    {kOldFractions, OneCurve("{\"family\": \"expression\", \"text\": \"0,5x^2-1,5\", "
                             "\"colour\": \"#0000ff\"}")},
    // Curves that cannot be drawn at all, after one that can.
    {QStringLiteral("скобки.krivella"),
     OneCurve("{\"family\": \"line\", \"k\": 1, \"b\": 0, \"colour\": \"#ff0000\"},\n  "
              "{\"family\": \"expression\", \"text\": \"(x+1\", \"colour\": \"#ff0000\"},\n  "
              "{\"family\": \"expression\", \"text\": \"x+*1\", \"colour\": \"#ff0000\"}")},
    {kStudied, OneCurve("{\"family\": \"line\", \"k\": 2, \"b\": -3, \"colour\": \"#ff0000\"},\n  "
                        "{\"family\": \"sine\", \"k\": 2, \"colour\": \"#0000ff\"}")},
    {QStringLiteral("знак.krivella"),
     OneCurve("{\"family\": \"expression\", \"text\": \"0.5#\", \"colour\": \"#ff0000\", "
              "\"visible\": false}")},
    // A letter that stands for nothing refuses the whole file.
    {QStringLiteral("буква.krivella"),
     OneCurve("{\"family\": \"expression\", \"text\": \"0.5y\", \"colour\": \"#ff0000\"}")},
    // A logarithm its page refuses, which would draw nothing, refuses the file too.
    {QStringLiteral("логарифм.krivella"),
     OneCurve("{\"family\": \"logarithm\", \"k\": -1, \"colour\": \"#ff0000\"}")},
    {kParameters, OneCurve(kParametersCurve)},
    {kWrittenOut, OneCurve(kWrittenOutCurve)},
    {QStringLiteral("неравенства.txt"), "x^2-4 > 0\n\n(x-1)/(x+2) >= 0\nx^2 = 2\n"},
    {QStringLiteral("ошибка.txt"), "x > 1\nx^2 - 4\nx < 1\n"},
    {QStringLiteral("модуль.krivella"),
     OneCurve("{\"family\": \"relation\", \"text\": \"|x - 1| <= 2\", \"colour\": \"#0000ff\"}")},
    {QStringLiteral("не-utf8.txt"), "x > 1\n\xff\xfe > 0\n"},
    {QStringLiteral("отношения.krivella"),
     OneCurve("{\"family\": \"line\", \"k\": 1, \"b\": 0, \"colour\": \"#ff0000\"},\n  "
              "{\"family\": \"relation\", \"text\": \"a*x <= 3\", \"parameters\": {\"a\": -2}, "
              "\"colour\": \"#0000ff\"},\n  "
              "{\"family\": \"relation\", \"text\": \"y < x^2\", \"colour\": \"#0000ff\"}")},
};

// How run() judges a path after the program has ended. Nothing means that neither a file nor a
// folder is there; Png is decoded and measured; Svg and Pdf are known by their opening bytes and,
// for SVG, the svg tag; Unchanged compares with kOldPictureBytes and so fits old.png alone.
enum class Left { Nothing, Png, Svg, Pdf, Unchanged };

// A path the run may touch. Except with Left::Nothing, the name also joins the list of what the
// folder must hold at the end.
struct FileAfter {
    const char* name;
    Left left;
    // In pixels, the same both ways, and to be given with Left::Png: a picture that cannot be
    // decoded has the size 0 by 0, which is what the default would match.
    int side = 0;  // of a PNG
};

// A PNG at scale 1: the plot's 400 pixels and on each side the border of 6 that holds the axis
// end values whole.
constexpr int kPictureSide = 412;

// A run of the program in a folder holding kInputs. A wrong use (exit code 2) prints "krivella: "
// and err's line, then the usage text that --help prints.
struct Run {
    // The tag of the data row, by which Qt Test reports the run and can start it alone.
    const char* name;
    // Passed to the program as they stand, with no shell between, so "2*x^2+3*x+4" needs no
    // quoting. File names are relative to the run's folder.
    std::vector<const char*> arguments;
    // In the rows below 0 is success, 1 is a run that failed on what it was given, and 2 is a
    // wrong use of the options.
    int exit_code;
    // Compared whole with standard output. "{usage}" stands for the help text and is filled in by
    // run(), like the study and solve marks.
    const char* out = "";
    // Left empty, it demands that standard error be empty; it does not switch the check off. With
    // exit code 1 it is the complete text with its line end; with 2 it is the bare message, to
    // which run() adds the rest.
    const char* err = "";
    // An empty list still means something: run() then requires the folder to hold the inputs and
    // nothing more.
    std::vector<FileAfter> files = {};
    std::vector<const char*> environment = {};  // NAME=value, over a plain C.UTF-8 locale
};

// A row names just what differs from the defaults, in the order in which Run declares its members,
// as designated initialisers require. Expected texts can be worked out by hand. The tangent to the
// curve of kParameters at x₀ = -1: f(-1) = -0.5·9 + 3 = -3/2, f′(x) = -x + 2 gives f′(-1) = 3, so
// y = -3/2 + 3(x + 1) = 3x + 3/2.
const Run kRuns[] = {
    {.name = "version",
     .arguments = {"--version"},
     .exit_code = 0,
     .out = "krivella " KRIVELLA_VERSION "\n"
            "© 2026–2027 разработчики Кривеллы\n"
            "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или любой более поздней версии\n"
            "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
            "Это свободная программа: её можно изменять и распространять.\n"
            "Никаких гарантий в пределах, допускаемых законом.\n"},
    {.name = "value",
     .arguments = {"--eval", "2*x^2+3*x+4", "--x", "2"},
     .exit_code = 0,
     .out = "18\n"},
    {.name = "value with a point",
     .arguments = {"--eval", "x/4", "--x", "1"},
     .exit_code = 0,
     .out = "0.25\n"},
    {.name = "value with the Russian comma",
     .arguments = {"--eval", "x/4", "--x", "1"},
     .exit_code = 0,
     .out = "0,25\n",
     .environment = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"}},
    {.name = "argument with the Russian comma",
     .arguments = {"--eval", "x/4", "--x", "0,5"},
     .exit_code = 0,
     .out = "0,125\n",
     .environment = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"}},
    {.name = "comma where the locale has a point",
     .arguments = {"--eval", "x/4", "--x", "0,5"},
     .exit_code = 1,
     .err = "'0,5' is not a valid floating point value.\n"},
    // The calculator's minus goes with what follows it: (-x)^2.
    {.name = "values starting with a minus",
     .arguments = {"--eval", "-x^2", "--x", "-3"},
     .exit_code = 0,
     .out = "-9\n"},  // -(x^2), as in school
    {.name = "implied product",
     .arguments = {"--eval", "2x", "--x", "3"},
     .exit_code = 0,
     .out = "6\n"},
    {.name = "unpaired brackets",
     .arguments = {"--eval", "((x", "--x", "1"},
     .exit_code = 1,
     .err = "Неверное количество скобок.\n'((1' is not a valid floating point value.\n"},
    {.name = "argument not a number",
     .arguments = {"--eval", "x+1", "--x", "abc"},
     .exit_code = 1,
     .err = "'abc' is not a valid floating point value.\n"},
    {.name = "steps",
     .arguments = {"--steps", "2*x^2+3*x+4", "--x", "2"},
     .exit_code = 0,
     .out = "2*2^2+3*2+4\n2*4+3*2+4\n8+3*2+4\n8+6+4\n14+4\n18\n"},
    {.name = "steps up to a failure",
     .arguments = {"--steps", "1/(x-2)", "--x", "2"},
     .exit_code = 1,
     .out = "1/(2-2)\n1/0\n",
     .err = "Floating point division by zero.\n"},
    {.name = "export png",
     .arguments = {"--export", "рисунок.png", "графики.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.png", Left::Png, kPictureSide}}},
    {.name = "export png at 3",
     .arguments = {"--export", "рисунок.png", "--scale", "3", "графики.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.png", Left::Png, 3 * kPictureSide}}},
    {.name = "export svg",
     .arguments = {"--export", "рисунок.svg", "графики.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.svg", Left::Svg}}},
    {.name = "export pdf",
     .arguments = {"--export", "рисунок.pdf", "графики.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.pdf", Left::Pdf}}},
    {.name = "export with wide lines",
     .arguments = {"--export", "рисунок.png", "--line-width", "3", "графики.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.png", Left::Png, kPictureSide}}},
    {.name = "export svg with wide lines",
     .arguments = {"--export", "рисунок.svg", "--line-width", "8", "графики.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.svg", Left::Svg}}},
    {.name = "export over an earlier picture",
     .arguments = {"--export", "old.png", "--scale", "2", "графики.krivella"},
     .exit_code = 0,
     .files = {{"old.png", Left::Png, 2 * kPictureSide}}},
    {.name = "export of a missing file",
     .arguments = {"--export", "рисунок.png", "нет.krivella"},
     .exit_code = 1,
     .err = "Файл «нет.krivella»: не удалось открыть (No such file or directory).\n",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "export of a bad file",
     .arguments = {"--export", "рисунок.png", "плохой.krivella"},
     .exit_code = 1,
     .err = "Файл «плохой.krivella»: это не JSON (ошибка в знаке 49).\n",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "bad file over an earlier picture",
     .arguments = {"--export", "old.png", "плохой.krivella"},
     .exit_code = 1,
     .err = "Файл «плохой.krivella»: это не JSON (ошибка в знаке 49).\n",
     .files = {{"old.png", Left::Unchanged}}},
    // The first curve that cannot be drawn is said as the window says it on opening the file.
    {.name = "export of a curve with unpaired brackets",
     .arguments = {"--export", "рисунок.png", "скобки.krivella"},
     .exit_code = 1,
     .err = "Неверное количество скобок.\n",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "hidden curve that converts nowhere",
     .arguments = {"--export", "рисунок.svg", "знак.krivella"},
     .exit_code = 1,
     .err = "'0,5#' is not a valid floating point value.\n",
     .files = {{"рисунок.svg", Left::Nothing}},
     .environment = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"}},
    {.name = "export of a letter that stands for nothing",
     .arguments = {"--export", "рисунок.png", "буква.krivella"},
     .exit_code = 1,
     .err = "Файл «буква.krivella»: график 1: неизвестная буква «y» в выражении (text): кроме x, "
            "можно только a, b, c, k.\n",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "export of a logarithm its page refuses",
     .arguments = {"--export", "рисунок.png", "логарифм.krivella"},
     .exit_code = 1,
     .err = "Файл «логарифм.krivella»: график 1: коэффициент k должен быть положительным.\n",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "export of parameters",
     .arguments = {"--export", "рисунок.png", "параметры.krivella"},
     .exit_code = 0,
     .files = {{"рисунок.png", Left::Png, kPictureSide}}},
    {.name = "unusable curve over an earlier picture",
     .arguments = {"--export", "old.png", "скобки.krivella"},
     .exit_code = 1,
     .err = "Неверное количество скобок.\n",
     .files = {{"old.png", Left::Unchanged}}},
    {.name = "export into a missing folder",
     .arguments = {"--export", "нет/рисунок.png", "графики.krivella"},
     .exit_code = 1,
     .err = "Не удалось записать рисунок «рисунок.png»: No such file or directory.\n",
     .files = {{"нет", Left::Nothing}}},
    {.name = "study",
     .arguments = {"--study", "исследование.krivella"},
     .exit_code = 0,
     .out = "{study .}"},
    {.name = "study with the Russian comma",
     .arguments = {"--study", "исследование.krivella"},
     .exit_code = 0,
     .out = "{study ,}",
     .environment = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"}},
    {.name = "study of a missing file",
     .arguments = {"--study", "нет.krivella"},
     .exit_code = 1,
     .err = "Файл «нет.krivella»: не удалось открыть (No such file or directory).\n"},
    {.name = "study of a bad file",
     .arguments = {"--study", "плохой.krivella"},
     .exit_code = 1,
     .err = "Файл «плохой.krivella»: это не JSON (ошибка в знаке 49).\n"},
    {.name = "solve",
     .arguments = {"--solve", "неравенства.txt"},
     .exit_code = 0,
     .out = "{solve .}"},
    {.name = "solve with the Russian comma",
     .arguments = {"--solve", "неравенства.txt"},
     .exit_code = 0,
     .out = "{solve ,}",
     .environment = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"}},
    // The relations that can be solved are, and the one that cannot is said after them.
    {.name = "solve a file with a function among the relations",
     .arguments = {"--solve", "ошибка.txt"},
     .exit_code = 1,
     .out = "x > 1\n"
            "f(x) > 0, где f(x) = x − 1\n"
            "Область определения: x — любое число\n"
            "Нули f(x): x = 1\n"
            "f(x) не определена при: нет\n"
            "Знаки f(x): − ○ 1 +\n"
            "Ответ: x ∈ (1; +∞)\n"
            "\n"
            "x < 1\n"
            "f(x) < 0, где f(x) = x − 1\n"
            "Область определения: x — любое число\n"
            "Нули f(x): x = 1\n"
            "f(x) не определена при: нет\n"
            "Знаки f(x): − ○ 1 +\n"
            "Ответ: x ∈ (-∞; 1)\n",
     .err = "x^2 - 4: В записи нет знака =, <, >, ≤, ≥ или ≠.\n"},
    // A graphs file's relations with their parameters; its other curves are no relations.
    {.name = "solve the relations of a graphs file",
     .arguments = {"--solve", "отношения.krivella"},
     .exit_code = 0,
     .out = "−2x ≤ 3\n"
            "f(x) ≤ 0, где f(x) = −2x − 3\n"
            "Область определения: x — любое число\n"
            "Нули f(x): x = -1.5\n"
            "f(x) не определена при: нет\n"
            "Знаки f(x): + ● -1.5 −\n"
            "Ответ: x ∈ [-1.5; +∞)\n"
            "\n"
            "y < x²\n"
            "Ответ: точки плоскости ниже графика y = x², граница не входит\n"},
    // A relation is studied as it is solved.
    {.name = "study of a relation",
     .arguments = {"--study", "модуль.krivella"},
     .exit_code = 0,
     .out = "|x − 1| ≤ 2\n"
            "f(x) ≤ 0, где f(x) = |x − 1| − 2\n"
            "Область определения: x — любое число\n"
            "Нули f(x): x = -1; x = 3\n"
            "f(x) не определена при: нет\n"
            "Знаки f(x): + ● -1 − ● 3 +\n"
            "Ответ: x ∈ [-1; 3]\n"},
    {.name = "solve a bad graphs file",
     .arguments = {"--solve", "плохой.krivella"},
     .exit_code = 1,
     .err = "Файл «плохой.krivella»: это не JSON (ошибка в знаке 49).\n"},
    {.name = "solve a text that is not UTF-8",
     .arguments = {"--solve", "не-utf8.txt"},
     .exit_code = 1,
     .err = "Файл «не-utf8.txt»: это не текст в кодировке UTF-8.\n"},
    {.name = "solve a missing file",
     .arguments = {"--solve", "нет.txt"},
     .exit_code = 1,
     .err = "Файл «нет.txt»: не удалось открыть (No such file or directory).\n"},
    {.name = "solve with a file to open",
     .arguments = {"--solve", "неравенства.txt", "графики.krivella"},
     .exit_code = 2,
     .err = "лишний аргумент «графики.krivella»"},
    {.name = "solve and study at once",
     .arguments = {"--solve", "неравенства.txt", "--study", "графики.krivella"},
     .exit_code = 2,
     .err = "можно указать только один из ключей --export, --eval, --steps, --study, --tangent, "
            "--solve"},
    {.name = "tangent to a line",
     .arguments = {"--tangent", "исследование.krivella", "1", "2"},
     .exit_code = 0,
     .out = "f(x₀) = f(2) = 1\nf′(x) = 2\nf′(2) = 2\ny = f(x₀) + f′(x₀)(x − x₀) = 1 + 2·(x − 2)\n"
            "y = 2x − 3\n"},
    {.name = "tangent at an exact point",
     .arguments = {"--tangent", "исследование.krivella", "2", "π/4"},
     .exit_code = 0,
     .out = "f(x₀) = f(π/4) = 1\nf′(x) = 2cos 2x\nf′(π/4) = 0\n"
            "y = f(x₀) + f′(x₀)(x − x₀) = 1\ny = 1\n"},
    {.name = "tangent at a negative point with the parameters",
     .arguments = {"--tangent", "параметры.krivella", "1", "-1"},
     .exit_code = 0,
     .out = "f(x₀) = f(−1) = −3/2\nf′(x) = −x + 2\nf′(−1) = 3\n"
            "y = f(x₀) + f′(x₀)(x − x₀) = −3/2 + 3·(x + 1)\ny = 3x + 3/2\n"},
    {.name = "tangent at a decimal point with the Russian comma",
     .arguments = {"--tangent", "исследование.krivella", "2", "0,5"},
     .exit_code = 0,
     .out = "f(x₀) = f(1/2) = sin 1 ≈ 0,841\nf′(x) = 2cos 2x\nf′(1/2) = 2cos 1 ≈ 1,081\n"
            "y = f(x₀) + f′(x₀)(x − x₀) = sin 1 + (2cos 1)·(x − 1/2)\n"
            "y = (2cos 1)x + sin 1 − cos 1\n",
     .environment = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"}},
    {.name = "tangent to a curve the file does not have",
     .arguments = {"--tangent", "исследование.krivella", "3", "1"},
     .exit_code = 1,
     .err = "В файле «исследование.krivella» нет графика 3\n"},
    {.name = "tangent at a point that is no number",
     .arguments = {"--tangent", "исследование.krivella", "1", "y"},
     .exit_code = 1,
     .err = "x₀ «y»: нужно число или точное значение, например π/4, 1/3, √2\n"},
    // Exact texts whose value cannot be found are no point either, not x₀ = 0.
    {.name = "tangent at a point with no value",
     .arguments = {"--tangent", "исследование.krivella", "1", "√(-1)"},
     .exit_code = 1,
     .err = "x₀ «√(-1)»: нужно число или точное значение, например π/4, 1/3, √2\n"},
    {.name = "tangent at a point divided by zero",
     .arguments = {"--tangent", "исследование.krivella", "1", "1/0"},
     .exit_code = 1,
     .err = "x₀ «1/0»: нужно число или точное значение, например π/4, 1/3, √2\n"},
    {.name = "tangent of a missing file",
     .arguments = {"--tangent", "нет.krivella", "1", "0"},
     .exit_code = 1,
     .err = "Файл «нет.krivella»: не удалось открыть (No such file or directory).\n"},
    {.name = "tangent without its point",
     .arguments = {"--tangent", "исследование.krivella", "1"},
     .exit_code = 2,
     .err = "для --tangent нужны файл, номер графика и x₀"},
    {.name = "tangent to row zero",
     .arguments = {"--tangent", "исследование.krivella", "0", "1"},
     .exit_code = 2,
     .err = "номер графика «0»: нужно целое число от 1"},
    {.name = "help", .arguments = {"--help"}, .exit_code = 0, .out = "{usage}"},
    {.name = "window without a display",
     .arguments = {"графики.krivella"},
     .exit_code = 1,
     .err = "krivella: no display to open a window on (DISPLAY is not set); run it under Xvfb "
            "instead: xvfb-run -a make run\n"},
    {.name = "scale out of range",
     .arguments = {"--export", "рисунок.png", "--scale", "9", "графики.krivella"},
     .exit_code = 2,
     .err = "масштаб «9»: нужно целое число от 1 до 8",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "line width 0",
     .arguments = {"--export", "рисунок.png", "--line-width", "0", "графики.krivella"},
     .exit_code = 2,
     .err = "толщина линий «0»: нужно целое число от 1 до 8",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "line width 9",
     .arguments = {"--export", "рисунок.pdf", "--line-width", "9", "графики.krivella"},
     .exit_code = 2,
     .err = "толщина линий «9»: нужно целое число от 1 до 8",
     .files = {{"рисунок.pdf", Left::Nothing}}},
    {.name = "line width not a number",
     .arguments = {"--export", "рисунок.png", "--line-width", "x", "графики.krivella"},
     .exit_code = 2,
     .err = "толщина линий «x»: нужно целое число от 1 до 8",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "line width without its value",
     .arguments = {"--export", "рисунок.png", "графики.krivella", "--line-width"},
     .exit_code = 2,
     .err = "у ключа «--line-width» нет значения",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "line width without export",
     .arguments = {"--eval", "x", "--x", "1", "--line-width", "2"},
     .exit_code = 2,
     .err = "ключ --line-width нужен только с --export"},
    {.name = "grid without export",
     .arguments = {"--eval", "x", "--x", "1", "--grid"},
     .exit_code = 2,
     .err = "ключ --grid нужен только с --export"},
    {.name = "ticks without export",
     .arguments = {"--steps", "x", "--x", "1", "--ticks"},
     .exit_code = 2,
     .err = "ключ --ticks нужен только с --export"},
    {.name = "points without export",
     .arguments = {"--study", "графики.krivella", "--points"},
     .exit_code = 2,
     .err = "ключ --points нужен только с --export"},
    {.name = "scale not a number",
     .arguments = {"--export", "рисунок.png", "--scale", "2x", "графики.krivella"},
     .exit_code = 2,
     .err = "масштаб «2x»: нужно целое число от 1 до 8"},
    {.name = "scale for svg",
     .arguments = {"--export", "рисунок.svg", "--scale", "2", "графики.krivella"},
     .exit_code = 2,
     .err = "масштаб задаётся только для PNG",
     .files = {{"рисунок.svg", Left::Nothing}}},
    {.name = "unknown extension",
     .arguments = {"--export", "рисунок.bmp", "графики.krivella"},
     .exit_code = 2,
     .err = "рисунок «рисунок.bmp»: расширение должно быть .png, .svg или .pdf",
     .files = {{"рисунок.bmp", Left::Nothing}}},
    {.name = "export without a file",
     .arguments = {"--export", "рисунок.png"},
     .exit_code = 2,
     .err = "для --export нужен один файл графиков"},
    {.name = "unknown option",
     .arguments = {"--bogus", "графики.krivella"},
     .exit_code = 2,
     .err = "неизвестный ключ «--bogus»"},
    {.name = "value without an argument",
     .arguments = {"--eval", "x+1"},
     .exit_code = 2,
     .err = "не указан аргумент --x"},
    {.name = "value without an expression",
     .arguments = {"--eval"},
     .exit_code = 2,
     .err = "у ключа «--eval» нет значения"},
    {.name = "two modes",
     .arguments = {"--eval", "x", "--steps", "x", "--x", "1"},
     .exit_code = 2,
     .err = "можно указать только один из ключей --export, --eval, --steps, --study, --tangent, "
            "--solve"},
    {.name = "export and value",
     .arguments = {"--export", "рисунок.png", "--eval", "x", "--x", "1", "графики.krivella"},
     .exit_code = 2,
     .err = "можно указать только один из ключей --export, --eval, --steps, --study, --tangent, "
            "--solve",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "study and export",
     .arguments = {"--study", "графики.krivella", "--export", "рисунок.png", "графики.krivella"},
     .exit_code = 2,
     .err = "можно указать только один из ключей --export, --eval, --steps, --study, --tangent, "
            "--solve",
     .files = {{"рисунок.png", Left::Nothing}}},
    {.name = "study of two files",
     .arguments = {"--study", "графики.krivella", "исследование.krivella"},
     .exit_code = 2,
     .err = "лишний аргумент «исследование.krivella»"},
};

// Arguments, file names and expected texts go through this one conversion, and RunProgram()
// decodes the program's output as UTF-8 as well, so both sides of a comparison are read alike.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// Starts from the environment of the tests, so that whatever the program needs to be loaded stays
// set, then removes what could change its output and puts the row's settings on top.
QProcessEnvironment Environment(const std::vector<const char*>& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so entries can be removed while the loop walks through it.
    for (const QString& name : environment.keys()) {
        // Left in place, the locale of whoever runs the tests could choose the decimal separator
        // and the language of system messages such as "No such file or directory".
        if (name.startsWith("LC_") || name == "LANG" || name == "LANGUAGE") {
            environment.remove(name);
        }
    }
    // The run that asks for a window must fail for want of a display. QT_QPA_PLATFORM goes too,
    // since it could select a platform that needs no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    // The plain locale: a decimal point, English system messages and UTF-8 file names. It is
    // inserted before the row's settings because a later insert of the same name replaces the
    // value, which is how a row gets its comma.
    environment.insert("LC_ALL", "C.UTF-8");
    for (const char* setting : settings) {
        const QString text = Text(setting);
        // The first part is the name, and the second is the rest up to the end, so a value may
        // itself contain "=". "LC_ALL=ru_RU.UTF-8" gives LC_ALL and ru_RU.UTF-8.
        environment.insert(text.section('=', 0, 0), text.section('=', 1));
    }
    return environment;
}

// What a finished run gave. RunProgram() returns exit code -1 and a note in err for a run with no
// proper end, and no row expects that code.
struct Output {
    int exit_code;
    QString out;
    QString err;
};

// Starts the built program and waits for it. The environment and the folder must be set before
// start(); with the folder as working directory, relative names in the arguments are found and
// written there.
Output RunProgram(const QStringList& arguments, const QString& folder,
                  const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KRIVELLA_EXECUTABLE), arguments);
    // The wait fails after a minute, and also when the program could not be started; a crash ends
    // the wait normally and is told by the exit status. These cases all give the same result.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed and the caller
        // removes the folder.
        process.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    // QProcess gathers both streams while it waits, so a long output does not block the program,
    // and the two can be read separately after its end.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Stops at the first file that cannot be written and returns false. Callers check this, since a
// missing input would otherwise look like a fault of the program.
bool WriteInputs(const QTemporaryDir& folder) {
    return std::all_of(std::begin(kInputs), std::end(kInputs), [&](const Input& input) {
        return WriteBytes(folder.filePath(input.name), input.bytes);
    });
}

// The same two settings that the comma rows of kRuns spell out, for tests that run the program
// outside that table.
const std::vector<const char*> kRussian = {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"};

}  // namespace

// Each test works in a temporary folder of its own, so usage_ is the one thing they share. Several
// read single pixels of an exported picture. At scale 1 the plot is 400 pixels wide with 20 pixels
// to a unit and its origin in the middle, so a point (x; y) lies at (200 + 20x, 200 - 20y), and
// the border adds 6 both ways.
class CommandLineTest : public QObject {
    Q_OBJECT

  private:
    // The text --help prints, kept once by initTestCase() and expected again after the message of
    // each run that ends with exit code 2.
    QString usage_;

  private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so usage_ is filled
    // whenever run() reads it.
    void initTestCase() {
        QTemporaryDir folder;
        const Output help = RunProgram({"--help"}, folder.path(), Environment({}));
        QCOMPARE(help.exit_code, 0);
        usage_ = help.out;
        // The "help" row compares the program's output with this same text and so would accept
        // whatever it says. What the help contains is checked here and in the loop below.
        QVERIFY2(usage_.startsWith(Text("Использование:\n")), qPrintable(usage_));
        for (const char* mode :
             {"--export", "--scale", "--line-width", "--grid", "--ticks", "--points", "--eval",
              "--steps", "--x", "--study", "--tangent", "--solve", "--version"}) {
            QVERIFY2(usage_.contains(mode), mode);
        }
    }

    void run_data() {
        // The row carries its place in kRuns and not the Run itself, so the structure need not be
        // known to Qt's meta-type system.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(kRuns); ++i) {
            QTest::newRow(kRuns[i].name) << int(i);
        }
    }
    void run() {
        QFETCH(int, index);
        const Run& run = kRuns[index];
        // Removed with its contents when the function is left, also when a failed comparison
        // returns early, so no row sees what another one wrote.
        QTemporaryDir folder;
        QVERIFY(WriteInputs(folder));
        QStringList arguments;
        for (const char* argument : run.arguments) {
            arguments << Text(argument);
        }

        const Output output = RunProgram(arguments, folder.path(), Environment(run.environment));

        QString err = Text(run.err);
        // For "--bogus" the expected text becomes "krivella: неизвестный ключ «--bogus»", a line
        // end and the whole usage text.
        if (run.exit_code == 2) {
            err = "krivella: " + err + "\n" + usage_;
        }
        // Compared before standard output and the exit code, so that a run that went wrong is
        // reported with the program's own message, or with "did not finish".
        QCOMPARE(output.err, err);
        QString out = Text(run.out).replace("{usage}", usage_);
        // Both separators are tried on each row, and a text without the marks stays as it is. For
        // "{study ,}" the study text is put in with its "1{.}5" turned into "1,5".
        for (const QString separator : {".", ","}) {
            out.replace("{study " + separator + "}",
                        Text(kStudyOfLineAndSine).replace("{.}", separator));
            out.replace("{solve " + separator + "}",
                        Text(kSolvedRelations).replace("{.}", separator));
        }
        QCOMPARE(output.out, out);
        QCOMPARE(output.exit_code, run.exit_code);
        for (const FileAfter& file : run.files) {
            const QString path = folder.filePath(Text(file.name));
            const QByteArray bytes = FileBytes(path);
            switch (file.left) {
                case Left::Nothing:
                    // exists() is true for folders as well, which the run that exports into the
                    // missing folder "нет" relies on: the folder must not be created.
                    QVERIFY2(!QFileInfo::exists(path), file.name);
                    break;
                case Left::Unchanged:
                    QCOMPARE(bytes, kOldPictureBytes);
                    break;
                case Left::Png:
                    // Decoding shows that the file is a whole picture and not merely named .png.
                    // At scale 3 the side must be 3 · 412 = 1236.
                    QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(file.side, file.side));
                    break;
                case Left::Svg:
                    // Only the form of the file is checked here; exportLineWidth() compares the
                    // contents of SVG and PDF files.
                    QVERIFY(bytes.startsWith("<?xml") && bytes.contains("<svg"));
                    break;
                case Left::Pdf:
                    QVERIFY(bytes.startsWith("%PDF-"));
                    break;
            }
        }
        // Nothing else appears beside the inputs: no temporary file is left behind.
        QStringList expected;
        // The folder should end up with the inputs and the files the row says are left, and its
        // whole listing is compared with that.
        for (const Input& input : kInputs) {
            expected << input.name;
        }
        for (const FileAfter& file : run.files) {
            if (file.left != Left::Nothing) {
                expected << Text(file.name);
            }
        }
        // old.png is both an input and, in some rows, a file left behind, so it would be counted
        // twice.
        expected.removeDuplicates();
        expected.sort();
        // Folders are listed too, so that one created by mistake shows up. Both lists are sorted
        // by the same sort(), as the order of the directory listing may differ from it.
        QStringList found =
            QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        found.sort();
        QCOMPARE(found, expected);
    }

    // A copy of the program with no worker beside it answers numerically, says so once, and
    // exits as it would with the worker.
    void solvesWithoutTheWorker() {
        // RunProgram() starts the program from where it was built, so the process is set up by
        // hand here to start the copy.
        QTemporaryDir folder;
        QVERIFY(WriteInputs(folder));
        const QString program = folder.filePath(QStringLiteral("krivella"));
        // The folder holds the inputs and nothing else, so the copy finds no worker next to it.
        // QFile::copy() also copies the permissions, which keeps the copy executable.
        QVERIFY(QFile::copy(QStringLiteral(KRIVELLA_EXECUTABLE), program));
        QProcess process;
        process.setProcessEnvironment(Environment({}));
        process.setWorkingDirectory(folder.path());
        process.start(program, {QStringLiteral("--solve"), Text("неравенства.txt")});
        QVERIFY(process.waitForFinished(60'000));
        // The missing worker is announced on standard error but is no failure, so the exit code
        // stays 0.
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 Text("Точное решение недоступно: не найдена программа krivella-cas. Ответы "
                      "найдены приближённо.\n"));
        // The last relation is x² = 2. With the worker the answer is -√2 and √2, each followed by
        // its approximation; without it the approximations ±1.414 stand alone.
        QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                    .endsWith(Text("Ответ: x ≈ -1.414; x ≈ 1.414\n")));
    }

    // --grid draws the grid under the curves, --ticks the axes' ticks and --points marks the
    // special points, as the window shows them; without the option there is none. The file's line
    // y = x meets its parabola y = x²/4 - 3 at x = 6 and x = -2; x = -9 and y = 6 are grid lines
    // and x = -5 and y = 5 ticks well away from the curves.
    void exportDrawsWhatItIsAskedFor_data() {
        QTest::addColumn<QString>("option");
        // Plot coordinates, counted from the corner of the plot; the border is added when the
        // pixel is read.
        QTest::addColumn<QList<QPoint>>("marks");
        QTest::addColumn<QRgb>("colour");
        // x = -9 lies at 200 - 180 = 20 across and y = 6 at 200 - 120 = 80 down. So (20, 100) is a
        // pixel of the vertical line, and (30, 80) one of the horizontal line.
        QTest::newRow("grid") << "--grid" << QList<QPoint>{{20, 100}, {30, 80}} << kGridColour;
        // x = -5 is at 100 across and y = 5 at 100 down. Both pixels are taken 2 away from the
        // axis at 200, so it is the tick that is hit and not the axis, which is black in any case.
        QTest::newRow("ticks") << "--ticks" << QList<QPoint>{{100, 198}, {198, 100}}
                               << qRgb(0, 0, 0);
        // The crossing points (6; 6) and (-2; -2) of the two curves, at (320, 80) and (160, 240).
        QTest::newRow("points") << "--points" << QList<QPoint>{{320, 80}, {160, 240}} << kDotColour;
    }
    void exportDrawsWhatItIsAskedFor() {
        QFETCH(QString, option);
        QFETCH(QList<QPoint>, marks);
        QFETCH(QRgb, colour);
        QTemporaryDir folder;
        QVERIFY(WriteInputs(folder));
        // The run without the option comes first and shows that the marks are not there anyway;
        // the second run writes over the same file.
        for (const bool asked : {false, true}) {
            QStringList arguments{"--export", "рисунок.png", kGraphs};
            if (asked) {
                arguments << option;
            }
            const Output output = RunProgram(arguments, folder.path(), Environment({}));
            QCOMPARE(output.exit_code, 0);
            const QImage picture(folder.filePath("рисунок.png"));
            // 6 pixels of border before the plot.
            for (const QPoint at : marks) {
                // One comparison serves both runs: the pixel must have the colour when the option
                // is given and must not have it when it is left out.
                QCOMPARE(picture.pixel(at + QPoint(6, 6)) == colour, asked);
            }
            // A pixel between the lines, at x = -8.5 and y = 5.5. It stays white in both runs, so
            // the option has not simply coloured the background.
            QCOMPARE(picture.pixel(QPoint(30, 90) + QPoint(6, 6)), qRgb(255, 255, 255));
        }
    }

    // --line-width 1 draws the very picture that no line width does; a wider one makes the axes
    // (and the curves) that many pixels wide at scale 1, and N·s at scale s. At x = -7 the x axis
    // is well away from the file's curves.
    void exportLineWidth_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("width");
        // 0 stands for a format whose pixels are not counted; such a row only compares the two
        // files.
        QTest::addColumn<int>("axis");  // pixels down across the x axis of a PNG
        QTest::newRow("png, 1") << "рисунок.png" << 1 << 1 << 1;
        // Width 1 is not multiplied by the scale: the axis is one pixel wide at scale 2 as well.
        // Width 3 at scale 2 gives 3 · 2 = 6.
        QTest::newRow("png at 2, 1") << "рисунок.png" << 2 << 1 << 1;
        QTest::newRow("svg, 1") << "рисунок.svg" << 1 << 1 << 0;
        QTest::newRow("pdf, 1") << "рисунок.pdf" << 1 << 1 << 0;
        QTest::newRow("png, 4") << "рисунок.png" << 1 << 4 << 4;
        QTest::newRow("png at 2, 3") << "рисунок.png" << 2 << 3 << 6;
    }
    void exportLineWidth() {
        QFETCH(QString, picture);
        QFETCH(int, scale);
        QFETCH(int, width);
        QFETCH(int, axis);
        QTemporaryDir folder;
        QVERIFY(WriteInputs(folder));
        const QString path = folder.filePath(picture);
        QStringList arguments{"--export", path};
        // Passed only when it is needed, since the program refuses --scale for SVG and PDF even
        // with a fitting number.
        if (scale > 1) {
            arguments << "--scale" << QString::number(scale);
        }
        QList<QByteArray> written;
        // The first pass leaves the option out and the second gives it, so written[0] is the plain
        // picture and written[1] the one with the row's width.
        for (const QStringList& more : {QStringList{}, {"--line-width", QString::number(width)}}) {
            // Without this the second pass could read the picture of the first and find it equal.
            QFile::remove(path);
            const Output output =
                RunProgram(arguments + more + QStringList{kGraphs}, folder.path(), Environment({}));
            QCOMPARE(output.err, QString());
            QCOMPARE(output.exit_code, 0);
            // A PDF's drawing, without the time it was made.
            written << (picture.endsWith("pdf") ? PdfContents(FileBytes(path)) : FileBytes(path));
        }
        // Two empty results would also be equal, so the comparison below means something only when
        // there are contents.
        QVERIFY(!written[1].isEmpty());
        if (width == 1) {
            QVERIFY(written[0] == written[1]);
        }
        if (axis > 0) {
            const QImage image = QImage::fromData(written[1], "PNG");
            int black = 0;
            // x = -7 is 200 - 140 = 60 pixels into the plot, with the border before it. Both grow
            // with the scale, so at scale 2 the column is 66 · 2 = 132.
            const int column = (6 + 60) * scale;
            // From 10 pixels above the axis at 200 to 10 below, at scale 1. That leaves room for
            // the widest line tested, while y stays between 0.5 and -0.5, where no curve passes at
            // this x.
            for (int row = (6 + 190) * scale; row < (6 + 210) * scale; ++row) {
                // Only pure black counts, so an axis with blurred edges would come out too narrow.
                black += image.pixel(column, row) == qRgb(0, 0, 0);
            }
            QCOMPARE(black, axis);
        }
    }

    // A file's parameters are drawn, marked and studied with the values it holds: the picture and
    // the study are those of the same curve written out, save for the formula.
    void parametersPutIn() {
        QTemporaryDir folder;
        QVERIFY(WriteInputs(folder));
        QList<QByteArray> pictures;
        for (const QString& file : {kParameters, kWrittenOut}) {
            const QString picture = folder.filePath("рисунок.png");
            // The two files export to the same name, so the first picture is removed lest it be
            // read again for the second.
            QFile::remove(picture);
            const Output output =
                RunProgram({"--export", picture, "--points", file}, folder.path(), Environment({}));
            QCOMPARE(output.err, QString());
            QCOMPARE(output.exit_code, 0);
            pictures << FileBytes(picture);
        }
        // The whole files are compared, and thus the curve and the marked points together.
        QVERIFY(pictures[0] == pictures[1]);
        // The vertex (2; 3) is marked.
        const QImage image = QImage::fromData(pictures[0], "PNG");
        // The vertex lies at 200 + 20 · 2 = 240 across and 200 - 20 · 3 = 140 down. This shows
        // that --points marked something, which two equal pictures alone would not.
        QCOMPARE(image.pixel(QPoint(240, 140) + QPoint(6, 6)), kDotColour);

        QStringList studies;
        for (const QString& file : {kParameters, kWrittenOut}) {
            const Output output = RunProgram({"--study", file}, folder.path(), Environment({}));
            QCOMPARE(output.exit_code, 0);
            studies << output.out;
        }
        // The file says "a*(x-b)^2+c"; the study must name the curve with the numbers in place of
        // the letters.
        QVERIFY2(studies[0].startsWith("y=-0.5*(x-2)^2+3\n"), qPrintable(studies[0]));
        // Exact from the algebra worker in the build tree.
        QVERIFY2(studies[0].contains(Text("максимум y = 3 при x = 2")), qPrintable(studies[0]));
        // Counted from the second line on: the first holds the formula, which may be written
        // differently for the two files.
        QCOMPARE(studies[0].section('\n', 1), studies[1].section('\n', 1));
    }

    // Typed functions' convexity and inflection points are exact over their whole domain, from
    // the algebra worker in the build tree, as the window's study dialog shows them.
    void studyOfTypedFunctionsHasExactConvexity() {
        QTemporaryDir folder;
        // Writes its own file alone, without kInputs, as the folder's contents are not compared
        // here.
        QVERIFY(
            WriteBytes(folder.filePath("перегибы.krivella"),
                       OneCurve("{\"family\": \"function\", \"text\": \"x*exp(-x)\", \"colour\": "
                                "\"#ff0000\"},\n  {\"family\": \"function\", \"text\": \"tg x\", "
                                "\"colour\": \"#0000ff\"}")));
        const Output output =
            RunProgram({"--study", "перегибы.krivella"}, folder.path(), Environment({}));
        QCOMPARE(output.err, QString());
        QCOMPARE(output.exit_code, 0);
        // For x·exp(-x) the second derivative is (x - 2)·exp(-x): negative before 2 and positive
        // after it, so the curve bends at x = 2. For tg x it has the sign of tg x, which changes
        // at each πn. Every text joins two lines, so their order is checked as well.
        for (const char* line :
             {"Выпуклость: вниз на (2; +∞); вверх на (-∞; 2)\nТочки перегиба: x = 2\n",
              "Выпуклость: вниз на (πn; π/2 + πn); вверх на (-π/2 + πn; πn), n ∈ ℤ\n"
              "Точки перегиба: x = πn, n ∈ ℤ\n"}) {
            QVERIFY2(output.out.contains(Text(line)), qPrintable(output.out));
        }
    }

    // The picture of a file is the same bytes under a locale with a point and one with a comma,
    // and a file written with commas draws as the same file with points.
    void exportSameUnderEitherLocale() {
        QTemporaryDir folder;
        QVERIFY(WriteInputs(folder));
        QList<QByteArray> pictures;
        // Two files under two locales make four pictures, and all must be equal. The empty list of
        // settings leaves the plain locale with its decimal point.
        for (const QString& file : {kFractions, kOldFractions}) {
            for (const std::vector<const char*>& locale : {std::vector<const char*>{}, kRussian}) {
                const QString picture = folder.filePath("рисунок.png");
                // A run that wrote nothing must not pass with the picture of the run before it.
                QFile::remove(picture);
                const Output output = RunProgram({"--export", picture, "--scale", "2", file},
                                                 folder.path(), Environment(locale));
                QCOMPARE(output.err, QString());
                QCOMPARE(output.exit_code, 0);
                pictures << FileBytes(picture);
            }
        }
        for (const QByteArray& picture : pictures) {
            // Comparing with the first one is enough, since equality carries over to the other
            // pairs.
            QVERIFY(picture == pictures.front());
        }
        // Brought to a format without transparency, so that the alpha of a pixel is full and it
        // can equal kFractionsColour, however the PNG stored it.
        const QImage image =
            QImage::fromData(pictures.front(), "PNG").convertToFormat(QImage::Format_RGB32);
        int curve_pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                curve_pixels += image.pixel(x, y) == kFractionsColour;
            }
        }
        // Four pictures without a curve would be equal too. y = 0.5x² - 1.5 stays inside the plot
        // up to |x| = √23 ≈ 4.8, about 380 columns at 40 pixels to a unit, so more than 200 pixels
        // of the pure colour can be expected.
        QVERIFY2(curve_pixels > 200, qPrintable(QString::number(curve_pixels)));
    }
};

// The test only starts processes and reads images, which needs no window system, so it runs
// without a display itself.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
