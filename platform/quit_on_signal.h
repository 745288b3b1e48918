#pragma once
// SIGTERM and SIGINT end the event loop cleanly (exit code 0) instead of
// killing the process, so windows close and settings are flushed.
namespace zel {
void QuitOnTerminationSignals();
}
