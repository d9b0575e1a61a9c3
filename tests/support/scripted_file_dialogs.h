// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "ui/file_dialogs.h"

// Answers the window's file questions with names set beforehand, so no test waits on a modal
// dialog; an empty name is a cancel. Keeps what was offered.
class ScriptedFileDialogs final : public FileDialogs {
  public:
    QString OpenName(QWidget*, const QString&, const QString&) override { return open_name; }
    QString SaveName(QWidget*, const QString&, const QString& filter, const QString&) override {
        ++save_questions;
        filters << filter;
        return save_name;
    }
    QString SaveNameAndFilter(QWidget*, const QString&, const QString& offered_filters,
                              const QString&, QString& selected_filter) override {
        ++save_questions;
        offered = offered_filters;
        selected_filter = filter;
        return save_name;
    }

    QString PictureName(QWidget* parent, const QString& caption, const QString& offered_filters,
                        const QString& suggested, QString& selected_filter,
                        int& line_width) override {
        offered_line_width = line_width;
        if (chosen_line_width > 0) {
            line_width = chosen_line_width;
        }
        return SaveNameAndFilter(parent, caption, offered_filters, suggested, selected_filter);
    }

    QString open_name;
    QString save_name;
    QString filter;       // the one chosen among several
    QString offered;      // the filters offered, ";;" between them
    QStringList filters;  // the filter of each plain save question
    int save_questions = 0;
    int chosen_line_width = 0;   // a picture's line width chosen; 0 leaves the one offered
    int offered_line_width = 0;  // the one the last picture's question offered
};
