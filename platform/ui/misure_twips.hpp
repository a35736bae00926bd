#pragma once
// Sizes and positions of the windows are kept in twips (1440 to the inch) and converted to pixels
// only where a widget is placed: at 96 dots per inch one pixel is 15 twips.

namespace kal::ui {

// Twips per pixel of the primary screen (1440 / logical dots per inch; 15 without a screen).
int twipsPerPixel();
// Twips to pixels, rounded to the nearest pixel; pixels to twips.
int inPixel(int twips);
int inTwips(int pixel);

}  // namespace kal::ui
