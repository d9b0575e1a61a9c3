// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curve_list_model.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <algorithm>

#include "plot/curve_formula.h"
#include "plot/derivative_rows.h"
#include "study/exact_answers.h"
#include "study/relation_answer.h"
#include "ui/cas_client.h"
#include "ui/decimal_separator_source.h"
#include "ui/qt_dialogs.h"

namespace {

// Serves the plot's curves to a list view, keeping what is costly to work out (faults, relations'
// answers, icons) in caches that the const data method fills on demand. Curves and frame are held
// by reference, so the view learns of a change only through Reload or RowChanged. A relation's row
// first gets the answer worked out on the spot, and a worker, if set, is asked for the exact one;
// when that arrives, the kept answers are dropped and the rows shown again.
constexpr int kSwatchSide = 12;

QIcon Swatch(Rgb rgb) {
    QPixmap pixmap(kSwatchSide, kSwatchSide);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the rectangle's right and bottom, so a side of
    // 11 fills the 12 pixels without being cut off.
    painter.drawRect(0, 0, kSwatchSide - 1, kSwatchSide - 1);
    return QIcon(pixmap);
}

// As the fault's box shows it.
QString FaultText(const CurveFault& fault) {
    return fault.notice.empty() ? ErrorReportText(fault.error)
                                : QString::fromStdString(fault.notice);
}

}  // namespace

CurveListModel::CurveListModel(const std::vector<Curve>& curves, const PlotFrame& frame,
                               const DecimalSeparatorSource& separator, QObject* parent)
    : QAbstractListModel(parent), curves_(curves), frame_(frame), separator_(separator.Value()) {
    connect(&separator, &DecimalSeparatorSource::Changed, this, [this](char value) {
        separator_ = value;
        // With no rows, index(-1) would be invalid and the signal's range meaningless.
        if (rowCount() > 0) {
            emit dataChanged(index(0), index(rowCount() - 1));
        }
    });
}

void CurveListModel::SetWorker(CasClient* worker) {
    worker_ = worker;
    // What an earlier worker was asked is forgotten, so that AskExact does not withdraw it from
    // the new one.
    asked_.clear();
    connect(worker_, &CasClient::Answered, this, &CurveListModel::ExactAnswered);
}

void CurveListModel::AskExact(const Curve& curve) const {
    const std::optional<std::string> request = RelationAnswerRequest(curve);
    // Without a worker, for a curve that has no request, or with the exact answer already kept,
    // there is nothing to ask.
    if (worker_ == nullptr || !request || ExactAnswers::Shared().Find(*request)) {
        return;
    }
    // One slot for each expression text. When a slider takes a parameter from 1 to 1.5 and the
    // request changes with it, the request for 1 is withdrawn and the slot holds the one for 1.5.
    std::string& asked = asked_[curve.source.expression];
    if (asked != *request) {
        worker_->Withdraw(asked);
    }
    asked = *request;
    worker_->Ask(*request);
}

