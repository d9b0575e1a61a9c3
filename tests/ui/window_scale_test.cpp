// SPDX-License-Identifier: GPL-3.0-or-later
// "Вид" → "Масштаб окна": one scale chosen at a time, remembered, and applied when the program
// starts. The test starts as the program does, with the scale that an earlier run left
// (REMEMBERED_SCALE, in per cent, when set) applied before the application object, and checks the
// window at the ratio that gives (EXPECTED_RATIO).
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <optional>

#include "tests/ui/window_fixture.h"
#include "ui/main_window_layout.h"
#include "ui/window_scale.h"

namespace {

constexpr char kNote[] = "Масштаб окна изменится при следующем запуске программы.";

// A variable of the environment as it was, put back when the guard goes.
class EnvironmentGuard {
  public:
    explicit EnvironmentGuard(const char* name)
        : name_(name),
          value_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {}
    ~EnvironmentGuard() {
        if (value_) {
            qputenv(name_, *value_);
        } else {
            qunsetenv(name_);
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> value_;
};

}  // namespace

class WindowScaleTest : public WindowFixture {
    Q_OBJECT

  private:
    QMenu* ScaleMenu() const { return form_->findChild<QMenu*>("WindowScaleMenu"); }
    QAction* Item(const char* caption) const {
        for (QAction* action : ScaleMenu()->actions()) {
            if (action->text() == QString::fromUtf8(caption)) {
                return action;
            }
        }
        return nullptr;
    }
    static QStringList Checked(const QMenu& menu) {
        QStringList checked;
        for (const QAction* action : menu.actions()) {
            if (action->isChecked()) {
                checked.append(action->text());
            }
        }
        return checked;
    }

  private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void lastInTheViewMenu() {
        auto* view = form_->menuBar()->findChild<QMenu*>("ViewMenu");
        QVERIFY(view);
        QCOMPARE(view->actions().constLast()->menu(), ScaleMenu());
        QCOMPARE(ScaleMenu()->title(), QString("Масштаб окна"));
        QStringList captions;
        for (const QAction* action : ScaleMenu()->actions()) {
            QVERIFY(action->isCheckable());
            captions.append(action->text());
        }
        QCOMPARE(captions, QStringList({"100 %", "125 %", "150 %", "200 %"}));
        QCOMPARE(Checked(*ScaleMenu()), QStringList{"100 %"});
    }

    // A change is said once: choosing the same scale again, or going back to the window's own,
    // changes nothing at the next start.
    void chosenOneAtATimeWithANote() {
        Item("150 %")->trigger();
        QCOMPARE(Checked(*ScaleMenu()), QStringList{"150 %"});
        QCOMPARE(ReadWindowScale(), 150);
        QCOMPARE(dialogs_->messages, std::vector<std::string>{kNote});
        Item("150 %")->trigger();
        QCOMPARE(Checked(*ScaleMenu()), QStringList{"150 %"});
        Item("200 %")->trigger();
        QCOMPARE(ReadWindowScale(), 200);
        Item("100 %")->trigger();
        QCOMPARE(Checked(*ScaleMenu()), QStringList{"100 %"});
        QCOMPARE(ReadWindowScale(), 100);
        QCOMPARE(dialogs_->messages, std::vector<std::string>(2, kNote));
    }

    void rememberedForTheNextWindow() {
        Item("125 %")->trigger();
        const std::unique_ptr<TForm1> next = NewWindow();
        const auto* menu = next->findChild<QMenu*>("WindowScaleMenu");
        QCOMPARE(Checked(*menu), QStringList{"125 %"});
    }

    // The factor the next start gives Qt: the remembered scale times the screen's own factor
    // where the environment gives one; nothing set for 100 % or a scale the menu does not offer.
    void factorForTheNextStart_data() {
        QTest::addColumn<QVariant>("screen");  // QT_SCALE_FACTOR, or none
        QTest::addColumn<int>("remembered");
        QTest::addColumn<QVariant>("factor");  // what QT_SCALE_FACTOR becomes, or none
        const QVariant none;
        QTest::newRow("100 %") << none << 100 << none;
        QTest::newRow("125 %") << none << 125 << QVariant(1.25);
        QTest::newRow("200 %") << none << 200 << QVariant(2.0);
        QTest::newRow("150 % on a 2x screen") << QVariant("2") << 150 << QVariant(3.0);
        QTest::newRow("100 % on a 2x screen") << QVariant("2") << 100 << QVariant(2.0);
        QTest::newRow("unreadable screen factor") << QVariant("big") << 125 << QVariant(1.25);
        QTest::newRow("not offered") << none << 175 << none;
    }
    void factorForTheNextStart() {
        QFETCH(QVariant, screen);
        QFETCH(int, remembered);
        QFETCH(QVariant, factor);
        const EnvironmentGuard guard("QT_SCALE_FACTOR");
        if (screen.isValid()) {
            qputenv("QT_SCALE_FACTOR", screen.toByteArray());
        } else {
            qunsetenv("QT_SCALE_FACTOR");
        }
        WriteWindowScale(remembered);
        ApplyWindowScale("krivella");
        if (!factor.isValid()) {
            QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
            return;
        }
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), factor.toDouble());
    }

    // The scale the test started with: the whole window at that size, the plot traced at its
    // device pixels.
    void appliedAtStart() {
        // 1 where nothing was remembered, as when the test runs on its own.
        const double ratio = qEnvironmentVariable("EXPECTED_RATIO", QStringLiteral("1")).toDouble();
        QVERIFY2(ratio >= 1, "EXPECTED_RATIO names the window's ratio");
        QCOMPARE(form_->devicePixelRatioF(), ratio);
        const int side = int(std::lround(kFormLayout.plot_area.width * ratio));
        QCOMPARE(Grab("Image1").size(), QSize(side, side));
    }

    // A window bigger than the screen keeps its top left corner, and so its title bar, on it.
    void placedOnTheScreen() {
        form_->ShowCentred();
        const QRect screen = form_->screen()->availableGeometry();
        QVERIFY(form_->frameGeometry().left() >= screen.left());
        QVERIFY(form_->frameGeometry().top() >= screen.top());
    }
};

int main(int argc, char* argv[]) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    if (qEnvironmentVariableIsSet("REMEMBERED_SCALE")) {
        WriteWindowScale(qEnvironmentVariableIntValue("REMEMBERED_SCALE"));
    }
    ApplyWindowScale(argv[0]);
    QApplication application(argc, argv);
    WindowScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_scale_test.moc"
