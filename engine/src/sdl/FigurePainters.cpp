/*
 * Draws skeleton figures and particle emitters onto the canvas. A figure's pose is turned into one
 * world transform per bone, and its parts are then drawn from the atlas picture in depth order. An
 * emitter's particles are drawn one by one as tinted squares, textured when there is a picture and
 * plain otherwise. Both painters get their SDL texture through the paint context.
 */
#include <SDL.h>

#include <algorithm>

#include "WidgetPainters.h"
#include "eng/particles/ParticleSystem.h"
#include "eng/skeleton/Armature.h"
#include "eng/texture/TextureCache.h"

namespace eng::sdl {

namespace {

// Read from the right: a point is scaled, then turned, then moved to the bone's place in its
// parent.
Affine boneLocal(const BoneTransform& t) {
    return Affine::translation(t.x, t.y) * Affine::rotationClockwise(t.rotation) *
           Affine::scaling(t.scaleX, t.scaleY);
}

Uint8 channel(float v) {
    // Adding a half rounds to the nearest step: 0.5 gives 128 rather than 127.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void paintArmature(Armature& figure, PaintContext& ctx, const Affine& world, float opacity) {
    const auto& data = figure.data();
    if (!data) return;
    const SkeletonData& skeleton = data->skeleton;
    const AtlasData& atlas = data->atlas;
    const TexturePtr picture = TextureCache::shared().get(atlas.image);
    SDL_Texture* texture = ctx.textureOf(picture);
    if (!texture) return;
    const std::vector<BoneTransform> pose = figure.currentPose();
    std::vector<Affine> bones(pose.size());
    for (std::size_t i = 0; i < pose.size() && i < skeleton.bones.size(); ++i) {
        const int parent = skeleton.bones[i].parent;
        // A parent must come before its child, since its transform has to be ready here. A bone
        // with no parent, or with one listed later, hangs from the figure itself.
        const Affine& base = parent >= 0 && static_cast<std::size_t>(parent) < i ? bones[parent] : world;
        bones[i] = base * boneLocal(pose[i]);
    }
    // Parts by z, equal z in file order.
    std::vector<const PartData*> parts;
    for (const PartData& p : skeleton.parts) parts.push_back(&p);
    std::stable_sort(parts.begin(), parts.end(),
                     [](const PartData* a, const PartData* b) { return a->z < b->z; });
    // The atlas names its picture's size; a picture of another size is scaled to it.
    const Size size = textureSize(picture);
    // With an atlas width of 512 and a picture 1024 wide, sx is 2, so a region at x 100 is read
    // from x 200. An atlas without a size is taken as matching its picture.
    const float sx = atlas.width > 0 ? size.width / atlas.width : 1;
    const float sy = atlas.height > 0 ? size.height / atlas.height : 1;
    for (const PartData* part : parts) {
        const AtlasRegion* region = atlas.findRegion(part->region);
        // A part whose region is unknown or whose bone is out of range is skipped, and the rest of
        // the figure is still drawn.
        if (!region || part->bone < 0 || static_cast<std::size_t>(part->bone) >= bones.size()) continue;
        const Affine at = bones[part->bone] * Affine::translation(part->x, part->y) *
                          Affine::rotationClockwise(part->rotation);
        const float w = static_cast<float>(region->width), h = static_cast<float>(region->height);
        const Rect source(region->x * sx, region->y * sy, w * sx, h * sy);
        // The pivot is a fraction of the region and lands on the part's origin: a width of 40 with
        // pivot 0.5 starts at -20. The target keeps the atlas size, so a larger picture adds
        // detail without enlarging the figure.
        ctx.canvas.drawPicture(texture, source, at, Rect(-region->pivotX * w, -region->pivotY * h, w, h), {},
                               opacity);
    }
}

void paintParticles(ParticleSystem& emitter, PaintContext& ctx, const Affine& world, float opacity) {
    const ParticleParams& params = emitter.params();
    SDL_Texture* texture = ctx.textureOf(emitter.texture());
    // The blend mode belongs to the texture, which other nodes may draw too, so it is set back
    // after the loop. An early return in between would leave it additive.
    if (texture && params.additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    const Size size = textureSize(emitter.texture());
    const Rect whole(0, 0, size.width, size.height);
    for (const Particle& q : emitter.particles()) {
        const Tint tint{channel(q.color.r), channel(q.color.g), channel(q.color.b)};
        const float half = q.size / 2;
        // Centred on the particle, in the emitter's own coordinates; world then places it.
        const Rect target(q.position.x - half, q.position.y - half, q.size, q.size);
        // The particle's fade multiplies the node's opacity: 0.5 of 0.8 draws at 0.4.
        const float alpha = opacity * std::clamp(q.color.a, 0.0f, 1.0f);
        if (texture)
            ctx.canvas.drawPicture(texture, whole, world, target, tint, alpha);
        else
            ctx.canvas.fillRect(world, target, tint, alpha);
    }
    if (texture && params.additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace eng::sdl
