#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// The smallest character height, in 96-dpi pixels, a text shrinks to before
// it is cut: 9 points, the size of the system's own message text.
inline constexpr int SmallestTextHeight = 12;

// The character heights a text of designHeight may take, largest first:
// its own, then two pixels smaller each step down to SmallestTextHeight.
// A text designed at or below that floor keeps its own height only.
std::vector<int> TextHeights(int designHeight);

// How a text is set in its room: at which of its sizes (0 the largest), and
// whether it is cut with an ellipsis.
struct TextFit {
    std::size_t Size = 0;
    bool Ellipsis = false;

    friend bool operator==(const TextFit&, const TextFit&) = default;
};

// The largest of sizes (largest first) at which the text's width fits the
// room; when none does, the smallest, cut with an ellipsis. width(size)
// measures the text at a size, and only as many sizes are measured as the
// choice needs.
TextFit FitText(int room, std::size_t sizes, const std::function<int(std::size_t size)>& width);
