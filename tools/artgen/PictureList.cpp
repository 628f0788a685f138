/*
 * Paints the pictures one by one, each on its own canvas; a failed write stops the rest.
 */
#include "PictureList.h"

#include "Png.h"

namespace artgen {

bool writePictures(const std::vector<Picture>& pictures, const std::string& assetDir) {
    for (const Picture& p : pictures) {
        Canvas c(p.width, p.height, p.samples);
        p.paint(c);
        if (!writePng(c, assetDir + "/" + p.name)) return false;
    }
    return true;
}

}  // namespace artgen
