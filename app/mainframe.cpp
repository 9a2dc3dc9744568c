#include "app/mainframe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QProgressBar>
#include <QShortcut>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/app.h"
#include "app/busyscope.h"
#include "app/doc.h"
#include "app/view.h"
#include "platform/core/uihooks.h"
#include "platform/ui/dialogbar.h"
#include "platform/ui/profile.h"
#include "platform/ui/shell.h"
#include "res/icons.h"
#include "res/menus.h"
#include "res/resource.h"
#include "res/strings.h"

CMainFrame* g_pMainFrame = nullptr;

namespace {

// The history list's width in pixels.
constexpr int kHistoryListWidth = 170;

// Profile section and entries of the bars' visibility.
constexpr const char* kFrameSection = "frame";
constexpr const char* kToolbarEntry = "re_bar";
constexpr const char* kStatusBarEntry = "dlg_bar";
constexpr const char* kHistoryBarEntry = "right_bar";

// The web pages of the help commands: settings, with these defaults.
constexpr const char* kHelpSection = "help";
constexpr const char* kHomePageEntry = "home_page";
constexpr const char* kAuthorPageEntry = "author_page";
constexpr const char* kDefaultHomePage = "https://www.pictomorphix.example/";
constexpr const char* kDefaultAuthorPage = "https://www.pictomorphix.example/author/";

constexpr int kComposeToolIds[] = {
    ID_COMPOSE_TOOL_HORIZONTAL, ID_COMPOSE_TOOL_VERTICAL,      ID_COMPOSE_TOOL_DIAGONAL,
    ID_COMPOSE_TOOL_RADIAL,     ID_COMPOSE_TOOL_RECTANGLE,     ID_COMPOSE_TOOL_ELLIPSE,
    ID_COMPOSE_TOOL_ADD_RADIAL, ID_COMPOSE_TOOL_ADD_RECTANGLE, ID_COMPOSE_TOOL_ADD_ELLIPSE,
};

// The compose tool (1 to 9) a tool command chooses.
int ComposeToolOf(int id) {
  for (std::size_t i = 0; i < std::size(kComposeToolIds); ++i)
    if (kComposeToolIds[i] == id) return int(i) + 1;
  return 0;
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

std::string StartFolder() { return g_pApp ? g_pApp->startFolder : QDir::currentPath().toStdString(); }

// The size as "<value><unit>": bytes and kilobytes by their integer part,
// megabytes with two decimals cut from the value rounded to ten significant
// digits, without a zero before the point.
std::string FormatByteSize(double bytes) {
  if (bytes <= 1023) return std::to_string(static_cast<long long>(bytes)) + " バイト";
  const double kb = bytes / 1024;
  if (kb <= 1023) return std::to_string(static_cast<long long>(kb)) + " Kバイト";
  const double mb = kb / 1024;
  // Ten significant digits: d.ddddddddde±x.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9e", mb);
  std::string digits;
  for (const char* p = buffer; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int point = std::atoi(std::strchr(buffer, 'e') + 1) + 1;  // digits before the point
  auto digitAt = [&digits](int i) { return i >= 0 && i < int(digits.size()) ? digits[std::size_t(i)] : '0'; };
  std::string text;
  for (int i = 0; i < point; ++i) text += digitAt(i);
  text += '.';
  text += digitAt(point);
  text += digitAt(point + 1);
  return text + " Mバイト";
}

}  // namespace

BEGIN_COMMAND_MAP(CMainFrame, CCmdTarget)
  ON_COMMAND(ID_VIEW_SHOW_TOOLBAR, &CMainFrame::OnViewShowToolbar)
  ON_UPDATE_COMMAND_UI(ID_VIEW_SHOW_TOOLBAR, &CMainFrame::OnUpdateViewShowToolbar)
  ON_COMMAND(ID_VIEW_SHOW_STATUS_BAR, &CMainFrame::OnViewShowStatusBar)
  ON_UPDATE_COMMAND_UI(ID_VIEW_SHOW_STATUS_BAR, &CMainFrame::OnUpdateViewShowStatusBar)
  ON_COMMAND(ID_VIEW_SHOW_HISTORY_LIST, &CMainFrame::OnViewShowHistoryList)
  ON_UPDATE_COMMAND_UI(ID_VIEW_SHOW_HISTORY_LIST, &CMainFrame::OnUpdateViewShowHistoryList)
  ON_COMMAND(ID_VIEW_FULL_SCREEN, &CMainFrame::OnViewFullScreen)
  ON_UPDATE_COMMAND_UI(ID_VIEW_FULL_SCREEN, &CMainFrame::OnUpdateViewFullScreen)
  ON_COMMAND(ID_HELP_MANUAL, &CMainFrame::OnHelpManual)
  ON_COMMAND(ID_HELP_HOW_TO_COMPOSE, &CMainFrame::OnHelpHowToCompose)
  ON_COMMAND(ID_HELP_HOME_PAGE, &CMainFrame::OnHelpHomePage)
  ON_COMMAND(ID_HELP_AUTHOR_PAGE, &CMainFrame::OnHelpAuthorPage)
  ON_COMMAND(ID_COMPOSE_TOOL_HORIZONTAL, &CMainFrame::OnComposeToolHorizontal)
  ON_COMMAND(ID_COMPOSE_TOOL_VERTICAL, &CMainFrame::OnComposeToolVertical)
  ON_COMMAND(ID_COMPOSE_TOOL_DIAGONAL, &CMainFrame::OnComposeToolDiagonal)
  ON_COMMAND(ID_COMPOSE_TOOL_RADIAL, &CMainFrame::OnComposeToolRadial)
  ON_COMMAND(ID_COMPOSE_TOOL_RECTANGLE, &CMainFrame::OnComposeToolRectangle)
  ON_COMMAND(ID_COMPOSE_TOOL_ELLIPSE, &CMainFrame::OnComposeToolEllipse)
  ON_COMMAND(ID_COMPOSE_TOOL_ADD_RADIAL, &CMainFrame::OnComposeToolAddRadial)
  ON_COMMAND(ID_COMPOSE_TOOL_ADD_RECTANGLE, &CMainFrame::OnComposeToolAddRectangle)
  ON_COMMAND(ID_COMPOSE_TOOL_ADD_ELLIPSE, &CMainFrame::OnComposeToolAddEllipse)
  ON_UPDATE_COMMAND_UI_SET(kComposeToolIds, &CMainFrame::OnUpdateComposeTool)
END_COMMAND_MAP()

CMainFrame::CMainFrame() {
  g_pMainFrame = this;
  SetProgressFrame(this);
}

CMainFrame::~CMainFrame() {
  if (GetProgressFrame() == this) SetProgressFrame(nullptr);
  if (g_pMainFrame == this) g_pMainFrame = nullptr;
  while (waitDepth_ > 0) EndWaitCursor();
}

bool CMainFrame::Create(CLumivaneDoc* doc) {
  doc_ = doc;
  routing_ = {[this](int id) { SendCommand(id); }, [this](CCmdUI& ui) { UpdateCmdUI(ui); }};
  setWindowTitle(QString::fromUtf8(LoadResString(IDS_APP_TITLE)));
  if (const char* const* icon = FindIconResource(IDI_MAINFRAME)) setWindowIcon(QIcon(QPixmap(icon)));
  AfxSetMainWnd(this);

  auto* client = new QWidget(this);
  setCentralWidget(client);
  view_ = new CLumivaneView(doc, client);

  const MenuResource* menu = FindMenuResource(IDR_MAINFRAME);
  const ToolbarResource* toolbar = FindToolbarResource(IDR_TOOLBAR);
  const AcceleratorTable* accelerators = FindAcceleratorTable(IDR_MAINFRAME);
  if (!menu || !toolbar || !accelerators) return false;
  BuildMenuBar(menuBar(), *menu, routing_);

  toolBar_ = new QToolBar(QStringLiteral("toolbar"), this);
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setAllowedAreas(Qt::TopToolBarArea);
  toolBar_->setFloatable(false);
  toolBar_->setMovable(true);  // the band's gripper
  BuildToolBar(toolBar_, *toolbar, routing_);
  addToolBar(Qt::TopToolBarArea, toolBar_);

  if (!BuildBars(client)) return false;
  BuildAccelerators(this, *accelerators, routing_);

  // A bar starts hidden only when its entry reads exactly "HIDE".
  const std::pair<QWidget*, const char*> bars[] = {
      {toolBar_, kToolbarEntry}, {statusBar_, kStatusBarEntry}, {historyBar_, kHistoryBarEntry}};
  for (const auto& [bar, entry] : bars)
    if (AppProfile().GetProfileString(kFrameSection, entry, "TRUE") == "HIDE") bar->hide();

  // The toolbar's buttons follow their commands' state when the program
  // waits for input, as well as after each command.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (!IsBusy()) UpdateToolBarState();
  });
  UpdateToolBarState();
  return true;
}

