/*
 * Lists the heights a text may shrink through and picks the first that fits its room.
 */
#include "calendar/TextFit.h"

std::vector<int> TextHeights(int designHeight)
{
    std::vector<int> heights{designHeight};
    // From 17 this adds 15 and 13; the floor of 12 follows below.
    for (int height = designHeight - 2; height > SmallestTextHeight; height -= 2)
        heights.push_back(height);
    if (designHeight > SmallestTextHeight)
        heights.push_back(SmallestTextHeight);
    return heights;
}

TextFit FitText(int room, std::size_t sizes, const std::function<int(std::size_t size)>& width)
{
    // Without this, sizes - 1 below would wrap around.
    if (sizes == 0)
        return {};
    for (std::size_t size = 0; size < sizes; ++size)
        if (width(size) <= room)
            return {size, false};
    return {sizes - 1, true};
}
