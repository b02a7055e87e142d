// ravune — the desktop program: the one application object and the framework's main flow.
#include "app/ravune_app.h"
#include "platform/shell/win_app.h"
#include "res/shell_resources.h"

// Constructed before main, destroyed after it, as the framework expects of its application.
CRavuneApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv, &kRavuneResources); }
