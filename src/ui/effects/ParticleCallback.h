// Hands out a reward in bursts as its particles arrive, and exactly once however many do.
#pragma once

#include <cstdint>

#include "core/state/ECurrency.h"
#include "engine/scene/Component.h"

class ParticleCallback : public Component {
 public:
  // The player's data supplies this when it starts. The currency `none` stands for XP.
  static inline std::function<void(ECurrency currency, int amount)> CreditPlayer;

  // A negative total takes currency away; XP is always added. Without `changePlayerDetails` it only counts.
  void SetParticleCallbackData(ECurrency currency, int totalToIncrease, int burstToIncrease,
                               int totalParticlesToShow, bool changePlayerDetails);
  void CallbackForParticle();
  void PlaySoundsOnParticleCollection();
  void ValidateAllIncrementValue() { HandOut(_remaining); }

 private:
  void HandOut(std::int64_t amount);

  ECurrency _currencyToUpdate = ECurrency::coin;
  std::int64_t _remaining = 0;
  int _rateOfIncrease = 4, _valueAddMultiplier = 1;
  int _totalSounded = 0, _intervalToPlayCollectedSound = 0;
  bool _changePlayerDetails = false;
};
