// One QApplication for every test of the binary, made before the first test
// runs unless another part of the binary already made one. It lives until
// the process ends. Windows stay off screen unless the caller chose a
// platform.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pm_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
