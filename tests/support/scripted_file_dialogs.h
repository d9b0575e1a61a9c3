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

    QString open_name;
    QString save_name;
    QString filter;       // the one chosen among several
    QString offered;      // the filters offered, ";;" between them
    QStringList filters;  // the filter of each plain save question
    int save_questions = 0;
};