// An answer to a request that is no longer the latest for its text is ignored, which spares a
// repaint.
void CurveListModel::ExactAnswered(const std::string& request) {
    const bool shown = std::any_of(asked_.begin(), asked_.end(), [&request](const auto& asked) {
        return asked.second == request;
    });
    if (!shown) {
        return;
    }
    // The cache's keys do not contain the request, so the row's entry cannot be picked out: all
    // answers go and are worked out again as the rows are asked for.
    answers_.clear();
    if (rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

// A reset makes attached views lose their current row, which the caller has to set again; the
// caches stay, as they are keyed by content and not by row.
void CurveListModel::Reload() {
    beginResetModel();
    endResetModel();
}

void CurveListModel::RowChanged(int row) {
    emit dataChanged(index(row), index(row));
}

namespace {

// The limit of the fault cache and of the answer cache, each on its own.
constexpr std::size_t kMostFaultsKept = 10'000;

}  // namespace

// The row must exist: `at` throws for one outside the list.
std::optional<CurveFault> CurveListModel::Fault(int row) const {
    const Curve& curve = curves_.at(std::size_t(row));
    if (curve.source.family != Family::Expression) {
        return std::nullopt;
    }
    // Text and values make the key, so a*x with a = 1 and with a = 2 are two entries, while equal
    // curves in different rows share one.
    auto key = std::pair(TypedExpression(curve, separator_), curve.source.parameters);
    auto found = faults_.find(key);
    if (found == faults_.end()) {
        // A slider moving a parameter makes a new key at every step: the old ones go.
        if (faults_.size() >= kMostFaultsKept) {
            faults_.clear();
        }
        // "No fault" is kept as well, as an empty optional, so a sound curve is not sampled again
        // at each paint.
        found = faults_.emplace(std::move(key), FindCurveFault(frame_, curve, separator_)).first;
    }
    return found->second;
}

QString CurveListModel::Answer(const Curve& curve) const {
    auto key = std::pair(TypedExpression(curve, separator_), curve.source.parameters);
    auto found = answers_.find(key);
    if (found == answers_.end()) {
        // A slider moving a parameter makes a new key at every step: the old ones go.
        if (answers_.size() >= kMostFaultsKept) {
            answers_.clear();
        }
        found =
            answers_
                .emplace(std::move(key), QString::fromStdString(RelationAnswer(curve, separator_)))
                .first;
        // Asked only when the entry is new, not at every paint. `found` is read after this call,
        // so the answer must not be delivered within it: ExactAnswered empties the map.
        AskExact(curve);
    }
    return found->second;
}

int CurveListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(curves_.size());
}

QVariant CurveListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(curves_.size())) {
        return {};
    }
    const Curve& curve = curves_[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            if (curve.source.family == Family::Relation) {
                const QString answer = Answer(curve);
                return QString::fromStdString(CurveFormula(curve, separator_)) +
                       (answer.isEmpty() ? QString() : QStringLiteral(":   ") + answer);
            }
            if (const std::string note = LostSourceNote(curve.source); !note.empty()) {
                return QString::fromStdString(CurveFormula(curve, separator_)) +
                       QStringLiteral("   (") + QString::fromStdString(note) + ')';
            }
            return QString::fromStdString(CurveFormula(curve, separator_));
        case Qt::ToolTipRole: {
            const std::optional<CurveFault> fault = Fault(index.row());
            return fault ? FaultText(*fault)
                         : QString::fromStdString(CurveFormula(curve, separator_));
        }
        case Qt::DecorationRole: {
            if (Fault(index.row())) {
                // At the swatch's size, so that the rows keep their height.
                if (warning_.isNull()) {
                    warning_ = QIcon(QApplication::style()
                                         ->standardIcon(QStyle::SP_MessageBoxWarning)
                                         .pixmap(kSwatchSide));
                }
                return warning_;
            }
            // Curves of one colour share an icon, drawn the first time the colour is needed.
            auto found = swatches_.find(curve.style.colour);
            if (found == swatches_.end()) {
                found = swatches_.insert(curve.style.colour, Swatch(curve.style.colour));
            }
            return *found;
        }
        case Qt::CheckStateRole:
            return curve.style.visible ? Qt::Checked : Qt::Unchecked;
        // A screen reader says the formula and whether the curve is shown, in Russian.
        case Qt::AccessibleTextRole:
            return QString::fromStdString(CurveFormula(curve, separator_)) + QStringLiteral(", ") +
                   (curve.style.visible ? QStringLiteral("показан") : QStringLiteral("скрыт"));
        case Qt::AccessibleDescriptionRole:
            return curve.style.visible ? QStringLiteral("показан") : QStringLiteral("скрыт");
        default:
            return {};
    }
}

bool CurveListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) {
        return false;
    }
    // Nothing is stored and no dataChanged is emitted here. The tick shows its new state once the
    // receiver has changed the curve and the row is reported through RowChanged or Reload.
    emit VisibilityRequested(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CurveListModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}
