// The base of a family's command target: the handlers of one family of
// filter and edit commands, with the family's own command table, routed by
// the document after its own table (app/families.cpp lists the families).
//
// A handler reads as the document's own would: its dialog, the template
// with its step, the image method.
//
//   class CMosaicCommands : public CFamilyCommands {
//    public:
//     using CFamilyCommands::CFamilyCommands;
//     void OnFilterMosaicCircle();
//    protected:
//     DECLARE_COMMAND_MAP()
//   };
//
//   BEGIN_COMMAND_MAP(CMosaicCommands, CFamilyCommands)
//     ON_COMMAND(ID_FILTER_MOSAIC_CIRCLE, &CMosaicCommands::OnFilterMosaicCircle)
//   END_COMMAND_MAP()
//
//   void CMosaicCommands::OnFilterMosaicCircle() {
//     CCircleMosaicDlg dialog;
//     RunDialogCommand(dialog, {"円形", HeightTimes(3)},
//                      [&] { image->ApplyCircleMosaic(dialog.radius, dialog.squareness); });
//   }
//
// The menu items of filter and edit commands share the document's update
// handler (greyed without an image and in compose mode); a family table
// may give an id its own update handler, which then wins.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/filtercommand.h"
#include "platform/ui/command.h"

class CDialog;
class CLumivaneDoc;
class CPmImage;

class CFamilyCommands : public CCmdTarget {
 public:
  explicit CFamilyCommands(CLumivaneDoc& doc);

  // The document's own template (app/filtercommand.h), for the handlers.
  void RunDialogCommand(CDialog& dialog, const FilterStep& step, const std::function<void()>& work);
  void RunNoDialogCommand(const FilterStep& step, const std::function<void()>& work);
  void RunColorPromptCommand(const char* colorEntry, const FilterStep& step,
                             const std::function<void(COLORREF)>& work);
  void RunPromptCommand(const std::function<bool()>& prompt, const FilterStep& step, const std::function<void()>& work);

  CLumivaneDoc& doc;
  // The document's image (null without one).
  std::unique_ptr<CPmImage>& image;
};

// Makes a family's command target for the document; each family defines
// its own in its *commands.cpp (see app/families.cpp).
using FamilyFactory = std::unique_ptr<CFamilyCommands> (*)(CLumivaneDoc& doc);

// The command targets of every family of the list, in its order.
std::vector<std::unique_ptr<CFamilyCommands>> MakeFamilyCommands(CLumivaneDoc& doc);

// Defines the factory that the family list names: Make<name>Commands.
#define DEFINE_FAMILY_COMMANDS(name, theClass)                                 \
  std::unique_ptr<CFamilyCommands> Make##name##Commands(CLumivaneDoc& doc) { \
    return std::make_unique<theClass>(doc);                                  \
  }
