// Yarwick: a workbench for DNA, RNA and protein sequences.
#include "gui/app/startup.h"
#include "gui/platform/application.h"

int main(int argc, char **argv)
{
    yarwick::platform::Application app(argc, argv);
    return yarwick::app::run(app);
}
