/*
 * Decides whether the card just thrown earns a burst, and builds one as a node in the world that
 * destroys itself.
 */
#include "game/cards/SuitBurst.h"

#include "engine/draw/ParticleEmitter.h"
#include "game/cards/TableLayout.h"
#include "game/rules/Trick.h"
#include "ui/theme/Theme.h"

bool DeservesBurst(CardSpan trick) {
  // The trick must hold at least this card.
  const PlayingCard card = trick.back();
  // An ace counts even when it is trumped; a king must be winning.
  return (card.IsSpade() && !trick.front().IsSpade()) || card.IsAce() ||
         (card.CardNum() == kKing && WinningCard(trick) == card);
}

void PlaySuitBurst(Node& world, Vec2 position, Suit suit) {
  const bool red = IsRed(suit);
  ParticleStyle style{
      .sprites = {"icons/" + std::string(SuitName(suit))},
      .colors = {red ? Theme::kBad : kWhite, red ? Theme::kCardRed : Theme::kMuted, Theme::kAccent},
      .burst = 18,
      .lifetime = 0.8f,
      .size = 32,
      .speed = 280,
      .gravity = 160};
  Node& burst = world.Add("SuitBurst", position);
  burst.SetUnit(TableLayout::kCanvasUnit).SetOrder(TableLayout::kEffectOrder);
  auto& emitter = burst.Add("Particles", {}, {50, 70}).Attach<ParticleEmitter>(std::move(style));
  // Four seconds leave the particles, which live 0.8 s, time to end before their node goes.
  emitter.Tween().Delay(4).Call([&burst] { burst.Destroy(); });
}
