#include "engine/ui/ui_draw.h"

#include <SDL2/SDL.h>

#include "engine/render/render_context.h"

namespace Engine {

void DrawUiQuad(const UiDrawContext& context, Image* image, Rect source, Rect local, Color tint) {
    if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    SDL_Renderer* sdl = context.render.Sdl();
    const UiAffine& m = context.toScreen;
    SDL_Texture* texture = image != nullptr ? context.render.TextureOf(*image) : nullptr;
    if (image != nullptr && texture == nullptr) return;
    Color32 c = ToColor32(tint);
    if (m.IsAxisAligned()) {
        Vec2 p0 = m.Apply({local.x, local.y});
        Vec2 p1 = m.Apply({local.x + local.width, local.y + local.height});
        SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        if (texture == nullptr) {
            context.render.FillRect({dst.x, dst.y, dst.w, dst.h}, tint);
            return;
        }
        SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                     static_cast<int>(source.height)};
        if (src.w <= 0 || src.h <= 0) return;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(sdl, texture, &src, &dst);
        return;
    }
    float iw = image != nullptr ? static_cast<float>(image->Width()) : 1.0f;
    float ih = image != nullptr ? static_cast<float>(image->Height()) : 1.0f;
    Vec2 corners[4] = {{local.x, local.y}, {local.x + local.width, local.y},
                       {local.x + local.width, local.y + local.height}, {local.x, local.y + local.height}};
    Vec2 uvs[4] = {{source.x / iw, source.y / ih}, {(source.x + source.width) / iw, source.y / ih},
                   {(source.x + source.width) / iw, (source.y + source.height) / ih},
                   {source.x / iw, (source.y + source.height) / ih}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{uvs[i].x, uvs[i].y}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (texture != nullptr) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl, texture, v, 4, indices, 6);
}

}  // namespace Engine
