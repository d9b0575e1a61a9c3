// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the real window: thousands of random clicks, typed texts, colour and page changes
// and pointer moves from a fixed seed. Afterwards the window must still calculate and draw.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>

#include "calc/number_text.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/multi_row_tab_bar.h"
#include "ui/widgets/page_control.h"

namespace {

constexpr std::uint32_t kSeed = 20240607;
constexpr int kEventCount = 3000;
constexpr Rgb kRed = MakeRgb(255, 0, 0);

const QStringList kBuildButtons = {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5",
                                   "BitBtn6", "BitBtn7", "BitBtn8"};
// The menu is left out: "Выход" ends the run and "О программе" opens a modal box.
const QStringList kToolButtons = {"SpeedButton1", "SpeedButton4", "SpeedButton5", "SpeedButton6",
                                  "SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton10"};

// What a user might type: number and expression characters, Cyrillic, and whole extreme numbers.
const QStringList kPieces = {
    "0", "1",  "2",  "7",  "9",   "-",  "+",     "*",       "/",     "^",      "@",
    ",", ".",  "E",  "e",  "(",   ")",  "x",     "X",       " ",     "х",      "у",
    "Ж", "ъё", "1E", "00", "1,5", "-x", "1E308", "-1E-308", "1E309", "1E4933", "2*x^2+3*x+4",
};

QString RandomText(std::mt19937& random) {
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    switch (below(10)) {
        case 0:
            return {};
        case 1: {
            // A very long run of one piece, such as "1+1+1+…".
            const QString piece = kPieces[below(int(kPieces.size()))] + (below(2) ? "+" : "");
            return piece.repeated(100 + below(900)).left(2000);
        }
        default: {
            QString text;
            for (int pieces = 1 + below(12); pieces > 0; --pieces) {
                text += kPieces[below(int(kPieces.size()))];
            }
            return text;
        }
    }
}

// QTest::keyClicks knows only Latin-1; other letters go as key presses that carry their text.
void Type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The errors the program reports; anything else reaching the report is a fault that slipped
// through as some other exception.
bool IsProgramError(const std::string& message) {
    static const std::array<std::string, 3> kFaults = {"Invalid floating point operation",
                                                       "Floating point division by zero",
                                                       "Floating point overflow"};
    const std::string conversion_tail = "' is not a valid floating point value";
    return std::find(kFaults.begin(), kFaults.end(), message) != kFaults.end() ||
           (message.starts_with('\'') && message.ends_with(conversion_tail));
}

bool IsProgramMessage(const std::string& message) {
    return message == "Неверное количество скобок." ||
           message == "Коэффициент k должен быть положительным";
}

}  // namespace

class MonkeyTest : public WindowFixture {
    Q_OBJECT

  private:
    std::unique_ptr<QTimer> closer_;

