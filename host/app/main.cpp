/*
 * Runs the host application object and returns its result as the exit code.
 */
#include "host/app/session/HostApplication.h"

int main(int argc, char** argv) {
    HostApplication app;
    return app.run(argc, argv);
}
