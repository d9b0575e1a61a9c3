// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

// A tab bar that lays its tabs out in as many rows as they need. Each row is stretched to the
// full width, and the row of the current tab is always the one next to the page.
class MultiRowTabBar final : public QWidget {
    Q_OBJECT

  public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    int AddTab(const QString& text);
    int Count() const { return int(tabs_.size()); }
    QString TabText(int index) const { return tabs_.at(std::size_t(index)).text; }
    int CurrentIndex() const { return current_; }
    void SetCurrentIndex(int index);
    // In the bar's own coordinates.
    QRect TabRect(int index) const { return tabs_.at(std::size_t(index)).rect; }

    // The height the rows need at this width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

  signals:
    void CurrentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Tab {
        QString text;
        int natural_width = 0;  // the caption's width and padding, in the bar's font
        int row = 0;
        QRect rect;
    };

    int RowHeight() const;
    int NaturalWidth(const QString& text) const;
    // Rows for the given width: the first tab index of each row.
    std::vector<int> RowStarts(int width) const;
    void Relayout();
    void TellReaders(int index);

    std::vector<Tab> tabs_;
    int current_ = -1;
    int row_count_ = 0;
};
