// Command routing: tables per class, the view -> document -> frame ->
// application route, update handlers and the enabled rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/command.h"
#include "res/commands.h"

namespace {

// Each handler appends its own label here, so a test can check which handler ran and that exactly
// one did. It is shared by all tests, so SetUp and several tests clear it before acting.
std::vector<std::string> g_calls;

// The last stop on the frame's route. Its entries for about and fit are shadowed by the frame and
// the view, so in the routing test only ID_FILE_NEW reaches it.
class TestApp : public CCmdTarget {
  DECLARE_COMMAND_MAP()
 public:
  void OnAppAbout() { g_calls.push_back("app about"); }
  void OnFileNew() { g_calls.push_back("app new"); }
  void OnViewFit() { g_calls.push_back("app fit"); }
};

BEGIN_COMMAND_MAP(TestApp, CCmdTarget)
  ON_COMMAND(ID_APP_ABOUT, &TestApp::OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, &TestApp::OnFileNew)
  ON_COMMAND(ID_VIEW_FIT, &TestApp::OnViewFit)
END_COMMAND_MAP()

// A base class with a table of its own, reached after the derived class's.
class TestDocBase : public CCmdTarget {
  DECLARE_COMMAND_MAP()
 public:
  void OnFileNewBlank() { g_calls.push_back("base blank"); }
  void OnFilterShake() { g_calls.push_back("base shake"); }
};

// TestDoc's table is searched first. So ID_FILTER_SHAKE here is shadowed by TestDoc's entry, while
// ID_FILE_NEW_BLANK is found only here.
BEGIN_COMMAND_MAP(TestDocBase, CCmdTarget)
  ON_COMMAND(ID_FILE_NEW_BLANK, &TestDocBase::OnFileNewBlank)
  ON_COMMAND(ID_FILTER_SHAKE, &TestDocBase::OnFilterShake)
END_COMMAND_MAP()

class TestDoc : public TestDocBase {
  DECLARE_COMMAND_MAP()
 public:
  // Together with composeMode, this drives the filter rule; the view and frame update handlers
  // also read it.
  bool hasImage = false;
  bool composeMode = false;
  // Collects every id the shared filter update handler was called with, so a test can prove each
  // id arrives as itself.
  std::set<int> updatedIds;

  void OnFilterBlur() { g_calls.push_back("doc blur"); }
  void OnFilterShake() { g_calls.push_back("doc shake"); }
  void OnFileAddImage() { g_calls.push_back("doc add image"); }
  void OnViewFit() { g_calls.push_back("doc fit"); }
  void OnViewFullScreen() { g_calls.push_back("doc full screen"); }
  // One handler serves every id in kFilterCommandIds, and m_nID tells which item is being updated.
  // For example, hasImage true with composeMode true gives a disabled item.
  void OnUpdateFilterCommand(CCmdUI* ui) {
    updatedIds.insert(ui->m_nID);
    ui->Enable(hasImage && !composeMode);
  }
};

// ON_UPDATE_COMMAND_UI_SET ties the one update handler to every id in kFilterCommandIds. The fit
// entry here is shadowed by the view. The full-screen entry wins over the frame's because the
// document comes first on the route.
BEGIN_COMMAND_MAP(TestDoc, TestDocBase)
  ON_COMMAND(ID_FILTER_BLUR, &TestDoc::OnFilterBlur)
  ON_COMMAND(ID_FILTER_SHAKE, &TestDoc::OnFilterShake)
  ON_COMMAND(ID_FILE_ADD_IMAGE, &TestDoc::OnFileAddImage)
  ON_COMMAND(ID_VIEW_FIT, &TestDoc::OnViewFit)
  ON_COMMAND(ID_VIEW_FULL_SCREEN, &TestDoc::OnViewFullScreen)
  ON_UPDATE_COMMAND_UI_SET(kFilterCommandIds, &TestDoc::OnUpdateFilterCommand)
END_COMMAND_MAP()

class TestView : public CCmdTarget {
  DECLARE_COMMAND_MAP()
 public:
  // Set in SetUp. Both update handlers dereference it, so it must be set before any update is
  // routed.
  TestDoc* doc = nullptr;
  // Decides which of fit and actual size carries the check. True gives fit 1 and actual size 0.
  bool fitToWindow = true;

