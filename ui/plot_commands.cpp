// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_commands.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <algorithm>

#include "picture/plot_picture.h"
#include "study/study.h"
#include "study/trace_label.h"
#include "ui/control_placement.h"
#include "ui/curve_list_model.h"
#include "ui/decimal_separator_source.h"
#include "ui/dialogs.h"
#include "ui/file_dialogs.h"
#include "ui/main_window_layout.h"
#include "ui/plot_document.h"
#include "ui/recent_files.h"
#include "ui/trace_and_points.h"
#include "ui/view_options.h"
#include "ui/widgets/layer_view.h"
#include "ui/window_end_labels.h"
#include "vector_output/page_output.h"

namespace {

// Carries out the plot window's commands by joining the document, the dialogs and the controls. A
// command hands the work to the document or to a picture function, and a failure text that comes
// back goes to the error box. Opening and saving end in Open and SaveTo, which add a path to the
// recent files after it has worked. The window's title follows the document's FileChanged signal,
// so the commands do not set it themselves. Pictures take the curves and the overlays as they
// stand at the moment of the command.
constexpr char kGraphsFilter[] = "Графики Кривеллы (*.krivella)";
constexpr char kNoPrintModule[] = "Не удалось напечатать график: не загружается модуль печати.";

// The picture's kinds, and for PNG its size, as the export dialog offers them.
struct PictureFilter {
    const char* filter;
    // For PNG, the side in steps of 400 pixels, so 4 goes with 1600 × 1600.
    int scale;
};
constexpr PictureFilter kPictureFilters[] = {
    {"PNG 400 × 400 (*.png)", 1}, {"PNG 800 × 800 (*.png)", 2}, {"PNG 1600 × 1600 (*.png)", 4},
    {"SVG (*.svg)", 1},           {"PDF (*.pdf)", 1},
};
// What "Печать…" can add under the plot, as the print dialog offers it, and where each is
// remembered.
struct PrintChoice {
    const char* option;
    const char* text;
};
// The order counts: Print reads the answers back as choices[0] for the curve list and choices[1]
// for the study, and stores each one under the option at the same index.
constexpr PrintChoice kPrintChoices[] = {
    {"PrintCurveList", "Список графиков под рисунком"},
    {"PrintStudy", "Исследование выбранного графика"},
};
// Where the export's line width is remembered.
constexpr char kLineWidthOption[] = "PictureLineWidth";
// The picture on the clipboard: twice the window's size, sharp on a board or in a worksheet.
constexpr int kClipboardScale = 2;

}  // namespace

PlotCommands::PlotCommands(PlotDocument& document, const DecimalSeparatorSource& separator,
                           Dialogs& dialogs, FileDialogs& files, Controls controls, QObject* parent)
    : QObject(parent),
      document_(document),
      separator_(separator.Value()),
      dialogs_(dialogs),
      files_(&files),
      controls_(controls) {
    // The separator is held as a copy, so this connection is what brings a later change into the
    // printed studies.
    connect(&separator, &DecimalSeparatorSource::Changed, this,
            [this](char value) { separator_ = value; });
    connect(&document_, &PlotDocument::FileChanged, this, &PlotCommands::ShowTitle);
    connect(&document_, &PlotDocument::SessionNotKept, this,
            [this](const QString& message) { dialogs_.ShowError(message.toStdString()); });
    // The desktop's session ends: the curves are kept at once, before it ends the program.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this] { document_.KeepSession(); });
    // Whether a session was kept is looked at each time the menu opens.
    const auto look_for_session = [this] {
        // The lambda also runs inside the constructor and uses the found pointer directly, so the
        // action must already be a child of the window by then.
        Action("RestoreSessionAction")
            ->setEnabled(QFileInfo::exists(PlotDocument::SessionFilePath()));
    };
    connect(controls_.file_menu, &QMenu::aboutToShow, this, look_for_session);
    // The menu has not been opened yet, so this sets the state the action starts with.
    look_for_session();
}

// Looks the action up by its object name among all the window's descendants. An unknown name gives
// nullptr, and the callers here use the result at once, so the names must match the ones given
// where the actions are made.
QAction* PlotCommands::Action(const char* name) const {
    return controls_.window->findChild<QAction*>(QString::fromUtf8(name));
}

