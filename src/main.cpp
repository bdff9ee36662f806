// Yarwick: a workbench for DNA, RNA and protein sequences.
#include "gui/app/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return yarwick::app::run(app);
}
