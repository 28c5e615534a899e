/*
 * Picks a font file, opens it through SDL_ttf, and measures text or draws it into pictures.
 * Opening goes through two static maps, one from file and size to a Font and one from file to the
 * face those Fonts share. Because the face holds just one size at a time, the methods that measure
 * or draw fetch it through Use, which first sets it to their own size. Failures to find, open or
 * resize a font surface as FontError, while a failed rendering gives a null picture.
 */
#include "engine/render/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/render/sdl_libraries.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The search and the "no font found" message both take their folders from here, so the message
// names what was searched. An unset or empty HOME leaves just the two system folders.
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

// The first .ttf under the font folders, preferring a regular (or bold) sans face.
std::optional<fs::path> SearchSystem(bool bold) {
    std::vector<fs::path> found;
    for (const fs::path& folder : FontFolders()) {
        std::error_code ec;
        // The error_code overloads keep a missing or unreadable folder from throwing. An error
        // during the walk ends it for that folder, and files already found stay in the list.
        if (!fs::is_directory(folder, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::string ext = it->path().extension().string();
            // The lambda takes unsigned char because std::tolower is undefined for negative char
            // values, which non-ASCII names can contain.
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
            if (ext == ".ttf" && it->is_regular_file(ec)) found.push_back(it->path());
        }
    }
    if (found.empty()) return std::nullopt;
    // Directory order is unspecified, so sorting makes the choice repeatable: max_element returns
    // the first of equal scores, hence the lowest path.
    std::sort(found.begin(), found.end());
    // With bold false, "DejaVuSans.ttf" scores 2 + 1 = 3, "DejaVuSans-Bold.ttf" 2 and
    // "DejaVuSans-Oblique.ttf" 2 + 1 - 2 = 1. The name tests are case-sensitive, unlike the
    // extension test.
    auto score = [bold](const fs::path& p) {
        std::string n = p.filename().string();
        int s = 0;
        if (n.find("Sans") != std::string::npos) s += 2;
        bool isBold = n.find("Bold") != std::string::npos;
        if (isBold == bold) s += 1;
        if (n.find("Italic") != std::string::npos || n.find("Oblique") != std::string::npos) s -= 2;
        return s;
    };
    return *std::max_element(found.begin(), found.end(),
                             [&](const fs::path& a, const fs::path& b) { return score(a) < score(b); });
}

}  // namespace

// A RUSKEL_FONT that names no regular file throws instead of falling back to another font. For
// bold, the regular DejaVu face is tried before the wider search.
fs::path Font::DefaultPath(bool bold) {
    if (const char* setting = std::getenv("RUSKEL_FONT"); setting != nullptr && *setting != '\0') {
        std::error_code ec;
        if (fs::is_regular_file(setting, ec)) return setting;
        throw FontError(std::string("The font set by RUSKEL_FONT does not exist: ") + setting);
    }
    std::error_code ec;
    if (fs::is_regular_file(bold ? kDejaVuBold : kDejaVu, ec)) return bold ? kDejaVuBold : kDejaVu;
    if (bold && fs::is_regular_file(kDejaVu, ec)) return kDejaVu;
    if (auto found = SearchSystem(bold)) return *found;
    std::string where;
    for (const fs::path& f : FontFolders()) where += (where.empty() ? "" : ", ") + f.string();
    throw FontError("No font found (looked for " + std::string(kDejaVu) + " and any .ttf file in " + where +
                    "). Install fonts-dejavu-core or set RUSKEL_FONT to a .ttf file.");
}

// DefaultPath runs on every call, before Open can consult its cache, so the environment and the
// file system are checked each time.
std::shared_ptr<Font> Font::Default(int pixelSize, bool bold) { return Open(DefaultPath(bold), pixelSize); }

// One opened face of a file, shared by the fonts of every size of that file: the size it is set to
// follows the font that used it last (a size change drops SDL_ttf's glyph cache, and texts are cached
// as pictures, so it is rare).
struct Font::Face {
    TTF_Font* font = nullptr;
    // The size `font` is set to now. It must change together with TTF_SetFontSize, or Use would
    // skip a resize that is needed.
    int pixelSize = 0;

    ~Face() {
        // Faces live in a process-wide cache; SDL_ttf may already be shut down at exit.
        if (font != nullptr && TTF_WasInit() > 0) TTF_CloseFont(font);
    }
};

std::shared_ptr<Font> Font::Open(const fs::path& file, int pixelSize) {
    // Clamping comes before the key is built, so sizes 0 and 1 share one entry, as do 512 and 600.
    pixelSize = std::clamp(pixelSize, 1, 512);
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
    static std::map<std::string, std::shared_ptr<Face>> faces;
    auto key = std::make_pair(file.string(), pixelSize);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    try {
        SdlLibraries::EnsureTtf();
    } catch (const std::exception& e) {
        throw FontError(e.what());
    }
    // operator[] inserts an empty pointer for a new file, and `face` refers to that map slot, so
    // assigning to it below fills the map.
    std::shared_ptr<Face>& face = faces[file.string()];
    if (!face) {
        TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
        if (f == nullptr) {
            // Removes the empty slot just inserted. `face` dangles from here on, so nothing may
            // use it before the throw.
            faces.erase(file.string());
            throw FontError("Cannot open the font " + file.string() + ": " + TTF_GetError());
        }
        face = std::make_shared<Face>();
        face->font = f;
        face->pixelSize = pixelSize;
    }
    // An already open face is not resized here: after opening a file at 16 and then at 24, it
    // stays at 16 until the second font calls Use.
    std::shared_ptr<Font> font(new Font(face, file, pixelSize));
    cache.emplace(key, font);
    return font;
}

Font::Font(std::shared_ptr<Face> face, fs::path file, int pixelSize)
    : face_(std::move(face)), file_(std::move(file)), pixelSize_(pixelSize) {}

Font::~Font() = default;

// The pointer has this size only until another Font of the same file calls Use, so fetch it anew
// for each operation. After a failed resize the recorded size is unchanged, and the next call
// tries again.
TTF_Font* Font::Use() const {
    if (face_->pixelSize != pixelSize_) {
        if (TTF_SetFontSize(face_->font, pixelSize_) != 0)
            throw FontError("Cannot set the font " + file_.string() + " to " + std::to_string(pixelSize_) +
                            " pixels: " + TTF_GetError());
        face_->pixelSize = pixelSize_;
    }
    return face_->font;
}

int Font::LineHeight() const { return TTF_FontLineSkip(Use()); }

Vec2 Font::Measure(std::string_view utf8) const {
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a string_view does not guarantee.
    std::string s(utf8);
    TTF_SizeUTF8(Use(), s.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::shared_ptr<Image> Font::Render(std::string_view utf8, int wrapWidth, TextAlignment alignment) const {
    if (utf8.empty()) return nullptr;
    std::string s(utf8);
    TTF_Font* const font = Use();
    // The face may be shared by texts of different alignments: set it for this one.
    TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                       : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // Only the wrapped call breaks lines, so text containing '\n' needs it even without a width; a
    // width of 0 then breaks at newlines alone.
    if (wrapWidth > 0 || s.find('\n') != std::string::npos)
        surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
    else
        surface = TTF_RenderUTF8_Blended(font, s.c_str(), white);
    // Non-empty text can also give nullptr, when SDL_ttf fails to render it.
    if (surface == nullptr) return nullptr;
    return Image::FromSurface(surface, "text");
}

}  // namespace Engine