  void OnViewFit() { g_calls.push_back("view fit"); }
  // This is the first update handler on fit's route. Without an image it greys fit, and then
  // neither the view's nor the document's fit handler runs.
  void OnUpdateViewFit(CCmdUI* ui) {
    ui->SetCheck(fitToWindow ? 1 : 0);
    ui->Enable(doc->hasImage);
  }
  // No table has a command handler for actual size. So even when this enables the item,
  // ExecuteCommand still returns false.
  void OnUpdateViewActualSize(CCmdUI* ui) {
    ui->SetCheck(fitToWindow ? 0 : 1);
    ui->Enable(doc->hasImage);
  }
};

BEGIN_COMMAND_MAP(TestView, CCmdTarget)
  ON_COMMAND(ID_VIEW_FIT, &TestView::OnViewFit)
  ON_UPDATE_COMMAND_UI(ID_VIEW_FIT, &TestView::OnUpdateViewFit)
  ON_UPDATE_COMMAND_UI(ID_VIEW_ACTUAL_SIZE, &TestView::OnUpdateViewActualSize)
END_COMMAND_MAP()

class TestFrame : public CCmdTarget {
  DECLARE_COMMAND_MAP()
 public:
  // All three are set in SetUp. OnCmdMsg and OnUpdateComposeTool dereference them, so they must be
  // set before anything is routed.
  TestView* view = nullptr;
  TestDoc* doc = nullptr;
  TestApp* app = nullptr;
  bool fullScreen = false;
  // 0 means no tool has been chosen yet; the three tool handlers set 1, 2 or 3.
  int composeTool = 0;

  // The route is view, then document, then the frame's own table through the base call, then the
  // application. The || stops at the first target that returns true, so an earlier handler hides
  // any later one for the same id.
  bool OnCmdMsg(int id, CmdMsg msg, CCmdUI* ui) override {
    return view->OnCmdMsg(id, msg, ui) || doc->OnCmdMsg(id, msg, ui) || CCmdTarget::OnCmdMsg(id, msg, ui) ||
           app->OnCmdMsg(id, msg, ui);
  }

  void OnViewFullScreen() { g_calls.push_back("frame full screen"); }
  void OnAppAbout() { g_calls.push_back("frame about"); }
  void OnHelpManual() { g_calls.push_back("frame manual"); }
  void OnComposeToolHorizontal() { composeTool = 1; }
  void OnComposeToolVertical() { composeTool = 2; }
  void OnComposeToolDiagonal() { composeTool = 3; }
  // Only a check mark: whether it is enabled follows from its handler.
  void OnUpdateViewFullScreen(CCmdUI* ui) { ui->SetCheck(fullScreen ? 1 : 0); }
  // Serves the whole tool range. The id's distance from the horizontal tool plus one is compared
  // with composeTool. With vertical at horizontal + 1 and composeTool 2, only vertical gets check
  // 1.
  void OnUpdateComposeTool(CCmdUI* ui) {
    ui->Enable(doc->composeMode);
    ui->SetCheck(ui->m_nID - ID_COMPOSE_TOOL_HORIZONTAL + 1 == composeTool ? 1 : 0);
  }
  void OnUpdateHelpManual(CCmdUI* ui) { ui->SetText("操作マニュアル（更新）"); }
};

// The range entry covers the ids from horizontal through diagonal. The test expects
// ID_COMPOSE_TOOL_RADIAL to fall outside it.
BEGIN_COMMAND_MAP(TestFrame, CCmdTarget)
  ON_COMMAND(ID_VIEW_FULL_SCREEN, &TestFrame::OnViewFullScreen)
  ON_UPDATE_COMMAND_UI(ID_VIEW_FULL_SCREEN, &TestFrame::OnUpdateViewFullScreen)
  ON_COMMAND(ID_APP_ABOUT, &TestFrame::OnAppAbout)
  ON_COMMAND(ID_HELP_MANUAL, &TestFrame::OnHelpManual)
  ON_UPDATE_COMMAND_UI(ID_HELP_MANUAL, &TestFrame::OnUpdateHelpManual)
  ON_COMMAND(ID_COMPOSE_TOOL_HORIZONTAL, &TestFrame::OnComposeToolHorizontal)
  ON_COMMAND(ID_COMPOSE_TOOL_VERTICAL, &TestFrame::OnComposeToolVertical)
  ON_COMMAND(ID_COMPOSE_TOOL_DIAGONAL, &TestFrame::OnComposeToolDiagonal)
  ON_UPDATE_COMMAND_UI_RANGE(ID_COMPOSE_TOOL_HORIZONTAL, ID_COMPOSE_TOOL_DIAGONAL, &TestFrame::OnUpdateComposeTool)
END_COMMAND_MAP()

class CommandRoutingTest : public ::testing::Test {
 protected:
  // Each test gets a fresh fixture, so the links are rebuilt here. g_calls is global and has to be
  // cleared by hand.
  void SetUp() override {
    g_calls.clear();
    view.doc = &doc;
    frame.view = &view;
    frame.doc = &doc;
    frame.app = &app;
  }
  // Routes an update request for id through the frame. The result is returned by value, so a test
  // can read enabled, check and text afterwards.
  CCmdUI Update(int id) {
    CCmdUI ui(id);
    frame.UpdateCmdUI(ui);
    return ui;
  }

