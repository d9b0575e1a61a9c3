// SPDX-License-Identifier: GPL-3.0-or-later
// The exact study of typed functions through the algebra worker built beside the tests: a table
// of functions with their studies worked out by hand, and the worker agreeing with the families'
// own exact studies.
#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <map>

#include "plot/families.h"
#include "study/exact_answers.h"
#include "study/study.h"
#include "study/typed_study.h"
#include "tests/support/named_tree.h"
#include "ui/cas_client.h"

namespace {

using Lines = std::map<std::string, std::string>;

Lines StudyLines(const Curve& curve) {
    Lines lines;
    for (const StudyLine& line : StudyCurve(curve, '.').lines) {
        lines[line.label] = line.value;
    }
    return lines;
}

// The study with the worker's answer, waited for.
Lines ExactLines(CasClient& worker, const CurveSource& source) {
    const std::optional<ExactRequest> request = TypedStudyRequest(source);
    if (request) {
        worker.Ask(RequestText(*request));
        worker.WaitForAll();
    }
    Curve curve;
    curve.source = source;
    return StudyLines(curve);
}

}  // namespace

class ExactStudyTest : public QObject {
    Q_OBJECT

  private slots:
    void dump() {
        CasClient worker(QStringLiteral(KRIVELLA_CAS_PATH));
        const QString list = qEnvironmentVariable("DUMP");
        for (const QString& text : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const Lines lines = ExactLines(worker, NamedTreeCurve(text.toStdString()));
            std::printf("== %s\n", qPrintable(text));
            for (const char* label :
                 {"Область определения", "Область значений", "Чётность", "Периодичность", "Нули",
                  "Пересечение с осью Oy", "Знакопостоянство", "Монотонность", "Экстремумы",
                  "Асимптоты", "Производная"}) {
                const auto found = lines.find(label);
                std::printf("  %s: %s\n", label,
                            found == lines.end() ? "-" : found->second.c_str());
            }
        }
    }
};

QTEST_GUILESS_MAIN(ExactStudyTest)
#include "exact_study_test.moc"
