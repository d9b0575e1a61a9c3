// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about box, TAboutBox: photograph, title, version and description.

#include <QDialog>

class Bevel;
class FlatButton;
class QLabel;
class QPlainTextEdit;

// The about box: the photograph, the program's title and version, and a short description in
// an editable memo. One window serves every showing; closing it only hides it, so what was
// typed into the memo and where the window was left stay for the next showing.
class TAboutBox final : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box application-modally and returns once it has closed: centred on the desktop
    // the first time, afterwards where it was when it last closed.
    int ShowModal();

    void SpeedButton1Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildPicture();
    void BuildMemo();

    bool placed_ = false;

    FlatButton* SpeedButton1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    Bevel* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
};
