// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/ui/find_control.h"
#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/widgets/page_control.h"

// Opens the about box from the main window's menu and checks its controls, its modality, the ways
// to close it and what a second showing keeps. Qt Test runs the private slots as tests, with init
// and cleanup around each data row, so every row gets a fresh window; a slot ending in _data
// supplies the rows of its namesake. Triggering the menu action blocks until the box closes, so
// work on the open box is passed to ShowFromMenu as a function, and what it saw is compared
// afterwards.
class AboutBoxTest : public WindowFixture {
    Q_OBJECT

  private:
    // What a showing looked like from inside its modal loop.
    struct Showing {
        bool modal = false;
        bool memo_focused = false;
        // Read before the fallback closes the box, so it tells whether act itself closed it.
        bool open_after_act = false;
    };

    // Set by init and null between tests; the helpers below need it set.
    TAboutBox* box_ = nullptr;  // the window's own

    template <typename Widget = QWidget>
    Widget* BoxControl(const QString& name) const {
        return FindControl<Widget>(box_, name);
    }
    QPlainTextEdit* Memo() const { return BoxControl<QPlainTextEdit>("Memo1"); }
    PageControl* Pages() const { return form_->findChild<PageControl*>("PageControl1"); }

    // Opens the box through "О программе" and runs act inside its modal loop. A box that act
    // left open is then closed, so that a failing case cannot hang.
    Showing ShowFromMenu(const std::function<void()>& act) {
        Showing showing;
        // Queued before the action is triggered, because trigger() does not return while the box
        // is up; the timer then fires inside the modal loop. Capturing locals by reference works
        // for the same reason: this frame outlives the call.
        QTimer::singleShot(0, this, [&] {
            showing.modal = QApplication::activeModalWidget() == box_;
            // Focus may arrive only after further events, so this keeps them running for up to two
            // seconds and yields false if the memo never gets it.
            showing.memo_focused =
                QTest::qWaitFor([this] { return QApplication::focusWidget() == Memo(); }, 2000);
            act();
            showing.open_after_act = box_->isVisible();
            if (box_->isVisible()) {
                box_->done(QDialog::Rejected);
            }
        });
        form_->findChild<QAction*>("N16")->trigger();
        return showing;
    }

