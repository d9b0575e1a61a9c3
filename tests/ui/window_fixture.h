// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <memory>

#include "tests/support/recording_dialogs.h"
#include "tests/ui/find_control.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/session_keeper.h"
#include "ui/view_options.h"
#include "ui/widgets/page_control.h"

// The main window as the window tests meet it: message boxes recorded instead of shown, the
// decimal separator set for the test, the window shown and on the screen. A test's init() calls
// OpenWindow and its cleanup() CloseWindow; the helpers find and work the window's controls.
class WindowFixture : public QObject {
  protected:
    // With '.' unless the test asks for ',', whatever the machine's locale; without file dialogs
    // the toolkit's answer.
    // The view's switches start off and no session is offered back: settings and sessions go to
    // Qt's test folders, and what an earlier test (or a run that was killed) left there is
    // forgotten.
    void OpenWindow(char separator = '.', FileDialogs* files = nullptr) {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(ViewOptionsFile());
        ForgetSession();
        dialogs_ = std::make_unique<RecordingDialogs>();
        separator_ = separator;
        form_ = NewWindow();
        if (files) {
            form_->SetFileDialogs(files);
        }
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    // Another window of the test, as the program starting again makes it, with its separator.
    std::unique_ptr<TForm1> NewWindow() const {
        auto form = std::make_unique<TForm1>(*dialogs_);
        form->SetDecimalSeparator(separator_);
        return form;
    }
    // The window's separator from now on, as a change of locale sets it.
    void ChangeSeparator(char separator) {
        separator_ = separator;
        form_->SetDecimalSeparator(separator);
    }
    // For a test that starts without the sessions earlier ones left: the program's files go to
    // Qt's test folders from then on, never to the user's.
    static void ForgetSession() {
        QStandardPaths::setTestModeEnabled(true);
        for (const QFileInfo& session : SessionFiles(SessionKeeper::DefaultFolder())) {
            QFile::remove(session.filePath());
        }
    }
    void CloseWindow() {
        form_.reset();
        dialogs_.reset();
    }

    template <typename Widget = QWidget>
    Widget* Control(const QString& name) const {
        return FindControl<Widget>(form_.get(), name);
    }
    void Click(const QString& button) {
        QTest::mouseClick(Control<QAbstractButton>(button), Qt::LeftButton);
    }
    void SetText(const QString& edit, const QString& text) {
        Control<QLineEdit>(edit)->setText(text);
    }
    // What a control shows, as 32-bit pixels.
    QImage Grab(const QString& name) const {
        return Control(name)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Brings a page of the page control to the front.
    void Open(int page) { Control<PageControl>("PageControl1")->SetCurrentIndex(page); }

    std::unique_ptr<RecordingDialogs> dialogs_;
    std::unique_ptr<TForm1> form_;

  private:
    char separator_ = '.';
};
