#include "engine/Engine.h"

#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "platform/Console.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

Engine* instance = nullptr;

// A fitted layout changes sizes that others depend on, which takes another pass.
constexpr int kMaxLayoutPasses = 4;

void* SearchBelow(const Node& node, void* (*match)(Component&)) {
  if (!node.IsActive()) return nullptr;
  for (auto* component : node.Components())
    if (void* found = match(*component)) return found;
  for (const auto* child : node.Children())
    if (void* found = SearchBelow(*child, match)) return found;
  return nullptr;
}

// What a node inherits from its ancestors when it is drawn.
struct Inherited {
  Transform transform;
  Rect clip;
  float alpha, restScale;
};

void PaintChildren(Painter& painter, const Node& parent, const Inherited& inherited) {
  const Engine& engine = Engine::Get();
  for (const Node* node : parent.ChildrenInDrawOrder()) {
    if (!node->IsActive() || node->Alpha() == 0 || node->Scale().x == 0 || node->Scale().y == 0) continue;
    Inherited own{node->ToCanvas(inherited.transform), inherited.clip, inherited.alpha * node->Alpha(),
                  inherited.restScale * parent.Unit()};
    const Placement placement{engine.CanvasToPixel(own.transform.origin),
                              node->Size(),
                              own.transform.scale * engine.PixelsPerUnit(),
                              own.restScale,
                              own.transform.angle,
                              own.alpha};
    for (auto* component : node->Components())
      if (auto* graphic = dynamic_cast<Graphic*>(component)) graphic->Draw(painter, placement);

    if (node->Clips())
      own.clip = own.clip.Intersect(Rect::Around(placement.center, placement.size * placement.scale));
    if (own.clip.IsEmpty()) continue;
    if (node->Clips()) painter.SetClip(own.clip);
    PaintChildren(painter, *node, own);
    if (node->Clips()) painter.SetClip(inherited.clip);
  }
}

}  // namespace

Engine::Engine()
    : _scheduler(std::make_unique<Scheduler>()),
      _painter(std::make_unique<Painter>()),
      _canvas(std::make_unique<Node>("Canvas")) {
  instance = this;
  Time::Reset();
  Input::Reset();
  FitCanvas();
  _services = _canvas->Add("Services").Attach<Component>();
  _sceneRoot = _canvas->Add("Scene").Stretch();
}

// The scene goes first, so that it can still use what outlives scenes. No exception leaves: memory refused
// ends the game as it does in a frame, before what the quit changed is stored, and any other is a fault.
Engine::~Engine() {
  try {
    Guarded([this] {
      OnQuit.Raise();
      _sceneRoot->Destroy();
      FreeDestroyed();
      for (auto* child : std::vector(_canvas->Children()))
        if (child != &_services->GetNode()) child->Destroy();
      FreeDestroyed();
      _canvas->DestroyChildren();
      FreeDestroyed();
      _scheduler.reset();
      Platform::Commit();
    });
  } catch (...) {
    EndOutOfMemory();  // Only that gets past Guarded.
  }
  instance = nullptr;
}

Engine& Engine::Get() { return *instance; }

void Engine::Frame() {
  Time::Advance(Platform::BeginFrame());
  WakeNewComponents();
  ReadInput();
  if (!_nextScene.empty()) ChangeScene();
  StartComponents();
  UpdateComponents();
  _scheduler->Advance();
  _scheduler->EndFrame();
  WakeNewComponents();
  FreeDestroyed();
  ArrangeTree();
  Platform::Commit();
}

void Engine::FitCanvas() {
  const Vec2 screen = Device::ScreenSize();
  const Vec2 pixels{std::max(screen.x, 1.f), std::max(screen.y, 1.f)};
  _pixelsPerUnit = std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
  _canvas->SetSize(pixels / _pixelsPerUnit);
}

Vec2 Engine::PixelToCanvas(Vec2 pixel) const {
  return (pixel / _pixelsPerUnit - _canvas->Size() / 2) * Vec2{1, -1};
}

Vec2 Engine::CanvasToPixel(Vec2 point) const {
  return (point * Vec2{1, -1} + _canvas->Size() / 2) * _pixelsPerUnit;
}

