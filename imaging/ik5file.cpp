// IK5FILE: reading and writing of image files.
#include "imaging/ik5api.h"
#include "imaging/ik5export.h"
