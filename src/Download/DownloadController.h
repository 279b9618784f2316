#pragma once

#include "Download/DownloadScene.h"
#include "Download/ProglessBar.h"

namespace olvex {

/// Asks whether to download, then fetches the missing files and goes on to the menu.
class DownloadController final : public Component, DownloadCallback {
 public:
  explicit DownloadController(ProglessBar& cProgressbar) : cProgressbar_(cProgressbar) {}

 private:
  void Awake() override;
  void OnFileDownloadSuccess(std::string_view) override { cProgressbar_.AddGauge(); }
  void OnFileDownloadFailure(std::string_view fileName) override { Log::Error("ダウンロード失敗：{0}", fileName); }
  Task<> MainProcessAsync();

  ProglessBar& cProgressbar_;
  std::shared_ptr<DownloadFileManager> cDlFileMgr_ = DownloadScene::GetSceneParameter().cDlFileMgr;
};

}  // namespace olvex
