#include "flagboard/mmflags.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MMFlags window;
    window.show();
    return app.exec();
}
