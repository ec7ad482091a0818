#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "tests/support/recording_container.h"

// Does not throw: the library would catch it.
void ReportViolation(const char* violation) {
    FAIL_CHECK("The container was handed " << std::string(violation));
}
