#include "ui/sound_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "sound_player/sound_output.h"

SoundModule::SoundModule(QStringList folders) : folders_(std::move(folders)) {}

SoundModule::~SoundModule() {
    if (output_) {
        output_->Stop();
        loader_.unload();
    }
}

QStringList SoundModule::ProgramFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(KRIVELLA_SOUND_FOLDER)))};
}

SoundOutput* SoundModule::Output() {
    if (tried_) {
        return output_;
    }
    tried_ = true;
    for (const QString& folder : folders_) {
        const QFileInfo file(QDir(folder), QStringLiteral(KRIVELLA_SOUND_MODULE));
        if (!file.isAbsolute() || !file.exists()) {
            continue;
        }
        loader_.setFileName(file.absoluteFilePath());
        if (auto* output = qobject_cast<SoundOutput*>(loader_.instance())) {
            output_ = output;
            break;
        }
        loader_.unload();
    }
    return output_;
}
