#pragma once

// Makes drawing with a system colour use the application palette.
void InstallPaletteColourResolver();
