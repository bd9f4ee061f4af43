/*
 * Splits a total into bursts. SetParticleCallbackData comes first, as it loads the amount and the
 * sound interval; each CallbackForParticle then takes one burst, and ValidateAllIncrementValue
 * hands out the rest. All of it goes through HandOut, which lowers _remaining before it credits.
 */
#include "ui/effects/ParticleCallback.h"

#include "core/util/Saturating.h"
#include "platform/Console.h"
#include "ui/audio/MainAudioManager.h"

namespace {

// Every how many particles the coin sounds; 0 or less is never.
int SoundInterval(int total, int particles) {
  if (total == 0) return 0;
  if (particles > 9) return particles / 5;
  if (total > 4) return particles >= 5 ? 2 : 1;
  // For totals up to 4, 3 particles for a total of 2 give 1, a sound for each. A negative total
  // gives 0 or less here, so no sound.
  return std::max(0, particles) / total;
}

}  // namespace

void ParticleCallback::SetParticleCallbackData(ECurrency currency, int totalToIncrease, int burstToIncrease,
                                               int totalParticlesToShow, bool changePlayerDetails) {
  _currencyToUpdate = currency;
  // Widened before std::abs, since the lowest int has no positive counterpart in an int.
  _remaining = std::abs(std::int64_t{totalToIncrease});
  _rateOfIncrease = burstToIncrease;
  _valueAddMultiplier = totalToIncrease < 0 && currency != ECurrency::none ? -1 : 1;
  _changePlayerDetails = changePlayerDetails;
  _totalSounded = 0;
  _intervalToPlayCollectedSound = SoundInterval(totalToIncrease, totalParticlesToShow);
  Console::Info("Total particles to show: " + std::to_string(totalParticlesToShow));
}

void ParticleCallback::CallbackForParticle() {
  // A burst larger than the rest is skipped: 10 in bursts of 4 gives 4 and 4, and the last 2 wait
  // for ValidateAllIncrementValue.
  if (_rateOfIncrease <= _remaining) HandOut(_rateOfIncrease);
}

void ParticleCallback::PlaySoundsOnParticleCollection() {
  if (_intervalToPlayCollectedSound <= 0 || ++_totalSounded % _intervalToPlayCollectedSound != 0) return;
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlayCoinCollectedSound();
}

void ParticleCallback::HandOut(std::int64_t amount) {
  if (amount <= 0) return;
  _remaining -= amount;
  if (_changePlayerDetails && CreditPlayer)
    CreditPlayer(_currencyToUpdate, Saturating::Cast(amount * _valueAddMultiplier));
}
