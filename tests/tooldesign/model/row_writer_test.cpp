/*
 * Tests how the designer writes a loaded control's properties into its row of the project's
 * element table through SaveProperties. The fixture creates controls on the canvas by index and
 * family, and flattens a row into "col=cell" strings so whole rows compare at once. The cases
 * cover the label layout cell by cell, which columns each family touches, how list items and the
 * selection spread over several item columns, how line ends are turned into other characters, and
 * calls whose kind or index do not match the loaded control.
 */
#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

class RowWriter : public DesignerTest {
 protected:
  // Every row written in these tests therefore carries "atool:Mail Box" in column 1, and a
  // button's column 19 gets this name in lower case.
  void SetUp() override { designer.SelectedTool = "Mail Box"; }
  // Tests change the returned control's fields and then call SaveProperties, which reads them back
  // from the canvas at that index.
  DesignControl& Load(int i, Family kind) { return *designer.Canvas().CreateControl(i, kind); }
  // The row as "col=cell" for every non-empty column.
  std::vector<Text> Row(int i) {
    std::vector<Text> out;
    // Columns are visited in ascending order, so a comparison also checks where each cell sits,
    // not only what it holds.
    for (int c = 0; c < kElementColumns; ++c)
      if (!Cell(i, c).empty()) out.push_back(std::to_string(c) + "=" + Cell(i, c));
    return out;
  }
};

TEST_F(RowWriter, LabelRowCellByCell) {
  DesignControl& c = Load(7, Family::Label);
  c.Look.Name = "Courier New";
  c.Look.Size = 9.75f;
  c.Look.ForeColor = 255;
  // Column 18 shows this constant as "backcolor:-2147483633".
  c.Look.BackColor = kColorButtonFace;
  c.BackStyle = 0;
  c.Look.Bold = true;
  // The CRLF pair becomes a single backtick in column 11, as "caption:first line`second".
  c.Caption = "first line\r\nsecond";
  c.Left = -120;
  c.Top = 12.5f;
  c.Width = 1125;
  c.Height = 240;
  c.Look.Alignment = 1;
  // Columns 0 and 20 are not written for a label, so the name and action set here must survive the
  // save.
  project.ElementTable[7][0] = "labelhits";
  project.ElementTable[7][20] = "action:PRINT [x]`";
  // The kind has spaces and a capital and still matches the label, so it is compared after
  // trimming and without regard to case.
  designer.SaveProperties(7, " Label ");
  // BackStyle goes to both column 7 and column 12, and columns 3 and 19 stay empty for a label.
  EXPECT_EQ(Row(7), (std::vector<Text>{
                        "0=labelhits", "1=atool:Mail Box", "2=label:7", "4=fontname:Courier New",
                        "5=fontsize:9.75", "6=forecolor:255", "7=backstyle:0", "8=fontbold:True",
                        "9=fontitalic:False", "10=fontunderline:False", "11=caption:first line`second",
                        "12=backstyle:0", "13=left:-120", "14=top:12.5", "15=width:1125", "16=height:240",
                        "17=alignment:1", "18=backcolor:-2147483633", "20=action:PRINT [x]`"}));
  // Writing again without a change gives the same row, name and action kept.
  auto before = Row(7);
  designer.SaveProperties(7, "label");
  EXPECT_EQ(Row(7), before);

  // A bracketed caption is stored literally and is not treated as a marker for an empty value.
  c.Caption = "[empty]";
  designer.SaveProperties(7, "label");
  EXPECT_EQ(Cell(7, 11), "caption:[empty]");
}

