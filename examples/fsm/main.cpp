/*
 * Hands Bob's project to the host and exits with its result.
 */
#include "examples/fsm/bob_scene.h"
#include "host/run.h"

int main() {
    return Host::Run("ExampleFsm", Examples::BobProject());
}
