// Owns the tree and runs its frames. One exists at a time, inside the life of a Platform.
//
// A frame, in order: input; a pending scene change; Start of new components; Update; sequences and tweens;
// end-of-frame waits; destruction; layout; preferences and files stored. Drawing is the caller's next step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Painter;
class Scheduler;

class Engine {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};
  using SceneBuilder = std::function<void(Node& root)>;

  Engine();
  ~Engine();  // Raises OnQuit, destroys the tree and stores what that changed.
  static Engine& Get();

  void Frame();
  bool Draw();  // Only when something has changed; says whether it drew.
  bool SaveScreenshot(const std::string& path);
  void Paint(Painter& painter, bool exact) const;  // The whole tree, without presenting it.
  bool IsQuitting() const { return _quitting; }

  void DefineScene(std::string name, SceneBuilder builder);
  // Replaces the current scene at the start of the next frame. The last request of a frame wins.
  void LoadScene(std::string name);
  const std::string& SceneName() const { return _sceneName; }
  Node& SceneRoot() const { return *_sceneRoot; }

  // The whole screen. Its children, other than the scene's root, survive scene changes; give them an Order
  // above 0 to draw them over the scene.
  Node& Canvas() const { return *_canvas; }
  // Owns the sequences and tweens of code that has no component, for the life of the engine.
  Component& Services() const { return *_services; }

  // The first active component that is a T, which may also be an interface.
  template <class T>
  T* Find() const {
    return static_cast<T*>(Search([](Component& c) -> void* { return dynamic_cast<T*>(&c); }));
  }

  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vec2 PixelToCanvas(Vec2 pixel) const;
  Vec2 CanvasToPixel(Vec2 point) const;

  bool HasFocus() const { return _focused; }
  Event<bool> OnFocusChanged;
  Event<> OnQuit;
  // Asked at the window's close button whether the game ends now; it may ask the player first. Unset: yes.
  std::function<bool()> MayClose;

 private:
  friend class Component;
  friend class Node;

  void FitCanvas();
  void ReadInput();
  void ChangeScene();
  void WakeNewComponents();
  void StartComponents();
  void UpdateComponents();
  void FreeDestroyed();
  void ArrangeTree();
  static void Arrange(Node& node);
  static void NotifyDestroyed(Node& node);
  void* Search(void* (*match)(Component&)) const;

  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<Painter> _painter;
  std::unique_ptr<Node> _canvas;
  Ref<Node> _sceneRoot;
  Ref<Component> _services;
  std::map<std::string, SceneBuilder> _scenes;
  std::string _sceneName, _nextScene;
  std::vector<Ref<Component>> _new, _starting, _updating;
  std::vector<Ref<Node>> _destroyed;
  float _pixelsPerUnit = 1;
  bool _needsDraw = true, _needsLayout = true, _focused = true, _quitting = false;
};
