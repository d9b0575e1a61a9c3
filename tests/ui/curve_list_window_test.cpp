// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's curve list on the window: rows and formulas, hiding, deleting, double click, undo
// and redo, graphs files through the menu, the last session kept on leaving, expressions under
// either decimal separator, curves that cannot be drawn.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "files/graphs_file.h"
#include "tests/support/family_curve.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/ui/window_fixture.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/session_keeper.h"
#include "ui/session_state.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/page_control.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);

std::vector<Rgb> LayerPixels(const DrawingLayer& layer) {
    return {layer.Bits(), layer.Bits() + DrawingLayer::kWidth * DrawingLayer::kHeight};
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A graphs file as the program writes it, holding one curve a line.
QByteArray GraphsText(const QList<QByteArray>& curves) {
    return "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n  " + curves.join(",\n  ") +
           "]}\n";
}

const QByteArray kParabolaWithCommas =
    "{\"family\": \"expression\", \"text\": \"0,5x^2-1,5\", \"colour\": \"#0000ff\"}";
const QByteArray kParabolaWithPoints =
    "{\"family\": \"expression\", \"text\": \"0.5x^2-1.5\", \"colour\": \"#0000ff\"}";

// The style's warning sign, at whatever size the row shows it.
bool IsWarningSign(const QIcon& icon) {
    const QSize size = icon.actualSize(QSize(64, 64));
    const QIcon warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return !size.isEmpty() && icon.pixmap(size).toImage() == warning.pixmap(size).toImage();
}

}  // namespace

class CurveListWindowTest : public WindowFixture {
    Q_OBJECT

  private:
    ScriptedFileDialogs files_;

