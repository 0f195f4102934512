/*
 * Works out each particle from the frames since Play, and paints nothing before Play or once the
 * burst's seconds are over.
 */
#include "platform/figures/Particles.h"

#include "platform/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Painter.h"

Particles::Particles(std::string_view picture, Burst burst) : burst(burst), picture_(Host().pictures->Find(picture)) {}

void Particles::Play() { playedAt_ = scene().frameCount(); }

void Particles::Draw(Painter& painter, const Brush& brush) const {
  const float seconds = (scene().frameCount() - playedAt_) * kDeltaTime, age = seconds / burst.seconds;
  if (!picture_ || playedAt_ < 0 || age >= 1) return;
  const Vec2 natural = picture_->box.Size();
  // With size 20 and growth -0.6, the width is 14 at half the burst's life; the height keeps the
  // picture's proportions.
  const Rect place = Rect::Around({}, natural * (burst.size * (1 + burst.growth * age) / natural.x));
  // Seeding with the starting frame repeats the same scatter in each drawing of a burst, so its
  // particles do not jump.
  Random scatter(playedAt_);
  for (int i = 0; i < burst.count; ++i) {
    const float angle = 2 * kPi * (i + scatter.Value()) / burst.count;
    const float distance = burst.speed * scatter.Range(0.4f, 1.f) * seconds * (1 - age / 2);
    const Vec2 at{std::cos(angle) * distance, std::sin(angle) * distance - burst.gravity * seconds * seconds / 2};
    Brush particle = brush;
    particle.transform = brush.transform * Transform::Of(at, {1, 1}, angle * 180 / kPi + 120 * seconds);
    // Full until age 0.6, then falling to 0 at age 1.
    particle.alpha *= std::min(1.f, 2.5f * (1 - age));
    painter.Paint(particle, *picture_, place, burst.tint);
  }
}
