/*
 * Asks for file names through Qt's own dialogs. SaveName passes through SaveNameAndFilter and
 * drops the chosen filter, so both kinds of save treat extensions alike.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString QtFileDialogs::OpenName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

namespace {

// The first extension a filter names, without its dot.
QString ExtensionOf(const QString& filter) {
    // "SVG (*.svg)" gives "svg"; a filter without such a pattern gives an empty string, and so no
    // default suffix.
    return QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
}

}  // namespace

QString QtFileDialogs::SaveName(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& suggested) {
    QString selected;
    return SaveNameAndFilter(parent, caption, filter, suggested, selected);
}

QString QtFileDialogs::SaveNameAndFilter(QWidget* parent, const QString& caption,
                                         const QString& filters, const QString& suggested,
                                         QString& selected_filter) {
    QFileDialog dialog(parent, caption, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the one of the filter chosen.
    dialog.setDefaultSuffix(ExtensionOf(dialog.selectedNameFilter()));
    // The suffix set above fits only the filter selected at first; each later choice has to
    // replace it.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // Written only on acceptance, so a cancelled dialog leaves the caller's string untouched.
    selected_filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}
