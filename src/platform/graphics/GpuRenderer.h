// The accelerated Renderer. Setting SDL_RENDER_DRIVER to "opengl" or "software" overrules the detection.
#pragma once

#include "platform/graphics/Renderer.h"

struct SDL_Window;

std::unique_ptr<Renderer> OpenGpuRenderer(SDL_Window* window);  // Null without a GPU.