TEST_F(RowWriter, EachKindWritesOnlyItsColumns) {
  // Unwritten columns keep whatever they held: mark every one first.
  for (int i : {1, 2, 3, 4, 5})
    for (int col = 0; col < kElementColumns; ++col)
      project.ElementTable[i][col] = "old" + std::to_string(col);
  DesignControl& q = Load(1, Family::Qonsole);
  q.Left = 100, q.Top = 200, q.Width = 1215, q.Height = 615;
  // Backticks in the command list are stored unchanged in column 15.
  q.DataField = "ls`dir`";
  DesignControl& l = Load(2, Family::List);
  // The colon in the second item comes back as a dash, and every item is followed by "//".
  l.Items = {"alpha", "10.0.0.1:80"};
  Load(3, Family::Image).DataField = "logo.png";
  DesignControl& t = Load(4, Family::Text);
  t.Text_ = "typed";
  DesignControl& b = Load(5, Family::Button);
  b.Caption = "Send\r\nnow";
  b.Look.Size = 10;
  b.BackColorOnMouse = 255;
  // This tag is not kept: column 19 gets the selected tool's name in lower case instead.
  b.Tag = "3";  // the drawing number a drawing left there
  for (auto [i, kind] : {std::pair{1, "qonsole"}, {2, "list"}, {3, "image"}, {4, "text"}, {5, "button"}})
    designer.SaveProperties(i, kind);

  // Returns the columns whose content no longer equals their marker.
  auto written = [&](int i) {
    std::vector<int> cols;
    for (int col = 0; col < kElementColumns; ++col)
      if (Cell(i, col) != "old" + std::to_string(col)) cols.push_back(col);
    return cols;
  };
  // A qonsole writes left to height in columns 11 to 14, three columns before a label's 13 to 16,
  // and its command list in 15.
  EXPECT_EQ(written(1), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(Cell(1, 11), "left:100");
  EXPECT_EQ(Cell(1, 14), "height:615");
  EXPECT_EQ(Cell(1, 15), "commandlist:ls`dir`");
  EXPECT_EQ(written(2), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16}));
  EXPECT_EQ(Cell(2, 7).substr(0, 10), "backcolor:");
  EXPECT_EQ(Cell(2, 11), "listitems:alpha//10.0.0.1-80//");
  // An image touches only columns 1 and 2 plus 13 to 17, so its font and caption columns keep
  // their markers.
  EXPECT_EQ(written(3), (std::vector<int>{1, 2, 13, 14, 15, 16, 17}));
  EXPECT_EQ(Cell(3, 17), "datafield:logo.png");
  EXPECT_EQ(written(4), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}));
  EXPECT_EQ(Cell(4, 2), "text:4");
  EXPECT_EQ(Cell(4, 11), "text:typed");
  EXPECT_EQ(written(5),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  // A button writes the literal "fill" into columns 3 and 12, which the other families leave
  // alone.
  EXPECT_EQ(Cell(5, 3), "fill");
  EXPECT_EQ(Cell(5, 12), "fill");
  EXPECT_EQ(Cell(5, 5), "fontsize:10");
  EXPECT_EQ(Cell(5, 11), "caption:Send`now");
  // The button's mouse-over colour is written as backcolor2 in column 17.
  EXPECT_EQ(Cell(5, 17), "backcolor2:255");
  EXPECT_EQ(Cell(5, 19), "tag:mail box");

  // An empty list still writes its cell, with nothing after the key and no "//".
  l.Items.clear();
  designer.SaveProperties(2, "list");
  EXPECT_EQ(Cell(2, 11), "listitems:");
}

