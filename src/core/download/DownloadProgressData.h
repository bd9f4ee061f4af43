// The progress of one load, shared by everybody who asks for its key while it runs.
#pragma once

#include "engine/draw/Image.h"

struct DownloadProgressData {
  void UpdateProgress(float progress) {
    progressValue = progress;
    OnDownloadProgress.Raise(progress);
  }
  void Completed(Sprite loadedSprite) {
    progressValue = 100;
    downloadData = std::move(loadedSprite);
    OnDownloadComplete.Raise(true);
  }
  void Failed() {
    progressValue = 0;
    OnDownloadComplete.Raise(false);
  }
  void ReleaseAllListeners() {
    OnDownloadProgress.Clear();
    OnDownloadComplete.Clear();
  }

  std::string id;
  float progressValue = 0;  // From 0 to 1 while it runs; 100 once the asset has arrived.
  Sprite downloadData;      // Empty unless the asset is a picture.
  Event<float> OnDownloadProgress;
  Event<bool> OnDownloadComplete;
};
