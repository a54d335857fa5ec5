#include <QApplication>

#include "app/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    corvella::ConverterState state;
    corvella::StartUp(state);
    return 0;
}
