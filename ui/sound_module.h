// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "ui/program_module.h"

class SoundOutput;

// The player module (sound_player/), loaded when a sound is first asked for.
class SoundModule {
  public:
    explicit SoundModule(QStringList folders = ProgramModule::ProgramFolders());
    // Stops what plays before the module goes.
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Loaded at the first call; null when it cannot be, then and after.
    SoundOutput* Output();

  private:
    ProgramModule module_;
    SoundOutput* output_ = nullptr;
};
