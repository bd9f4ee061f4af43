#pragma once

class Engine;

// Tells the engine how each of the four scenes is built.
void DefineScenes(Engine& engine);
