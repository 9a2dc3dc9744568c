/*
 * Builds enabling, execution and id listing on the virtual OnCmdMsg, so a frame's override routes
 * all three; ExecuteCommand reruns the update route before any handler.
 */
#include "platform/ui/command.h"

#include <utility>

void CCmdTarget::UpdateCmdUI(CCmdUI& ui) {
  OnCmdMsg(ui.m_nID, CmdMsg::Update, &ui);
  if (!ui.enabled) ui.Enable(OnCmdMsg(ui.m_nID, CmdMsg::Probe, nullptr));
}

bool CCmdTarget::ExecuteCommand(int id) {
  CCmdUI ui(id);
  UpdateCmdUI(ui);
  if (!ui.enabled.value_or(false)) return false;
  return OnCmdMsg(id, CmdMsg::Execute, nullptr);
}

std::vector<int> CCmdTarget::ListHandlerIds() {
  CCmdUI ui;
  OnCmdMsg(0, CmdMsg::List, &ui);
  return std::move(ui.handlerIds);
}