    const DrawingLayer& Layer() const { return form_->PlotState().layer; }
    PageControl* Pages() const { return Control<PageControl>("PageControl1"); }
    void ClickTab(int page) {
        MultiRowTabBar* tabs = Pages()->TabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(page).center());
    }

    // The named controls of a kind that a user can reach right now: on screen, on the open page.
    template <typename Widget>
    QList<Widget*> Visible() const {
        QList<Widget*> visible;
        for (Widget* widget : form_->findChildren<Widget*>()) {
            if (!widget->objectName().isEmpty() && widget->isVisible()) {
                visible << widget;
            }
        }
        return visible;
    }
    // The build button or SpeedButton2, and the check box, of the open page.
    QList<QAbstractButton*> PageButtons() const {
        return Pages()->Page(Pages()->CurrentIndex())->findChildren<QAbstractButton*>();
    }
    void ClickSomewhere(QAbstractButton* button, std::mt19937& random) {
        const QPoint at(int(random() % unsigned(button->width())),
                        int(random() % unsigned(button->height())));
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }

    // Sends the move straight to the layer, so it arrives wherever the point is, also far
    // outside, as it does while a button is held.
    void MovePointer(QPoint at, Qt::MouseButtons held) {
        QWidget* layer = Control("Image1");
        QMouseEvent move(QEvent::MouseMove, at, layer->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(layer, &move);
    }

    // The readout must hold number texts, with the window's ',', after every pointer event.
    void CheckReadout(const char* after) {
        for (const char* name : {"Label32", "Label33"}) {
            const QString text = Control<QLabel>(name)->text();
            if (!IsNumberText(text.toStdString(), ',')) {
                QFAIL(qPrintable(QString("%1 shows '%2' after %3").arg(name, text, after)));
            }
        }
    }

    void RandomEvent(std::mt19937& random) {
        const auto below = [&random](int n) { return int(random() % unsigned(n)); };
        const auto any = [&below](const auto& list) { return list[below(int(list.size()))]; };
        QWidget* layer = Control("Image1");
        switch (below(10)) {
            case 0:
            case 1:
                ClickSomewhere(any(PageButtons()), random);
                break;
            case 2:
                ClickSomewhere(Control<QAbstractButton>(any(kToolButtons)), random);
                break;
            case 3:
            case 4: {
                QList<QWidget*> fields;
                for (QLineEdit* edit : Visible<QLineEdit>()) {
                    fields << edit;
                }
                for (QPlainTextEdit* memo : Visible<QPlainTextEdit>()) {
                    fields << memo;
                }
                QWidget* field = any(fields);
                if (below(2)) {
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                }
                Type(field, RandomText(random));
                break;
            }
            case 5: {
                const QList<QWidget*> targets = Visible<QWidget>();
                QWidget* target = any(targets);
                if (qobject_cast<QComboBox*>(target)) {
                    break;  // keys would open the drop-down popup
                }
                constexpr std::array kKeys = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                              Qt::Key_End,       Qt::Key_Left,   Qt::Key_Right,
                                              Qt::Key_Tab,       Qt::Key_Return, Qt::Key_Space,
                                              Qt::Key_Escape,    Qt::Key_Up,     Qt::Key_Down};
                QTest::keyClick(target, any(kKeys));
                break;
            }
            case 6: {
                const QList<QComboBox*> boxes = Visible<QComboBox>();
                if (!boxes.empty()) {  // the function value page has none
                    QComboBox* box = any(boxes);
                    box->setCurrentIndex(below(box->count()));
                }
                break;
            }
            case 7:
                ClickTab(below(Pages()->Count()));
                break;
            case 8:
                QTest::mouseMove(layer, {below(layer->width()), below(layer->height())});
                CheckReadout("a pointer move");
                break;
            default: {
                // A drag: pressed on the layer, moved far out in any direction, released.
                const QPoint start(below(layer->width()), below(layer->height()));
                QTest::mousePress(layer, Qt::LeftButton, {}, start);
                for (int moves = below(4); moves >= 0; --moves) {
                    constexpr int kFar = 1'000'000;
                    MovePointer({below(2 * kFar) - kFar, below(2 * kFar) - kFar}, Qt::LeftButton);
                    CheckReadout("a drag");
                }
                QTest::mouseRelease(layer, Qt::LeftButton, {}, start);
                CheckReadout("a release");
            }
        }
    }

    // The start expression gives 18 again.
    void CheckCalculation() {
        ClickTab(7);
        Control<QLineEdit>("Edit11")->setText("2*x^2+3*x+4");
        Control<QLineEdit>("Edit12")->setText("2");
        const auto shown = dialogs_->shown.size();
        Click("SpeedButton2");
        QCOMPARE(Control<QLineEdit>("Edit13")->text(), QString("18"));
        QCOMPARE(dialogs_->shown.size(), shown);
    }

    // y = x in red after a clear: exactly the diagonal from the bottom-left corner, whose last
    // pixel at the top-right is not set.
    void CheckDiagonal() {
        Click("SpeedButton1");
        ClickTab(0);
        Control<QLineEdit>("Edit1")->setText("1");
        Control<QLineEdit>("Edit2")->setText("0");
        Control<QAbstractButton>("CheckBox2")->setChecked(false);
        QVERIFY(Control<ColourBox>("ColorBox1")->SelectColour(Colour::FromRgb(kRed)));
        Click("BitBtn1");
        for (int row = 0; row < DrawingLayer::kHeight; ++row) {
            for (int column = 0; column < DrawingLayer::kWidth; ++column) {
                const bool on_diagonal = column > 0 && row == DrawingLayer::kHeight - column;
                if (Layer().Pixel(column, row) != (on_diagonal ? kRed : kWhite)) {
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(column).arg(row)));
                }
            }
        }
    }

  private slots:

    void init() {
        OpenWindow(',');
        // A button that opens a window of its own (the steps, the table of values) would hold
        // the monkey in that window's loop: each such window is closed as soon as it shows.
        closer_ = std::make_unique<QTimer>();
        QObject::connect(closer_.get(), &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        closer_->start(5);
    }
    void cleanup() {
        closer_.reset();
        CloseWindow();
    }

    void randomEventsLeaveTheWindowWorking() {
        qInfo("monkey seed %u, %d events", kSeed, kEventCount);
        std::mt19937 random(kSeed);
        for (int event = 0; event < kEventCount; ++event) {
            RandomEvent(random);
            if (QTest::currentTestFailed()) {
                qInfo("failed at event %d", event);
                return;
            }
            if (event % 50 == 0) {
                QCoreApplication::processEvents();  // paint whatever the events left behind
            }
        }
        qInfo("%zu errors and %zu messages reported", dialogs_->errors.size(),
              dialogs_->messages.size());
        for (const std::string& error : dialogs_->errors) {
            QVERIFY2(IsProgramError(error), error.c_str());
        }
        for (const std::string& message : dialogs_->messages) {
            QVERIFY2(IsProgramMessage(message), message.c_str());
        }
        CheckReadout("the run");
        const QStringList ranges = {"-10", "10", "-10", "10"};
        const QStringList range_names = {"xminlabel", "xmaxlabel", "yminlabel", "ymaxlabel"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Control<QLineEdit>(range_names[i])->text(), ranges[i]);
        }
        QVERIFY(form_->isVisible());
        CheckCalculation();
        CheckDiagonal();
    }

    // The largest and smallest coefficients in each family: each draws, reports, or lies wholly
    // off the plot, as the curve's values say.
    void extremeCoefficients_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");  // "draws", "reports" or "off the plot"
        const auto row = [](const char* name, int page, const char* edit, const char* text,
                            const char* outcome) {
            QTest::newRow(name) << page << QString(edit) << QString(text) << QString(outcome);
        };
        // Steep enough to run straight up through the middle.
        row("line k=1E308", 0, "Edit1", "1E308", "draws");
        row("line k=-1E-308", 0, "Edit1", "-1E-308", "draws");
        row("line b=1E308", 0, "Edit2", "1E308", "off the plot");
        row("line k=1E309", 0, "Edit1", "1E309", "reports");
        row("parabola a=1E308", 1, "Edit3", "1E308", "off the plot");
        row("parabola a=-1E-308", 1, "Edit3", "-1E-308", "draws");
        row("parabola c=-1E308", 1, "Edit5", "-1E308", "off the plot");
        row("hyperbola k=1E308", 2, "Edit6", "1E308", "off the plot");
        row("hyperbola k=-1E-308", 2, "Edit6", "-1E-308", "draws");
        // Sine and cosine of arguments of 2^63 and beyond are 0.
        row("sine k=1E308", 3, "Edit8", "1E308", "draws");
        row("sine k=-1E-308", 3, "Edit8", "-1E-308", "draws");
        row("cosine k=1E308", 4, "Edit7", "1E308", "draws");
        row("cosine k=-1E-308", 4, "Edit7", "-1E-308", "draws");
        row("logarithm k=1E308", 5, "Edit9", "1E308", "off the plot");
        row("logarithm k=1E-308", 5, "Edit9", "1E-308", "off the plot");
        row("logarithm k=-1E-308", 5, "Edit9", "-1E-308", "reports");
        // 0 left of the axis, beyond the double range right of it.
        row("exponent k=1E308", 6, "Edit10", "1E308", "draws");
        row("exponent k=-1E-308", 6, "Edit10", "-1E-308", "draws");
    }
    void extremeCoefficients() {
        QFETCH(int, page);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        ClickTab(page);
        Control<QLineEdit>(edit)->setText(text);
        const auto generation = Layer().Generation();
        Click(kBuildButtons[page]);
        const bool drew = Layer().Generation() != generation;
        const bool reported = !dialogs_->shown.empty();
        QCOMPARE(QString(drew ? "draws" : reported ? "reports" : "off the plot"), outcome);
        QVERIFY(!(drew && reported));
        CheckCalculation();
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