    QListView* List() const { return Control<QListView>("CurveList"); }
    const Plot& PlotState() const { return form_->PlotState(); }
    void Trigger(const char* action) { Control<QAction>(action)->trigger(); }
    // Types the coefficients on a family page and presses its build button.
    void Build(int page, const QStringList& texts, Rgb colour = kRed) {
        static const char* const kButtons[] = {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5",
                                               "BitBtn6", "BitBtn7", "BitBtn8"};
        static const std::vector<QStringList> kEdits = {
            {"Edit1", "Edit2"}, {"Edit3", "Edit4", "Edit5"},
            {"Edit6"},          {"Edit8"},
            {"Edit7"},          {"Edit9"},
            {"Edit10"}};
        Open(page);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            Control<QLineEdit>(kEdits[std::size_t(page)][i])->setText(texts[i]);
        }
        QVERIFY(Control<ColourBox>(QString("ColorBox%1").arg(page + 1))
                    ->SelectColour(Colour::FromRgb(colour)));
        Click(kButtons[page]);
    }
    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            rows << List()->model()->index(row, 0).data().toString();
        }
        return rows;
    }
    void SelectRow(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
    // Types the expression on "Значение функции" and presses "Построить график".
    void BuildExpression(const QString& text, Rgb colour = kRed) {
        Open(7);
        Control<QLineEdit>("Edit11")->setText(text);
        QVERIFY(Control<ColourBox>("ExpressionColorBox")->SelectColour(Colour::FromRgb(colour)));
        Click("ExpressionBuildButton");
    }
    void DoubleClickRow(int row) {
        const QRect rect = List()->visualRect(List()->model()->index(row, 0));
        // A double click is a press, a release, then the second press.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QStringList Shown() const {
        QStringList shown;
        for (const std::string& box : dialogs_->shown) {
            shown << QString::fromStdString(box);
        }
        return shown;
    }
    QVariant RowData(int row, int role) const { return List()->model()->index(row, 0).data(role); }

    // The program left, then started again; the menu item is enabled as it starts when there is
    // a session to restore.
    void Restart() {
        form_->close();
        form_.reset();
        form_ = NewWindow();
        form_->show();
    }

    // The session a killed program left: its curves, and its state, open.
    static QString LeaveOpenSession(const std::vector<Curve>& curves, const SessionState& state) {
        const QString session =
            SessionKeeper::DefaultFolder() + "/session-20260105-080000-000-1.krivella";
        QDir().mkpath(SessionKeeper::DefaultFolder());
        return WriteGraphsFile(session, curves) || WriteSessionState(session, state) ? QString()
                                                                                     : session;
    }
    // The offer, while it is shown.
    QWidget* Offer() const {
        QWidget* offer = form_->findChild<QWidget*>("SessionOffer");
        return offer && offer->isVisible() ? offer : nullptr;
    }

  private slots:
    void init() {
        ForgetSession();
        OpenWindow(',', &files_);
    }
    void cleanup() { CloseWindow(); }

    // Until something is drawn the window is the one it always was.
    void listHiddenWhileEmpty() {
        QVERIFY(!List()->isVisible());
        QVERIFY(!Control("DeleteCurveButton")->isVisible());
        QVERIFY(!Control<QAction>("UndoAction")->isEnabled());
        QVERIFY(!Control<QAction>("RedoAction")->isEnabled());
        Build(0, {"1", "0"});
        QVERIFY(List()->isVisible());
        QVERIFY(Control("DeleteCurveButton")->isVisible());
        // The line's two coefficients take the bottom of the list's room, the "y =" line its top.
        QCOMPARE(Control("CoefficientStrip")->geometry(), QRect(416, 430, 368, 52));
        QCOMPARE(List()->geometry(), QRect(416, 303, 368, 125));
    }

    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("point");
        const auto row = [](const char* name, int page, QStringList texts, const char* comma,
                            const char* point) {
            QTest::newRow(name) << page << texts << QString::fromUtf8(comma)
                                << QString::fromUtf8(point);
        };
        row("line", 0, {"2", "1"}, "y=2x+1", "y=2x+1");
        row("line negative", 0, {"-1", "-2,5"}, "y=-x-2,5", "y=-x-2.5");
        row("line flat", 0, {"0", "3"}, "y=3", "y=3");
        row("parabola", 1, {"0,5", "0", "-6"}, "y=0,5x²-6", "y=0.5x²-6");
        row("parabola one", 1, {"1", "-1", "0"}, "y=x²-x", "y=x²-x");
        row("hyperbola", 2, {"-3"}, "y=-3/x", "y=-3/x");
        row("sine", 3, {"3"}, "y=sin(3x)", "y=sin(3x)");
        row("cosine", 4, {"0,25"}, "y=cos(0,25x)", "y=cos(0.25x)");
        row("logarithm", 5, {"2"}, "y=ln(2x)", "y=ln(2x)");
        row("exponent", 6, {"-1"}, "y=exp(-x)", "y=exp(-x)");
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, comma);
        QFETCH(QString, point);
        Build(page, texts);
        QCOMPARE(Rows(), QStringList{comma});
        // The separator of the moment: the list follows a change of locale.
        ChangeSeparator('.');
        QCOMPARE(Rows(), QStringList{point});
    }

    void newestLastAndSelected() {
        Build(0, {"1", "0"});
        Build(3, {"1"}, kBlue);
        QCOMPARE(Rows(), (QStringList{"y=x", "y=sin(x)"}));
        QCOMPARE(List()->currentIndex().row(), 1);
        QCOMPARE(List()
                     ->model()
                     ->index(1, 0)
                     .data(Qt::DecorationRole)
                     .value<QIcon>()
                     .pixmap(12)
                     .toImage()
                     .pixel(5, 5),
                 QRgb(kBlue));
    }

    void hideAndShow() {
        Build(0, {"0", "5"});
        Build(0, {"0", "-5"}, kBlue);
        QCOMPARE(PlotState().layer.Pixel(300, 100), kRed);
        List()->model()->setData(List()->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(!PlotState().curves[0].style.visible);
        QCOMPARE(PlotState().layer.Pixel(300, 100), kWhite);
        QCOMPARE(PlotState().layer.Pixel(300, 300), kBlue);
        QCOMPARE(List()->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // A screen reader hears the state in Russian.
        QCOMPARE(RowData(0, Qt::AccessibleTextRole).toString(), QString("y=5, скрыт"));
        QCOMPARE(RowData(1, Qt::AccessibleTextRole).toString(), QString("y=-5, показан"));
        Trigger("UndoAction");
        QCOMPARE(PlotState().layer.Pixel(300, 100), kRed);
        QVERIFY(PlotState().curves[0].style.visible);
        QCOMPARE(RowData(0, Qt::AccessibleDescriptionRole).toString(), QString("показан"));
    }

    void deleteByButtonAndKey() {
        Build(0, {"0", "5"});
        Build(0, {"0", "0"});
        Build(0, {"0", "-5"});
        SelectRow(1);
        Click("DeleteCurveButton");
        QCOMPARE(Rows(), (QStringList{"y=5", "y=-5"}));
        QCOMPARE(PlotState().layer.Pixel(300, 200), kWhite);
        QCOMPARE(PlotState().layer.Pixel(300, 100), kRed);
        // The row below moved up into the selection; Delete on the list removes it.
        QCOMPARE(List()->currentIndex().row(), 1);
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Delete);
        QCOMPARE(Rows(), QStringList{"y=5"});
        QCOMPARE(PlotState().layer.Pixel(300, 300), kWhite);
        Trigger("UndoAction");
        Trigger("UndoAction");
        QCOMPARE(Rows(), (QStringList{"y=5", "y=0", "y=-5"}));
        Trigger("RedoAction");
        QCOMPARE(Rows(), (QStringList{"y=5", "y=-5"}));
    }

    void doubleClickOpensThePageReadyToBuildAgain() {
        Build(1, {"0,5", "-1", "2"}, kBlue);
        Build(0, {"1", "0"});
        DoubleClickRow(0);
        QCOMPARE(Control<PageControl>("PageControl1")->CurrentIndex(), 1);
        QCOMPARE(Control<QLineEdit>("Edit3")->text(), QString("0,5"));
        QCOMPARE(Control<QLineEdit>("Edit4")->text(), QString("-1"));
        QCOMPARE(Control<QLineEdit>("Edit5")->text(), QString("2"));
        QCOMPARE(Control<ColourBox>("ColorBox2")->SelectedColour(), Colour::FromRgb(kBlue));
        QCOMPARE(PlotState().curves.size(), std::size_t(2));  // only opened, nothing drawn
    }

    // The strip that the first click brings takes no row from under the pointer: the second
    // click lands on the same row, whichever the list showed below it before.
    void doubleClickLandsWhereTheStripAppears_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");  // the curve selected before the click
        QTest::newRow("a function without letters") << 1 << "x";
        QTest::newRow("a sine") << 1 << "sin";
        QTest::newRow("on the function value page") << 7 << "x";
    }
    void doubleClickLandsWhereTheStripAppears() {
        QFETCH(int, page);
        QFETCH(QString, before);
        for (int i = 0; i < 12; ++i) {
            Build(0, {QString::number(i), "0"});
        }
        Build(1, {"0,5", "-1", "2"}, kBlue);
        before == "sin" ? Build(3, {"1"}) : BuildExpression(before);
        Open(page);
        // The parabola's row, the last but one, shows at the bottom of the list.
        const int parabola = 12;
        List()->scrollToBottom();
        const QPoint at = List()->viewport()->mapTo(
            form_.get(), List()->visualRect(List()->model()->index(parabola, 0)).center());
        // Each click goes to whatever is at that place of the window then, as the pointer's do.
        const auto under = [&] { return form_->childAt(at); };
        QCOMPARE(under(), List()->viewport());
        QTest::mouseClick(under(), Qt::LeftButton, {}, under()->mapFrom(form_.get(), at));
        QVERIFY(Control("CoefficientStrip")->isVisible());
        QCOMPARE(under(), List()->viewport());
        QCOMPARE(List()->indexAt(List()->viewport()->mapFrom(form_.get(), at)).row(), parabola);
        QTest::mouseDClick(under(), Qt::LeftButton, {}, under()->mapFrom(form_.get(), at));
        QCOMPARE(Control<PageControl>("PageControl1")->CurrentIndex(), 1);
        QCOMPARE(Control<QLineEdit>("Edit3")->text(), QString("0,5"));
        QCOMPARE(Control<QPushButton>("BitBtn3")->text(), QString("Изменить"));
    }

    void undoOfAClearBringsEveryCurveBack() {
        Build(0, {"0", "5"});
        Build(3, {"1"}, kBlue);
        const std::vector<Rgb> drawn = LayerPixels(PlotState().layer);
        Click("SpeedButton1");
        QVERIFY(PlotState().curves.empty());
        QVERIFY(!List()->isVisible());
        Trigger("UndoAction");
        QCOMPARE(Rows(), (QStringList{"y=5", "y=sin(x)"}));
        QVERIFY(LayerPixels(PlotState().layer) == drawn);
        QVERIFY(Control<QAction>("RedoAction")->isEnabled());
        // A clear-before box is a clear too.
        Control<QCheckBox>("CheckBox2")->setChecked(true);
        Build(0, {"0", "-5"});
        QCOMPARE(Rows(), QStringList{"y=-5"});
        QVERIFY(!Control<QAction>("RedoAction")->isEnabled());
        Trigger("UndoAction");
        QCOMPARE(Rows(), (QStringList{"y=5", "y=sin(x)"}));
    }

    // A press that stops before drawing is nothing to undo.
    void rejectedPressLeavesNoStep() {
        Build(0, {"1", "abc"});
        QCOMPARE(dialogs_->errors.size(), std::size_t(1));
        QVERIFY(!Control<QAction>("UndoAction")->isEnabled());
        QVERIFY(Rows().isEmpty());
    }

    void saveAndOpenThroughTheMenu() {
        QTemporaryDir folder;
        const QString path = folder.filePath("урок.krivella");
        Build(1, {"0,5", "0", "-6"}, kBlue);
        Build(5, {"2"});
        List()->model()->setData(List()->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        const std::vector<Curve> saved = PlotState().curves;
        const std::vector<Rgb> drawn = LayerPixels(PlotState().layer);

        files_.save_name = path;
        Trigger("SaveAction");  // no file yet: asks for a name
        QCOMPARE(files_.save_questions, 1);
        QCOMPARE(form_->windowTitle(), QString("урок.krivella — Кривелла"));
        Trigger("SaveAction");  // saves to the same file without asking
        QCOMPARE(files_.save_questions, 1);

        Click("SpeedButton1");
        files_.open_name = path;
        Trigger("OpenAction");
        QVERIFY(dialogs_->shown.empty());
        QVERIFY(PlotState().curves == saved);
        QVERIFY(LayerPixels(PlotState().layer) == drawn);
        // Opening is undoable like any other change.
        Trigger("UndoAction");
        QVERIFY(PlotState().curves.empty());
    }

    // A plot changed since it was opened or saved says so in the title until it is saved.
    void titleMarksAChangedPlot() {
        QTemporaryDir folder;
        files_.save_name = folder.filePath("урок.krivella");
        Build(0, {"1", "0"});
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));  // no file: the window's own caption
        Trigger("SaveAsAction");
        QCOMPARE(form_->windowTitle(), QString("урок.krivella — Кривелла"));
        const std::function<void()> changes[] = {
            [this] { Build(3, {"1"}); },
            [this] {
                List()->model()->setData(List()->model()->index(0, 0), Qt::Unchecked,
                                         Qt::CheckStateRole);
            },
            [this] { Trigger("UndoAction"); },
        };
        for (const std::function<void()>& change : changes) {
            change();
            QCOMPARE(form_->windowTitle(), QString("урок.krivella* — Кривелла"));
            Trigger("SaveAction");
            QCOMPARE(form_->windowTitle(), QString("урок.krivella — Кривелла"));
        }
        Build(3, {"2"});
        files_.open_name = files_.save_name;
        Trigger("OpenAction");
        QCOMPARE(form_->windowTitle(), QString("урок.krivella — Кривелла"));
    }

    void badFileLeavesThePlotAsItWas() {
        QTemporaryDir folder;
        const QString path = folder.filePath("plохой.krivella");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "{\"format\": \"krivella\", \"version\": 1, \"curves\": ["
            "{\"family\": \"line\", \"k\": 1, \"b\": 0, \"colour\": \"#ff0000\"},"
            "{\"family\": \"spiral\", \"k\": 1, \"colour\": \"#ff0000\"}]}");
        file.close();
        Build(3, {"1"});
        const std::vector<Curve> before = PlotState().curves;
        files_.open_name = path;
        Trigger("OpenAction");
        QCOMPARE(dialogs_->errors.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(dialogs_->errors[0]).contains("plохой.krivella"));
        QVERIFY(QString::fromStdString(dialogs_->errors[0]).contains("график 2"));
        QVERIFY(PlotState().curves == before);
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));
    }

    // A logarithm its page would refuse is refused whole, from a file as from the last session,
    // with the page's message after the curve's number; the plot stays as it was.
    void logarithmItsPageRefusesIsRefused_data() {
        QTest::addColumn<bool>("from_session");
        QTest::addColumn<QByteArray>("k");
        QTest::newRow("negative in a file") << false << QByteArray("-1");
        QTest::newRow("zero in a file") << false << QByteArray("0");
        QTest::newRow("negative in the last session") << true << QByteArray("-1");
    }
    void logarithmItsPageRefusesIsRefused() {
        QFETCH(bool, from_session);
        QFETCH(QByteArray, k);
        QTemporaryDir folder;
        const QString path = from_session
                                 ? SessionKeeper::DefaultFolder() + "/session-earlier.krivella"
                                 : folder.filePath("логарифм.krivella");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(WriteBytes(
            path, GraphsText(
                      {"{\"family\": \"logarithm\", \"k\": 1, \"colour\": \"#ff0000\"}",
                       "{\"family\": \"logarithm\", \"k\": " + k + ", \"colour\": \"#ff0000\"}"})));
        if (from_session) {
            form_ = NewWindow();
            form_->SetFileDialogs(&files_);
            form_->show();
            QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        }
        Build(3, {"1"});
        const std::vector<Curve> before = PlotState().curves;
        files_.open_name = path;
        Trigger(from_session ? "RestoreSessionAction" : "OpenAction");
        QCOMPARE(Shown(), QStringList{"error: Файл «" + QFileInfo(path).fileName() +
                                      "»: график 2: коэффициент k должен быть положительным."});
        QVERIFY(PlotState().curves == before);
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));
    }

    // "Создать" (Ctrl+N) leaves an empty plot of no file; undone, the curves and their file come
    // back, and "Сохранить" writes to that file again without asking.
    void newPlotLeavesTheFileAndIsUndone() {
        QTemporaryDir folder;
        const QString path = folder.filePath("урок.krivella");
        QCOMPARE(Control<QAction>("NewAction")->shortcut(), QKeySequence("Ctrl+N"));
        Trigger("NewAction");  // already empty and of no file: nothing to undo
        QVERIFY(!Control<QAction>("UndoAction")->isEnabled());
        Build(0, {"1", "0"});
        files_.save_name = path;
        Trigger("SaveAsAction");
        Build(3, {"2"});
        const std::vector<Curve> drawn = PlotState().curves;

        Trigger("NewAction");
        QVERIFY(PlotState().curves.empty());
        QVERIFY(Rows().isEmpty());
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));
        QVERIFY(dialogs_->shown.empty());
        const int questions = files_.save_questions;
        files_.save_name.clear();  // a question answered with a cancel
        Trigger("SaveAction");
        QCOMPARE(files_.save_questions, questions + 1);

        Trigger("UndoAction");
        QVERIFY(PlotState().curves == drawn);
        QVERIFY(form_->windowTitle().startsWith("урок.krivella"));
        Trigger("SaveAction");
        QCOMPARE(files_.save_questions, questions + 1);
        Trigger("RedoAction");
        QVERIFY(PlotState().curves.empty());
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));
        Trigger("UndoAction");
        Trigger("UndoAction");  // the last build, in the same file
        QCOMPARE(Rows(), QStringList{"y=x"});
        QVERIFY(form_->windowTitle().startsWith("урок.krivella"));
        // An opened file is undone with its name.
        files_.open_name = path;
        Trigger("NewAction");
        Trigger("OpenAction");
        Trigger("UndoAction");
        QVERIFY(PlotState().curves.empty());
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));
    }

    // "Создать" goes first and "Последние файлы" after "Открыть…"; the rest keep their order.
    void fileMenuInItsOrder() {
        QStringList items;
        for (const QAction* action : Control<QMenu>("N1")->actions()) {
            items << (action->isSeparator() ? QString("—") : action->text());
        }
        QCOMPARE(items, (QStringList{"Создать", "Открыть…", "Последние файлы", "Сохранить",
                                     "Сохранить как…", "—", "Экспорт рисунка…", "Печать…", "—",
                                     "Восстановить графики прошлого сеанса", "Выход"}));
    }

    void sessionKeptOnLeavingAndRestored() {
        QVERIFY(!Control<QAction>("RestoreSessionAction")->isEnabled());
        Build(4, {"2"}, kBlue);
        const std::vector<Curve> drawn = PlotState().curves;
        Restart();
        QVERIFY(PlotState().curves.empty());  // the program still starts with an empty plot
        QVERIFY(Control<QAction>("RestoreSessionAction")->isEnabled());
        QVERIFY(!Offer());  // closed in order, it is not offered
        Trigger("RestoreSessionAction");
        QVERIFY(PlotState().curves == drawn);
        // Leaving with an empty plot keeps what the session before left.
        Click("SpeedButton1");
        Restart();
        Trigger("RestoreSessionAction");
        QVERIFY(PlotState().curves == drawn);
    }

    // Left open by a killed program, the last session is offered back at the bottom of the list's
    // room; either answer, or a curve drawn first, ends the offer, and the next start after a
    // close in order offers nothing. Dismissed, the session is still in the menu.
    void sessionLeftOpenOffered_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("restored") << "RestoreOfferButton";
        QTest::newRow("not wanted") << "DismissOfferButton";
        QTest::newRow("a curve drawn first") << "";
    }
    void sessionLeftOpenOffered() {
        QFETCH(QString, answer);
        const std::vector<Curve> left = {FamilyCurve(Family::Line, {2, 1, 0}),
                                         FamilyCurve(Family::Sine, {1, 0, 0})};
        QVERIFY(!LeaveOpenSession(left, {{}, true, 2, false}).isEmpty());
        Restart();
        QVERIFY(Offer());
        QCOMPARE(Offer()->geometry(), QRect(416, 482 - Offer()->height(), 368, Offer()->height()));
        QCOMPARE(Control<QLabel>("SessionOfferText")->text(),
                 QString("Графики прошлого сеанса не были закрыты (2)."));
        QCOMPARE(Control("DismissOfferButton")->accessibleName(),
                 QString("Не восстанавливать графики прошлого сеанса"));
        QVERIFY(PlotState().curves.empty());
        if (answer.isEmpty()) {
            Build(0, {"1", "0"});
        } else {
            Click(answer);
        }
        QVERIFY(!Offer());
        QCOMPARE(PlotState().curves == left, answer == "RestoreOfferButton");
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));  // from no file
        Restart();
        QVERIFY(!Offer());
        if (answer == "DismissOfferButton") {
            Trigger("RestoreSessionAction");
            QVERIFY(PlotState().curves == left);
        }
    }

    // Brought back from the offer, the curves keep their file's name in the title and the mark
    // of a change since it was saved.
    void restoredFromTheOfferKeepsTitleAndMark_data() {
        QTest::addColumn<bool>("modified");
        QTest::newRow("as saved") << false;
        QTest::newRow("changed since") << true;
    }
    void restoredFromTheOfferKeepsTitleAndMark() {
        QFETCH(bool, modified);
        QTemporaryDir folder;
        const QString file = folder.filePath("урок.krivella");
        const std::vector<Curve> saved = {FamilyCurve(Family::Parabola, {1, 0, -4})};
        std::vector<Curve> left = saved;
        left.front().style.visible = !modified;
        QCOMPARE(WriteGraphsFile(file, saved), std::nullopt);
        QVERIFY(!LeaveOpenSession(left, {file, modified, 1, false}).isEmpty());
        Restart();
        Click("RestoreOfferButton");
        QVERIFY(PlotState().curves == left);
        QCOMPARE(form_->windowTitle(),
                 QString(modified ? "урок.krivella* — Кривелла" : "урок.krivella — Кривелла"));
        // Shown again, the curve is as the file has it.
        List()->model()->setData(List()->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(form_->windowTitle(), QString("урок.krivella — Кривелла"));
    }

    // Said once, not at every change: here the sessions' folder cannot be made.
    void sessionNotKeptSaidOnce() {
        const QString folder = SessionKeeper::DefaultFolder();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        form_ = NewWindow();
        form_->show();
        Build(0, {"1", "0"});
        QTRY_COMPARE(dialogs_->errors.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(dialogs_->errors[0])
                    .startsWith("Графики сеанса не сохраняются."));
        Build(0, {"2", "0"});
        QTest::qWait(int(2 * SessionKeeper::kDelay.count()));
        QCOMPARE(dialogs_->errors.size(), std::size_t(1));
        form_.reset();
        QVERIFY(QFile::remove(folder));
    }

    void dropOfAGraphsFileOpensIt() {
        QTemporaryDir folder;
        const QString path = folder.filePath("d.krivella");
        Build(0, {"1", "0"});
        files_.save_name = path;
        Trigger("SaveAsAction");
        Click("SpeedButton1");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &drop);
        QCOMPARE(Rows(), QStringList{"y=x"});
    }

    // Saved under one locale and opened under the other, an expression reads, edits and draws in
    // the user's own separator, and the file holds a point whatever the locale.
    void expressionTravelsBetweenSeparators_data() {
        QTest::addColumn<char>("written_under");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<char>("read_under");
        QTest::addColumn<QString>("read");
        QTest::newRow("comma to point") << ',' << "0,5x^2-1,5" << '.' << "0.5x^2-1.5";
        QTest::newRow("point to comma") << '.' << "0.5x^2-1.5" << ',' << "0,5x^2-1,5";
    }
    void expressionTravelsBetweenSeparators() {
        QFETCH(char, written_under);
        QFETCH(QString, typed);
        QFETCH(char, read_under);
        QFETCH(QString, read);
        QTemporaryDir folder;
        const QString path = folder.filePath("урок.krivella");
        ChangeSeparator(written_under);
        BuildExpression(typed, kBlue);
        QCOMPARE(Rows(), QStringList{"y=" + typed});
        const std::vector<Rgb> drawn = LayerPixels(PlotState().layer);
        QVERIFY(std::count(drawn.begin(), drawn.end(), kBlue) > 100);
        files_.save_name = path;
        Trigger("SaveAsAction");
        QCOMPARE(FileBytes(path), GraphsText({kParabolaWithPoints}));

        ChangeSeparator(read_under);
        Click("SpeedButton1");
        files_.open_name = path;
        Trigger("OpenAction");
        QCOMPARE(Rows(), QStringList{"y=" + read});
        QVERIFY(LayerPixels(PlotState().layer) == drawn);
        DoubleClickRow(0);
        QCOMPARE(Control<QLineEdit>("Edit11")->text(), read);
        QVERIFY(dialogs_->shown.empty());
        // Saved again, the file is what it was.
        Trigger("SaveAction");
        QCOMPARE(FileBytes(path), GraphsText({kParabolaWithPoints}));
    }

    // "Построить график" builds a text with parameters at their defaults; a file brings its
    // values, which the list writes in, and keeps them when saved again. A double click brings
    // the text back with its letters.
    void parametersBuiltAtTheDefaultsAndOpenedWithTheFilesValues() {
        BuildExpression("a(x-b)^2+c", kBlue);
        QCOMPARE(Rows(), QStringList{"y=x^2"});
        QVERIFY(PlotState().curves[0].source.parameters == kDefaultParameterValues);
        QVERIFY(dialogs_->shown.empty());

        QTemporaryDir folder;
        const QString path = folder.filePath("параметры.krivella");
        const QByteArray contents = GraphsText(
            {"{\"family\": \"expression\", \"text\": \"a(x-b)^2+c\", \"parameters\": {\"a\": "
             "-0.5, \"b\": 2, \"c\": 3}, \"colour\": \"#0000ff\"}"});
        QVERIFY(WriteBytes(path, contents));
        files_.open_name = path;
        Trigger("OpenAction");
        QCOMPARE(Rows(), QStringList{"y=-0,5(x-2)^2+3"});
        QVERIFY(dialogs_->shown.empty());
        Trigger("SaveAction");
        QCOMPARE(FileBytes(path), contents);
        DoubleClickRow(0);
        QCOMPARE(Control<QLineEdit>("Edit11")->text(), QString("a(x-b)^2+c"));
    }

    // A file written before files held a point, under a locale with a comma, opens under either
    // separator as the file with a point does.
    void fileWithCommasOpensAsWithPoints_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("point") << '.';
    }
    void fileWithCommasOpensAsWithPoints() {
        QFETCH(char, separator);
        ChangeSeparator(separator);
        QTemporaryDir folder;
        std::vector<std::vector<Rgb>> drawn;
        std::vector<std::vector<Curve>> opened;
        for (const QByteArray& curve : {kParabolaWithCommas, kParabolaWithPoints}) {
            const QString path = folder.filePath("урок.krivella");
            QVERIFY(WriteBytes(path, GraphsText({curve})));
            files_.open_name = path;
            Trigger("OpenAction");
            drawn.push_back(LayerPixels(PlotState().layer));
            opened.push_back(PlotState().curves);
        }
        QVERIFY(drawn[0] == drawn[1]);
        QVERIFY(opened[0] == opened[1]);
        QVERIFY(std::count(drawn[0].begin(), drawn[0].end(), kBlue) > 100);
        QVERIFY(dialogs_->shown.empty());
    }

    // A curve that cannot be drawn at all stays on the list and in the file with a warning sign
    // on its row; the window says why once, when the list is opened, and never on a retrace.
    void unusableCurvesSaidOnceAndMarked_data() {
        QTest::addColumn<bool>("from_session");
        QTest::addColumn<QByteArray>("first_unusable");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("tooltip");  // as the box shows it
        QTest::newRow("brackets in a file")
            << false
            << QByteArray(
                   "{\"family\": \"expression\", \"text\": \"(x+1\", \"colour\": \"#ff0000\"}")
            << "message: Неверное количество скобок."
            << "Неверное количество скобок.";
        QTest::newRow("a missing operand in a file")
            << false
            << QByteArray(
                   "{\"family\": \"expression\", \"text\": \"x+*1\", \"colour\": \"#ff0000\"}")
            << "error: '' is not a valid floating point value"
            << "'' is not a valid floating point value.";
        QTest::newRow("brackets in the last session")
            << true
            << QByteArray(
                   "{\"family\": \"expression\", \"text\": \"(x+1\", \"colour\": \"#ff0000\"}")
            << "message: Неверное количество скобок."
            << "Неверное количество скобок.";
    }
    void unusableCurvesSaidOnceAndMarked() {
        QFETCH(bool, from_session);
        QFETCH(QByteArray, first_unusable);
        QFETCH(QString, shown);
        QFETCH(QString, tooltip);
        const QByteArray contents = GraphsText({
            "{\"family\": \"line\", \"k\": 1, \"b\": 0, \"colour\": \"#ff0000\"}",
            first_unusable,
            "{\"family\": \"expression\", \"text\": \"0.5#\", \"colour\": \"#00ff00\", "
            "\"visible\": false}",
            "{\"family\": \"expression\", \"text\": \"x)(x\", \"colour\": \"#0000ff\"}",
        });
        QTemporaryDir folder;
        const QString path = from_session
                                 ? SessionKeeper::DefaultFolder() + "/session-earlier.krivella"
                                 : folder.filePath("плохой.krivella");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(WriteBytes(path, contents));
        if (from_session) {
            // Left by an earlier run, which the menu looks for as the program starts.
            form_ = NewWindow();
            form_->SetFileDialogs(&files_);
            form_->show();
        }
        files_.open_name = path;
        Trigger(from_session ? "RestoreSessionAction" : "OpenAction");

        QCOMPARE(Shown(), QStringList{shown});
        QCOMPARE(PlotState().curves.size(), std::size_t(4));
        QVERIFY(!IsWarningSign(RowData(0, Qt::DecorationRole).value<QIcon>()));
        QCOMPARE(RowData(0, Qt::ToolTipRole).toString(), QString("y=x"));
        // The message names the text in the user's separator.
        const QStringList tooltips = {tooltip, "'0,5#' is not a valid floating point value.",
                                      "Неверное количество скобок."};
        for (int row = 1; row < 4; ++row) {
            QVERIFY(IsWarningSign(RowData(row, Qt::DecorationRole).value<QIcon>()));
            QCOMPARE(RowData(row, Qt::ToolTipRole).toString(), tooltips[row - 1]);
        }

        // Retraced when a curve is hidden, deleted and brought back, and nothing more is said.
        List()->model()->setData(List()->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        SelectRow(1);
        Click("DeleteCurveButton");
        QCOMPARE(PlotState().curves.size(), std::size_t(3));
        Trigger("UndoAction");
        Trigger("UndoAction");
        QVERIFY(IsWarningSign(RowData(1, Qt::DecorationRole).value<QIcon>()));
        QCOMPARE(Shown(), QStringList{shown});

        // Saved, the file is what it was.
        const QString saved = folder.filePath("снова.krivella");
        files_.save_name = saved;
        Trigger("SaveAsAction");
        QCOMPARE(FileBytes(saved), contents);
        QCOMPARE(Shown(), QStringList{shown});
    }
};

QTEST_MAIN(CurveListWindowTest)
#include "curve_list_window_test.moc"
