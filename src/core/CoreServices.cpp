/*
 * Hangs the services on one node, so that the single DontDestroy beside them covers them all.
 * RemoteConfigHelper is given its address from Settings as it is attached, which is why the
 * settings have to be filled before.
 */
#include "core/CoreServices.h"

#include "core/Settings.h"
#include "core/analytics/AnalyticsController.h"
#include "core/analytics/FirebaseController.h"
#include "core/download/AddressableDownloader.h"
#include "core/network/PingToServer.h"
#include "core/push/FCMManager.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/util/DontDestroy.h"

void AttachCoreServices(Node& parent) {
  auto& services = parent.Add("CoreServices");
  services.Attach<DontDestroy>();
  services.Attach<FirebaseController>();
  services.Attach<AnalyticsController>();
  services.Attach<RemoteConfigHelper>(Settings::Get().remoteConfigUrl);
  services.Attach<FCMManager>();
  services.Attach<AddressableDownloader>();
  services.Attach<PingToServer>();
}
