// The string table.
#pragma once

// The text of a string resource (UTF-8); "" for an unknown id.
const char* LoadResString(int id);
