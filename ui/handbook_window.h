// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Справка": the handbook in a window of its own beside the main window, its contents on the left
// (each page with its sections below it) and the page on the right. It is made the first time a
// page is asked for.

#include <QMainWindow>
#include <QString>
#include <QUrl>

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// A main window of its own, so that the desktop and a screen reader take it for a window.
class HandbookWindow final : public QMainWindow {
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
    void BuildContents();
    void ShowPage(const QString& name);
    // The contents and the page's spoken description follow a link followed in the page.
    void PageChanged(const QUrl& url);

    QTreeWidget* contents_ = nullptr;
    QTextBrowser* page_ = nullptr;
};
