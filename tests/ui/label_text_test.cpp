// SPDX-License-Identifier: GPL-3.0-or-later
// Every label's text whole inside its box, measured from the pixels: the label as the window shows
// it against the same text drawn with room to spare. A fall-back face taller than the face the
// layout was made for would lose its glyphs' tails (the hyperbola's "у" read "v"). The test runs
// once at each of the window scales 1, 1.25, 1.5 and 2, set by QT_SCALE_FACTOR.
#include <QLabel>
#include <QTest>
#include <set>

#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window_layout.h"

namespace {

// The labels that the layout gives a box of their own; the others are sized to their texts.
std::set<QString> BoxedLabels() {
    std::set<QString> names;
    for (const FamilyPageSpec& page : kFamilyPages) {
        for (const LabelSpec& label : page.formula) {
            if (label.box.height > 0) {
                names.insert(label.name);
            }
        }
        for (const RowSpec& row : page.rows) {
            names.insert(row.label);
        }
        names.insert(page.prompt);
    }
    return names;
}

// What of a label's text falls outside its box, or why the label is not what its text is alone;
// empty when the text is whole. A box of its own must also keep its last row and column clear:
// ink there is where a taller face is cut, and it touches the next control.
QString Cut(QLabel& label, bool boxed) {
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The same text, left and top aligned as the label aligns it, in a box far bigger.
    QLabel room(label.text());
    room.setTextFormat(label.textFormat());
    room.setAlignment(label.alignment());
    room.setFont(label.font());
    QPalette colours;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
        colours.setColor(role, label.palette().color(role));
    }
    room.setPalette(colours);
    room.setAutoFillBackground(label.autoFillBackground());
    room.resize(label.size() * 3);
    const QImage whole = room.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = whole.pixel(whole.width() - 1, whole.height() - 1);
    // The label's box in device pixels, a pixel that it covers in part among them.
    const int width = shown.width();
    const int height = shown.height();
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const bool inside = x < width && y < height;
            const bool clear = inside && (!boxed || (x < width - 1 && y < height - 1));
            if (!clear && whole.pixel(x, y) != ground) {
                return QString("ink at %1, %2, not clear inside its %3 x %4 box")
                    .arg(x)
                    .arg(y)
                    .arg(width)
                    .arg(height);
            }
            if (inside && whole.pixel(x, y) != shown.pixel(x, y)) {
                return QString("shows %1, %2 unlike the text alone").arg(x).arg(y);
            }
        }
    }
    return {};
}

bool Checked(const QLabel& label) {
    return label.isVisible() && !label.text().isEmpty() &&
           label.alignment() == (Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

class LabelTextTest : public WindowFixture {
    Q_OBJECT

  private:
    const std::set<QString> boxed_ = BoxedLabels();

    void VerifyWhole(const QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (Checked(*label)) {
                const QString cut = Cut(*label, boxed_.contains(label->objectName()));
                QVERIFY2(cut.isEmpty(),
                         qPrintable(label->objectName() + " \"" + label->text() + "\": " + cut));
            }
        }
    }

  private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void wholeOnEachPage_data() {
        QTest::addColumn<int>("page");
        for (std::size_t page = 0; page < kPages.size(); ++page) {
            QTest::newRow(kPages[page].caption) << int(page);
        }
    }
    void wholeOnEachPage() {
        QFETCH(int, page);
        Open(page);
        VerifyWhole(*form_);
    }

    void wholeInTheAboutBox() {
        TAboutBox& box = form_->AboutBox();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        VerifyWhole(box);
        box.hide();
    }
};

QTEST_MAIN(LabelTextTest)
#include "label_text_test.moc"
