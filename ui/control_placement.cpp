// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_placement.h"

#include <optional>

namespace {

// The same test as in Place, so a label gets a font fitted to its box exactly when it is also
// given the box's size.
bool Boxed(const LabelSpec& entry) {
    return entry.box.width > 0 && entry.box.height > 0;
}

// The entry's font; in a box of the entry's own size, one that holds its text whole. A label
// sized to its text grows with it.
QFont FontWithin(const LabelSpec& entry) {
    if (!Boxed(entry)) {
        return MakeFont(entry.font);
    }
    return MakeFontWithin(entry.font, {entry.box.width, entry.box.height}, Text(entry.text));
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const LabelSpec& entry, const QFont& font) {
    auto* label = new QLabel(Text(entry.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    if (entry.ground == Ground::kWhite) {
        // A label paints no background of its own by default; this makes it fill itself with the
        // palette's window colour.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    // Placed last, because a label without a box is sized to its text and needs its font by then.
    return Place(label, entry.name, entry.box);
}

QLabel* MakeLabel(QWidget* parent, const LabelSpec& entry) {
    return MakeLabel(parent, entry, FontWithin(entry));
}

QFont SharedFont(const std::vector<LabelSpec>& entries) {
    std::optional<QFont> shared;
    for (const LabelSpec& entry : entries) {
        if (Boxed(entry)) {
            const QFont own = FontWithin(entry);
            // Fitted heights of 14, 11 and 12 pixels give 11 for all of them.
            if (!shared || own.pixelSize() < shared->pixelSize()) {
                shared = own;
            }
        }
    }
    // With no boxed entry the first one's font is returned, so the list must hold at least one
    // entry.
    return shared ? *shared : MakeFont(entries.front().font);
}

std::vector<QLabel*> MakeLabels(QWidget* parent, const std::vector<LabelSpec>& entries) {
    const QFont shared = SharedFont(entries);
    std::vector<QLabel*> labels;
    for (const LabelSpec& entry : entries) {
        labels.push_back(Boxed(entry) ? MakeLabel(parent, entry, shared)
                                      : MakeLabel(parent, entry));
    }
    return labels;
}
