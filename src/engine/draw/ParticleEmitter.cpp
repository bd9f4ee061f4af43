/*
 * Play and Update add particles to one capped list, Update moves and retires them, and Draw only
 * reads them. Positions are in the node's units from its centre, with y upwards. Randomness comes
 * from the emitter's own state, which each Emit stirs and each Between advances.
 */
#include "engine/draw/ParticleEmitter.h"

#include "engine/draw/Sprites.h"
#include "engine/time/Time.h"

namespace {

constexpr std::size_t kMaxParticles = 500;
constexpr float kFadeShare = 0.35f;  // Of a particle's life.

}  // namespace

void ParticleEmitter::Play() {
  _emitting = _style.perSecond > 0;
  Emit(_style.burst);
}

void ParticleEmitter::Stop() { _emitting = false; }

bool ParticleEmitter::IsPlaying() const { return _emitting || !_particles.empty(); }

void ParticleEmitter::OnEnable() {
  // A Play made before enabling is not doubled by a second burst.
  if (_style.playOnEnable && !IsPlaying()) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  _particles.clear();
}

void ParticleEmitter::Update() {
  const float delta = Time::RealDelta();
  if (_emitting) {
    // Fractions carry over: 20 a second at 0.016 s adds 0.32 a frame, so the fourth frame reaches
    // 1.28, emits one and keeps 0.28. The cap stops a long pause from building up a flood.
    _due = std::min<float>(_due + _style.perSecond * delta, kMaxParticles);
    Emit(static_cast<int>(_due));
    _due -= std::floor(_due);
  }
  // Checked before the removal below, so that the frame in which the last particle dies is still
  // redrawn, and an idle emitter causes no redraws.
  if (_particles.empty()) return;
  for (Particle& particle : _particles) {
    particle.velocity.y -= _style.gravity * delta;
    particle.position = particle.position + particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
  GetNode().Invalidate();
}

void ParticleEmitter::Emit(int count) {
  if (_style.sprites.empty()) return;
  // The position sets apart emitters that start in the same frame with the same state.
  _noise += static_cast<std::uint32_t>(RasterKey(Time::Frame(), GetNode().CanvasPosition()).Value());
  const auto pick = [&](std::size_t choices) {
    // The remainder keeps the index in range whatever the rounding; `choices` must not be 0.
    return static_cast<std::size_t>(Between(0, choices)) % choices;
  };
  for (; count > 0 && _particles.size() < kMaxParticles; --count) {
    const float heading = _style.direction + _style.spread * Between(-0.5f, 0.5f);
    _particles.push_back({
        .position = GetNode().Size() * Vec2{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)},
        .velocity = Vec2{Between(_style.speed / 3, _style.speed), 0}.Rotated(heading),
        .angle = _style.spin == 0 ? 0 : Between(0, 360),
        .spin = Between(-_style.spin, _style.spin),
        .scale = Between(0.7f, 1),
        .lifetime = _style.lifetime * Between(0.7f, 1),
        .sprite = pick(_style.sprites.size()),
        .color = _style.colors.empty() ? kWhite : _style.colors[pick(_style.colors.size())],
    });
  }
}

float ParticleEmitter::Between(float low, float high) {
  // Unsigned overflow wraps by design. The top 24 bits vary best in such a generator, and a float
  // holds them exactly.
  _noise = _noise * 1664525 + 1013904223;
  return Lerp(low, high, (_noise >> 8) / float(1 << 24));
}

void ParticleEmitter::Draw(Painter& painter, const Placement& placement) {
  const Vec2 size{_style.size, _style.size};
  // The rest scale keeps one raster per sprite for all particles; their own sizes go into the
  // quad's stretch.
  const float resolution = Painter::LimitResolution(placement.restScale, size);
  if (resolution == 0) return;
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    Quad quad = placement.QuadFor(resolution, particle.position);
    quad.stretch = quad.stretch * (particle.scale * Lerp(1, _style.endScale, life));
    quad.angle += particle.angle;
    // Opaque until 65% of its life, then fading: at 80% the factor is 0.2 / 0.35, about 0.57.
    painter.Draw(Sprites::Contained(_style.sprites[particle.sprite], size * resolution), quad,
                 particle.color * TintAt(placement) * kWhite.WithAlpha(Clamp01((1 - life) / kFadeShare)));
  }
}
