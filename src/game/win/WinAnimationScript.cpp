/*
 * Reuses a single node for all the blasts, switching it off after each real second so that the
 * next round enables it afresh at another place.
 */
#include "game/win/WinAnimationScript.h"

#include "platform/Random.h"
#include "ui/audio/MainAudioManager.h"

namespace {

constexpr int kBlastCount = 50;
constexpr float kWorldUnit = 72;

}  // namespace

Sequence WinAnimationScript::Celebrate() {
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlaySound(SoundToPlayEnum::GameCompleted);
  for (int blast = 0; blast < kBlastCount; ++blast) {
    // In the node's units x runs from -360 to 360 and y from 0 to 288, so blasts stay in the upper
    // half.
    const Vec2 place{Random::Range(-5.f, 5.f), Random::Range(0.f, 4.f)};
    _partyBlast->SetPosition(place * kWorldUnit).SetActive(true);
    co_await RealSeconds(1);
    _partyBlast->SetActive(false);
  }
}
