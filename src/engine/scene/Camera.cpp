/*
 * Sets the node's unit so that twice `halfHeight` fills the design height. Conversions combine
 * that unit with the node's transform, in opposite order for the two directions.
 */
#include "engine/scene/Camera.h"

#include "engine/Engine.h"

Camera::Camera(float halfHeight) { GetNode().Stretch().SetUnit(Engine::kDesignSize.y / 2 / halfHeight); }

Vec2 Camera::CanvasToWorld(Vec2 canvasPoint) const {
  return GetNode().ToCanvas().Invert(canvasPoint) / GetNode().Unit();
}

Vec2 Camera::WorldToCanvas(Vec2 worldPoint) const {
  return GetNode().ToCanvas().Apply(worldPoint * GetNode().Unit());
}

Vec2 Camera::HalfExtent() const { return GetNode().Size() / (2 * GetNode().Unit()); }
