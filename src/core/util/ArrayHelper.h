// Adds to or removes from a list: as a new list, or in place when given a pointer to it, which may be null.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
struct ArrayHelper {
  static void Add(std::vector<T>* array, const T& data) {
    if (array) array->push_back(data);
  }
  static std::vector<T> Add(std::vector<T> array, const T& data) {
    Add(&array, data);
    return array;
  }

  // Only the first equal element goes.
  static void Remove(std::vector<T>* array, const T& data) {
    if (!array) return;
    if (auto found = std::find(array->begin(), array->end(), data); found != array->end())
      array->erase(found);
  }
  static std::vector<T> Remove(std::vector<T> array, const T& data) {
    Remove(&array, data);
    return array;
  }
};
