// One application object for every test of the windows, on the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>

namespace {

class AmbienteQt : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "test_ui";
        static char* argv[] = {nome, nullptr};
        applicazione_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete applicazione_; }

  private:
    QApplication* applicazione_ = nullptr;
};

const auto* registrato = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

}  // namespace
