/*
 * Hands the command line to Launch and returns its status.
 */
#include "app/Launcher.h"

int main(int argc, char** argv) {
    return static_cast<int>(Tovemark::App::Launch(argc, argv));
}
