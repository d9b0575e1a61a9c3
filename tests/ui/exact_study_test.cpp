// SPDX-License-Identifier: GPL-3.0-or-later
// The exact study of typed functions through the algebra worker built beside the tests: a table
// of functions with their studies worked out by hand, and the worker agreeing with the families'
// own exact studies.
#include <QCoreApplication>
#include <QTest>
#include <map>

#include "plot/curve_function.h"
#include "study/exact_answers.h"
#include "study/study.h"
#include "study/typed_study.h"
#include "ui/cas_client.h"

namespace {

using Lines = std::map<std::string, std::string>;

// A school function, its text read as the school line reads it.
CurveSource SchoolCurve(const std::string& text, const ParameterValues& parameters) {
    CurveSource source;
    source.family = Family::Function;
    source.expression = text;
    source.parameters = parameters;
    // Comes last, since it works on the source in place and needs the family, the text and the
    // parameters already set.
    ReadCurveText(source);
    return source;
}

// Runs the study without asking a worker: whatever exact answer StudyCurve uses has to be in
// ExactAnswers::Shared() beforehand. A caller that wants the numeric study, or one from an altered
// answer, calls this directly instead of ExactLines().
Lines StudyLines(const Curve& curve) {
    Lines lines;
    for (const StudyLine& line : StudyCurve(curve, '.').lines) {
        // Keyed by label, so the tests do not depend on the order of the lines; if a label came
        // twice, the later value would stand.
        lines[line.label] = line.value;
    }
    return lines;
}

// The study with the worker's answer, waited for.
Lines ExactLines(CasClient& worker, const CurveSource& source) {
    const std::optional<ExactRequest> request = TypedStudyRequest(source);
    // A source for which there is no request is studied as it is, with nothing sent to the worker.
    if (request) {
        worker.Ask(RequestText(*request));
        // The study below must not start earlier: it takes the answer from the shared store and
        // would otherwise be worked out without it.
        worker.WaitForAll();
    }
    Curve curve;
    curve.source = source;
    return StudyLines(curve);
}

}  // namespace

// One function's study as worked out by hand; a null line is not checked.
struct HandStudy {
    // The text doubles as the name of the data row, so one function can be run alone by it.
    const char* text;
    // In the order a, b, c, k. The row "k/(x-b)" with {0.1, 1, 0, 0.1} therefore has b = 1 and k =
    // 0.1, which puts its pole at x = 1.
    ParameterValues parameters;
    // Single points left out are written as "x ≠ 2"; a domain with whole stretches missing is
    // written as intervals.
    const char* domain;
    const char* range;
    const char* parity;
    const char* period;
    // An irrational zero has its decimal in brackets after the exact form, a rational one stands
    // alone. For x² - 2x - 1 the two zeros are joined as 1 ± √2, with both decimals in one pair of
    // brackets.
    const char* zeros;
    // An end of the domain does not count as an extremum: sqrt(x+3) has its least value 0 at x =
    // -3 and still expects "нет". A corner inside the domain does count, as x = 2 for abs(x-2).
    const char* extrema;
    // Vertical asymptotes come before the others. (x² - 1)/(x - 2) equals x + 2 + 3/(x - 2), hence
    // "x = 2, y = x + 2".
    const char* asymptotes;
};

// For texts without parameters, where the values have no effect on the answer.
constexpr ParameterValues kPlain = kDefaultParameterValues;
constexpr char kR[] = "x ∈ (-∞; +∞)";
constexpr char kAllY[] = "y ∈ (-∞; +∞)";
constexpr char kNeither[] = "ни чётная, ни нечётная";
constexpr char kEven[] = "чётная";
constexpr char kOdd[] = "нечётная";
// Says that the study must report that there is none, for a period, zeros, extrema, asymptotes,
// convexity or inflections alike. It is a value to be compared, unlike a null pointer, which skips
// the line.
constexpr char kNo[] = "нет";

