// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A strip of the tool bar: etched lines on the chosen edges, and a client area inside them
// in which children are placed.
class EdgeFrame final : public QFrame {
    Q_OBJECT

  public:
    enum Edge { kNone = 0, kLeft = 1, kTop = 2 };

    EdgeFrame(int edges, QWidget* parent = nullptr);

    QWidget* Client() const { return client_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    static constexpr int kEdgeWidth = 2;
    int edges_;
    QWidget* client_;
};
