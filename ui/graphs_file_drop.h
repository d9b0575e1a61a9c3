// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// A graphs file dragged from the file manager onto the window opens there, as "Открыть…" opens
// it; a drag of anything else is refused.
class GraphsFileDrop final : public QObject {
  public:
    GraphsFileDrop(QWidget& window, std::function<void(const QString&)> open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QString&)> open_;
};
