/*
 * Downloads a chart's files behind the fade and hands the choice on, or takes the fade away again
 * when a start fails.
 */
#include "SongSelect/SongSelectBase.h"

#include "Common/InfoData/Grobal.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/Retry.h"

namespace olvex {

Task<bool> SongSelectBase::DownloadOrUpdateSongDataFile(int songId, std::string difficulty) {
  const SongDataFileManager& files = Grobal::Instance().cDlFileMgr.cSongDataFileMgr;
  // The chart file is not tried if the song file fails.
  if (!co_await Retry(0, [&] { return files.DownloadSongFile(songId); })) co_return false;
  co_return co_await Retry(0, [&] { return files.DownloadChartFile(songId, difficulty); });
}

Task<bool> SongSelectBase::PrepareChart(tFade& fade, ChartChoice chart) {
  fade.FadeOut();
  fade.downloadObj().SetActive(true);
  const bool downloaded = co_await DownloadOrUpdateSongDataFile(chart.songId, chart.chartName);
  fade.downloadObj().SetActive(false);
  // HandOff runs only after a successful download. On failure the fade is left in place for
  // AbandonStart to remove.
  co_return downloaded&& chart.HandOff();
}

Task<> SongSelectBase::AbandonStart(tFade& fade) {
  fade.Uncover();
  // Cleared before the message is awaited, so the flag doesn't stay set while the message is open.
  isSongStartExecution = false;
  co_await MessageBox::Show(MessageBox::FailureMessage());
}

}  // namespace olvex
