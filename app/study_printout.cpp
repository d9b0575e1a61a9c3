// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/study_printout.h"

#include "app/standard_streams.h"
#include "files/graphs_file.h"
#include "study/relation_answer.h"
#include "study/study.h"
#include "study/typed_study.h"
#include "ui/cas_client.h"
#include "ui/dialogs.h"

// Prints a study of each curve of a graphs file, in the file's order. A first pass puts the
// requests for exact work to a CasClient, and the second prints only after all of them have been
// waited for. A file that cannot be read is reported and gives 1 before anything is printed.
int PrintStudies(const QString& graphs_file, char separator, std::FILE* out, Dialogs& dialogs) {
    const GraphsReading reading = ReadGraphsFile(graphs_file);
    if (!reading.message.isEmpty()) {
        dialogs.ShowError(reading.message.toStdString());
        return 1;
    }
    // The typed functions' exact studies first, each within the worker's limits.
    CasClient worker;
    for (const Curve& curve : reading.curves) {
        // A curve that yields neither kind of request is simply not asked about; it is still
        // printed below.
        if (const std::optional<ExactRequest> request = TypedStudyRequest(curve.source)) {
            worker.Ask(RequestText(*request));
        } else if (const std::optional<std::string> relation = RelationWorkingRequest(curve)) {
            worker.Ask(*relation);
        }
    }
    worker.WaitForAll();
    for (std::size_t i = 0; i < reading.curves.size(); ++i) {
        // Written before each curve but the first, so no blank line trails the output.
        Print(out, i > 0 ? "\n" : "");
        // An equation or an inequality is studied as it is solved.
        if (reading.curves[i].source.family == Family::Relation) {
            for (const std::string& line : RelationWorking(reading.curves[i], separator)) {
                Print(out, line + '\n');
            }
            continue;
        }
        Print(out, StudyText(StudyCurve(reading.curves[i], separator)));
    }
    std::fflush(out);
    return 0;
}
