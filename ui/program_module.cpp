// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Fixes the module's file name and folders, then loads on the first Instance call, taking the
// first folder whose file yields an instance.
ProgramModule::ProgramModule(Name name, QStringList folders)
    : file_name_(
          QLatin1String(name == Name::Sound ? KRIVELLA_SOUND_MODULE : KRIVELLA_PRINT_MODULE)),
      folders_(std::move(folders)) {}

ProgramModule::~ProgramModule() {
    if (instance_) {
        loader_.unload();
    }
}

QStringList ProgramModule::ProgramFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(KRIVELLA_MODULE_FOLDER)))};
}

QObject* ProgramModule::Instance() {
    if (tried_) {
        return instance_;
    }
    // Set before the search, so a failure is remembered too and later calls return null without
    // trying again.
    tried_ = true;
    for (const QString& folder : folders_) {
        const QFileInfo file(QDir(folder), file_name_);
        // A relative folder is passed over, as it would depend on the current directory.
        if (!file.isAbsolute() || !file.exists()) {
            continue;
        }
        loader_.setFileName(file.absoluteFilePath());
        if ((instance_ = loader_.instance())) {
            break;
        }
        loader_.unload();
    }
    return instance_;
}
