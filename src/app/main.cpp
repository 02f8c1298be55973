#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Tessaron");
    QMainWindow w;
    w.setWindowTitle("Tessaron");
    w.show();
    return app.exec();
}
