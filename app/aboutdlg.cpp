/*
 * Builds the About box from its dialog template and, once it is set up, shows the main icon in the
 * icon control when both exist.
 */
#include "app/aboutdlg.h"

#include <QLabel>
#include <QPixmap>

#include "res/icons.h"
#include "res/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CWnd* icon = GetDlgItem(IDC_APP_ICON);
  auto* label = icon ? qobject_cast<QLabel*>(icon->GetWidget()) : nullptr;
  if (const char* const* image = FindIconResource(IDI_MAINFRAME); label && image) label->setPixmap(QPixmap(image));
  return TRUE;
}