bool CMainFrame::BuildBars(QWidget* client) {
  statusBar_ = new CDialogBar(IDD_STATUS_BAR, CDialogBar::Side::Bottom, client);
  historyBar_ = new CDialogBar(IDD_HISTORY_BAR, CDialogBar::Side::Right, client);
  if (!statusBar_->Create() || !historyBar_->Create()) return false;

  auto widgetOf = [](CDialogBar* bar, int id) { return bar->GetDlgItem(id) ? bar->GetDlgItem(id)->GetWidget() : nullptr; };
  statusText_ = qobject_cast<QLabel*>(widgetOf(statusBar_, IDC_STATUS_TEXT));
  progress_ = qobject_cast<QProgressBar*>(widgetOf(statusBar_, IDC_PROGRESS));
  sizeText_ = qobject_cast<QLabel*>(widgetOf(statusBar_, IDC_SIZE_TEXT));
  historyList_.Attach(widgetOf(historyBar_, IDC_HISTORY_LIST));
  if (!statusText_ || !progress_ || !sizeText_ || !historyList_.GetWidget()) return false;
  statusText_->setWordWrap(false);
  sizeText_->setWordWrap(false);
  progress_->setRange(progressLower_, progressUpper_);
  progress_->setValue(progressPos_);
  historyBar_->OnNotify(LBN_SELCHANGE, IDC_HISTORY_LIST, [this] { OnHistorySelChange(); });
  // The history list is never narrower than its bar.
  historyBar_->setFixedWidth(std::max(historyBar_->width(), kHistoryListWidth));
  historyBar_->installEventFilter(this);

  // The bottom bar runs under the view and the history bar.
  auto* layout = new QGridLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 0, 0);
  layout->addWidget(historyBar_, 0, 1);
  layout->addWidget(statusBar_, 1, 0, 1, 2);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  return true;
}

