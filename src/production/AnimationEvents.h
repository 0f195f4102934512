#pragma once

#include "platform/engine/Node.h"
#include "platform/figures/Animator.h"
#include "platform/figures/Particles.h"

// Plays a hero's attack, and lets her projectile fly when the animation says so.
class AnimationEvents : public Component {
 public:
  REF(Animator, animator);
  REF(Node, AttackSprite);
  REF(Particles, AttackAnimation);

  static constexpr bool HasBow(int heroID) { return heroID == 6 || heroID == 12 || heroID == 17 || heroID == 27; }

  void Attack(int heroID, float attackSpeed) {
    animator->SetFloat("UpperBodySpeed", attackSpeed);
    animator->SetTrigger(HasBow(heroID) ? "SimpleBowShot" : "Slash");
  }
  void AttackAfterAnim() {
    AttackSprite->Show();
    AttackAnimation->Play();
  }
};
