// SPDX-License-Identifier: GPL-3.0-or-later
// The player module as the window loads it: only from the folders it is given, each an absolute
// path, and playing nothing where no sound server answers, as on a machine without sound.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "sound/trace_tone.h"
#include "sound_player/sound_output.h"
#include "ui/sound_module.h"

class SoundModuleTest : public QObject {
    Q_OBJECT

  private slots:
    void loadsOnceFromItsFolder() {
        SoundModule module({QStringLiteral(KRIVELLA_MODULE_DIR)});
        SoundOutput* output = module.Output();
        QVERIFY(output);
        QCOMPARE(module.Output(), output);
        // The test runs with a sound server that is not there.
        QVERIFY(!output->Play(TraceTone(0, 0)));
        QVERIFY(!output->Playing());
        output->Stop();
    }

    // Not from the working folder, even where it lies there, nor from a folder without it.
    void loadsFromNowhereElse_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("the working folder") << QStringLiteral(".");
        QTest::newRow("relative to it") << QStringLiteral("tests/..");
        QTest::newRow("a folder without it") << QDir::tempPath();
    }
    void loadsFromNowhereElse() {
        QFETCH(QString, folder);
        QVERIFY(QDir::setCurrent(QStringLiteral(KRIVELLA_MODULE_DIR)));
        SoundModule module({folder});
        QVERIFY(!module.Output());
    }
};

QTEST_MAIN(SoundModuleTest)
#include "sound_module_test.moc"
