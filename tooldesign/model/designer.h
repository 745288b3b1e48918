#pragma once
// The tool designer's element side without widgets (frmTools): the tool on
// the canvas, the element rows it writes, nudges, movers and the grid, the
// selection rectangle with its group moves and deletes, the current element
// and the delete button. It works on the editor's open project in memory and
// writes no file; the editor's saves carry the rows into settings.dat.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/model.h"
#include "script/qonsole_keys.h"
#include "tooldesign/model/canvas.h"
#include "tooldesign/model/renderer.h"

namespace zel {

// A picture chosen for a new image element.
struct PictureTake {
  enum class Status {
    Cancelled,    // no file chosen
    NotAccepted,  // not a picture by its own extension
    BadName,      // a file name the project cannot store
    NotAPicture,  // the file does not decode as a picture
    Failed,       // unreadable, or the copy into Res/uimages failed
    Taken,        // the file stands in Res/uimages under Title
  } Result = Status::Cancelled;
  Text Title;
};

// What the designer needs of its window that is view work only. The window
// implements it; tests use a double.
class DesignerHost {
 public:
  enum class Icon { Information, Critical, Question };
  virtual ~DesignerHost() = default;
  // Lets pending events run.
  virtual void DoEvents() {}
  // A Yes/No message box; true for Yes.
  virtual bool AskYesNo(std::string_view title, std::string_view text, Icon icon) { return false; }
  // The canvas takes the keyboard focus, so the nudge keys reach the window.
  virtual void FocusCanvas() {}
  // An OK box with the information icon.
  virtual void Inform(std::string_view title, std::string_view text) {}
  // The shared dialogs, modal. The font dialog on `choice`: kFontChoiceOk or
  // kFontChoiceCancelled (choice may then hold what was tried).
  virtual int16_t PickFont(FontLook& choice) { return kFontChoiceCancelled; }
  virtual Text EditText(std::string_view text) { return Text(text); }
  virtual ListItems EditList(const ListItems& items) { return items; }
  // The qonsole command list editor on a stored cell; empty: keep the list.
  virtual Text EditQonsoleCommands(std::string_view cell) { return {}; }
  // The action script editor; the result is left in ActionEditorText.
  virtual void EditAction(ActionEditorCall& call) { call.ActionEditorText = kActionEditorCancelled; }
  // An OK box; an empty title is the application's own.
  virtual void Message(std::string_view title, std::string_view text, Icon icon) {}
  // The one-line input box; Cancel gives the empty text.
  virtual Text InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    return {};
  }
  // The open-file dialog for a picture, then its copy into Res/uimages.
  virtual PictureTake TakeElementPicture() { return {}; }
};

// The sample text boxes of the Qombo dialog whose widths the groups' inputs take.
struct QomboWidths {
  float TypeOneWidth = 2895, TypeTwoWidth = 4455, TypeSixWidth = 3615;
};

// The eleven properties Copy Properties keeps. A property never copied is
// not pasted.
struct CopiedProperties {
  std::optional<int16_t> BackStyle;
  std::optional<int32_t> ForeColor, BackColor;
  std::optional<Text> FontName, FontSize, Alignment;
  std::optional<int16_t> Width, Height;
  std::optional<bool> FontBold, FontItalic, FontUnderline;
};

// A row of the tool list and the ToolTable slot it shows.
struct ToolListRow {
  Text Name;
  int Slot = 0;
};

inline constexpr char kDeleteToolQuestion[] = "Are you sure you want to delete this tool?";
inline constexpr char kRestartAfterRemovingTools[] =
    "It is recommended to restart Zelvorn after removing tools! (especially if you are planning to add "
    "new tools directly after).";

// The tab of the canvas.
inline constexpr int kToolCreatorTab = 1;
inline constexpr char kNameInvalid[] = "That element name is invalid or too short.";
inline constexpr char kNameTaken[] = "That element name already exists in this project.";
inline constexpr char kNamePrompt[] = "Enter a name for this control";
// Shown under the prompt, before the author types: what kNameInvalid refuses.
inline constexpr char kNameRule[] =
    "At least three letters or digits besides the kind word (button, label, image, list, text).";
