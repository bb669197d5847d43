// The HUD pages. Until they are built nothing is drawn.
#include "station/ShuttlePB.h"

void ShuttlePB::clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) {}
void ShuttlePB::DrawHelpPage(int, const HUDPAINTSPEC*, HDC) {}
void ShuttlePB::DrawCrewPage(int, const HUDPAINTSPEC*, HDC) {}
void ShuttlePB::DrawConsumablesPage(int, const HUDPAINTSPEC*, HDC) {}
void ShuttlePB::DrawConfigPage(int, const HUDPAINTSPEC*, HDC) {}
