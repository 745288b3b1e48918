/*
 * Owns the play screen's QTimers as QObject children and sends every tick through the handler it
 * was given, so ticks run the way the screen's handlers do. The constructor creates the fixed
 * timers stopped. Start starts them. StopAll stops every child timer and sets stopped_, which also
 * mutes ticks already queued. Sync keeps one timer per script-timer member: it creates a timer
 * lazily, re-times it, and stops it rather than deleting it.
 */
#include "play/play_timers.h"

#include "script/commands.h"
#include "script/engine.h"

namespace zel {

PlayTimers::PlayTimers(QObject* parent, GameSession& session, Handler handle)
    : QObject(parent), session_(session), handle_(std::move(handle)) {
  auto trigger = [this](const char* name) {
    // name is a string literal, so the pointer captured here stays valid for as long as the timer
    // lives.
    return [this, name] { ActivateToolSub(session_, "ALL-THAT-ARE-VISIBLE", name); };
  };
  tmr_every1second = Make(1000, trigger("every1second"));
  tmr_every2seconds = Make(2000, trigger("every2seconds"));
  tmr_every10seconds = Make(10000, trigger("every10seconds"));
  tmr_every60seconds = Make(60000, trigger("every60seconds"));
  tmrGun = Make(200, [this] { PumpActionQueue(session_); });
  musicRestartTimer = new QTimer(this);
  musicRestartTimer->setInterval(2000);
  // Slot 0 holds a null placeholder so that member m sits at index m.
  ElementTimers.assign(1, nullptr);
  QlobTimers.assign(1, nullptr);
}

QTimer* PlayTimers::Make(int interval, std::function<void()> tick) {
  auto* t = new QTimer(this);
  t->setInterval(interval);
  // A tick that comes while the same timer's last one still runs (its
  // script lets events in) is skipped, as a timer's event never re-enters.
  connect(t, &QTimer::timeout, this, [this, tick = std::move(tick), busy = false]() mutable {
    // busy belongs to this one timer's lambda, so timers block only their own re-entry and never
    // each other.
    if (stopped_ || busy) return;
    busy = true;
    handle_(tick);
    busy = false;
  });
  return t;
}

void PlayTimers::Start() {
  stopped_ = false;
  for (QTimer* t : {tmr_every1second, tmr_every2seconds, tmr_every10seconds, tmr_every60seconds, tmrGun,
                    musicRestartTimer})
    t->start();
}

void PlayTimers::StopAll() {
  stopped_ = true;
  for (QObject* child : children())
    if (auto* t = qobject_cast<QTimer*>(child)) t->stop();
}

void PlayTimers::SyncFamily(std::vector<QTimer*>& timers, const std::vector<ScriptTimer>& members,
                            bool misc) {
  // Timers are kept and only stopped: a tick may be running the script that
  // changed its own member.
  if (timers.size() < members.size()) timers.resize(members.size(), nullptr);
  // timers only ever grows. Entries at or past members.size() get run == false and are stopped.
  // For example, with 5 timers and 3 members, slots 3 and 4 are stopped.
  for (size_t m = 1; m < timers.size(); ++m) {
    const bool run = m < members.size() && members[m].Loaded && members[m].Enabled && members[m].Interval > 0;
    if (!timers[m]) {
      if (!run) continue;
      const int member = static_cast<int>(m);
      // Created with interval 0; the member's Interval is set below before the timer starts.
      timers[m] = Make(0, [this, member, misc] {
        if (misc) session_.Screen.TickMiscTimer(member);
        else QlobTimerTick(session_, member);
      });
    }
    QTimer* t = timers[m];
    if (!run) {
      if (t->isActive()) t->stop();
      continue;
    }
    // The interval is changed only when it differs, because setInterval restarts a running QTimer;
    // unchanged timers keep their phase.
    if (t->interval() != members[m].Interval) t->setInterval(members[m].Interval);
    if (!t->isActive()) t->start();
  }
}

void PlayTimers::Sync() {
  // After StopAll, Sync does nothing until Start clears stopped_, so no member timer restarts
  // during unload.
  if (stopped_) return;
  SyncFamily(ElementTimers, session_.Screen.ElementTimers, true);
  SyncFamily(QlobTimers, session_.Screen.QlobTimers, false);
}

}  // namespace zel
