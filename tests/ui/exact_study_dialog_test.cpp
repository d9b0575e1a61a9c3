// SPDX-License-Identifier: GPL-3.0-or-later
// The study dialog with the algebra worker: the numeric study at once, the exact one when the
// worker's answer comes, and the numeric one kept when the worker dies on it.
#include <signal.h>

#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "study/exact_answers.h"
#include "tests/ui/find_control.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/study_dialog.h"

class ExactStudyDialogTest : public WindowFixture {
    Q_OBJECT

  private:
    void Study(const QString& text) {
        Open(7);
        Control<QLineEdit>("Edit11")->setText(text);
        Click("ExpressionBuildButton");
        Control<QAction>("StudyAction")->trigger();
    }
    StudyDialog* Dialog() const { return form_->findChildren<StudyDialog*>().front(); }
    QStringList Lines() const {
        auto* form =
            qobject_cast<QFormLayout*>(FindControl<QWidget>(Dialog(), "StudyLines")->layout());
        QStringList lines;
        for (int row = 0; row < form->rowCount(); ++row) {
            lines << qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())
                             ->text() +
                         ": " +
                         qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget())
                             ->text();
        }
        return lines;
    }
    QString Note() const { return FindControl<QLabel>(Dialog(), "StudyNote")->text(); }

    QTemporaryDir folder_;

  private slots:
    void init() {
        ExactAnswers::Shared().Clear();
        OpenWindow();
    }
    void cleanup() { CloseWindow(); }

    void numericAtOnceThenExact() {
        form_->SetAlgebraWorker(QStringLiteral(KRIVELLA_CAS_PATH), 3000);
        Study(QStringLiteral("x^2-2*x-1"));
        // The window has not waited: the numeric study is shown.
        QVERIFY(Lines().contains(QStringLiteral("Нули: x ≈ -0.414; x ≈ 2.414")));
        QTRY_VERIFY_WITH_TIMEOUT(
            Lines().contains(QStringLiteral("Нули: x = 1 ± √2 (≈ -0.414; 2.414)")), 10000);
        QVERIFY(Lines().contains(QStringLiteral("Область определения: x ∈ (-∞; +∞)")));
        QVERIFY(Lines().contains(QStringLiteral("Экстремумы: минимум y = -2 при x = 1")));
        QVERIFY(Lines().contains(QStringLiteral("Производная: y′ = 2x - 2")));
        QCOMPARE(Note(), QString());
    }

    // The special points that the study lists take the exact values too.
    void plotPointsTakeTheExactValues() {
        form_->SetAlgebraWorker(QStringLiteral(KRIVELLA_CAS_PATH), 3000);
        Control<QAction>("PointsAction")->trigger();
        Study(QStringLiteral("x^2-2*x-1"));
        QTRY_VERIFY_WITH_TIMEOUT(
            Lines().join('\n').contains(QStringLiteral("Точки на графике: A: нуль x = 1 - √2 (≈ "
                                                       "-0.414)\n")),
            10000);
        QVERIFY2(Lines().join('\n').contains(QStringLiteral("нуль x = 1 + √2 (≈ 2.414)")),
                 qPrintable(Lines().join('\n')));
    }

    void numericStaysWhenTheWorkerDies() {
        // A worker that never answers and says who it is.
        const QString pid_file = folder_.filePath(QStringLiteral("pid"));
        const QString script = folder_.filePath(QStringLiteral("silent"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho $$ > '" + pid_file.toUtf8() + "'\nexec sleep 60\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const auto worker_pid = [&pid_file] {
            QFile pid(pid_file);
            return pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toLongLong() : 0;
        };
        form_->SetAlgebraWorker(script, 10000);
        Study(QStringLiteral("x^2/4-3"));
        const QStringList numeric = Lines();
        QVERIFY(numeric.contains(QStringLiteral("Нули: x ≈ -3.464; x ≈ 3.464")));
        QTRY_VERIFY_WITH_TIMEOUT(worker_pid() != 0, 10000);
        const qint64 first = worker_pid();
        // Killed mid-request: the study stays as it is, and the window goes on.
        QCOMPARE(::kill(pid_t(first), SIGKILL), 0);
        QTest::qWait(100);
        QCOMPARE(Lines(), numeric);
        // The next study starts another worker.
        Study(QStringLiteral("x^3-x"));
        QTRY_VERIFY_WITH_TIMEOUT(worker_pid() != first && worker_pid() != 0, 10000);
        QVERIFY(Lines().contains(QStringLiteral("Нули: x ≈ -1; x ≈ 0; x ≈ 1")));
    }
};

QTEST_MAIN(ExactStudyDialogTest)
#include "exact_study_dialog_test.moc"
