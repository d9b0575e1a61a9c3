// SPDX-License-Identifier: GPL-3.0-or-later
// Relations on the window with the algebra worker: the list's row and "Решение…" show the numeric
// answer at once and the exact one when the worker's answer comes; a slider's steps ask only for
// the latest values.
#include <QAction>
#include <QListView>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <vector>

#include "study/exact_answers.h"
#include "study/relation_answer.h"
#include "tests/ui/relation_window_fixture.h"

class ExactRelationWindowTest : public RelationWindowFixture {
    Q_OBJECT

  private slots:
    void init() {
        ExactAnswers::Shared().Clear();
        OpenWindow();
        form_->SetAlgebraWorker(QStringLiteral(KRIVELLA_CAS_PATH), 3000);
    }
    void cleanup() { CloseWindow(); }

    void theRowShowsTheNumericAnswerThenTheExactOne() {
        Type("x^2 < 2");
        QCOMPARE(Row(0), QStringLiteral("x² < 2:   x ∈ (≈ -1.414; ≈ 1.414)"));
        QTRY_COMPARE_WITH_TIMEOUT(Row(0), QStringLiteral("x² < 2:   x ∈ (-√2; √2)"), 10000);
    }

    void theDialogShowsTheExactWorking() {
        Type("x > 1");
        SelectRow(0);
        Control<QAction>("SolutionAction")->trigger();
        // Another relation selected while the dialog is open is solved exactly in its turn.
        Type("ln(x) < 1");
        SelectRow(1);
        QTRY_VERIFY_WITH_TIMEOUT(Working().endsWith(QStringLiteral("Ответ: x ∈ (0; e)")), 10000);
        QVERIFY2(Working().contains(QStringLiteral("Нули f(x): x = e (≈ 2.718)")),
                 qPrintable(Working()));
    }

    // A drag of a's slider asks for the step shown when the worker is free and the last one; the
    // steps between are never asked.
    void aSliderAsksOnlyForTheLatest() {
        Type("x^2 < a");
        SelectRow(0);
        auto* slider = Control<QSlider>("CoefficientSlider_a");
        std::vector<std::string> requests;
        for (int step = 1; step <= 4; ++step) {
            slider->setValue(slider->value() + step);
            Row(0);  // shown, as the list paints it
            requests.push_back(*RelationAnswerRequest(form_->PlotState().curves[0]));
        }
        QTRY_VERIFY_WITH_TIMEOUT(ExactAnswers::Shared().Find(requests.back()).has_value(), 10000);
        QVERIFY(!ExactAnswers::Shared().Find(requests[1]).has_value());
        QVERIFY(!ExactAnswers::Shared().Find(requests[2]).has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!Row(0).contains(QStringLiteral("≈")), 10000);
    }
};

QTEST_MAIN(ExactRelationWindowTest)
#include "exact_relation_window_test.moc"
