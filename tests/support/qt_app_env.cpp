// Makes the QApplication before the first test of a widget test binary runs.
#include <gtest/gtest.h>

#include "tests/support/qt_app.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { EnsureQtApplication(); }
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
