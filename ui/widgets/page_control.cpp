// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/page_control.h"

#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

// Keeps a tab bar and a stack of pages in step, with the bar deciding which page is current.
// SetCurrentIndex and the shortcuts speak to the bar alone; its CurrentChanged then turns the
// stack and lays both out again. AddPage adds to both together, so that a tab and its page share
// one index.
PageControl::PageControl(QWidget* parent)
    : QWidget(parent), tabs_(new MultiRowTabBar(this)), pages_(new QStackedWidget(this)) {
    tabs_->setObjectName("TabBar");
    setFocusProxy(tabs_);
    connect(tabs_, &MultiRowTabBar::CurrentChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        Relayout();
    });
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the window, round from the
    // last to the first.
    const auto turn = [this](int step) {
        if (Count() > 0) {
            // Adding Count() keeps the left side of % from going negative: with 3 pages, back from
            // 0 gives (0 - 1 + 3) % 3 = 2, and on from 2 gives (2 + 1 + 3) % 3 = 0.
            SetCurrentIndex((CurrentIndex() + step + Count()) % Count());
        }
    };
    const std::pair<QKeySequence::StandardKey, int> keys[] = {{QKeySequence::NextChild, 1},
                                                              {QKeySequence::PreviousChild, -1}};
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [turn, step] { turn(step); });
    }
}

int PageControl::AddPage(QWidget* page, const QString& caption) {
    // The window's colour, like the controls on the page that take it from their parent.
    page->setAutoFillBackground(true);
    const int index = pages_->addWidget(page);
    tabs_->AddTab(caption);
    Relayout();
    return index;
}

QRect PageControl::FrameRect() const {
    return rect().adjusted(0, tabs_->height(), 0, 0);
}

void PageControl::Relayout() {
    // The bar goes first: FrameRect starts at the bar's height, which depends on how its tabs fill
    // this width.
    tabs_->setGeometry(0, 0, width(), tabs_->heightForWidth(width()));
    pages_->setGeometry(FrameRect().adjusted(kPageMargin, kPageMargin, -kPageMargin, -kPageMargin));
    update();
}

void PageControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = FrameRect();
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}
