// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/colour_box.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <algorithm>
#include <iterator>

#include "ui/widgets/palette_colour.h"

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

// Seven lists show the same swatches; each is drawn once.
QIcon Swatch(const QColor& colour) {
    static QHash<QRgb, QIcon> drawn;
    QIcon& icon = drawn[colour.rgb()];
    if (icon.isNull()) {
        QPixmap pixmap(kSwatchSize);
        pixmap.fill(colour);
        QPainter painter(&pixmap);
        painter.setPen(Qt::black);
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        icon = QIcon(pixmap);
    }
    return icon;
}

// The names the list shows, in the order of kFixedColours.
constexpr const char* kFixedColourNames[] = {
    "Чёрный",     "Бордовый",        "Зелёный",         "Оливковый",   "Тёмно-синий",
    "Фиолетовый", "Сине-зелёный",    "Серый",           "Серебристый", "Красный",
    "Лаймовый",   "Жёлтый",          "Синий",           "Фуксия",      "Морская волна",
    "Белый",      "Денежно-зелёный", "Небесно-голубой", "Кремовый",    "Средне-серый",
};
static_assert(std::size(kFixedColourNames) == std::size(kFixedColours));

// The names of the desktop elements, indexed by SystemColour.
constexpr const char* kSystemColourNames[kSystemColourCount] = {
    "Полоса прокрутки",             // ScrollBar
    "Рабочий стол",                 // Background
    "Заголовок активного окна",     // ActiveCaption
    "Заголовок неактивного окна",   // InactiveCaption
    "Меню",                         // Menu
    "Окно",                         // Window
    "Рамка окна",                   // WindowFrame
    "Текст меню",                   // MenuText
    "Текст окна",                   // WindowText
    "Текст заголовка",              // CaptionText
    "Рамка активного окна",         // ActiveBorder
    "Рамка неактивного окна",       // InactiveBorder
    "Фон приложения",               // AppWorkSpace
    "Выделение",                    // Highlight
    "Выделенный текст",             // HighlightText
    "Поверхность кнопки",           // BtnFace
    "Тень кнопки",                  // BtnShadow
    "Недоступный текст",            // GrayText
    "Текст кнопки",                 // BtnText
    "Текст неактивного заголовка",  // InactiveCaptionText
    "Блик кнопки",                  // BtnHighlight
    "Тёмная тень объёма",           // DarkShadow3D
    "Светлая грань объёма",         // Light3D
    "Текст подсказки",              // InfoText
    "Фон подсказки",                // InfoBk
};

void AddItem(QStandardItemModel& items, const QColor& colour, const char* name) {
    auto* item = new QStandardItem(Swatch(colour), QString::fromUtf8(name));
    item->setEditable(false);
    items.appendRow(item);
}

// The window's eight boxes list the same items; each box keeps only which one it shows. The list
// lives as long as the application.
QStandardItemModel* SharedItems() {
    static QPointer<QStandardItemModel> items;
    if (!items) {
        items = new QStandardItemModel(QCoreApplication::instance());
        for (std::size_t i = 0; i < std::size(kFixedColours); ++i) {
            AddItem(*items, QColor::fromRgb(kFixedColours[i]), kFixedColourNames[i]);
        }
        for (int i = 0; i < kSystemColourCount; ++i) {
            AddItem(*items, PaletteColour(SystemColour(i)), kSystemColourNames[i]);
        }
    }
    return items;
}

}  // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    setMaxVisibleItems(8);
    for (const Rgb rgb : kFixedColours) {
        colours_.push_back(Colour::FromRgb(rgb));
    }
    // The desktop elements follow in the order SystemColour lists them.
    for (int i = 0; i < kSystemColourCount; ++i) {
        colours_.push_back(Colour::FromSystem(SystemColour(i)));
    }
    setModel(SharedItems());
    SelectColour(Colour::FromRgb(MakeRgb(255, 0, 0)));
}

Colour ColourBox::SelectedColour() const {
    // With nothing selected the list gives its colour at start.
    const int index = currentIndex();
    return index < 0 ? Colour::FromRgb(MakeRgb(255, 0, 0)) : colours_.at(std::size_t(index));
}

// Setting the list's icon size or item delegate builds its drop-down view, which costs more than
// the rest of the box; the window holds seven boxes, most never opened, so both wait for the
// first opening. Until then the closed box is told the swatch size here.
void ColourBox::showPopup() {
    if (!list_ready_) {
        setIconSize(kSwatchSize);
        setItemDelegate(new ItemHeightDelegate(this));
        list_ready_ = true;
    }
    QComboBox::showPopup();
}

void ColourBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->iconSize = kSwatchSize;
}

bool ColourBox::SelectColour(const Colour& colour) {
    const auto found = std::find(colours_.begin(), colours_.end(), colour);
    if (found == colours_.end()) {
        return false;
    }
    setCurrentIndex(int(found - colours_.begin()));
    return true;
}
