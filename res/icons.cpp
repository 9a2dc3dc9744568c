// The application's icon.
#include "res/icons.h"

#include "res/resource.h"

namespace {
// Standard XPM. The first string gives width 32, height 32, six colours and one character per
// pixel. Six colour lines follow, with '.' as None (transparent), then 32 rows of 32 characters. A
// change of size or palette must change the header to match.
const char* const kAppIconImage[] = {
    "32 32 6 1",
    ". c None",
    "# c #202020",
    "b c #7FB8F0",
    "y c #FFD040",
    "g c #3C8C3C",
    "d c #2A6030",
    "................................",
    "................................",
    "................................",
    ".##############################.",
    ".#bbbbbbbbbbbbbbbbbbbbbbbbbbbb#.",
    ".#bbbbbbbbbbbbbbbbbbbbbbbbbbbb#.",
    ".#bbbbbbbbbbbbbbbbbbbbbbbbbbbb#.",
    ".#bbbbbbbbbbbbbbbbbbbyyybbbbbb#.",
    ".#bbbbbbbbbbbbbbbbbbyyyyybbbbb#.",
    ".#bbbbbbbbbbbbbbbbbyyyyyyybbbb#.",
    ".#bbbbbbbbbbbbbbbbbyyyyyyybbbb#.",
    ".#bbbbbbbbbbbbbbbbbyyyyyyybbbb#.",
    ".#bbbbbbbgbbbbbbbbbbyyyyybbbbb#.",
    ".#bbbbbbgggbbbbbbbbbbyyybbbbbb#.",
    ".#bbbbbgggggbbbbbbbbbbbbbbbbbb#.",
    ".#bbbbgggggggbbbbbbbbbbbbbbbbb#.",
    ".#bbbgggggggggbbbbbbbbbbbbbbbb#.",
    ".#bbgggggggggggbbbbbbdbbbbbbbb#.",
    ".#bgggggggggggggbbbbdddbbbbbbb#.",
    ".#gggggggggggggggbbdddddbbbbbb#.",
    ".#ggggggggggggggggdddddddbbbbb#.",
    ".#ggggggggggggggdddddddddddbbb#.",
    ".#gggggggggggggdddddddddddddbb#.",
    ".#ggggggggggggdddddddddddddddb#.",
    ".#gggggggggggddddddddddddddddd#.",
    ".#dddddddddddddddddddddddddddd#.",
    ".#dddddddddddddddddddddddddddd#.",
    ".#dddddddddddddddddddddddddddd#.",
    ".##############################.",
    "................................",
    "................................",
    "................................",
};
}  // namespace

// Only IDI_MAINFRAME is known; every other id gets null. The returned pointer addresses static
// data and stays valid for the whole run.
const char* const* FindIconResource(int id) { return id == IDI_MAINFRAME ? kAppIconImage : nullptr; }
