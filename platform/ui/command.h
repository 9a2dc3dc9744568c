// Command routing: every menu item, toolbar button and accelerator sends a
// command id, which is offered to a chain of command targets (the frame
// routes view -> document -> frame -> application). Each class lists its
// handlers in a static table:
//
//   class CMyDoc : public CCmdTarget {
//     DECLARE_COMMAND_MAP()
//     void OnFilterBlur();
//     void OnUpdateFilterCommand(CCmdUI* ui);
//   };
//
//   BEGIN_COMMAND_MAP(CMyDoc, CCmdTarget)
//     ON_COMMAND(ID_FILTER_BLUR, &CMyDoc::OnFilterBlur)
//     ON_UPDATE_COMMAND_UI_SET(kFilterCommandIds, &CMyDoc::OnUpdateFilterCommand)
//   END_COMMAND_MAP()
//
// The first matching entry along the route wins. Before an item is shown (and
// before a command runs) its update handler decides whether it is enabled or
// checked; a command whose handler has no update handler anywhere on the
// route is always enabled, and a command with no handler anywhere is disabled.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// What the update handlers of one command asked for. A state nobody set
// stays empty, so the item keeps its previous state.
class CCmdUI {
 public:
  CCmdUI() = default;
  explicit CCmdUI(int id) : m_nID(id) {}

  void Enable(bool on = true) { enabled = on; }
  // 0 no check mark, 1 checked.
  void SetCheck(int check = 1) { this->check = check; }
  void SetText(const std::string& newText) { text = newText; }

  int m_nID = 0;
  std::optional<bool> enabled;
  std::optional<int> check;
  std::optional<std::string> text;
  // Filled by a List message: every id that has a handler on the route.
  std::vector<int> handlerIds;
};

// How a command message is offered: run its handler, run its update handler,
// or only ask whether a handler exists. List asks every table on the route
// for the ids it has handlers for (collected in the CCmdUI's handlerIds);
// nobody takes it, so it reaches every table.
enum class CmdMsg { Execute, Update, Probe, List };

class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // Offers the message to this target's command table (and its base
  // classes'). A frame overrides it to route through view, document, its own
  // table (CCmdTarget::OnCmdMsg) and the application. Returns whether a
  // handler (Execute, Probe) or an update handler (Update) took it; ui is
  // used only for Update.
  virtual bool OnCmdMsg(int id, CmdMsg msg, CCmdUI* ui) { return DispatchCommandMap(id, msg, ui); }

  // Runs the update route for ui.m_nID. When no update handler decided the
  // enabled state, the command is enabled exactly when it has a handler.
  void UpdateCmdUI(CCmdUI& ui);
  // Runs the command's handler when the update route leaves it enabled.
  // Returns whether a handler ran.
  bool ExecuteCommand(int id);
  // Every id that has a handler on this target's route, in route order (an
  // id handled twice appears twice).
  std::vector<int> ListHandlerIds();

 protected:
  virtual bool DispatchCommandMap(int id, CmdMsg msg, CCmdUI* ui) { return false; }
};

// One entry of a class's command table: a single id, a range first..last or
// a set of ids, with a handler or an update handler.
template <class T>
struct CommandEntry {
  int first = 0;
  int last = -1;
  std::span<const int> ids;
  void (T::*handler)() = nullptr;
  void (T::*update)(CCmdUI*) = nullptr;

  constexpr bool Matches(int id) const {
    if (!ids.empty()) {
      for (int i : ids)
        if (i == id) return true;
      return false;
    }
    return id >= first && id <= last;
  }
};

template <class T>
bool DispatchCommandEntries(T* self, std::span<const CommandEntry<T>> entries, int id, CmdMsg msg, CCmdUI* ui) {
  for (const CommandEntry<T>& e : entries) {
    if (!e.Matches(id)) continue;
    switch (msg) {
      case CmdMsg::Execute:
        if (e.handler) {
          (self->*e.handler)();
          return true;
        }
        break;
      case CmdMsg::Probe:
        if (e.handler) return true;
        break;
      case CmdMsg::Update:
        if (e.update && ui) {
          ui->m_nID = id;
          (self->*e.update)(ui);
          return true;
        }
        break;
      case CmdMsg::List:
        break;
    }
  }
  return false;
}

// The handled ids of a table, for a List message.
template <class T>
void ListCommandEntries(std::span<const CommandEntry<T>> entries, CCmdUI* ui) {
  if (!ui) return;
  for (const CommandEntry<T>& e : entries) {
    if (!e.handler) continue;
    if (!e.ids.empty())
      ui->handlerIds.insert(ui->handlerIds.end(), e.ids.begin(), e.ids.end());
    else
      for (int id = e.first; id <= e.last; ++id) ui->handlerIds.push_back(id);
  }
}

#define DECLARE_COMMAND_MAP() \
 protected:                   \
  bool DispatchCommandMap(int id, CmdMsg msg, CCmdUI* ui) override;

#define BEGIN_COMMAND_MAP(theClass, baseClass)                        \
  bool theClass::DispatchCommandMap(int id, CmdMsg msg, CCmdUI* ui) { \
    using ThisClass = theClass;                                       \
    using BaseClass = baseClass;                                      \
    static constexpr CommandEntry<ThisClass> kCommandEntries[] = {

// A handler. Without an update handler on the route the command is enabled.
#define ON_COMMAND(id, handler) CommandEntry<ThisClass>{(id), (id), {}, (handler), nullptr},
#define ON_UPDATE_COMMAND_UI(id, update) CommandEntry<ThisClass>{(id), (id), {}, nullptr, (update)},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, update) CommandEntry<ThisClass>{(first), (last), {}, nullptr, (update)},
// ids: an array of ids with static storage, such as kFilterCommandIds.
#define ON_UPDATE_COMMAND_UI_SET(ids, update) \
  CommandEntry<ThisClass>{0, -1, std::span<const int>(ids), nullptr, (update)},

#define END_COMMAND_MAP()                                                          \
  };                                                                               \
  if (msg == CmdMsg::List) ListCommandEntries<ThisClass>(kCommandEntries, ui);     \
  return DispatchCommandEntries<ThisClass>(this, kCommandEntries, id, msg, ui) || \
         BaseClass::DispatchCommandMap(id, msg, ui);                               \
  }
