#include <fcntl.h>
#include <io.h>

#include "support/Fixture.h"

// Ends with a line that any CI can count.
int main(int count, char** arguments) {
  _setmode(_fileno(stdout), _O_BINARY);
  CoInitialize(nullptr);
  testing::InitGoogleTest(&count, arguments);
  const int status = RUN_ALL_TESTS();
  const testing::UnitTest& run = *testing::UnitTest::GetInstance();
  // A pattern that matches nothing fails, so that a mistyped one is not taken for a pass.
  const bool none = run.test_to_run_count() == 0;
  if (none) std::printf("no test matches '%s'\n", GTEST_FLAG_GET(filter).c_str());
  std::printf("%d passed, %d failed", run.successful_test_count(), run.failed_test_count());
  if (const int skipped = run.skipped_test_count()) std::printf(", %d skipped", skipped);
  std::printf("\n");
  CoUninitialize();
  return none ? 1 : status;
}
