// IK5COM: memory services of the imaging modules.
#include "imaging/ik5api.h"
#include "imaging/ik5export.h"

IK5_EXPORT int IK5FreeMemory(HGLOBAL image) {
  GlobalFree(image);
  return 1;
}
