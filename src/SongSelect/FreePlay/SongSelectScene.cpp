/*
 * Assembles the free-play song select. The browser, windows and panels are created first and
 * gathered as references for the manager, which the input then receives along with the windows.
 * Handlers are bound once both exist: gauge, play options and the random pick go straight to the
 * manager, most other taps to the input. Some buttons become hit areas and get no handler here.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/FreePlay/SongSelectWindows.h"
#include "SongSelect/PlayOptions.h"

namespace olvex {
namespace {

namespace Windows = SongSelectWindows;
using Manager = tSongSelectManager;

/// The place of the song list's top row, which the search field and the EX charge take over.
constexpr Rect kTopRow{412, 160, 922, 126};

// Takes the place, and all but the height, from the area that the song details keep for actions,
// so the links and the start button move with it.
constexpr Rect kLinks{SongDetails::kActions.x, SongDetails::kActions.y, SongDetails::kActions.w, 78};
// Leaves 106 - 78 = 28 between the links and the start button.
constexpr Rect kStart{kLinks.x, kLinks.y + 106, kLinks.w, 126};

// Slots run from 0 to 2: sort, random, folder info.
Rect ToolSlot(int slot) { return SongBrowser::kTools.Column(slot, 3, 16); }

// Stays hidden until the search is opened. The caller adds the text field, because the manager
// needs a reference to it.
Object& AddSearchPanel(Object& parent) {
  Object& panel = ui::Panel(parent, "Search", kTopRow, {Outline::Cut, ui::kPanel, ui::kSilver});
  panel.Add<Blocker>();
  // Centred in the row's height: 39 + 48 + 39 = 126.
  ui::Glyph(panel, {28, 39, 48, 48}, "Search", ui::kCyan);
  panel.SetActive(false);
  return panel;
}

// Expects the manager and input to outlive the window, as the handlers refer to them and the close
// button captures the input by reference.
void Bind(const Windows::Settings& settings, tSongSelectInput& input, Manager& manager) {
  settings.window.AddCloseButton([&input] { input.SettingClose(); });
  settings.speed.up.OnTap(input, &tSongSelectInput::SpeedUpButton);
  settings.speed.down.OnTap(input, &tSongSelectInput::SpeedDownButton);
  settings.offset.up.OnTap(input, &tSongSelectInput::SongOffsetUpButton);
  settings.offset.down.OnTap(input, &tSongSelectInput::SongOffsetDownButton);
  settings.exGauge.up.OnTap(input, &tSongSelectInput::ExGaugeUpButton);
  settings.exGauge.down.OnTap(input, &tSongSelectInput::ExGaugeDownButton);
  settings.gauge.OnTap(manager, &Manager::GaugeChange);
  settings.exJudge.OnTap(manager, &Manager::ModChange, PlayOptions::kExJudge);
  settings.mirror.OnTap(manager, &Manager::ModChange, PlayOptions::kMirror);
  settings.autoPlay.OnTap(manager, &Manager::ModChange, PlayOptions::kAuto);
  settings.play.OnTap(input, &tSongSelectInput::SongPlayButton);
  // The boost switch gets a hit area in place of a handler, unlike the other options.
  ui::HitArea(settings.boost);
}

void Bind(const Windows::Sort& sort, tSongSelectInput& input) {
  // Closing goes through the same handler as the SORT button, so that handler serves both
  // directions.
  sort.window.AddCloseButton([&input] { input.SortButton(); });
  // The loop index is the sort order that is sent, so the radios must stand in the order that
  // SortSelect expects, and each must already carry a Button.
  for (int i = 0; i < tSongSelectInput::kSortOrders; ++i)
    sort.radios[i]->Get<Button>()->OnTap(input, &tSongSelectInput::SortSelect, i);
}

}  // namespace

// The order of creation matters: the windows come before the panels that refer to them, then the
// manager, the input and finally the bindings.
void BuildSongSelectScene(Scene& scene) {
  ui::Page page(scene, "SONG SELECT", Caption("Choose a song"));
  const ProfileHeader header = AddProfileHeader(page);
  Object& root = page.root;
  const SongBrowser browser = AddSongBrowser(root, page.backdrop, page.fade);
  Object& details = browser.details.object();
  ui::HitArea(ui::TextButton(details, "LaneEditor", kLinks.Column(1, 2, 14), Caption("LANE")));
  Object& search = AddSearchPanel(root);
  // Outside the level folders only this ghost of the button is left.
  ui::TextButton(root, "NoFolderInfo", ToolSlot(2), Caption("FOLDER INFO")).SetInteractable(false);
  // Shares its slot with the ghost created just before it, so hiding this button leaves the
  // disabled one in view.
  Button& folderInfoButton = ui::TextButton(root, "FolderInfo", ToolSlot(2), Caption("FOLDER INFO"));

  const Windows::Settings settings(root);
  const Windows::FolderInfo folderInfo(root);
  const Windows::Sort sort(root);
  MyPage& myPage = Windows::AddMyPage(root, header.menu);

  // Collects references from the details, the windows and the root, so the manager need not know
  // where each widget sits. The details' ranking and start buttons are created right here, in the
  // middle of the list.
  const FreePlayPanels panels{
      .folderInfo = folderInfoButton.object(),
      .folderCounts = folderInfo.counts,
      .folderInfoArc = folderInfo.average,
      .searchObj = search,
      .searchInput = ui::Field(search, "SearchInput", {96, 23, 800, 80}, Caption("Title or composer")),
      .exCounter = AddExCounter(root, kTopRow, page.fade, header.myPage),
      .rankingCg = ui::HitArea(ui::TextButton(details, "Ranking", kLinks.Column(0, 2, 14), Caption("RANKING"))),
      .startCg = ui::HitArea(ui::PrimaryButton(details, "Start", kStart, "START")),
      .blueBox = settings.blueBox,
      .boostTxt = settings.boostTxt,
      .boostImage = settings.boost.object(),
      .gaugeTxt = ui::LabelOf(settings.gauge),
      .hardIcon = settings.hardIcon,
      .exhardIcon = settings.exhardIcon,
      .gaugeCg = settings.gauge.object(),
      .judgeAdCg = settings.exJudge.object(),
      .mirrorCg = settings.mirror.object(),
      .autoCg = settings.autoPlay.object(),
  };
  // The manager sits on a child object of its own, with an empty rect because it draws nothing
  // there, under the name that its class defines.
  auto& manager = root.AddChild(Manager::kObjectName, Rect{}).Add<Manager>(browser, panels);
  // Shares the manager's object. The EX gauge value is the stepper's own text, so the stepper and
  // the input work on the same widget.
  auto& input = manager.object().Add<tSongSelectInput>({
      .songSelectMgr = manager,
      .setting = settings.window,
      .summary = settings.summary,
      .playOptions = settings.playOptions,
      .exTrack = {settings.exTrack, settings.exGauge.value, settings.hpBefore, settings.hpAfter},
      .folderInfo = folderInfo.window,
      .sort = sort.window,
      .sortRadios = sort.radios,
      .myPage = myPage,
  });

  Bind(settings, input, manager);
  Bind(sort, input);
  page.back.OnTap(input, &tSongSelectInput::MenuBackButton);
  folderInfoButton.OnTap(input, &tSongSelectInput::FolderInfoButton);
  // Uses the handler of the button that opens the window, as the sort window does.
  folderInfo.window.AddCloseButton([&input] { input.FolderInfoButton(); });
  ui::TextButton(root, "Sort", ToolSlot(0), Caption("SORT")).OnTap(input, &tSongSelectInput::SortButton);
  ui::TextButton(root, "Random", ToolSlot(1), Caption("RANDOM")).OnTap(manager, &Manager::RandomSongSelect);
  ui::LinkButton(root, "Quick", {1412, 988, 476, 72}, "Gear", Caption("MY PAGE & TIMING")).OnTap(myPage, &MyPage::Open);
  // The jacket becomes a button that opens the summary. The summary is built this late because it
  // needs both the manager and the input.
  browser.details.jacket().object().Add<Button>().OnTap(Windows::AddSummary(root, manager, input),
                                                        &SongSelectSettingWindow::Open);
}

}  // namespace olvex
