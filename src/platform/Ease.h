#pragma once

// Easing curves for tweens: progress 0..1 in, eased progress out.
enum class Ease
{
    QuadOut,
    Linear,
    QuintOut,
};

double applyEase(Ease ease, double progress);
