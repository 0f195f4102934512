/*
 * Keeps one playback per clip, whose share runs from 0 to 1 over the clip's length. The setters
 * choose what plays and how fast, OnAnimate advances the shares and raises events, and PoseOf sums
 * the playing clips' tracks for one part on demand.
 */
#include "platform/figures/Animator.h"

#include "platform/engine/Fault.h"

Transform Pose::About(Vec2 joint) const {
  return Transform::Of(joint + Vec2{values[X], values[Y]}, {1 + values[Widen], 1 + values[Heighten]}, values[Turn]) *
         Transform::Of(joint * -1);
}

Animator::Animator(const std::vector<Clip>& clips) {
  // Figures made one after the other start at different points of their loops, so that they do not move in step.
  static unsigned made = 0;
  for (const Clip& clip : clips) {
    // The playback points into the caller's clips, which must outlive the animator. Looping clips
    // of the first four animators start at 0, 5/13, 10/13 and 2/13.
    playbacks_.push_back({.clip = &clip, .share = clip.loops ? made * 5 % 13 / 13.f : 0, .playing = clip.state == 0});
  }
  ++made;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (name != "State") Fail("an animator has no integer " + std::string(name));
  for (Playback& playback : playbacks_) {
    if (playback.clip->state < 0) continue;
    // A one-shot starts over only if it was stopped; naming its state again while it plays or
    // holds its last pose changes nothing.
    if (!playback.playing && !playback.clip->loops) playback.share = 0;
    playback.playing = playback.clip->state == value;
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  for (Playback& playback : playbacks_) {
    if (playback.clip->speedParameter == name) playback.speed = value;
  }
}

void Animator::SetTrigger(std::string_view name) {
  for (Playback& playback : playbacks_) playback.waiting |= playback.clip->trigger == name;
}

void Animator::ResetTriggers() {
  for (Playback& playback : playbacks_) {
    if (playback.clip->state < 0) playback.playing = playback.waiting = false;
  }
}

void Animator::OnAnimate() {
  for (Playback& playback : playbacks_) {
    if (playback.waiting && !playback.playing) playback = {playback.clip, 0, playback.speed, true, false};
    if (playback.playing) Advance(playback);
  }
}

// A state's clip that does not loop holds its last pose.
void Animator::Advance(Playback& playback) {
  const Clip& clip = *playback.clip;
  const float before = playback.share, after = before + kDeltaTime * playback.speed / clip.length;
  // A loop keeps its overshoot: 1.02 becomes 0.02, so no time is lost.
  playback.share = after < 1 ? after : clip.loops ? after - 1 : 1;
  if (playback.share == 1 && clip.state < 0) playback.playing = false;
  // Tests the share before wrapping, so an event at 1 is raised as a loop comes round. A held
  // pose, already at 1, does not raise it again.
  if (before >= clip.eventAt || after < clip.eventAt) return;
  for (const auto& [event, action] : listeners_) {
    if (event == clip.event) action();
  }
}

Pose Animator::PoseOf(std::string_view part) const {
  Pose pose;
  for (const Playback& playback : playbacks_) {
    if (!playback.playing) continue;
    for (const Clip::Track& track : playback.clip->tracks) {
      if (track.part != part) continue;
      const float place = playback.share * (track.values.size() - 1);
      // With five values, share 1 gives place 4, but from stops at 3 so that from + 1 is in range.
      const size_t from = std::min(static_cast<size_t>(place), track.values.size() - 2);
      pose.values[track.channel] += Lerp(track.values[from], track.values[from + 1], Smooth(place - from));
    }
  }
  return pose;
}
