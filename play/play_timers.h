#pragma once
// The play screen's timers: the periodic triggers, the queue pump, the music
// check and one timer per running member of the script timer families
// (ElementTimers, QlobTimers), which follow the model at every sync.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "script/session.h"

namespace zel {

class PlayTimers : public QObject {
 public:
  // `handle` runs a tick's work the way the play screen runs its handlers.
  using Handler = std::function<void(const std::function<void()>&)>;
  PlayTimers(QObject* parent, GameSession& session, Handler handle);

  // From the load on: the four trigger timers, tmrGun and musicRestartTimer.
  void Start();
  // At the unload: every timer stops.
  void StopAll();
  // Starts, stops and re-times one timer per enabled member.
  void Sync();

  QTimer *tmr_every1second, *tmr_every2seconds, *tmr_every10seconds, *tmr_every60seconds;
  QTimer* tmrGun;
  QTimer* musicRestartTimer;                       // the game-music restart check
  std::vector<QTimer*> ElementTimers, QlobTimers;  // member m at m; 0 unused

 private:
  QTimer* Make(int interval, std::function<void()> tick);
  void SyncFamily(std::vector<QTimer*>& timers, const std::vector<ScriptTimer>& members, bool misc);

  GameSession& session_;
  Handler handle_;
  bool stopped_ = false;
};

}  // namespace zel
