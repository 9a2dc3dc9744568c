// IK5EFFECT: creation of packed images.
#include "imaging/ik5api.h"
#include "imaging/ik5export.h"
