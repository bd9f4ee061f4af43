// Small pictures that fly from its node, spin, shrink and fade, on real time. They are decoration, so they
// never draw on the game's random source.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Image.h"

struct ParticleStyle {
  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};
  int burst = 20;       // Emitted by each Play.
  float perSecond = 0;  // Emitted from then on, until Stop.
  float lifetime = 1;
  float size = 24;
  float endScale = 0.3f;
  float speed = 300;     // The fastest; the slowest have a third of it.
  float direction = 90;  // Degrees.
  float spread = 360;
  float gravity = 0;
  float spin = 180;  // Degrees a second, at most.
  bool playOnEnable = true;
};

class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleStyle style) : _style(std::move(style)) {}

  void Play();  // They start anywhere in the node's rectangle.
  void Stop();  // Those in flight finish.
  bool IsPlaying() const;
  void SetStartColor(Color color) { _style.colors = {color}; }

  void Draw(Painter& painter, const Placement& placement) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, scale, lifetime, age = 0;
    std::size_t sprite;
    Color color;
  };

  void Emit(int count);
  float Between(float low, float high);

  ParticleStyle _style;
  std::vector<Particle> _particles;
  std::uint32_t _noise = 1;
  float _due = 0;  // Particles owed to `perSecond`.
  bool _emitting = false;
};
