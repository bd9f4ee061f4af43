#include "ui/dialogue/Links.h"

#include <fmt/core.h>

#include "platform/Device.h"
#include "ui/dialogue/MessagePanelsHandler.h"

void OpenLink(std::string_view url) {
  Device::OpenUrl(url, [](const std::string& address) {
    InformativePanelMessage notice;
    notice.title = "Link Not Opened";
    notice.message = fmt::format("Couldn't open {}. Open it in your browser.", address);
    notice.neutralButtonText = "OK";
    notice.DontShowNeutralBtn = false;
    notice.canCloseWithOverlayPanel = true;
    ShowMessage(notice);
  });
}
