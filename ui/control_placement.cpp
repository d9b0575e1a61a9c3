#include "ui/control_placement.h"

QLabel* MakeLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new QLabel(Text(spec.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(MakeFont(spec.font));
    if (spec.ground == Ground::kWhite) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    return Place(label, spec.name, spec.box);
}
