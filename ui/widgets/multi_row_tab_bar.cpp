// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/multi_row_tab_bar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "ui/widgets/tab_bar_accessible.h"

namespace {

// Tabs as compact as the desktop's own multi-row tabs, so that eight captions take two rows.
constexpr int kTextPadding = 6;  // on each side of a caption
// Counted once per row, unlike kTextPadding: a centred caption gets 3 pixels above and 3 below.
constexpr int kRowPadding = 6;

}  // namespace

// The accessibility factory is installed once for the whole process, however many bars are made.
// The bar takes the focus from the Tab key but not from a click, and its fixed vertical policy
// holds it to the height sizeHint gives.
MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QWidget(parent) {
    static const bool readable = [] {
        QAccessible::installFactory(&TabBarAccessible::Create);
        return true;
    }();
    Q_UNUSED(readable);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Measures the caption once and keeps the width for later layouts. The first tab becomes current
// without CurrentChanged being emitted, so a listener must read CurrentIndex for the starting
// state.
int MultiRowTabBar::AddTab(const QString& text) {
    tabs_.push_back({text, NaturalWidth(text), 0, {}});
    if (current_ < 0) {
        current_ = 0;
    }
    Relayout();
    return Count() - 1;
}

// Ignores an index out of range or already current, so callers may step past either end and the
// signal means a real change. The layout is redone before the signal, so listeners already see the
// new tab rectangles.
void MultiRowTabBar::SetCurrentIndex(int index) {
    if (index < 0 || index >= Count() || index == current_) {
        return;
    }
    current_ = index;
    Relayout();
    TellReaders(index);
    emit CurrentChanged(index);
}

// The new tab is selected, and also focused while the bar has the focus.
void MultiRowTabBar::TellReaders(int index) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent selected(this, QAccessible::Selection);
    selected.setChild(index);
    QAccessible::updateAccessibility(&selected);
    if (hasFocus()) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(index);
        QAccessible::updateAccessibility(&focused);
    }
}

int MultiRowTabBar::RowHeight() const {
    return fontMetrics().height() + kRowPadding;
}

// Measuring a caption shapes its text; the layout asks for each width many times.
int MultiRowTabBar::NaturalWidth(const QString& text) const {
    return fontMetrics().horizontalAdvance(text) + 2 * kTextPadding;
}

// Fills rows greedily by natural width. Widths 60, 70 and 50 in 150 pixels give starts {0, 2}: the
// first two use 130, and the third would make 180. A tab wider than the bar still gets a row to
// itself, and no tabs give no rows.
std::vector<int> MultiRowTabBar::RowStarts(int width) const {
    std::vector<int> starts;
    int used = 0;
    for (int i = 0; i < Count(); ++i) {
        const int tab_width = tabs_[std::size_t(i)].natural_width;
        if (starts.empty() || used + tab_width > width) {
            starts.push_back(i);
            used = 0;
        }
        used += tab_width;
    }
    return starts;
}

int MultiRowTabBar::heightForWidth(int width) const {
    return int(RowStarts(width).size()) * RowHeight();
}

// Asks for the height that suits the present width, so the hint changes as the bar is resized.
QSize MultiRowTabBar::sizeHint() const {
    return {width(), heightForWidth(width())};
}

// Must run after any change to the tabs, the current index, the width or the font. It works in two
// passes: the first sets rows and horizontal places and finds the current tab's row, the second
// sets the vertical places, which depend on that row. A single row keeps its natural widths.
void MultiRowTabBar::Relayout() {
    const std::vector<int> starts = RowStarts(width());
    row_count_ = int(starts.size());
    const int row_height = RowHeight();
    int current_row = 0;
    for (int row = 0; row < row_count_; ++row) {
        const int first = starts[std::size_t(row)];
        const int end = row + 1 < row_count_ ? starts[std::size_t(row) + 1] : Count();
        int natural = 0;
        for (int i = first; i < end; ++i) {
            natural += tabs_[std::size_t(i)].natural_width;
            tabs_[std::size_t(i)].row = row;
            if (i == current_) {
                current_row = row;
            }
        }
        // Spread what is left of the width over the row's tabs.
        const int spare = row_count_ > 1 ? std::max(0, width() - natural) : 0;
        int x = 0;
        for (int i = first; i < end; ++i) {
            // Each share is the difference of two running totals, so rounding loses no pixel: 10
            // spare pixels over 3 tabs give 3, 3 and 4, and the row ends exactly at the bar's
            // edge.
            const int share =
                spare * (i - first + 1) / (end - first) - spare * (i - first) / (end - first);
            const int tab_width = tabs_[std::size_t(i)].natural_width + share;
            tabs_[std::size_t(i)].rect = QRect(x, 0, tab_width, row_height);
            x += tab_width;
        }
    }
    // The rows turn like a drum so that the current tab's row lies next to the page.
    for (Tab& tab : tabs_) {
        // With 3 rows and row 1 current, rows 1, 2 and 0 stand 0, 1 and 2 from the bottom. Adding
        // row_count_ keeps the remainder from going negative for rows before the current one.
        const int from_bottom = (tab.row - current_row + row_count_) % std::max(1, row_count_);
        tab.rect.moveTop((row_count_ - 1 - from_bottom) * row_height);
    }
    // The number of rows may have changed, so the parent layout has to ask for the height again.
    updateGeometry();
    update();
}

void MultiRowTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < Count(); ++i) {
        const Tab& tab = tabs_[std::size_t(i)];
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = tab.text;
        option.rect = tab.rect;
        option.row = tab.row;
        // Tabs of one row are consecutive in tabs_, so comparing rows with the two neighbours
        // finds the row's ends.
        const bool first_in_row = i == 0 || tabs_[std::size_t(i) - 1].row != tab.row;
        const bool last_in_row = i + 1 == Count() || tabs_[std::size_t(i) + 1].row != tab.row;
        option.position = first_in_row && last_in_row ? QStyleOptionTab::OnlyOneTab
                          : first_in_row              ? QStyleOptionTab::Beginning
                          : last_in_row               ? QStyleOptionTab::End
                                                      : QStyleOptionTab::Middle;
        // initFrom marks every tab as focused when the bar is, so the flag is cleared here and
        // given back to the current tab alone.
        option.state &= ~QStyle::State_HasFocus;
        if (i == current_) {
            option.state |= QStyle::State_Selected;
            if (hasFocus()) {
                option.state |= QStyle::State_HasFocus;
            }
        }
        // The style's own label would ask for its wider padding; the caption is centred here.
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.drawItemText(tab.rect, Qt::AlignCenter, palette(), isEnabled(), tab.text,
                             QPalette::WindowText);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = tab.rect.adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

// Any mouse button selects a tab; a press outside all of them goes to the base class.
void MultiRowTabBar::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < Count(); ++i) {
        if (tabs_[std::size_t(i)].rect.contains(event->position().toPoint())) {
            SetCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

// At the first or last tab an arrow key changes nothing, because SetCurrentIndex refuses the
// index; the key is still consumed rather than passed to the parent.
void MultiRowTabBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            SetCurrentIndex(current_ - 1);
            break;
        case Qt::Key_Right:
            SetCurrentIndex(current_ + 1);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void MultiRowTabBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width decides where rows break and how far tabs stretch, so both are worked out anew.
    Relayout();
}

void MultiRowTabBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The stored widths were measured in the old font or style and must be renewed before
        // Relayout reads them.
        for (Tab& tab : tabs_) {
            tab.natural_width = NaturalWidth(tab.text);
        }
        Relayout();
    }
}
