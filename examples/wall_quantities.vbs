' Makes an insulated external wall of concrete and takes off its quantities.
' For a drawing in millimetres, the default: every length here is in millimetres, so run it without --metres.
Option Explicit

Dim wall
Set wall = ThisDrawing.ModelSpace.AddCustomObject("TDbWall")
wall.Height = 3300
wall.LeftWidth = 100
wall.RightWidth = 200
wall.Usage = "外墙"
wall.Style = "钢筋砼"

' With its left side outdoors, the wall speaks of an outer and an inner side.
wall.IOFeature = "左外"
wall.Insulate = "外侧"
wall.InsuThick = 60

WScript.Echo "Wall:", wall.Usage, wall.Style, wall.TotalWidth, "mm thick, on layer", wall.Layer
WScript.Echo "Insulation:", wall.Insulate, wall.LeftInsuThick, "mm"
WScript.Echo "Each face:", wall.LSurfaceArea, "m²"
WScript.Echo "Concrete:", wall.Volume, "m³"
