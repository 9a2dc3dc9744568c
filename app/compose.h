// The dialogs of compose mode: the chooser of the step to compose with,
// and the modeless window that confirms or cancels the composition.
#pragma once

#include "engine/pmimage.h"
#include "platform/ui/dialog.h"

class CComposeImageDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CComposeImageDlg(QWidget* parent = nullptr);
  ~CComposeImageDlg() override;

  int currentIndex = -1;   // the history entry shown when the dialog opened
  int selectedIndex = -1;  // the entry chosen; read after OK
  CStatic thumbnail;
  CListBox historyList;

  // Copies the history's entries and selection; OK stays disabled until
  // another step of the image's size is chosen.
  BOOL OnInitDialog() override;
  // Takes the entry the user selected when its snapshot has the image's
  // size; otherwise tells so and returns to the previous choice.
  void OnSelChangeHistoryList();

  // The chosen step as the thumbnail shows it: its snapshot, read into the
  // base plane of an image of the dialog's own when it was chosen.
  const CPmImage& ChosenStep() const { return chosen_; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Draws the chosen step into the thumbnail, scaled to fit.
  void OnPaint() override;

 private:
  bool ReadChosenStep(int index);

  CPmImage chosen_;
};

class CComposeModeDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CComposeModeDlg(QWidget* parentWindow);

  QWidget* parentWnd;  // the main frame

 protected:
  void DoDataExchange(CDataExchange* pDX) override {}
  // "確定": records the composition and leaves the mode. While the step is
  // written the window takes no input.
  void OnOK() override;
  // "ｷｬﾝｾﾙ", Esc and the close box: the image returns as it was.
  void OnCancel() override;

 private:
  bool ending_ = false;  // a confirm is writing its step
};
