// The floor for the start-up figures: the least a Qt Widgets program does to show a window of the
// main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(794, 541);
    window.show();
    return application.exec();
}