bool PlotCommands::Open(const QString& path) {
    // A failure returns before the recent files and the plot view are touched.
    if (const std::optional<QString> failure = document_.Open(path)) {
        dialogs_.ShowError(failure->toStdString());
        return false;
    }
    AddRecentFile(path);
    controls_.plot->Refresh();
    ReportCurveFault();
    return true;
}

void PlotCommands::New() {
    document_.New();
}

void PlotCommands::OpenChosen() {
    const QString path =
        files_->OpenName(controls_.window, Text("Открыть графики"), Text(kGraphsFilter));
    if (!path.isEmpty()) {
        Open(path);
    }
}

// A list that has no file yet goes through SaveAs, which asks for a name.
void PlotCommands::Save() {
    if (document_.FilePath().isEmpty()) {
        SaveAs();
    } else {
        SaveTo(document_.FilePath());
    }
}

void PlotCommands::SaveAs() {
    // A list with no file is offered a default name in the home folder, any other its present
    // path.
    const QString suggested = document_.FilePath().isEmpty()
                                  ? QDir::homePath() + Text("/Графики.krivella")
                                  : document_.FilePath();
    const QString path = files_->SaveName(controls_.window, Text("Сохранить графики"),
                                          Text(kGraphsFilter), suggested);
    if (!path.isEmpty()) {
        SaveTo(path);
    }
}

// Save and SaveAs both end here. The title needs no call: a successful document save emits
// FileChanged, which runs ShowTitle.
void PlotCommands::SaveTo(const QString& path) {
    if (const std::optional<QString> failure = document_.SaveAs(path)) {
        dialogs_.ShowError(failure->toStdString());
        return;
    }
    AddRecentFile(path);
}

// The file's name, marked while the plot differs from it, as desktop programs do.
void PlotCommands::ShowTitle() {
    const QString& path = document_.FilePath();
    if (path.isEmpty()) {
        controls_.window->setWindowTitle(Text(kWindowCaption));  // a new plot's, as at the start
        return;
    }
    // A changed file a.krivella reads "a.krivella* — " and then the program's caption; without
    // changes the star is left out.
    controls_.window->setWindowTitle(QFileInfo(path).fileName() +
                                     (document_.Modified() ? Text("*") : QString()) + Text(" — ") +
                                     Text(kWindowCaption));
}

void PlotCommands::RestoreLastSession() {
    RestoreSession(PlotDocument::SessionFilePath());
}

// The same steps as Open, except that the session's path is not added to the recent files.
void PlotCommands::RestoreSession(const QString& session) {
    if (const std::optional<QString> failure = document_.RestoreSession(session)) {
        dialogs_.ShowError(failure->toStdString());
        return;
    }
    controls_.plot->Refresh();
    ReportCurveFault();
}

// Once for the list just opened, never on a retrace; the list marks every such curve.
void PlotCommands::ReportCurveFault() {
    // Stops at the first fault: with faults in rows 2 and 5, the message is the one for row 2.
    for (int row = 0; row < controls_.model->rowCount(); ++row) {
        if (const std::optional<CurveFault> fault = controls_.model->Fault(row)) {
            ShowNoticeAndError(dialogs_, fault->notice, fault->error);
            return;
        }
    }
}

