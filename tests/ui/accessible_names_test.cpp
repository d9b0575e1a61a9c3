#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

// What a screen reader hears for the controls that show only a picture, and that giving them
// names added no tooltips.
class AccessibleNamesTest : public WindowFixture {
    Q_OBJECT

  private:
    TAboutBox* box_ = nullptr;  // the window's own

    QWidget* Window(const QString& name) const {
        return name == "AboutBox" ? static_cast<QWidget*>(box_) : form_.get();
    }

    // The name as the accessibility bridge reads it, not only the widget property.
    static QString SpokenName(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // Controls that show a picture and no text, in both windows.
    std::vector<QWidget*> PictureOnly() const {
        std::vector<QWidget*> found;
        for (QWidget* window : {Window("Form1"), Window("AboutBox")}) {
            for (auto* button : window->findChildren<QAbstractButton*>()) {
                if (button->text().isEmpty() && button->isVisibleTo(window)) {
                    found.push_back(button);
                }
            }
            for (auto* label : window->findChildren<QLabel*>()) {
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
        box_ = &form_->AboutBox();
    }
    void cleanup() {
        box_ = nullptr;
        CloseWindow();
    }

    void names_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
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
    }
    void names() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* widget = Window(window)->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable("no control " + control));
        QCOMPARE(SpokenName(widget), name);
    }

    // A button or picture added later without a name would be silent.
    void everyPictureIsNamed() {
        QVERIFY(!PictureOnly().empty());
        for (QWidget* widget : PictureOnly()) {
            QVERIFY2(!SpokenName(widget).isEmpty(), qPrintable(widget->objectName()));
        }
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
        QCOMPARE(with_tooltip, QStringList{"SpeedButton1: Очистить"});
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
