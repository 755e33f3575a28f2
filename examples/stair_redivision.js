// Fits a two-flight stair to each storey of a building, and checks the result against the rule of the comfortable
// pace: two risers and a tread make 600 to 620 mm.
// For a drawing in millimetres, the default: every length here is in millimetres, so run it without --metres.
var storeys = [4200, 3300, 2900];
var level = 0;

for (var floor = 0; floor < storeys.length; ++floor) {
  var stair = ThisDrawing.ModelSpace.AddCustomObject("TDbRectStair");
  stair.Elevation = level;
  stair.StairFlag = floor == 0 ? "首层" : "中间层";

  // The stair divides its new height into whole steps, then finds the riser nearest to the one asked for.
  stair.StairHeight = storeys[floor];
  stair.StepHeight = 165;

  var pace = 2 * stair.StepHeight + stair.StepWidth;
  WScript.Echo(stair.StairHeight.toFixed(0), "mm:", stair.StepNum1, "+", stair.StepNum2, "steps of",
               stair.StepHeight.toFixed(1), "mm, pace", pace.toFixed(0), pace < 600 || pace > 620 ? "(awkward)" : "(good)");
  level += storeys[floor];
}
