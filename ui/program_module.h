// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPluginLoader>
#include <QString>
#include <QStringList>

// A module of the program's own, loaded at its first use: beside the program, as in the build
// tree, or in the program's lib folder, as installed; never from anywhere else.
class ProgramModule {
  public:
    enum class Name {
        Sound,  // the player, sound_player/
        Print,  // SVG files and printed pages, vector_output/
    };

    explicit ProgramModule(Name name, QStringList folders = ProgramFolders());
    // Unloads it.
    ~ProgramModule();
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    // Loaded at the first call; null when it cannot be, or is not one, then and after.
    template <class Interface>
    Interface* Get() {
        return qobject_cast<Interface*>(Instance());
    }

    // Where the running program looks for its modules, first beside itself.
    static QStringList ProgramFolders();

  private:
    QObject* Instance();

    QString file_name_;
    QStringList folders_;
    QPluginLoader loader_;
    bool tried_ = false;
    QObject* instance_ = nullptr;
};
