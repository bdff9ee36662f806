// Yarwick: a workbench for DNA, RNA and protein sequences.
#include "gui/platform/application.h"
#include "gui/root/startup.h"

int main(int argc, char **argv)
{
    yarwick::platform::Application app(argc, argv);
    return yarwick::root::run(app);
}
