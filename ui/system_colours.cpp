/*
 * Installs a resolver that looks a system colour up in the palette at each request, keeping no
 * copy.
 */
#include "ui/system_colours.h"

#include "plot/colour.h"
#include "ui/widgets/palette_colour.h"

void InstallPaletteColourResolver() {
    InstallSystemColourResolver([](SystemColour id) { return Rgb(PaletteColour(id).rgb()); });
}