// ---- progress and status ---------------------------------------------------------

int CMainFrame::GetProgressPos() { return progressPos_; }

void CMainFrame::SetRowStepClock(StepClock clock) { stepClock_ = std::move(clock); }

bool CMainFrame::PaceElapsed(std::chrono::steady_clock::time_point& then) {
  const auto now = stepClock_();
  if (now - then < kRowStepInterval) return false;
  then = now;
  return true;
}

void CMainFrame::SetProgressPos(int pos) {
  // As the progress control does: a position outside the range is clamped.
  const int previous = progressPos_;
  progressPos_ = std::clamp(pos, progressLower_, std::max(progressLower_, progressUpper_));
  // Arriving at the end of the range is a drain point; staying there (an
  // empty range, steps beyond the range) is not.
  if (progressPos_ >= progressUpper_ && previous < progressUpper_) drainDue_ = true;
  if (!progress_) return;
  // During a command the bar is repainted at the ends of the range and
  // otherwise at the pace of the row steps; the position is always current.
  const bool atEnd = progressPos_ == progressLower_ || progressPos_ >= progressUpper_;
  if (!windowDisabled_ || atEnd || PaceElapsed(lastBarPaint_)) progress_->setValue(progressPos_);
}

void CMainFrame::SetProgressRange(int lower, int upper) {
  progressLower_ = lower;
  progressUpper_ = upper;
  progressPos_ = std::clamp(progressPos_, lower, std::max(lower, upper));
  if (!progress_) return;
  // An empty range shows an empty bar (Qt would show a busy indicator).
  progress_->setRange(lower, std::max(upper, lower + 1));
  progress_->setValue(progressPos_);
}

void CMainFrame::ShowProgress() {
  sizeText_->clear();
  statusText_->show();
  progress_->show();
}

void CMainFrame::HideProgress() {
  progress_->hide();
  statusText_->clear();
  sizeText_->show();
}

bool CMainFrame::IsProgressVisible() { return progress_ && !progress_->isHidden(); }

void CMainFrame::SetStatusText(const std::string& text) { statusText_->setText(QString::fromStdString(text)); }

void CMainFrame::PumpMessages() {
  // Outside a command every call drains. A command's row steps drain at its
  // first row, when the position arrives at the end of the range and
  // otherwise at the pace of the interval: a drain per row costs more than
  // many rows' work.
  const bool due = !windowDisabled_ || drainDue_;
  if (!due && !PaceElapsed(lastDrain_)) {
    drainSkipped_ = true;
    return;
  }
  if (due) lastDrain_ = stepClock_();
  DrainMessages();
}

