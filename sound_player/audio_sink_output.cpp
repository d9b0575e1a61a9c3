// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_player/audio_sink_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

// Asked for at every start: left to itself the output asks the server for the buffer it had last
// time, which the server may shorten at each start until it holds less than the output writes at
// once, and then it plays nothing at all.
constexpr qsizetype kBufferBytes = qsizetype(0.1 * kSampleRate) * kChannels * sizeof(std::int16_t);

}  // namespace

AudioSinkOutput::~AudioSinkOutput() {
    delete sink_;
}

bool AudioSinkOutput::Open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return false;
    }
    sink_ = new QAudioSink(device, format, this);
    return true;
}

bool AudioSinkOutput::Play(const StereoSamples& samples) {
    if (!sink_ && !Open()) {
        return false;
    }
    sink_->stop();
    buffer_.close();
    buffer_.setData(reinterpret_cast<const char*>(samples.data()),
                    qsizetype(samples.size() * sizeof(samples.front())));
    buffer_.open(QIODevice::ReadOnly);
    sink_->setBufferSize(kBufferBytes);
    sink_->start(&buffer_);
    // A start that fails leaves it stopped.
    return sink_->state() != QAudio::StoppedState;
}

void AudioSinkOutput::Stop() {
    if (sink_) {
        sink_->stop();
    }
}

bool AudioSinkOutput::Playing() const {
    return sink_ && sink_->state() == QAudio::ActiveState;
}
