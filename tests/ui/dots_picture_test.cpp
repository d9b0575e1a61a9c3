// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPainter>
#include <QTest>
#include <vector>

#include "picture/axis_ticks.h"
#include "ui/dots_picture.h"
#include "ui/window_end_labels.h"

namespace {

// The layer's picture as the window keeps it, at a device pixel ratio of 2, with the dots laid
// over it.
QImage Shown(DotsPicture& picture, const std::vector<OverlayDot>& dots, const EndLabels& labels,
             bool ticks) {
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.Paint(painter, dots, labels, ticks);
    return image;
}

}  // namespace

// The dots kept for the next pictures of the curves are painted anew whenever anything they are
// painted from has changed, so that they are always what a first painting gives.
class DotsPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void keptOnlyWhileTheSame() {
        const EndLabels labels = WindowEndLabels();
        EndLabels moved = labels;
        moved.labels[0].box.translate(0, 40);
        // Dots on the ticks' numbers and by an end value: their letters move aside for them.
        std::vector<OverlayDot> first = {{9.6, 0.3, "A"}};
        for (const QRectF& box : AxisTextBoxes(labels, 1)) {
            const QPointF centre = box.center();
            first.push_back({(centre.x() - 200) / 20, (200 - centre.y()) / 20, "B"});
        }
        const std::vector<OverlayDot> second = {{3, -2, "C"}};
        struct Step {
            const std::vector<OverlayDot>* dots;
            const EndLabels* labels;
            bool ticks;
        };
        const Step steps[] = {{&first, &labels, false},
                              {&first, &labels, true},
                              {&first, &moved, true},
                              {&second, &moved, true},
                              {&second, &labels, false}};
        // The fixture shows each change: the letters move.
        DotsPicture one;
        DotsPicture other;
        QVERIFY(Shown(one, first, labels, false) != Shown(other, first, labels, true));
        QVERIFY(Shown(one, first, labels, true) != Shown(other, first, moved, true));
        DotsPicture kept;
        const std::vector<OverlayDot>* kept_dots = steps[0].dots;
        for (const Step& step : steps) {
            if (step.dots != kept_dots) {
                kept.Drop();  // as the window does for new dots
                kept_dots = step.dots;
            }
            DotsPicture fresh;
            QCOMPARE(Shown(kept, *step.dots, *step.labels, step.ticks),
                     Shown(fresh, *step.dots, *step.labels, step.ticks));
        }
        // Laid over the image, dots and all.
        DotsPicture fresh;
        const QImage shown = Shown(fresh, second, labels, false);
        QCOMPARE(shown.pixel(2 * 260, 2 * 240), QColor::fromRgb(kDotColour).rgb());
    }
};

QTEST_MAIN(DotsPictureTest)
#include "dots_picture_test.moc"
