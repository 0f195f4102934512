#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "shop/Settings.h"

// Opens the terms of use and the privacy policy from the links of the consent text.
class ClickableText : public Control {
  void OnClick(Vec2 point) override {
    const std::optional<std::string> link = node().Get<Text>().LinkAt(point);
    if (link == "1") Settings::OpenTermsAndConditions();
    if (link == "2") Settings::OpenPrivacyPolicy();
  }
};
