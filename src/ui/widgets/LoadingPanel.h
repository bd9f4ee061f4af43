// The overlay that says something is loading, or that there is no internet. It shows while its node is
// active.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/widgets/LoadingAnimation.h"

class LoadingPanel : public Component {
 public:
  struct Parts {
    Ref<Node> loadingSection;
    Ref<LoadingAnimation> animation;
    Ref<Label> message;
    Ref<Node> noInternetSection, noInternetIcon;
    Ref<Button> closeButton;
  };

  explicit LoadingPanel(const Parts& parts);

  void ShowLoadingPanel(bool show, const std::string& message = "Loading", bool showDots = true);
  void ShowNoInternetMessage(bool show);  // It stays until it is hidden or closed.
  void ShowBlankPanel();

 private:
  Parts _parts;
  Running _pulse;
};

// Covers `parent`, and is hidden at first.
LoadingPanel& BuildLoadingPanel(Node& parent);
