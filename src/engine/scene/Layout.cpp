/*
 * Places a node's active children in rows around its centre. Arrange measures all the rows,
 * resizes the node if it is to fit them, and then goes from the top down. The setters only
 * invalidate the node and do not arrange it themselves.
 */
#include "engine/scene/Layout.h"

#include <span>

namespace {

Vec2 SizeOfRow(std::span<Node* const> row, float spacing) {
  // Starts one spacing short, since each item adds one: two items of 10 with a spacing of 4 give
  // -4 + 14 + 14 = 24.
  Vec2 size{-spacing, 0};
  for (const Node* item : row) size = {size.x + item->Size().x + spacing, std::max(size.y, item->Size().y)};
  return size;
}

}  // namespace

void Layout::SetEnabled(bool enabled) {
  _enabled = enabled;
  GetNode().Invalidate();
}

void Layout::SetFitsContent(bool fits) {
  _rule.fitsContent = fits;
  GetNode().Invalidate();
}

void Layout::Arrange() {
  if (!_enabled) return;
  std::vector<Node*> items = GetNode().Children();
  std::erase_if(items, [](const Node* item) { return !item->IsActiveSelf() || item->IsDestroyed(); });

  std::vector<std::span<Node* const>> rows;
  // Without a column count everything goes into one row. With no items the step would be 0, but
  // then the loop does not run.
  const std::size_t columns = _rule.columns > 0 ? _rule.columns : items.size();
  for (std::size_t first = 0; first < items.size(); first += columns)
    rows.emplace_back(&items[first], std::min(columns, items.size() - first));

  Vec2 total{0, rows.empty() ? 0 : -_rule.spacing.y};
  for (auto row : rows) {
    const Vec2 size = SizeOfRow(row, _rule.spacing.x);
    total = {std::max(total.x, size.x), total.y + size.y + _rule.spacing.y};
  }
  if (_rule.fitsContent) GetNode().SetSize(total + Vec2{_rule.padding, _rule.padding} * 2);

  float top = total.y / 2;
  for (auto row : rows) {
    const Vec2 size = SizeOfRow(row, _rule.spacing.x);
    // Positions are centres: in a row of 24, two items of 10 with a spacing of 4 land at -7 and 7.
    float left = -size.x / 2;
    for (Node* item : row) {
      item->SetPosition({left + item->Size().x / 2, top - size.y / 2});
      left += item->Size().x + _rule.spacing.x;
    }
    top -= size.y + _rule.spacing.y;
  }
}
