#include "engine/scene/Ref.h"

#include <stdexcept>

namespace {
// Never freed, like the generations: static events hold references until the process ends.
std::vector<std::uint32_t>& freeSlots = *new std::vector<std::uint32_t>;
}  // namespace

std::vector<std::uint32_t>& Object::_generations = *new std::vector<std::uint32_t>;

Object::Object() {
  if (freeSlots.empty()) {
    _slot = _generations.size();
    _generations.push_back(0);
  } else {
    _slot = freeSlots.back();
    freeSlots.pop_back();
  }
}

Object::~Object() {
  ++_generations[_slot];
  freeSlots.push_back(_slot);
}

std::size_t Object::LiveCount() { return _generations.size() - freeSlots.size(); }

void Object::ThrowEmpty() { throw std::logic_error("an empty Ref was used"); }
