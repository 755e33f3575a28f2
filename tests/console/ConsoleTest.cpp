// The console, run as its own process, and the example scripts.
#include <filesystem>
#include <fstream>
#include <ranges>
#include <regex>
#include <set>

#include "com/Application.h"
#include "support/Fixture.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  DWORD status = 0;
  std::string out, err;
};

// Runs console.exe with the given arguments, waits for it to end and returns its exit code and
// both output streams. The streams go through two temporary files with fixed names, so runs must
// follow one another and not overlap.
Outcome Console(const std::string& arguments) {
  // TRUE makes the file handles inheritable; without it the child could not write to them.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const auto create = [&](const fs::path& path) {
    // Opened without sharing, so the file cannot be read until this handle is closed.
    // CREATE_ALWAYS drops the text of the run before.
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, &inherited, CREATE_ALWAYS, 0, nullptr);
  };
  const auto contents = [](const fs::path& path) {
    // Binary mode keeps the bytes as the console wrote them, line ends included.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const fs::path out = fs::temp_directory_path() / "out.txt", err = fs::temp_directory_path() / "err.txt";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = create(out);
  startup.hStdError = create(err);
  // The console is expected in the same folder as the running test program.
  const fs::path program = fs::path(ModulePath(nullptr)).replace_filename("console.exe");
  // The first word fills the place of the program's name, so the arguments start after it. The
  // string is not const because CreateProcessW may write to its command line.
  std::wstring line = L"console " + client::Widen(arguments);
  PROCESS_INFORMATION process{};
  EXPECT_TRUE(
      CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
  // The exit code is final only after the process has ended.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  // Must come before the files are read, since they were opened without sharing.
  for (HANDLE handle : {process.hProcess, process.hThread, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
  return {status, contents(out), contents(err)};
}

// What a run that must succeed prints, without the padding of its columns.
std::string Output(const std::string& arguments) {
  const Outcome run = Console(arguments);
  EXPECT_EQ(run.status, 0U) << arguments << ": " << run.err;
  // Also folds the runs of spaces inside rows, so expected texts use single spaces. A test of the
  // alignment has to call Console itself.
  return std::regex_replace(run.out, std::regex(" +"), " ");
}

// Writes the source to a temporary file and returns the arguments that run it. The quotes keep a
// path with spaces in one piece.
std::string Script(const std::string& name, const std::string& source) {
  const fs::path path = fs::temp_directory_path() / name;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // console opens it.
  std::ofstream(path) << source;
  return "script \"" + client::Narrow(path.wstring()) + "\"";
}

// Takes the text first and the part second, and swaps them because IsSubstring expects the part
// first. A failure prints both.
#define EXPECT_HOLDS(text, part) EXPECT_PRED_FORMAT2(testing::IsSubstring, part, text)

TEST(Console, ListsTheClasses) { EXPECT_HOLDS(Output("classes"), "\nTDbWall ComWall 墙\n"); }

TEST(Console, PrintsAPaletteAndMarksWhatTheEditsChanged) {
  // The class name is found whatever its case. Making the section round also replaces the width
  // and depth rows by a diameter.
  const std::string column = Output("palette comCOLUMN Width=600 Deep=600 SectionShapeText=圆形");
  EXPECT_TRUE(column.starts_with("柱\n\n基本\n")) << column;
  EXPECT_HOLDS(column, "\n 柱子高度 Height 3000\n");
  // The star marks rows whose value changed, not just those named in an edit: the area follows
  // from the diameter, as pi * 0.3 * 0.3 is about 0.28.
  EXPECT_HOLDS(column, "\n* 直径 Diameter 600\n* 截面积 SectionArea 0.28 read-only\n");
  EXPECT_HOLDS(column, "\n 顶面 TopFace 有 {无 | 有}\n");
  EXPECT_EQ(column.find("Deep"), column.npos);

  const std::string wall = Output("palette --energy TDbWall --metres");
  EXPECT_HOLDS(wall, " Height 3\n");
  // A row that cannot be read shows its error in place of a value, and the rest of the palette is
  // still printed.
  EXPECT_HOLDS(wall, " LeftSpace E_ACCESSDENIED");
  EXPECT_HOLDS(wall, " Conductivity 1.8");
  // The index counts from 0 through all vertices, three items to each: 5 is the third item of the
  // second vertex, which the row labels "2."
  EXPECT_HOLDS(Output("palette Apron Vertex[5]=90"), "\n* 2. 夹角 Vertex[5] 90\n");
}

TEST(Console, AlignsDoubleWidthText) {
  // Calls Console because Output would fold the padding. A Chinese character fills two columns:
  // four of them and 2 spaces take 10, as do two of them and 6 spaces.
  const std::string slab = Console("palette Slab").out;
  EXPECT_HOLDS(slab, "\n  布局转角  LayoutRotation  0\n");
  EXPECT_HOLDS(slab, "\n  板厚      Thickness       200\n");
}

TEST(Console, RunsBothScriptLanguages) {
  EXPECT_EQ(Output(Script("a.js", R"(
      ThisDrawing.TextStyles.Add("楷体");
      var room = ThisDrawing.ModelSpace.AddCustomObject("TDbSpace");
      room.TextStyle = "楷体";
      room.HatchLayer = ThisDrawing.Layers.Add("填充").Name;
      WScript.Echo(room.TextStyle, room.HatchLayer, room.TextHeight);)")),
            "楷体 填充 3.5\n");
  EXPECT_EQ(Output(Script("a.vbs", R"(
      Set apron = ThisDrawing.ModelSpace.AddCustomObject("TDbApron")
      apron.Vertex = Array(1000, 0, 0)
      WScript.Echo apron.PathLength, IsObject(CreateObject("Orvane.ComWall")))")),
            "6000.00 True\n");
}

// Wherever a variable lies in the engine's memory, its value reaches the wrapper by reference.
TEST(Console, TakesPointsAndColoursFromAScriptsVariables) {
  // The last assignment must win each time: colour 5 comes from c, and the path is 4000 with the
  // vertex at 3000, where the test above had 6000 with it at 1000. The script passes plain
  // variables, a second variable of each kind and an array of fixed size.
  EXPECT_EQ(Output(Script("variables.vbs", R"(
      Set room = ThisDrawing.ModelSpace.AddCustomObject("TDbSpace")
      Set c = room.HatchColor
      Set cc = room.HatchColor
      c.EntityColor = 5
      room.HatchColor = cc
      room.HatchColor = c
      Set apron = ThisDrawing.ModelSpace.AddCustomObject("TDbApron")
      p = Array(1000, 0, 0)
      pp = Array(2000, 0, 0)
      Dim fixed(2)
      fixed(0) = 3000 : fixed(1) = 0 : fixed(2) = 0
      apron.Vertex = p
      apron.Vertex = pp
      apron.Vertex = fixed
      WScript.Echo room.HatchColor.EntityColor, apron.PathLength, p, Null)")),
            "5 4000.00 (array) null\n");
}

TEST(Console, BadInputIsOneLineAndAFailure) {
  // Each message is a part to look for, so a row may stop where the list of nearest names begins.
  // The UTF-16 row gives its length, because its text contains zero bytes.
  const std::pair<std::string, const char*> cases[] = {
      {"palette Wal", "unknown class 'Wal'; nearest: Wall,"},
      {"palette Wall Hieght=1", "unknown property 'Hieght'; nearest: Height,"},
      // Names that are nowhere near would only mislead.
      {"palette Xyzzy", "unknown class 'Xyzzy'; see ./orvane classes\n"},
      {"palette comWALL NoSuch=1", "unknown property 'NoSuch'; see ./orvane palette comWALL\n"},
      {"palette Wall Height=tall", "Height takes a number, not 'tall'"},
      {"palette Wall Height=-1", "Height=-1 is refused: E_ACCESSDENIED"},
      {"palette Wall Radius=5", "Radius=5 is refused: the row is hidden"},
      {"palette Wall Volume=5", "Volume=5 is refused: the row is read-only"},
      {"palette Wall Height", "expected NAME=VALUE"},
      {"palette Wall --feet", "unknown option '--feet'"},
      {"script missing.vbs", "cannot read missing.vbs"},
      {Script("b.vbs", "Set w = ThisDrawing.ModelSpace.AddCustomObject(\"TDbWall\")\nw.Height = -1\n"), "b.vbs:2: "},
      {Script("b.js", "\n\nThisDrawing.ModelSpace.AddCustomObject('Wal');\n"), "b.js:3: "},
      {Script("c.vbs", "\nIf Then\n"), "c.vbs:2: "},
      {Script("d.vbs", R"(Err.Raise 5, "", "two" & vbCrLf & "lines")"), "d.vbs:1: two lines"},
      {Script("gbk.vbs", "' \xCC\xEE\n"), "gbk.vbs is not UTF-8 text"},
      {Script("utf16.vbs", std::string("W\0S\0", 4)), "utf16.vbs is not UTF-8 text"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome run = Console(arguments);
    EXPECT_EQ(run.status, 1U) << arguments;
    EXPECT_HOLDS(run.err, message);
    // Exactly one line end, so an error text with line breaks of its own must be joined, as the
    // row "two lines" checks.
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  }
  // A message that the kernel shows to the user goes to the error stream with this prefix, ahead
  // of anything else.
  EXPECT_TRUE(Console("palette Balcony SlabThickness=400").err.starts_with("message: 板厚不能大于梁厚！\n"));
}

// An error names its line, and says in words what went wrong even where the engine gives only a code.
TEST(Console, WordsScriptErrors) {
  // Columns count from 1: in "var x = (1;" the semicolon, where the bracket is missed, is the
  // eleventh character. In "  x = (1" the error lies just past the eighth, at column 9.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"syntax.vbs", "Dim x\n  x = (1\n", "syntax.vbs:2: syntax error at column 9 (E_FAIL)\n"},
      {"syntax.js", "\nvar x = (1;\n", "syntax.js:2: syntax error at column 11 (0x800A03EA)\n"},
      {"paren.js", "if (x {}", "paren.js:1: syntax error at column 7: Expected ')' (0x800A03EE)\n"},
      {"zero.vbs", "x = 1\nWScript.Echo x / 0\n", "zero.vbs:2: division by zero (DISP_E_DIVBYZERO)\n"},
      {"name.js", "var w = ThisDrawing.ModelSpace.AddCustomObject('TDbWall');\nw.Hieght = 1;",
       "name.js:2: unknown name (DISP_E_UNKNOWNNAME)\n"},
      {"name.vbs", "WScript.Ech 1\n", "name.vbs:1: Object doesn't support this property or method (0x800A01B6)\n"},
      {"own.js", "throw new Error('no roof');", "own.js:1: no roof (E_FAIL)\n"},
      // Compiled as it runs: the column would be one of the text given to eval.
      {"eval.js", "var a = 1;\neval('var x = (1;');", "eval.js:2: Syntax error (0x800A03EA)\n"},
  };
  for (const auto& [name, source, message] : cases) {
    const Outcome run = Console(Script(name, source));
    EXPECT_EQ(run.status, 1U) << name;
    // Compares the end only, since other text, such as the script's folder, may stand before the
    // name.
    EXPECT_TRUE(run.err.ends_with(message)) << run.err;
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  }
}

TEST(Console, RunsTheExamples) {
  // Parts of the output, not the whole. The steps can be checked by hand: 12 + 13 make 25, and
  // 4200 / 25 is 168.0.
  const std::map<std::string, std::string> expected = {
      {"table_schedule.vbs",
       "| 窗 | C1515 | 1500x1500 | 18 |\n| ^ | C0912 | 900x1200 | 6 |\n| 合计 | < | < | 38 |\nThe total is red: "
       "True\n"},
      {"stair_redivision.js",
       "4200 mm: 12 + 13 steps of 168.0 mm, pace 616 (good)\n3300 mm: 10 + 10 steps of 165.0 mm"},
      {"wall_quantities.vbs", "Each face: 13.20 m²\nConcrete: 3.960 m³\n"},
  };
  // Every example in the folder runs, and none that the table expects has gone.
  std::set<std::string> found;
  for (const auto& example : fs::directory_iterator(client::Widen(EXAMPLES))) {
    found.insert(example.path().filename().string());
  }
  const auto names = expected | std::views::keys;
  // Compares the two sets of names, so an example added to the folder fails here until the table
  // has a row for it.
  EXPECT_EQ(found, std::set<std::string>(names.begin(), names.end()));
  // EXAMPLES is a string literal, joined with its neighbours when compiled; the quotes keep the
  // path one argument.
  for (const auto& [name, output] : expected) EXPECT_HOLDS(Output("script \"" EXAMPLES "/" + name + "\""), output);
}

}  // namespace
