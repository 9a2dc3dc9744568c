// The spray dialog's preview routines of the sand art, the glass, the lines
// and the random strips (modes 1, 2, 3, 9, 10, 12, 13, 14, 15, 20, 21),
// registered with the dialog's mode table.
#pragma once

void RegisterSprayArtPreviews();