void CMainFrame::DrainMessages() {
  drainDue_ = drainSkipped_ = false;
  if (progress_ && progress_->value() != progressPos_) progress_->setValue(progressPos_);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CMainFrame::EnableMainWindow(bool enable) {
  // The window keeps its look; while it is disabled, user input meant for it
  // is dropped (eventFilter) and closing it is refused.
  if (windowDisabled_ == !enable) return;
  if (enable && drainSkipped_) {
    // What came in since the last drain is handled while the window is
    // still disabled, so input given during the command is dropped, not
    // delivered once the window is usable.
    DrainMessages();
    if (!windowDisabled_) return;  // a handler enabled it meanwhile
  }
  windowDisabled_ = !enable;
  if (windowDisabled_) {
    drainDue_ = true;
    drainSkipped_ = false;
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

void CMainFrame::BeginWaitCursor() {
  // Counted: the row steps inside a command's wait cursor change nothing on
  // screen, and a cursor change is a round trip to the display server.
  if (waitDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndWaitCursor() {
  if (waitDepth_ == 0) return;
  if (--waitDepth_ == 0) QApplication::restoreOverrideCursor();
}

bool CMainFrame::IsBusy() const { return windowDisabled_; }

// ---- size text and history -----------------------------------------------------------

std::string CMainFrame::FormatSizeText(bool hasImage, int width, int height) {
  const std::string size = hasImage ? FormatByteSize(double(width) * double(height) * 3) : "0バイト";
  if (!hasImage) width = height = 0;
  return "ピクセルサイズ = " + size + " , Width = " + std::to_string(width) + " pixels , Length = " +
         std::to_string(height) + " pixels";
}

void CMainFrame::UpdateSizeText() {
  const CPmImage* image = doc_ ? doc_->image.get() : nullptr;
  sizeText_->setText(QString::fromStdString(FormatSizeText(image, image ? image->width : 0, image ? image->height : 0)));
}

int CMainFrame::InsertHistoryItem(const std::string& text, int index) { return historyList_.InsertString(index, text); }

void CMainFrame::SelectHistoryItem(int index) { historyList_.SetCurSel(index); }

void CMainFrame::DeleteHistoryItem(int index) { historyList_.DeleteString(index); }

std::string CMainFrame::GetHistoryItemText(int index) const { return historyList_.GetText(index); }

int CMainFrame::GetHistoryCount() const { return historyList_.GetCount(); }

BOOL CMainFrame::IsHistoryItemSelected(int index) const { return index >= 0 && historyList_.GetCurSel() == index; }

void CMainFrame::ResizeHistoryList() {
  // The list fills the bar's height, so its last entry and its scroll bar
  // stay in view above the bottom bar.
  if (historyBar_) historyList_.MoveWindow(0, 0, kHistoryListWidth, historyBar_->height());
}

void CMainFrame::OnHistorySelChange() {
  const int selection = historyList_.GetCurSel();
  if (selection < 0 || !doc_) return;
  RunCommandWork([this, selection] { doc_->JumpToSnapshot(selection); });
  UpdateToolBarState();
}

// ---- commands ----------------------------------------------------------------------

bool CMainFrame::OnCmdMsg(int id, CmdMsg msg, CCmdUI* ui) {
  if (view_ && view_->OnCmdMsg(id, msg, ui)) return true;
  if (doc_ && doc_->OnCmdMsg(id, msg, ui)) return true;
  if (CCmdTarget::OnCmdMsg(id, msg, ui)) return true;
  return g_pApp && g_pApp->OnCmdMsg(id, msg, ui);
}

void CMainFrame::SendCommand(int id) {
  if (IsBusy()) return;  // no command starts while another runs
  RunCommandWork([this, id] { ExecuteCommand(id); });
  UpdateToolBarState();
}

void CMainFrame::UpdateToolBarState() {
  if (toolBar_) UpdateToolBar(toolBar_, routing_);
}

// ---- window events ---------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (IsBusy()) {
    event->ignore();  // a running command finishes first
    return;
  }
  QMainWindow::closeEvent(event);
}

bool CMainFrame::IsInputForThisWindow(QObject* watched, QEvent* event) const {
  if (!IsUserInput(event->type())) return false;
  if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() == this;
  if (auto* shortcut = qobject_cast<QShortcut*>(watched)) {
    auto* owner = qobject_cast<QWidget*>(shortcut->parent());
    return owner && owner->window() == this;
  }
  return false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (windowDisabled_ && IsInputForThisWindow(watched, event)) return true;  // dropped, not deferred
  if (watched == historyBar_ && event->type() == QEvent::Resize) ResizeHistoryList();
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ResizeHistoryList();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile() && g_pApp) g_pApp->OpenDocumentFile(url.toLocalFile().toStdString());
  event->acceptProposedAction();
}

// ---- bars and full screen ---------------------------------------------------------

void CMainFrame::ToggleBar(QWidget* bar, const char* entry) {
  const bool visible = !bar->isHidden();
  bar->setVisible(!visible);
  AppProfile().WriteProfileString(kFrameSection, entry, visible ? "HIDE" : "SHOW");
}

void CMainFrame::OnViewShowToolbar() { ToggleBar(toolBar_, kToolbarEntry); }
void CMainFrame::OnUpdateViewShowToolbar(CCmdUI* ui) { ui->SetCheck(!toolBar_->isHidden()); }
void CMainFrame::OnViewShowStatusBar() { ToggleBar(statusBar_, kStatusBarEntry); }
void CMainFrame::OnUpdateViewShowStatusBar(CCmdUI* ui) { ui->SetCheck(!statusBar_->isHidden()); }
void CMainFrame::OnViewShowHistoryList() { ToggleBar(historyBar_, kHistoryBarEntry); }
void CMainFrame::OnUpdateViewShowHistoryList(CCmdUI* ui) { ui->SetCheck(!historyBar_->isHidden()); }

void CMainFrame::OnViewFullScreen() {
  // Full screen drops the title bar and the border; the menu and the bars stay.
  Qt::WindowFlags flags = windowFlags();
  if (!fullScreen)
    flags |= Qt::FramelessWindowHint;
  else
    flags &= ~Qt::FramelessWindowHint;
  fullScreen = !fullScreen;
  setWindowFlags(flags);
  hide();
  showMaximized();
}

void CMainFrame::OnUpdateViewFullScreen(CCmdUI* ui) { ui->SetCheck(fullScreen); }

// ---- help pages ------------------------------------------------------------------------

void CMainFrame::OpenHelpPage(const std::string& target, const char* failureMessage) {
  if (!ShellOpen(target) && failureMessage) AfxMessageBox(failureMessage);
}

void CMainFrame::OnHelpManual() {
  OpenHelpPage(StartFolder() + LoadResString(IDS_MANUAL_PAGE), "マニュアルを起動できません。");
}

void CMainFrame::OnHelpHowToCompose() {
  OpenHelpPage(StartFolder() + LoadResString(IDS_COMPOSE_GUIDE_PAGE), "説明用ファイルを開けませんでした。");
}

void CMainFrame::OnHelpHomePage() {
  OpenHelpPage(AppProfile().GetProfileString(kHelpSection, kHomePageEntry, kDefaultHomePage), "開けません。");
}

void CMainFrame::OnHelpAuthorPage() {
  if (AfxMessageBox("作者のホームページに接続します。\nインターネットに接続してもよろしいですか？", MB_YESNO) != IDYES)
    return;
  OpenHelpPage(AppProfile().GetProfileString(kHelpSection, kAuthorPageEntry, kDefaultAuthorPage), nullptr);
}

// ---- compose tools ---------------------------------------------------------------------

void CMainFrame::OnComposeToolHorizontal() { composeTool = 1; }
void CMainFrame::OnComposeToolVertical() { composeTool = 2; }
void CMainFrame::OnComposeToolDiagonal() { composeTool = 3; }
void CMainFrame::OnComposeToolRadial() { composeTool = 4; }
void CMainFrame::OnComposeToolRectangle() { composeTool = 5; }
void CMainFrame::OnComposeToolEllipse() { composeTool = 6; }
void CMainFrame::OnComposeToolAddRadial() { composeTool = 7; }
void CMainFrame::OnComposeToolAddRectangle() { composeTool = 8; }
void CMainFrame::OnComposeToolAddEllipse() { composeTool = 9; }

void CMainFrame::UpdateComposeToolUI(CCmdUI* ui, int tool) {
  ui->Enable(doc_ && doc_->composeMode);
  ui->SetCheck(tool == composeTool ? 1 : 0);
}

void CMainFrame::OnUpdateComposeTool(CCmdUI* ui) { UpdateComposeToolUI(ui, ComposeToolOf(ui->m_nID)); }
