// What a dialogue says and does. Callers set only the fields that they need.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "core/bridges/AdService.h"
#include "engine/draw/Image.h"

using ActionDelegate = std::function<void()>;

struct PanelMessageDto {
  std::string title, message;
  Sprite image;
  std::string image_url;  // An identifier of the image registry, for when `image` is empty.
  bool canCloseWithOverlayPanel = false;
  bool canCloseWithEscapeButton = true;
  bool DontShowNeutralBtn = true;
  std::string AnalyticsLogMsg;  // Reported when the ad button is pressed.
};

struct InformativePanelMessage : PanelMessageDto {
  ActionDelegate neutralAction;  // Also runs when the dialogue is dismissed.
  std::string neutralButtonText;
  bool canWatchRewardAds = false;
};

struct ConfirmativePanelMessage : PanelMessageDto {
  ActionDelegate positiveAction, negativeAction;
  std::string positiveButtonText, negativeButtonText;
  bool autoRunNegativeButtonActionOnCloseButton = true;
  ActionDelegate dismissAction;  // When it is closed without an answer.
};

struct UpdatePanelMessage : PanelMessageDto {
  ActionDelegate positiveAction, negativeAction;
  std::string positiveButtonText, negativeButtonText;
  bool useOnlyGivenButtonClicks = false;  // The buttons run their actions, and nothing closes the dialogue.
};

struct AdConfirmativePanelMessage : PanelMessageDto {
  ActionDelegate closeButtonAction;
  ActionDelegate rewardAdButtonAction;  // Asks for the ad. Without one, the dialogue asks for `adRequest`.
  std::string rewardAdButtonText;
  RewardAdRequest adRequest{.type = RewardAdTypeEnum::autoCoinReward};
};

using PanelMessage = std::variant<PanelMessageDto, InformativePanelMessage, ConfirmativePanelMessage,
                                  UpdatePanelMessage, AdConfirmativePanelMessage>;

inline const PanelMessageDto& CommonPart(const PanelMessage& record) {
  return std::visit([](const PanelMessageDto& dto) -> const PanelMessageDto& { return dto; }, record);
}
