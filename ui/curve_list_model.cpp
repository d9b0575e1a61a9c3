#include "ui/curve_list_model.h"

#include <QPainter>
#include <QPixmap>

#include "plot/curve_formula.h"

namespace {

constexpr int kSwatchSide = 12;

QIcon Swatch(Rgb rgb) {
    QPixmap pixmap(kSwatchSide, kSwatchSide);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kSwatchSide - 1, kSwatchSide - 1);
    return QIcon(pixmap);
}

}  // namespace

CurveListModel::CurveListModel(const std::vector<Curve>& curves, QObject* parent)
    : QAbstractListModel(parent), curves_(curves) {}

void CurveListModel::Reload() {
    beginResetModel();
    endResetModel();
}

int CurveListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(curves_.size());
}

QVariant CurveListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(curves_.size())) {
        return {};
    }
    const Curve& curve = curves_[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return QString::fromStdString(CurveFormula(curve));
        case Qt::DecorationRole: {
            auto found = swatches_.find(curve.colour);
            if (found == swatches_.end()) {
                found = swatches_.insert(curve.colour, Swatch(curve.colour));
            }
            return *found;
        }
        case Qt::CheckStateRole:
            return curve.visible ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
    }
}

bool CurveListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) {
        return false;
    }
    emit VisibilityRequested(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CurveListModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}
