// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "plot/curve.h"
#include "ui/sound_module.h"

class Dialogs;
class QAction;
class QListView;
class SoundOutput;

// "Звуковой график", the selected curve heard from left to right, and the trace's steps heard
// as short tones, through the player module. Where no sound can be played the command says so
// once; the tones say nothing.
class GraphSound final : public QObject {
    Q_OBJECT

  public:
    // The list shows `curves` row for row; why no sound plays is said through `dialogs`.
    GraphSound(const std::vector<Curve>& curves, QListView* list, QAction* action, Dialogs& dialogs,
               QObject* parent);

    // A test's output in place of the module's; nullptr puts the module's back.
    void SetOutput(SoundOutput* output) { test_output_ = output; }

    // Plays the selected curve, or stops it while it plays.
    void Sweep();
    // A step of the trace to x, where the curve's value is y.
    void Tone(double x, std::optional<double> y);

  private:
    SoundOutput* Output();
    void SaySilent(const char* why);

    const std::vector<Curve>& curves_;
    QListView* list_;
    Dialogs& dialogs_;
    SoundModule module_;
    SoundOutput* test_output_ = nullptr;
    bool sweeping_ = false;
    bool said_ = false;
};
