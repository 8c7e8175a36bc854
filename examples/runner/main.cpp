/*
 * Hands the runner project to the host and returns its result.
 */
#include "examples/runner/runner_project.h"
#include "host/run.h"

int main() {
    return Host::Run("ExampleRunner", Examples::RunnerProject());
}