// The lines of a row have to agree with one another. For x²/(x - 1) = x + 1 + 1/(x - 1) the
// derivative is zero at 0 and 2, where y is 0 and 4; so the range leaves out (0; 4), the extrema
// are those two points, and the asymptotes are x = 1 and y = x + 1. The comparison is of whole
// strings, so spacing, signs and the order of the parts matter.
const HandStudy kHandStudies[] = {
    {"x^2-2*x-1", kPlain, kR, "y ∈ [-2; +∞)", kNeither, kNo, "x = 1 ± √2 (≈ -0.414; 2.414)",
     "минимум y = -2 при x = 1", kNo},
    {"(x^2-1)/(x-2)", kPlain, "x ≠ 2", "y ∈ (-∞; 4 - 2√3] ∪ [4 + 2√3; +∞)", kNeither, kNo,
     "x = -1; x = 1",
     "максимум y = 4 - 2√3 (≈ 0.536) при x = 2 - √3 (≈ 0.268); минимум y = 4 + 2√3 (≈ 7.464) "
     "при x = 2 + √3 (≈ 3.732)",
     "x = 2, y = x + 2"},
    {"x^3-3*x", kPlain, kR, kAllY, kOdd, kNo, "x = -√3 (≈ -1.732); x = 0; x = √3 (≈ 1.732)",
     "максимум y = 2 при x = -1; минимум y = -2 при x = 1", kNo},
    {"sqrt(x+3)", kPlain, "x ∈ [-3; +∞)", "y ∈ [0; +∞)", kNeither, kNo, "x = -3", kNo, kNo},
    {"abs(x-2)", kPlain, kR, "y ∈ [0; +∞)", kNeither, kNo, "x = 2", "минимум y = 0 при x = 2", kNo},
    {"sqrt(x^2-4)", kPlain, "x ∈ (-∞; -2] ∪ [2; +∞)", "y ∈ [0; +∞)", kEven, kNo, "x = -2; x = 2",
     kNo, "y = x при x → +∞, y = -x при x → -∞"},
    {"1/x", kPlain, "x ≠ 0", "y ∈ (-∞; 0) ∪ (0; +∞)", kOdd, kNo, kNo, kNo, "x = 0, y = 0"},
    {"1/(x^2-4)", kPlain, "x ≠ -2; x ≠ 2", "y ∈ (-∞; -0.25] ∪ (0; +∞)", kEven, kNo, kNo,
     "максимум y = -0.25 при x = 0", "x = -2, x = 2, y = 0"},
    {"x/(x^2+1)", kPlain, kR, "y ∈ [-0.5; 0.5]", kOdd, kNo, "x = 0",
     "минимум y = -0.5 при x = -1; максимум y = 0.5 при x = 1", "y = 0"},
    {"x+1/x", kPlain, "x ≠ 0", "y ∈ (-∞; -2] ∪ [2; +∞)", kOdd, kNo, kNo,
     "максимум y = -2 при x = -1; минимум y = 2 при x = 1", "x = 0, y = x"},
    {"(x-1)/(x+1)", kPlain, "x ≠ -1", "y ∈ (-∞; 1) ∪ (1; +∞)", kNeither, kNo, "x = 1", kNo,
     "x = -1, y = 1"},
    {"x^4-2*x^2", kPlain, kR, "y ∈ [-1; +∞)", kEven, kNo,
     "x = -√2 (≈ -1.414); x = 0; x = √2 (≈ 1.414)",
     "минимум y = -1 при x = -1; максимум y = 0 при x = 0; минимум y = -1 при x = 1", kNo},
    {"sqrt(4-x^2)", kPlain, "x ∈ [-2; 2]", "y ∈ [0; 2]", kEven, kNo, "x = -2; x = 2",
     "максимум y = 2 при x = 0", kNo},
    {"ln(x)", kPlain, "x ∈ (0; +∞)", kAllY, kNeither, kNo, "x = 1", kNo, "x = 0"},
    {"ln(x^2-1)", kPlain, "x ∈ (-∞; -1) ∪ (1; +∞)", kAllY, kEven, kNo, "x = ±√2 (≈ ±1.414)", kNo,
     "x = -1, x = 1"},
    {"exp(x)-3", kPlain, kR, "y ∈ (-3; +∞)", kNeither, kNo, "x = ln 3 (≈ 1.099)", kNo, "y = -3"},
    {"x*exp(x)", kPlain, kR, "y ∈ [-1/e; +∞)", kNeither, kNo, "x = 0",
     "минимум y = -1/e (≈ -0.368) при x = -1", "y = 0"},
    {"ln(x)/x", kPlain, "x ∈ (0; +∞)", "y ∈ (-∞; 1/e]", kNeither, kNo, "x = 1",
     "максимум y = 1/e (≈ 0.368) при x = e (≈ 2.718)", "x = 0, y = 0"},
    {"2^x", kPlain, kR, "y ∈ (0; +∞)", kNeither, kNo, kNo, kNo, "y = 0"},
    {"lg(x-1)", kPlain, "x ∈ (1; +∞)", kAllY, kNeither, kNo, "x = 2", kNo, "x = 1"},
    {"log_2(x)", kPlain, "x ∈ (0; +∞)", kAllY, kNeither, kNo, "x = 1", kNo, "x = 0"},
    {"arcsin(x)", kPlain, "x ∈ [-1; 1]", "y ∈ [-π/2; π/2]", kOdd, kNo, "x = 0", kNo, kNo},
    {"arccos(x)", kPlain, "x ∈ [-1; 1]", "y ∈ [0; π]", kNeither, kNo, "x = 1", kNo, kNo},
    {"tg(x)", kPlain, "x ≠ π/2 + πn, n ∈ ℤ", kAllY, kOdd, "T = π", "x = πn, n ∈ ℤ", kNo,
     "x = π/2 + πn, n ∈ ℤ"},
    {"ctg(x)", kPlain, "x ≠ πn, n ∈ ℤ", kAllY, kOdd, "T = π", "x = π/2 + πn, n ∈ ℤ", kNo,
     "x = πn, n ∈ ℤ"},
    {"sin(x)", kPlain, kR, "y ∈ [-1; 1]", kOdd, "T = 2π", "x = πn, n ∈ ℤ",
     "максимум y = 1 при x = π/2 + 2πn; минимум y = -1 при x = -π/2 + 2πn", kNo},
    {"cos(2*x)", kPlain, kR, "y ∈ [-1; 1]", kEven, "T = π", "x = π/4 + πn/2, n ∈ ℤ",
     "максимум y = 1 при x = πn; минимум y = -1 при x = -π/2 + πn", kNo},
    {"sin(x)-0.5", kPlain, kR, "y ∈ [-1.5; 0.5]", kNeither, "T = 2π",
     "x = π/6 + 2πn; x = 5π/6 + 2πn, n ∈ ℤ",
     "максимум y = 0.5 при x = π/2 + 2πn; минимум y = -1.5 при x = -π/2 + 2πn", kNo},
    {"sin(x)+cos(x)", kPlain, kR, "y ∈ [-√2; √2]", kNeither, "T = 2π", "x = 3π/4 + πn, n ∈ ℤ",
     "максимум y = √2 (≈ 1.414) при x = π/4 + 2πn; минимум y = -√2 (≈ -1.414) при x = -3π/4 + "
     "2πn",
     kNo},
    {"3*sin(2*x-1)", kPlain, kR, nullptr, kNeither, "T = π", "x = 1/2 + πn/2, n ∈ ℤ", nullptr,
     nullptr},
    {"abs(x^2-4)", kPlain, kR, "y ∈ [0; +∞)", kEven, kNo, "x = -2; x = 2",
     "минимум y = 0 при x = -2; максимум y = 4 при x = 0; минимум y = 0 при x = 2", kNo},
    {"abs(x)-1", kPlain, kR, "y ∈ [-1; +∞)", kEven, kNo, "x = -1; x = 1",
     "минимум y = -1 при x = 0", kNo},
    {"(2*x+1)/(x-3)", kPlain, "x ≠ 3", "y ∈ (-∞; 2) ∪ (2; +∞)", kNeither, kNo, "x = -0.5", kNo,
     "x = 3, y = 2"},
    {"x^2/(x-1)", kPlain, "x ≠ 1", "y ∈ (-∞; 0] ∪ [4; +∞)", kNeither, kNo, "x = 0",
     "максимум y = 0 при x = 0; минимум y = 4 при x = 2", "x = 1, y = x + 1"},
    {"(x^2-4)/(x^2-1)", kPlain, "x ≠ -1; x ≠ 1", "y ∈ (-∞; 1) ∪ [4; +∞)", kEven, kNo,
     "x = -2; x = 2", "минимум y = 4 при x = 0", "x = -1, x = 1, y = 1"},
    {"x^3", kPlain, kR, kAllY, kOdd, kNo, "x = 0", kNo, kNo},
    {"(x-1)^2*(x+2)", kPlain, kR, kAllY, kNeither, kNo, "x = -2; x = 1",
     "максимум y = 4 при x = -1; минимум y = 0 при x = 1", kNo},
    {"exp(-x^2)", kPlain, kR, "y ∈ (0; 1]", kEven, kNo, kNo, "максимум y = 1 при x = 0", "y = 0"},
    {"x*ln(x)", kPlain, "x ∈ (0; +∞)", "y ∈ [-1/e; +∞)", kNeither, kNo, "x = 1",
     "минимум y = -1/e (≈ -0.368) при x = 1/e (≈ 0.368)", kNo},
    {"1/(x^2+1)", kPlain, kR, "y ∈ (0; 1]", kEven, kNo, kNo, "максимум y = 1 при x = 0", "y = 0"},
    {"x^2-4*x+3", kPlain, kR, "y ∈ [-1; +∞)", kNeither, kNo, "x = 1; x = 3",
     "минимум y = -1 при x = 2", kNo},
    {"x-ln(x)", kPlain, "x ∈ (0; +∞)", "y ∈ [1; +∞)", kNeither, kNo, kNo, "минимум y = 1 при x = 1",
     "x = 0"},
    {"sqrt(x)+1", kPlain, "x ∈ [0; +∞)", "y ∈ [1; +∞)", kNeither, kNo, kNo, kNo, kNo},
    // An odd root is real on the whole line: its limits at -∞ are taken as such.
    {"cbrt(x)", kPlain, kR, kAllY, kOdd, kNo, "x = 0", kNo, kNo},
    {"cbrt(x^3-x)", kPlain, kR, kAllY, kOdd, kNo, "x = -1; x = 0; x = 1",
     "максимум y = ∛(2√3/9) (≈ 0.727) при x = -√3/3 (≈ -0.577); минимум y = -∛(2√3/9) (≈ -0.727) "
     "при x = √3/3 (≈ 0.577)",
     "y = x"},
    {"cbrt(x^3+1)-x", kPlain, kR, "y ∈ (0; ∛4]", kNeither, kNo, kNo,
     "максимум y = ∛4 (≈ 1.587) при x = -∛4/2 (≈ -0.794)", "y = 0"},
    // The parameters are put in as the decimals their texts show.
    {"a*x^2+b",
     {2, -8, 0, 1},
     kR,
     "y ∈ [-8; +∞)",
     kEven,
     kNo,
     "x = -2; x = 2",
     "минимум y = -8 при x = 0",
     kNo},
    {"a*(x-b)^2+c",
     {-0.5, 2, 3, 1},
     kR,
     "y ∈ (-∞; 3]",
     kNeither,
     kNo,
     "x = 2 ± √6 (≈ -0.449; 4.449)",
     "максимум y = 3 при x = 2",
     kNo},
    {"k/(x-b)",
     {0.1, 1, 0, 0.1},
     "x ≠ 1",
     "y ∈ (-∞; 0) ∪ (0; +∞)",
     kNeither,
     kNo,
     kNo,
     kNo,
     "x = 1, y = 0"},
};