inline constexpr char kNoToolSelected[] =
    "You must first select a tool to add an element to. The tool menu is on the right left. If there are no "
    "available tools, add one.";
inline constexpr char kNoKindSelected[] =
    "You must chose which type of element you want to add from the list on the left.";
inline constexpr char kNoFreeElementRow[] =
    "This project has no free element row left. Save, then reopen the project to reuse the rows of deleted "
    "elements.";
inline constexpr char kPictureNotTaken[] =
    "That picture could not be copied into the image folder, or its file name cannot be used. Please choose "
    "another file.";
inline constexpr char kArrayPrompt[] = "How many items in the array? (too many might annoy you)";
inline constexpr char kArrayTooMany[] =
    "That's too many, max is 12, sorry!!!!!!!!!!!!!!!!!! Trust me it for your own good lol!";
inline constexpr char kArrayWarning[] =
    "fine, if you want an array, you can have it. all the array objects will appear on top of each other so "
    "you will ahve to move them all seperately, hahaha.";
inline constexpr char kDefaultQonsoleCommands[] =
    "DATE (Show the current date.)`HELP (Show available commands.)`NOW (Show the current time and "
    "date.)`TIME (Show the current time.)";

inline constexpr std::string_view kAdjustingCaption = " Adjusting mass positions, please wait... ";

class ToolDesigner {
 public:
  ToolDesigner(ProjectModel& project, DesignerHost& host) : project_(project), host_(host) {}

  // ---- Drawing ----
  // Draws the tool's elements with their hidden movers; a blank name only
  // disables the add-element button.
  void DrawTool(std::string_view tool);
  // Removes every drawn element and mover from the canvas.
  void ClearDrawing();
  void RaiseLabels() { canvas_.RaiseLabels(); }

  // ---- The element row ----
  // Rewrites row `index` from its preview control of that kind. A kind other
  // than the six words (after trimming, any case) writes nothing.
  void SaveProperties(int64_t index, std::string_view kind);

  // ---- Element creation ----
  // A new element of the tool picked in the tool list: with a kind, a
  // generated name; without one, the kind picked in the kind list and
  // `name` as given, or (no name either) a name the author types. The new
  // index, 0 when nothing was made.
  int16_t AddElement(std::string_view kind, std::string_view name);
  // Whether a stored element name, of any kind and tool, ends with `name`.
  bool ElementNameExists(std::string_view name) const;
  // The add button: one element, or with "Lazy Array" a numbered series.
  void AddElementClick();
  // A prebuilt group at (QomboLeft, QomboTop); types 1-4, 6 and 7.
  void AddQombo(int16_t type, const QomboWidths& widths = {});

  // ---- Nudges, movers, canvas height ----
  void MoreLeft();
  void LessLeft();
  void MoreTop();
  void LessTop();
  void MoreWidth();
  void LessWidth();
  void MoreHeight();
  void LessHeight();
  // Puts every mover on its element's corner, then shows the mover of index
  // (0: none).
  void PlaceMovers(int index);
  void ShowMovers();
  void HideMovers();
  void GrowCanvas();  // the canvas grows by 3,600 twips, for this session only

  // ---- Grid and the mover drag ----
  // Snaps mover `index` to the grid, takes its element along and stores the row.
  void SnapMover(int index);
  // The author dropped mover `index` at (left, top): snap, store, and the
  // delete button moves to the mover's new place.
  void MoverDropped(int index, float left, float top);

  // ---- Selection rectangle (canvas events, twips) ----
  void CanvasDoubleClick();
  void CanvasMouseDown(float x, float y);
  void CanvasMouseMove(float x, float y);
  // True when the element at index lies strictly inside the rectangle.
  bool Selected(int index) const;
  void MultiMoreLeft();
  void MultiLessLeft();
  void MultiMoreTop();
  void MultiLessTop();
  void MultiDelete();

