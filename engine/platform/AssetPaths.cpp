/*
 * Finds the file behind an asset name: the exact path first, then the same path with other
 * extensions of its kind, image or sound. Relative names are taken from the root, absolute ones as
 * given.
 */
#include "engine/platform/AssetPaths.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace engine {

namespace {

// Extensions that may stand in for each other, by kind of content.
constexpr std::array<const char*, 3> imageExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::array<const char*, 3> soundExtensions = {".wav", ".ogg", ".mp3"};

std::string lower(std::string s)
{
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isFile(const std::filesystem::path& p)
{
    std::error_code ec;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return std::filesystem::is_regular_file(p, ec);
}

template <std::size_t N> bool contains(const std::array<const char*, N>& list, const std::string& ext)
{
    return std::any_of(list.begin(), list.end(), [&](const char* e) { return ext == e; });
}

template <std::size_t N>
std::optional<std::filesystem::path> tryOthers(std::filesystem::path p, const std::array<const char*, N>& list)
{
    // List order decides: if a.jpg is missing but a.png and a.jpeg exist, a.png is returned.
    for (const char* e : list) {
        p.replace_extension(e);
        if (isFile(p))
            return p;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> AssetPaths::resolve(const std::string& name) const
{
    if (name.empty())
        return std::nullopt;
    const std::filesystem::path given(name);
    const std::filesystem::path full = given.is_absolute() ? given : m_root / given;
    if (isFile(full))
        return full;
    const std::string ext = lower(full.extension().string());
    if (contains(imageExtensions, ext))
        return tryOthers(full, imageExtensions);
    if (contains(soundExtensions, ext))
        return tryOthers(full, soundExtensions);
    return std::nullopt;
}

} // namespace engine
