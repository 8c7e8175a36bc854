/*
 * Hands the yard's project to the host and exits with its result.
 */
#include "examples/idle/yard.h"
#include "host/run.h"

int main() {
    return Host::Run("ExampleIdle", Examples::YardProject());
}
