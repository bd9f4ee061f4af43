/*
 * Builds the developer's pop-up from three rows, for XP, coins and the level. Each Add...Row
 * function attaches the control that does the work and hands it the widgets it creates. The
 * controls fill in the empty labels when they start.
 */
#include "player/PlayerViews.h"
#include "player/developer/CustomCoinsXp.h"
#include "player/developer/CustomLevel.h"
#include "ui/theme/Kit.h"

namespace {

// The title doubles as the start of the node's name, so each row needs its own title.
Node& AddRow(Node& body, const std::string& title, float y, float height) {
  Node& row = body.Add(title + "Row", {0, y}, {800, height});
  row.Attach<Box>(Theme::kWell);
  row.Add("Title", {-326, 0}, {100, 40}).Attach<Label>(title, Theme::Aligned(Theme::kText, Align::Left));
  return row;
}

Button& AddAction(Node& row, std::string name, std::string text) {
  return Kit::TextButton(row.Add(std::move(name), {316, 0}, {130, 64}), std::move(text), Kit::Tone::Green);
}

// The label's node is named after the slider, as in XpSliderValue. The slider is set to its
// minimum so that the control finds a value within the range when it first reads it.
std::pair<Ref<Slider>, Ref<Label>> AddSlider(Node& row, const std::string& name, float y, float min,
                                             float max) {
  Slider& slider = Kit::ValueSlider(row.Add(name, {-80, y}, {340, 40}));
  slider.SetRange(min, max);
  slider.SetValue(min);
  return {slider, row.Add(name + "Value", {180, y}, {120, 40}).Attach<Label>("", Theme::kAmount)};
}

void AddXpRow(Node& row) {
  // The control's Start dereferences the slider and the button, so these fields have to be filled
  // before it runs.
  auto& grant = row.Attach<CustomCoinsXp>();
  std::tie(grant.MySlider, grant.TxtValue) = AddSlider(row, "XpSlider", 36, 10, 1000);
  // With both sliders at their highest, one tap asks for 1000 * 100 = 100000 XP.
  std::tie(grant.SliderMultiplier, grant.TxtMultiplier) = AddSlider(row, "XpMultiplier", -36, 1, 100);
  grant.BtnGet = AddAction(row, "BtnGetXp", "Get");
}

// The multiplier fields stay null here, which the control accepts.
void AddCoinRow(Node& row) {
  auto& grant = row.Attach<CustomCoinsXp>();
  grant.Type = CustomCoinsXp::ValueType::Coin;
  std::tie(grant.MySlider, grant.TxtValue) = AddSlider(row, "CoinSlider", 0, 1000, 500'000);
  grant.BtnGet = AddAction(row, "BtnGetCoins", "Get");
}

void AddLevelRow(Node& row) {
  auto& jump = row.Attach<CustomLevel>();
  jump.BtnLevelDown = Kit::IconButton(row.Add("BtnLevelDown", {-180, 0}, {64, 64}), "icons/minus");
  jump.TxtLvl = row.Add("TxtLvl", {-80, 0}, {110, 40}).Attach<Label>("", Theme::kAmount);
  jump.BtnLevelUp = Kit::IconButton(row.Add("BtnLevelUp", {20, 0}, {64, 64}), "icons/plus");
  jump.BtnLevel = AddAction(row, "BtnLevel", "Set");
}

}  // namespace

Node& BuildPlayerDeveloperPanel(Node& parent) {
  const auto panel = Kit::PopUp(parent, "DeveloperPanel", {.title = "Developer", .size = {880, 480}});
  // With y as the middle of a row, the rows lie 14 apart: XP from 176 to 20, coins from 6 to -94
  // and the level from -108 to -208. A change of height has to move the neighbours too.
  AddXpRow(AddRow(panel.body, "XP", 98, 156));
  AddCoinRow(AddRow(panel.body, "Coins", -44, 100));
  AddLevelRow(AddRow(panel.body, "Level", -158, 100));
  return panel.root;
}
