#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <string>

namespace engine::ui {

// A rectangle of colour, or of a sprite tinted by the colour; Filled images show only their
// `fill.amount` (what fill tweens animate through GetFillAmount/SetFillAmount); Sliced images
// (`fill.type`) draw their sprite nine-sliced by `slice`.
class Image final : public Graphic {
public:
    std::string sprite;  // empty or unknown: plain colour
    FillSettings fill;
    SliceSettings slice;  // Sliced only

    float GetFillAmount() const { return fill.amount; }
    void SetFillAmount(float amount) { fill.amount = amount; }

    void Draw(const UiDrawContext& context) const override;
};

}  // namespace engine::ui
