// The process-wide values of the shell start as zero or false in a fresh process; one engine is one
// run of the app, so tests that start the app several times reset them here.
#pragma once

namespace tinta {

class Engine;

void ResetProcessValues();
// Adds the shell's state (screen, dialog, process-wide values) to the engine's snapshots.
void AddShellStateReporter(Engine& engine);

}  // namespace tinta
