// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

#include "picture/plot_picture.h"

// Asks for file names with Qt's modal dialogs and returns the chosen path, or an empty string when
// the user cancels. The saves build a QFileDialog on the stack and pass it to one helper, which
// puts it in save mode, keeps the default suffix in step with the chosen filter, runs it and reads
// the answer. The plain save goes the same way and drops the filter. The picture save adds a spin
// box before the dialog runs and reads it afterwards.
QString QtFileDialogs::OpenName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

namespace {

// The first extension a filter names, without its dot.
QString ExtensionOf(const QString& filter) {
    // For "PNG (*.png *.bmp)" this gives "png"; a filter such as "All (*)" has no match and gives
    // an empty string, so no suffix is added.
    return QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
}

}  // namespace

QString QtFileDialogs::SaveName(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& suggested) {
    QString selected;
    return SaveNameAndFilter(parent, caption, filter, suggested, selected);
}

namespace {

// Shows the save dialog and keeps the filter chosen; an empty name on cancel.
QString AskSaveName(QFileDialog& dialog, QString& selected_filter) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one of the filter chosen.
    dialog.setDefaultSuffix(ExtensionOf(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // Written only on acceptance: after a cancel the caller's string keeps what it held.
    selected_filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString QtFileDialogs::SaveNameAndFilter(QWidget* parent, const QString& caption,
                                         const QString& filters, const QString& suggested,
                                         QString& selected_filter) {
    QFileDialog dialog(parent, caption, suggested, filters);
    return AskSaveName(dialog, selected_filter);
}

QString QtFileDialogs::PictureName(QWidget* parent, const QString& caption, const QString& filters,
                                   const QString& suggested, QString& selected_filter,
                                   int& line_width) {
    QFileDialog dialog(parent, caption, suggested, filters);
    // The toolkit's own dialog, which takes a field of ours below its file type; a desktop's
    // dialog would not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* width = new QSpinBox(&dialog);
    width->setObjectName("LineWidth");
    // The range goes before the value, because a spin box clamps to its current range, which
    // starts as 0 to 99.
    width->setRange(1, kMostLineWidth);
    width->setValue(line_width);
    width->setSuffix(QStringLiteral(" пикс."));
    width->setAccessibleName(QStringLiteral("Толщина линий, пикселей"));
    width->setToolTip(
        QStringLiteral("1 — самые тонкие линии; толще — для печати на бумаге: столько пикселей "
                       "рисунка 400 × 400"));
    auto* label = new QLabel(QStringLiteral("&Толщина линий:"), &dialog);
    label->setBuddy(width);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // rowCount() is one past the last row, so the label and field land below everything the
        // dialog has laid out itself.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(width, row, 1, Qt::AlignLeft);
    }
    const QString name = AskSaveName(dialog, selected_filter);
    // A cancelled dialog leaves the caller's width alone, even if the field was changed.
    if (!name.isEmpty()) {
        line_width = width->value();
    }
    return name;
}
