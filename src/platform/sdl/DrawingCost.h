#pragma once

// What handing a frame's batches to the renderer cost.
struct DrawingCost {
  int drawCalls = 0;               // Calls to the renderer, into kept pictures included.
  double opaque = 0, blended = 0;  // Pixels that those calls covered, in screens, without blending and with it.
  int copiedScaled = 0;            // Quads drawn from a copy scaled once, pixel for pixel.
};
