// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figures: what any Qt Widgets program of the main window's size pays
// to show a label, a field, two pages and a list of colours with swatches.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(794, 541);

    (new QLabel(QStringLiteral("X="), &window))->move(8, 8);
    (new QLineEdit(QStringLiteral("-10"), &window))->setGeometry(8, 488, 89, 21);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(416, 60, 369, 213);
    tabs->addTab(new QWidget, QStringLiteral("One"));
    tabs->addTab(new QWidget, QStringLiteral("Two"));
    auto* colours = new QComboBox(tabs->widget(0));
    colours->setGeometry(200, 24, 153, 22);
    for (const Qt::GlobalColor colour : {Qt::black, Qt::red, Qt::green, Qt::blue}) {
        QPixmap swatch(12, 12);
        swatch.fill(colour);
        colours->addItem(swatch, QColor(colour).name());
    }

    window.show();
    return application.exec();
}
