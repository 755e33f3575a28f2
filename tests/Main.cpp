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
  std::printf("%d passed, %d failed\n", run.successful_test_count(), run.failed_test_count());
  CoUninitialize();
  return run.test_to_run_count() == 0 ? 1 : status;
}