  // The window's key handler (key preview): acts on the Tool Creator tab
  // only, and never consumes the key. Key codes and shift bits are qkey's.
  void ToolCreatorKeyDown(int keyCode, int shiftMask, int tab);
  // Whether the key handler takes this key with the selection's pass: the
  // notice shown while pending events run, then the group move of an arrow.
  // Every key that comes meanwhile is ignored (Delete excepted), so the
  // window lets waiting input run there once the key has reached its control.
  bool StartsSelectionPass(int keyCode, int tab) const;

  // ---- Current element and the delete button ----
  // The element under the pointer becomes the current one: its name and
  // actions shown, the delete button on its mover.
  void SelectElement(int index);
  // "Del" on the element's mover, unless the selection rectangle is up.
  void ShowDeleteButton(int index);
  // The delete button: asks, then deletes the current element.
  void AskDeleteCurrentElement();
  // Empties the row and removes the element's preview and mover.
  void DeleteElement(int64_t index);

  // ---- Element events ----
  // A left click on a button or image: its action in the action script
  // editor, the result stored unless cancelled or blank.
  void ElementClick(int index);
  // A right press: remembers the element and gives the kind whose menu to
  // open; None (no menu) for an image or an empty index.
  Family ElementRightPress(int index);

  // ---- Property edits of the popup menus ----
  void SetFontLabel();
  void SetFontText();
  void SetFontList();
  void SetFontQonsole();
  void SetFontButton();
  void SetFontLabelTransparency();
  void SetTextLabel();
  void SetTextText();
  void SetTextButton();
  void SetListItems();
  void SetQonsoleCommands();
  void CopyProperties();
  void PasteProperties();

  // ---- Tool list and variables ----
  // The tool list: every ToolTable slot not blank, trimmed, in slot order.
  std::vector<ToolListRow> ToolListRows() const;
  // The Delete key on a tool row: asks, empties that row's slot only and
  // tells the author to restart. True when the row leaves the list.
  bool DeleteTool(const ToolListRow& row);
  // The variable list: name=value of every ProjectVariables row with a name.
  ListItems VariableLines() const;
  // A variable line split at its first "=": nothing for a line without one.
  static std::optional<std::pair<Text, Text>> SplitVariableLine(std::string_view line);

  DesignCanvas& Canvas() { return canvas_; }
  const DesignCanvas& Canvas() const { return canvas_; }
  ProjectModel& Project() { return project_; }

  // ---- Window state the widgets show ----
  Text SelectedTool;
  int16_t CurrentElement = 0;
  int16_t DeleteButtonElement = 0;
  int16_t PopupElement = 0;  // PopupElementControl is its control on the canvas
  bool ToolListMoving = false;
  int16_t QomboLeft = 0, QomboTop = 0;
  Text Title;                     // the drawn tool's name
  Text ElementName;               // the current element's name
  Text ElementActions;            // a button's or image's action, one line per script line
  bool AdjustingVisible = false;  // " Adjusting mass positions, please wait... "
  bool AddElementEnabled = true;  // the add-element button
  bool ToolListEnabled = true;    // the tool list
  Text ToolListEntry;             // the tool list's selected entry; empty: none
  Text KindListEntry;             // the element kind list's selected entry; empty: none
  bool LazyArray = false;         // "Lazy Array"

 private:
  enum class Prop { Left, Top, Width, Height };
  void Nudge(Prop prop, float step);
  void MultiMove(Prop prop, float step);
  void PlaceDeleteButton(int index);
  void FontEdit(Family kind, bool alignment);
  void TextEdit(Family kind);
  // The control the popup was opened on, when it is of the kind.
  DesignControl* PopupControl(Family kind);
  Text MoverKind(int64_t index) const;
  // A generated bare name no stored name ends with.
  Text FreshNumberName() const;
  Text AskElementName();
  int CreateElement(std::string_view word, const Text& tool, const Text& bare);
  void ApplyDefaultStyle(DesignControl& c, const Text& picture);

  CopiedProperties copied_;

  ProjectModel& project_;
  DesignerHost& host_;
  DesignCanvas canvas_;
};

}  // namespace zel