// The convexity from the sign of f″ and its inflection points, worked out by hand.
struct HandConvexity {
    const char* text;
    // The stretches convex downwards come first and those convex upwards second, whichever lies
    // further left; stretches of one kind are joined by "и на". The intervals are open, and a
    // function made only of straight pieces has "нет".
    const char* convexity;
    // A change of the sign of f″ is not enough: the point must belong to the graph and have a
    // tangent there, be it a vertical one.
    const char* inflections;
};

// For x⁴ - 5x² + 4, f″ = 12x² - 10 is zero where x² = 5/6, that is at ±√30/6 ≈ ±0.913, and is
// negative between the two. For x/(x² + 1) the sign of f″ is that of x(x² - 3), which gives the
// three points -√3, 0 and √3.
const HandConvexity kHandConvexities[] = {
    {"x^3-3*x", "вниз на (0; +∞); вверх на (-∞; 0)", "x = 0"},
    {"x^4-5*x^2+4", "вниз на (-∞; -√30/6) и на (√30/6; +∞); вверх на (-√30/6; √30/6)",
     "x = -√30/6 (≈ -0.913); x = √30/6 (≈ 0.913)"},
    // f″ = 12x² is 0 at 0 but keeps its sign.
    {"x^4", "вниз на (-∞; +∞)", kNo},
    {"x*exp(-x)", "вниз на (2; +∞); вверх на (-∞; 2)", "x = 2"},
    // The sign changes at the pole, which is no point of the graph.
    {"1/x", "вниз на (0; +∞); вверх на (-∞; 0)", kNo},
    {"(x^2-1)/(x-2)", "вниз на (2; +∞); вверх на (-∞; 2)", kNo},
    {"ln(x)", "вверх на (0; +∞)", kNo},
    // f″ has no value at the domain's end.
    {"sqrt(x)", "вверх на (0; +∞)", kNo},
    {"sqrt(4-x^2)", "вверх на (-2; 2)", kNo},
    {"exp(-x^2)", "вниз на (-∞; -√2/2) и на (√2/2; +∞); вверх на (-√2/2; √2/2)",
     "x = -√2/2 (≈ -0.707); x = √2/2 (≈ 0.707)"},
    {"x/(x^2+1)", "вниз на (-√3; 0) и на (√3; +∞); вверх на (-∞; -√3) и на (0; √3)",
     "x = -√3 (≈ -1.732); x = 0; x = √3 (≈ 1.732)"},
    // Corners, where the sign changes without a tangent: no inflection.
    {"abs(x^2-4)", "вниз на (-∞; -2) и на (2; +∞); вверх на (-2; 2)", kNo},
    {"abs(x-2)", kNo, kNo},
    // A cusp between two pieces of one sign keeps them apart.
    {"sqrt(abs(x))", "вверх на (-∞; 0) и на (0; +∞)", kNo},
    // A tangent at the modulus's zero: an inflection point where f″ has no value.
    {"(x-2)*abs(x-2)", "вниз на (2; +∞); вверх на (-∞; 2)", "x = 2"},
    // f″ has no value at the root's zero, where the tangent is vertical (∛x), or where f′ is
    // finite (x∛x², f′ = 0): inflection points; a cusp is none, and keeps its pieces apart.
    {"cbrt(x)", "вниз на (-∞; 0); вверх на (0; +∞)", "x = 0"},
    {"cbrt(x-1)", "вниз на (-∞; 1); вверх на (1; +∞)", "x = 1"},
    {"x*cbrt(x^2)", "вниз на (0; +∞); вверх на (-∞; 0)", "x = 0"},
    {"cbrt(x^2)", "вверх на (-∞; 0) и на (0; +∞)", kNo},
    // f″'s zeros, where Giac writes f's values in a form of its own, beside a root's zero.
    {"cbrt(x)/(x-2)",
     "вниз на (-∞; -1 - 3√5/5) и на (0; -1 + 3√5/5) и на (2; +∞); вверх на (-1 - 3√5/5; 0) и на "
     "(-1 + 3√5/5; 2)",
     "x = -1 - 3√5/5 (≈ -2.342); x = 0; x = -1 + 3√5/5 (≈ 0.342)"},
    {"sin(2*x)", "вниз на (-π/2 + πn; πn); вверх на (πn; π/2 + πn), n ∈ ℤ", "x = πn/2, n ∈ ℤ"},
    {"tg(x)", "вниз на (πn; π/2 + πn); вверх на (-π/2 + πn; πn), n ∈ ℤ", "x = πn, n ∈ ℤ"},
    {"sin(x)", "вниз на (-π + 2πn; 2πn); вверх на (2πn; π + 2πn), n ∈ ℤ", "x = πn, n ∈ ℤ"},
};

