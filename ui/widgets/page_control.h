// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>
#include <QWidget>

#include "ui/widgets/multi_row_tab_bar.h"

// Pages under multi-row tabs; each page is the client area its controls are placed in.
class PageControl final : public QWidget {
    Q_OBJECT

  public:
    explicit PageControl(QWidget* parent = nullptr);

    // Takes the page; returns its index.
    int AddPage(QWidget* page, const QString& caption);
    int Count() const { return pages_->count(); }
    QWidget* Page(int index) const { return pages_->widget(index); }
    int CurrentIndex() const { return pages_->currentIndex(); }
    void SetCurrentIndex(int index) { tabs_->SetCurrentIndex(index); }
    MultiRowTabBar* TabBar() const { return tabs_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    static constexpr int kPageMargin = 4;
    void Relayout();
    QRect FrameRect() const;

    MultiRowTabBar* tabs_;
    QStackedWidget* pages_;
};
