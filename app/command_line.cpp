// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "picture/plot_picture.h"

namespace {

// Turns the process's arguments into one CommandLine value and holds the fixed usage and version
// texts. ParseCommandLine first lifts out the two values after --tangent's file, then lets
// QCommandLineParser read the rest, and last checks by hand which keys go together, which the
// parser does not do. The first fault found ends the work: WrongUse returns a command that carries
// only the message. No file is opened here, so only the form of names and numbers is checked.
constexpr int kMaxScale = 8;

// The picture formats --export writes, by the output's extension.
bool IsPictureName(const QString& name) {
    // The suffix is what follows the last dot, in lower case: "plot.v2.PNG" gives "png" and
    // passes, while "plot" gives an empty suffix and is refused.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("svg") ||
           suffix == QLatin1String("pdf");
}

// Starts from a default CommandLine, so fields already filled by the parse are dropped along with
// the command they belonged to.
CommandLine WrongUse(const QString& error) {
    CommandLine command;
    command.mode = CommandLine::Mode::WrongUse;
    command.error = error;
    return command;
}

}  // namespace

// The limits in this text are written by hand: a change of kMaxScale or kMostLineWidth has to be
// made here too. The closing newline is part of the text because Print adds none.
QString UsageText() {
    return QStringLiteral(
        "Использование:\n"
        "  krivella [ФАЙЛ]\n"
        "      окно; ФАЙЛ графиков (.krivella) открывается сразу\n"
        "  krivella --export РИСУНОК [--scale N] [--line-width Т] [--grid] [--ticks] [--points] "
        "ФАЙЛ\n"
        "      рисунок графиков из ФАЙЛА: .png, .svg или .pdf; N от 1 до 8, только для PNG;\n"
        "      толщина линий Т от 1 до 8 пикселей при масштабе 1 (1 — самые тонкие);\n"
        "      --grid рисует сетку, --ticks деления на осях, --points особые точки\n"
        "  krivella --eval ВЫРАЖЕНИЕ --x АРГУМЕНТ\n"
        "      значение выражения при x, равном АРГУМЕНТУ\n"
        "  krivella --steps ВЫРАЖЕНИЕ --x АРГУМЕНТ\n"
        "      ход вычисления, по шагу в строке\n"
        "  krivella --study ФАЙЛ\n"
        "      исследование функции каждого графика из ФАЙЛА\n"
        "  krivella --tangent ФАЙЛ НОМЕР X0\n"
        "      уравнение касательной к графику НОМЕР (с 1) из ФАЙЛА в точке X0\n"
        "      (число или точное значение: π/4, 1/3, √2), с ходом решения\n"
        "  krivella --solve ФАЙЛ\n"
        "      решение методом интервалов каждого уравнения или неравенства из ФАЙЛА, по одному "
        "в строке\n"
        "  krivella --help | --version\n");
}

// KRIVELLA_VERSION is joined to its neighbours as adjacent literals, so it must expand to a string
// literal, not to a variable.
QString VersionText() {
    return QStringLiteral(
        "krivella " KRIVELLA_VERSION
        "\n"
        "© 2026–2027 разработчики Кривеллы\n"
        "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или любой более поздней версии\n"
        "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
        "Это свободная программа: её можно изменять и распространять.\n"
        "Никаких гарантий в пределах, допускаемых законом.\n");
}

