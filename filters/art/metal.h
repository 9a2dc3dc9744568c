// The metal look's table, grey pass and preview now live with the shared
// pieces, since the molten-metal and illustration commands and the ink
// previews use them as well; this header keeps the art family's includes.
#pragma once

#include "filters/common/metaltable.h"
