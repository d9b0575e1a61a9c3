// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Where the window asks for a file name. The program uses the toolkit's dialogs; tests install
// their own answers, so that no test waits on a modal dialog.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // An empty name when the user cancels.
    virtual QString OpenName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    virtual QString SaveName(QWidget* parent, const QString& caption, const QString& filter,
                             const QString& suggested) = 0;
    // A save where the chosen one of several filters matters (a picture's kind and size); the
    // first filter unless the dialog says otherwise.
    virtual QString SaveNameAndFilter(QWidget* parent, const QString& caption,
                                      const QString& filters, const QString& suggested,
                                      QString& selected_filter) {
        selected_filter = filters.section(QStringLiteral(";;"), 0, 0);
        return SaveName(parent, caption, filters, suggested);
    }
    // A picture's save, which also asks for the width of its lines, offered at `line_width` and
    // left there unless the dialog says otherwise.
    virtual QString PictureName(QWidget* parent, const QString& caption, const QString& filters,
                                const QString& suggested, QString& selected_filter,
                                int& /*line_width*/) {
        return SaveNameAndFilter(parent, caption, filters, suggested, selected_filter);
    }
};

class QtFileDialogs final : public FileDialogs {
  public:
    QString OpenName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString SaveName(QWidget* parent, const QString& caption, const QString& filter,
                     const QString& suggested) override;
    QString SaveNameAndFilter(QWidget* parent, const QString& caption, const QString& filters,
                              const QString& suggested, QString& selected_filter) override;
    QString PictureName(QWidget* parent, const QString& caption, const QString& filters,
                        const QString& suggested, QString& selected_filter,
                        int& line_width) override;
};
