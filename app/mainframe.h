// The one main window: menu bar, toolbar (the "rebar" band) at the top, the
// status bar (command name, progress bar, image size) at the bottom and the
// history bar at the right. It implements the progress interface that every
// image method steps once per row, and routes commands view -> document ->
// frame -> application.
#pragma once

#include <QMainWindow>
#include <chrono>
#include <functional>
#include <string>

#include "platform/core/progress.h"
#include "platform/core/wintypes.h"
#include "platform/ui/command.h"
#include "platform/ui/controls.h"
#include "platform/ui/menubuilder.h"

class CDialogBar;
class CLumivaneView;
class CLumivaneDoc;
class QLabel;
class QProgressBar;
class QToolBar;
class QWidget;

class CMainFrame : public QMainWindow, public CCmdTarget, public IProgressFrame {
  Q_OBJECT
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Builds the view (over doc), the bars, the menus and the accelerators;
  // reads the bars' visibility from the profile. False when a bar cannot be
  // built.
  bool Create(CLumivaneDoc* doc);
  CLumivaneView* GetActiveView() const { return view_; }
  CLumivaneDoc* GetActiveDocument() const { return doc_; }

  // ---- members named by the rest of the program ----------------------------
  BOOL fullScreen = FALSE;
  int composeTool = 0;  // 0 none, 1..9 compose tools

  // ---- progress, status and history --------------------------------------
  // While a command runs (the window disabled), its row steps are paced:
  // the position moves on every row, but the bar is repainted and the queue
  // drained at most once per kRowStepInterval of work, and always at the
  // first row step and when the position arrives at the end of the range;
  // the bar is also repainted at either end. When a drain was left out, one
  // more comes before the window is enabled again. The wait cursor is
  // counted: only the outermost begin and end change it.
  using StepClock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kRowStepInterval{15};
  // The clock that paces the row steps (tests pass their own).
  void SetRowStepClock(StepClock clock);

  int GetProgressPos() override;
  void SetProgressPos(int pos) override;  // clamped into the range
  void SetProgressRange(int lower, int upper) override;
  void ShowProgress() override;
  void HideProgress() override;
  bool IsProgressVisible() override;
  void SetStatusText(const std::string& text) override;
  void PumpMessages() override;
  void EnableMainWindow(bool enable) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;

  void UpdateSizeText();
  int InsertHistoryItem(const std::string& text, int index);
  void SelectHistoryItem(int index);  // sends no selection notification
  void DeleteHistoryItem(int index);
  std::string GetHistoryItemText(int index) const;
  int GetHistoryCount() const;
  BOOL IsHistoryItemSelected(int index) const;
  void ResizeHistoryList();

  // The size text for an image of w x h (no image: hasImage false).
  static std::string FormatSizeText(bool hasImage, int width, int height);

  // ---- commands -------------------------------------------------------------
  // Routes a command id (menus, toolbar, accelerators) and refreshes the
  // toolbar afterwards.
  void SendCommand(int id);
  bool OnCmdMsg(int id, CmdMsg msg, CCmdUI* ui) override;
  // Refreshes the toolbar buttons' state (after each command and at idle).
  void UpdateToolBarState();

  // Whether a command is running (the window is disabled by the row step or
  // by a command): user input to the window is dropped and closing refused.
  bool IsBusy() const;

 protected:
  DECLARE_COMMAND_MAP()
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The bars are toggled only through the view menu, which keeps the
  // profile in step: no pop-up menu of bars on the toolbar area.
  QMenu* createPopupMenu() override { return nullptr; }

  // Frame commands.
  void OnViewShowToolbar();
  void OnUpdateViewShowToolbar(CCmdUI* ui);
  void OnViewShowStatusBar();
  void OnUpdateViewShowStatusBar(CCmdUI* ui);
  void OnViewShowHistoryList();
  void OnUpdateViewShowHistoryList(CCmdUI* ui);
  void OnViewFullScreen();
  void OnUpdateViewFullScreen(CCmdUI* ui);
  void OnHelpManual();
  void OnHelpHowToCompose();
  void OnHelpHomePage();
  void OnHelpAuthorPage();
  void OnComposeToolHorizontal();
  void OnComposeToolVertical();
  void OnComposeToolDiagonal();
  void OnComposeToolRadial();
  void OnComposeToolRectangle();
  void OnComposeToolEllipse();
  void OnComposeToolAddRadial();
  void OnComposeToolAddRectangle();
  void OnComposeToolAddEllipse();
  void UpdateComposeToolUI(CCmdUI* ui, int tool);
  void OnUpdateComposeTool(CCmdUI* ui);
  void OnHistorySelChange();

 private:
  bool BuildBars(QWidget* client);
  bool IsInputForThisWindow(QObject* watched, QEvent* event) const;
  // Whether interval has passed since then (and then becomes now).
  bool PaceElapsed(std::chrono::steady_clock::time_point& then);
  void DrainMessages();
  void ToggleBar(QWidget* bar, const char* entry);
  void OpenHelpPage(const std::string& target, const char* failureMessage);

  CLumivaneDoc* doc_ = nullptr;
  CLumivaneView* view_ = nullptr;
  CommandRouting routing_;
  QToolBar* toolBar_ = nullptr;        // the rebar's one band
  CDialogBar* statusBar_ = nullptr;    // bottom bar
  QLabel* statusText_ = nullptr;       // IDC_STATUS_TEXT
  QProgressBar* progress_ = nullptr;   // IDC_PROGRESS
  QLabel* sizeText_ = nullptr;         // IDC_SIZE_TEXT
  CDialogBar* historyBar_ = nullptr;   // right bar
  CListBox historyList_;               // IDC_HISTORY_LIST
  int progressLower_ = 0;
  int progressUpper_ = 100;
  int progressPos_ = 0;
  bool windowDisabled_ = false;
  int waitDepth_ = 0;
  StepClock stepClock_ = [] { return std::chrono::steady_clock::now(); };
  std::chrono::steady_clock::time_point lastBarPaint_{};
  std::chrono::steady_clock::time_point lastDrain_{};
  bool drainDue_ = true;      // the next row step drains: a command's first, the end of the range
  bool drainSkipped_ = false;  // a row step since the last drain left it out
};

extern CMainFrame* g_pMainFrame;