void Engine::ReadInput() {
  std::vector<InputEvent> events = Device::TakeInput();
  FitCanvas();
  for (InputEvent& event : events) {
    switch (event.kind) {
      case InputEvent::Close: _quitting = _quitting || !MayClose || MayClose(); break;
      case InputEvent::Quit: _quitting = true; break;
      case InputEvent::Exposed: _needsDraw = true; break;
      case InputEvent::FocusGained:
      case InputEvent::FocusLost: {
        const bool focused = event.kind == InputEvent::FocusGained;
        if (std::exchange(_focused, focused) != focused) OnFocusChanged.Raise(focused);
        break;
      }
      default: Input::Queue(std::move(event));
    }
  }
  Input::Dispatch();
}

void Engine::DefineScene(std::string name, SceneBuilder builder) {
  _scenes[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name) {
  if (!_scenes.contains(name)) return Console::Fault("No scene named " + name);
  _nextScene = std::move(name);
}

void Engine::ChangeScene() {
  std::string name = std::exchange(_nextScene, {});
  _sceneRoot->Destroy();
  FreeDestroyed();
  Platform::Tidy();
  _sceneName = std::move(name);
  _sceneRoot = _canvas->Add(_sceneName).Stretch();
  Guarded([this] { _scenes.at(_sceneName)(*_sceneRoot); });
}

void Engine::WakeNewComponents() {
  while (!_new.empty())
    for (auto component : std::exchange(_new, {}))
      if (component) component->SyncEnabled();
}

// One that is inactive by now is listed again when it is next enabled.
void Engine::StartComponents() {
  for (WakeNewComponents(); !_starting.empty(); WakeNewComponents()) {
    for (auto component : std::exchange(_starting, {})) {
      if (!component || !component->_enabled || std::exchange(component->_started, true)) continue;
      _updating.push_back(component);
      Guarded([&] { component->Start(); });
    }
  }
}

void Engine::UpdateComponents() {
  for (auto component : _updating)
    if (component && component->_enabled) Guarded([&] { component->Update(); });
  std::erase_if(_updating, [](auto component) { return !component || !component->_updates; });
  WakeNewComponents();
}

void Engine::FreeDestroyed() {
  while (!_destroyed.empty()) {
    const auto nodes = std::exchange(_destroyed, {});
    for (auto node : nodes)
      if (node) NotifyDestroyed(*node);
    for (auto node : nodes) {
      if (!node) continue;
      node->Unlink();
      delete node.Get();
    }
  }
}

void Engine::NotifyDestroyed(Node& node) {
  for (auto* component : std::vector(node.Components()))
    if (std::exchange(component->_awake, false)) Guarded([&] { component->OnDestroy(); });
  for (auto* child : std::vector(node.Children())) NotifyDestroyed(*child);
}

void Engine::ArrangeTree() {
  for (int pass = 0; pass < kMaxLayoutPasses && std::exchange(_needsLayout, false); ++pass) Arrange(*_canvas);
}

void Engine::Arrange(Node& node) {
  if (!node.IsActive()) return;
  for (std::size_t i = 0; i < node.Children().size(); ++i) Arrange(*node.Children()[i]);
  for (std::size_t i = 0; i < node.Components().size(); ++i)
    Guarded([&] { node.Components()[i]->Arrange(); });
}

bool Engine::Draw() {
  if (!_needsDraw) return false;
  Paint(*_painter, false);
  _painter->Present();
  _needsDraw = _painter->WantsAnotherFrame();
  return true;
}

bool Engine::SaveScreenshot(const std::string& path) {
  Paint(*_painter, true);
  return _painter->SavePng(path);
}

void Engine::Paint(Painter& painter, bool exact) const {
  const Rect screen{{}, Device::ScreenSize()};
  painter.Begin(exact);
  painter.SetClip(screen);
  Guarded([&] { PaintChildren(painter, *_canvas, {{}, screen, 1, _pixelsPerUnit}); });
}

void* Engine::Search(void* (*match)(Component&)) const { return SearchBelow(*_canvas, match); }
