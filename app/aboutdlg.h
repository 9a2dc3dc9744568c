// The About box: the application's icon, its name and version.
#pragma once

#include "platform/ui/dialog.h"

class CAboutDlg : public CDialog {
  Q_OBJECT
 public:
  CAboutDlg();
  BOOL OnInitDialog() override;
};
