// Process-wide tuning of the allocator for image planes.
#pragma once

// Planes of a photo are tens of megabytes. By default each one is mapped
// fresh from the system and every byte faults in again on first touch,
// which costs more than the work done on it. Serving them from the heap
// lets a freed plane's memory be reused by the next plane. Called once at
// start-up, before any plane exists.
void TunePlaneAllocation();