  private slots:
    void init() {
        OpenWindow();
        box_ = &form_->AboutBox();
    }
    void cleanup() {
        // Cleared before the window goes, since the box belongs to it.
        box_ = nullptr;
        CloseWindow();
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // an empty size: sized to the text
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, QRect geometry, const char* text) {
            QTest::newRow(name) << QString(name) << geometry << QString::fromUtf8(text);
        };
        row("SpeedButton1", {8, 184, 121, 25}, "OK");
        row("Label1", {136, 8, 0, 0}, "Кривелла");
        row("Image1", {8, 8, 121, 169}, "");
        row("Bevel1", {8, 8, 121, 169}, "");
        row("Label2", {328, 16, 0, 0}, "v1.0");
        row("Memo1", {136, 40, 225, 169},
            "Программа, \nпредназначенныя для \nпостроения графиков \n"
            "математических функция \n(прямая, парабола, \nгипербола, \n"
            "синусоида, косинусоида, \nлагорифмоида, экспонента) в \nдекартовой системе \n"
            "координат.");
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        const QWidget* control = BoxControl(name);
        // A rectangle without width or height counts as empty, so for Label1 at {136, 8, 0, 0}
        // only the corner is taken from the row.
        if (geometry.isEmpty()) {
            QCOMPARE(control->pos(), geometry.topLeft());
            // Exactly as large as Qt's own measure of the text.
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        // Stays empty for a control of none of these kinds, which matches the empty text in the
        // row of Bevel1. Image1 is a label that holds a pixmap, so its text is empty as well.
        QString shown;
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            shown = label->text();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
            shown = button->text();
        } else if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
            shown = memo->toPlainText();
        }
        QCOMPARE(shown, text);
    }

    void windowAtStart() {
        QVERIFY(!box_->isVisible());
        QCOMPARE(box_->windowTitle(), QString("О программе"));
        QCOMPARE(box_->size(), QSize(367, 214));
        // Equal limits mean that the user cannot resize the box.
        QCOMPARE(box_->minimumSize(), box_->maximumSize());
        QCOMPARE(box_->windowType(), Qt::Tool);
        // Stacking order from the bottom: the bevel lies over the photograph.
        QStringList stacking;
        // Qt keeps child widgets in stacking order in this list, the lowest first, so raising or
        // lowering one would change the result.
        for (const QObject* child : box_->children()) {
            if (child->isWidgetType()) {
                stacking << child->objectName();
            }
        }
        QCOMPARE(stacking,
                 (QStringList{"SpeedButton1", "Label1", "Image1", "Bevel1", "Label2", "Memo1"}));
        // Cut to whole pixels: 121 wide, 121 * 193 / 140 = 166.8 high.
        QCOMPARE(BoxControl<QLabel>("Image1")->pixmap().size(), QSize(121, 166));
        QCOMPARE(BoxControl("SpeedButton1")->focusPolicy(), Qt::NoFocus);
    }

    // The main window takes no clicks while the box is up, and takes them again once it closed.
    // The clicks go through the main window's window, where modality is enforced.
    void opensModallyFromMenu() {
        // Any page but 0 would do: the button clicked below leads to page 0, so a click that got
        // through would show.
        Pages()->SetCurrentIndex(7);
        const auto* line_button = form_->findChild<QAbstractButton*>("SpeedButton4");
        const QPoint on_button = line_button->mapTo(form_.get(), line_button->rect().center());
        const auto click = [&] {
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, on_button);
        };
        // No valid page, so the comparison with 7 fails if the function never ran.
        int page_while_open = -1;
        const Showing showing = ShowFromMenu([&] {
            click();
            page_while_open = Pages()->CurrentIndex();
        });
        QVERIFY(showing.modal);
        QVERIFY(showing.memo_focused);
        QCOMPARE(page_while_open, 7);
        QVERIFY(!box_->isVisible());
        // The same click at the same point now works, which proves that the earlier one was
        // stopped by the open box and did not just miss the button.
        click();
        QCOMPARE(Pages()->CurrentIndex(), 0);
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        // Lines the key adds to the memo: Enter typed there breaks a line, while on the box it
        // does nothing.
        QTest::addColumn<int>("newLines");
        QTest::newRow("OK") << "OK" << true << 0;
        QTest::newRow("close box") << "close box" << true << 0;
        QTest::newRow("Escape in the memo") << "Escape in the memo" << false << 0;
        QTest::newRow("Enter in the memo") << "Enter in the memo" << false << 1;
        QTest::newRow("Escape on the box") << "Escape on the box" << false << 0;
        QTest::newRow("Enter on the box") << "Enter on the box" << false << 0;
    }
    void closing() {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        QFETCH(int, newLines);
        const int lines_before = Memo()->blockCount();
        const Showing showing = ShowFromMenu([&] {
            if (how == "OK") {
                QTest::mouseClick(BoxControl<QAbstractButton>("SpeedButton1"), Qt::LeftButton);
            } else if (how == "close box") {
                box_->close();
            } else {
                // The row's name picks both key and target: "Enter in the memo" sends Return to
                // the memo, "Escape on the box" sends Escape to the box.
                const Qt::Key key = how.startsWith("Escape") ? Qt::Key_Escape : Qt::Key_Return;
                QTest::keyClick(how.endsWith("memo") ? static_cast<QWidget*>(Memo()) : box_, key);
            }
        });
        QCOMPARE(showing.open_after_act, !closes);
        QCOMPARE(Memo()->blockCount(), lines_before + newLines);
        // Holds for the rows that do not close the box too, because ShowFromMenu closes it after
        // act.
        QVERIFY(!box_->isVisible());
    }

    // Centred the first time; the second showing is the same window, where it was left, with
    // what was typed into the memo.
    void keepsTypedTextAndPlace() {
        QPoint first_place;
        ShowFromMenu([&] {
            first_place = box_->pos();
            QTest::keyClicks(Memo(), "typed");
            // Moved after the first place was noted and before OK, so the second showing has a
            // place of its own to return to.
            box_->move(40, 30);
            QTest::mouseClick(BoxControl<QAbstractButton>("SpeedButton1"), Qt::LeftButton);
        });
        const QRect desktop = box_->screen()->availableGeometry();
        // Integer centres: a box of 367 by 214 has its centre at (183, 106), so on a desktop
        // centred at (399, 399) it opens at (216, 293).
        QCOMPARE(first_place, desktop.center() - box_->rect().center());

        QString text;
        QPoint second_place;
        ShowFromMenu([&] {
            text = Memo()->toPlainText();
            second_place = box_->pos();
        });
        // The typed word comes first because the memo's cursor starts at the beginning of the
        // text.
        QVERIFY2(text.startsWith("typedПрограмма, \n"), qPrintable(text));
        QCOMPARE(second_place, QPoint(40, 30));
    }
};

// Supplies main with a QApplication. The .moc include has to follow the class, as Q_OBJECT is used
// in a source file here.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
