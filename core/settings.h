#pragma once
// Reading and writing a project's settings.dat, plain or scrambled, and the
// timestamped backups the editor writes.
#include <ctime>
#include <string_view>

#include "core/files.h"
#include "core/menu_store.h"
#include "core/model.h"

namespace zel {

// What the reader and the writer ask of the editor's windows. The game passes
// none; the editor implements it.
class SettingsObserver {
 public:
  virtual ~SettingsObserver() = default;
  // The project wizard shows it is loading: project list and its LOAD, BACK
  // and EDIT buttons disabled, "Loading..." shown. Nothing resets it.
  virtual void WizardBusy() {}
  // The editor main window's caption after an effective save.
  virtual void MainCaption(const Text& caption) {}
  // Lets pending events run (once per read and once per save).
  virtual void YieldEvents() {}
};

// Reads Data/<name>/settings.dat into `model`, which is emptied first (the
// menu-screen store too), so reading twice gives what reading once gives.
// ProjectName becomes `name`; SettingsScrambled tells whether the file was a
// scrambled one. A missing file gives an empty project with the defaults
// that apply after every read; so does one that exists but cannot be read,
// which also sets SettingsLoadFailed. Never throws.
void LoadProjectSettings(ProjectModel& model, std::string_view name, const ScreenMetrics& screen,
                         SettingsObserver* observer = nullptr);
// The same from a file's text (lines ending CR LF, CR or LF), for callers that
// already hold it.
void ReadProjectSettingsText(ProjectModel& model, std::string_view name, std::string_view text,
                             const ScreenMetrics& screen, SettingsObserver* observer = nullptr);

// Writes the project into its settings.dat, and with mode "backup" (any
// case, blanks around) also a copy into _autobackup. Writes nothing for a
// project read from a scrambled file or from one that could not be read, or
// a project whose name gives no folder. Each file is written whole or not at
// all. Returns true when every file asked for was written.
bool SaveProjectSettings(ProjectModel& model, std::string_view mode, SettingsObserver* observer = nullptr);
// The text SaveProjectSettings writes (without the file's final line end).
// Element cells and trigger scripts are normalised in the tables themselves,
// so afterwards the tables hold what the file holds.
Text BuildSettingsText(ProjectModel& model);

// <app folder>/_autobackup/<project>_<date and time>_.dat for a save at `when`.
Text AutoBackupFile(std::string_view projectName, std::time_t when);

// Writes the scrambled form of a settings file: "[revise]", then each line
// scrambled, empty lines kept empty. False when the source cannot be read or
// the destination cannot be written (the destination is then unchanged).
bool EncryptCopy(std::string_view sourcePath, std::string_view destinationPath, Flush flush = Flush::ToDisk);

}  // namespace zel