// A list's items stand a cell's worth at a time in its item columns (11,
// 12, 17, 18, 19), the selected entry's text cell right after the cell that
// holds it; older "listitems" and "text" cells go. Read back in column
// order, the row gives the list and its selection again.
TEST_F(RowWriter, AListsItemsAndSelectionReadBackInColumnOrder) {
  auto numbered = [](int n) {
    ListItems items;
    for (int i = 1; i <= n; ++i) items.push_back("i" + std::to_string(i));
    return items;
  };
  // One row of the table: the stale cells are put in place before the save, and the cells are
  // compared by column and key only.
  struct Case {
    const char* what;
    ListItems items;
    int selected;
    std::vector<std::pair<int, Text>> stale;  // cells the row held before
    std::vector<Text> cells;                  // "col=key" of its listitems and text cells after
    // Worked case: 150 items with index 120 selected need two listitems cells at 11 and 12, and
    // the selection lies in the second, so its text cell is 17; with index 5 the text cell follows
    // the first cell at 12 and pushes the second listitems cell to 17.
    ListItems readItems;                      // empty: the items written
    int readSelected;
  } cases[] = {
      {"one cell, the selection after it",
       {"a", "b", "c", "d"},
       1,
       {{3, "listitems:x"}, {12, "listitems:y"}, {17, "text:a"}, {21, "text:c"}},
       {"11=listitems", "12=text"},
       {},
       1},
      {"no selection keeps no text cell",
       {"a", "b"},
       -1,
       {{3, "text:a"}, {12, "text:b"}, {18, "text:zz"}},
       {"11=listitems"},
       {},
       -1},
      {"an entry with a colon is selected as it is stored",
       {"h:80", "x"},
       0,
       {},
       {"11=listitems", "12=text"},
       {"h-80", "x"},
       0},
      {"a hundred and fifty items in two cells",
       numbered(150),
       120,
       {},
       {"11=listitems", "12=listitems", "17=text"},
       {},
       120},
      {"the selection in the first of two cells",
       numbered(150),
       5,
       {},
       {"11=listitems", "12=text", "17=listitems"},
       {},
       5},
      {"past five cells no item finds a place",
       numbered(600),
       550,
       {},
       {"11=listitems", "12=listitems", "17=listitems", "18=listitems", "19=listitems"},
       numbered(500),
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is emptied for each case, so only the stale cells and this save decide what it
    // holds.
    project.ElementTable[1] = ElementRow{};
    for (const auto& [col, cell] : c.stale) project.ElementTable[1][col] = cell;
    DesignControl& l = Load(1, Family::List);
    l.Items = c.items;
    // -1 stands for no selected entry.
    l.ListIndex = c.selected;
    designer.SaveProperties(1, "list");
    std::vector<Text> cells;
    for (int col = 0; col < kElementColumns; ++col) {
      const Text key = ElementCellKey(Cell(1, col));
      if (key == "listitems" || key == "text") cells.push_back(std::to_string(col) + "=" + key);
    }
    EXPECT_EQ(cells, c.cells);
    ListItems items;
    int selected = -1;
    // The row is parsed back and the list cells are read in column order into items and the
    // selection.
    ElementRecord::Read(project.ElementTable[1]).ApplyListCells(items, selected, true);
    // An empty readItems means the read must return exactly the items written.
    EXPECT_EQ(items, c.readItems.empty() ? c.items : c.readItems);
    EXPECT_EQ(selected, c.readSelected);
  }
}

TEST_F(RowWriter, NoCellHoldsALineEnd) {
  designer.SelectedTool = "Mail\r\nBox";
  DesignControl& t = Load(1, Family::Text);
  // Each kind of line end in a text box becomes a single space, so this reads back as "one two
  // three four".
  t.Text_ = "one\r\ntwo\nthree\rfour";
  t.Look.Name = "Arial\n";
  DesignControl& l = Load(2, Family::List);
  // Inside a list item CRLF also becomes a space, giving "listitems:a b//".
  l.Items = {"a\r\nb"};
  Load(3, Family::Qonsole).DataField = "ls\r\n";
  // In captions each line end, \n and \r alike, becomes one backtick, as "a`b`c".
  Load(4, Family::Button).Caption = "a\nb\rc";
  Load(5, Family::Label).Caption = "x\n";
  for (auto [i, kind] : {std::pair{1, "text"}, {2, "list"}, {3, "qonsole"}, {4, "button"}, {5, "label"}})
    designer.SaveProperties(i, kind);
  for (int i = 1; i <= 5; ++i)
    for (int col = 0; col < kElementColumns; ++col)
      EXPECT_EQ(Cell(i, col).find_first_of("\r\n"), Text::npos) << i << "," << col << ": " << Cell(i, col);
  EXPECT_EQ(Cell(1, 11), "text:one two three four");
  EXPECT_EQ(Cell(1, 1), "atool:Mail Box");
  EXPECT_EQ(Cell(2, 11), "listitems:a b//");
  EXPECT_EQ(Cell(4, 11), "caption:a`b`c");
  EXPECT_EQ(Cell(5, 11), "caption:x`");
}

// The kinds here are a near miss ("labels"), another family, an empty index and indices with
// nothing loaded; none writes a row, yet a label is still raised in front.
TEST_F(RowWriter, WritesNothingForAnotherKindOrIndexButRaisesTheLabels) {
  DesignControl& label = Load(1, Family::Label);
  DesignControl& button = Load(2, Family::Button);
  // The button is raised first so the test can show the label ending up in front of it.
  designer.Canvas().BringToFront(button);
  ASSERT_GT(button.Z, label.Z);
  for (auto [index, kind] : {std::pair<int64_t, const char*>{1, "labels"},
                             {1, "button"},  // not the control loaded there
                             {3, "label"},   // nothing loaded
                             {0, "label"},
                             {1500, "label"}})
    designer.SaveProperties(index, kind);
  // Rows 0 to 3 must stay empty in every column, so no call wrote anything.
  for (int i = 0; i <= 3; ++i)
    for (int col = 0; col < kElementColumns; ++col) EXPECT_EQ(Cell(i, col), "");
  auto order = designer.Canvas().DrawingOrder();
  ASSERT_GE(order.size(), 2u);
  // The label now lies in front of the button raised after it.
  auto pos = [&](int i) {
    // Gives the control's position in drawing order, or order.size() when it is not there.
    for (size_t k = 0; k < order.size(); ++k)
      if (order[k].What == CanvasItem::Type::Control && order[k].Index == i) return k;
    return order.size();
  };
  // A later position is drawn later, so the label now lies in front of the button.
  EXPECT_GT(pos(1), pos(2));
}

}  // namespace
}  // namespace zel::testing
