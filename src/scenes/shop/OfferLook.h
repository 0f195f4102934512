#pragma once

// How an offer looks, on a shelf and in the dialog.

#include "scenes/kit/Kit.h"
#include "shop/OfferButton.h"
#include "shop/Offers.h"

// One of the things that an offer holds.
struct Goods {
  std::string picture;
  Words amount;
  Words about;
};
std::vector<Goods> GoodsOf(const Offer& offer);

Node& OfferPicture(Node& parent, const Offer& offer, Vec2 at, float height);
OfferButton MakeOfferButton(Node& parent, std::string name, const char* labelName, Vec2 at, Vec2 size, Action action);
