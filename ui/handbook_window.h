// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Справка": the handbook in a window of its own beside the main window, its table of contents
// on the left and the page on the right. It is made the first time a page is asked for.

#include <QString>
#include <QUrl>
#include <QWidget>

class QListWidget;
class QTextBrowser;

class HandbookWindow final : public QWidget {
    Q_OBJECT

  public:
    // Shows the page NAME (one of kHandbookPages) in the handbook of the window that `from` is
    // in, making the handbook when it has none yet, and brings it to the front.
    static HandbookWindow& Open(QWidget& from, const QString& name);

    // The page shown, by its name.
    QString PageShown() const;
    // Where a page is kept.
    static QUrl PageUrl(const QString& name);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    explicit HandbookWindow(QWidget* parent);
    void ShowPage(const QString& name);
    // The contents and the page's spoken description follow a link followed in the page.
    void PageChanged(const QUrl& url);

    QListWidget* contents_ = nullptr;
    QTextBrowser* page_ = nullptr;
};
