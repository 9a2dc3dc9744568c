#pragma once
#define IK5_EXPORT extern "C" __attribute__((visibility("default")))