  TestApp app;
  TestDoc doc;
  TestView view;
  TestFrame frame;
};

TEST_F(CommandRoutingTest, FirstHandlerOnTheRouteWins) {
  // Without an image, the view's fit update handler would grey fit and block the first case.
  doc.hasImage = true;
  const std::pair<int, const char*> cases[] = {
      {ID_VIEW_FIT, "view fit"},                  // view, document and application have one
      {ID_VIEW_FULL_SCREEN, "doc full screen"},   // document before frame
      {ID_APP_ABOUT, "frame about"},              // frame before application
      {ID_FILE_NEW, "app new"},                   // application last
      {ID_FILTER_SHAKE, "doc shake"},             // a class's table before its base class's
      {ID_FILE_NEW_BLANK, "base blank"},          // the base class's table is reached
  };
  for (const auto& [id, expected] : cases) {
    g_calls.clear();
    EXPECT_TRUE(frame.ExecuteCommand(id)) << id;
    EXPECT_EQ(g_calls, std::vector<std::string>{expected}) << id;
  }
}

// The four combinations of hasImage and composeMode. The command runs only when the update request
// reports the item as enabled, so ExecuteCommand's result and the number of calls follow the
// enabled flag.
TEST_F(CommandRoutingTest, SharedFilterUpdateHandlerEnablesOnlyWithAnImageOutsideComposeMode) {
  struct Case {
    bool hasImage;
    bool composeMode;
    bool enabled;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  for (const Case& c : cases) {
    doc.hasImage = c.hasImage;
    doc.composeMode = c.composeMode;
    g_calls.clear();
    EXPECT_EQ(Update(ID_FILTER_BLUR).enabled, c.enabled);
    EXPECT_EQ(frame.ExecuteCommand(ID_FILTER_BLUR), c.enabled);
    EXPECT_EQ(g_calls.size(), c.enabled ? 1u : 0u);
  }
}

// Sends every filter id through the frame. The shared handler must have been called once for each
// id, carrying that id.
TEST_F(CommandRoutingTest, SharedUpdateHandlerServesEveryFilterIdWithItsOwnId) {
  for (int id : kFilterCommandIds) Update(id);
  EXPECT_EQ(doc.updatedIds, std::set<int>(std::begin(kFilterCommandIds), std::end(kFilterCommandIds)));
  // Neighbouring ids outside the set keep their own rules.
  doc.updatedIds.clear();
  Update(ID_VIEW_FULL_SCREEN);
  Update(ID_COMPOSE_MODE);
  EXPECT_TRUE(doc.updatedIds.empty());
}

// None of these ids has a command handler or an update handler on the route, so the item is
// disabled and executing it is refused without any call.
TEST_F(CommandRoutingTest, CommandWithoutAnyHandlerIsDisabledAndDoesNothing) {
  for (int id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_NEXT_PANE, ID_COMPOSE_MODE}) {
    EXPECT_EQ(Update(id).enabled, false) << id;
    EXPECT_FALSE(frame.ExecuteCommand(id)) << id;
  }
  EXPECT_TRUE(g_calls.empty());
}

// A command handler with no update handler leaves the item enabled even without an image, and
// leaves the check unset.
TEST_F(CommandRoutingTest, HandlerWithoutUpdateHandlerIsAlwaysEnabled) {
  doc.hasImage = false;
  CCmdUI ui = Update(ID_FILE_ADD_IMAGE);
  EXPECT_EQ(ui.enabled, true);
  EXPECT_FALSE(ui.check.has_value());
  EXPECT_TRUE(frame.ExecuteCommand(ID_FILE_ADD_IMAGE));
  EXPECT_EQ(g_calls, std::vector<std::string>{"doc add image"});
}

// The check comes from the frame's update handler. Enabled stays true because the document's
// full-screen handler lies on the route.
TEST_F(CommandRoutingTest, UpdateHandlerThatOnlyChecksLeavesTheItemEnabledByItsHandler) {
  frame.fullScreen = true;
  CCmdUI ui = Update(ID_VIEW_FULL_SCREEN);
  EXPECT_EQ(ui.enabled, true);
  EXPECT_EQ(ui.check, 1);
}

TEST_F(CommandRoutingTest, FirstUpdateHandlerDecidesEvenWhenTheHandlerIsFurtherOn) {
  // The view's update handler greys fit without an image, so neither the
  // view's nor the document's handler runs.
  doc.hasImage = false;
  EXPECT_EQ(Update(ID_VIEW_FIT).enabled, false);
  // Still checked while disabled, because fitToWindow remains true.
  EXPECT_EQ(Update(ID_VIEW_FIT).check, 1);
  EXPECT_FALSE(frame.ExecuteCommand(ID_VIEW_FIT));
  EXPECT_TRUE(g_calls.empty());
  // 1:1 has an update handler but no handler: the update handler decides.
  doc.hasImage = true;
  EXPECT_EQ(Update(ID_VIEW_ACTUAL_SIZE).enabled, true);
  EXPECT_EQ(Update(ID_VIEW_ACTUAL_SIZE).check, 0);
  EXPECT_FALSE(frame.ExecuteCommand(ID_VIEW_ACTUAL_SIZE));
}

TEST_F(CommandRoutingTest, RangeUpdateHandlerSeesEachIdAndChecksTheChosenTool) {
  doc.composeMode = true;
  // The command reaches the frame's vertical handler only because compose mode enables the tool
  // range.
  EXPECT_TRUE(frame.ExecuteCommand(ID_COMPOSE_TOOL_VERTICAL));
  EXPECT_EQ(frame.composeTool, 2);
  const std::pair<int, int> checks[] = {
      {ID_COMPOSE_TOOL_HORIZONTAL, 0}, {ID_COMPOSE_TOOL_VERTICAL, 1}, {ID_COMPOSE_TOOL_DIAGONAL, 0}};
  for (const auto& [id, check] : checks) {
    CCmdUI ui = Update(id);
    EXPECT_EQ(ui.enabled, true) << id;
    EXPECT_EQ(ui.check, check) << id;
  }
  // Turning compose mode off disables the range, so the refused diagonal command leaves
  // composeTool at 2.
  doc.composeMode = false;
  EXPECT_EQ(Update(ID_COMPOSE_TOOL_DIAGONAL).enabled, false);
  EXPECT_FALSE(frame.ExecuteCommand(ID_COMPOSE_TOOL_DIAGONAL));
  EXPECT_EQ(frame.composeTool, 2);
  // Ids just outside the range are not served by it.
  EXPECT_EQ(Update(ID_COMPOSE_TOOL_RADIAL).enabled, false);
}

// The frame also handles the manual command, which keeps the item enabled while the update handler
// replaces its text.
TEST_F(CommandRoutingTest, UpdateHandlerCanSetTheText) {
  CCmdUI ui = Update(ID_HELP_MANUAL);
  EXPECT_EQ(ui.text, "操作マニュアル（更新）");
  EXPECT_EQ(ui.enabled, true);
}

// Called directly, doc routes only through its own and its base class's tables, so it does not
// reach the application's about handler.
TEST_F(CommandRoutingTest, TargetOutsideTheChainSeesOnlyItsOwnTable) {
  CCmdUI ui(ID_APP_ABOUT);
  doc.UpdateCmdUI(ui);
  EXPECT_EQ(ui.enabled, false);
  EXPECT_FALSE(doc.ExecuteCommand(ID_APP_ABOUT));
  EXPECT_TRUE(app.ExecuteCommand(ID_APP_ABOUT));
  EXPECT_EQ(g_calls, std::vector<std::string>{"app about"});
}

}  // namespace
