/*
 * Prefers the GPU if there is a window, and falls back on the processor when OpenGpuRenderer gives
 * null.
 */
#include "platform/graphics/Renderer.h"

#include "platform/Window.h"
#include "platform/graphics/GpuRenderer.h"
#include "platform/graphics/SoftwareRenderer.h"

std::unique_ptr<Renderer> Renderer::Open() {
  SDL_Window* window = NativeWindow();
  if (auto gpu = window ? OpenGpuRenderer(window) : nullptr) return gpu;
  return std::make_unique<SoftwareRenderer>(window);
}
