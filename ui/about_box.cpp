// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>

#include "ui/about_box_layout.h"
#include "ui/control_placement.h"
#include "ui/fonts.h"
#include "ui/glyphs.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/flat_button.h"

namespace {

// A tool window's border: a thin title bar with a close box only.
constexpr Qt::WindowFlags kToolWindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The largest size of the picture's proportions that fits the box both ways, each side cut to
// whole pixels.
QSize FitInside(QSize picture, QSize box) {
    const int width_at_full_height = picture.width() * box.height() / picture.height();
    if (width_at_full_height <= box.width()) {
        return {width_at_full_height, box.height()};
    }
    return {box.width(), picture.height() * box.width() / picture.width()};
}

QLabel* MakeColouredLabel(QWidget* parent, const ColouredLabelSpec& entry) {
    QLabel* label = MakeLabel(parent, entry.label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(entry.colour));
    label->setPalette(palette);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, kToolWindow) {
    const AboutLayout& layout = kAboutLayout;
    setObjectName("AboutBox");
    setWindowTitle(Text(layout.caption));
    setWindowIcon(ApplicationIcon());
    setWindowModality(Qt::ApplicationModal);
    setFont(MakeFont(kWindowFont));
    setFixedSize(layout.client_size.width, layout.client_size.height);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor::fromRgb(layout.background));
    setPalette(sky);
    setAutoFillBackground(true);

    // Creation order is stacking order: later widgets lie over earlier ones.
    SpeedButton1 = Place(new FlatButton(this), layout.button, layout.button_box);
    SpeedButton1->setText(Text(layout.button_caption));
    SpeedButton1->setFont(MakeFont(layout.button_font));
    connect(SpeedButton1, &FlatButton::clicked, this, &TAboutBox::SpeedButton1Click);
    Label1 = MakeColouredLabel(this, layout.title);
    BuildPicture();
    Bevel1 = Place(new Bevel(this), layout.bevel, layout.picture_box);
    Label2 = MakeColouredLabel(this, layout.version);
    BuildMemo();
}

void TAboutBox::BuildPicture() {
    const Box& box = kAboutLayout.picture_box;
    const QImage photo(kAboutPhoto);
    Image1 = Place(new QLabel(this), kAboutLayout.picture, box);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(Text(kAboutLayout.picture_name));
    if (!photo.isNull()) {
        const QSize size = FitInside(photo.size(), {box.width, box.height});
        Image1->setPixmap(QPixmap::fromImage(
            photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
}

void TAboutBox::BuildMemo() {
    const AboutLayout& layout = kAboutLayout;
    QStringList lines;
    for (const char* line : layout.memo_lines) {
        lines << Text(line);
    }
    Memo1 = Place(new QPlainTextEdit(lines.join('\n'), this), layout.memo, layout.memo_box);
    Memo1->setFont(MakeFont(layout.memo_font));
    Memo1->setAccessibleName(Text(layout.memo_name));
    // An etched frame two pixels wide: a lowered outer line and a raised inner one.
    Memo1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Memo1->setLineWidth(1);
    Memo1->setMidLineWidth(0);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    QPalette money_green = Memo1->palette();
    money_green.setColor(QPalette::Base, QColor::fromRgb(layout.memo_background));
    Memo1->setPalette(money_green);
}

int TAboutBox::ShowModal() {
    if (!placed_) {
        const QRect desktop = screen()->availableGeometry();
        move(desktop.center() - rect().center());
        placed_ = true;
    }
    const int result = exec();
    // Without a window manager (Xvfb) nothing else would make the main window active again.
    if (parentWidget()) {
        parentWidget()->activateWindow();
    }
    return result;
}

void TAboutBox::SpeedButton1Click() {
    close();
}

// The box has no default or cancel button: Enter and Escape do not close it, and Enter in the
// memo, which takes it before the box sees it, starts a new line.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}
