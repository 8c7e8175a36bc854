/*
 * Hands the game project to the host and returns its result as the exit code.
 */
#include "content/scenes/game_project.h"
#include "host/run.h"

int main() {
    return Host::Run("Mixora", Content::GameProject());
}