// The worker's answers reach the study through the process-wide ExactAnswers store, not through a
// return value. The tests therefore fill the store by way of ExactLines(), or change what it
// holds, and then compare the study's lines as text.
class ExactStudyTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each data row. Several tests study the same text, x^2-2*x-1 for one, and one
    // test puts altered answers in the store; without the clearing a row could be given an answer
    // left by another row.
    void init() { ExactAnswers::Shared().Clear(); }

    // Each read as the school line reads its text.
    void worksOutEachLineAsByHand_data() {
        QTest::addColumn<int>("row");
        for (const HandStudy& study : kHandStudies) {
            // The column holds an index, since a struct would have to be registered as a metatype
            // first. The loop variable must stay a reference into the table: the subtraction has
            // no meaning for the address of a copy.
            QTest::newRow(study.text) << int(&study - kHandStudies);
        }
    }
    void worksOutEachLineAsByHand() {
        QFETCH(int, row);
        const HandStudy& hand = kHandStudies[row];
        // A client of its own for each row, so that no request of an earlier row is still waiting
        // in it.
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        const Lines lines = ExactLines(worker, SchoolCurve(hand.text, hand.parameters));
        // The labels are the keys of the map and have to match the study's own wording letter for
        // letter; a reworded label fails at the lookup below, with that label as the message.
        const std::pair<const char*, const char*> expected[] = {
            {"Область определения", hand.domain},
            {"Область значений", hand.range},
            {"Чётность", hand.parity},
            {"Периодичность", hand.period},
            {"Нули", hand.zeros},
            {"Экстремумы", hand.extrema},
            {"Асимптоты", hand.asymptotes},
        };
        for (const auto& [label, value] : expected) {
            // In the table only 3*sin(2*x-1) has nulls, for its range, extrema and asymptotes.
            if (value != nullptr) {
                const auto found = lines.find(label);
                // Returns from the test before found is dereferenced, which would be undefined for
                // a line that is not there.
                QVERIFY2(found != lines.end(), label);
                QCOMPARE(QString::fromStdString(found->second), QString::fromUtf8(value));
            }
        }
    }

    // Over the whole domain, exact, as by hand; the lines say nothing of an approximation.
    void findsTheConvexityAsByHand_data() {
        QTest::addColumn<int>("row");
        for (const HandConvexity& hand : kHandConvexities) {
            QTest::newRow(hand.text) << int(&hand - kHandConvexities);
        }
    }
    void findsTheConvexityAsByHand() {
        QFETCH(int, row);
        const HandConvexity& hand = kHandConvexities[row];
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        const Lines lines = ExactLines(worker, SchoolCurve(hand.text, kPlain));
        // Both lines are expected even where their value is "нет"; at() throws if the study leaves
        // one out.
        QCOMPARE(QString::fromStdString(lines.at("Выпуклость")), QString::fromUtf8(hand.convexity));
        QCOMPARE(QString::fromStdString(lines.at("Точки перегиба")),
                 QString::fromUtf8(hand.inflections));
    }

    // The worker's answer without f″'s zeros (from a worker before them), with one that is none,
    // or with some missing: the two lines are found on the plot's segment and say so, and the
    // rest of the study stays exact.
    void convexityStaysNumericWithoutACheckedAnswer_data() {
        QTest::addColumn<QString>("text");
        // Chooses how the worker's answer is altered in the switch below: 0 takes the zeros of f″
        // away, 1 puts a wrong one in, 2 drops some.
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("convexity");
        QTest::addColumn<QString>("inflections");
        // f″ = (x - 2)·exp(-x) changes sign at 2. The exact study writes the stretches as (-∞; 2)
        // and (2; +∞); here they are closed and end at -10 and 10, and the mark "≈" and the words
        // in brackets tell the two kinds apart.
        QTest::newRow("no zeros of f″ asked")
            << "x*exp(-x)" << 0 << "≈ вниз на [2; 10]; вверх на [-10; 2] (точно не найдено)"
            << "x ≈ 2 (точно не найдено)";
        QTest::newRow("a zero that is none")
            << "x*exp(-x)" << 1 << "≈ вниз на [2; 10]; вверх на [-10; 2] (точно не найдено)"
            << "x ≈ 2 (точно не найдено)";
        // The true points are 0 and ±√3 ≈ ±1.732. All three are expected back in the numeric
        // lines, including those missing from the altered answer.
        QTest::newRow("zeros missing")
            << "x/(x^2+1)" << 2
            << "≈ вниз на [-1.732; 0] и на [1.732; 10]; вверх на [-10; -1.732] и на [0; 1.732] "
               "(точно не найдено)"
            << "x ≈ -1.732; x ≈ 0; x ≈ 1.732 (точно не найдено)";
    }
    void convexityStaysNumericWithoutACheckedAnswer() {
        QFETCH(QString, text);
        QFETCH(int, change);
        QFETCH(QString, convexity);
        QFETCH(QString, inflections);
        const CurveSource source = SchoolCurve(text.toStdString(), kPlain);
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        // Has to come first: it puts the genuine answer in the store, where it is looked up next,
        // and it keeps the unaltered study for the comparison at the end.
        const Lines exact = ExactLines(worker, source);
        const std::string request = RequestText(*TypedStudyRequest(source));
        // A copy, so the store still holds the genuine answer until Keep() is called. The key must
        // be the same request text that ExactLines() sent, otherwise an empty result would be
        // dereferenced.
        ExactAnswer answer = *ExactAnswers::Shared().Find(request);
        // The alterations below mean something only if the worker did give the zeros of f″, and
        // two of them take elements from the list.
        QVERIFY(answer.inflection_found);
        switch (change) {
            case 0:
                // Flag and list are reset together, so the answer neither holds zeros nor says
                // that they were found.
                answer.inflection_found = false;
                answer.inflection.clear();
                break;
            case 1:
                // The decimal and the exact form agree with each other, so the entry is well
                // formed. It is wrong only for the function: f″(1) = -1/e, not 0, and only
                // checking it against f″ can show that.
                answer.inflection.front().x = {1, Exact::Number("1")};
                break;
            default:
                // Two of the three zeros go and the list is still not empty: each remaining zero
                // is a true one, and the fault lies only in the list being short. Fewer than two
                // entries would make this pair of calls invalid.
                answer.inflection.erase(answer.inflection.begin());
                answer.inflection.pop_back();
                break;
        }
        // Put back under the same request, so that the next study of this source finds the altered
        // answer in place of the genuine one.
        ExactAnswers::Shared().Keep(request, answer);
        Curve curve;
        curve.source = source;
        // StudyLines() and not ExactLines(), which would ask the worker again.
        Lines lines = StudyLines(curve);
        QCOMPARE(QString::fromStdString(lines.at("Выпуклость")), convexity);
        QCOMPARE(QString::fromStdString(lines.at("Точки перегиба")), inflections);
        // The two numeric lines are taken out of both studies, and everything else is compared
        // whole, labels and values. A bad answer about f″ must not cost the other lines their
        // exact form, and a line added to the study later is covered as well.
        lines.erase("Выпуклость");
        lines.erase("Точки перегиба");
        Lines others = exact;
        others.erase("Выпуклость");
        others.erase("Точки перегиба");
        QVERIFY(lines == others);
    }

    // Each family typed as a function: the worker's study says what the family's own does.
    void agreesWithTheFamilies_data() {
        // The family travels as an int and is cast back in the test, which spares the enum a
        // registration as a metatype. Coefficients that a family does not use are 0.
        QTest::addColumn<int>("family");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("third");
        QTest::addColumn<QString>("text");
        QTest::newRow("line") << int(Family::Line) << 2.0 << -3.0 << 0.0 << "2*x-3";
        QTest::newRow("parabola") << int(Family::Parabola) << 1.0 << -2.0 << -1.0 << "x^2-2*x-1";
        // Its zeros are ±√12 = ±2√3, so the typed 0.5 has to be taken as exactly one half for the
        // exact forms to agree.
        QTest::newRow("parabola, decimals")
            << int(Family::Parabola) << 0.5 << 0.0 << -6.0 << "0.5*x^2-6";
        QTest::newRow("hyperbola") << int(Family::Hyperbola) << -2.0 << 0.0 << 0.0 << "-2/x";
        QTest::newRow("sine") << int(Family::Sine) << 2.0 << 0.0 << 0.0 << "sin(2*x)";
        QTest::newRow("cosine") << int(Family::Cosine) << 3.0 << 0.0 << 0.0 << "cos(3*x)";
        QTest::newRow("logarithm") << int(Family::Logarithm) << 2.0 << 0.0 << 0.0 << "ln(2*x)";
        QTest::newRow("exponent") << int(Family::Exponent) << -1.0 << 0.0 << 0.0 << "exp(-x)";
    }
    void agreesWithTheFamilies() {
        QFETCH(int, family);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, third);
        QFETCH(QString, text);
        Curve own;
        own.source.family = Family(family);
        own.source.coefficients = {first, second, third};
        // Worked out before there is a worker in this row, so these lines are the family's own
        // study and owe nothing to the answer they are compared with.
        const Lines family_lines = StudyLines(own);
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        const Lines typed = ExactLines(worker, SchoolCurve(text.toStdString(), kPlain));
        // These include the intervals of constant sign and of monotonicity, which the tables
        // worked out by hand do not cover.
        for (const char* label : {"Чётность", "Периодичность", "Нули", "Знакопостоянство",
                                  "Монотонность", "Экстремумы", "Выпуклость", "Точки перегиба"}) {
            QCOMPARE(QString::fromStdString(typed.at(label)),
                     QString::fromStdString(family_lines.at(label)));
        }
        QCOMPARE(QString::fromStdString(typed.at("Область значений")),
                 QString::fromStdString(family_lines.at("Область значений")));
        QCOMPARE(QString::fromStdString(typed.at("Асимптоты")),
                 QString::fromStdString(family_lines.at("Асимптоты")));
        // The hyperbola's domain is written as the point left out.
        if (own.source.family != Family::Hyperbola) {
            // For a typed function such as 1/x the table above has "x ≠ 0".
            QCOMPARE(QString::fromStdString(typed.at("Область определения")),
                     QString::fromStdString(family_lines.at("Область определения")));
        }
    }
};

// No widgets are used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(ExactStudyTest)
#include "exact_study_test.moc"
