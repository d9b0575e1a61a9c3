#pragma once

#include <QPluginLoader>
#include <QStringList>

class SoundOutput;

// The player module (sound_player/), loaded when a sound is first asked for: beside the program,
// as in the build tree, or in the program's lib folder, as installed; never from anywhere else.
class SoundModule {
  public:
    explicit SoundModule(QStringList folders = ProgramFolders());
    // Unloads it.
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Loaded at the first call; null when it cannot be, then and after.
    SoundOutput* Output();

    // Where the running program looks for it, first beside itself.
    static QStringList ProgramFolders();

  private:
    QStringList folders_;
    QPluginLoader loader_;
    bool tried_ = false;
    SoundOutput* output_ = nullptr;
};
