' Draws up a schedule of doors and windows as a table, then lists it the way an export would.
' It gives no lengths, so it runs alike in a drawing in millimetres and in one in metres.
Option Explicit

Const COLUMNS = 4
Dim lines, table, row, column
lines = Array("类型,编号,洞口尺寸,数量", _
              "门,M0921,900x2100,12", _
              "门,M1521,1500x2100,2", _
              "窗,C1515,1500x1500,18", _
              "窗,C0912,900x1200,6")

' Create asks for the top left corner. The methods count rows and columns from 0.
Set table = CreateObject("Orvane.ComSheet")
table.Create UBound(lines) + 2, COLUMNS
table.Title = "门窗表"
table.TitleHide = "否"

Dim fields, total
For row = 0 To UBound(lines)
  fields = Split(lines(row), ",")
  For column = 0 To COLUMNS - 1
    table.SetCellText row, column, fields(column)
  Next
  If row > 0 Then total = total + CInt(fields(COLUMNS - 1))
Next

' Each kind is named once, and the total's label spans the columns before it.
Dim last
last = table.RowNum - 1
table.Merge 1, 0, 2, 1
table.Merge 3, 0, 2, 1
table.Merge last, 0, 1, COLUMNS
table.SetCellText last, 0, "合计"

' A block cannot be resized: to free the last cell for the figure, split the block and merge again.
table.ExplodeCell last, 0
table.Merge last, 0, 1, COLUMNS - 1
table.SetCellText last, COLUMNS - 1, CStr(total)

' The cursor counts from 1. It chooses the column or the cell that the other properties mean.
table.ColIndex = COLUMNS
table.ColHAlign = "右对齐"
table.CellRowIndex = table.RowNum
table.CellColIndex = COLUMNS
table.CellTextColor = 1

' A block shows the text of its first cell.
Function Shown(r, c)
  If table.RangeRow(r, c) < r Then
    Shown = "^"
  ElseIf table.RangeColumn(r, c) < c Then
    Shown = "<"
  Else
    Shown = table.Text(r, c)
  End If
End Function

Dim line
WScript.Echo table.Title
For row = 0 To last
  line = "|"
  For column = 0 To table.ColumnNum - 1
    line = line & " " & Shown(row, column) & " |"
  Next
  WScript.Echo line
Next
WScript.Echo "The total is red:", table.TextColor(last, COLUMNS - 1) = vbRed
