// Pictures by what they show. Over its budget of bytes, the cache drops those unused for longest.
#pragma once

#include <bit>
#include <cstdint>
#include <list>
#include <string_view>
#include <unordered_map>

#include "platform/Geometry.h"

// A 64-bit digest of everything that decides a picture's pixels.
class RasterKey {
 public:
  template <class... Parts>
  explicit RasterKey(const Parts&... parts) {
    (Add(parts), ...);
  }
  std::uint64_t Value() const { return _value; }

 private:
  void Mix(std::uint64_t bits) {
    _value = (_value ^ bits) * 0x9e3779b97f4a7c15;
    _value ^= _value >> 29;
  }
  void Add(double number) { Mix(std::rotl(std::bit_cast<std::uint64_t>(number), 32)); }
  void Add(std::string_view text) { Mix(std::hash<std::string_view>{}(text)); }
  void Add(Vec2 v) { Add(RasterKey(v.x, v.y)); }
  void Add(Color c) { Add(RasterKey(c.r, c.g, c.b, c.a)); }
  void Add(RasterKey key) { Mix(key._value); }

  std::uint64_t _value = 0xcbf29ce484222325;
};

// A Picture has Bytes(). References to pictures hold until the next Trim.
template <class Picture>
class RasterCache {
 public:
  template <class Make>
  Picture& Get(RasterKey key, const Make& make) {
    auto found = _index.find(key.Value());
    if (found == _index.end()) {
      _entries.push_front({key.Value(), Picture(make())});
      _bytes += Cost(_entries.front());
      found = _index.emplace(key.Value(), _entries.begin()).first;
    }
    _entries.splice(_entries.begin(), _entries, found->second);
    found->second->used = _round;
    return found->second->picture;
  }

  // Counts as a use, without making it if it is not there.
  void Touch(RasterKey key) {
    if (const auto found = _index.find(key.Value()); found != _index.end()) {
      _entries.splice(_entries.begin(), _entries, found->second);
      found->second->used = _round;
    }
  }

  // Spares whatever was used since the previous Trim: dropping that would only have it made again.
  void Trim(std::size_t budget) {
    while (_bytes > budget && _entries.back().used != _round) {
      _bytes -= Cost(_entries.back());
      _index.erase(_entries.back().key);
      _entries.pop_back();
    }
    ++_round;
  }

  std::size_t Bytes() const { return _bytes; }

 private:
  struct Entry {
    std::uint64_t key;
    Picture picture;
    std::uint64_t used = 0;
  };

  static std::size_t Cost(const Entry& entry) { return sizeof(Entry) + entry.picture.Bytes(); }

  std::list<Entry> _entries;  // The latest used first.
  std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> _index;
  std::size_t _bytes = 0;
  std::uint64_t _round = 0;
};
