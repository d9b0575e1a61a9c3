// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_module.h"

#include "sound_player/sound_output.h"

// Gets the player through the module and remembers it, so that the destructor can stop it while
// module_ still exists.
SoundModule::SoundModule(QStringList folders)
    : module_(ProgramModule::Name::Sound, std::move(folders)) {}

SoundModule::~SoundModule() {
    if (output_) {
        output_->Stop();
    }
}

SoundOutput* SoundModule::Output() {
    return output_ = module_.Get<SoundOutput>();
}
