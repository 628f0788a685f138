/*
 * Writes a picture, a skeleton and an atlas description for each look into its own numbered
 * folder, stopping at the first failure and leaving the files already written.
 */
#include <cstdio>
#include <fstream>

#include "Art.h"
#include "FigureArt.h"
#include "Png.h"

namespace artgen {

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open also ends up here, since the stream then stays in its failed state.
    if (out) return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

bool writeFigures(const std::string& assetDir) {
    for (const FigureLook& look : kFigureLooks) {
        const std::string folder = assetDir + "/npc/" + std::to_string(look.number) + "/";
        // A new canvas for each look, as painting blends over what is there.
        Canvas canvas(kFigureAtlasWidth, kFigureAtlasHeight, 3);
        paintFigure(canvas, look);
        // The picture first: it makes the folder.
        if (!writePng(canvas, folder + "texture.png") ||
            !writeText(folder + "skeleton.xml", figureSkeletonXml(look)) ||
            !writeText(folder + "texture.xml", figureAtlasXml()))
            return false;
    }
    return true;
}

}  // namespace artgen
