/*
 * Builds a label from its table entry; the font is set before Place, because a box without a size
 * is fitted to the text in that font.
 */
#include "ui/control_placement.h"

QLabel* MakeLabel(QWidget* parent, const LabelSpec& entry) {
    auto* label = new QLabel(Text(entry.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(MakeFont(entry.font));
    if (entry.ground == Ground::kWhite) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    return Place(label, entry.name, entry.box);
}
