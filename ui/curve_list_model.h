#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <vector>

#include "plot/curve.h"

// The plot's curves as rows of a list: the formula, a swatch of the colour and a check box that
// says whether the curve is shown. It reads the window's list and changes nothing itself:
// ticking a box asks for the change through VisibilityRequested.
class CurveListModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit CurveListModel(const std::vector<Curve>& curves, QObject* parent = nullptr);

    // After any change to the list.
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    void VisibilityRequested(int row, bool visible);

  private:
    const std::vector<Curve>& curves_;
    mutable QHash<Rgb, QIcon> swatches_;
};
