#include "OrbeluneApp.h"

int main(int argc, char** argv)
{
    COrbeluneApp app(argc, argv);
    if (!app.InitInstance())
        return app.ExitCode();
    return app.exec();
}
