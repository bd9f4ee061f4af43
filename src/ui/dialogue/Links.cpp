#include "ui/dialogue/Links.h"

#include <fmt/core.h>

#include "platform/Device.h"
#include "ui/dialogue/MessagePanelsHandler.h"

void OpenLink(std::string_view url) {
  // The address ends the message, alone on its line, so that a player copying it by hand takes nothing more.
  Device::OpenUrl(url, [](const std::string& address) {
    InformativePanelMessage notice;
    notice.title = "Link Not Opened";
    notice.message = fmt::format("Open this address in your browser instead:\n{}", address);
    notice.neutralButtonText = "OK";
    notice.DontShowNeutralBtn = false;
    notice.canCloseWithOverlayPanel = true;
    ShowMessage(notice);
  });
}
