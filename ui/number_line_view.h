// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "study/interval_method.h"

// The number line of the method of intervals as a pupil draws it: the zeros and the points where
// f is undefined in their order, filled where they belong to the answer and hollow otherwise,
// each with its value below, the sign of f above each interval between them, and the answer's
// intervals hatched over the line.
class NumberLineView final : public QWidget {
    Q_OBJECT

  public:
    explicit NumberLineView(QWidget* parent = nullptr);

    void Show(const IntervalMethod& method, char separator);

    QSize sizeHint() const override { return {520, 90}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Mark {
        QString value;
        bool filled = false;
    };
    std::vector<Mark> marks_;
    std::vector<QString> signs_;
    std::vector<bool> held_;
    bool periodic_ = false;
};
