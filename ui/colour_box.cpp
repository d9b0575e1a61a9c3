/*
 * Fills a combo box with the fixed colours and then the system colours, each beside a swatch.
 * colours_ runs parallel to the items, so an item's index finds its colour and a colour's position
 * finds its item. The constructor therefore adds to both in step, and reordering the items alone
 * would break the match.
 */
#include "ui/colour_box.h"

#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string_view>

#include "ui/system_colours.h"

namespace {

constexpr int kItemHeight = 16;
constexpr QSize kSwatchSize(12, 12);

class ItemHeightDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so 11 by 11
    // outlines the 12-pixel swatch.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// "clMoneyGreen" is shown as "MoneyGreen".
QString FixedColourName(std::string_view id) {
    if (id.starts_with("cl")) {
        id.remove_prefix(2);
    }
    return QString::fromLatin1(id.data(), qsizetype(id.size()));
}

}  // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new ItemHeightDelegate(this));
    setIconSize(kSwatchSize);
    setMaxVisibleItems(8);
    for (const NamedColour& fixed : kFixedColours) {
        colours_.push_back(Colour::FromRgb(fixed.rgb));
        addItem(Swatch(QColor::fromRgb(fixed.rgb)), FixedColourName(fixed.id));
    }
    for (const SystemColourEntry& system : kSystemColours) {
        colours_.push_back(Colour::FromSystem(system.id));
        // The swatch is painted once from the palette, while colours_ keeps the colour made from
        // the system id.
        addItem(Swatch(PaletteColour(system.id)), system.name);
    }
    SelectColour(Colour::FromRgb(MakeRgb(255, 0, 0)));
}

Colour ColourBox::SelectedColour() const {
    // With no current item the index -1 becomes a huge position, and at() throws.
    return colours_.at(std::size_t(currentIndex()));
}

bool ColourBox::SelectColour(const Colour& colour) {
    const auto found = std::find(colours_.begin(), colours_.end(), colour);
    if (found == colours_.end()) {
        return false;
    }
    setCurrentIndex(int(found - colours_.begin()));
    return true;
}
