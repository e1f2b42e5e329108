#include <chrono>

#include "play/play_test.h"

namespace mindloft {
namespace {

using TypedAnswersTest = PlayTest;

TEST_F(TypedAnswersTest, TheTravellersYearIsTheYearOfTheDayPlayed) {
  using namespace std::chrono;
  host.SetDeviceTime(sys_days(year(2031) / 2 / 3) + hours(12));
  OpenQuestion(74);
  const Ref<Label> counter = Get<Label>("Machine/Counter");
  ASSERT_TRUE(counter);
  Play("tap Key2 \n tap Key0 \n tap Key2 \n tap Key5 \n tap Submit \n wait 1");
  EXPECT_FALSE(IsSolved());
  Play("repeat 4 tap Erase \n tap Key2 \n tap Key0 \n tap Key3 \n tap Key1 \n tap Submit \n wait 1.2");
  EXPECT_TRUE(IsSolved());
  EXPECT_EQ(counter->Text(), "2031");
}

}  // namespace
}  // namespace mindloft
