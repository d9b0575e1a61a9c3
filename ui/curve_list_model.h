// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/curve.h"
#include "plot/curve_fault.h"
#include "plot/frame.h"

class DecimalSeparatorSource;

// The plot's curves as rows of a list: the formula, a swatch of the colour and a check box that
// says whether the curve is shown; a curve that cannot be drawn at all shows a warning sign in
// place of the swatch, its tooltip saying why. It reads the window's list and changes nothing
// itself: ticking a box asks for the change through VisibilityRequested.
class CasClient;

class CurveListModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    // The faults are those of sampling on the frame. The formulas and the faults' texts are
    // written with the separator; on a change of it every row is shown again.
    CurveListModel(const std::vector<Curve>& curves, const PlotFrame& frame,
                   const DecimalSeparatorSource& separator, QObject* parent = nullptr);

    // After any change to the list.
    void Reload();
    // After a change of one row's curve in place.
    void RowChanged(int row);
    // Asks it for the relations' exact answers, each row showing the numeric one until it comes.
    void SetWorker(CasClient* worker);
    // Why the row's curve cannot be drawn at all; worked out once for each text and values.
    std::optional<CurveFault> Fault(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    void VisibilityRequested(int row, bool visible);

  private:
    const std::vector<Curve>& curves_;
    const PlotFrame& frame_;
    char separator_;
    mutable QHash<Rgb, QIcon> swatches_;
    mutable QIcon warning_;
    // Keyed by the text as typed, which a conversion error's message names, and the values its
    // parameters put in.
    mutable std::map<std::pair<std::string, ParameterValues>, std::optional<CurveFault>> faults_;
    // A relation's answer, found once for its text and parameters.
    QString Answer(const Curve& curve) const;
    mutable std::map<std::pair<std::string, ParameterValues>, QString> answers_;
    // Asks for the exact answer unless it is kept; for each text only the latest values' is
    // wanted, as a slider's drag asks at every step.
    void AskExact(const Curve& curve) const;
    void ExactAnswered(const std::string& request);
    CasClient* worker_ = nullptr;
    mutable std::map<std::string, std::string> asked_;
};
