// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/widgets/page_control.h"

// What a screen reader hears: the controls that show only a picture, the fields, the formulas and
// the page tabs; and that giving them names added no tooltips.
class AccessibleNamesTest : public WindowFixture {
    Q_OBJECT

  private:
    // Borrowed, not owned: init() takes it from the form and cleanup() clears it before the window
    // closes, so it is usable only while a test runs.
    TAboutBox* box_ = nullptr;  // the window's own

    // Any name but "AboutBox" gives the main window, so a mistyped window name in a data row shows
    // up later, as a control that is not found. The cast gives both branches of the conditional
    // one type.
    QWidget* Window(const QString& name) const {
        return name == "AboutBox" ? static_cast<QWidget*>(box_) : form_.get();
    }

    // The name as the accessibility bridge reads it, not only the widget property.
    static QString SpokenName(QWidget* widget) {
        // Qt answers null for an object that has no accessible interface. The empty string makes
        // such a widget count as nameless in the checks below.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // Hands Qt's answer on unchecked, so it is for widgets known to have an interface. Qt's cache
    // owns the interface; callers must not delete it.
    static QAccessibleInterface* Face(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }

    // Looked up by object name at each call, so no pointer is carried from one test's window to
    // the next.
    PageControl* Pages() const { return form_->findChild<PageControl*>("PageControl1"); }
    // The reader's list of tabs is the tab bar inside the page control, and its child numbers are
    // the page numbers that SetCurrentIndex() takes.
    QAccessibleInterface* TabList() const { return Face(Pages()->TabBar()); }

    // Controls that show a picture and no text, in both windows.
    std::vector<QWidget*> PictureOnly() const {
        std::vector<QWidget*> found;
        for (QWidget* window : {Window("Form1"), Window("AboutBox")}) {
            for (auto* button : window->findChildren<QAbstractButton*>()) {
                // isVisibleTo() asks about hiding below the window, not about the window itself,
                // so the buttons of an About box that is not open are still collected, while a
                // button hidden on purpose is left out.
                if (button->text().isEmpty() && button->isVisibleTo(window)) {
                    found.push_back(button);
                }
            }
            for (auto* label : window->findChildren<QLabel*>()) {
                // A label with neither text nor picture shows nothing and needs no name, so it is
                // passed over. Unlike the buttons, labels are taken whether visible or not.
                if (label->text().isEmpty() && !label->pixmap().isNull()) {
                    found.push_back(label);
                }
            }
        }
        return found;
    }

  private slots:
    void init() {
        // Shown, so that the menu bar has hidden its overflow button.
        OpenWindow();
        // Qt Test calls init() before each data row as well, so a row starts with a window of its
        // own. OpenWindow() has to come first, since form_ is read here.
        box_ = &form_->AboutBox();
    }
    void cleanup() {
        // Cleared before the window goes, so that the pointer cannot outlive the box. Qt Test
        // calls cleanup() after a failed test too.
        box_ = nullptr;
        CloseWindow();
    }

    void names_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The tag joins window and control, as in "Form1.Image1", because both windows have an
        // Image1 and the two rows would otherwise share a tag.
        const auto row = [](const char* window, const char* control, const char* name) {
            QTest::addRow("%s.%s", window, control)
                << QString(window) << QString(control) << QString::fromUtf8(name);
        };
        row("Form1", "SpeedButton1", "Очистить");
        row("Form1", "SpeedButton4", "Прямая");
        row("Form1", "SpeedButton5", "Парабола");
        row("Form1", "SpeedButton6", "Гипербола");
        row("Form1", "SpeedButton7", "Синусоида");
        row("Form1", "SpeedButton8", "Косинусоида");
        row("Form1", "SpeedButton9", "Лагорифмоида");
        row("Form1", "SpeedButton10", "Экспонента");
        row("Form1", "Image1", "Поле графика");
        row("Form1", "Image2", "Оси координат");
        row("AboutBox", "Image1", "Фотография: пейзаж с параболой");
        // A field's name starts with its curve: Edit2 and Edit4 both hold a coefficient b and
        // would sound alike without it.
        row("Form1", "Edit1", "Прямая, коэффициент k");
        row("Form1", "Edit2", "Прямая, коэффициент b");
        row("Form1", "Edit3", "Парабола, коэффициент a");
        row("Form1", "Edit4", "Парабола, коэффициент b");
        row("Form1", "Edit5", "Парабола, коэффициент c");
        row("Form1", "Edit6", "Гипербола, коэффициент k");
        // The field numbers do not follow the order of the pages here: Edit8 belongs to the sine
        // and Edit7 to the cosine.
        row("Form1", "Edit8", "Синусоида, коэффициент k");
        row("Form1", "Edit7", "Косинусоида, коэффициент k");
        row("Form1", "Edit9", "Лагорифмоида, коэффициент k");
        row("Form1", "Edit10", "Экспонента, коэффициент k");
        row("Form1", "Edit11", "Функция");
        row("Form1", "Edit12", "Значение аргумента");
        row("Form1", "Edit13", "Значение функции");
        // Names are compared character by character, spacing and spelling included, so these texts
        // change only together with the window's.
        row("Form1", "xminlabel", "Х -минимальное");
        row("Form1", "xmaxlabel", "Х - максимльное");
        row("Form1", "yminlabel", "У - минимальное");
        row("Form1", "ymaxlabel", "У - максимальное");
    }
    void names() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* widget = Window(window)->findChild<QWidget*>(control);
        // findChild() gives null for an unknown name; stopping here reports that name and keeps
        // null from reaching SpokenName().
        QVERIFY2(widget, qPrintable("no control " + control));
        QCOMPARE(SpokenName(widget), name);
    }

    // A button or picture added later without a name would be silent.
    void everyPictureIsNamed() {
        // With an empty list the loop below would pass without checking anything.
        QVERIFY(!PictureOnly().empty());
        for (QWidget* widget : PictureOnly()) {
            QVERIFY2(!SpokenName(widget).isEmpty(), qPrintable(widget->objectName()));
        }
    }

    // A field, button, box, list or slider added later without a name would be unknown.
    void everyControlIsNamed() {
        // Gathered instead of failing at the first one, so that a single run reports all the
        // nameless controls.
        QStringList nameless;
        for (auto* widget : form_->findChildren<QWidget*>()) {
            // The focus policy at the end catches widgets of other classes that the Tab key can
            // reach.
            const bool control =
                qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                qobject_cast<QAbstractSlider*>(widget) || (widget->focusPolicy() & Qt::TabFocus);
            // Scroll bars are parts of their views, and Qt's own parts are named by Qt.
            const bool part =
                qobject_cast<QScrollBar*>(widget) || widget->objectName().startsWith("qt_");
            if (control && !part && SpokenName(widget).isEmpty()) {
                // The class name is added because a nameless widget may well have no object name
                // either.
                nameless << widget->objectName() + " " + widget->metaObject()->className();
            }
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
    }

    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("pieces");  // the first speaks for the formula
        QTest::addColumn<QString>("name");
        // Rows are numbered as they are written, "Прямая" 0 to "Экспонента" 6, so they must stay
        // in the order of the pages; a row put in between shifts the page of those after it.
        int page = 0;
        const auto row = [&page](const char* caption, QStringList pieces, const char* name) {
            QTest::newRow(caption) << page++ << pieces << QString::fromUtf8(name);
        };
        row("Прямая", {"Label1"}, "y = kx + b");
        row("Парабола", {"Label5", "Label6"}, "y = ax² + bx + c");
        row("Гипербола", {"Label17", "Label21", "Label13", "Label23", "Label11"}, "y = k/x");
        row("Синусоида", {"Label27"}, "y = sin(kx)");
        row("Косинусоида", {"Label12"}, "y = cos(kx)");
        row("Лагорифмоида", {"Label16"}, "y = ln(kx)");
        row("Экспонента", {"Label20"}, "y = exp(kx)");
    }
    // Read as one text while its page is open, the glyphs it is drawn from left unsaid.
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, pieces);
        QFETCH(QString, name);
        // The page is opened first, since the speaker is asked below whether it is visible.
        Pages()->SetCurrentIndex(page);
        auto* speaker = form_->findChild<QLabel*>(pieces.front());
        QVERIFY(speaker);
        QCOMPARE(SpokenName(speaker), name);
        QVERIFY(!Face(speaker)->state().invisible);
        // A formula of one piece skips this loop; the hyperbola's five pieces leave four glyphs to
        // check.
        for (const QString& piece : pieces.mid(1)) {
            auto* glyph = form_->findChild<QLabel*>(piece);
            QVERIFY2(glyph, qPrintable(piece));
            QVERIFY2(Face(glyph)->state().invisible, qPrintable(piece));
            // An empty and a null QString compare equal, so either counts as silent.
            QCOMPARE(SpokenName(glyph), QString());
        }
    }

    void pageTabs_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        const char* captions[] = {"Прямая",      "Парабола",     "Гипербола",  "Синусоида",
                                  "Косинусоида", "Лагорифмоида", "Экспонента", "Значение функции"};
        // The bound must match the number of captions, and pageTabs() expects the same 8 from the
        // tab list.
        for (int page = 0; page < 8; ++page) {
            QTest::newRow(captions[page]) << page << QString::fromUtf8(captions[page]);
        }
    }
    // Each tab as the reader meets it with its page open: its caption, and it alone selected.
    void pageTabs() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        Pages()->SetCurrentIndex(page);
        QAccessibleInterface* list = TabList();
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), 8);
        QAccessibleInterface* tab = list->child(page);
        QVERIFY(tab && tab->isValid());
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), caption);
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), page);
        QCOMPARE(list->child(page), tab);  // the same interface each time it is asked for
        QVERIFY(tab->rect().intersects(list->rect()));
        // childAt() takes screen coordinates, as rect() gives them, so the middle of a tab must
        // lead back to that tab.
        QCOMPARE(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        // With page 3 open, tab 3 must be selected and the other seven not.
        for (int i = 0; i < list->childCount(); ++i) {
            QCOMPARE(list->child(i)->state().selected, i == page);
        }
    }

    // The reader's press on a tab opens its page, as a click does.
    void pressingATabOpensItsPage() {
        QAccessibleInterface* tab = TabList()->child(3);
        // The press goes through the accessibility interface with no mouse event, and the page is
        // compared straight afterwards, so it has to change within the call.
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Pages()->CurrentIndex(), 3);
    }

    void pageKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        const int ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl+Tab must work from wherever the focus is and goes round at the ends: page 7 leads
        // to 0, and backwards page 0 leads to 7.
        QTest::newRow("Ctrl+Tab in a field") << 0 << "xminlabel" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Tab on a page") << 1 << "Edit3" << int(Qt::Key_Tab) << ctrl << 2;
        QTest::newRow("Ctrl+Tab from the last") << 7 << "Edit11" << int(Qt::Key_Tab) << ctrl << 0;
        // Qt reports Tab with Shift as Key_Backtab, so that is the key these rows send.
        QTest::newRow("Ctrl+Shift+Tab")
            << 2 << "xminlabel" << int(Qt::Key_Backtab) << ctrl_shift << 1;
        QTest::newRow("Ctrl+Shift+Tab from the first")
            << 0 << "Edit1" << int(Qt::Key_Backtab) << ctrl_shift << 7;
        // Arrow keys on the tab bar stop at the ends, unlike Ctrl+Tab: Right on page 7 stays at 7
        // and Left on page 0 at 0.
        QTest::newRow("Right") << 0 << "TabBar" << int(Qt::Key_Right) << 0 << 1;
        QTest::newRow("Left") << 5 << "TabBar" << int(Qt::Key_Left) << 0 << 4;
        QTest::newRow("Right at the last") << 7 << "TabBar" << int(Qt::Key_Right) << 0 << 7;
        QTest::newRow("Left at the first") << 0 << "TabBar" << int(Qt::Key_Left) << 0 << 0;
    }
    void pageKeys() {
        QFETCH(int, from);
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        form_->activateWindow();
        // A widget holds the keyboard focus only in the active window, so this wait comes before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Opened before the focus is set, because a field such as Edit3 cannot take the focus
        // while its page is hidden.
        Pages()->SetCurrentIndex(from);
        auto* widget = form_->findChild<QWidget*>(target);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Pages()->CurrentIndex(), to);
    }

    // The plot says what it shows, a sentence a visible curve, and follows every change.
    void plotDescription() {
        QWidget* plot = form_->findChild<QWidget*>("Image1");
        QCOMPARE(plot->accessibleDescription(), QString("Графиков нет."));
        Pages()->SetCurrentIndex(1);
        // With a = 0.5, b = 0 and c = -6 the zeros solve x² = 12, so x = ±√12 = ±2√3; the middle
        // term drops out, and a > 0 turns the branches up.
        form_->findChild<QLineEdit*>("Edit3")->setText("0.5");
        form_->findChild<QLineEdit*>("Edit4")->setText("0");
        form_->findChild<QLineEdit*>("Edit5")->setText("-6");
        QTest::mouseClick(form_->findChild<QAbstractButton*>("BitBtn3"), Qt::LeftButton);
        const QString parabola = "Парабола y=0.5x²-6, ветви вверх, вершина (0; -6), нули x = ±2√3.";
        QCOMPARE(plot->accessibleDescription(), parabola);
        // Nothing is redrawn by hand: the description itself must follow the new separator. Of its
        // numbers only 0.5 has one.
        ChangeSeparator(',');
        QCOMPARE(plot->accessibleDescription(), QString(parabola).replace("0.5", "0,5"));
        form_->CurveVisibilityClick(0, false);
        QCOMPARE(plot->accessibleDescription(), QString("Графиков нет."));
        // Undo brings back the hidden curve but not the earlier separator, so the text still has
        // its comma.
        form_->UndoClick();
        QCOMPARE(plot->accessibleDescription(), QString(parabola).replace("0.5", "0,5"));
        QCOMPARE(Face(plot)->text(QAccessible::Description), plot->accessibleDescription());
    }

    void onlyTheClearButtonHasATooltip() {
        QStringList with_tooltip;
        for (QWidget* window : {Window("Form1"), Window("AboutBox")}) {
            for (auto* widget : window->findChildren<QWidget*>()) {
                if (!widget->toolTip().isEmpty()) {
                    with_tooltip << widget->objectName() + ": " + widget->toolTip();
                }
            }
        }
        // The whole list is compared, so an extra tooltip fails and so does a missing or altered
        // one on SpeedButton1.
        QCOMPARE(with_tooltip, QStringList{"SpeedButton1: Очистить"});
    }
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