void PlotCommands::Export() {
    QStringList filters;
    for (const PictureFilter& entry : kPictureFilters) {
        filters << Text(entry.filter);
    }
    const QString& file = document_.FilePath();
    // Cuts nine characters, the length of ".krivella", without looking at them: "/a/b.krivella"
    // becomes "/a/b" and is offered as "/a/b.png". This relies on graphs files ending in that
    // extension.
    const QString base = file.isEmpty() ? QDir::homePath() + Text("/График")
                                        : file.chopped(int(qstrlen(kGraphsExtension)));
    QString chosen;
    // A remembered value outside the range is pulled into it, so 0 becomes 1. The dialog starts
    // from this variable and leaves the chosen width in it.
    int line_width = std::clamp(ReadViewNumber(Text(kLineWidthOption), 1), 1, kMostLineWidth);
    const QString path = files_->PictureName(controls_.window, Text("Экспорт рисунка"),
                                             filters.join(";;"), base + ".png", chosen, line_width);
    if (path.isEmpty()) {
        return;
    }
    // Stored after the check for an empty path, so a dialog left without a name does not change
    // the remembered width.
    WriteViewNumber(Text(kLineWidthOption), line_width);
    int scale = 1;
    // The dialog hands back the filter's text, which is matched to find the size. A text that
    // matches no entry leaves the scale at 1.
    for (const PictureFilter& entry : kPictureFilters) {
        if (chosen == Text(entry.filter)) {
            scale = entry.scale;
        }
    }
    // The name's suffix decides, not the filter: "a.svg" typed under the 1600 × 1600 PNG filter is
    // exported at scale 1.
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0) {
        scale = 1;  // only pixels have a size; a line is a line at any size
    }
    PictureOverlays overlays = controls_.points->ShownOverlays();
    overlays.line_width = line_width;
    // The page output is passed as a function, so the printing module is not asked for until the
    // export calls it.
    if (const std::optional<QString> failure = ExportPlot(
            path, [this] { return Pages(); }, document_.Curves(), scale, WindowEndLabels(),
            overlays)) {
        dialogs_.ShowError(failure->toStdString());
    }
}

void PlotCommands::Print() {
    const PageOutput* pages = Pages();
    if (!pages) {
        dialogs_.ShowError(kNoPrintModule);
        return;
    }
    std::vector<PageOutput::Choice> choices;
    // Each box starts as it was remembered from the last print.
    for (const PrintChoice& choice : kPrintChoices) {
        choices.push_back({Text(choice.text), ReadViewOption(Text(choice.option))});
    }
    const bool printed = pages->Print(
        controls_.window, Text(kWindowCaption), Text("Лист"), choices,
        [&](QPainter& painter, const QRectF& page) {
            // choices is captured by reference and read when the page is painted, so the page
            // follows the boxes as they stand then.
            PaintPrintedPlot(painter, page, document_.Curves(), controls_.points->ShownOverlays(),
                             PrintedExtrasFor(choices[0].on, choices[1].on));
        });
    // The boxes are remembered after a print that went through; otherwise the earlier settings
    // stay.
    if (printed) {
        for (std::size_t i = 0; i < choices.size(); ++i) {
            WriteViewOption(Text(kPrintChoices[i].option), choices[i].on);
        }
    }
}

PrintedExtras PlotCommands::PrintedExtrasFor(bool curve_list, bool study) const {
    PrintedExtras extras{.curve_list = curve_list, .study = std::nullopt, .separator = separator_};
    // With no current row this is -1, and the check below then leaves the study out even when its
    // box is ticked.
    const int row = controls_.list->currentIndex().row();
    const std::vector<Curve>& curves = document_.Curves();
    if (study && row >= 0 && std::size_t(row) < curves.size()) {
        extras.study = StudyCurve(curves[std::size_t(row)], separator_);
        // The letters of the points the printed plot marks, as the study dialog lists them.
        const PlotPoints* points = controls_.points->LetteredPoints();
        // The lettered points keep a curve list of their own, which may be missing or shorter than
        // the document's, so the row is checked against it separately.
        if (points && std::size_t(row) < points->curves().size()) {
            const std::vector<StudyLine> lettered = PlotPointLines(*points, std::size_t(row));
            extras.study->lines.insert(extras.study->lines.end(), lettered.begin(), lettered.end());
        }
    }
    return extras;
}

// An output set through SetPageOutput goes before the module. The result can be null, which Print
// checks.
const PageOutput* PlotCommands::Pages() {
    return test_pages_ ? test_pages_ : print_module_.Get<PageOutput>();
}

void PlotCommands::CopyPicture() {
    const QImage picture = PlotImage(document_.Curves(), kClipboardScale, WindowEndLabels(),
                                     controls_.points->ShownOverlays());
    // The picture goes out in two forms, as an image and as ready PNG bytes, for programs that ask
    // for image/png by name.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), png);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void PlotCommands::Undo() {
    document_.Undo();
}

void PlotCommands::Redo() {
    document_.Redo();
}

void PlotCommands::ShowUndoState() {
    Action("UndoAction")->setEnabled(document_.CanUndo());
    Action("RedoAction")->setEnabled(document_.CanRedo());
}
