// SPDX-License-Identifier: GPL-3.0-or-later
// The exact answers of equations and inequalities through the algebra worker built beside the
// tests: a table of relations with their answers worked out by hand, and the numeric answer kept
// where the worker has nothing that checks out.
#include <QCoreApplication>
#include <QTest>

#include "study/exact_answers.h"
#include "study/relation_answer.h"
#include "ui/cas_client.h"

namespace {

Curve RelationCurve(const std::string& text) {
    Curve curve;
    curve.source.family = Family::Relation;
    curve.source.expression = text;
    return curve;
}

// The list's answer with the worker's answer waited for.
QString AnswerWithWorker(CasClient& worker, const Curve& curve) {
    if (const std::optional<std::string> request = RelationAnswerRequest(curve)) {
        worker.Ask(*request);
        worker.WaitForAll();
    }
    return QString::fromStdString(RelationAnswer(curve, '.'));
}

struct HandAnswer {
    const char* relation;
    const char* answer;
};

// Each answer worked out by hand: the zeros and the domain's ends solved on paper, the sign of the
// difference on each interval between them.
const HandAnswer kHandAnswers[] = {
    {"ln(x) < 1", "x ∈ (0; e)"},
    {"x^2 < 2", "x ∈ (-√2; √2)"},
    {"x^2 - 2*x - 1 > 0", "x ∈ (-∞; 1 - √2) ∪ (1 + √2; +∞)"},
    {"x^2 - 2*x - 1 <= 0", "x ∈ [1 - √2; 1 + √2]"},
    // A root is written with its decimal beside, as the study writes its zeros.
    {"x^2 = 3", "x = -√3 (≈ -1.732); x = √3 (≈ 1.732)"},
    {"x^2 + x - 1 = 0", "x = -1/2 - √5/2 (≈ -1.618); x = -1/2 + √5/2 (≈ 0.618)"},
    {"exp(x) > 3", "x ∈ (ln 3; +∞)"},
    {"ln(x) >= -1", "x ∈ [1/e; +∞)"},
    {"2^x > 3", "x ∈ (ln 3/ln 2; +∞)"},
    {"x^3 < 2", "x ∈ (-∞; ∛2)"},
    {"log_3(x) <= 1/2", "x ∈ (0; √3]"},
    {"abs(x - 1) < sqrt(2)", "x ∈ (1 - √2; 1 + √2)"},
    {"1/(x - 1) < sqrt(2)", "x ∈ (-∞; 1) ∪ (1 + √2/2; +∞)"},
    // The domain's ends: defined there, so taken in where the sign holds.
    {"sqrt(x^2 - 2) <= 1", "x ∈ [-√3; -√2] ∪ [√2; √3]"},
    {"sqrt(3 - x^2) >= 0", "x ∈ [-√3; √3]"},
    // Poles: never in the answer.
    {"1/(x^2 - 2) > 0", "x ∈ (-∞; -√2) ∪ (√2; +∞)"},
    {"(x - 1)/(x^2 - 3) <= 0", "x ∈ (-∞; -√3) ∪ [1; √3)"},
    {"ln(x^2 - 2) < 0", "x ∈ (-√3; -√2) ∪ (√2; √3)"},
    // A double root: the sign is the same on both sides.
    {"(x^2 - 2)^2 > 0", "x ∈ (-∞; -√2) ∪ (-√2; √2) ∪ (√2; +∞)"},
    {"(x^2 - 2)^2 <= 0", "x = -√2 (≈ -1.414); x = √2 (≈ 1.414)"},
    {"x^2 != 2", "x ∈ (-∞; -√2) ∪ (-√2; √2) ∪ (√2; +∞)"},
    {"arcsin(x) < 1", "x ∈ [-1; sin 1)"},
    {"1/(x^3 - 2) > 0", "x ∈ (∛2; +∞)"},
    {"sqrt(x^2 - 2) > 0", "x ∈ (-∞; -√2) ∪ (√2; +∞)"},
    {"sin(x) = 1/3", "x = arcsin(1/3) + 2πn; x = π - arcsin(1/3) + 2πn, n ∈ ℤ"},
    // Already exact without the worker, and unchanged by it.
    {"x^2 - 4 > 0", "x ∈ (-∞; -2) ∪ (2; +∞)"},
    {"x^2 = x + 2", "x = -1; x = 2"},
    {"(x - 1)/(x + 2) >= 0", "x ∈ (-∞; -2) ∪ [1; +∞)"},
    {"x^2 + 1 < 0", "решений нет"},
    {"x^2 + 1 > 0", "x — любое число"},
    // Periodic: the members of the worker's families over one period.
    {"sin(x) > 1/3", "x ∈ (arcsin(1/3) + 2πn; π - arcsin(1/3) + 2πn), n ∈ ℤ"},
    {"sin(x) < 1/3", "x ∈ (π - arcsin(1/3) + 2πn; 2π + arcsin(1/3) + 2πn), n ∈ ℤ"},
    {"cos(2*x) <= 1/3", "x ∈ [arccos(1/3)/2 + πn; π - arccos(1/3)/2 + πn], n ∈ ℤ"},
    {"cos(x) > 0.3", "x ∈ (-arccos(3/10) + 2πn; arccos(3/10) + 2πn), n ∈ ℤ"},
    {"tg(x) > 2", "x ∈ (arctg 2 + πn; π/2 + πn), n ∈ ℤ"},
    {"sin(x) >= 1/2", "x ∈ [π/6 + 2πn; 5π/6 + 2πn], n ∈ ℤ"},
};

}  // namespace

class ExactRelationTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ExactAnswers::Shared().Clear(); }

    void solvesAsByHand_data() {
        QTest::addColumn<int>("row");
        for (const HandAnswer& answer : kHandAnswers) {
            QTest::newRow(answer.relation) << int(&answer - kHandAnswers);
        }
    }
    void solvesAsByHand() {
        QFETCH(int, row);
        const HandAnswer& hand = kHandAnswers[row];
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        QCOMPARE(AnswerWithWorker(worker, RelationCurve(hand.relation)),
                 QString::fromUtf8(hand.answer));
    }

    // Without the worker's answer the ends are the numeric ones.
    void keepsTheDecimalsWithoutTheWorker() {
        CasClient worker(QStringLiteral("/nonexistent/krivella-cas"));
        const Curve curve = RelationCurve("x^2 < 2");
        QCOMPARE(AnswerWithWorker(worker, curve), QStringLiteral("x ∈ (≈ -1.414; ≈ 1.414)"));
        QVERIFY(worker.Missing());
    }

    // A root the worker cannot write keeps its decimal.
    void keepsTheDecimalOfARootWithoutAFormula() {
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        QCOMPARE(AnswerWithWorker(worker, RelationCurve("x^5 - x - 1 > 0")),
                 QStringLiteral("x ∈ (≈ 1.167; +∞)"));
    }
};

QTEST_GUILESS_MAIN(ExactRelationTest)
#include "exact_relation_test.moc"
