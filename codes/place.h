#pragma once
// A place and size in twips (1/1440 inch), as the layout tables give them: left, top, width and
// height from the top-left corner of the window's client area or of the containing panel.

namespace twips {

struct Place
{
    int left, top, width, height;
};

} // namespace twips