CommandLine ParseCommandLine(const QStringList& given) {
    // --tangent's row and x₀ follow its file; x₀ may well start with '-', which the parser
    // would take for a key, so both are taken out before it reads the rest.
    QStringList arguments = given;
    // Stays short of two values when the command line ends early, or when --tangent is absent or
    // joined to its file by '='; the --tangent branch below tests the count.
    QStringList tangent_values;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--tangent")); at > 0) {
        for (int i = 0; i < 2 && at + 2 < arguments.size(); ++i) {
            // Both turns take from the same place, since each removal moves the rest down. With
            // krivella --tangent a.krivella 2 -1, "at" is 1: index 3 gives "2", then index 3 again
            // gives "-1", and the parser sees only the first three arguments.
            tangent_values << arguments.takeAt(at + 2);
        }
    }
    QCommandLineParser parser;
    // The descriptions are left empty because the help printed is UsageText, not the parser's own.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    // The third argument, the value's name, is what makes an option expect a value; those without
    // one, such as grid, are plain switches.
    const QCommandLineOption exporting(QStringLiteral("export"), {}, QStringLiteral("OUT"));
    const QCommandLineOption scale(QStringLiteral("scale"), {}, QStringLiteral("N"));
    const QCommandLineOption line_width(QStringLiteral("line-width"), {}, QStringLiteral("N"));
    const QCommandLineOption eval(QStringLiteral("eval"), {}, QStringLiteral("EXPRESSION"));
    const QCommandLineOption steps(QStringLiteral("steps"), {}, QStringLiteral("EXPRESSION"));
    const QCommandLineOption x(QStringLiteral("x"), {}, QStringLiteral("ARGUMENT"));
    const QCommandLineOption study(QStringLiteral("study"), {}, QStringLiteral("FILE"));
    const QCommandLineOption tangent(QStringLiteral("tangent"), {}, QStringLiteral("FILE"));
    const QCommandLineOption solve(QStringLiteral("solve"), {}, QStringLiteral("FILE"));
    const QCommandLineOption grid(QStringLiteral("grid"));
    const QCommandLineOption ticks(QStringLiteral("ticks"));
    const QCommandLineOption points(QStringLiteral("points"));
    // An option declared above but left out of this list would be reported as unknown.
    for (const QCommandLineOption* option :
         {&help, &version, &exporting, &scale, &line_width, &eval, &steps, &x, &study, &tangent,
          &solve, &grid, &ticks, &points}) {
        parser.addOption(*option);
    }
    // parse() returns false on a fault, where process() would print its own message and end the
    // program.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Only the first unknown name is reported. The parser gives it without dashes, so they
            // are put back by its length: "q" is shown as «-q», "zoom" as «--zoom».
            const QString& name = unknown.constFirst();
            return WrongUse(
                QStringLiteral("неизвестный ключ «%1%2»")
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        // The only other fault the parser finds: an option given without its value. Its text
        // names the option between quotes.
        const QString option = parser.errorText().section(QLatin1Char('\''), 1, 1);
        return WrongUse(QStringLiteral("у ключа «%1» нет значения").arg(option));
    }
    const QStringList files = parser.positionalArguments();
    CommandLine command;
    // Help and version come before the checks of combinations, so --help answers even beside two
    // modes; given both, help wins.
    if (parser.isSet(help)) {
        command.mode = CommandLine::Mode::Help;
        return command;
    }
    if (parser.isSet(version)) {
        command.mode = CommandLine::Mode::Version;
        return command;
    }
    // isSet gives one for a key however often it is repeated, so the sum counts different modes:
    // --eval with --steps makes 2 and is refused. The branches below rely on at most one being
    // set.
    const int modes = int(parser.isSet(exporting)) + int(parser.isSet(eval)) +
                      int(parser.isSet(steps)) + int(parser.isSet(study)) +
                      int(parser.isSet(tangent)) + int(parser.isSet(solve));
    if (modes > 1) {
        return WrongUse(
            QStringLiteral("можно указать только один из ключей --export, --eval, "
                           "--steps, --study, --tangent, --solve"));
    }
    for (const QCommandLineOption* picture_only : {&grid, &ticks, &points, &line_width}) {
        if (parser.isSet(*picture_only) && !parser.isSet(exporting)) {
            return WrongUse(QStringLiteral("ключ --%1 нужен только с --export")
                                .arg(picture_only->names().constFirst()));
        }
    }
    if (parser.isSet(exporting)) {
        command.mode = CommandLine::Mode::Export;
        command.grid = parser.isSet(grid);
        command.ticks = parser.isSet(ticks);
        command.points = parser.isSet(points);
        command.output = parser.value(exporting);
        // The picture's name is the value of --export, so the one positional argument left is the
        // graphs file.
        if (files.size() != 1) {
            return WrongUse(QStringLiteral("для --export нужен один файл графиков"));
        }
        if (!IsPictureName(command.output)) {
            return WrongUse(
                QStringLiteral("рисунок «%1»: расширение должно быть .png, .svg или .pdf")
                    .arg(command.output));
        }
        if (parser.isSet(scale)) {
            bool number = false;
            // toInt fails on text such as "2.5", while "0" and "9" are read and then fall outside
            // the range. Without --scale the field keeps its default of 1.
            command.scale = parser.value(scale).toInt(&number);
            if (!number || command.scale < 1 || command.scale > kMaxScale) {
                return WrongUse(QStringLiteral("масштаб «%1»: нужно целое число от 1 до 8")
                                    .arg(parser.value(scale)));
            }
            // A scale of 1 changes nothing, so it is accepted for .svg and .pdf too; --scale 2
            // with them is refused.
            if (QFileInfo(command.output).suffix().toLower() != QLatin1String("png") &&
                command.scale != 1) {
                return WrongUse(QStringLiteral("масштаб задаётся только для PNG"));
            }
        }
        if (parser.isSet(line_width)) {
            bool number = false;
            command.line_width = parser.value(line_width).toInt(&number);
            // The message spells out the upper limit as 8, so it has to follow any change of
            // kMostLineWidth.
            if (!number || command.line_width < 1 || command.line_width > kMostLineWidth) {
                return WrongUse(QStringLiteral("толщина линий «%1»: нужно целое число от 1 до 8")
                                    .arg(parser.value(line_width)));
            }
        }
        command.file = files.constFirst();
    } else if (parser.isSet(eval) || parser.isSet(steps)) {
        command.mode = parser.isSet(eval) ? CommandLine::Mode::Eval : CommandLine::Mode::Steps;
        // At most one of the two keys is set by now, so testing --eval alone decides. The
        // expression stays as text and is not examined here.
        command.expression = parser.value(parser.isSet(eval) ? eval : steps);
        if (!parser.isSet(x)) {
            return WrongUse(QStringLiteral("не указан аргумент --x"));
        }
        // An expression left unquoted in the shell ends here: --eval x + 1 --x 2 takes "x" as the
        // value and leaves "+" and "1", and the message names "+".
        if (!files.isEmpty()) {
            return WrongUse(QStringLiteral("лишний аргумент «%1»").arg(files.constFirst()));
        }
        // Kept as text, because the decimal separator that it is read with depends on the system
        // locale and is chosen by the code that evaluates it.
        command.argument = parser.value(x);
    } else {
        if (parser.isSet(scale) || parser.isSet(x)) {
            return WrongUse(
                QStringLiteral("ключи --scale и --x нужны только с --export, --eval, --steps"));
        }
        if (parser.isSet(tangent)) {
            if (tangent_values.size() != 2) {
                return WrongUse(QStringLiteral("для --tangent нужны файл, номер графика и x₀"));
            }
            bool number = false;
            // Only the lower limit can be checked here: how many graphs there are is known once
            // the file is read.
            command.row = tangent_values[0].toInt(&number);
            if (!number || command.row < 1) {
                return WrongUse(QStringLiteral("номер графика «%1»: нужно целое число от 1")
                                    .arg(tangent_values[0]));
            }
            // The row and the point were removed before parsing, so anything positional is a
            // surplus argument.
            if (!files.isEmpty()) {
                return WrongUse(QStringLiteral("лишний аргумент «%1»").arg(files.constFirst()));
            }
            command.mode = CommandLine::Mode::Tangent;
            command.file = parser.value(tangent);
            command.point = tangent_values[1];
            return command;
        }
        if (parser.isSet(study) || parser.isSet(solve)) {
            command.mode =
                parser.isSet(study) ? CommandLine::Mode::Study : CommandLine::Mode::Solve;
            command.file = parser.value(parser.isSet(study) ? study : solve);
            if (!files.isEmpty()) {
                return WrongUse(QStringLiteral("лишний аргумент «%1»").arg(files.constFirst()));
            }
            return command;
        }
        if (files.size() > 1) {
            return WrongUse(QStringLiteral("можно открыть только один файл"));
        }
        // value(0) gives an empty string when no file was named, and main then opens the window
        // without loading one. The mode is still the default, Window.
        command.file = files.value(0);
    }
    return command;
}
