// What happens once per process: before the host creates any object, and when it unloads the module.
#pragma once

#include <windows.h>

void AttachModule(HINSTANCE module);
void DetachModule(HINSTANCE module);
