// Icons as XPM images.
#pragma once

// The XPM lines of icon id (IDI_MAINFRAME); null for any other id.
const char* const* FindIconResource(int id);
