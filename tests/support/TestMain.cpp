#include <gmock/gmock.h>

#include "platform/Console.h"

namespace {

// A test that expects a fault takes it with Console::TakeFaults.
class FaultCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& fault : Console::TakeFaults()) ADD_FAILURE() << "Unexpected fault: " << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FaultCheck);
  return RUN_ALL_TESTS();
}
