// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QObject>

#include "sound_player/sound_output.h"

class QAudioSink;

// The player module's one object: the samples played on the desktop's default audio output with
// Qt Multimedia, which the program itself never links, as loading it and what it brings (the
// sound server's client, Qt Network, Kerberos) would slow every start.
class AudioSinkOutput final : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KRIVELLA_SOUND_OUTPUT_IID)
    Q_INTERFACES(SoundOutput)

  public:
    // The output goes before the buffer it reads.
    ~AudioSinkOutput() override;

    bool Play(const StereoSamples& samples) override;
    void Stop() override;
    bool Playing() const override;

  private:
    // The output for the samples' format on the default device; false where there is none.
    bool Open();

    QAudioSink* sink_ = nullptr;
    QBuffer buffer_;
};
