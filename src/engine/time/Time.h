// The frame clock. Scaled time is real time multiplied by the time scale.
#pragma once

class Time {
 public:
  static float Delta() { return _delta; }
  static float RealDelta() { return _realDelta; }
  static double Now() { return _now; }  // Seconds since the start.
  static double RealNow() { return _realNow; }
  static long Frame() { return _frame; }

  static float Scale() { return _scale; }
  static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }  // From the next frame on.

 private:
  friend class Engine;

  static void Advance(float realSeconds);
  static void Reset();

  static inline float _scale = 1, _delta = 0, _realDelta = 0;
  static inline double _now = 0, _realNow = 0;
  static inline long _frame = 0;
};
